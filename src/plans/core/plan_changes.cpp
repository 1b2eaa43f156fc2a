#include "plans/core/plan_changes.h"

#include <algorithm>

#include "model/translate.h"
#include "plans/core/plan_keeper.h"

namespace taliro {

Message ReadOnlyPlanMessage(const std::string& reason) {
  return {reason + Tr("PlanChanges", "\nПланът е само за четене и не може да бъде променян."), "",
          MsgButtons::Ok, MsgIcon::Exclamation};
}

Message PlanNotWrittenMessage(const std::string& error) {
  return {Tr("PlanChanges", "Планът не е записан и промяната е отменена.\n") + error, "",
          MsgButtons::Ok, MsgIcon::Exclamation};
}

std::optional<Message> ChangePlan(PlanKeeper& keeper, const std::function<void(Plan&)>& change) {
  if (keeper.ReadOnly()) return ReadOnlyPlanMessage(keeper.ReadOnlyReason());
  const Plan before = keeper.Current();
  change(keeper.Current());
  std::string error;
  if (!keeper.Write(error)) {
    keeper.Current() = before;
    return PlanNotWrittenMessage(error);
  }
  keeper.Changed();
  return std::nullopt;
}

int32_t NextTemplateId(Plan& plan) {
  int32_t last = plan.lastTemplateId;
  for (const PlanTemplate& t : plan.templates) last = std::max(last, t.id);
  plan.lastTemplateId = last + 1;
  return plan.lastTemplateId;
}

}  // namespace taliro
