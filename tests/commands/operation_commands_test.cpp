// The commands on operations and the options through the main frame's actions, as the menu,
// the shortcuts and the toolbar run them.
#include "commands/ui/operation_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_strings.h"
#include "commands/core/menu_table.h"
#include "editors/ui/operation_dlg.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "support/ui/app_fixture.h"
#include "view/core/filter.h"
#include "view/core/record_actions.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"
#include "widgets/numeric_edit.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

// Both adding commands must answer with exactly this text while the document is locked. The locked
// test expects it once per command, so it is kept in one place.
const char* kLockText = "Този документ е защитен с парола. Натиснете F12, за да го отключите!";

// Four operations dated 1 to 4 March 2024, with sums of 10, 20, 30 and 40, 100 in all. Operation 2
// alone is paid. Operations 2 and 3 share master id 3, which makes them two payments of one
// operation, while 1 and 4 stand alone. The tests count on these numbers: a row count of 4 before
// any change, two payments in the editor for master 3, and a total of 100.00 BGL, so a change here
// moves expectations further down.
DocumentData Register() {
  DocumentData d;
  d.categories = {Category(1, Cp("Жилище"), 0), Category(2, Cp("Храна"), 0)};
  d.lastCategoryId = 2;
  // The sum goes in twice, as the payment's own figure and as its value in leva, so no conversion
  // enters the register itself.
  const auto op = [&d](int32_t id, int day, double sum, int paid, int32_t master) {
    Operation o(id, DateTime::FromCivil(2024, 3, day), Cp("запис ") + std::to_string(id), 2, 1, sum,
                0, sum, "", paid, master);
    // Each record is stamped at 8:00 on its own day. A command that stamps a record from the
    // test's clock can then be told from one that left it alone.
    o.lastModified = DateTime::FromCivil(2024, 3, day, 8);
    d.operations.push_back(o);
  };
  op(1, 1, 10, 0, 0);
  op(2, 2, 20, 1, 3);
  op(3, 3, 30, 0, 3);
  op(4, 4, 40, 0, 0);
  // The counters equal the highest ids used above, 4 for the operations and 3 for the master ids.
  // Keep them in step when a record is added here.
  d.lastOperationId = 4;
  d.lastMasterOpId = 3;
  return d;
}

// The program is started once per test. A test queues the dialogs and messages it expects, then
// triggers an action of the main frame, and the queued handlers play the user while the command
// runs. The expectations therefore have to be registered before the trigger, in the order in which
// the command will need them.
class OperationCommandsTest : public AppTest {
 protected:
  OperationCommandsTest() {
    Start();
    EXPECT_TRUE(started_);
  }
  // Loads the register and refreshes the view, leaving no row marked. Tests that need a marked row
  // set it themselves after this call.
  void Open() {
    app_->Doc().Load(Register());
    app_->View().OnInitialUpdate();
    app_->View().List().clearSelection();  // the refresh marks the last row
  }
  // The enabled states are brought up to date first, because triggering a disabled QAction does
  // nothing. Without that step, a command whose row or category was marked a moment ago could be
  // skipped silently.
  void Run(int id) {
    app_->Frame().UpdateCommands();
    app_->Frame().Action(id)->trigger();
  }
  // Asks the action only after an update, so the answer reflects the present marks and document
  // and not the state left by an earlier command.
  bool Enabled(int id) {
    app_->Frame().UpdateCommands();
    return app_->Frame().Action(id)->isEnabled();
  }
  OperationListModel& Model() { return app_->View().ListModel(); }
  // Adds the whole row to the selection and keeps the rows marked before, so repeated calls build
  // up a multiple selection.
  void MarkRow(int row) {
    CSortableList& list = app_->View().List();
    list.selectionModel()->select(Model().index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Finds a row by the operation's id, so that tests don't depend on the order of the list. Gives
  // -1 when the operation is not listed, for example after a narrowing.
  int RowOf(int32_t id) {
    for (int r = 0; r < Model().rowCount(); ++r)
      if (Model().Row(r).id == id) return r;
    return -1;
  }
  // Looks through the whole tree, nested categories included, for an item with exactly this text.
  // If none matches, value(0) yields null and the tree is left without a current item.
  void MarkCategory(const char* name) {
    auto* tree = app_->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
    tree->setCurrentItem(tree->findItems(QString::fromUtf8(name), Qt::MatchRecursive).value(0));
  }
  // Every deleting command asks this same question, so the tests differ only in the answer. One
  // call covers one deletion and goes before it.
  void ExpectDeletionQuestion(MsgResult answer) {
    prompter_.ExpectMessage("Сигурни ли сте, че желаете да продължите с изтриването?", "Потвърдете",
                            MsgButtons::YesNo, MsgIcon::Exclamation, answer);
  }
  // Fills a new operation with one payment of the amount and saves it with the button given.
  static void FillAndSave(QDialog& d, const char* amount, const char* button) {
    d.findChild<CNumericEdit*>(QString::fromLatin1(operation_editor_ids::kDescription))
        ->setText(QStringLiteral("x"));
    auto* field = d.findChild<CNumericEdit*>(QString::fromLatin1(operation_editor_ids::kAmount));
    // The amount is typed as key presses after a focus event, as if the user had tabbed into the
    // field, so the field's own focus and key handling takes part. The description is simply set
    // as text.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &in);
    QTest::keyClicks(field, QString::fromLatin1(amount));
    // The payment has to be added to the operation before the dialog is saved, so the order of the
    // two clicks matters.
    d.findChild<QPushButton*>(QString::fromLatin1(operation_editor_ids::kAddChange))->click();
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
};

TEST_F(OperationCommandsTest, AddAnotherThreeTimesThenCancelAddsThreeAndRefreshesEachTime) {
  // Open() is not used here, so the row marked by the refresh stays marked. Plain adding must not
  // take a category from it, as the label check in each round shows.
  app_->Doc().Load(Register());
  app_->View().OnInitialUpdate();
  for (int i = 0; i < 3; ++i) {
    // The handler captures the round number by value, since it runs only later, inside the
    // command. The rounds see 4, 5 and 6 rows, which shows that the list is refreshed after each
    // save and not just at the end.
    dialogs_.Expect(operation_editor_ids::kDialog, [this, i](QDialog& d) {
      EXPECT_EQ(Model().rowCount(), 4 + i);  // the previous one is listed already
      EXPECT_EQ(
          d.findChild<QLabel*>(QString::fromLatin1(operation_editor_ids::kCategoryBox))->text(),
          QString::fromUtf8("изберете категория"));
      // The category does not carry over from the previous round, so it is chosen again each time.
      dynamic_cast<COperationDlg&>(d).TakeChosenCategory(2);
      FillAndSave(d, "5", operation_editor_ids::kSaveAndAdd);
    });
  }
  // The fourth dialog is the one opened by the third "save and add". Cancelling it ends the loop
  // and keeps the three operations already saved, 4 + 3 = 7.
  dialogs_.ExpectAndClose(operation_editor_ids::kDialog, QDialog::Rejected);
  EXPECT_EQ(app_->Frame().Action(cmd::kAddOperation)->shortcut(), QKeySequence(Qt::Key_F8));
  Run(cmd::kAddOperation);
  EXPECT_EQ(app_->Doc().GetOperationCount(), 7);
  EXPECT_EQ(Model().rowCount(), 7);
}

TEST_F(OperationCommandsTest, AddInTheMarkedCategoryPreselectsItOrDoesNothing) {
  Open();
  // With no category marked the action is disabled, so there is nothing to trigger.
  EXPECT_FALSE(Enabled(cmd::kAddInCategory));
  MarkCategory("Храна");
  dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(dynamic_cast<COperationDlg&>(d).ChosenCategory(), 2);
    FillAndSave(d, "7", operation_editor_ids::kOk);
  });
  Run(cmd::kAddInCategory);
  EXPECT_EQ(app_->Doc().Operations().back().categoryId, 2);
  EXPECT_EQ(app_->Doc().Operations().back().sum, 7.0);
}

// New payments in euro: offered once when the figures are turned to euro, then a new payment
// starts in EUR, the document gains the currency with a note, and the record keeps leva.
TEST_F(OperationCommandsTest, NewPaymentsInEuroOfferedOnceAndTheirFirstSaveAddsTheEuro) {
  Open();
  prompter_.ExpectMessageContaining("новите плащания да се въвеждат в евро", "Плащания в евро",
                                    MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  // Turning the figures to euro raises the offer, and answering Yes also switches on the separate
  // option for new payments.
  Run(cmd::kShowInEuro);
  app_->Frame().UpdateCommands();
  EXPECT_TRUE(app_->Frame().Action(cmd::kNewPaymentsInEuro)->isChecked());
  EXPECT_EQ(app_->Frame().Action(cmd::kNewPaymentsInEuro)->text(),
            QStringLiteral("Въвеждай новите плащания в евро"));
  // The first run switches the figures back to leva and the second to euro again. No question is
  // queued for either, so the offer has to be remembered as already made.
  Run(cmd::kShowInEuro);
  Run(cmd::kShowInEuro);  // on again: not asked twice
  EXPECT_EQ(prompter_.Remaining(), 0u);

  // The register must start without EUR. Otherwise the positive id found after the save would not
  // prove that the save added the currency.
  ASSERT_EQ(app_->Doc().GetCurrencyId("EUR"), -1);
  MarkCategory("Жилище");
  dialogs_.Expect(operation_editor_ids::kDialog,
                  [](QDialog& d) { FillAndSave(d, "30", operation_editor_ids::kOk); });
  Run(cmd::kAddInCategory);
  const int32_t euro = app_->Doc().GetCurrencyId("EUR");
  ASSERT_GT(euro, 0);
  const Operation& op = app_->Doc().Operations().back();
  EXPECT_EQ(op.currencyId, euro);
  EXPECT_EQ(op.sum, 30.0);
  // The fixed rate of 1.95583 leva for a euro gives 30 × 1.95583 = 58.6749, kept as 58.67. The
  // payment's own sum stays 30 in EUR.
  EXPECT_EQ(op.sumBGL, 58.67);
  EXPECT_EQ(app_->Frame().MessagePane()->text(),
            QStringLiteral("Валутата EUR е добавена в документа за плащанията в евро."));

  // Off again: a new payment starts in BGL.
  Run(cmd::kNewPaymentsInEuro);
  // The category is not marked again, so the mark made before the first save has to survive the
  // refresh. The sum of 5 is now in leva, and both figures are equal.
  dialogs_.Expect(operation_editor_ids::kDialog,
                  [](QDialog& d) { FillAndSave(d, "5", operation_editor_ids::kOk); });
  Run(cmd::kAddInCategory);
  EXPECT_EQ(app_->Doc().Operations().back().currencyId, kBaseCurrencyId);
  EXPECT_EQ(app_->Doc().Operations().back().sumBGL, 5.0);
}

TEST_F(OperationCommandsTest, ChangeTakesTheFirstMarkedRowWithItsWholeOperation) {
  Open();
  // The later operation is marked first on purpose. The command must go by the order of the rows
  // and not by the order of marking, so it opens operation 3.
  MarkRow(RowOf(4));
  MarkRow(RowOf(3));
  dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
    auto& editor = dynamic_cast<COperationDlg&>(d);
    EXPECT_EQ(editor.CurrentRecordId(), 3);
    EXPECT_EQ(editor.Tracker().Entries().size(), 2u);  // both payments of master 3
    d.reject();
  });
  Run(cmd::kEditOperation);
}

TEST_F(OperationCommandsTest, ALockedDocumentRefusesAddingAndChanging) {
  Open();
  // A row and a category are marked before the lock, so a refusal cannot come from a missing mark.
  MarkRow(0);
  MarkCategory("Жилище");
  app_->Doc().SetPassword(Cp("тайна"));
  app_->Doc().Lock();
  // Both actions stay enabled under the lock. They have to be triggered to give the message, and
  // the refusal comes before a dialog opens.
  for (const int id : {cmd::kAddOperation, cmd::kAddInCategory}) {
    prompter_.ExpectMessage(kLockText, "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
    Run(id);
  }
  EXPECT_EQ(dialogs_.RunCount(), 0);
  // The view follows the lock: no row is left to change.
  EXPECT_EQ(Model().rowCount(), 0);
  EXPECT_FALSE(Enabled(cmd::kEditOperation));
}

TEST_F(OperationCommandsTest, DeletingOnePaymentOfTwoLeavesTheOtherWithItsMasterOpId) {
  Open();
  MarkRow(RowOf(2));
  ExpectDeletionQuestion(MsgResult::No);
  // Answering No leaves all four operations and the mark on the row, so the second run needs no
  // new MarkRow.
  Run(cmd::kDeleteMarked);
  EXPECT_EQ(app_->Doc().GetOperationCount(), 4);
  ExpectDeletionQuestion(MsgResult::Yes);
  Run(cmd::kDeleteMarked);
  EXPECT_EQ(app_->Doc().GetOperationCount(), 3);
  // The remaining payment keeps master id 3 even though it is now the only one with it.
  EXPECT_EQ(app_->Doc().GetOperation(3).masterOpId, 3);
  EXPECT_EQ(Model().rowCount(), 3);
}

TEST_F(OperationCommandsTest, DeleteShownTakesTheRowsANarrowingLeft) {
  Open();
  // The flags go by row: the first and third rows stay listed, the other two are hidden but remain
  // in the document.
  app_->View().KeepRows({true, false, true, false});  // as a search leaves them
  // The ids are read before the deletion, because the refresh fills the same rows with other
  // operations.
  const int32_t first = Model().Row(0).id;
  const int32_t second = Model().Row(1).id;
  ExpectDeletionQuestion(MsgResult::Yes);
  Run(cmd::kDeleteShown);
  EXPECT_EQ(app_->Doc().GetOperationCount(), 2);
  EXPECT_EQ(app_->Doc().FindOperation(first), nullptr);
  EXPECT_EQ(app_->Doc().FindOperation(second), nullptr);
  // The two rows listed now are the ones the narrowing had hidden, so the refresh drops the
  // narrowing.
  EXPECT_EQ(Model().rowCount(), 2);  // refreshed
}

TEST_F(OperationCommandsTest, DeleteAllEmptiesTheDocument) {
  Open();
  ExpectDeletionQuestion(MsgResult::Yes);
  Run(cmd::kDeleteAll);
  EXPECT_EQ(app_->Doc().GetOperationCount(), 0);
  // An empty document leaves nothing to delete, so both commands switch themselves off.
  EXPECT_FALSE(Enabled(cmd::kDeleteAll));
  EXPECT_FALSE(Enabled(cmd::kDeleteShown));
}

TEST_F(OperationCommandsTest, TheDropDownAsksForAMarkedRowFirst) {
  Open();
  auto* menu = app_->Frame().findChild<QMenu*>(QStringLiteral("DeleteDropDown"));
  ASSERT_NE(menu, nullptr);
  // The menu is a child of its tool button, which is how the button is reached here.
  auto* button = qobject_cast<QToolButton*>(menu->parent());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
  ASSERT_EQ(menu->actions().size(), 3);
  EXPECT_EQ(menu->actions()[1]->text(), QString::fromUtf8("Изтрий всички визуализирани записи"));
  prompter_.ExpectMessage(
      "Не сте маркирали нито един запис от списъка, върху който да приложите указаната "
      "операция!",
      "Липсва селекция", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  // Unlike the action of the main frame, this item is triggered directly, without UpdateCommands.
  // With no row marked it answers with a message, and no deletion question is asked.
  menu->actions()[2]->trigger();
  MarkRow(0);
  ExpectDeletionQuestion(MsgResult::Yes);
  menu->actions()[2]->trigger();
  EXPECT_EQ(app_->Doc().GetOperationCount(), 3);
}

TEST_F(OperationCommandsTest, MarkPaidChangesOnlyUnpaidRowsAndKeepsTheList) {
  Open();
  // The clock moves to 20 March, a day no record of the register carries, so a fresh stamp is
  // recognised by its day.
  clock_.Set(DateTime::FromCivil(2024, 3, 20, 9));
  for (int r = 0; r < Model().rowCount(); ++r) MarkRow(r);
  // The text is taken before the command, to be compared with the cell afterwards.
  const std::string lastModified = Model().CellText(RowOf(1), kColLastModified);
  prompter_.ExpectMessage("Сигурни ли сте, че желаете да установите тези операции като изплатени?",
                          "Потвърдете", MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  Run(cmd::kMarkPaid);
  // Three operations change and operation 2 was paid beforehand, so all four end up paid. Only the
  // changed ones may get a new stamp.
  for (const Operation& op : app_->Doc().Operations()) EXPECT_EQ(op.paid, 1) << op.id;
  EXPECT_EQ(app_->Doc().GetOperation(2).lastModified.Civil().day, 2);  // was paid already
  EXPECT_EQ(app_->Doc().GetOperation(1).lastModified.Civil().day, 20);
  // The paid column is updated in the rows as they stand, without reloading the list. This is why
  // the modification column can still show the old text.
  EXPECT_EQ(Model().CellText(RowOf(1), kColPaid), Cp("да"));
  EXPECT_EQ(Model().CellText(RowOf(1), kColLastModified), lastModified);  // until a refresh
  EXPECT_EQ(Model().rowCount(), 4);
}

TEST_F(OperationCommandsTest, SelectAllMarksEveryRow) {
  Open();
  EXPECT_EQ(app_->Frame().Action(cmd::kSelectAll)->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+A")));
  Run(cmd::kSelectAll);
  EXPECT_EQ(app_->View().MarkedRows().size(), 4u);
}

TEST_F(OperationCommandsTest, DoubleClicksOpenTheEditor) {
  Open();
  dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(dynamic_cast<COperationDlg&>(d).CurrentRecordId(), 4);
    d.reject();
  });
  CSortableList& list = app_->View().List();
  const QModelIndex cell = Model().index(RowOf(4), 3);
  list.setCurrentIndex(cell);
  emit list.doubleClicked(cell);

  // The tree adds a category to the filter until the double click is switched to the editor.
  auto* tree = app_->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  MarkCategory("Храна");
  // The mode is changed in the store while the view is already open, so the view has to look the
  // setting up at the double click and not keep a copy from its start.
  Settings(app_->Store()).ToggleAddOnDblClick();
  dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(dynamic_cast<COperationDlg&>(d).ChosenCategory(), 2);
    d.reject();
  });
  emit tree->itemDoubleClicked(tree->currentItem(), 0);
  // One dialog from the list and one from the tree.
  EXPECT_EQ(dialogs_.RunCount(), 2);
}

TEST_F(OperationCommandsTest, EnterOnARowOpensTheEditorAsADoubleClickDoes) {
  Open();
  CSortableList& list = app_->View().List();
  // No dialog is queued for this key press, and the final count of two leaves no room for a third.
  QTest::keyClick(&list, Qt::Key_Return);  // no row marked: nothing opens
  // The main Enter key and the one on the numeric keypad are different keys in Qt, and the second
  // carries the keypad modifier. Both have to reach the same command.
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
        std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
    dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
      EXPECT_EQ(dynamic_cast<COperationDlg&>(d).CurrentRecordId(), 2);
      EXPECT_EQ(dynamic_cast<COperationDlg&>(d).Tracker().Entries().size(), 2u);  // both payments
      d.reject();
    });
    // Making a cell current also marks its row, which is what the key acts on.
    list.setCurrentIndex(Model().index(RowOf(2), 1));
    QTest::keyClick(&list, key, modifiers);
  }
  EXPECT_EQ(dialogs_.RunCount(), 2);
}

TEST_F(OperationCommandsTest, TheDoubleClickPairFlipsOneModeFromEitherItem) {
  EXPECT_FALSE(app_->Frame().Action(cmd::kDblClickAdds)->isChecked());
  app_->Frame().UpdateCommands();
  EXPECT_TRUE(app_->Frame().Action(cmd::kDblClickFilters)->isChecked());
  // Triggering the item that is already checked does not keep it checked. Either item flips the
  // one shared mode, here from filtering to adding.
  Run(cmd::kDblClickFilters);  // a fresh installation: the double click now opens the editor
  app_->Frame().UpdateCommands();
  EXPECT_EQ(Settings(app_->Store()).AddOnDblClick(), 1);
  EXPECT_TRUE(app_->Frame().Action(cmd::kDblClickAdds)->isChecked());
  EXPECT_FALSE(app_->Frame().Action(cmd::kDblClickFilters)->isChecked());
  Run(cmd::kDblClickFilters);
  app_->Frame().UpdateCommands();
  EXPECT_EQ(Settings(app_->Store()).AddOnDblClick(), 0);
  EXPECT_TRUE(app_->Frame().Action(cmd::kDblClickFilters)->isChecked());

  // The other item flips the same mode, and the two can be mixed.
  struct Step {
    int id;
    int addOnDblClick;
  };
  // The mode stands at 0 before the first step. Each step flips it whichever item is used, giving
  // 1, 0, 1, 0.
  const Step steps[] = {{cmd::kDblClickAdds, 1},
                        {cmd::kDblClickAdds, 0},
                        {cmd::kDblClickFilters, 1},
                        {cmd::kDblClickAdds, 0}};
  for (const Step& step : steps) {
    Run(step.id);
    app_->Frame().UpdateCommands();
    const Settings s(app_->Store());
    EXPECT_EQ(s.AddOnDblClick(), step.addOnDblClick) << step.id;
    // The two settings are opposites of each other, so exactly one of the two items is checked
    // after each step.
    EXPECT_EQ(s.FilterOnDblClick(), 1 - step.addOnDblClick) << step.id;
    EXPECT_EQ(app_->Frame().Action(cmd::kDblClickAdds)->isChecked(), step.addOnDblClick == 1);
    EXPECT_EQ(app_->Frame().Action(cmd::kDblClickFilters)->isChecked(), step.addOnDblClick == 0);
  }
}

TEST_F(OperationCommandsTest, TheTreeDoubleClickFollowsTheModeTheMenuChose) {
  Open();
  MarkCategory("Храна");
  auto* tree = app_->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  Run(cmd::kDblClickFilters);  // now the double click opens the editor
  dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(dynamic_cast<COperationDlg&>(d).ChosenCategory(), 2);
    d.reject();
  });
  emit tree->itemDoubleClicked(tree->currentItem(), 0);
  EXPECT_EQ(dialogs_.RunCount(), 1);
}

TEST_F(OperationCommandsTest, AddAnotherInACategoryTakesTheCategoryMarkedAtEachRound) {
  Open();
  MarkCategory("Храна");
  // The mark is moved while the first dialog is still being handled. The next round must read the
  // tree again, so it starts with category 1 and not with the 2 it began with.
  dialogs_.Expect(operation_editor_ids::kDialog, [this](QDialog& d) {
    EXPECT_EQ(dynamic_cast<COperationDlg&>(d).ChosenCategory(), 2);
    FillAndSave(d, "3", operation_editor_ids::kSaveAndAdd);
    MarkCategory("Жилище");  // the user marks another one before the next round
  });
  dialogs_.Expect(operation_editor_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(dynamic_cast<COperationDlg&>(d).ChosenCategory(), 1);
    FillAndSave(d, "4", operation_editor_ids::kOk);
  });
  Run(cmd::kAddInCategory);
  ASSERT_EQ(app_->Doc().GetOperationCount(), 6);
  // The register holds four operations, so the added ones stand at positions 4 and 5, in the order
  // they were saved.
  EXPECT_EQ(app_->Doc().Operations()[4].categoryId, 2);
  EXPECT_EQ(app_->Doc().Operations()[5].categoryId, 1);
}

// Every option the menu table declares, read from the table: an on/off option flips its
// setting from its default and back, a choice writes its value over another one; the item
// shows either.
TEST_F(OperationCommandsTest, OptionTogglesWriteTheirSettingsAndCheckMarks) {
  Settings s(app_->Store());
  int options = 0;
  for (const MenuEntry& entry : MainMenuTable()) {
    // Entries without a setting are plain commands and have no check mark to test.
    if (entry.setting == nullptr) continue;
    ++options;
    SCOPED_TRACE(entry.id);
    const IntSetting& setting = *entry.setting;
    EXPECT_STRNE(CommandString(entry.id), "");
    if (entry.choice >= 0) {
      // The setting is first moved off the entry's value, for example to 3 for a choice of 2.
      // Otherwise the run could pass without writing anything.
      s.Set(setting, entry.choice + 1);
      app_->Frame().UpdateCommands();
      EXPECT_FALSE(app_->Frame().Action(entry.id)->isChecked());
      Run(entry.id);
      EXPECT_EQ(s.Get(setting), entry.choice);
      app_->Frame().UpdateCommands();
      EXPECT_TRUE(app_->Frame().Action(entry.id)->isChecked());
      continue;
    }
    // The first run has to leave the default: a default of 0 gives 1 and then 0, any other default
    // gives 0 and then 1.
    const int first = setting.defaultValue == 0 ? 1 : 0;
    for (const int expected : {first, 1 - first}) {
      Run(entry.id);
      EXPECT_EQ(s.Get(setting), expected);
      app_->Frame().UpdateCommands();
      EXPECT_EQ(app_->Frame().Action(entry.id)->isChecked(), expected != 0);
    }
  }
  // Guards against a table without options, for which the loop would check nothing and still pass.
  EXPECT_GT(options, 0);
}

// The display setting turns the list's value column, its header, the totals and the selector's
// all-currencies entry to euro and back; the filter keeps its entry in BGL.
TEST_F(OperationCommandsTest, ShowingTheFiguresInEuroThroughTheMenu) {
  Open();
  const auto text = [this](const char* id) {
    return app_->View().findChild<QLabel*>(QString::fromLatin1(id))->text();
  };
  auto* currency = app_->View().findChild<QComboBox*>(QStringLiteral("1012"));
  const auto header = [this] {
    return Model().headerData(kColSumBGL, Qt::Horizontal, Qt::DisplayRole).toString();
  };
  EXPECT_FALSE(app_->Frame().Action(cmd::kShowInEuro)->isChecked());
  EXPECT_EQ(app_->Frame().Action(cmd::kShowInEuro)->text(),
            QStringLiteral("Показвай сумите в евро"));
  EXPECT_EQ(header(), QStringLiteral("сума в BGL"));
  EXPECT_EQ(text("1004"), QStringLiteral("100.00 BGL"));

  // The offer about new payments is declined, as this test is about the display alone.
  prompter_.ExpectMessageContaining("новите плащания да се въвеждат в евро", "Плащания в евро",
                                    MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
  Run(cmd::kShowInEuro);
  app_->Frame().UpdateCommands();
  EXPECT_EQ(store_.GetInt("Settings", "ShowInEuro", 0), 1);
  EXPECT_TRUE(app_->Frame().Action(cmd::kShowInEuro)->isChecked());
  EXPECT_EQ(header(), QStringLiteral("сума в EUR"));
  // 10 leva / 1.95583 = 5.11 euro in the value column. The sum column keeps 10.00, because it
  // shows the payment in its own currency.
  EXPECT_EQ(Model().CellText(RowOf(1), kColSumBGL), "5.11");
  EXPECT_EQ(Model().CellText(RowOf(1), kColSum), "10.00");
  // The total of 100 leva gives 51.13 euro at the same rate.
  EXPECT_EQ(text("1004"), QStringLiteral("51.13 EUR"));
  EXPECT_EQ(currency->currentText(), QStringLiteral(":: ВСИЧКИ ВАЛУТИ В EUR ::"));
  // The entry reads differently on the screen, but the filter's state must not follow the text, or
  // the filter would no longer recognise it as all currencies.
  EXPECT_EQ(app_->View().State().currencyChoice, AllCurrenciesEntry());
  // Choosing the entry as shown is choosing all currencies.
  currency->setCurrentIndex(currency->findText(QStringLiteral("BGL")));
  currency->setCurrentIndex(currency->findText(QStringLiteral(":: ВСИЧКИ ВАЛУТИ В EUR ::")));
  EXPECT_EQ(app_->View().State().currencyChoice, AllCurrenciesEntry());
  EXPECT_EQ(text("1004"), QStringLiteral("51.13 EUR"));

  Run(cmd::kShowInEuro);
  app_->Frame().UpdateCommands();
  EXPECT_FALSE(app_->Frame().Action(cmd::kShowInEuro)->isChecked());
  EXPECT_EQ(header(), QStringLiteral("сума в BGL"));
  EXPECT_EQ(text("1004"), QStringLiteral("100.00 BGL"));
  EXPECT_EQ(currency->currentText(), QStringLiteral(":: ВСИЧКИ ВАЛУТИ В BGL ::"));
}

}  // namespace
}  // namespace taliro
