#include "plans/core/plan_posting.h"

namespace taliro {

// Placeholders until posting lands.
std::vector<DueOccurrence> DueOccurrences(const Plan&, const CTaliroDoc&, PlanDay) { return {}; }
std::vector<Operation> OperationsForOccurrence(const PlanTemplate&, PlanDay, const CTaliroDoc&) {
  return {};
}
PostOutcome PostOccurrences(Plan&, CTaliroDoc&, const std::vector<DueOccurrence>&,
                            const CompanionWriter&) {
  return {};
}
void SkipOccurrences(Plan&, const std::vector<DueOccurrence>&) {}

}  // namespace taliro
