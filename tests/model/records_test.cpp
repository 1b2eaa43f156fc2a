#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/cp1251.h"
#include "model/records.h"
#include "model/text_forms.h"
#include "model/tokenizer.h"

namespace taliro {
namespace {

TEST(TextForms, DatesAndTypes) {
  Operation op;
  op.lastModified = DateTime::FromCivil(2005, 1, 1, 9, 5, 7);
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2005, 1, 1)), "01-01-2005");
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2004, 3, 5)), "05-03-2004");
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2004, 12, 25)), "25-12-2004");
  EXPECT_EQ(LastModifiedText(op), "1-1-2005 9:5:7");
  // Type 1 alone gives "П"; the other values tried, 0, 3 and -1 among them, share the letter of
  // type 2.
  for (const auto& [type, letter] : {std::pair{1, "П"}, {2, "Р"}, {0, "Р"}, {3, "Р"}, {-1, "Р"}}) {
    op.type = type;
    EXPECT_EQ(TypeLetter(op), Cp(letter)) << type;
  }
}

// The list, the report and taliro-cli print these for every row: they must stay printf's forms
// for every date, from the calendar's first year to values no calendar holds.
TEST(TextForms, DateTextsArePrintfsFormsAcrossTheRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double value : {-657434.0, -693593.5, -1.25, 0.0, 0.5, 36525.999, 45356.75,
                             2958465.99999, 2958466.0, 1e300, -1e300, nan}) {
    Operation op;
    op.lastModified = DateTime(value, 0);
    // The expected text is built from Civil() itself, so the loop ties down the formatting and not
    // the calendar arithmetic.
    const CivilTime c = op.lastModified.Civil();
    char date[64], modified[64];
    std::snprintf(date, sizeof date, "%02d-%02d-%d", c.day, c.month, c.year);
    std::snprintf(modified, sizeof modified, "%d-%d-%d %d:%d:%d", c.day, c.month, c.year, c.hour,
                  c.minute, c.second);
    EXPECT_EQ(FormatDate(op.lastModified), date) << value;
    EXPECT_EQ(LastModifiedText(op), modified) << value;
  }
}

// The lists' own formatting of amounts against printf's rounding of the exact binary value,
// on figures of every size, on the exact ties and next to them; and the figure the search's
// totals and the amount filter read from it without the text, against reading the text back.
TEST(TextForms, WrittenMoneyIsPrintfsTwoDecimals) {
  std::vector<double> values = {0.0,   -0.0, 0.005, 0.015,     0.125,         -0.125,
                                2.675, 1e-9, -1e-9, 0.995,     999999999.995, 1e10,
                                -1e10, 1e15, -1e15, 123456.785};
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const double scale = std::pow(10.0, static_cast<double>(random() % 17) - 2.0);
    const double v = std::uniform_real_distribution<double>(-scale, scale)(random);
    values.push_back(v);
    values.push_back(std::round(v * 1000.0) / 1000.0);  // often on or near a half cent
  }
  for (double cents = 0.5; cents < 2e12; cents = cents * 3.7 + 0.5) {
    const double tie = cents / 100.0;
    values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie});
  }
  for (const double v : values) {
    if (!(std::fabs(v) <= 1e15)) continue;
    char buf[kMoneyTextRoom];
    ASSERT_EQ(std::string(buf, WriteMoney(buf, v)), FormatFixed(v, 2)) << std::hexfloat << v;
    double readBack = 0.0;
    ASSERT_TRUE(ParseDecimal(FormatFixed(v, 2), readBack));
    const double shown = MoneyValueShown(v);
    ASSERT_EQ(std::bit_cast<uint64_t>(shown), std::bit_cast<uint64_t>(readBack))
        << std::hexfloat << v << " " << shown << " " << readBack;
  }
}

TEST(TextForms, NumbersIgnoreTheLocale) {
  // Whatever locale the desktop hands us, the file and the totals keep a decimal point.
  const char* bg = std::setlocale(LC_NUMERIC, "bg_BG.UTF-8");
  // setlocale returns null for a locale the machine lacks; German is the second choice because it
  // too writes a decimal comma.
  if (bg == nullptr) bg = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(FormatMoney(1234.5), "1234.50");
  EXPECT_EQ(FormatMoney(-0.125), "-0.12");  // printf's rounding of an exact tie
  // The double nearest to 2.675 lies just below it, so two places give 2.67.
  EXPECT_EQ(FormatMoney(2.675), "2.67");
  EXPECT_EQ(FormatRate(1.95583), "1.955830");
  double v = 0;
  EXPECT_TRUE(ParseDecimal("1.5", v));
  EXPECT_EQ(v, 1.5);
  EXPECT_TRUE(ParseDecimal("  2.25abc", v));
  EXPECT_EQ(v, 2.25);
  // A failed parse also writes: v drops from 2.25 to 0.
  EXPECT_FALSE(ParseDecimal("abc", v));
  EXPECT_EQ(v, 0.0);
  std::setlocale(LC_NUMERIC, "C");
}

TEST(Records, ConstructorsSetterAndEquality) {
  Operation op(7, DateTime(38353.0, 0), "d", 1, 3, 1.5, 2, 2.5, "n", 1, 4);
  EXPECT_EQ(op.lastModified, DateTime());
  op.lastModified = DateTime(5.0, 0);
  // Set replaces the values but keeps the id and the modification time, which the constructor
  // leaves at its default.
  op.Set(DateTime(1.0, 0), "x", 2, 9, 3.0, 0, 3.0, "y", 0, 0);
  EXPECT_EQ(op.id, 7);
  EXPECT_EQ(op.lastModified, DateTime(5.0, 0));
  EXPECT_EQ(op.descr, "x");
  EXPECT_EQ(op.categoryId, 9);

  EXPECT_EQ(Category(1, "A", 0), Category(1, "A", 0));
  EXPECT_NE(Category(1, "A", 0), Category(2, "A", 0));
  EXPECT_NE(Category(1, "A", 0), Category(1, "a", 0));
}

TEST(Tokenizer, SkipsRunsOfDelimiters) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {";;abc;;de", ";", {"abc", "de"}}, {"", ";", {}},        {";;;", ";", {}},
      {"a b,c", " ,", {"a", "b", "c"}},  {"abc", "", {"abc"}},
  };
  for (const auto& c : cases) {
    Tokenizer t(c.text, c.delimiters);
    std::vector<std::string> got;
    // Starting from "junk" shows that the call that finds nothing clears the token, even for an
    // empty text.
    std::string token = "junk";
    while (t.NextToken(token)) got.push_back(token);
    EXPECT_EQ(token, "");
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

}  // namespace
}  // namespace taliro
