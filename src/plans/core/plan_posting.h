#pragma once
// Due occurrences and their posting as ordinary operations: idempotent and crash-safe (the
// companion's record is written first, then the operations enter the document).
//
// An occurrence counts as posted only while every operation its record names is in the
// document: an undone posting, or a crash after the companion was written and before the
// document was, makes it due again, and its next posting replaces the record.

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
// skipped, oldest first (templates in plan order on one day); a template that cannot be
// posted (PostingProblem) is left out. Computed from the rules, not from the register.
std::vector<DueOccurrence> DueOccurrences(const Plan& plan, const CTaliroDoc& doc, PlanDay until);

// Why the template's occurrences cannot be posted into doc now (UTF-8, an interface text), or
// empty: its category or a currency the document lacks, a foreign currency with no rate of its
// own and none to average in the document, a value in BGL the editor would refuse.
std::string PostingProblem(const PlanTemplate& t, const CTaliroDoc& doc);

// The payment lines one occurrence becomes (ids and masterOpId not yet given: posting gives
// several lines one new masterOpId, as the editor saves them): date the day at 00:00, BGL as it is,
// EUR at the fixed rate (or the template's own), another currency at the template's rate or,
// without one, the document's averaged rate of it. Empty when PostingProblem is not.
std::vector<Operation> OperationsForOccurrence(const PlanTemplate& t, PlanDay day,
                                               const CTaliroDoc& doc);

// Writes the records through writeCompanion first, then adds the operations in one change
// batch (UndoKind::PlanPosting). Nothing is added when the companion cannot be written.
// Occurrences already posted, repeated, of a template gone or that cannot be posted are
// passed over.
struct PostOutcome {
  int posted = 0;
  std::vector<int32_t> operationIds;  // the records added, in order
  std::string error;                  // UTF-8; empty on success
};
using CompanionWriter = std::function<bool(const Plan& plan, std::string& error)>;
PostOutcome PostOccurrences(Plan& plan, CTaliroDoc& doc, const std::vector<DueOccurrence>& due,
                            const CompanionWriter& writeCompanion);
// Records them as skipped (replacing a posted record whose operations are gone); the caller
// writes the companion.
void SkipOccurrences(Plan& plan, const std::vector<DueOccurrence>& due);

// Whether the occurrence's record is a skip, or a posting whose operations are all in doc.
bool IsHandled(const PlanOccurrenceRecord& record, const CTaliroDoc& doc);
// At open: the records of postings the document never received (an operation id above the
// last it issued: a crash between the two writes) are dropped, so that ids the document issues
// again never look posted. A posting whose operations were deleted later stays, counting as not
// posted (IsHandled) until it is posted again. Answers how many were dropped.
size_t ForgetRecordsWithoutOperations(Plan& plan, const CTaliroDoc& doc);
// The same for the plan of a document known by its last issued operation id (another copy's).
size_t ForgetRecordsAbove(Plan& plan, int32_t lastOperationId);

}  // namespace taliro
