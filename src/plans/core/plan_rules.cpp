/*
 * Checks templates against a document, derives a template from an existing operation, and words a
 * note when a saved operation takes a budget over its limit. PlannedCurrencyId matches a payment's
 * currency to the document, and PlanTemplateProblem relies on its answer to refuse a currency that
 * is lacking. Plan and document are only read here; what is found goes back to the caller as a
 * value or a text, where an empty one means there is nothing to tell.
 */
#include "plans/core/plan_rules.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "model/cp1251.h"
#include "model/euro.h"
#include "model/exact_sum.h"
#include "model/operation_checks.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "plans/core/plan_words.h"

namespace taliro {
namespace {

bool IsEuro(const std::string& code) { return code == kEuroCode; }

// The value in BGL a payment would have as the editor proposes it; 0 when only the posting
// can tell (a foreign currency without a rate takes the document's average then).
double ProposedValue(const PlannedPayment& p) {
  if (p.currencyId == kBaseCurrencyId) return p.sum;
  if (p.rate > 0.0) return ValueAtRate(p.sum, p.rate);
  if (IsEuro(p.currencyCode)) return EuroInLeva(p.sum);
  return 0.0;
}

// Rounding to whole cents keeps binary noise out of the budget comparison: 400.004 becomes 40000,
// the same as 400.00.
int64_t Cents(double value) { return std::llround(value * 100.0); }

// The category and every category under it, as the document's IsSubcategoryOf tells.
std::unordered_set<int32_t> Subtree(const CTaliroDoc& doc, int32_t categoryId) {
  std::unordered_set<int32_t> ids{categoryId};
  for (const Category& c : doc.Categories())
    if (doc.IsSubcategoryOf(c.id, categoryId)) ids.insert(c.id);
  return ids;
}

}  // namespace

std::optional<int32_t> PlannedCurrencyId(const PlannedPayment& p, const CTaliroDoc& doc) {
  if (p.currencyId == kBaseCurrencyId) return kBaseCurrencyId;
  // An id the document no longer has falls through to the code, so a currency that came back under
  // another id is still found.
  if (p.currencyId > 0 && doc.FindCurrency(p.currencyId) != nullptr) return p.currencyId;
  const int32_t byCode = doc.GetCurrencyId(p.currencyCode);
  if (byCode != kUnknownCurrencyId) return byCode;
  // The two answers differ for the caller: the unknown id is a euro still to be added, nullopt a
  // refusal.
  if (IsEuro(p.currencyCode)) return kUnknownCurrencyId;
  return std::nullopt;
}

std::string PlanTemplateProblem(const PlanTemplate& t, const CTaliroDoc& doc) {
  if (const auto refusal = CheckOperationFields(t.descr, t.categoryId, t.payments.size()))
    return refusal->text;
  // A pass of its own, so that the amounts of all payments are judged before the type, a currency
  // or a rate is.
  for (const PlannedPayment& p : t.payments)
    if (const auto refusal = CheckPaymentAmount(p.sum, ProposedValue(p))) return refusal->text;
  if (t.type != kIncome && t.type != kExpense)
    return Tr("Plan", "Операцията трябва да е приход или разход.");
  for (const PlannedPayment& p : t.payments) {
    if (!PlannedCurrencyId(p, doc))
      return WithArgs(Tr("Plan", "Документът няма валута %1."), {Cp1251ToUtf8(p.currencyCode)});
    // Negated so that NaN is refused too. 0 passes: it stands for a payment without a rate of its
    // own.
    if (!(p.rate >= 0.0) || !std::isfinite(p.rate))
      return Tr("Plan", "Курсът не може да е отрицателен.");
  }
  return PlanRuleProblem(t.rule);
}

bool PlanTemplateMissingCategory(const PlanTemplate& t, const CTaliroDoc& doc) {
  // An id below 1 means no category was chosen, which PlanTemplateProblem refuses.
  return t.categoryId >= 1 && doc.FindCategory(t.categoryId) == nullptr;
}

std::optional<PlanTemplate> PlanTemplateFromOperation(const CTaliroDoc& doc, int32_t operationId) {
  const Operation* record = doc.FindOperation(operationId);
  if (record == nullptr) return std::nullopt;
  const int32_t master = record->masterOpId;
  PlanTemplate t;
  DateTime date;
  bool first = true;
  for (const Operation& op : doc.Operations()) {
    // A masterOpId of 0 marks an operation standing alone; comparing by it would gather all the
    // ungrouped ones.
    if (master == 0 ? op.id != operationId : op.masterOpId != master) continue;
    if (first) {
      t.descr = op.descr.str();
      t.type = op.type == kIncome ? kIncome : kExpense;  // as the editor reads it
      t.categoryId = op.categoryId;
      t.notes = op.notes.str();
      date = op.date;
      first = false;
    }
    PlannedPayment p;
    // Read back from the shown text, so the template holds the amount as FormatMoney prints it,
    // not the stored double.
    ParseDecimal(FormatMoney(op.sum), p.sum);
    p.currencyId = op.currencyId;
    p.currencyCode = doc.GetCurrencyName(op.currencyId);
    p.paid = op.paid == kPaid;
    // 180.00 BGL for 100.00 gives the rate 1.8. A zero amount has no quotient, so its rate is left
    // unset.
    if (op.currencyId != kBaseCurrencyId && !IsEuro(p.currencyCode) && op.sum != 0.0)
      ParseDecimal(FormatRate(op.sumBGL / op.sum), p.rate);
    t.payments.push_back(p);
  }

  const CivilTime day = date.Civil();
  if (!day.inRange) return std::nullopt;
  PlanRule& r = t.rule;
  r.every = PlanEvery::Month;
  r.monthDay = PlanMonthDay::OnDay;
  r.day = day.day;
  // The next month's occurrence: its day, or its last day when it is shorter.
  const int year = day.year + (day.month == 12 ? 1 : 0);
  // December gives 12 % 12 + 1 = 1, with the year moved on above; March gives 4.
  const int month = day.month % 12 + 1;
  r.first = DateTime::FromCivil(year, month, 1).DayNumber();
  // Counted from the 1st, 31 days cover a month of any length. In a shorter month the span runs on
  // into the next one, so only the first occurrence is taken. An operation of 31 January starts on
  // February's last day, while r.day stays 31 for the months after.
  const std::vector<PlanDay> next = PlanOccurrences(r, r.first, r.first + 30);
  if (next.empty()) return std::nullopt;  // past the calendar's end
  r.first = next.front();
  return t;
}

std::string BudgetOverrunNote(const Plan& plan, const CTaliroDoc& doc, const Operation& saved,
                              const ValueUnit& unit) {
  const bool income = saved.type == kIncome;
  const CivilTime when = saved.date.Civil();
  if (doc.IsLocked() || !when.inRange || doc.FindOperation(saved.id) == nullptr) return {};
  // The same grouping as in PlanTemplateFromOperation: all lines of a group are taken out together
  // for the sum without it.
  const auto ofSaved = [&](const Operation& op) {
    return saved.masterOpId == 0 ? op.id == saved.id : op.masterOpId == saved.masterOpId;
  };

  // The budgets of its kind over its category, the nearest first.
  std::vector<const Budget*> budgets;
  for (const Budget& b : plan.budgets)
    if (b.income == income && doc.FindCategory(b.categoryId) != nullptr &&
        (b.categoryId == saved.categoryId || doc.IsSubcategoryOf(saved.categoryId, b.categoryId)))
      budgets.push_back(&b);
  // The budgets kept all lie on the saved category's line of ancestors, so asking which is under
  // the other is enough to order them.
  std::sort(budgets.begin(), budgets.end(), [&](const Budget* a, const Budget* b) {
    return doc.IsSubcategoryOf(a->categoryId, b->categoryId);
  });

  std::string note;
  for (const Budget* budget : budgets) {
    const int32_t categoryId = budget->categoryId;
    const bool yearly = budget->period == BudgetPeriod::Year;
    const PlanDay from = DateTime::FromCivil(when.year, yearly ? 1 : when.month, 1).DayNumber();
    const PlanDay to = (yearly ? DateTime::FromCivil(when.year + 1, 1, 1)
                               : DateTime::FromCivil(when.year, when.month + 1, 1))
                           .DayNumber() -
                       1;
    const std::unordered_set<int32_t> categories = Subtree(doc, categoryId);
    // all and without are in BGL and decide; shown is in the asked unit and serves the text only.
    ExactSum all, without, shown;
    for (const Operation& op : doc.Operations()) {
      if ((op.type == kIncome) != income || categories.count(op.categoryId) == 0) continue;
      const int64_t day = op.date.DayNumber();
      if (day < from || day > to) continue;
      all.Add(op.sumBGL);
      shown.Add(unit.Of(op));
      if (!ofSaved(op)) without.Add(op.sumBGL);
    }
    const int64_t limit = Cents(budget->amountBGL);
    // With a limit of 400.00, going from 390.00 to 412.30 is told. Reaching exactly 400.00 is not
    // over, and a total of 405.00 without the operation was over already, so neither gives a note.
    if (Cents(all.Value()) <= limit || Cents(without.Value()) > limit) continue;
    const std::string period =
        yearly
            ? std::to_string(when.year)
            : WithArgs(Tr("Plan", "%1 %2"), {PlanMonthName(when.month), std::to_string(when.year)});
    const std::string unitName = Cp1251ToUtf8(unit.Name());
    if (!note.empty()) note += "; ";
    note += WithArgs(
        Tr("Plan", "%1: %2 %3 при бюджет %4 %3 за %5"),
        {Cp1251ToUtf8(doc.GetCategoryName(categoryId)), Cp1251ToUtf8(FormatMoney(shown.Value())),
         unitName, Cp1251ToUtf8(FormatMoney(unit.FromLeva(budget->amountBGL))), period});
  }
  return note;
}

}  // namespace taliro
