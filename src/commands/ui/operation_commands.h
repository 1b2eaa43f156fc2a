#pragma once
// The commands on operation records: add, add in the marked category, change, the three
// deletions, mark paid and select all. Each that changes several records makes one batch of
// changes of it, so the document auto-saves once per command.

#include <cstdint>

#include "commands/ui/command_context.h"

namespace taliro {

class OperationCommands final : public CommandGroup {
 public:
  explicit OperationCommands(const CommandContext& context);

 private:
  void OnAdd();
  void OnAddInCategory();
  void OnEdit();
  void OnDeleteAll();
  void OnDeleteShown();
  void OnDeleteMarked();
  void OnDeleteMarkedFromDropDown();
  void OnSelectAll();
  void OnMarkPaid();

  bool ConfirmDeletion();
  // Opens the editor; true when it was saved with "съхрани и добави нова".
  bool RunEditor(int32_t masterOpId, int32_t recordId, int32_t category);
};

}  // namespace taliro
