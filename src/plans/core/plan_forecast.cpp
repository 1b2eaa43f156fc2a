/*
 * Works out the operations a plan would still bring in a span of days, and reads a plan for
 * reports run without a window. PlannedOperations first gathers the occurrences already handled,
 * then walks the templates and makes operations for the remaining days.
 */
#include "plans/core/plan_forecast.h"

#include <unordered_set>

#include "model/taliro_doc.h"
#include "model/translate.h"
#include "plans/core/plan_posting.h"
#include "storage/plan_file.h"

namespace taliro {
namespace {

// The occurrences the register holds already, as (template, day) keys.
uint64_t Key(int32_t templateId, PlanDay day) {
  // The template fills the upper 32 bits and the day the lower: template 3 on day 5 gives
  // 0x0000000300000005. Going through uint32_t keeps a negative day from spreading its sign over
  // the template's half.
  return static_cast<uint64_t>(static_cast<uint32_t>(templateId)) << 32 |
         static_cast<uint32_t>(static_cast<int32_t>(day));
}

}  // namespace

std::vector<Operation> PlannedOperations(const Plan& plan, const CTaliroDoc& doc, PlanDay from,
                                         PlanDay to) {
  std::vector<Operation> lines;
  if (from > to) return lines;
  std::unordered_set<uint64_t> dealt;
  for (const PlanOccurrenceRecord& r : plan.records)
    if (IsHandled(r, doc)) dealt.insert(Key(r.templateId, r.day));
  for (const PlanTemplate& t : plan.templates) {
    if (!PostingProblem(t, doc).empty()) continue;
    for (const PlanDay day : PlanOccurrences(t.rule, from, to)) {
      if (dealt.count(Key(t.id, day)) != 0) continue;
      std::vector<Operation> made = OperationsForOccurrence(t, day, doc);
      lines.insert(lines.end(), std::make_move_iterator(made.begin()),
                   std::make_move_iterator(made.end()));
    }
  }
  return lines;
}

std::vector<Operation> ForecastOperations(const Plan& plan, const CTaliroDoc& doc, DateTime to) {
  // Today is left out. A `to` of today or earlier gives from > to and so an empty list.
  return PlannedOperations(plan, doc, doc.GetClock().Now().DayNumber() + 1, to.DayNumber());
}

Plan PlanForReading(const std::string& documentPath, std::string& note) {
  note.clear();
  PlanReadResult read = ReadPlanFile(documentPath);
  switch (read.status) {
    case PlanReadResult::Status::Missing:
    case PlanReadResult::Status::Ok: return std::move(read.plan);
    case PlanReadResult::Status::Newer:
      note = PlanPathFor(documentPath) + ": " + read.reason;
      // The part that could be read is returned together with the note, so a note does not always
      // mean an empty plan.
      return std::move(read.plan);
    case PlanReadResult::Status::Damaged:
    case PlanReadResult::Status::OtherDocument: break;
  }
  note = PlanPathFor(documentPath) + ": " + read.reason + "; " +
         Tr("PlanForecast", "бюджетите и плановете му не са взети предвид");
  return Plan();
}

}  // namespace taliro
