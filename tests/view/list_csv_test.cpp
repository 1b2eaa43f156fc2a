// The list as CSV: the bytes spreadsheets expect, and what a CSV reader makes of them.
#include "view/core/list_csv.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/cp1251.h"
#include "storage/safe_file.h"
#include "support/python_csv.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

// Hands ready-made rows to ListCsv, which asks for them by index. Row returns a copy, so the
// caller may change it freely.
class Rows final : public CsvRowSource {
 public:
  explicit Rows(std::vector<RowTexts> rows) : rows_(std::move(rows)) {}
  size_t Count() const override { return rows_.size(); }
  RowTexts Row(size_t index) const override { return rows_[index]; }

 private:
  std::vector<RowTexts> rows_;
};

// Description and notes are converted to CP1251, the encoding of list texts; the sum is plain
// ASCII and goes in as it is. Columns not set here stay empty.
RowTexts Texts(const char* descr, const char* sum, const char* notes) {
  RowTexts t;
  t[kColId] = "7";
  t[kColDate] = "05-03-2024";
  t[kColDescr] = Cp(descr);
  t[kColType] = Cp("Р");
  t[kColSum] = sum;
  t[kColNotes] = Cp(notes);
  t[kColPaid] = Cp("да");
  return t;
}

// Two separate rules. A comma, quote, line feed or carriage return puts the field in quotes, with
// inner quotes doubled. A text beginning with =, +, -, @, tab or carriage return gets an
// apostrophe, which goes inside the quotes when both apply.
TEST(ListCsv, FieldsAreQuotedOnlyWhenTheyNeedItAndFormulasAreDisarmed) {
  const struct {
    const char* name;
    const char* text;
    // An amount is exempt from the apostrophe, or -12.50 would reach the spreadsheet as text.
    bool amount;
    const char* field;
  } cases[] = {
      {"plain", "хляб", false, "хляб"},
      {"empty", "", false, ""},
      {"comma", "a,b", false, "\"a,b\""},
      {"quote", "5\" диск", false, "\"5\"\" диск\""},
      {"line break", "a\nb", false, "\"a\nb\""},
      {"carriage return", "a\rb", false, "\"a\rb\""},
      {"formula", "=1+2", false, "'=1+2"},
      {"plus", "+359", false, "'+359"},
      {"minus in a text", "-отстъпка", false, "'-отстъпка"},
      {"at", "@me", false, "'@me"},
      {"formula with a comma", "=A1,B1", false, "\"'=A1,B1\""},
      {"tab", "\t=1+2", false, "'\t=1+2"},
      {"carriage return first", "\r=1+2", false, "\"'\r=1+2\""},
      {"negative amount stays a number", "-12.50", true, "-12.50"},
      {"amount beginning with a tab", "\t12.50", true, "\t12.50"},
      {"equals inside is harmless", "a=b", false, "a=b"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text, c.amount), c.field) << c.name;
}

TEST(ListCsv, TheFileIsUtf8WithAMarkCommasAndCrLf) {
  // These columns decide what is written and in what order: the id and type are filled in too but
  // do not appear in the file.
  const int columns[] = {kColDate, kColDescr, kColSum};
  const std::string csv = ListCsv(columns, Rows({Texts("хляб", "1.20", "")}));
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "дата,описание,сума\r\n"
            "05-03-2024,хляб,1.20\r\n");
}

TEST(ListCsv, ACsvReaderGetsBackEveryTextAsTheListShowsIt) {
  TempDir dir;
  const std::string path = dir.File("list.csv");
  const int columns[] = {kColDate, kColDescr, kColType, kColSum, kColNotes, kColPaid};
  // The line break must stay within one record. The apostrophe before =HYPERLINK is part of the
  // field, so the reader returns it, while -12.50 in the sum column comes back without one.
  const Rows rows({Texts("Обяд, \"При Иван\"\nи вечеря", "-12.50", "=HYPERLINK(\"x\")"),
                   Texts("Заплата", "1500.00", "")});
  std::string error;
  ASSERT_TRUE(WriteFileSafely(path, ListCsv(columns, rows), error)) << error;
  const auto read = ReadCsvWithPython(path);
  ASSERT_TRUE(read);
  const std::vector<std::vector<std::string>> expected = {
      {"дата", "описание", "тип", "сума", "забележки", "изплатено"},
      {"05-03-2024", "Обяд, \"При Иван\"\nи вечеря", "Р", "-12.50", "'=HYPERLINK(\"x\")", "да"},
      {"05-03-2024", "Заплата", "Р", "1500.00", "", "да"},
  };
  EXPECT_EQ(*read, expected);
}

}  // namespace
}  // namespace taliro
