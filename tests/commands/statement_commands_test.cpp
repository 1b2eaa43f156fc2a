// The import of a bank statement through the menu item, the mapping step and the review.
#include "commands/ui/statement_commands.h"

#include <gtest/gtest.h>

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
#include "editors/ui/category_chooser_dlg.h"
#include "model/cp1251.h"
#include "statements/core/csv_statement.h"
#include "statements/core/desktop_settings.h"
#include "statements/core/statement_import.h"
#include "statements/ui/statement_mapping_dlg.h"
#include "statements/ui/statement_review_dlg.h"
#include "support/ui/app_fixture.h"
#include "widgets/qt_settings_store.h"

namespace taliro {
namespace {

namespace map = statement_mapping_ids;
namespace rev = statement_review_ids;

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

std::string Cell(QDialog& d, int row, int column) {
  return Find<QTableView>(d, rev::kList)
      ->model()
      ->index(row, column)
      .data()
      .toString()
      .toStdString();
}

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
  const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
  if (chooser.isVisible())
    chooser.findChild<QPushButton*>(QString::fromLatin1(category_chooser_ids::kChoose))->click();
}

class StatementCommandsTest : public AppTest {
 protected:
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
    dialogs_.Expect(map::kDialog, [saveProfile](QDialog& d) {
      EXPECT_EQ(Find<QComboBox>(d, map::kDelimiter)->currentData().toInt(), int(';'));
      EXPECT_EQ(Find<QComboBox>(d, map::kEncoding)->currentData().toInt(), int(TextEncoding::Utf8));
      Find<QComboBox>(d, QStringLiteral("role:1"))->setCurrentIndex(int(ColumnRole::Date));
      Find<QComboBox>(d, QStringLiteral("role:2"))->setCurrentIndex(int(ColumnRole::Amount));
      Find<QComboBox>(d, QStringLiteral("role:3"))->setCurrentIndex(int(ColumnRole::Description));
      Find<QCheckBox>(d, map::kDecimalComma)->setChecked(true);
      if (saveProfile) {
        Find<QLineEdit>(d, map::kProfileName)->setText(QStringLiteral("Моята банка"));
        Find<QPushButton>(d, map::kSaveProfile)->click();
      }
      Find<QPushButton>(d, map::kOk)->click();
    });
  }

  std::string csv_;
};

TEST_F(StatementCommandsTest, ReviewsLearnsMarksAndImportsAsOneUndoStep) {
  prompter_.ExpectOpenFile(csv_, kStatementFilter);
  ExpectMapping(true);
  dialogs_.Expect(rev::kDialog, [this](QDialog& d) {
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kCategory), "Храна");  // learnt from "Лидл"
    EXPECT_TRUE(Ticked(d, 0));
    EXPECT_EQ(Cell(d, 1, StatementReviewModel::kMark), "вероятно повторение");
    EXPECT_EQ(Cell(d, 1, StatementReviewModel::kReason),
              "операцията от 02-03-2026 \"Наем\" е със същите тип, сума, валута и описание");
    EXPECT_FALSE(Ticked(d, 1));
    EXPECT_EQ(Cell(d, 2, StatementReviewModel::kReason),
              "ред 4: сумата \"-x\" не може да бъде прочетена");
    EXPECT_EQ(Cell(d, 3, StatementReviewModel::kDescription), "Cafe");
    EXPECT_EQ(Cell(d, 3, StatementReviewModel::kMark), "текстът е променен");
    EXPECT_EQ(Find<QLabel>(d, rev::kTotals)->text().toStdString(),
              "За импортиране: 2, приходи 50.00 BGL, разходи 12.30 BGL");
    // With no line chosen, the category of the lines nothing was learnt for.
    dialogs_.Expect(category_chooser_ids::kDialog, ChooseFirstCategory);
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
  EXPECT_EQ(doc.NextUndoKind(), UndoKind::StatementImport);
  app_->Frame().UpdateCommands();
  EXPECT_EQ(app_->Frame().Action(cmd::kUndo)->text().toStdString(),
            "Отм&ени импортирането на извлечението\tCtrl+Z");
  EXPECT_TRUE(LoadCsvProfile(store_, "Моята банка").has_value());
  EXPECT_EQ(doc.Categories().size(), 1u);  // no import category was needed
  Run(cmd::kUndo);
  EXPECT_EQ(doc.GetOperationCount(), 2);
}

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
    rate->setText(QStringLiteral("1,8"));
    emit rate->editingFinished();
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kReason), "");
    EXPECT_TRUE(Ticked(d, 0));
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
  EXPECT_DOUBLE_EQ(added->sumBGL, 18.0);
}

TEST_F(StatementCommandsTest, AnUnreadableStatementOrACancelChangesNothing) {
  const auto before = app_->Doc().Data();
  const std::string bad = dir_.File("bad.qif");
  WriteFileBytes(bad, "!Type:Invst\n");
  prompter_.ExpectOpenFile(bad, kStatementFilter);
  prompter_.ExpectMessage(QifDateOrderQuestion().text, "Импортиране на извлечение",
                          MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
  prompter_.ExpectMessageContaining("ред 1: видът \"Invst\"", "Импортиране на извлечение",
                                    MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  Run(cmd::kImportStatement);
  prompter_.ExpectOpenFile(csv_, kStatementFilter);
  ExpectMapping();
  dialogs_.ExpectAndClose(rev::kDialog);
  Run(cmd::kImportStatement);
  EXPECT_EQ(app_->Doc().Data(), before);
}

TEST_F(StatementCommandsTest, QifAsksTheDateOrderAndAChosenProfileFillsTheMapping) {
  const std::string qif = dir_.File("s.qif");
  WriteFileBytes(qif, "!Type:Bank\nD03/04'26\nT-1.00\nPShop\n^\n");
  prompter_.ExpectOpenFile(qif, kStatementFilter);
  prompter_.ExpectMessage(QifDateOrderQuestion().text, "Импортиране на извлечение",
                          MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::No);
  dialogs_.Expect(rev::kDialog, [](QDialog& d) {
    EXPECT_EQ(Cell(d, 0, StatementReviewModel::kDate), "04-03-2026");
    d.reject();
  });
  Run(cmd::kImportStatement);

  CsvMapping saved;
  saved.delimiter = ',';
  saved.skipLines = 1;
  saved.dateColumn = 2;
  saved.amountColumn = 1;
  saved.descriptionColumns = {3};
  SaveCsvProfile(store_, "Банка", saved);
  CStatementMappingDlg dlg("x\n5,01.03.2026,a\n", store_, prompter_, nullptr);
  auto* profiles = Find<QComboBox>(dlg, map::kProfile);
  profiles->setCurrentIndex(profiles->findText(QStringLiteral("Банка")));
  EXPECT_EQ(Find<QComboBox>(dlg, QStringLiteral("role:2"))->currentIndex(), int(ColumnRole::Date));
  EXPECT_EQ(Find<QTableWidget>(dlg, map::kPreview)->item(1, 2)->text().toStdString(), "a");
  CsvMapping shown = dlg.Mapping();
  shown.encoding = saved.encoding;  // the dialog shows the one detected
  EXPECT_EQ(shown, saved);
}

// taliro-cli --profile reads the desktop's settings file without Qt.
TEST(StatementProfiles, TheDesktopsSettingsFileReadsBackWithoutQt) {
  TempDir dir;
  const std::string ini = dir.File("Taliro.conf");
  CsvMapping m;
  m.delimiter = ';';
  m.skipLines = 3;
  m.amountColumn = 4;
  m.descriptionColumns = {2, 5};
  m.decimalComma = true;
  {
    QtSettingsStore desktop(QString::fromStdString(ini));
    desktop.SetString("General", "LastFileUsed", "a=b, \"c\"");
    SaveCsvProfile(desktop, "Банка; ДСК = лична", m);
    SaveCsvProfile(desktop, "B", CsvMapping());
  }
  MemorySettingsStore read;
  ASSERT_TRUE(ReadSettingsSection(ini, "StatementProfiles", read));
  EXPECT_EQ(CsvProfileNames(read), (std::vector<std::string>{"Банка; ДСК = лична", "B"}));
  EXPECT_EQ(LoadCsvProfile(read, "Банка; ДСК = лична"), m);
  EXPECT_EQ(LoadCsvProfile(read, "B"), CsvMapping());
}

}  // namespace
}  // namespace taliro
