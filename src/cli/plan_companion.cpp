/*
 * Carries a document's plan from storage to a command that changes it and back, turning each
 * storage status into an exit code and, where needed, a complaint. The caller's plan is emptied
 * before the read status is examined, so it holds stored data only after a good read. Saving can
 * succeed and still complain.
 */
#include "cli/plan_companion.h"

#include "plans/core/plan_posting.h"
#include "storage/plan_file.h"

namespace taliro::cli {

int ReadCompanion(const std::string& path, const CTaliroDoc& doc, CompanionUse use, CliIo& io,
                  Plan& plan) {
  PlanReadResult read = ReadPlanFile(path);
  const std::string file = PlanPathFor(path);
  plan = Plan();
  switch (read.status) {
    case PlanReadResult::Status::Missing: return kExitOk;
    case PlanReadResult::Status::Ok:
      plan = std::move(read.plan);
      ForgetRecordsWithoutOperations(plan, doc);
      return kExitOk;
    case PlanReadResult::Status::Damaged:
      // Only Add goes on after damage, with the plan still empty from the reset above.
      if (use == CompanionUse::Add) {
        Complain(io, file + ": " + read.reason + "; започва се празен план");
        return kExitOk;
      }
      Complain(io, file + ": " + read.reason);
      return kExitUnreadable;
    case PlanReadResult::Status::Newer:
    case PlanReadResult::Status::OtherDocument: break;
  }
  Complain(io, file + ": " + read.reason + "; планът не се използва");
  return kExitUnreadable;
}

int WriteCompanion(const std::string& path, const Plan& plan, CliIo& io) {
  const PlanWriteResult result = WritePlanFile(path, plan, PlanWriting{});
  // Reported before the write's outcome is checked, so the rename is known even when writing then
  // fails.
  if (!result.movedAside.empty())
    Complain(io, "повреденият план е преименуван на " + result.movedAside);
  if (!result.written) {
    Complain(io, result.error);
    return kExitUnreadable;
  }
  if (!result.backupError.empty())
    Complain(io, "резервното копие на плана не е записано: " + result.backupError);
  return kExitOk;
}

}  // namespace taliro::cli
