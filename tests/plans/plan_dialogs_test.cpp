// The plan's dialogs alone: the template editor shows a template's every field and gives it back
// as it was, refuses what the rules refuse, and proposes the user's rate; the budgets grid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "plans/core/plan_rules.h"
#include "plans/ui/budgets_dlg.h"
#include "plans/ui/plan_template_dlg.h"
#include "support/document_builder.h"
#include "support/scripted_prompter.h"

namespace taliro {
namespace {

namespace ids = plan_template_ids;

// Rules hold their dates as day numbers, without a time of day.
PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// Holds a document with two categories, one under the other, and a template that passes the
// editor's checks as it stands. Each test copies the template and changes just what it is about,
// so a refusal can only come from that change. doc_ is built from clock_, which must therefore
// stay declared first.
class PlanDialogsTest : public ::testing::Test {
 protected:
  PlanDialogsTest() : clock_(DateTime::FromCivil(2026, 1, 10, 9)), doc_(clock_) {
    // The euro is left out on purpose of the currencies added here: a test below needs it to be
    // missing from the document.
    builder_.Currency("USD").Category("Жилище").Category("Ток", "Жилище");
    builder_.LoadInto(doc_);
    t_.descr = Cp("Наем");
    t_.type = kExpense;
    t_.categoryId = builder_.CategoryId("Жилище");
    t_.notes = Cp("по договор");
    // One payment in the base currency, with no rate, and one in another currency with its own
    // rate, so that both kinds pass through the editor.
    t_.payments = {{450.0, kBaseCurrencyId, "BGL", 0.0, true},
                   {20.0, builder_.CurrencyId("USD"), "USD", 1.7, false}};
    t_.rule.first = D(2026, 1, 5);
    t_.rule.day = 5;
  }
  void Press(QDialog& d, const char* id) {
    d.findChild<QPushButton*>(QString::fromLatin1(id))->click();
  }

  FixedClock clock_;
  CTaliroDoc doc_;
  DocumentBuilder builder_;
  ScriptedPrompter prompter_;
  PlanTemplate t_;
};

TEST_F(PlanDialogsTest, TheEditorGivesBackEveryRuleAsItShowedIt) {
  struct Case {
    const char* name;
    PlanRule rule;
  };
  PlanRule weekly{PlanEvery::Week, 2};
  weekly.first = D(2026, 1, 6);
  // -1 counts from the month's end and 5 is Friday. The first date is only where the rule starts:
  // 1 January 2026 is a Thursday, and the first last Friday after it is the 30th.
  PlanRule lastFriday{PlanEvery::Month, 1, PlanMonthDay::NthWeekday, 1, -1, 5, PlanWeekend::Keep};
  lastFriday.first = D(2026, 1, 1);
  lastFriday.end = PlanEnd::AfterTimes;
  lastFriday.times = 12;
  // Starts on 31 January 2026, a Saturday, so the rule's weekend setting matters from its very
  // first date.
  PlanRule monthEnd{PlanEvery::Month, 3, PlanMonthDay::LastDay, 1, 1, 1, PlanWeekend::Before};
  monthEnd.first = D(2026, 1, 31);
  monthEnd.end = PlanEnd::OnDate;
  monthEnd.until = D(2027, 12, 31);
  // 29 February exists in leap years only; the day must come back as 29 and not be cut to 28.
  PlanRule yearly{PlanEvery::Year, 1, PlanMonthDay::OnDay, 29, 1, 1, PlanWeekend::After};
  yearly.first = D(2024, 2, 29);
  const Case cases[] = {{"every 2 weeks", weekly},
                        {"the last Friday, 12 times", lastFriday},
                        {"every 3 months' end, until a date", monthEnd},
                        {"29 February yearly, Monday after", yearly}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanTemplate t = t_;
    t.rule = c.rule;
    // Set apart from the fixture's template, so that the editor has to carry this flag as well.
    t.autoPost = true;
    // The services are left empty: accepting a template unchanged needs no proposed rate.
    CPlanTemplateDlg dlg(doc_, prompter_, {}, t, nullptr);
    Press(dlg, ids::kOk);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // Compares whole templates, so a field the editor does not carry over fails here even if no
    // widget shows it.
    EXPECT_EQ(dlg.Template(), t);
  }
}

TEST_F(PlanDialogsTest, TheDayAndTheCountReadAsWords) {
  CPlanTemplateDlg dlg(doc_, prompter_, {}, t_, nullptr);
  auto* day = dlg.findChild<QSpinBox*>(QString::fromLatin1(ids::kDay));
  auto* times = dlg.findChild<QSpinBox*>(QString::fromLatin1(ids::kTimes));
  // The ending follows the number as it is spoken, so 22 takes that of 2 and 28 that of 8; one
  // sample is taken for each of four endings.
  const std::pair<int, const char*> days[] = {
      {1, "1-во число"}, {5, "5-о число"}, {22, "22-ро число"}, {28, "28-мо число"}};
  for (const auto& [value, text] : days) {
    day->setValue(value);
    EXPECT_EQ(day->text(), QString::fromUtf8(text));
  }
  times->setValue(1);
  EXPECT_EQ(times->text(), QString::fromUtf8("1 път"));
  times->setValue(12);
  EXPECT_EQ(times->text(), QString::fromUtf8("12 пъти"));
}

TEST_F(PlanDialogsTest, TheEditorRefusesWithTheOperationEditorsAndTheRulesMessages) {
  // Everything else in the template is valid, so the missing description is the one thing to
  // refuse.
  PlanTemplate nameless = t_;
  nameless.descr.clear();
  CPlanTemplateDlg first(doc_, prompter_, {}, nameless, nullptr);
  prompter_.ExpectMessage("Моля, въведете описание на операцията.", "Липсват данни", MsgButtons::Ok,
                          MsgIcon::Stop, MsgResult::Ok);
  Press(first, ids::kOk);
  EXPECT_NE(first.result(), QDialog::Accepted);

  PlanTemplate ended = t_;
  ended.rule.end = PlanEnd::OnDate;
  // The end lies before the first date, 5 January 2026, so the rule would never fall due.
  ended.rule.until = D(2025, 12, 31);
  CPlanTemplateDlg second(doc_, prompter_, {}, ended, nullptr);
  // The expected text comes from the rules themselves: the test checks that the dialog passes
  // their message on, not how it is worded.
  prompter_.ExpectMessage(PlanTemplateProblem(ended, doc_), "", MsgButtons::Ok, MsgIcon::Stop,
                          MsgResult::Ok);
  Press(second, ids::kOk);
  EXPECT_NE(second.result(), QDialog::Accepted);

  // A payment the editor would refuse is not listed.
  CPlanTemplateDlg third(doc_, prompter_, {}, t_, nullptr);
  third.findChild<QLineEdit*>(QString::fromLatin1(ids::kAmount))->setText(QStringLiteral("0"));
  prompter_.ExpectMessage("Не сте указали сума.", "Липсват данни", MsgButtons::Ok, MsgIcon::Stop,
                          MsgResult::Ok);
  Press(third, ids::kAddChange);
  // Still the template's own two payments: the refused one was neither added nor put in place of
  // another.
  EXPECT_EQ(third.findChild<QTreeWidget*>(QString::fromLatin1(ids::kPayments))->topLevelItemCount(),
            2);
}

TEST_F(PlanDialogsTest, AnotherCurrencyTakesTheProposedRateAndTheEuroNone) {
  PlanTemplate t = t_;
  // Emptied so that the result holds just the payments added below, in the order they were added.
  t.payments.clear();
  PlanTemplateServices services;
  // The checks inside also guard against a needless question: were a rate asked for the euro, the
  // code would not be "USD" and the test would fail.
  services.suggestRate = [](const std::string& code, double amount) -> std::optional<double> {
    EXPECT_EQ(code, "USD");
    EXPECT_EQ(amount, 30.0);
    return 1.8;
  };
  CPlanTemplateDlg dlg(doc_, prompter_, services, t, nullptr);
  auto* amount = dlg.findChild<QLineEdit*>(QString::fromLatin1(ids::kAmount));
  auto* currency = dlg.findChild<QComboBox*>(QString::fromLatin1(ids::kCurrency));
  amount->setText(QStringLiteral("30"));
  currency->setCurrentIndex(currency->findText(QStringLiteral("USD")));
  // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user, so
  // the test sends the signal itself to have the rate proposed.
  emit currency->activated(currency->currentIndex());
  Press(dlg, ids::kAddChange);
  amount->setText(QStringLiteral("10"));
  currency->setCurrentIndex(currency->findText(QStringLiteral("EUR")));
  emit currency->activated(currency->currentIndex());
  Press(dlg, ids::kAddChange);
  Press(dlg, ids::kOk);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  ASSERT_EQ(dlg.Template().payments.size(), 2u);
  EXPECT_EQ(dlg.Template().payments[0].currencyCode, "USD");
  EXPECT_DOUBLE_EQ(dlg.Template().payments[0].rate, 1.8);
  // The euro, which the document lacks, at the fixed rate: kept as no rate of its own.
  EXPECT_EQ(dlg.Template().payments[1].currencyCode, "EUR");
  EXPECT_EQ(dlg.Template().payments[1].rate, 0.0);
  EXPECT_EQ(dlg.Template().payments[1].sum, 10.0);
}

TEST_F(PlanDialogsTest, TheBudgetGridKeepsWhatItDoesNotShowAndDropsAnEmptiedAmount) {
  const int32_t home = builder_.CategoryId("Жилище");
  // The flag tells income from expense. Category 99 is not in the document, so the grid has no row
  // for it, yet its budget must come back untouched.
  const std::vector<Budget> budgets = {{home, false, BudgetPeriod::Month, 400.0},
                                       {home, true, BudgetPeriod::Year, 12000.0},
                                       {99, false, BudgetPeriod::Month, 10.0}};
  MemorySettingsStore store;
  CBudgetsDlg dlg(doc_, prompter_, budgets, ValueUnit(), store, nullptr);
  auto* tree = dlg.findChild<QTreeWidget*>(QString::fromLatin1(budgets_ids::kTree));
  ASSERT_EQ(tree->topLevelItem(0)->text(CBudgetsDlg::kExpenseAmount), QStringLiteral("400.00"));
  EXPECT_EQ(tree->topLevelItem(0)->text(CBudgetsDlg::kIncomeEvery), QStringLiteral("година"));
  tree->setCurrentItem(tree->topLevelItem(0));
  // Emptying the amount removes the yearly income budget of 12000 altogether, instead of leaving
  // one of zero.
  dlg.findChild<QLineEdit*>(QString::fromLatin1(budgets_ids::kIncome))->clear();
  // A refused amount stays on its category until mended.
  auto* expense = dlg.findChild<QLineEdit*>(QString::fromLatin1(budgets_ids::kExpense));
  expense->setText(QStringLiteral("2000000000000"));
  prompter_.ExpectMessageContaining("Сумата на бюджета", "Бюджети", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  // Leaving the row is what has the amount checked. The message comes up, and the selection must
  // return to the row with the wrong amount, so the expectation is set before this line.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  expense->setText(QStringLiteral("350.5"));
  // Index 1 is the year, so the monthly 400.00 becomes a yearly 350.50.
  dlg.findChild<QComboBox*>(QString::fromLatin1(budgets_ids::kExpensePeriod))->setCurrentIndex(1);
  Press(dlg, budgets_ids::kOk);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  // Two of the three budgets are left: the changed expense and the one the grid never showed, in
  // their former order.
  EXPECT_EQ(dlg.Budgets(), (std::vector<Budget>{{home, false, BudgetPeriod::Year, 350.5},
                                                {99, false, BudgetPeriod::Month, 10.0}}));
}

}  // namespace
}  // namespace taliro
