#pragma once
// Due occurrences and their posting as ordinary operations: idempotent and crash-safe (the
// companion's record is written first, then the operations enter the document).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/taliro_doc.h"

namespace taliro {

struct DueOccurrence {
  int32_t templateId = 0;
  PlanDay day = 0;
  friend bool operator==(const DueOccurrence&, const DueOccurrence&) = default;
};

// Occurrences up to until (inclusive) neither posted (with their operations in doc) nor
// skipped, oldest first; a template whose category the document lacks is left out.
std::vector<DueOccurrence> DueOccurrences(const Plan& plan, const CTaliroDoc& doc, PlanDay until);

// The payment lines one occurrence becomes (ids not yet given).
std::vector<Operation> OperationsForOccurrence(const PlanTemplate& t, PlanDay day,
                                               const CTaliroDoc& doc);

// Writes the records through writeCompanion first, then adds the operations in one change
// batch (UndoKind::PlanPosting). Nothing is added when the companion cannot be written.
struct PostOutcome {
  int posted = 0;
  std::string error;  // UTF-8; empty on success
};
using CompanionWriter = std::function<bool(const Plan& plan, std::string& error)>;
PostOutcome PostOccurrences(Plan& plan, CTaliroDoc& doc, const std::vector<DueOccurrence>& due,
                            const CompanionWriter& writeCompanion);
void SkipOccurrences(Plan& plan, const std::vector<DueOccurrence>& due);

}  // namespace taliro
