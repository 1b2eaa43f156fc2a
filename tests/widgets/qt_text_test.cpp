/*
 * Converts between Windows-1251 bytes and QString in both directions and checks what has no byte.
 */
#include "widgets/qt_text.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"

namespace taliro {
namespace {

TEST(QtText, AllBytesRoundTripAndForeignCharactersAreRefused) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Cp1251FromQString(QStringFromCp1251(all)), all);
  EXPECT_EQ(QStringFromCp1251(Cp("Храна")), QStringLiteral("Храна"));
  qsizetype bad = -1;
  EXPECT_FALSE(Cp1251FromQString(QStringLiteral("ab中"), &bad).has_value());
  // Counted from zero: "a" and "b" take 0 and 1.
  EXPECT_EQ(bad, 2);
  EXPECT_FALSE(Cp1251FromQString(QStringLiteral("😀")).has_value());
}

}  // namespace
}  // namespace taliro
