/*
 * Checks how a FilterState picks records from a document and how their amounts become total texts.
 * Most tests load a small document into the fixture, edit a state that spans 2024, and run
 * ApplyFilter, then compare row ids, cells and formatted totals. Others cover totals added up from
 * shown rows, the leva and euro units, and the functions that reset or preset the state. The
 * fixture's clock is fixed, so results that depend on today can be written out as exact dates.
 */
#include "view/core/filter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

// The hour defaults to noon, so two dates on one day are equal unless a test gives a time on
// purpose.
DateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return DateTime::FromCivil(y, mo, d, h, mi, s);
}

// id, date, type, category, sum, currency, sumBGL, paid, master.
Operation Op(int id, DateTime date, int type, int category, double sum, int currency, double sumBGL,
             int paid = 1, int master = 0) {
  // The description follows from the id and the notes stay empty. Paid comes before master in the
  // arguments, and a record is paid unless the test says otherwise.
  return Operation(id, date, "d" + std::to_string(id), type, category, sum, currency, sumBGL, "",
                   paid, master);
}

// P(1) > C(2) > G(3), and Q(4) on its own; USD(1), EUR(2).
DocumentData Doc(std::vector<Operation> ops) {
  DocumentData data;
  data.currencies = {{1, "USD"}, {2, "EUR"}};
  data.categories = {{1, "P", 0}, {2, "C", 1}, {3, "G", 2}, {4, "Q", 0}};
  data.lastCurrencyId = 2;
  data.lastCategoryId = 4;
  data.operations = std::move(ops);
  // The count serves as the last id because the tests number their records from 1 without gaps; a
  // gap in the ids would make this too low.
  data.lastOperationId = static_cast<int32_t>(data.operations.size());
  return data;
}

// Type, paid and categories keep their defaults, which filter nothing out, so a case's edit is the
// only further restriction.
FilterState Year2024() {
  FilterState s;
  s.dateFrom = At(2024, 1, 1);
  s.dateTo = At(2024, 12, 31);
  s.currencyChoice = AllCurrenciesEntry();
  return s;
}

// One row of the table in EdgeCases: a document, a change to the Year2024 state, and the ids and
// totals it must give. The ids are compared in order, so they also fix the sorting.
struct FilterCase {
  const char* name;
  DocumentData data;
  std::function<void(FilterState&)> edit;
  bool includeSubcategories;
  std::vector<int32_t> ids;
  std::string totals;  // income | expense | balance
};

class FilterTest : public testing::Test {
 protected:
  // The document is built from the clock, so clock must stay declared before doc: members are
  // initialised in the order of declaration. GoogleTest makes a new fixture for each test, so
  // settings stored in one do not reach another.
  FilterTest() : clock(At(2024, 6, 15, 10)), doc(clock) {}
  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
};

std::vector<int32_t> Ids(const FilterResult& r) {
  std::vector<int32_t> ids;
  for (const Operation& op : r.rows) ids.push_back(op.id);
  return ids;
}

TEST_F(FilterTest, EdgeCases) {
  const auto none = [](FilterState&) {};
  const auto choose = [](std::string code) {
    return [code](FilterState& s) { s.currencyChoice = code; };
  };
  const auto categories = [](std::vector<int32_t> ids) {
    return [ids](FilterState& s) { s.chosenCategories = ids; };
  };
  const auto paid = [](int choice) { return [choice](FilterState& s) { s.paidChoice = choice; }; };
  const auto type = [](int choice) { return [choice](FilterState& s) { s.typeChoice = choice; }; };
  // Amount and leva value differ, so the total tells which was added: 100.00 when USD is chosen,
  // 195.50 for all currencies.
  const auto oneUsd = Doc({Op(1, At(2024, 3, 1), 1, 4, 100.0, 1, 195.5)});
  // Record 1 is in leva but has 10.0 as its amount and 11.0 as its leva value. BGL chosen must
  // therefore give an income of 10.00, while all currencies give 11 + 90 = 101.00.
  const auto mixed =
      Doc({Op(1, At(2024, 3, 1), 1, 4, 10.0, 0, 11.0), Op(2, At(2024, 3, 2), 2, 4, 3.0, 0, 3.0),
           Op(3, At(2024, 3, 3), 1, 4, 50.0, 1, 90.0)});
  // Both payments carry master 1 but differ in currency. Each is filtered on its own: choosing EUR
  // keeps record 2 and does not bring record 1 along.
  const auto twoPayments = Doc({Op(1, At(2024, 4, 1), 2, 4, 20.0, 0, 20.0, 1, 1),
                                Op(2, At(2024, 4, 1), 2, 4, 7.0, 2, 13.7, 1, 1)});
  // The sums are powers of two, so a total names the records in it: 6.00 can only be 2 + 4, the
  // first and last second of 10 May. The record with a nan date must fall outside.
  const auto aroundOneDay = Doc({Op(1, At(2024, 5, 9, 23, 59, 59), 1, 4, 1.0, 0, 1.0),
                                 Op(2, At(2024, 5, 10, 0, 0, 0), 1, 4, 2.0, 0, 2.0),
                                 Op(3, At(2024, 5, 10, 23, 59, 59), 1, 4, 4.0, 0, 4.0),
                                 Op(4, At(2024, 5, 11, 0, 0, 0), 1, 4, 8.0, 0, 8.0),
                                 Op(5, DateTime(std::nan(""), 0), 1, 4, 16.0, 0, 16.0)});
  // The start is later in the day than the end, yet the whole day must match, because the range
  // compares days and ignores the time.
  const auto oneDay = [](FilterState& s) {
    s.dateFrom = At(2024, 5, 10, 17);
    s.dateTo = At(2024, 5, 10, 9);
  };
  // A start day after the end day gives no rows; the bounds are not swapped.
  const auto wrongWay = [](FilterState& s) {
    s.dateFrom = At(2024, 5, 11);
    s.dateTo = At(2024, 5, 10);
  };
  const auto paidMix =
      Doc({Op(1, At(2024, 2, 1), 1, 4, 5.0, 0, 5.0, 1), Op(2, At(2024, 2, 2), 1, 4, 7.0, 0, 7.0, 0),
           Op(3, At(2024, 2, 3), 2, 4, 1.0, 0, 1.0, 0)});
  // Powers of two again, one record per category: C holds 1, G holds 2, Q holds 4 and P holds 8. P
  // with its subcategories must give 1 + 2 + 8 = 11.00, which takes in the grandchild G and leaves
  // out Q.
  const auto inTree =
      Doc({Op(1, At(2024, 7, 1), 2, 2, 1.0, 0, 1.0), Op(2, At(2024, 7, 2), 2, 3, 2.0, 0, 2.0),
           Op(3, At(2024, 7, 3), 2, 4, 4.0, 0, 4.0), Op(4, At(2024, 7, 4), 2, 1, 8.0, 0, 8.0)});
  const auto negative =
      Doc({Op(1, At(2024, 1, 5), 1, 4, 10.0, 0, 10.0), Op(2, At(2024, 1, 6), 2, 4, 22.5, 0, 22.5)});
  // Entered out of date order; the two of 3 March keep the order they were entered in.
  const auto unordered =
      Doc({Op(1, At(2024, 3, 3, 18), 1, 4, 1.0, 0, 1.0), Op(2, At(2024, 3, 1), 1, 4, 1.0, 0, 1.0),
           Op(3, At(2024, 3, 3, 8), 1, 4, 1.0, 0, 1.0), Op(4, At(2023, 3, 3), 1, 4, 1.0, 0, 1.0),
           Op(5, At(2024, 2, 28), 1, 4, 1.0, 0, 1.0)});
  // Dates centuries apart and beyond the calendar: the order still holds.
  const auto farApart =
      Doc({Op(1, At(9999, 1, 1), 1, 4, 1.0, 0, 1.0), Op(2, DateTime(3e6, 0), 1, 4, 1.0, 0, 1.0),
           Op(3, At(100, 1, 1), 1, 4, 1.0, 0, 1.0), Op(4, At(9999, 1, 1, 6), 1, 4, 1.0, 0, 1.0),
           Op(5, DateTime(std::nan(""), 0), 1, 4, 1.0, 0, 1.0)});
  // The end equals the date of record 2, so that record also shows that the last day is included.
  // The nan date stays out even of this range.
  const auto wholeCalendar = [](FilterState& s) {
    s.dateFrom = At(100, 1, 1);
    s.dateTo = DateTime(3e6, 0);
  };

  // clang-format off
  const FilterCase cases[] = {
      {"empty document", Doc({}), none, false, {}, "0.00 BGL | 0.00 BGL | 0.00 BGL"},
      {"all currencies count sumBGL", oneUsd, none, false, {1},
       "195.50 BGL | 0.00 BGL | 195.50 BGL"},
      {"one currency counts sum", oneUsd, choose("USD"), false, {1},
       "100.00 USD | 0.00 USD | 100.00 USD"},
      {"BGL chosen drops other currencies", mixed, choose("BGL"), false, {1, 2},
       "10.00 BGL | 3.00 BGL | 7.00 BGL"},
      {"a currency the document lacks", mixed, choose("GBP"), false, {},
       "0.00 GBP | 0.00 GBP | 0.00 GBP"},
      {"empty choice is all currencies", mixed, choose(""), false, {1, 2, 3},
       "101.00 BGL | 3.00 BGL | 98.00 BGL"},
      {"one payment of two in the chosen currency", twoPayments, choose("EUR"), false, {2},
       "0.00 EUR | 7.00 EUR | -7.00 EUR"},
      {"both payments in all currencies", twoPayments, none, false, {1, 2},
       "0.00 BGL | 33.70 BGL | -33.70 BGL"},
      {"one-day range, any time of day", aroundOneDay, oneDay, false, {2, 3},
       "6.00 BGL | 0.00 BGL | 6.00 BGL"},
      {"range the wrong way round", aroundOneDay, wrongWay, false, {},
       "0.00 BGL | 0.00 BGL | 0.00 BGL"},
      {"paid and unpaid counted alike", paidMix, paid(0), false, {1, 2, 3},
       "12.00 BGL | 1.00 BGL | 11.00 BGL"},
      {"paid only", paidMix, paid(1), false, {1}, "5.00 BGL | 0.00 BGL | 5.00 BGL"},
      {"unpaid only", paidMix, paid(2), false, {2, 3}, "7.00 BGL | 1.00 BGL | 6.00 BGL"},
      {"income only", paidMix, type(1), false, {1, 2}, "12.00 BGL | 0.00 BGL | 12.00 BGL"},
      {"expense only", paidMix, type(2), false, {3}, "0.00 BGL | 1.00 BGL | -1.00 BGL"},
      {"parent without subcategories", inTree, categories({1}), false, {4},
       "0.00 BGL | 8.00 BGL | -8.00 BGL"},
      {"parent with subcategories, grandchild too", inTree, categories({1}), true, {1, 2, 4},
       "0.00 BGL | 11.00 BGL | -11.00 BGL"},
      {"child without subcategories", inTree, categories({2}), false, {1},
       "0.00 BGL | 1.00 BGL | -1.00 BGL"},
      {"child with subcategories", inTree, categories({2}), true, {1, 2},
       "0.00 BGL | 3.00 BGL | -3.00 BGL"},
      {"two chosen", inTree, categories({4, 3}), false, {2, 3},
       "0.00 BGL | 6.00 BGL | -6.00 BGL"},
      {"a chosen id no category has", Doc({Op(1, At(2024, 1, 5), 1, 9, 1.0, 0, 1.0)}),
       categories({9}), true, {1}, "1.00 BGL | 0.00 BGL | 1.00 BGL"},
      {"negative balance", negative, none, false, {1, 2}, "10.00 BGL | 22.50 BGL | -12.50 BGL"},
      {"day order, entry order within a day", unordered, none, false, {5, 2, 1, 3},
       "4.00 BGL | 0.00 BGL | 4.00 BGL"},
      {"far apart, beyond the calendar", farApart, wholeCalendar, false, {3, 1, 4, 2},
       "4.00 BGL | 0.00 BGL | 4.00 BGL"},
  };
  // clang-format on
  for (const FilterCase& c : cases) {
    // Each case loads its own document over the one before and starts from a fresh state, so the
    // cases do not depend on their order.
    doc.Load(c.data);
    FilterState state = Year2024();
    c.edit(state);
    const FilterResult r = ApplyFilter(doc, state, c.includeSubcategories);
    EXPECT_EQ(Ids(r), c.ids) << c.name;
    EXPECT_EQ(r.incomeText + " | " + r.expenseText + " | " + r.balanceText, c.totals) << c.name;
  }
}

TEST_F(FilterTest, LockedDocumentShowsNoRowsAndBlankTotals) {
  DocumentData data = Doc({Op(1, At(2024, 3, 1), 1, 4, 5.0, 0, 5.0)});
  // A document loaded with a password starts locked. Its totals must then be empty texts, unlike
  // those of an empty document, which read 0.00 BGL.
  data.password = ScramblePassword("x");
  doc.Load(data);
  FilterResult r = ApplyFilter(doc, Year2024(), false);
  EXPECT_TRUE(r.rows.empty());
  EXPECT_EQ(r.incomeText, "");
  EXPECT_EQ(r.balanceText, "");
  // Unlocking does not change a result already made, so the filter has to be applied again to get
  // the row and its total.
  ASSERT_TRUE(doc.CheckPassword("x", CTaliroDoc::PasswordCheck::Unlock));
  r = ApplyFilter(doc, Year2024(), false);
  EXPECT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.balanceText, "5.00 BGL");
}

// Rounding each amount first would give 0.00 + 0.00. Added as stored they make 0.008, which shows
// as 0.01.
TEST_F(FilterTest, TheSumsAreUnroundedUntilTheText) {
  doc.Load(Doc({Op(1, At(2024, 3, 1), 1, 4, 0.004, 0, 0.004),
                Op(2, At(2024, 3, 1), 1, 4, 0.004, 0, 0.004)}));
  const FilterResult r = ApplyFilter(doc, Year2024(), false);
  EXPECT_DOUBLE_EQ(r.income, 0.008);
  EXPECT_EQ(r.incomeText, "0.01 BGL");
}

// Whatever a file holds, the list and the totals never show "inf", "nan" or a figure of hundreds
// of digits.
TEST_F(FilterTest, FiguresThatCannotBeShownAreADashInTheRowsAndTheTotals) {
  // The limit applies to each figure on its own: in the 10^15 case the income and the expense
  // still show, but the balance is 10^15 - (-10^15) = 2 * 10^15 and becomes a dash. In the minus
  // infinity case the amount 5.00 shows beside a leva value that cannot.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string dash = Cp("—");
  struct Case {
    const char* name;
    std::vector<Operation> ops;
    std::string sumCell, sumBGLCell;  // of the first row
    std::string income, expense, balance;
  };
  const Case cases[] = {
      {"two 1e308 overflow",
       {Op(1, At(2024, 3, 1), 1, 4, 1e308, 0, 1e308), Op(2, At(2024, 3, 1), 1, 4, 1e308, 0, 1e308)},
       dash,
       dash,
       dash + " BGL",
       "0.00 BGL",
       dash + " BGL"},
      {"nan",
       {Op(1, At(2024, 3, 1), 2, 4, nan, 0, nan)},
       dash,
       dash,
       "0.00 BGL",
       dash + " BGL",
       dash + " BGL"},
      {"minus infinity",
       {Op(1, At(2024, 3, 1), 2, 4, 5, 1, -inf)},
       "5.00",
       dash,
       "0.00 BGL",
       dash + " BGL",
       dash + " BGL"},
      {"hundreds of digits",
       {Op(1, At(2024, 3, 1), 1, 4, -1e300, 1, 1e300)},
       dash,
       dash,
       dash + " BGL",
       "0.00 BGL",
       dash + " BGL"},
      {"10^15 is still shown",
       {Op(1, At(2024, 3, 1), 1, 4, 1e15, 0, 1e15), Op(2, At(2024, 3, 1), 2, 4, 1e15, 0, -1e15)},
       "1000000000000000.00",
       "1000000000000000.00",
       "1000000000000000.00 BGL",
       "-1000000000000000.00 BGL",
       dash + " BGL"},  // the balance passes it
      {"just beyond 10^15",
       {Op(1, At(2024, 3, 1), 1, 4, 1e15 + 0.25, 0, -1e15 - 0.25)},
       dash,
       dash,
       dash + " BGL",
       "0.00 BGL",
       dash + " BGL"},
  };
  for (const Case& c : cases) {
    doc.Load(Doc(c.ops));
    const FilterResult r = ApplyFilter(doc, Year2024(), false);
    // This has to be an ASSERT, since the next lines read rows[0]. Records of one day keep their
    // entry order, so that row is the first operation of the case.
    ASSERT_FALSE(r.rows.empty()) << c.name;
    EXPECT_EQ(MakeCellText(doc, r.rows[0], kColSum), c.sumCell) << c.name;
    EXPECT_EQ(MakeCellText(doc, r.rows[0], kColSumBGL), c.sumBGLCell) << c.name;
    EXPECT_EQ(r.incomeText, c.income) << c.name;
    EXPECT_EQ(r.expenseText, c.expense) << c.name;
    EXPECT_EQ(r.balanceText, c.balance) << c.name;
  }
}

// An empty choice and the all-currencies entry both give id 0, the same as BGL, so only
// allCurrencies tells them apart. A code the document lacks gets -1, an id no record of these
// documents uses, and keeps its own label; that is why GBP yields no rows and totals in GBP.
TEST_F(FilterTest, CurrencyModeAndLabel) {
  doc.Load(Doc({}));
  struct Case {
    std::string choice;
    bool all;
    int32_t id;
    std::string label;
  };
  const Case cases[] = {{"", true, 0, "BGL"},
                        {AllCurrenciesEntry(), true, 0, "BGL"},
                        {"BGL", false, 0, "BGL"},
                        {"EUR", false, 2, "EUR"},
                        {"GBP", false, -1, "GBP"}};
  for (const Case& c : cases) {
    const CurrencyMode m = CurrencyModeOf(doc, c.choice);
    EXPECT_EQ(m.allCurrencies, c.all) << c.choice;
    EXPECT_EQ(m.currencyId, c.id) << c.choice;
    EXPECT_EQ(m.label, c.label) << c.choice;
  }
  EXPECT_EQ(AllCurrenciesEntry(), Cp(":: ВСИЧКИ ВАЛУТИ В BGL ::"));
}

// In euro a row shows its own amount when it was paid in euro (here at a market rate of 2.00,
// so a conversion of its value would read 10.23) and its value in leva ÷ 1.95583 otherwise; a
// total adds the unrounded values, so two rows shown as 0.52 make 1.03, not 1.04.
TEST_F(FilterTest, InEuroRowsAreConvertedAndTotalsRoundedOnce) {
  doc.Load(Doc(
      {Op(1, At(2024, 3, 1), 1, 4, 100.0, 0, 100.0), Op(2, At(2024, 3, 2), 1, 4, 10.0, 1, 18.33),
       Op(3, At(2024, 3, 3), 2, 4, 10.0, 2, 20.0), Op(4, At(2024, 3, 4), 2, 4, 1.01, 0, 1.01),
       Op(5, At(2024, 3, 5), 2, 4, 1.01, 0, 1.01)}));
  // The unit changes how leva values are shown, not which records match. With USD chosen the total
  // stays 10.00 USD, while the value cell reads 18.33 / 1.95583 = 9.37. With BGL chosen the
  // amounts are converted and the label turns to EUR.
  const ValueUnit euro = ValueUnit::Euro(doc);
  struct Case {
    std::string choice;
    std::vector<std::string> valueCells;  // column 8 of the rows left
    std::string totals;                   // income | expense | balance
  };
  const Case cases[] = {
      {AllCurrenciesEntry(),
       {"51.13", "9.37", "10.00", "0.52", "0.52"},
       "60.50 EUR | 11.03 EUR | 49.47 EUR"},
      {"BGL", {"51.13", "0.52", "0.52"}, "51.13 EUR | 1.03 EUR | 50.10 EUR"},
      {"USD", {"9.37"}, "10.00 USD | 0.00 USD | 10.00 USD"},
      {"EUR", {"10.00"}, "0.00 EUR | 10.00 EUR | -10.00 EUR"},
  };
  for (const Case& c : cases) {
    FilterState state = Year2024();
    state.currencyChoice = c.choice;
    // Copies puts the records themselves in r.rows, which the loop below reads. The result carries
    // the unit it was made with, so cells and totals cannot use different ones.
    const FilterResult r = ApplyFilter(doc, state, false, FilterRows::Copies, euro);
    std::vector<std::string> cells;
    for (const Operation& op : r.rows) cells.push_back(MakeCellText(doc, op, kColSumBGL, r.unit));
    EXPECT_EQ(cells, c.valueCells) << c.choice;
    EXPECT_EQ(r.incomeText + " | " + r.expenseText + " | " + r.balanceText, c.totals) << c.choice;
  }
  // The amount column and leva stay as stored.
  const FilterResult leva = ApplyFilter(doc, Year2024(), false);
  // Record 3 is 10 EUR with a stored value of 20.00 leva, so the two columns show which figure
  // each one reads.
  EXPECT_EQ(MakeCellText(doc, leva.rows[2], kColSum), "10.00");
  EXPECT_EQ(MakeCellText(doc, leva.rows[2], kColSumBGL), "20.00");
  EXPECT_EQ(leva.incomeText, "118.33 BGL");

  // A search's totals add the unrounded values too, under the label of the unit.
  const std::string e = Cp("Р");
  // The fourth member is the unrounded value. Twice 0.5164 is 1.0328 and shows as 1.03, while
  // adding the cell texts would give 1.04.
  const TotalsTexts shown =
      TotalsFromRows({{e, "1.01", "0.52", 1.01 / 1.95583}, {e, "1.01", "0.52", 1.01 / 1.95583}},
                     AllCurrenciesEntry(), euro);
  EXPECT_EQ(shown.expenseText, "1.03 EUR");
}

// The state holds the all-currencies entry in one form whatever the unit, since the filter
// recognises that form. ShownCurrencyChoice changes the text for display and ChoiceOfShownEntry
// turns it back; codes such as USD pass through both unchanged.
TEST_F(FilterTest, TheAllCurrenciesEntryNamesTheUnitOnlyOnDisplay) {
  doc.Load(Doc({}));
  const ValueUnit euro = ValueUnit::Euro(doc);
  const std::string shown = Cp(":: ВСИЧКИ ВАЛУТИ В EUR ::");
  EXPECT_EQ(ShownCurrencyChoice(AllCurrenciesEntry(), euro), shown);
  EXPECT_EQ(ShownCurrencyChoice(AllCurrenciesEntry(), ValueUnit()), AllCurrenciesEntry());
  EXPECT_EQ(ShownCurrencyChoice("USD", euro), "USD");
  EXPECT_EQ(ChoiceOfShownEntry(shown, euro), AllCurrenciesEntry());
  EXPECT_EQ(ChoiceOfShownEntry("EUR", euro), "EUR");
  EXPECT_EQ(CurrencyModeOf(doc, AllCurrenciesEntry(), euro).label, "EUR");
  EXPECT_EQ(CurrencyModeOf(doc, "BGL", euro).label, "EUR");
  // What cannot be shown in leva cannot be shown in euro either.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(MakeCellText(doc, Op(1, At(2024, 3, 1), 1, 4, 5.0, 1, inf), kColSumBGL, euro), Cp("—"));
  // This record is in EUR, so its own amount is what the euro column shows. That amount is nan,
  // and the finite leva value of 5.0 must not stand in for it.
  EXPECT_EQ(MakeCellText(doc, Op(1, At(2024, 3, 1), 1, 4, std::nan(""), 2, 5.0), kColSumBGL, euro),
            Cp("—"));
}

// Totals have a point, two decimals and no grouping of thousands. The value 1e15 is the largest
// that is still written out.
TEST(FormatTotal, PrintfFormWithTheLabel) {
  EXPECT_EQ(FormatTotal(1234.5, "BGL"), "1234.50 BGL");
  EXPECT_EQ(FormatTotal(-12.5, "BGL"), "-12.50 BGL");
  EXPECT_EQ(FormatTotal(0.0, "USD"), "0.00 USD");
  EXPECT_EQ(FormatTotal(2.675, "BGL"), "2.67 BGL");  // the binary value lies below the tie
  EXPECT_EQ(FormatTotal(1e15, "BGL"), "1000000000000000.00 BGL");
}

TEST(TotalsFromRows, SumsTheShownTextsOfTheChosenColumn) {
  const std::string p = Cp("П");
  const std::string r = Cp("Р");
  const std::vector<ShownRowAmounts> rows = {
      {p, "100.00", "195.50"}, {r, "10.00", "19.56"}, {"", "1.00", "2.00"}};
  struct Case {
    std::string choice;
    const char *income, *expense, *balance;
  };
  const Case cases[] = {
      {"", "195.50 BGL", "21.56 BGL", "173.94 BGL"},
      {"BGL", "195.50 BGL", "21.56 BGL", "173.94 BGL"},
      {AllCurrenciesEntry(), "195.50 BGL", "21.56 BGL", "173.94 BGL"},
      {"USD", "100.00 USD", "11.00 USD", "89.00 USD"},
  };
  for (const Case& c : cases) {
    const TotalsTexts t = TotalsFromRows(rows, c.choice);
    EXPECT_EQ(t.incomeText, c.income) << c.choice;
    EXPECT_EQ(t.expenseText, c.expense) << c.choice;
    EXPECT_EQ(t.balanceText, c.balance) << c.choice;
  }
  EXPECT_EQ(TotalsFromRows({}, "USD").balanceText, "0.00 USD");

  // A row shown as "—" leaves its totals unknown; it never counts as 0.
  const TotalsTexts dashed = TotalsFromRows({{p, "1.00", "2.00"}, {r, Cp("—"), Cp("—")}}, "");
  // The row with the dash is an expense, so the income stays known. The balance depends on both
  // and is lost with the expense.
  EXPECT_EQ(dashed.incomeText, "2.00 BGL");
  EXPECT_EQ(dashed.expenseText, Cp("—") + " BGL");
  EXPECT_EQ(dashed.balanceText, Cp("—") + " BGL");
}

// The window and taliro-cli add a search's records from their figures, not their cells: the
// totals must be those the cells give, in leva, in one currency and in euro.
TEST_F(FilterTest, ASearchsTotalsFromTheRecordsAreThoseOfTheirCells) {
  // The fixed seed gives the same records on every run, so a failure can be repeated.
  std::mt19937 random(11);
  // Figures where adding records and adding cells could part: two that are not finite, one beyond
  // the limit of 10^15, a small negative that rounds to zero, and three with a 5 in the third
  // decimal, where the rounding of the cell matters.
  const double odd[] = {
      std::nan(""), std::numeric_limits<double>::infinity(), 2e15, -0.001, 0.005, 100.015, 97.785};
  std::vector<Operation> ops;
  for (int i = 1; i <= 400; ++i) {
    // Every ninth amount and every eleventh leva value is an odd one; for i = 11 the leva value is
    // odd[14 % 7], which is nan. The other amounts have up to three decimals, so their cells
    // really do round.
    const double sum = i % 9 == 0 ? odd[i % 7] : std::round(random() % 2000000 * 0.1) / 1000.0;
    const double sumBGL = i % 11 == 0 ? odd[(i + 3) % 7] : sum * 1.95583;
    // The remainder of i by 3 sets both type and currency, so the records include type 0 besides
    // income and expense, and all three currencies of the document.
    ops.push_back(Op(i, At(2024, 1 + i % 12, 1), static_cast<int>(i % 3), 4, sum,
                     static_cast<int>(i % 3), sumBGL));
  }
  doc.Load(Doc(ops));
  for (const ValueUnit& unit : {ValueUnit(), ValueUnit::Euro(doc)})
    for (const std::string& choice : {std::string(), AllCurrenciesEntry(), std::string("USD")}) {
      // Both totals get the same choice and unit and take the records in the same order. They
      // differ only in what is added: the record itself, or its cell texts along with the
      // unrounded value in the unit.
      ShownRowTotals fromRecords(choice, unit);
      ShownRowTotals fromCells(choice, unit);
      for (const Operation& op : doc.Operations()) {
        fromRecords.Add(op);
        fromCells.Add({MakeCellText(doc, op, kColType), MakeCellText(doc, op, kColSum),
                       MakeCellText(doc, op, kColSumBGL, unit), unit.Of(op)});
      }
      const TotalsTexts a = fromRecords.Texts();
      const TotalsTexts b = fromCells.Texts();
      EXPECT_EQ(a.incomeText + " | " + a.expenseText + " | " + a.balanceText,
                b.incomeText + " | " + b.expenseText + " | " + b.balanceText)
          << unit.Name() << " " << choice;
    }
}

TEST_F(FilterTest, ResetCoversEveryRecordAndToday) {
  doc.Load(
      Doc({Op(1, At(2025, 1, 2), 1, 4, 1.0, 0, 1.0), Op(2, At(2026, 8, 9), 1, 4, 1.0, 0, 1.0)}));
  // The fields are first set to something other than their defaults, so the checks below fail if
  // the reset skips one.
  FilterState s = Year2024();
  s.chosenCategories = {4};
  s.typeChoice = 2;
  s.paidChoice = 1;
  s.currencyChoice = "USD";
  ResetFilter(s, doc);
  EXPECT_EQ(s.dateFrom, clock.Now());  // every record lies in the future
  // The range runs from the earlier of today and the first record to the later of today and the
  // last. Today is 15 June 2024 here, so it gives the start and record 2 gives the end.
  EXPECT_EQ(s.dateTo, At(2026, 8, 9));
  EXPECT_TRUE(s.chosenCategories.empty());
  EXPECT_EQ(s.typeChoice, 0);
  EXPECT_EQ(s.paidChoice, 0);
  EXPECT_EQ(s.currencyChoice, AllCurrenciesEntry());
  EXPECT_EQ(ApplyFilter(doc, s, false).rows.size(), 2u);
}

TEST_F(FilterTest, InitialStateAndToday) {
  doc.Load(Doc({}));
  // The currency choice is still empty here, which is what lets the first call fill in the
  // all-currencies entry. Categories and type are set so that clearing them can be seen.
  FilterState s;
  s.chosenCategories = {1};
  s.typeChoice = 1;
  s.paidChoice = 2;
  InitialFilterState(s, doc, Settings(store));
  EXPECT_EQ(s.dateTo, clock.Now());
  EXPECT_EQ(s.dateFrom, At(2024, 5, 16, 10));  // the same clock time 30 days earlier
  EXPECT_EQ(s.currencyChoice, AllCurrenciesEntry());
  EXPECT_TRUE(s.chosenCategories.empty());
  EXPECT_EQ(s.typeChoice, 0);
  EXPECT_EQ(s.paidChoice, 2);  // kept

  // The second call has a choice already and the setting for today switched on. The range must
  // shrink to one day instead of the 30 days before.
  s.currencyChoice = "EUR";
  store.SetInt("Settings", "ShowForTodayOnOpen", 1);
  InitialFilterState(s, doc, Settings(store));
  EXPECT_EQ(s.currencyChoice, "EUR");  // a later document keeps the choice
  EXPECT_EQ(s.dateFrom, clock.Now());
  EXPECT_EQ(s.dateTo, clock.Now());

  // The clock moves on first, which shows that SetToday reads the time when it is called. It sets
  // both dates and leaves the type alone.
  clock.Set(At(2024, 7, 1, 8));
  s.typeChoice = 2;
  SetToday(s, clock);
  EXPECT_EQ(s.dateFrom, At(2024, 7, 1, 8));
  EXPECT_EQ(s.dateTo, At(2024, 7, 1, 8));
  EXPECT_EQ(s.typeChoice, 2);
}

// A new id goes to the front, so choosing 3 and then 5 gives 5, 3. The return value says whether
// the list changed; a repeated id keeps its old place.
TEST(ChosenCategories, NewestFirstEachOnce) {
  FilterState s;
  EXPECT_TRUE(ChooseCategory(s, 3));
  EXPECT_TRUE(ChooseCategory(s, 5));
  EXPECT_FALSE(ChooseCategory(s, 3));  // chosen again: nothing changes
  EXPECT_EQ(s.chosenCategories, (std::vector<int32_t>{5, 3}));
  // Index 7 is past the end of the two entries and must change nothing. Index 0 then removes 5,
  // the newest.
  RemoveChosenCategoryAt(s, 7);
  RemoveChosenCategoryAt(s, 0);
  EXPECT_EQ(s.chosenCategories, (std::vector<int32_t>{3}));
}

// The setting is not read as zero or non-zero: 2 and -1 count as off.
TEST_F(FilterTest, SubcategorySettingCountsOnlyWhenExactlyOne) {
  for (const auto& [value, on] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
    store.SetInt("Settings", "ShowDataForSubCategories", value);
    EXPECT_EQ(IncludeSubcategories(Settings(store)), on) << value;
  }
}

TEST_F(FilterTest, BulgarianNumericLocaleChangesNoTotal) {
  doc.Load(Doc({Op(1, At(2024, 3, 1), 1, 4, 100.0, 1, 195.5),
                Op(2, At(2024, 3, 2), 2, 4, 1234.25, 0, 1234.25)}));
  // This locale writes a decimal comma, so number code that follows the locale would print 195,50
  // or stop reading "195.50" at the point. The test needs the locale installed; if it is not,
  // setlocale returns null and leaves the old one in force.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "bg_BG.UTF-8"), nullptr);
  const FilterResult r = ApplyFilter(doc, Year2024(), false);
  const TotalsTexts t =
      TotalsFromRows({{Cp("П"), "100.00", "195.50"}, {Cp("Р"), "1234.25", "1234.25"}}, "");
  // The locale belongs to the whole process, so it is put back before the checks and before
  // another test can run under it. Both balances come from 195.50 - 1234.25 = -1038.75.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(r.incomeText, "195.50 BGL");
  EXPECT_EQ(r.balanceText, "-1038.75 BGL");
  EXPECT_EQ(t.balanceText, "-1038.75 BGL");
}

}  // namespace
}  // namespace taliro
