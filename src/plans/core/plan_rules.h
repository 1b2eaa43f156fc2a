#pragma once
// The plan's rules around one template and the budgets: what the operation editor would refuse
// in a template, a template made from an operation, and the status bar's note when a saved
// operation brings its category over the budget. Texts are UTF-8, translated.

#include <cstdint>
#include <optional>
#include <string>

#include "model/plan.h"
#include "model/taliro_doc.h"
#include "model/value_unit.h"

namespace taliro {

// Empty when the template may be kept; else the first refusal: the editor's (description,
// category chosen, a payment; each payment's amount and value), then a type other than income
// or expense, a payment whose currency the document lacks, a rate below 0, then the rule's
// (PlanRuleProblem). A category the document lacks is not a refusal here: see below.
std::string PlanTemplateProblem(const PlanTemplate& t, const CTaliroDoc& doc);

// The template names a category (id >= 1) the document lacks: it is shown, and not posted
// until mended.
bool PlanTemplateMissingCategory(const PlanTemplate& t, const CTaliroDoc& doc);

// The document's id of a payment's currency: its id while the document has it, else the one
// with its code; kUnknownCurrencyId for the euro the document does not have yet (posting adds
// it, as the editor's save does); nothing when the document lacks the currency.
std::optional<int32_t> PlannedCurrencyId(const PlannedPayment& p, const CTaliroDoc& doc);

// The template of the operation the record belongs to (all the payments of its group, in
// document order, the shared fields from the first, as the editor opens it): a foreign currency
// other than the euro keeps each payment's rate (value ÷ amount to six decimals, as the
// editor's field shows it); BGL and the euro keep none. The rule: monthly on the operation's
// day, from that day's occurrence in the next month. Nothing when there is no such record or
// its date is outside the calendar. The id is 0: the plan gives it.
std::optional<PlanTemplate> PlanTemplateFromOperation(const CTaliroDoc& doc, int32_t operationId);

// "" or the status bar's note that the saved operation (a record of it; the whole group counts)
// brought a budget over: its category's or an enclosing one's, of its kind (income budgets
// count income, expense budgets everything else, as the category report does), for the month
// or the year of its date, with its subcategories. Over means above the budget to the cent with
// the operation and not without it. "Храна: 412.30 BGL при бюджет 400.00 BGL за януари 2026";
// several budgets, the nearest first, are joined by "; ". Figures in the unit (BGL unless
// asked); the comparison is in BGL, as the budget is kept.
std::string BudgetOverrunNote(const Plan& plan, const CTaliroDoc& doc, const Operation& saved,
                              const ValueUnit& unit = {});

}  // namespace taliro
