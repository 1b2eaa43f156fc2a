/*
 * Checks the order in which list columns are sorted, by typed value or by raw bytes, and the click
 * state that picks the direction. The sort functions take the cell texts and return indexes into
 * them, so rows can be reordered without touching the texts. The last test runs real operations
 * through the filter and the date column's texts, to hold the filter's order and the typed sort
 * together.
 */
#include "lists/sort_keys.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lists/row_texts.h"
#include "lists/sort_click_state.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/column_texts.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

// Turns the returned indexes back into texts, which makes the expectations readable. Where equal
// keys must be told apart, the tests compare the indexes themselves.
std::vector<std::string> Sorted(std::vector<std::string> texts, SortColumnType type,
                                bool ascending) {
  std::vector<std::string> out;
  for (const size_t i : TypedSortOrder(texts, type, ascending)) out.push_back(texts[i]);
  return out;
}

struct OrderCase {
  const char* name;
  SortColumnType type;
  std::vector<std::string> input;
  std::vector<std::string> ascending;
};

// Each input is chosen so that plain text order would be wrong: as text "10.00" comes before
// "9.00", and "01-02-2024" before "31-12-2023". Unreadable dates share one key below every real
// date and keep their input order, so the empty text stays ahead of "31-02-2020".
TEST(TypedSortOrder, OrdersEachColumnTypeByItsValue) {
  const std::vector<OrderCase> cases = {
      {"decimal by value, not by text",
       SortColumnType::Decimal,
       {"10.00", "9.00", "-3.50", "100.00", "0.00"},
       {"-3.50", "0.00", "9.00", "10.00", "100.00"}},
      {"whole numbers",
       SortColumnType::WholeNumber,
       {"12", "3", "-7", "100"},
       {"-7", "3", "12", "100"}},
      {"text ignores case, Latin and Cyrillic",
       SortColumnType::Text,
       {Cp("бира"), Cp("Ал"), "beta", Cp("Вино"), "Alpha", Cp("аз")},
       {"Alpha", "beta", Cp("аз"), Cp("Ал"), Cp("бира"), Cp("Вино")}},
      {"dates by calendar, not by text",
       SortColumnType::Date,
       {"02-01-2024", "31-12-2023", "01-02-2024", "15-06-1999"},
       {"15-06-1999", "31-12-2023", "02-01-2024", "01-02-2024"}},
      {"date and time of the last change",
       SortColumnType::Date,
       {"1-2-2024 10:5:0", "1-2-2024 9:59:59", "31-1-2024 23:0:0", "1-2-2024 10:4:59"},
       {"31-1-2024 23:0:0", "1-2-2024 9:59:59", "1-2-2024 10:4:59", "1-2-2024 10:5:0"}},
      {"unreadable dates go first, together",
       SortColumnType::Date,
       {"03-03-2020", "", "01-01-2020", "31-02-2020", "00-00-0"},
       {"", "31-02-2020", "00-00-0", "01-01-2020", "03-03-2020"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sorted(c.input, c.type, true), c.ascending);
  }
}

// Descending is not the ascending order reversed. The three nines stand at 0, 2 and 3 and keep
// that order both ways, giving 0, 2, 3, 1 downwards, where a plain reversal would give 3, 2, 0, 1.
TEST(TypedSortOrder, EqualKeysKeepTheirOrderInBothDirections) {
  // "9.0" and "9.00" are the same value; "Ab" and "aB" the same text.
  const std::vector<std::string> decimals = {"9.00", "1.00", "9.0", "9"};
  EXPECT_EQ(TypedSortOrder(decimals, SortColumnType::Decimal, true),
            (std::vector<size_t>{1, 0, 2, 3}));
  EXPECT_EQ(TypedSortOrder(decimals, SortColumnType::Decimal, false),
            (std::vector<size_t>{0, 2, 3, 1}));
  const std::vector<std::string> texts = {"Ab", "c", "aB", "AB"};
  EXPECT_EQ(TypedSortOrder(texts, SortColumnType::Text, false), (std::vector<size_t>{1, 0, 2, 3}));
}

// A comparison that answers inconsistently breaks the ordering std sorting relies on. Here "nan"
// and "-inf" share the lowest place in input order, "abc" lands where zero would, and "1e400", too
// large for a double, goes last.
TEST(TypedSortOrder, SurvivesTextsThatAreNoNumbers) {
  // NaN compares false with everything; it must still land in one place.
  const std::vector<std::string> texts = {"5", "nan", "abc", "-inf", "nan", "1e400", "2"};
  const auto order = TypedSortOrder(texts, SortColumnType::Decimal, true);
  std::vector<std::string> sorted;
  for (const size_t i : order) sorted.push_back(texts[i]);
  EXPECT_EQ(sorted, (std::vector<std::string>{"nan", "-inf", "nan", "abc", "2", "5", "1e400"}));
  // Twenty nines do not fit in 64 bits; the number must sort as a very large one and not wrap to a
  // negative.
  EXPECT_EQ(Sorted({"99999999999999999999", "-5", "x"}, SortColumnType::WholeNumber, true),
            (std::vector<std::string>{"-5", "x", "99999999999999999999"}));
}

// The result counts in seconds: from 29 February to 1 March 2024 is one day, 86400. The time part
// may be missing, and then means midnight.
TEST(ParseListDate, ReadsOnlyTheProgramsOwnForms) {
  int64_t a = 0, b = 0;
  ASSERT_TRUE(ParseListDate("29-02-2024", a));
  ASSERT_TRUE(ParseListDate("1-3-2024 0:0:0", b));
  EXPECT_EQ(b - a, 86400);
  // Each text breaks one rule, among them a leap day in a common year, another field order or
  // separator, hour 24, missing seconds, a trailing character, month 13 and a leading sign.
  for (const char* bad : {"29-02-2023", "2024-02-01", "01/02/2024", "1-2-2024 24:0:0",
                          "1-2-2024 1:2", "1-2-2024x", "1-13-2024", "-1-2-2024"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseListDate(bad, a));
  }
}

// Bytes have to compare as unsigned: the Cyrillic letter lies above 127 in cp1251 and would come
// first if taken as a signed char.
TEST(ByteSortOrder, IsCaseSensitiveByteOrder) {
  const std::vector<std::string> texts = {"b", "B", Cp("а"), "a", "A"};
  std::vector<std::string> sorted;
  for (const size_t i : ByteSortOrder(texts, true)) sorted.push_back(texts[i]);
  EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "a", "b", Cp("а")}));
}

TEST(SortClickState, FlipsOnTheSameColumnAndStartsAscendingOnAnother) {
  SortClickState state;
  EXPECT_TRUE(state.Click(2));
  EXPECT_FALSE(state.Click(2));
  EXPECT_TRUE(state.Click(2));
  EXPECT_FALSE(state.Click(2));
  EXPECT_TRUE(state.Click(6));
  EXPECT_EQ(state.lastColumn, 6);
}

// The view shows the filter's rows without sorting them again: that is right only while the
// filter's order is exactly what the date column's typed sort would make of it.
TEST(TypedSortOrder, DateColumnKeepsTheFiltersOrder) {
  DocumentData data;
  // Three entries fall on day 38353 at different times. The date column shows no time, so their
  // cells are equal and only a stable sort leaves them as the filter placed them.
  const double days[] = {38353.75,     38353.25, -1.75,          -1.25,   2958465.5, 38352.0,
                         std::nan(""), 1e300,    36526.99999999, 36527.0, 38353.0,   -657434.0};
  int id = 0;
  for (const double day : days)
    data.operations.emplace_back(++id, DateTime(day, 0), "d", 2, 0, 1, 0, 1, "", 1, 0);
  FixedClock clock(DateTime::FromCivil(2024, 1, 1));
  CTaliroDoc doc(clock);
  doc.Load(data);
  FilterState state;
  // The bounds lie beyond every usable day in the list, so the range itself drops none of them.
  state.dateFrom = DateTime(-700000.0, 0);
  state.dateTo = DateTime(3000000.0, 0);
  const FilterResult result = ApplyFilter(doc, state, false);
  ASSERT_EQ(result.rows.size(), 10u);  // all but the two days no calendar holds
  const auto order =
      TypedSortOrder(OperationColumnTexts(doc, result.rows, kColDate), SortColumnType::Date, true);
  // Each index must equal its own position, which means that sorting moved no row.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i) << "row " << i;
}

}  // namespace
}  // namespace taliro
