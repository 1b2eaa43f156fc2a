#pragma once
// The plans: the occurrences that fell due, asked when a document opens, at midnight while it
// stays open and when a locked one is unlocked; "Направи повтаряща се операция ...",
// "Планирани операции ..." and "Бюджети ..."; and the status bar's note when a saved operation
// takes its category over the month's budget.

#include <cstdint>
#include <memory>
#include <string>

#include "commands/ui/command_context.h"
#include "model/document_changes.h"
#include "model/plan.h"
#include "plans/core/plan_changes.h"
#include "storage/document_manager.h"

class QObject;
class QTimer;

namespace taliro {

class PlanKeeper;
struct PlanTemplateServices;
class UiPoster;

namespace plan_commands_ids {
// The timer that asks again after midnight (a child of the main window).
inline constexpr const char* kMidnight = "planMidnight";
}  // namespace plan_commands_ids

// Milliseconds from now to the next midnight (and a second), by the program's clock.
int MillisecondsToMidnight(DateTime now);

class PlanCommands final : public CommandGroup, private DocumentCompanion {
 public:
  // keeper: the open document's plan, made before the first document opens; poster: runs
  // the question after the opening's sequence is over.
  PlanCommands(const CommandContext& context, PlanKeeper& keeper, UiPoster& poster);
  ~PlanCommands() override;

  // The due occurrences up to today: those posted without asking first, then the rest in one
  // dialog. Not while the document is locked or a question is already open.
  void AskDue();

 private:
  void OnOpened(const std::string& path) override;
  void OnDocumentChange(const DocumentChange& change);
  void ArmMidnight();
  void OnMidnight();
  void OnMakeRecurring();
  void OnPlannedOperations();
  void OnBudgets();
  bool RefuseIfReadOnly();
  void NotePosted(int count);
  PlanTemplateServices TemplateServices();
  // The budget notes of the records saved since the last look.
  void NoteBudgets();

  PlanKeeper& keeper_;
  KeptPlan plan_;  // the keeper's plan, as the dialogs change it
  UiPoster& poster_;
  QTimer* midnight_ = nullptr;  // owned by the main window
  // Asks again once the main window takes input after another dialog (owned by the window).
  QObject* unblocked_ = nullptr;
  bool waiting_ = false;  // the question waits for another dialog to close
  DocumentSubscription following_;
  std::shared_ptr<bool> alive_;  // for the calls posted to the event loop
  bool asking_ = false;
  uint64_t lookedAt_ = 0;  // the record journal's moment of the last budget look
};

}  // namespace taliro
