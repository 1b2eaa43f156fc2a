#include "model/plan.h"

namespace taliro {

const PlanTemplate* Plan::FindTemplate(int32_t id) const {
  for (const PlanTemplate& t : templates)
    if (t.id == id) return &t;
  return nullptr;
}

const Budget* Plan::FindBudget(int32_t categoryId, bool income) const {
  for (const Budget& b : budgets)
    if (b.categoryId == categoryId && b.income == income) return &b;
  return nullptr;
}

// Placeholder until the rule engine lands.
std::vector<PlanDay> PlanOccurrences(const PlanRule&, PlanDay, PlanDay) { return {}; }
std::string PlanRuleProblem(const PlanRule&) { return {}; }

}  // namespace taliro
