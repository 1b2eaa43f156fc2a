#pragma once
// Undo and redo of the document's changes (the history is the document's own), from the
// Edit menu, its keys and the view's context menu.

#include "commands/ui/command_context.h"

namespace taliro {

class UndoCommands final : public CommandGroup {
 public:
  explicit UndoCommands(const CommandContext& context);

 private:
  void OnUndo();
  void OnRedo();
};

}  // namespace taliro
