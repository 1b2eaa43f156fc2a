#include "model/version.h"

#include <gtest/gtest.h>

#include <string>

namespace taliro {
namespace {

// The values come from CMakeLists.txt; the about box and the update check depend on them as
// they stand.
TEST(Version, GeneratedValues) {
  EXPECT_EQ(std::string(kAboutVersionLines), "VERSION 1.5 RC2\nBUILD #219");
  EXPECT_EQ(kUpdateCheckVersion, 1.501);
  EXPECT_EQ(std::string(kProgramVersion), "1.5");
}

}  // namespace
}  // namespace taliro
