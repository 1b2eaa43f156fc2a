/*
 * Checks the rules around plan templates and budgets: what makes a template unacceptable, how an
 * existing operation becomes a monthly template, and when saving an operation earns a budget note.
 * The fixture builds a document with nested categories and two currencies under a fixed clock, and
 * its Add helper puts operations in and returns their ids. Budget notes are worked out from what
 * the document already holds, so the operation in question has to be added before the note is
 * asked for, and sums build up from one check to the next.
 */
#include "plans/core/plan_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/text_forms.h"
#include "output/core/category_report.h"

namespace taliro {
namespace {

PlanDay D(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day).DayNumber();
}

// Бит > Храна > Плодове, and a currency of each kind.
class PlanRules : public testing::Test {
 protected:
  PlanRules() : clock(DateTime::FromCivil(2026, 1, 20, 10, 0, 0)), doc(clock) {
    // The second argument is the parent's id, so a parent has to be added before its children. The
    // tests use the ids noted here as plain numbers.
    doc.AddCategory(Cp("Бит"), 0);      // 1
    doc.AddCategory(Cp("Храна"), 1);    // 2
    doc.AddCategory(Cp("Плодове"), 2);  // 3
    doc.AddCategory(Cp("Заплата"), 0);  // 4
    doc.AddCurrency("USD");             // 1
    doc.AddCurrency("EUR");             // 2
  }
  // With sum left at 0.0 the amount is taken as sumBGL, which suits an operation in BGL; one in
  // another currency passes both. A shared non-zero master joins operations into a group.
  int32_t Add(int year, int month, int day, int32_t category, double sumBGL,
              int32_t type = kExpense, int32_t master = 0, double sum = 0.0,
              int32_t currency = kBaseCurrencyId, int32_t paid = kPaid) {
    doc.AddOperation(Operation(0, DateTime::FromCivil(year, month, day), Text(Cp("Пазар")), type,
                               category, sum != 0.0 ? sum : sumBGL, currency, sumBGL,
                               Text(Cp("бел.")), paid, master));
    return doc.LastOperationId();
  }
  FixedClock clock;
  CTaliroDoc doc;
};

// A template with nothing to refuse, from which the cases below each spoil one thing. That way the
// message must come from the changed field.
PlanTemplate Sound() {
  PlanTemplate t;
  t.descr = Cp("Наем");
  t.type = kExpense;
  t.categoryId = 2;
  t.payments = {{500.0, kBaseCurrencyId, "BGL", 0.0, true}};
  t.rule.first = D(2026, 2, 5);
  t.rule.day = 5;
  return t;
}

TEST_F(PlanRules, TemplateRefusalsAreTheEditorsThenTheRules) {
  // Builds a fresh template for every call, so a change does not carry over into another case.
  const auto with = [](auto change) {
    PlanTemplate t = Sound();
    change(t);
    return t;
  };
  // The amount is judged as rounded to the cent, so 0.004 counts as 0.00 and is refused as
  // missing. The limit of 1e12 holds for the amount and for its value in BGL alike: 2e12 fails the
  // first, 9e11 at a rate of 2.0 gives 1.8e12 and fails the second.
  const struct {
    const char* name;
    PlanTemplate t;
    std::string problem;
  } cases[] = {
      {"sound", Sound(), ""},
      {"the euro the document may add", with([](PlanTemplate& t) {
         t.payments = {{100.0, 77, "EUR", 0.0, false}};
       }),
       ""},
      {"a currency found by its code", with([](PlanTemplate& t) {
         t.payments = {{100.0, 99, "USD", 1.7, true}};
       }),
       ""},
      {"no description", with([](PlanTemplate& t) { t.descr.clear(); }),
       "Моля, въведете описание на операцията."},
      {"no category", with([](PlanTemplate& t) { t.categoryId = 0; }), "Моля, изберете категория!"},
      {"no payment", with([](PlanTemplate& t) { t.payments.clear(); }),
       "Моля, въведете поне eдно плащане по операцията!"},
      {"an amount of 0.00", with([](PlanTemplate& t) { t.payments[0].sum = 0.004; }),
       "Не сте указали сума."},
      {"an amount too large", with([](PlanTemplate& t) { t.payments[0].sum = 2e12; }),
       "Сумата е твърде голяма (най-много 1000000000000)."},
      {"a value too large at its rate", with([](PlanTemplate& t) {
         t.payments = {{9e11, 1, "USD", 2.0, true}};
       }),
       "Сумата в BGL е твърде голяма (най-много 1000000000000)."},
      {"neither income nor expense", with([](PlanTemplate& t) { t.type = 0; }),
       "Операцията трябва да е приход или разход."},
      {"a currency the document lacks", with([](PlanTemplate& t) {
         t.payments = {{10.0, 5, "GBP", 2.2, true}};
       }),
       "Документът няма валута GBP."},
      {"a rate below 0", with([](PlanTemplate& t) {
         t.payments = {{10.0, 1, "USD", -1.0, true}};
       }),
       "Курсът не може да е отрицателен."},
      {"the rule's", with([](PlanTemplate& t) { t.rule.day = 32; }),
       "Денят от месеца трябва да е от 1 до 31."},
      {"a category the document lacks is no refusal",
       with([](PlanTemplate& t) { t.categoryId = 40; }), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanTemplateProblem(c.t, doc), c.problem) << c.name;

  EXPECT_FALSE(PlanTemplateMissingCategory(Sound(), doc));
  PlanTemplate gone = Sound();
  gone.categoryId = 40;
  // A missing category is reported apart from the refusals, so such a template can still be kept,
  // though it cannot be posted.
  EXPECT_TRUE(PlanTemplateMissingCategory(gone, doc));
  // The id is tried first and then the code: 99 is unknown, but USD is currency 1. Without a match
  // by either, as for GBP, there is no value.
  EXPECT_EQ(PlannedCurrencyId({1.0, 99, "USD", 1.0, true}, doc), 1);
  EXPECT_EQ(PlannedCurrencyId({1.0, 2, "EUR", 0.0, true}, doc), 2);
  EXPECT_EQ(PlannedCurrencyId({1.0, 0, "BGL", 0.0, true}, doc), kBaseCurrencyId);
  EXPECT_EQ(PlannedCurrencyId({1.0, 9, "GBP", 0.0, true}, doc), std::nullopt);
}

TEST_F(PlanRules, TemplateFromAnOperationTakesItsWholeGroup) {
  Add(2026, 1, 2, 3, 5.0);  // another operation
  const int32_t master = doc.NewMasterOpId();
  const int32_t first = Add(2026, 1, 31, 2, 100.0, kExpense, master);
  Add(2026, 1, 31, 2, 19.56, kExpense, master, 10.0, 2);  // EUR
  // The rate is worked back from the stored amounts: 17.1234567 / 10 = 1.71234567, kept to six
  // decimals as 1.712346. The euro above gets 0.0 instead, because 10 * 1.95583 rounds to its
  // 19.56 and the fixed rate already explains it.
  const int32_t usd = Add(2026, 1, 31, 2, 17.1234567, kExpense, master, 10.0, 1, kUnpaid);
  const auto t = PlanTemplateFromOperation(doc, usd);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->id, 0);
  EXPECT_EQ(t->descr, Cp("Пазар"));
  EXPECT_EQ(t->notes, Cp("бел."));
  EXPECT_EQ(t->type, kExpense);
  EXPECT_EQ(t->categoryId, 2);
  const std::vector<PlannedPayment> payments = {{100.0, kBaseCurrencyId, "BGL", 0.0, true},
                                                {10.0, 2, "EUR", 0.0, true},
                                                {10.0, 1, "USD", 1.712346, false}};
  EXPECT_EQ(t->payments, payments);
  // Day 31 falls on February's last day.
  EXPECT_EQ(t->rule.every, PlanEvery::Month);
  EXPECT_EQ(t->rule.monthDay, PlanMonthDay::OnDay);
  EXPECT_EQ(t->rule.day, 31);
  // The first occurrence lies in the month after the operation. February 2026 has no day 31, so it
  // falls on the 28th, while rule.day keeps 31 for the longer months.
  EXPECT_EQ(t->rule.first, D(2026, 2, 28));
  EXPECT_EQ(t->rule.end, PlanEnd::Never);
  EXPECT_EQ(PlanTemplateProblem(*t, doc), "");
  // Starting from another member of the group gives the same payments in the same order.
  EXPECT_EQ(PlanTemplateFromOperation(doc, first)->payments, payments);

  const auto alone = PlanTemplateFromOperation(doc, Add(2026, 12, 15, 4, 2000.0, kIncome));
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->payments.size(), 1u);
  EXPECT_EQ(alone->type, kIncome);
  // The next month after December is January of the following year.
  EXPECT_EQ(alone->rule.first, D(2027, 1, 15));
  EXPECT_FALSE(PlanTemplateFromOperation(doc, 999));
}

TEST_F(PlanRules, BudgetNoteOnlyWhenTheSaveBringsItOver) {
  Plan plan;
  // The second field tells an income budget (true) from an expense one (false). A budget also
  // covers the subcategories of its category.
  plan.budgets = {{2, false, BudgetPeriod::Month, 400.0},
                  {1, false, BudgetPeriod::Year, 1000.0},
                  {4, true, BudgetPeriod::Month, 10.0}};
  Add(2026, 1, 3, 2, 300.0);
  Add(2026, 1, 4, 3, 50.0);            // a subcategory counts
  Add(2026, 1, 5, 2, 900.0, kIncome);  // income does not count against an expense budget
  Add(2025, 12, 31, 2, 500.0);         // nor another month
  // Outside January's budget, but it does count towards the year budget of category 1, which
  // stands at 912.30 after the saves below and so gives no note yet.
  Add(2026, 2, 1, 2, 500.0);
  const int32_t master = doc.NewMasterOpId();
  Add(2026, 1, 15, 3, 40.0, kExpense, master);
  const int32_t saved = Add(2026, 1, 15, 3, 22.30, kExpense, master);  // the group is 62.30
  // January comes to 300 + 50 + 40 + 22.30 = 412.30. Without the saved group it was 350.00, within
  // the 400.00, so this save is the one that crosses the budget.
  EXPECT_EQ(BudgetOverrunNote(plan, doc, doc.GetOperation(saved)),
            "Храна: 412.30 BGL при бюджет 400.00 BGL за януари 2026");

  // The same figure as the category report's cell.
  ReportRequest request;
  request.from = DateTime::FromCivil(2026, 1, 1);
  request.to = DateTime::FromCivil(2026, 1, 31);
  std::string reason;
  const auto report = BuildCategoryReport(doc, request, false, reason);
  ASSERT_TRUE(report);
  bool found = false;
  for (const ReportRow& row : report->rows)
    if (row.kind == ReportRowKind::Category && row.categoryId == 2) {
      EXPECT_EQ(FormatMoney(row.cells[0]), "412.30");
      found = true;
    }
  EXPECT_TRUE(found);

  // Already over: no note. Then the month's and the parent's year budget at once, the nearest
  // first.
  EXPECT_EQ(BudgetOverrunNote(plan, doc, doc.GetOperation(Add(2026, 1, 20, 2, 1.0))), "");
  // Saved in category 3, it counts for the budgets of both categories above it. March starts from
  // nothing and reaches 1500.00; the year goes from 913.30 to 2413.30, across 1000.00.
  EXPECT_EQ(BudgetOverrunNote(plan, doc, doc.GetOperation(Add(2026, 3, 1, 3, 1500.0))),
            "Храна: 1500.00 BGL при бюджет 400.00 BGL за март 2026; Бит: 2413.30 BGL при бюджет "
            "1000.00 BGL за 2026");

  // Income budgets count income; an amount to the cent on the budget is not over it.
  EXPECT_EQ(BudgetOverrunNote(plan, doc, doc.GetOperation(Add(2026, 1, 9, 4, 10.0, kIncome))), "");
  EXPECT_EQ(BudgetOverrunNote(plan, doc, doc.GetOperation(Add(2026, 1, 9, 4, 0.01, kIncome))),
            "Заплата: 10.01 BGL при бюджет 10.00 BGL за януари 2026");

  // In euro where the display is.
  EXPECT_EQ(BudgetOverrunNote(plan, doc, doc.GetOperation(Add(2026, 4, 1, 2, 1955.83)),
                              ValueUnit::Euro(doc)),
            "Храна: 1000.00 EUR при бюджет 204.52 EUR за април 2026");
}

}  // namespace
}  // namespace taliro
