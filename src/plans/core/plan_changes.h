#pragma once
// A change of the open document's plan from a window: refused while the plan is read-only,
// else made and written to the companion at once. A plan that cannot be written is put back as
// it was, so what the windows show is what the file holds.

#include <functional>
#include <optional>
#include <string>

#include "model/plan.h"
#include "model/prompter.h"

namespace taliro {

class PlanKeeper;

// Why the plan takes no change; reason (UTF-8) names its file.
Message ReadOnlyPlanMessage(const std::string& reason);
// The companion could not be written; error (UTF-8) says why.
Message PlanNotWrittenMessage(const std::string& error);

// Nothing when the change was made and written; else the message to show, the plan unchanged.
// The keeper's listener is told of a change kept.
std::optional<Message> ChangePlan(PlanKeeper& keeper, const std::function<void(Plan&)>& change);

// The id the next template gets (the plan's last one is raised).
int32_t NextTemplateId(Plan& plan);

}  // namespace taliro
