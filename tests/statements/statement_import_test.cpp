/*
 * Follows bank lines through their import into a document. ProposeOperations weighs the lines
 * against the register and gives each a type, a value in leva, a category and, where it applies, a
 * duplicate match or a refusal; nothing is added until ApplyStatement takes the proposal. The
 * tests build their lines in code, so no file reader is involved. Descriptions in the document are
 * in Windows-1251 and those in statement lines in UTF-8, hence Cp() on one side only.
 * StatementLines, the container for the lines, is also checked on its own.
 */
#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "statements/core/statement_import.h"

namespace taliro {
namespace {

// The dates all fall in March 2026, so a test gives only the day, and the difference between two
// days is the distance that matching sees.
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

// The initialiser of doc takes clock, so clock must be declared first. Tests pass the ids noted
// here as plain numbers; adding a category or currency before these would shift them.
struct Fixture {
  FixedClock clock{DateTime::FromCivil(2026, 4, 1, 10, 0, 0)};
  CTaliroDoc doc{clock};
  Fixture() {
    doc.AddCategory(Cp("Храна"), 0);    // 1
    doc.AddCategory(Cp("Магазин"), 0);  // 2
    doc.AddCurrency("USD");             // 1
  }
};

TEST(StatementImport, TypesCurrenciesAndValuesInBgl) {
  Fixture f;
  // Ten dollars worth 18.00 leva give the document an averaged rate of 1.8, which values the two
  // dollars below at 3.60.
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
  EXPECT_EQ(p.OperationOf(0).type, kIncome);
  EXPECT_EQ(p.OperationOf(0).currencyId, kBaseCurrencyId);
  EXPECT_DOUBLE_EQ(p.lines[0].sumBGL, 100.0);
  EXPECT_EQ(p.OperationOf(1).type, kExpense);
  EXPECT_EQ(p.CurrencyOf(1), "BGL");
  EXPECT_DOUBLE_EQ(p.OperationOf(1).sum, 10.0);
  EXPECT_DOUBLE_EQ(p.lines[2].sumBGL, 19.56);  // the euro's fixed rate, to the cent
  // The fixed rate values the line although the document has no euro yet; the id stays unknown
  // until the import creates the currency.
  EXPECT_EQ(p.OperationOf(2).currencyId, kUnknownCurrencyId);
  EXPECT_DOUBLE_EQ(p.lines[3].sumBGL, 3.6);  // the averaged rate of the document
  EXPECT_EQ(p.lines[4].status, LineStatus::Refused);
  EXPECT_EQ(p.ReasonOf(4), "няма курс за валутата GBP");
  EXPECT_EQ(p.ReasonOf(5), "сумата е 0.00");
  EXPECT_EQ(p.ReasonOf(6), "сумата е над 1000000000000.00");
  EXPECT_EQ(p.newCurrencies, (std::vector<std::string>{"EUR", "GBP"}));

  // A rate given to a finished proposal revalues its lines in place: 2 × 2.3 = 4.6, and the
  // refusal is lifted.
  StatementProposal rated = p;
  SetLineRate(rated, "GBP", 2.3);
  EXPECT_EQ(rated.lines[4].status, LineStatus::New);
  EXPECT_DOUBLE_EQ(rated.lines[4].sumBGL, 4.6);
  EXPECT_EQ(CurrenciesToCreate(rated), (std::vector<std::string>{"EUR", "GBP"}));
  // A rate in the choices wins over the averaged one, which is still switched on: 2 × 2.0 = 4.0
  // instead of 3.6.
  choices.rates["USD"] = 2.0;
  EXPECT_DOUBLE_EQ(ProposeOperations(f.doc, {Line(1, -2.0, "d", "USD")}, choices).lines[0].sumBGL,
                   4.0);
}

// Texts are compared without case, digits or punctuation, so "Лидл-5" finds "ЛИДЛ 123". Among
// matching operations the latest date decides, then the higher id: category 1 from February beats
// category 2 from January, although the January operation was entered later.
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
  EXPECT_EQ(p.lines[0].categoryId, 1);
  EXPECT_TRUE(p.lines[0].learnt);
  EXPECT_EQ(p.lines[1].categoryId, 2);
  // With nothing to learn from, the line goes to a category still to be created, unless the
  // choices name one.
  EXPECT_EQ(p.lines[2].categoryId, kNewImportCategory);
  EXPECT_FALSE(p.lines[2].learnt);
  EXPECT_EQ(p.importCategory.rfind(Cp("Импорт-"), 0), 0u);
  choices.categoryId = 2;
  EXPECT_EQ(ProposeOperations(f.doc, {Line(10, -5.0, "Ново")}, choices).lines[0].categoryId, 2);
}

// The lines as a reader numbers them: each its own place in the file.
StatementLines Numbered(std::vector<StatementLine> lines) {
  // A source already set is kept, which lets a test give two lines the same place in the file.
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].source == 0) lines[i].source = static_cast<int32_t>(i + 1);
  return lines;
}

StatementLine Bare(int day, double amount) { return Line(day, amount, "", ""); }

// References are weighed before the text. An equal one makes a duplicate even under another
// description; a different one rules the match out even for equal text, but only if the
// operation's notes carry the "реф." mark. Where references do not decide, type, sum, currency and
// text must agree, at most three days apart.
TEST(StatementImport, LikelyDuplicatesOfTheRegister) {
  Fixture f;
  const auto add = [&](int day, const char* descr, double sum, const std::string& notes) {
    f.doc.AddOperation(DateTime::FromCivil(2026, 3, day), Cp(descr), 2, 0, sum, 0, sum, notes, 1,
                       0);
  };
  add(10, "Наем", 300.0, "");
  add(10, "Лидл", 12.5, ReferenceNotes("F1"));
  add(20, "Лидл", 7.0, "F7");                       // as earlier imports wrote the reference
  add(25, "Кафе", 3.0, Cp("платено; реф. 44 01"));  // typed by hand in the form
  struct Row {
    StatementLine line;
    Match match;
  } rows[] = {
      {Line(13, -300.0, "наем"), Match::RegisterDescription},  // 3 days apart
      {Line(14, -300.0, "наем"), Match::None},                 // 4 days apart
      {Line(10, 300.0, "наем"), Match::None},                  // an income, not an expense
      {Line(10, -300.01, "наем"), Match::None},
      {Line(10, -300.0, "наем", "USD"), Match::None},
      // A new reference two days after an equal purchase is a new purchase.
      {Line(12, -12.5, "Лидл", "BGN", "F2"), Match::None},
      {Line(11, -12.5, "Друго", "BGN", "F1"), Match::RegisterReference},
      {Line(12, -12.5, "Лидл"), Match::RegisterDescription},  // no reference: the text decides
      {Line(12, -12.5, "Лидл", "BGN", "ATM"),
       Match::RegisterDescription},  // no digit, no reference
      {Line(21, -7.0, "Друго", "BGN", "F7"), Match::RegisterReference},
      // Bare notes may be typed by hand: they are no reference that differs.
      {Line(21, -7.0, "Лидл", "BGN", "F8"), Match::RegisterDescription},
      {Line(25, -3.0, "x", "BGN", "44 01"), Match::RegisterReference},
      {Line(25, -3.0, "Кафе", "BGN", "45"), Match::None},
  };
  StatementChoices choices;
  // The dollar row needs a rate, otherwise it would be refused for the lack of one and prove
  // nothing about matching.
  choices.rates["USD"] = 1.8;
  for (size_t i = 0; i < std::size(rows); ++i) {
    // One line per proposal: an operation stands for only one line, so rows tried together could
    // take matches from each other.
    const StatementProposal p = ProposeOperations(f.doc, Numbered({rows[i].line}), choices);
    EXPECT_EQ(p.lines[0].match, rows[i].match) << "row " << i;
    EXPECT_EQ(p.lines[0].status == LineStatus::Duplicate, rows[i].match != Match::None)
        << "row " << i;
    EXPECT_EQ(p.lines[0].ticked, rows[i].match == Match::None) << "row " << i;
  }
  const StatementProposal p =
      ProposeOperations(f.doc, Numbered({rows[6].line, rows[0].line}), choices);
  // The reason describes the operation found, not the line, which is dated 11 March and says
  // "Друго".
  EXPECT_EQ(DuplicateReason(f.doc, p, 0),
            "операцията от 10-03-2026 \"Лидл\" е със същата банкова референция");
  EXPECT_EQ(DuplicateReason(f.doc, p, 1),
            "операцията от 10-03-2026 \"Наем\" е със същите тип, сума, валута и описание");
  EXPECT_EQ(ReferenceNotes("F1"), Cp("реф. F1"));
}

// Two equal lines inside a statement are taken as two purchases, so equal text makes no duplicate
// here. The repeated reference R1 does, despite another date and sum. Lines that share a source
// are details of one entry and may share its reference E7.
TEST(StatementImport, TheStatementsOwnLinesAndHowManyTheRegisterHolds) {
  Fixture f;
  StatementLine detail = Line(5, -4.0, "b", "BGN", "E7");
  detail.source = 9;  // two details of one entry share its reference
  const StatementProposal own = ProposeOperations(
      f.doc,
      Numbered({Line(3, -2.0, "Кафе"), Line(3, -2.0, "Кафе"), Line(4, -1.0, "a", "BGN", "R1"),
                Line(6, -9.0, "c", "BGN", "R1"), detail, detail}),
      {});
  const Match want[] = {Match::None, Match::None, Match::None, Match::StatementReference,
                        Match::None, Match::None};
  for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(own.lines[i].match, want[i]) << i;
  // This is an index into the proposal, counted from 0: the first line with R1, whose source in
  // the file is 3.
  EXPECT_EQ(own.lines[3].duplicateOf, 2);
  EXPECT_EQ(DuplicateReason(f.doc, own, 3),
            "по-горният ред от 04-03-2026 \"a\" е със същата банкова референция");

  // Each register operation stands for one line: two equal lines against one, one is new.
  f.doc.AddOperation(DateTime::FromCivil(2026, 3, 3), Cp("Кафе"), 2, 0, 2.0, 0, 2.0, "", 1, 0);
  struct Row {
    int lines;
    int operations;
    int duplicates;
  } rows[] = {{2, 1, 1}, {3, 2, 2}, {1, 2, 1}};
  // Each row gets a fresh document. The duplicates are the smaller of the two counts: three lines
  // against two operations leave one new, and one line against two operations uses up only one.
  for (const Row& r : rows) {
    Fixture g;
    for (int i = 0; i < r.operations; ++i)
      g.doc.AddOperation(DateTime::FromCivil(2026, 3, 3), Cp("Кафе"), 2, 0, 2.0, 0, 2.0, "", 1, 0);
    const StatementProposal p =
        ProposeOperations(g.doc, Numbered(std::vector(r.lines, Line(3, -2.0, "Кафе"))), {});
    int duplicates = 0;
    for (const ProposedLine& l : p.lines) duplicates += l.duplicate ? 1 : 0;
    EXPECT_EQ(duplicates, r.duplicates) << r.lines << " lines, " << r.operations << " operations";
  }
}

// Payee, kind or a reference without digits can name the line; failing these, a fixed phrase with
// the date does. F12 has digits, so it stays a reference and names nothing. A payee that is only
// an emoji folds to nothing and also gets the phrase, but folded reports the loss.
TEST(StatementImport, ALineWithoutTextIsNamedAndMatchedByItsName) {
  struct Row {
    const char* payee;
    const char* kind;
    const char* reference;
    const char* descr;
    bool folded;
  } rows[] = {
      {"", "", "", "Банково извлечение 03-03-2026", false},
      {"", "POS", "", "POS", false},
      {"", "", "ATM", "ATM", false},  // QIF's check-number field naming the kind
      {"", "", "F12", "Банково извлечение 03-03-2026", false},
      {"😀", "", "", "Банково извлечение 03-03-2026", true},
  };
  Fixture f;
  for (const Row& r : rows) {
    StatementLine line = Line(3, -5.0, r.payee, "", r.reference);
    line.kind = r.kind;
    const StatementProposal p = ProposeOperations(f.doc, Numbered({line}), {});
    EXPECT_EQ(Cp1251ToUtf8(p.OperationOf(0).descr), r.descr) << r.descr;
    EXPECT_EQ(p.lines[0].folded, r.folded) << r.descr;
  }
  const StatementProposal longer =
      ProposeOperations(f.doc, Numbered({Line(3, -5.0, std::string(40000, 'a').c_str())}), {});
  EXPECT_EQ(longer.OperationOf(0).descr.size(), 32767u);  // what the editor's field holds
  EXPECT_TRUE(longer.lines[0].folded);

  // A QIF with only D and T, imported twice: nothing the second time.
  const StatementLines bare = Numbered({Bare(3, -5.0), Bare(3, -5.0), Bare(4, -7.0)});
  // The loop above only proposed, so the document is still empty here, and the two equal lines of
  // 3 March are both added.
  EXPECT_EQ(ApplyStatement(f.doc, ProposeOperations(f.doc, bare, {})).added, 3);
  const StatementProposal again = ProposeOperations(f.doc, bare, {});
  // The lines match through the name built from their date. A line one day later does not match
  // below, whereas ordinary text may match up to three days apart.
  for (const ProposedLine& l : again.lines) EXPECT_EQ(l.match, Match::RegisterDescription);
  EXPECT_EQ(ApplyStatement(f.doc, again).added, 0);
  // The same amount a day later is another movement.
  EXPECT_EQ(ProposeOperations(f.doc, Numbered({Bare(5, -7.0)}), {}).lines[0].match, Match::None);
}

// Odd places hold the broken line and even ones the full line, except place 1 with its long memo,
// so short, long and failed lines lie side by side in storage. Each must come back whole, and a
// copy must be independent: editing copy[4998] leaves lines[4998] as it was pushed.
TEST(StatementLines, GiveBackWhatWasPushed) {
  StatementLine full = Line(7, -1.25, "Café", "EUR", "R1");
  full.source = 12;
  full.memo = "обяд";
  full.kind = "POS";
  StatementLine longer = full;
  longer.memo = std::string(300000, 'm');  // longer than a block
  StatementLine broken;
  broken.source = 13;
  broken.error = "ред 13: x";
  StatementLines lines;
  for (int i = 0; i < 5000; ++i) lines.push_back(i == 1 ? longer : i % 2 ? broken : full);
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[0], full);
  EXPECT_EQ(lines[1], longer);
  EXPECT_EQ(lines[4999], broken);
  StatementLines copy = lines;
  for (StatementLine& line : copy)
    if (line.error.empty()) line.payee = "x";
  EXPECT_EQ(copy[4998].payee, "x");
  EXPECT_EQ(copy[1].memo, longer.memo);
  copy[3].error = "ред 3: y";
  EXPECT_EQ(copy[3].error, "ред 3: y");
  EXPECT_EQ(lines[4998], full);
  const StatementLines moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): left empty on purpose
  EXPECT_EQ(moved[4998].payee, "x");
  lines.clear();
  EXPECT_TRUE(lines.empty());
}

TEST(StatementImport, OneBatchOneStepAndTheSameStatementTwiceAddsNothing) {
  Fixture f;
  int saves = 0;
  // A local class cannot use the function's local variables, so the counter comes in by pointer.
  // With AutoSaves() true, a save for each operation instead of one for the batch would raise it
  // above 1.
  struct Host : DocumentHost {
    int* saves;
    explicit Host(int* s) : saves(s) {}
    bool AutoSaves() const override { return true; }
    void SaveWithoutAsking() override { ++*saves; }
    bool SaveModified() override { return true; }
  } host(&saves);
  f.doc.SetHost(&host);
  StatementLine folded = Line(2, -3.0, "Café Müller", "EUR", "E1");
  folded.memo = "обяд";
  StatementLine broken;
  broken.error = "ред 4: датата \"x\" не е във вида DD.MM.YYYY";
  const std::vector<StatementLine> lines = {Line(1, 10.0, "Заплата", "BGN", "S1"), folded, broken};
  const StatementProposal first = ProposeOperations(f.doc, lines, {});
  EXPECT_TRUE(first.lines[1].folded);
  // Payee and memo join into one description with a space between them, and é and ü become their
  // base letters.
  EXPECT_EQ(first.OperationOf(1).descr, Cp("Cafe Muller обяд"));
  EXPECT_EQ(first.OperationOf(1).notes, ReferenceNotes("E1"));
  EXPECT_EQ(first.ReasonOf(2), broken.error);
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
  EXPECT_EQ(added[0].lastModified, added[1].lastModified);
  EXPECT_EQ(added[0].categoryId, r.importCategoryId);
  EXPECT_EQ(added[1].currencyId, f.doc.GetCurrencyId("EUR"));
  EXPECT_EQ(added[1].paid, kPaid);

  // A new proposal is needed: the first was made before its operations existed and could not know
  // them as duplicates.
  const StatementProposal second = ProposeOperations(f.doc, lines, {});
  EXPECT_EQ(ApplyStatement(f.doc, second).added, 0);
  EXPECT_EQ(f.doc.GetOperationCount(), 2);

  EXPECT_EQ(saves, 1);  // the second changed nothing

  // A single undo takes back both operations and the euro that was created for them.
  ASSERT_TRUE(f.doc.Undo());
  EXPECT_EQ(f.doc.GetOperationCount(), 0);
  EXPECT_EQ(f.doc.GetCurrencyId("EUR"), kUnknownCurrencyId);
}

}  // namespace
}  // namespace taliro
