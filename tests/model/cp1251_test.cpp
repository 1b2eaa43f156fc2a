/*
 * Checks the conversion between UTF-8 and the one-byte Cyrillic code page in both directions, and
 * lower-casing within that code page.
 */
#include "model/cp1251.h"

#include <gtest/gtest.h>

namespace taliro {
namespace {

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const auto back = Utf8ToCp1251(Cp1251ToUtf8(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(Cp1251, CyrillicAndTheUndefinedByte) {
  EXPECT_EQ(Cp("Аб"), std::string("\xC0\xE1"));
  // The code page leaves 0x98 undefined; mapping it to the code point of the same number lets it
  // survive the round trip.
  EXPECT_EQ(Cp1251ToCodePoint(0x98), U'\u0098');
  EXPECT_EQ(Cp1251ToCodePoint(0x88), U'\u20AC');
}

TEST(Cp1251, TextTheCodePageCannotHoldIsReportedNotReplaced) {
  size_t bad = 99;
  EXPECT_FALSE(Utf8ToCp1251("ab\xE4\xB8\xAD", &bad).has_value());  // a CJK character
  // The position counts input bytes: "ab" takes 0 and 1.
  EXPECT_EQ(bad, 2u);
  EXPECT_FALSE(Utf8ToCp1251("\xF0\x9F\x98\x80").has_value());  // emoji
  EXPECT_FALSE(Utf8ToCp1251("\xC3").has_value());              // truncated sequence
  EXPECT_FALSE(Utf8ToCp1251("\xC0\x80").has_value());          // overlong NUL
}

TEST(Cp1251, LowerCaseFoldsLatinAndCyrillic) {
  EXPECT_EQ(LowerCp1251(Cp("АБВ Ёж ABC ЇІЎ")), Cp("абв ёж abc їіў"));
}

}  // namespace
}  // namespace taliro
