#pragma once
// View > "Справка по категории ...": the report window, non-modal, one for the program run. It
// follows the document and the main filter's currency and paid choices, and its drill-down sets
// the main filter.

#include "commands/ui/command_context.h"
#include "model/document_changes.h"

namespace taliro {

class CCategoryReportWnd;
class PlanKeeper;
struct ReportDrill;

class ReportCommands final : public CommandGroup {
 public:
  explicit ReportCommands(const CommandContext& context);
  ~ReportCommands() override;

  // The window, once opened.
  CCategoryReportWnd* Window() const { return window_; }
  // The open document's plan, whose budgets and planned operations the report shows; the
  // window follows its changes.
  void FollowPlan(PlanKeeper& keeper);

 private:
  void OnCategoryReport();
  void OnDrill(const ReportDrill& drill);

  CCategoryReportWnd* window_ = nullptr;  // owned by the main window, as its child
  PlanKeeper* plan_ = nullptr;
  DocumentSubscription following_;  // the document's changes, while the window is open
};

}  // namespace taliro
