#pragma once
// A change of a plan from a window: refused while the plan is read-only, else made and written
// to the companion at once. A plan that cannot be written is put back as it was, so what the
// windows show is what the file holds.

#include <functional>
#include <optional>
#include <string>

#include "model/plan.h"
#include "model/prompter.h"
#include "plans/core/plan_posting.h"

namespace taliro {

class PlanKeeper;

// The plan a window changes: the open document's, or one of its own.
class PlanSource {
 public:
  virtual ~PlanSource() = default;
  virtual Plan& Current() = 0;
  // Why the plan takes no change (UTF-8, naming its file); empty while it does.
  virtual std::string ReadOnlyReason() const = 0;
  // Writes plan as the companion; false with error (UTF-8).
  virtual bool Write(const Plan& plan, std::string& error) = 0;
  // The plan changed: the windows showing it follow.
  virtual void Changed() {}
  CompanionWriter Writer() {
    return [this](const Plan& plan, std::string& error) { return Write(plan, error); };
  }
};

// The open document's plan.
class KeptPlan final : public PlanSource {
 public:
  explicit KeptPlan(PlanKeeper& keeper) : keeper_(keeper) {}
  Plan& Current() override;
  std::string ReadOnlyReason() const override;
  bool Write(const Plan& plan, std::string& error) override;
  void Changed() override;

 private:
  PlanKeeper& keeper_;
};

// A plan held here and written nowhere (a dialog looked at alone).
class MemoryPlan final : public PlanSource {
 public:
  explicit MemoryPlan(Plan plan = {}) : plan_(std::move(plan)) {}
  Plan& Current() override { return plan_; }
  std::string ReadOnlyReason() const override { return {}; }
  bool Write(const Plan&, std::string&) override { return true; }

 private:
  Plan plan_;
};

// Why the plan takes no change; reason (UTF-8) names its file.
Message ReadOnlyPlanMessage(const std::string& reason);
// The companion could not be written; error (UTF-8) says why.
Message PlanNotWrittenMessage(const std::string& error);
// A posting stopped before its operations entered the document, as the companion could not
// be written first.
Message PostingNotDoneMessage(const std::string& error);

// Nothing when the change was made and written; else the message to show, the plan unchanged.
// The source is told of a change kept.
std::optional<Message> ChangePlan(PlanSource& source, const std::function<void(Plan&)>& change);

// The id the next template gets (the plan's last one is raised).
int32_t NextTemplateId(Plan& plan);

}  // namespace taliro
