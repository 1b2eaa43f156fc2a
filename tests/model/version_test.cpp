#include "model/version.h"

#include <gtest/gtest.h>

#include <string>

#include "accessories/core/update_check.h"
#include "output/core/report_layout.h"

namespace taliro {
namespace {

// The values come from CMakeLists.txt; the about box and the update check depend on them as
// they stand.
TEST(Version, GeneratedValues) {
  EXPECT_EQ(std::string(kAboutVersionLines), "VERSION 1.5 RC2\nBUILD #219");
  EXPECT_EQ(kUpdateCheckVersion, 1.501);
  EXPECT_EQ(std::string(kProgramVersion), "1.5");
  EXPECT_EQ(std::string(kReleaseName), "1.5 RC2");
}

TEST(Version, EveryPlaceThatShowsOrComparesItReadsTheHeader) {
  EXPECT_EQ(kOwnVersion, kUpdateCheckVersion);
  EXPECT_EQ(ReportCreditLine(), "Taliro 1.5 RC2 — регистър на приходите и разходите");
}

}  // namespace
}  // namespace taliro
