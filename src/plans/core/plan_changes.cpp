/*
 * Changes a plan so that memory and file stay alike, and words the messages for when that fails.
 * ChangePlan works on a copy and reaches the plan through PlanSource, of which KeptPlan passes the
 * calls on to the PlanKeeper.
 */
#include "plans/core/plan_changes.h"

#include <algorithm>

#include "model/translate.h"
#include "plans/core/plan_keeper.h"

namespace taliro {

Plan& KeptPlan::Current() { return keeper_.Current(); }

// An empty text means the plan can be changed, so the keeper's reason is passed on only while it
// is read-only.
std::string KeptPlan::ReadOnlyReason() const {
  return keeper_.ReadOnly() ? keeper_.ReadOnlyReason() : std::string();
}

bool KeptPlan::Write(const Plan& plan, std::string& error) { return keeper_.Writer()(plan, error); }

void KeptPlan::Changed() { keeper_.Changed(); }

Message ReadOnlyPlanMessage(const std::string& reason) {
  return {reason + Tr("PlanChanges", "\nПланът е само за четене и не може да бъде променян."), "",
          MsgButtons::Ok, MsgIcon::Exclamation};
}

Message PlanNotWrittenMessage(const std::string& error) {
  return {Tr("PlanChanges", "Планът не е записан и промяната е отменена.\n") + error, "",
          MsgButtons::Ok, MsgIcon::Exclamation};
}

Message PostingNotDoneMessage(const std::string& error) {
  return {Tr("PlanChanges",
             "Планираните операции не са записани в регистъра: планът не може да бъде "
             "записан.\n") +
              error,
          "", MsgButtons::Ok, MsgIcon::Exclamation};
}

std::optional<Message> ChangePlan(PlanSource& source, const std::function<void(Plan&)>& change) {
  const std::string reason = source.ReadOnlyReason();
  if (!reason.empty()) return ReadOnlyPlanMessage(reason);
  Plan changed = source.Current();
  change(changed);
  std::string error;
  if (!source.Write(changed, error)) return PlanNotWrittenMessage(error);
  // Reached only after the write succeeded; the windows are told last, so they read the new plan.
  source.Current() = std::move(changed);
  source.Changed();
  return std::nullopt;
}

// With a last id of 4 and templates 2 and 7 the next is 8. lastTemplateId is not lowered when a
// template goes, so its id is not given again.
int32_t NextTemplateId(Plan& plan) {
  int32_t last = plan.lastTemplateId;
  for (const PlanTemplate& t : plan.templates) last = std::max(last, t.id);
  plan.lastTemplateId = last + 1;
  return plan.lastTemplateId;
}

}  // namespace taliro
