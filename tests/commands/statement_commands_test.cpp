// The import of a bank statement through the menu item, the mapping step and the review.
#include "commands/ui/statement_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "editors/core/rate_suggestion.h"
#include "editors/ui/category_chooser_dlg.h"
#include "model/cp1251.h"
#include "statements/core/csv_statement.h"
#include "statements/core/statement_import.h"
#include "statements/ui/statement_mapping_dlg.h"
#include "statements/ui/statement_progress_dlg.h"
#include "statements/ui/statement_review_dlg.h"
#include "support/block_guard.h"
#include "support/ui/app_fixture.h"

namespace taliro {
namespace {

namespace map = statement_mapping_ids;
namespace rev = statement_review_ids;

// The search goes through all descendants, and a child of another class does not match even when
// its name does. A missing child is reported by name and null is returned, so callers that use the
// result at once need the widget to exist.
template <class T>
T* Find(QWidget& parent, const QString& name) {
  T* found = parent.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}
template <class T>
T* Find(QWidget& parent, const char* name) {
  return Find<T>(parent, QString::fromUtf8(name));
}

// The text is taken from the model rather than from the painted cell, so a narrow or scrolled
// column does not change it. Row and column count from 0; an index outside the model gives an
// empty string, which would also satisfy a check for "".
std::string Cell(QDialog& d, int row, int column) {
  return Find<QTableView>(d, rev::kList)
      ->model()
      ->index(row, column)
      .data()
      .toString()
      .toStdString();
}

// The tick lives in the check state of its own column, not in its text. A row with no check state
// reads as 0 and counts as not ticked.
bool Ticked(QDialog& d, int row) {
  return Find<QTableView>(d, rev::kList)
             ->model()
             ->index(row, StatementReviewModel::kTick)
             .data(Qt::CheckStateRole)
             .toInt() == Qt::Checked;
}

// The category chooser played by the user: a double click on the first category.
void ChooseFirstCategory(QDialog& chooser) {
  auto* tree = chooser.findChild<QTreeWidget*>(QString::fromLatin1(category_chooser_ids::kTree));
  ASSERT_NE(tree, nullptr);
  // visualItemRect answers in the viewport's coordinates, so the clicks must go to the viewport
  // and not to the tree. The tree needs at least one top-level item here.
  const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
  // If the double click has already closed the chooser, the choice is made. Otherwise the button
  // confirms the item that the clicks left current, so the caller gets a category either way.
  if (chooser.isVisible())
    chooser.findChild<QPushButton*>(QString::fromLatin1(category_chooser_ids::kChoose))->click();
}

class StatementCommandsTest : public AppTest {
 protected:
  // The document starts with one category, id 1, and two expenses: "Лидл" in that category and
  // "Наем" in none. The four statement lines each meet a different case: a similar description to
  // learn from, a repetition of "Наем", an amount that is no number, and a letter that gets
  // replaced. The clock stands after every date in the statement.
  StatementCommandsTest() : AppTest(DateTime::FromCivil(2026, 4, 1, 9, 0, 0)) {
    Start();
    EXPECT_TRUE(started_);
    CTaliroDoc& doc = app_->Doc();
    doc.AddCategory(Cp("Храна"), 0);  // 1
    doc.AddOperation(DateTime::FromCivil(2026, 2, 1), Cp("Лидл"), 2, 1, 5.0, 0, 5.0, "", 1, 0);
    doc.AddOperation(DateTime::FromCivil(2026, 3, 2), Cp("Наем"), 2, 0, 300.0, 0, 300.0, "", 1, 0);
    csv_ = dir_.File("s.csv");
    WriteFileBytes(csv_,
                   "\xEF\xBB\xBF"
                   "Дата;Сума;Описание\n"
                   "01.03.2026;-12,30;ЛИДЛ 7\n"
                   "02.03.2026;-300,00;наем\n"
                   "03.03.2026;-x;счупен\n"
                   "04.03.2026;50,00;Café\n");
  }

  // The mapping step played by the user: the roles of the three columns, decimal comma.
  void ExpectMapping(bool saveProfile = false) {
    // The handler runs later, when the command opens the dialog, so the flag is captured by value;
    // a reference would outlive this call's parameter. The delimiter and the encoding are checked
    // and not set: the dialog must have detected them itself.
    dialogs_.Expect(map::kDialog, [saveProfile](QDialog& d) {
      EXPECT_EQ(Find<QComboBox>(d, map::kDelimiter)->currentData().toInt(), int(';'));
      EXPECT_EQ(Find<QComboBox>(d, map::kEncoding)->currentData().toInt(), int(TextEncoding::Utf8));
      // The role boxes are numbered from 1, as the columns are, and the index in each box equals
      // the value of ColumnRole. A role placed elsewhere in the list would make these lines choose
      // the wrong one.
      Find<QComboBox>(d, QStringLiteral("role:1"))->setCurrentIndex(int(ColumnRole::Date));
      Find<QComboBox>(d, QStringLiteral("role:2"))->setCurrentIndex(int(ColumnRole::Amount));
      Find<QComboBox>(d, QStringLiteral("role:3"))->setCurrentIndex(int(ColumnRole::Description));
      Find<QCheckBox>(d, map::kDecimalComma)->setChecked(true);
      // The profile is saved after the roles and the decimal comma are set, so that it holds them,
      // and before OK ends the dialog.
      if (saveProfile) {
        Find<QLineEdit>(d, map::kProfileName)->setText(QStringLiteral("Моята банка"));
        Find<QPushButton>(d, map::kSaveProfile)->click();
      }
      Find<QPushButton>(d, map::kOk)->click();
    });
  }

  std::string csv_;
};

// Of the four lines, "ЛИДЛ 7" and "Café" are imported, "наем" is skipped as a likely repetition
// and "-x" is refused. This gives the 2, 1 and 1 of the closing message.
TEST_F(StatementCommandsTest, ReviewsLearnsMarksAndImportsAsOneUndoStep) {
  prompter_.ExpectOpenFile(csv_, kStatementFilter);
  ExpectMapping(true);
  dialogs_.Expect(rev::kDialog, [this](QDialog& d) {
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kCategory), "Храна");  // learnt from "Лидл"
    EXPECT_TRUE(Ticked(d, 0));
    EXPECT_EQ(Cell(d, 1, StatementReviewModel::kMark), "вероятно повторение");
    // The statement has "наем" and the document "Наем", so the comparison of descriptions does not
    // depend on letter case. A likely repetition is only left without a tick; it is not refused.
    EXPECT_EQ(Cell(d, 1, StatementReviewModel::kReason),
              "операцията от 02-03-2026 \"Наем\" е със същите тип, сума, валута и описание");
    EXPECT_FALSE(Ticked(d, 1));
    EXPECT_EQ(Cell(d, 2, StatementReviewModel::kReason), "ред 4: сумата \"-x\" не е число");
    // The é has no place in code page 1251 and becomes a plain e. The mark tells the user of the
    // change, and the line still counts among those to import.
    EXPECT_EQ(Cell(d, 3, StatementReviewModel::kDescription), "Cafe");
    EXPECT_EQ(Cell(d, 3, StatementReviewModel::kMark), "текстът е променен");
    // Only ticked lines enter the totals: 50.00 of income and 12.30 of expense. The 300.00 of the
    // repetition is left out.
    EXPECT_EQ(Find<QLabel>(d, rev::kTotals)->text().toStdString(),
              "За импортиране: 2, приходи 50.00 BGL, разходи 12.30 BGL");
    // With no line chosen, the category of the lines nothing was learnt for.
    dialogs_.Expect(category_chooser_ids::kDialog, ChooseFirstCategory);
    // The click opens the chooser from inside the review's own handler, so the chooser's handler
    // has to be registered before it.
    Find<QPushButton>(d, rev::kCategory)->click();
    EXPECT_EQ(Cell(d, 3, StatementReviewModel::kCategory), "Храна");
    EXPECT_EQ(Cell(d, 1, StatementReviewModel::kCategory), "");  // learnt: "Наем" has none
    Find<QPushButton>(d, rev::kImport)->click();
  });
  prompter_.ExpectMessage("Добавени операции: 2\nПропуснати редове: 1\nОтказани редове: 1",
                          "Импортиране на извлечение", MsgButtons::Ok, MsgIcon::Information,
                          MsgResult::Ok);
  Run(cmd::kImportStatement);
  CTaliroDoc& doc = app_->Doc();
  EXPECT_EQ(doc.GetOperationCount(), 4);
  // Both added operations belong to one step, so the single undo below takes the count from 4 back
  // to 2 and leaves the two operations of the fixture in place.
  EXPECT_EQ(doc.NextUndoKind(), UndoKind::StatementImport);
  app_->Frame().UpdateCommands();
  EXPECT_EQ(app_->Frame().Action(cmd::kUndo)->text().toStdString(),
            "Отм&ени импортирането на извлечението\tCtrl+Z");
  EXPECT_TRUE(LoadCsvProfile(store_, "Моята банка").has_value());
  EXPECT_EQ(doc.Categories().size(), 1u);  // no import category was needed
  Run(cmd::kUndo);
  EXPECT_EQ(doc.GetOperationCount(), 2);
}

// The XML names its own fields, so no mapping step is expected. The line starts without a rate,
// gets one typed in the review, and brings its currency into the document only after the question
// is answered with Yes.
TEST_F(StatementCommandsTest, ACategoryChosenInTheReviewAndANewCurrencyAfterOneQuestion) {
  const std::string xml = dir_.File("s.xml");
  WriteFileBytes(xml,
                 "<Document><BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"USD\">10</Amt>"
                 "<CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-03-01</Dt></BookgDt>"
                 "<NtryDtls><TxDtls><RltdPties><Cdtr><Nm>Shop</Nm></Cdtr></RltdPties></TxDtls>"
                 "</NtryDtls></Ntry></Stmt></BkToCstmrStmt></Document>");
  prompter_.ExpectOpenFile(xml, kStatementFilter);
  dialogs_.Expect(rev::kDialog, [this](QDialog& d) {
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kReason), "няма курс за валутата USD");
    auto* rate = Find<QLineEdit>(d, QStringLiteral("rate:USD"));
    QTest::keyClicks(rate, QStringLiteral("1,8"));
    // Typed keys alone do not finish the edit; that takes Enter or the loss of focus. The signal
    // is emitted by hand so that the review takes the rate now.
    emit rate->editingFinished();
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kReason), "");
    EXPECT_TRUE(Ticked(d, 0));
    // With a row selected the chosen category goes to that row, unlike in the test above, where
    // nothing is selected.
    Find<QTableView>(d, rev::kList)->selectRow(0);
    dialogs_.Expect(category_chooser_ids::kDialog, ChooseFirstCategory);
    Find<QPushButton>(d, rev::kCategory)->click();
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kCategory), "Храна");
    Find<QPushButton>(d, rev::kImport)->click();
  });
  prompter_.ExpectMessage(NewCurrenciesQuestion({"USD"}).text, "Импортиране на извлечение",
                          MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  prompter_.ExpectMessage(
      "Добавени операции: 1\nПропуснати редове: 0\nОтказани редове: 0\nНови валути: USD",
      "Импортиране на извлечение", MsgButtons::Ok, MsgIcon::Information, MsgResult::Ok);
  Run(cmd::kImportStatement);
  const Operation* added = app_->Doc().FindOperation(app_->Doc().LastOperationId());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->categoryId, 1);
  EXPECT_EQ(added->currencyId, app_->Doc().GetCurrencyId("USD"));
  // 10 USD at the typed rate of 1.8 gives 18.00 BGL.
  EXPECT_DOUBLE_EQ(added->sumBGL, 18.0);
}

TEST_F(StatementCommandsTest, TheReviewShowsTheProposedRateAndOnlyATypedOneRevaluesTheLines) {
  CTaliroDoc& doc = app_->Doc();
  Settings(app_->Store()).Set(kFixingSuggestModeSetting, 2);  // averaged
  Settings(app_->Store()).Set(kAskForFixingSuggestionSetting, 0);
  doc.AddCurrency("USD");
  // The only earlier operation in USD supplies the rate: 361.18688 / 200 = 1.8059344. It has more
  // than six decimals on purpose, so that the rate and the text of its field differ.
  doc.AddOperation(DateTime::FromCivil(2026, 1, 5), "x", 1, 0, 200.0, doc.GetCurrencyId("USD"),
                   361.18688, "", 1, 0);  // 1.8059344 BGL per USD
  // The first line's value, 18.06, would read back as 1.806000.
  const std::string entry =
      "<CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-03-01</Dt></BookgDt></Ntry>";
  const std::string xml = dir_.File("usd.xml");
  // The amounts are far apart so that a rounded rate shows. At 1.8059344 the second line is worth
  // 180593.44; at the displayed 1.805934 it would be 180593.40 and the total 180611.46 instead of
  // 180611.50.
  WriteFileBytes(xml, "<Document><BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"USD\">10</Amt>" + entry +
                          "<Ntry><Amt Ccy=\"USD\">100000</Amt>" + entry +
                          "</Stmt></BkToCstmrStmt></Document>");
  prompter_.ExpectOpenFile(xml, kStatementFilter);
  dialogs_.Expect(rev::kDialog, [](QDialog& d) {
    auto* rate = Find<QLineEdit>(d, QStringLiteral("rate:USD"));
    auto* totals = Find<QLabel>(d, rev::kTotals);
    // 18.06 + 180593.44: the rate itself, not its six decimals the field shows.
    const std::string proposed = "За импортиране: 2, приходи 180611.50 BGL, разходи 0.00 BGL";
    EXPECT_EQ(rate->text().toStdString(), "1.805934");
    EXPECT_EQ(totals->text().toStdString(), proposed);
    // Finishing an edit without typing must not read the rounded text back as a new rate, so the
    // field and the totals stay the same.
    emit rate->editingFinished();  // in and out again, nothing typed
    EXPECT_EQ(rate->text().toStdString(), "1.805934");
    EXPECT_EQ(totals->text().toStdString(), proposed);
    // The selection makes the typed text replace the proposed rate instead of being added to it.
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("1,8"));
    emit rate->editingFinished();
    // Both lines take the typed rate: 100010 * 1.8 = 180018.00.
    EXPECT_EQ(totals->text().toStdString(),
              "За импортиране: 2, приходи 180018.00 BGL, разходи 0.00 BGL");
    d.reject();
  });
  Run(cmd::kImportStatement);
}

TEST_F(StatementCommandsTest, AnUnreadableStatementOrACancelChangesNothing) {
  const auto before = app_->Doc().Data();
  const std::string bad = dir_.File("bad.qif");
  WriteFileBytes(bad, "!Type:Invst\n");
  prompter_.ExpectOpenFile(bad, kStatementFilter);
  // The file has a heading but no bank records, so the import ends with this message and neither
  // the mapping nor the review opens.
  prompter_.ExpectMessageContaining("ред 1: във файла няма записи от !Type:Bank",
                                    "Импортиране на извлечение", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  Run(cmd::kImportStatement);
  prompter_.ExpectOpenFile(csv_, kStatementFilter);
  ExpectMapping();
  dialogs_.ExpectAndClose(rev::kDialog);
  Run(cmd::kImportStatement);
  // The comparison covers the whole document data, id counters included, so an id used up by a
  // cancelled import would show here as well.
  EXPECT_EQ(app_->Doc().Data(), before);
}

TEST_F(StatementCommandsTest, QifAsksTheDateOrderAndAChosenProfileFillsTheMapping) {
  const std::string qif = dir_.File("s.qif");
  WriteFileBytes(qif, "!Type:Bank\nD03/04'26\nT-1.00\nPShop\n^\n");
  prompter_.ExpectOpenFile(qif, kStatementFilter);
  // Both numbers in 03/04'26 can be a month, so the order has to be asked. No puts the month
  // first, which makes it 4 March, shown below with the day first.
  prompter_.ExpectMessage(
      "Датите във файла могат да се четат и като ден.месец, и като месец.ден. Денят ли е първи?",
      "Импортиране на извлечение", MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
  dialogs_.Expect(rev::kDialog, [](QDialog& d) {
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kDate), "04-03-2026");
    d.reject();
  });
  Run(cmd::kImportStatement);
  // Dates that tell their order ask nothing; a record without its "^" is marked.
  WriteFileBytes(qif, "!Type:Bank\nD8/15/13\nT-1.00\nD3/4/13\nT-2.00\n^\n");
  prompter_.ExpectOpenFile(qif, kStatementFilter);
  dialogs_.Expect(rev::kDialog, [](QDialog& d) {
    // In 8/15/13 the 15 cannot be a month, which settles the order for the whole file: 3/4/13 is 4
    // March 2013. No question is scripted for this run.
    EXPECT_EQ(Cell(d, 1, StatementReviewModel::kDate), "04-03-2013");
    const QModelIndex mark =
        Find<QTableView>(d, rev::kList)->model()->index(0, StatementReviewModel::kMark);
    EXPECT_EQ(mark.data().toString().toStdString(),
              "ред 2: без ^ между записите от редове 2 и 4: разделени са при втората дата (D)");
    EXPECT_EQ(mark.data(Qt::ToolTipRole), mark.data());  // read whole where the column is narrow
    d.reject();
  });
  Run(cmd::kImportStatement);

  CsvMapping saved;
  saved.delimiter = ',';
  saved.skipLines = 1;
  // Column numbers in a mapping start from 1: the amount is in the first column, the date in the
  // second and the description in the third.
  saved.dateColumn = 2;
  saved.amountColumn = 1;
  saved.descriptionColumns = {3};
  SaveCsvProfile(store_, "Банка", saved);
  CStatementMappingDlg dlg("x\n5,01.03.2026,a\n", store_, prompter_, nullptr);
  auto* profiles = Find<QComboBox>(dlg, map::kProfile);
  profiles->setCurrentIndex(profiles->findText(QStringLiteral("Банка")));
  EXPECT_EQ(Find<QComboBox>(dlg, QStringLiteral("role:2"))->currentIndex(), int(ColumnRole::Date));
  // The preview counts from 0 and keeps the skipped line "x" as row 0, so row 1 is the first
  // record and column 2 its description.
  EXPECT_EQ(Find<QTableWidget>(dlg, map::kPreview)->item(1, 2)->text().toStdString(), "a");
  CsvMapping shown = dlg.Mapping();
  shown.encoding = saved.encoding;  // the dialog shows the one detected
  EXPECT_EQ(shown, saved);
}

TEST_F(StatementCommandsTest, TheHeaderProposesTheRolesAndAnAmbiguousMarkIsAsked) {
  const std::string bytes =
      "Дата;Описание;Сума;Получател\n01.03.2026;карта;1,234;Лидл\n02.03.2026;заплата;2,500;X\n";
  CStatementMappingDlg dlg(bytes, store_, prompter_, nullptr);
  const ColumnRole expected[] = {ColumnRole::Date, ColumnRole::Description, ColumnRole::Amount,
                                 ColumnRole::Payee};
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(Find<QComboBox>(dlg, QStringLiteral("role:%1").arg(c + 1))->currentIndex(),
              int(expected[c]))
        << c;
  auto* encoding = Find<QComboBox>(dlg, map::kEncoding);
  EXPECT_GE(encoding->findData(QVariant(int(TextEncoding::Cp1252))), 0);
  EXPECT_GE(encoding->findData(QVariant(int(TextEncoding::Latin1))), 0);
  // In 1,234 and 2,500 exactly three digits follow the comma, so it may separate thousands or
  // decimals. No amount in the file settles it, and the header gives no hint.
  const CsvDecimalMark mark = FindCsvDecimalMark(bytes, dlg.Mapping());
  ASSERT_TRUE(mark.Ambiguous());
  const Message question = CsvDecimalMarkQuestion(mark);
  EXPECT_EQ(question.text,
            "Сумите във файла могат да се четат и с десетична запетая, и с десетична точка (ред "
            "2: \"1,234\"; ред 3: \"2,500\"). Запетаята ли е десетичният знак?");
  // Cancel stays in the step; No is a decimal point.
  prompter_.ExpectMessage(question.text, question.caption, MsgButtons::YesNoCancel,
                          MsgIcon::Question, MsgResult::Cancel);
  // The question is asked on each OK, so the dialog needs a fresh answer for the second click.
  // After Cancel it is not accepted and can be confirmed again.
  Find<QPushButton>(dlg, map::kOk)->click();
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  prompter_.ExpectMessage(question.text, question.caption, MsgButtons::YesNoCancel,
                          MsgIcon::Question, MsgResult::No);
  Find<QPushButton>(dlg, map::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Mapping().decimalComma, false);
  EXPECT_EQ(dlg.Mapping().payeeColumn, 4);
}

// The statement is read and matched off the window's thread; Cancel, in either step, leaves
// the document as it was: no operation, category or currency, no undo step, no review.
TEST_F(StatementCommandsTest, ACancelWhileReadingOrMatchingChangesNothing) {
  namespace prog = statement_progress_ids;
  const std::string xml = dir_.File("s.xml");
  WriteFileBytes(xml,
                 "<Document><BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"USD\">10</Amt>"
                 "<CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-03-01</Dt></BookgDt>"
                 "</Ntry></Stmt></BkToCstmrStmt></Document>");
  const auto cancel = [](QDialog& d) { Find<QPushButton>(d, prog::kCancel)->click(); };
  // Lets the first step finish by itself: the wait keeps handling events until the window hides,
  // for at most ten seconds, so that the second progress window can come up.
  const auto letItEnd = [](QDialog& d) {
    EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 10000));
  };
  const DocumentData before = app_->Doc().Data();
  const UndoKind undo = app_->Doc().NextUndoKind();
  // The first round cancels the first progress window, while the file is read. The second lets
  // that one end and cancels the next, while the lines are matched.
  for (const bool whileMatching : {false, true}) {
    SCOPED_TRACE(whileMatching ? "while matching" : "while reading the file");
    prompter_.ExpectOpenFile(xml, kStatementFilter);
    if (whileMatching) dialogs_.Expect(prog::kDialog, letItEnd);
    dialogs_.Expect(prog::kDialog, cancel);
    Run(cmd::kImportStatement);
    // Checked in each round, so a progress window that never came up fails in the round it belongs
    // to.
    dialogs_.VerifyDone();
    EXPECT_EQ(app_->Doc().Data(), before);
    EXPECT_EQ(app_->Doc().NextUndoKind(), undo);
  }
  // The window reads ordinary files only: a pipe planted under a statement's name is refused
  // at once.
  const std::string fifo = dir_.File("march.csv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. The guard is therefore in place before the command runs.
  const BlockGuard guard("the statement import on a pipe");
  prompter_.ExpectOpenFile(fifo, kStatementFilter);
  prompter_.ExpectMessage(
      StatementUnreadableMessage(fifo + ": това е именуван канал, а не обикновен файл").text,
      "Импортиране на извлечение", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  Run(cmd::kImportStatement);
  EXPECT_EQ(app_->Doc().Data(), before);
}

}  // namespace
}  // namespace taliro
