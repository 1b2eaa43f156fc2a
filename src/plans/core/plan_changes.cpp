#include "plans/core/plan_changes.h"

#include <algorithm>

#include "model/translate.h"
#include "plans/core/plan_keeper.h"
#include "storage/plan_file.h"

namespace taliro {

Message ReadOnlyPlanMessage(const std::string& documentPath) {
  const std::string file = documentPath.empty() ? std::string() : PlanPathFor(documentPath);
  return {Tr("PlanChanges", "Планът на документа е само за четене: файлът „") + file +
              Tr("PlanChanges",
                 "“ е записан от по-нова версия на програмата или е на друг документ.\n"
                 "Промените в плана не се приемат."),
          "", MsgButtons::Ok, MsgIcon::Exclamation};
}

Message PlanNotWrittenMessage(const std::string& error) {
  return {Tr("PlanChanges", "Планът не е записан и промяната е отменена.\n") + error, "",
          MsgButtons::Ok, MsgIcon::Exclamation};
}

std::optional<Message> ChangePlan(PlanKeeper& keeper, const std::string& documentPath,
                                  const std::function<void(Plan&)>& change) {
  if (keeper.ReadOnly()) return ReadOnlyPlanMessage(documentPath);
  const Plan before = keeper.Current();
  change(keeper.Current());
  std::string error;
  if (!keeper.Write(error)) {
    keeper.Current() = before;
    return PlanNotWrittenMessage(error);
  }
  return std::nullopt;
}

int32_t NextTemplateId(Plan& plan) {
  int32_t last = plan.lastTemplateId;
  for (const PlanTemplate& t : plan.templates) last = std::max(last, t.id);
  plan.lastTemplateId = last + 1;
  return plan.lastTemplateId;
}

}  // namespace taliro
