// The plans through the program: the due occurrences asked at open, at midnight and on
// unlocking, posted once whatever comes between; the plan's dialogs opened from the menus, and
// every change written to the companion.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/ui/plan_commands.h"
#include "model/cp1251.h"
#include "model/document_data.h"
#include "model/euro.h"
#include "model/taliro_doc.h"
#include "model/value_unit.h"
#include "plans/core/plan_keeper.h"
#include "plans/core/plan_posting.h"
#include "plans/ui/budgets_dlg.h"
#include "plans/ui/due_plan_dlg.h"
#include "plans/ui/plan_list_dlg.h"
#include "plans/ui/plan_template_dlg.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/document_builder.h"
#include "support/ui/app_fixture.h"
#include "view/ui/password_dlg.h"
#include "view/ui/taliro_view.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

namespace due = due_plan_ids;

// Plan rules and occurrences hold their dates as whole day numbers, so the tests write them
// through this.
PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// The id must name a button of the given dialog, as the callers click the result at once.
QPushButton* Button(QDialog& d, const char* id) {
  return d.findChild<QPushButton*>(QString::fromLatin1(id));
}

// A register with a category for the rent and one for food, and the rent's template: on the
// 5th of every month from January 2024. The clock stands at 15 March 2024, noon: three are due.
class PlanCommandsTest : public AppTest {
 protected:
  // The single expense of 3.00 for food is the operation that every count below starts from.
  // Posting the three due rents on top of it gives 4.
  PlanCommandsTest() {
    builder_.Category("Жилище").Category("Храна");
    builder_.Record(Day(2024, 3, 1), "Хляб", kExpense, "Храна", 3.0);
    rent_.id = 1;
    rent_.descr = Cp("Наем");
    rent_.type = kExpense;
    rent_.categoryId = builder_.CategoryId("Жилище");
    rent_.payments = {{450.0, kBaseCurrencyId, "BGL", 0.0, true}};
    // The rule takes its day of the month from here, while the first date sets where the
    // occurrences begin.
    rent_.rule.day = 5;
    rent_.rule.first = D(2024, 1, 5);
    // With automatic saving on, posted operations reach the file without a save command. The tests
    // that open the same path again, or read it directly, depend on this.
    settings_.Set(kAutoSaveSetting, 1);
  }

  // The document and its companion with the templates; the program started on it.
  CTaliroApp* StartWith(std::vector<PlanTemplate> templates, DocumentData data = {}) {
    // Data without categories stands for the builder's register. A test passes its own only when
    // it needs something more, such as a password.
    if (data.categories.empty()) data = builder_.Build();
    path_ = WriteDocument("register.tlr", data);
    Plan plan;
    plan.documentName = "register.tlr";
    plan.templates = std::move(templates);
    // The last id is taken from the number of templates, so their ids have to run from 1 without
    // gaps.
    plan.lastTemplateId = static_cast<int32_t>(plan.templates.size());
    std::string error;
    // The companion is written before the program starts, because the plan is read when the
    // document is opened.
    EXPECT_TRUE(WritePlanFile(path_, plan, error)) << error;
    return Start(path_);
  }
  // Reads the file afresh each time, so a check against it proves that a change was written and
  // not just held in memory.
  Plan OnDisk() const { return ReadPlanFile(path_).plan; }
  std::string StatusNote() {
    return app_->Frame().findChild<QLabel*>(QStringLiteral("MessagePane"))->text().toStdString();
  }
  // The timer must already exist as a child of the main frame, so this is called only after the
  // program has started.
  QTimer& Midnight() {
    return *app_->Frame().findChild<QTimer*>(QString::fromLatin1(plan_commands_ids::kMidnight));
  }
  // The due dialog's user: checks the days listed, unticks some rows, presses a button.
  void ExpectDue(std::vector<PlanDay> days, const char* button, std::vector<int> untick = {}) {
    // The arguments are captured by value, because the dialog opens after this function has
    // returned.
    dialogs_.Expect(due::kDialog, [days, button, untick](QDialog& d) {
      auto* list = d.findChild<QTreeWidget*>(QString::fromLatin1(due::kList));
      // A wrong number of rows leaves the handler at once, so rows that don't exist are never read
      // and the button is not pressed.
      ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(days.size()));
      for (size_t i = 0; i < days.size(); ++i) {
        const CivilTime c = DateTime(static_cast<double>(days[i]), DateTime::kValid).Civil();
        EXPECT_EQ(list->topLevelItem(static_cast<int>(i))->text(CDuePlanDlg::kDate),
                  QString::asprintf("%02d-%02d-%04d", c.day, c.month, c.year));
        // Every row starts ticked, so pressing a button straight away applies to all the
        // occurrences listed.
        EXPECT_EQ(list->topLevelItem(static_cast<int>(i))->checkState(CDuePlanDlg::kDate),
                  Qt::Checked);
      }
      // Unticking comes last before the click, since the button acts on the rows ticked at that
      // moment.
      for (const int row : untick)
        list->topLevelItem(row)->setCheckState(CDuePlanDlg::kDate, Qt::Unchecked);
      Button(d, button)->click();
    });
  }

  DocumentBuilder builder_;
  PlanTemplate rent_;
  std::string path_;
};

TEST_F(PlanCommandsTest, DueOccurrencesArePostedOnceAcrossOpenUndoReopenAndMidnight) {
  auto app = StartWith({rent_});
  // Opening does not ask at once but posts the question for later. The expectation can therefore
  // be queued after StartWith, as long as it stands before RunPending.
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kPost);
  poster_.RunPending();
  EXPECT_EQ(app->Doc().GetOperationCount(), 4);
  // Each posted occurrence leaves a record in the companion, which is what keeps it from being
  // asked again.
  EXPECT_EQ(OnDisk().records.size(), 3u);
  EXPECT_EQ(app->Frame().Action(cmd::kUndo)->text().toStdString(),
            "Отм&ени записването на планираните операции\tCtrl+Z");

  // Undone, they are due again: asked at the next opening, and "По-късно" leaves them.
  Run(cmd::kUndo);
  // A single undo takes back the whole posting, from 4 operations to 1, and not just the last of
  // the three.
  EXPECT_EQ(app->Doc().GetOperationCount(), 1);
  ASSERT_TRUE(app->Documents().Open(path_));
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kLater);
  poster_.RunPending();
  EXPECT_EQ(app->Doc().GetOperationCount(), 1);

  // Midnight of 5 April brings the fourth; posted with the others, once.
  EXPECT_EQ(Midnight().remainingTime() > 0, true);
  // One second past midnight of 5 April, when the fourth occurrence falls due. The clock has to
  // move before the timer fires, as the handler takes the day from it.
  clock_.Set(DateTime::FromCivil(2024, 4, 5, 0, 0, 1));
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5), D(2024, 4, 5)}, due::kPost);
  // The timeout signal of QTimer is private and cannot be emitted from outside, so it is invoked
  // by name. The question comes directly here, without going through the poster.
  QMetaObject::invokeMethod(&Midnight(), "timeout");
  EXPECT_EQ(app->Doc().GetOperationCount(), 5);
  // The timer has to go on running, or the following midnight would pass unnoticed.
  EXPECT_TRUE(Midnight().isActive());

  // Opened again, nothing is due: no dialog.
  ASSERT_TRUE(app->Documents().Open(path_));
  poster_.RunPending();
  EXPECT_EQ(app->Doc().GetOperationCount(), 5);
  // The file is read apart from the program, to see that the 1 + 4 operations were really saved.
  FixedAnswer no(false);
  EXPECT_EQ(ReadDocumentFile(path_, no).data.operations.size(), 5u);
}

TEST_F(PlanCommandsTest, TheDialogsPostingIsWhatPostOccurrencesGives) {
  auto app = StartWith({rent_});
  // Row 1, the rent of 5 February, is unticked, which leaves January and March to be posted.
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kPost, {1});
  poster_.RunPending();

  // The second document gets a clock with the same time, since the stamps of new operations come
  // from the clock and would otherwise make the two documents differ.
  FixedClock clock(clock_.Now());
  CTaliroDoc doc(clock);
  builder_.LoadInto(doc);
  Plan plan;
  plan.documentName = "register.tlr";
  plan.templates = {rent_};
  plan.lastTemplateId = 1;
  // The same two occurrences are posted without a dialog. The callback stands in for writing the
  // plan and reports success, so no file is touched.
  const PostOutcome outcome = PostOccurrences(plan, doc, {{1, D(2024, 1, 5)}, {1, D(2024, 3, 5)}},
                                              [](const Plan&, std::string&) { return true; });
  EXPECT_EQ(outcome.posted, 2);
  // Comparing the serialized documents covers each stored field, so the dialog may add nothing of
  // its own to the posting.
  EXPECT_EQ(SerializeDocument(app->Doc().Data()), SerializeDocument(doc.Data()));
  EXPECT_EQ(OnDisk().records, plan.records);
}

TEST_F(PlanCommandsTest, SkippedOccurrencesAreNotAskedAgain) {
  auto app = StartWith({rent_});
  // With the last row unticked, the skip applies to January and February, and 5 March stays open.
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kSkip, {2});
  poster_.RunPending();
  EXPECT_EQ(app->Doc().GetOperationCount(), 1);
  const Plan written = OnDisk();
  // Skipping leaves records as posting does, marked as skipped, while the register keeps its one
  // operation.
  ASSERT_EQ(written.records.size(), 2u);
  EXPECT_TRUE(written.records[0].skipped && written.records[1].skipped);
  ASSERT_TRUE(app->Documents().Open(path_));
  // After the reopening only the unticked occurrence is still due.
  ExpectDue({D(2024, 3, 5)}, due::kLater);
  poster_.RunPending();
}

TEST_F(PlanCommandsTest, TemplatesPostedWithoutAskingComeFirstAndAreCountedInTheStatusBar) {
  // The copy keeps the rent's payment and takes its own id, category and rule.
  PlanTemplate food = rent_;
  food.id = 2;
  food.descr = Cp("Пазар");
  food.categoryId = builder_.CategoryId("Храна");
  food.rule.day = 10;
  // Day 10 counted from 1 March gives one occurrence by the 15th, on 10 March.
  food.rule.first = D(2024, 3, 1);
  food.autoPost = true;
  auto app = StartWith({rent_, food});
  // The dialog lists only the rents, so the template posted automatically must not appear in it.
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kLater);
  poster_.RunPending();
  // Leaving the rents for later does not hold back the automatic posting: the one operation of the
  // register and the one for food make 2.
  EXPECT_EQ(app->Doc().GetOperationCount(), 2);
  EXPECT_EQ(StatusNote(), "Записани без питане планирани операции: 1");
}

TEST_F(PlanCommandsTest, ALockedDocumentIsAskedWhenItIsUnlocked) {
  DocumentData data = builder_.Build();
  // The document holds the password in scrambled form, so it is scrambled here before it is
  // written.
  data.password = ScramblePassword("x");
  prompter_.ExpectMessage(
      "Този документ е защитен с парола. Изберете \"Отключване\" от менюто \"Настройки\", за да "
      "го отключите.",
      "Защита", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  auto app = StartWith({rent_}, data);
  // The question must not be lost here, only held back, as it is asked after the unlocking below.
  poster_.RunPending();  // locked: nothing asked
  dialogs_.Expect(password_ids::kDialog, [](QDialog& d) {
    d.findChild<QLineEdit*>(QString::fromLatin1(password_ids::kPassword))
        ->setText(QStringLiteral("x"));
    Button(d, password_ids::kOk)->click();
  });
  prompter_.ExpectMessage("Документът е временно отключен.", "Временно достъпен!", MsgButtons::Ok,
                          MsgIcon::None, MsgResult::Ok);
  // On a locked document this command asks for the password. The password dialog and the message
  // that follows are both queued above, in that order.
  Run(cmd::kLock);
  // Unlocking posts the question again, so it appears at the next RunPending with all three rents.
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kPost);
  poster_.RunPending();
  EXPECT_EQ(app->Doc().GetOperationCount(), 4);
}

TEST_F(PlanCommandsTest, ACompanionThatCannotBeReadIsSaidOnceAndAnotherDocumentsIsReadOnly) {
  // StartWith would write a valid companion, so the document and the broken plan are written
  // separately here.
  path_ = WriteDocument("register.tlr", builder_.Build());
  WriteFileBytes(PlanPathFor(path_), "{ not a plan");
  prompter_.ExpectMessageContaining(PlanPathFor(path_), "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  auto app = Start(path_);
  poster_.RunPending();
  // The second run shows that the message about the unreadable companion is not repeated.
  poster_.RunPending();

  // A companion that names another document is applied to none and takes no change.
  Plan other;
  // The name stored inside the plan decides which document it belongs to, not the name of the file
  // it lies in.
  other.documentName = "other.tlr";
  other.templates = {rent_};
  other.lastTemplateId = 1;
  std::string error;
  ASSERT_TRUE(WritePlanFile(dir_.File("other.tlr"), other, error));
  // The broken companion still lies at the target, so the copy has to be allowed to overwrite it.
  std::filesystem::copy_file(PlanPathFor(dir_.File("other.tlr")), PlanPathFor(path_),
                             std::filesystem::copy_options::overwrite_existing);
  prompter_.ExpectMessageContaining("register.tlr.plan", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  ASSERT_TRUE(app->Documents().Open(path_));
  poster_.RunPending();
  // The foreign plan is kept from being changed, so it is not overwritten with data of this
  // document.
  EXPECT_TRUE(app->Plans().ReadOnly());
  prompter_.ExpectMessageContaining("само за четене", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  // The command stops at the message, before the budgets dialog opens.
  Run(cmd::kBudgets);
  EXPECT_EQ(dialogs_.RunCount(), 0);
}

TEST_F(PlanCommandsTest, ARowBecomesATemplateFilledFromItsOperation) {
  // Without templates nothing is due, so the pending work runs without a dialog.
  auto app = StartWith({});
  poster_.RunPending();
  app->View().List().selectRow(0);
  // The command depends on a marked row, so its state is updated after the selection.
  app->Frame().UpdateCommands();
  ASSERT_TRUE(app->Frame().Action(cmd::kMakeRecurring)->isEnabled());
  dialogs_.Expect(plan_template_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>(QString::fromLatin1(plan_template_ids::kDescription))->text(),
              QStringLiteral("Хляб"));
    EXPECT_EQ(d.findChild<QLabel*>(QString::fromLatin1(plan_template_ids::kCategoryBox))->text(),
              QStringLiteral("Храна"));
    // Only the interval is changed. The other fields keep what was taken from the operation.
    d.findChild<QSpinBox*>(QString::fromLatin1(plan_template_ids::kInterval))->setValue(2);
    Button(d, plan_template_ids::kOk)->click();
  });
  Run(cmd::kMakeRecurring);
  const Plan written = OnDisk();
  ASSERT_EQ(written.templates.size(), 1u);
  EXPECT_EQ(written.templates[0].descr, Cp("Хляб"));
  EXPECT_EQ(written.templates[0].rule.interval, 2);
  // The operation is dated 1 March, so the first occurrence falls a month later, on 1 April.
  // Raising the interval to 2 does not move it to May.
  EXPECT_EQ(written.templates[0].rule.first, D(2024, 4, 1));
  EXPECT_EQ(written.templates[0].payments.size(), 1u);
  // The plan in memory and the one on the disk must agree after the change.
  EXPECT_EQ(app->Plans().Current(), written);
}

TEST_F(PlanCommandsTest, TheListPostsATemplateNowChangesAndDeletesIt) {
  PlanTemplate later = rent_;
  later.id = 2;
  later.descr = Cp("Ток");
  // The first date of 1 June with day 5 gives 5 June as the next occurrence, which is not yet due
  // in March.
  later.rule.first = D(2024, 6, 1);
  auto app = StartWith({rent_, later});
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kLater);
  poster_.RunPending();
  namespace ids = plan_list_ids;
  // The handler drives the list dialog from beginning to end. The editor and the question about
  // deleting open inside its clicks, so both are queued before the command is run.
  dialogs_.Expect(ids::kDialog, [](QDialog& d) {
    auto* list = d.findChild<QTreeWidget*>(QString::fromLatin1(ids::kList));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(CPlanListDlg::kRule).toStdString(),
              "всеки месец на 5-о число");
    EXPECT_EQ(list->topLevelItem(0)->text(CPlanListDlg::kNext), QStringLiteral("05-01-2024"));
    EXPECT_EQ(list->topLevelItem(1)->text(CPlanListDlg::kNext), QStringLiteral("05-06-2024"));
    EXPECT_EQ(list->topLevelItem(0)->text(CPlanListDlg::kAmount), QStringLiteral("450.00 BGL"));
    list->setCurrentItem(list->topLevelItem(0));
    // Posts all three rents that were put off above, after which the next one is 5 April.
    Button(d, ids::kPostNow)->click();
    EXPECT_EQ(list->topLevelItem(0)->text(CPlanListDlg::kNext), QStringLiteral("05-04-2024"));
    list->setCurrentItem(list->topLevelItem(1));
    Button(d, ids::kChange)->click();  // the editor, below
    // The row is made current again after the editor closes, so that the deletion surely applies
    // to the second template.
    list->setCurrentItem(list->topLevelItem(1));
    Button(d, ids::kDelete)->click();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    d.reject();
  });
  dialogs_.Expect(plan_template_ids::kDialog, [](QDialog& d) {
    d.findChild<QCheckBox*>(QString::fromLatin1(plan_template_ids::kAutoPost))->setChecked(true);
    Button(d, plan_template_ids::kOk)->click();
  });
  prompter_.ExpectMessageContaining("изтриете", "Потвърдете", MsgButtons::YesNo, MsgIcon::Question,
                                    MsgResult::Yes);
  Run(cmd::kPlannedOperations);
  // One operation of the register and three rents.
  EXPECT_EQ(app->Doc().GetOperationCount(), 4);
  EXPECT_EQ(StatusNote(), "Записани планирани операции: 3");
  const Plan written = OnDisk();
  ASSERT_EQ(written.templates.size(), 1u);
  // The rent's template and its three records remain, so deleting one template leaves the other's
  // history alone.
  EXPECT_EQ(written.templates[0].id, 1);
  EXPECT_EQ(written.records.size(), 3u);
}

TEST_F(PlanCommandsTest, ATemplateWhoseCategoryIsGoneIsListedAndNotPosted) {
  PlanTemplate lost = rent_;
  // No category of the register has the id 99, so the template points to nothing.
  lost.categoryId = 99;
  auto app = StartWith({lost});
  poster_.RunPending();  // nothing due: no dialog
  dialogs_.Expect(plan_list_ids::kDialog, [](QDialog& d) {
    auto* list = d.findChild<QTreeWidget*>(QString::fromLatin1(plan_list_ids::kList));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // In place of a date the list says that the template is not posted, and the tooltip must hold
    // some explanation.
    EXPECT_EQ(list->topLevelItem(0)->text(CPlanListDlg::kNext).toStdString(), "не се записва");
    EXPECT_FALSE(list->topLevelItem(0)->toolTip(CPlanListDlg::kNext).isEmpty());
    d.reject();
  });
  Run(cmd::kPlannedOperations);
  EXPECT_EQ(app->Doc().GetOperationCount(), 1);
}

TEST_F(PlanCommandsTest, BudgetsAreKeptInLevaShownInEuroAndAnOverrunIsNoted) {
  // Set before the start, so the program opens already showing euro.
  settings_.Set(kShowInEuroSetting, 1);
  auto app = StartWith({});
  poster_.RunPending();
  namespace ids = budgets_ids;
  dialogs_.Expect(ids::kDialog, [](QDialog& d) {
    auto* tree = d.findChild<QTreeWidget*>(QString::fromLatin1(ids::kTree));
    const auto found = tree->findItems(QStringLiteral("Храна"), Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.front());
    d.findChild<QLineEdit*>(QString::fromLatin1(ids::kExpense))->setText(QStringLiteral("100"));
    Button(d, ids::kOk)->click();
  });
  Run(cmd::kBudgets);
  const Plan written = OnDisk();
  ASSERT_EQ(written.budgets.size(), 1u);
  EXPECT_EQ(written.budgets[0].categoryId, builder_.CategoryId("Храна"));
  EXPECT_EQ(written.budgets[0].period, BudgetPeriod::Month);
  // The 100 typed are taken as euro and stored in leva, 195.583 at the fixed rate. The plan itself
  // doesn't depend on how the figures are shown.
  EXPECT_DOUBLE_EQ(written.budgets[0].amountBGL, EuroInLeva(100.0));

  // Shown again in euro, as typed.
  dialogs_.Expect(ids::kDialog, [](QDialog& d) {
    auto* tree = d.findChild<QTreeWidget*>(QString::fromLatin1(ids::kTree));
    const auto found = tree->findItems(QStringLiteral("Храна"), Qt::MatchRecursive);
    // The stored leva have to come back as the figure typed, without a rounding difference.
    EXPECT_EQ(found.front()->text(CBudgetsDlg::kExpenseAmount), QStringLiteral("100.00"));
    d.reject();
  });
  Run(cmd::kBudgets);

  // A saved operation over the month's budget: said in the status bar, no message.
  app->Doc().AddOperation(DateTime::FromCivil(2024, 3, 14), Cp("Месо"), kExpense,
                          builder_.CategoryId("Храна"), 200.0, kBaseCurrencyId, 200.0, Text(),
                          kPaid, 0);
  // The 3 leva for bread and the 200 for meat make 203, and 203 / 1.95583 = 103.79 euro against a
  // budget of 100.
  EXPECT_EQ(StatusNote(), "Храна: 103.79 EUR при бюджет 100.00 EUR за март 2024");
}

TEST_F(PlanCommandsTest, APlanThatCannotBeWrittenIsToldAndNothingIsPostedOrChanged) {
  auto app = StartWith({rent_});
  // A folder at the companion's name, once it was read: the safe writer will not replace it.
  std::filesystem::remove(PlanPathFor(path_));
  // The plan was already read at the opening, so the due dialog still appears. Only the writing
  // fails.
  std::filesystem::create_directory(PlanPathFor(path_));
  ExpectDue({D(2024, 1, 5), D(2024, 2, 5), D(2024, 3, 5)}, due::kPost);
  prompter_.ExpectMessageContaining("Планираните операции не са записани в регистъра", "",
                                    MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  poster_.RunPending();
  // A posting whose records can't be written has to leave the register untouched. Otherwise the
  // same rents would be asked again later and posted twice.
  EXPECT_EQ(app->Doc().GetOperationCount(), 1);
  EXPECT_FALSE(app->Doc().IsModified());

  dialogs_.Expect(budgets_ids::kDialog, [](QDialog& d) {
    auto* tree = d.findChild<QTreeWidget*>(QString::fromLatin1(budgets_ids::kTree));
    tree->setCurrentItem(tree->topLevelItem(0));
    d.findChild<QLineEdit*>(QString::fromLatin1(budgets_ids::kExpense))
        ->setText(QStringLiteral("50"));
    Button(d, budgets_ids::kOk)->click();
  });
  prompter_.ExpectMessageContaining("Планът не е записан", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  Run(cmd::kBudgets);
  // The failed budget must not stay in memory either, or the program would show a plan that
  // differs from the one on the disk.
  EXPECT_TRUE(app->Plans().Current().budgets.empty());
}

TEST(PlanMidnight, TheTimerWaitsUntilTheNextDayBegins) {
  // One second is left of the day and one more is added, so the timer fires just after midnight,
  // when the new date surely holds.
  EXPECT_EQ(MillisecondsToMidnight(DateTime::FromCivil(2024, 3, 15, 23, 59, 59)), 2000);
  // At midnight exactly the wait is a whole day of 86400 seconds plus the extra one, never zero,
  // so the timer cannot fire over and over within the same moment.
  EXPECT_EQ(MillisecondsToMidnight(DateTime::FromCivil(2024, 3, 15, 0, 0, 0)), 86401000);
}

}  // namespace
}  // namespace taliro
