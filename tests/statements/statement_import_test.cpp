/*
 * Checks how the lines read from a bank statement become operations of a document.
 * ProposeOperations compares the lines with the document and gives each a type, currency, value in
 * BGL, category and status, guided by the user's StatementChoices. The proposal can still be
 * changed, for example by a rate for an unknown currency, before ApplyStatement writes it as one
 * batch. The tests follow that order: values first, then categories, then duplicates, and at last
 * the writing and its undo.
 */
#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "statements/core/statement_import.h"

namespace taliro {
namespace {

// The date is a day of March 2026. The sign of the amount carries the direction: negative is money
// going out.
StatementLine Line(int day, double amount, const char* payee, const char* currency = "BGN",
                   const char* reference = "") {
  StatementLine l;
  l.date = DateTime::FromCivil(2026, 3, day);
  l.amount = amount;
  l.payee = payee;
  l.currency = currency;
  l.reference = reference;
  return l;
}

// The store and the clock come before the document that is built on them. The ids in the comments
// follow from the order of the calls, and the tests use them as plain numbers, so new entries must
// be added after these.
struct Fixture {
  MemorySettingsStore store;
  FixedClock clock{DateTime::FromCivil(2026, 4, 1, 10, 0, 0)};
  CTaliroDoc doc{store, clock};
  Fixture() {
    doc.AddCategory(Cp("Храна"), 0);    // 1
    doc.AddCategory(Cp("Магазин"), 0);  // 2
    doc.AddCurrency("USD");             // 1
  }
};

// The sign becomes the type and the sum itself is kept positive. BGN and "bgl" both mean the base
// currency. The euro has a rate although the document does not know it: 10 x 1.95583 = 19.5583, so
// 19.56. A currency without a rate, a zero and a sum above 10^12 are refused, each with its own
// reason.
TEST(StatementImport, TypesCurrenciesAndValuesInBgl) {
  Fixture f;
  // This operation is where the averaged rate comes from: 10 USD worth 18 BGL make 1.8, so the 2
  // USD below are worth 3.6.
  f.doc.AddOperation(DateTime::FromCivil(2026, 1, 1), "usd", 2, 0, 10.0, 1, 18.0, "", 1, 0);
  StatementChoices choices;
  choices.averagedRates = true;
  const StatementProposal p =
      ProposeOperations(f.doc,
                        {Line(1, 100.0, "a", "BGN"), Line(1, -10.0, "b", "bgl"),
                         Line(1, -10.0, "c", "EUR"), Line(1, -2.0, "d", "USD"),
                         Line(1, -2.0, "e", "GBP"), Line(1, 0.0, "f"), Line(1, -2e12, "g")},
                        choices);
  ASSERT_EQ(p.lines.size(), 7u);
  EXPECT_EQ(p.lines[0].op.type, kIncome);
  EXPECT_EQ(p.lines[0].op.currencyId, kBaseCurrencyId);
  EXPECT_DOUBLE_EQ(p.lines[0].op.sumBGL, 100.0);
  EXPECT_EQ(p.lines[1].op.type, kExpense);
  EXPECT_EQ(p.lines[1].currency, "BGL");
  EXPECT_DOUBLE_EQ(p.lines[1].op.sum, 10.0);
  EXPECT_DOUBLE_EQ(p.lines[2].op.sumBGL, 19.56);  // the euro's fixed rate, to the cent
  EXPECT_EQ(p.lines[2].op.currencyId, kUnknownCurrencyId);
  EXPECT_DOUBLE_EQ(p.lines[3].op.sumBGL, 3.6);  // the averaged rate of the document
  EXPECT_EQ(p.lines[4].status, LineStatus::Refused);
  EXPECT_EQ(p.lines[4].reason, "няма курс за валутата GBP");
  EXPECT_EQ(p.lines[5].reason, "сумата е 0.00");
  EXPECT_EQ(p.lines[6].reason, "сумата е над 1000000000000.00");
  // GBP is listed although its line is refused for want of a rate. USD is not, since the document
  // has it.
  EXPECT_EQ(p.newCurrencies, (std::vector<std::string>{"EUR", "GBP"}));

  // A rate given later turns the refused line into a new one, 2 x 2.3 = 4.6. The copy keeps p as
  // it was proposed.
  StatementProposal rated = p;
  SetLineRate(rated, "GBP", 2.3);
  EXPECT_EQ(rated.lines[4].status, LineStatus::New);
  EXPECT_DOUBLE_EQ(rated.lines[4].op.sumBGL, 4.6);
  EXPECT_EQ(CurrenciesToCreate(rated), (std::vector<std::string>{"EUR", "GBP"}));
  // A rate chosen by the user goes before the averaged one: 2 x 2.0 = 4.0, not 3.6.
  choices.rates["USD"] = 2.0;
  EXPECT_DOUBLE_EQ(
      ProposeOperations(f.doc, {Line(1, -2.0, "d", "USD")}, choices).lines[0].op.sumBGL, 4.0);
}

// Descriptions match without regard to case, digits and punctuation, so "Лидл-5" finds both "ЛИДЛ
// 123" and "Лидл". The latest date decides, which gives category 1 even though the other operation
// was added after it. On the same date the higher id wins, which gives "КАФЕ" category 2.
TEST(StatementImport, CategoriesAreLearntFromTheLatestMatchingOperation) {
  Fixture f;
  const DateTime early = DateTime::FromCivil(2026, 1, 1), late = DateTime::FromCivil(2026, 2, 1);
  f.doc.AddOperation(late, Cp("ЛИДЛ 123"), 2, 1, 1.0, 0, 1.0, "", 1, 0);
  f.doc.AddOperation(early, Cp("Лидл"), 2, 2, 1.0, 0, 1.0, "", 1, 0);  // earlier, though newer
  f.doc.AddOperation(late, Cp("Кафе"), 2, 1, 1.0, 0, 1.0, "", 1, 0);
  f.doc.AddOperation(late, Cp("кафе!"), 2, 2, 1.0, 0, 1.0, "", 1, 0);  // same date, higher id
  StatementChoices choices;
  const StatementProposal p = ProposeOperations(
      f.doc, {Line(10, -5.0, "Лидл-5"), Line(10, -5.0, "КАФЕ"), Line(10, -5.0, "Ново")}, choices);
  EXPECT_EQ(p.lines[0].op.categoryId, 1);
  EXPECT_TRUE(p.lines[0].learnt);
  EXPECT_EQ(p.lines[1].op.categoryId, 2);
  // An unknown payee gets a marker instead of a real id; it stands for the import category named
  // in the proposal. A category chosen by the user takes its place below.
  EXPECT_EQ(p.lines[2].op.categoryId, kNewImportCategory);
  EXPECT_FALSE(p.lines[2].learnt);
  EXPECT_EQ(p.importCategory.rfind(Cp("Импорт-"), 0), 0u);
  choices.categoryId = 2;
  EXPECT_EQ(ProposeOperations(f.doc, {Line(10, -5.0, "Ново")}, choices).lines[0].op.categoryId, 2);
}

// A line is a likely duplicate when type, amount and currency agree, the dates are at most 3 days
// apart, and either the description matches or the bank's reference stands in the notes as a whole
// word. So "R9" is found in "ref R9" but "R" is not.
TEST(StatementImport, LikelyDuplicatesOfTheRegisterAndOfTheStatement) {
  Fixture f;
  f.doc.AddOperation(DateTime::FromCivil(2026, 3, 10), Cp("Наем"), 2, 0, 300.0, 0, 300.0, "", 1, 0);
  f.doc.AddOperation(DateTime::FromCivil(2026, 3, 10), Cp("друго"), 2, 0, 50.0, 0, 50.0, "ref R9",
                     1, 0);
  struct Row {
    StatementLine line;
    bool duplicate;
  } rows[] = {
      {Line(13, -300.0, "наем"), true},                // 3 days apart, the description matches
      {Line(14, -300.0, "наем"), false},               // 4 days apart
      {Line(10, 300.0, "наем"), false},                // an income, not an expense
      {Line(10, -300.01, "наем"), false},              // another amount
      {Line(10, -300.0, "наем", "USD"), false},        // another currency
      {Line(7, -50.0, "Магазин", "BGN", "R9"), true},  // the bank's reference in the notes
      {Line(7, -50.0, "Магазин", "BGN", "R8"), false},
      {Line(7, -50.0, "Магазин", "BGN", "R"), false},  // only a part of the notes' reference
  };
  std::vector<StatementLine> lines;
  for (const Row& r : rows) lines.push_back(r.line);
  lines.push_back(Line(20, -1.0, "x", "BGN", "Q"));
  lines.push_back(Line(20, -1.0, "x", "BGN", "Q"));  // the same line again, reference included
  lines.push_back(Line(20, -1.0, "x", "BGN", "Q2"));
  StatementChoices choices;
  // The document has no USD operation to take a rate from. With this rate the USD row is judged by
  // its currency and is not refused for a missing rate.
  choices.rates["USD"] = 1.8;
  const StatementProposal p = ProposeOperations(f.doc, lines, choices);
  // A duplicate is only left unticked, not refused, so the user can still take it.
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(p.lines[i].status == LineStatus::Duplicate, rows[i].duplicate) << "row " << i;
    EXPECT_EQ(p.lines[i].ticked, !rows[i].duplicate) << "row " << i;
  }
  // The three lines added after the table start here. The second repeats the first in full and is
  // a duplicate within the statement; the third differs in its reference alone and counts as new.
  const size_t own = std::size(rows);
  EXPECT_EQ(p.lines[own].status, LineStatus::New);
  EXPECT_EQ(p.lines[own + 1].status, LineStatus::Duplicate);
  EXPECT_EQ(p.lines[own + 2].status, LineStatus::New);
}

// Follows one statement through its whole life: proposed, applied, proposed and applied again,
// then undone.
TEST(StatementImport, OneBatchOneStepAndTheSameStatementTwiceAddsNothing) {
  Fixture f;
  int saves = 0;
  // Counts the saves that the document asks for, in a variable of the test.
  struct Host : DocumentHost {
    int* saves;
    explicit Host(int* s) : saves(s) {}
    void SaveWithoutAsking() override { ++*saves; }
    bool SaveModified() override { return true; }
  } host(&saves);
  f.doc.SetHost(&host);
  // With automatic saving on, each change would be saved by itself if the import were not one
  // batch. That is why exactly one save is expected below.
  f.doc.GetSettings().SetAutoSave(1);
  // Windows-1251 has no é or ü, so this payee must be folded. The memo is joined to the
  // description after a space and the reference goes into the notes.
  StatementLine folded = Line(2, -3.0, "Café Müller", "EUR", "E1");
  folded.memo = "обяд";
  // A line that the reader could not understand carries only its error. It must pass through as a
  // refused line with that text and not stop the others.
  StatementLine broken;
  broken.error = "ред 4: датата \"x\" не е във вида DD.MM.YYYY";
  const std::vector<StatementLine> lines = {Line(1, 10.0, "Заплата", "BGN", "S1"), folded, broken};
  const StatementProposal first = ProposeOperations(f.doc, lines, {});
  EXPECT_TRUE(first.lines[1].folded);
  EXPECT_EQ(first.lines[1].op.descr, Cp("Cafe Muller обяд"));
  EXPECT_EQ(first.lines[1].op.notes, "E1");
  EXPECT_EQ(first.lines[2].reason, broken.error);
  f.clock.Set(DateTime::FromCivil(2026, 4, 1, 10, 0, 0));
  const StatementImportResult r = ApplyStatement(f.doc, first);
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.refused, 1);
  EXPECT_EQ(r.newCurrencies, (std::vector<std::string>{"EUR"}));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(f.doc.NextUndoKind(), UndoKind::StatementImport);
  const auto ops = f.doc.Operations();
  std::vector<Operation> added(ops.begin(), ops.end());
  ASSERT_EQ(added.size(), 2u);
  // Both operations carry one time stamp, as parts of the same batch.
  EXPECT_EQ(added[0].lastModified, added[1].lastModified);
  EXPECT_EQ(added[0].categoryId, r.importCategoryId);
  EXPECT_EQ(added[1].currencyId, f.doc.GetCurrencyId("EUR"));
  EXPECT_EQ(added[1].paid, kPaid);

  // The document now holds both operations, so their lines come back as duplicates and are not
  // ticked. Nothing is added, and nothing is saved.
  const StatementProposal second = ProposeOperations(f.doc, lines, {});
  EXPECT_EQ(ApplyStatement(f.doc, second).added, 0);
  EXPECT_EQ(f.doc.GetOperationCount(), 2);

  EXPECT_EQ(saves, 1);  // the second changed nothing

  // One undo takes back both operations and the currency that the import created. It also shows
  // that the empty second import left no undo step of its own, or this call would have undone that
  // instead.
  ASSERT_TRUE(f.doc.Undo());
  EXPECT_EQ(f.doc.GetOperationCount(), 0);
  EXPECT_EQ(f.doc.GetCurrencyId("EUR"), kUnknownCurrencyId);
}

}  // namespace
}  // namespace taliro
