/*
 * Checks the conversion between widths kept as whole tenths of a millimetre and the texts shown
 * for them, then the round trip through the settings. Storing takes two steps: CheckPrintFields
 * looks for a text that is not a number, and ApplyPrintFields writes the widths once none is
 * found.
 */
#include "output/core/print_fields.h"

#include <gtest/gtest.h>

#include "model/settings_store.h"

namespace taliro {
namespace {

TEST(PrintFieldsTest, WidthsShowAsMillimetres) {
  struct Case {
    int tenths;
    const char* shown;
  };
  const Case cases[] = {{175, "17.5"}, {170, "17"}, {5, "0.5"}, {0, "0"}, {-12, "-1.2"}};
  for (const Case& c : cases) EXPECT_EQ(FormatWidthMm(c.tenths), c.shown) << c.tenths;
}

TEST(PrintFieldsTest, TypedMillimetresBecomeTenthsTruncatedTowardZero) {
  struct Case {
    const char* typed;
    std::optional<int> tenths;
  };
  // Blanks around a number are accepted; exponents, hex, trailing letters and a value too large
  // for an int give no result. Cutting goes toward zero, so -1.29 gives -12, not -13.
  const Case cases[] = {
      {"17.55", 175}, {"17.5", 175},  {"17,5", 175}, {" 20 ", 200},
      {"0.09", 0},    {"-1.29", -12}, {"8", 80},     {".5", 5},
      {"", {}},       {"abc", {}},    {"12a", {}},   {"1e3", {}},
      {"inf", {}},    {"0x10", {}},   {"1.2.3", {}}, {"99999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseWidthMm(c.typed), c.tenths) << '"' << c.typed << '"';
}

TEST(PrintFieldsTest, StoringChecksEveryFieldFirst) {
  MemorySettingsStore store;
  Settings settings(store);
  PrintFieldTexts fields = LoadPrintFields(settings);
  EXPECT_EQ(fields, (PrintFieldTexts{"17", "40", "8.5", "17.5", "10", "17.5", "80"}));

  fields[0] = "17.55";
  fields[4] = "десет";
  const std::optional<PrintFieldsRefusal> refusal = CheckPrintFields(fields);
  ASSERT_TRUE(refusal);
  // Field 4 is the currency width; the changed date in field 0 is valid and is passed over.
  EXPECT_EQ(refusal->field, 4u);
  EXPECT_EQ(refusal->message.text, "Моля, въведете число.");

  fields[4] = "12";
  EXPECT_FALSE(CheckPrintFields(fields));
  ApplyPrintFields(settings, fields);
  EXPECT_EQ(settings.PrintColumnWidth(PrintWidth::Date), 175);
  EXPECT_EQ(settings.PrintColumnWidth(PrintWidth::Curr), 120);
  EXPECT_EQ(LoadPrintFields(settings)[0], "17.5");
}

}  // namespace
}  // namespace taliro
