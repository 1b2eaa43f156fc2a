#include "editors/ui/operation_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "editors/ui/category_chooser_dlg.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"
#include "support/ui/scripted_dialog_runner.h"
#include "widgets/numeric_edit.h"

namespace taliro {
namespace {

using namespace Qt::StringLiterals;

class OperationDlgTest : public testing::Test {
 protected:
  OperationDlgTest() : clock(DateTime::FromCivil(2024, 6, 15, 10, 30, 0)), doc(store, clock) {
    doc.AddCategory(Cp("Жилище"), 0);
    doc.AddCurrency("USD");
  }

  std::unique_ptr<COperationDlg> Open(int32_t master = 0, int32_t id = 0, int32_t category = 1) {
    return std::make_unique<COperationDlg>(doc, prompter, store, dialogs, master, id, category,
                                           nullptr);
  }
  template <typename T = QWidget>
  static T* Find(QDialog& d, const char* id) {
    T* w = d.findChild<T*>(QString::fromLatin1(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  static CNumericEdit* Field(QDialog& d, const char* id) { return Find<CNumericEdit>(d, id); }
  static void Click(QDialog& d, const char* id) { Find<QPushButton>(d, id)->click(); }
  // Enters the field as the user would (focus) and types the text over the selection.
  static void Type(QDialog& d, const char* id, const QString& text) {
    CNumericEdit* f = Field(d, id);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f, &in);
    f->selectAll();
    QTest::keyClicks(f, text);
  }
  static void PickCurrency(QDialog& d, const QString& code) {
    auto* combo = Find<QComboBox>(d, opdlg::kCurrency);
    combo->setCurrentIndex(combo->findText(code));
    emit combo->activated(combo->currentIndex());
  }
  static QStringList Row(QDialog& d, int row) {
    auto* list = Find<QTableWidget>(d, opdlg::kPayments);
    QStringList cells;
    for (int c = 0; c < list->columnCount(); ++c) cells << list->item(row, c)->text();
    return cells;
  }
  void ExpectStop(const char* text) {
    prompter.ExpectMessage(text, "Липсват данни", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  }

  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
  ScriptedPrompter prompter;
  ScriptedDialogRunner dialogs;
};

TEST_F(OperationDlgTest, BaseCurrencyPaymentFollowsTheAmountAndIsSavedAlone) {
  auto dlg = Open();
  EXPECT_EQ(dlg->windowTitle(), u"нова операция"_s);
  EXPECT_TRUE(Field(*dlg, opdlg::kRate)->isReadOnly());
  Field(*dlg, opdlg::kDescr)->setText(u"Наем"_s);
  Type(*dlg, opdlg::kAmount, u"12.5"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kRate)->text(), u"1.000000"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kValue)->text(), u"12.50"_s);
  Click(*dlg, opdlg::kAddChange);
  EXPECT_EQ(Row(*dlg, 0),
            (QStringList{u""_s, u"12.50"_s, u"BGL"_s, u"12.50"_s, u"1.000000"_s, u"ДА"_s, u"1"_s}));
  EXPECT_EQ(Field(*dlg, opdlg::kAmount)->text(), u"0"_s);  // cleared
  EXPECT_EQ(Field(*dlg, opdlg::kTotal)->text(), u"12.50 "_s);
  Find<QRadioButton>(*dlg, opdlg::kExpense)->setChecked(true);
  Click(*dlg, opdlg::kOk);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  ASSERT_EQ(doc.GetOperationCount(), 1);
  const Operation op = doc.Operations()[0];
  EXPECT_EQ(op.descr, Cp("Наем"));
  EXPECT_EQ(op.sum, 12.5);
  EXPECT_EQ(op.type, kExpense);
  EXPECT_EQ(op.masterOpId, 0);
  EXPECT_EQ(op.date.Value(), clock.Now().Value());  // the time of day kept
  EXPECT_EQ(doc.GetSettings().LastOpType(), 1);
  EXPECT_FALSE(store.Has("Settings", "LastFixingBGL"));
}

TEST_F(OperationDlgTest, ForeignPaymentArithmeticAndTheLastRate) {
  auto dlg = Open();
  PickCurrency(*dlg, u"USD"_s);
  EXPECT_FALSE(Field(*dlg, opdlg::kRate)->isReadOnly());
  Type(*dlg, opdlg::kAmount, u"100"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kRate)->text(), u"1.000000"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kValue)->text(), u"100.00"_s);
  Type(*dlg, opdlg::kRate, u"1,95583"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kValue)->text(), u"195.58"_s);
  Type(*dlg, opdlg::kValue, u"200"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kRate)->text(), u"2.000000"_s);
  Click(*dlg, opdlg::kAddChange);
  EXPECT_EQ(Row(*dlg, 0)[kPayColRate], u"2.000000"_s);
  EXPECT_EQ(store.GetString("Settings", "LastFixingUSD", ""), "2.000000");
}

TEST_F(OperationDlgTest, AmountZeroIsRefusedAndTheChecksComeInOrder) {
  auto dlg = Open(0, 0, 0);
  prompter.ExpectMessage("Не сте указали сума.", "Липсват данни", MsgButtons::Ok, MsgIcon::Stop,
                         MsgResult::Ok);
  Click(*dlg, opdlg::kAddChange);
  EXPECT_EQ(Find<QTableWidget>(*dlg, opdlg::kPayments)->rowCount(), 0);
  EXPECT_EQ(Find<QLabel>(*dlg, opdlg::kCategoryBox)->text(), u"изберете категория"_s);
  ExpectStop("Моля, въведете описание на операцията.");
  Click(*dlg, opdlg::kOk);
  Field(*dlg, opdlg::kDescr)->setText(u" "_s);
  ExpectStop("Моля, изберете категория!");
  Click(*dlg, opdlg::kOk);
  dlg->TakeChosenCategory(1);
  ExpectStop("Моля, въведете поне eдно плащане по операцията!");
  Click(*dlg, opdlg::kOk);
  EXPECT_EQ(dlg->result(), 0);
  EXPECT_EQ(doc.GetOperationCount(), 0);
}

TEST_F(OperationDlgTest, AStoredForeignPaymentIsListedWithItsRateAndNeverProposesOne) {
  doc.AddOperation(clock.Now(), Cp("Пътуване"), 2, 1, 10, 1, 15, Cp("бележка"), 1, 0);
  doc.GetSettings().SetFixingSuggestMode(1);
  auto dlg = Open(0, 1, 0);
  EXPECT_TRUE(Find<QPushButton>(*dlg, opdlg::kSaveAndAdd)->isHidden());
  EXPECT_EQ(Row(*dlg, 0), (QStringList{u"1"_s, u"10.00"_s, u"USD"_s, u"15.00"_s, u"1.500000"_s,
                                       u"ДА"_s, u"1"_s}));
  EXPECT_EQ(Field(*dlg, opdlg::kDescr)->text(), u"Пътуване"_s);
  EXPECT_TRUE(Find<QRadioButton>(*dlg, opdlg::kExpense)->isChecked());
  Click(*dlg, opdlg::kEdit);  // no question: the payment is stored
  EXPECT_EQ(dlg->CurrentRecordId(), 1);
  EXPECT_EQ(Field(*dlg, opdlg::kRate)->text(), u"1.5"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kAmount)->text(), u"10"_s);
  Type(*dlg, opdlg::kAmount, u"20"_s);  // a stored payment keeps its rate
  EXPECT_EQ(Field(*dlg, opdlg::kValue)->text(), u"30.00"_s);
  Click(*dlg, opdlg::kAddChange);
  Click(*dlg, opdlg::kOk);
  EXPECT_EQ(doc.GetOperation(1).sumBGL, 30.0);
  EXPECT_EQ(doc.GetOperation(1).notes, Cp("бележка"));
}

TEST_F(OperationDlgTest, EditedRowDeletedLeavesAddChangeIdleAndSavingAsks) {
  auto dlg = Open();
  Field(*dlg, opdlg::kDescr)->setText(u"x"_s);
  Type(*dlg, opdlg::kAmount, u"5"_s);
  Click(*dlg, opdlg::kAddChange);
  Type(*dlg, opdlg::kAmount, u"6"_s);
  Click(*dlg, opdlg::kAddChange);
  auto* list = Find<QTableWidget>(*dlg, opdlg::kPayments);
  list->selectRow(0);
  Click(*dlg, opdlg::kEdit);
  EXPECT_EQ(dlg->RowUnderEdit(), 2);
  prompter.ExpectMessage("Сигурни ли сте, че желаете да изтриете маркираните записи?",
                         "Потвърдете!", MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  Click(*dlg, opdlg::kDelete);
  EXPECT_EQ(list->rowCount(), 1);
  EXPECT_EQ(dlg->Tracker().Find(2)->state, RowNewDropped);
  Click(*dlg, opdlg::kAddChange);  // its row is gone: nothing happens
  EXPECT_EQ(list->rowCount(), 1);
  const char* question =
      "Имате 1 плащане в режим на промяна, което не е било съхранено.\nЖелаете ли да продължите "
      "въпреки това?";
  prompter.ExpectMessage(question, "Потвърдете", MsgButtons::YesNo, MsgIcon::Exclamation,
                         MsgResult::No);
  Click(*dlg, opdlg::kOk);
  EXPECT_EQ(doc.GetOperationCount(), 0);
  EXPECT_EQ(Field(*dlg, opdlg::kAmount)->text(), u"6"_s);  // still loaded
  prompter.ExpectMessage(question, "Потвърдете", MsgButtons::YesNo, MsgIcon::Exclamation,
                         MsgResult::Yes);
  Click(*dlg, opdlg::kSaveAndAdd);
  EXPECT_TRUE(dlg->AddAnother());
  ASSERT_EQ(doc.GetOperationCount(), 1);
  EXPECT_EQ(doc.Operations()[0].sum, 5.0);
}

TEST_F(OperationDlgTest, ProposedRateOnCurrencySelectionAndTheTypeOfANewOperation) {
  doc.GetSettings().SetFixingSuggestMode(1);
  doc.SetLastRate(1, 1.8);
  doc.GetSettings().SetLastOpType(1);
  auto dlg = Open();
  EXPECT_TRUE(Find<QRadioButton>(*dlg, opdlg::kExpense)->isChecked());
  Type(*dlg, opdlg::kAmount, u"10"_s);
  prompter.ExpectMessageContaining("последния използван курс за валутата USD?", "Указване на курс",
                                   MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
  PickCurrency(*dlg, u"USD"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kRate)->text(), u"1.8"_s);
  EXPECT_EQ(Field(*dlg, opdlg::kValue)->text(), u"18"_s);
}

TEST_F(OperationDlgTest, TheChooserOpensOverTheEditorAndSetsTheCategory) {
  doc.AddCategory(Cp("Храна"), 0);
  auto dlg = Open(0, 0, 0);
  dialogs.Expect(CCategoryChooserDlg::kDialogId, [](QDialog& chooser) {
    auto* tree = chooser.findChild<QTreeWidget*>(QString::fromLatin1(CCategoryChooserDlg::kTreeId));
    ASSERT_NE(tree, nullptr);
    const auto items = tree->findItems(u"Храна"_s, Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    emit tree->itemDoubleClicked(items[0], 0);
    chooser.findChild<QPushButton*>(QString::fromLatin1(CCategoryChooserDlg::kChooseId))->click();
  });
  Click(*dlg, opdlg::kChooseCategory);
  EXPECT_EQ(dlg->ChosenCategory(), 2);
  EXPECT_EQ(Find<QLabel>(*dlg, opdlg::kCategoryBox)->text(), u"Храна"_s);
  dialogs.ExpectAndClose(CCategoryChooserDlg::kDialogId, QDialog::Rejected);
  Click(*dlg, opdlg::kChooseCategory);
  EXPECT_EQ(dlg->ChosenCategory(), 2);
}

TEST_F(OperationDlgTest, DeleteAllAndCancelLeaveTheDocumentAlone) {
  doc.AddOperation(clock.Now(), "a", 1, 1, 1, 0, 1, "", 1, 4);
  doc.AddOperation(clock.Now(), "a", 1, 1, 2, 0, 2, "", 1, 4);
  auto dlg = Open(4, 2, 0);
  auto* list = Find<QTableWidget>(*dlg, opdlg::kPayments);
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(Row(*dlg, 0)[kPayColId], u"2"_s);  // the newest record at the top
  EXPECT_EQ(list->currentRow(), 0);            // the record picked by the caller
  EXPECT_EQ(Field(*dlg, opdlg::kTotal)->text(), u"3.00 "_s);
  prompter.ExpectMessage("Сигурни ли сте, че желаете да изтриете всички записи?", "Потвърдете!",
                         MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  Click(*dlg, opdlg::kDeleteAll);
  EXPECT_EQ(list->rowCount(), 0);
  Click(*dlg, opdlg::kCancel);
  EXPECT_EQ(doc.GetOperationCount(), 2);
}

}  // namespace
}  // namespace taliro
