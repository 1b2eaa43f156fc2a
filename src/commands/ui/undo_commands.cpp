/*
 * Connects Undo and Redo to the history kept by the document. The state callbacks enable each
 * command and word its menu text from that history, while the handlers refuse on a locked
 * document, take one step, and redraw the category tree and the list only if the step was made.
 */
#include "commands/ui/undo_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/undo_captions.h"
#include "model/taliro_doc.h"
#include "view/core/lock_refusal.h"
#include "view/ui/taliro_view.h"

namespace taliro {

UndoCommands::UndoCommands(const CommandContext& context) : CommandGroup(context) {
  // The state callbacks hold this pointer and not the group, so the document has to outlive their
  // registration.
  const CTaliroDoc* doc = &ctx_.doc;
  CommandRouter& r = ctx_.router;
  r.Register(
      cmd::kUndo, CommandOwner::Document, [this] { OnUndo(); },
      [doc](CommandState& s) {
        s.Enable(doc->CanUndo());
        s.SetText(UndoMenuText(doc->CanUndo(), doc->NextUndoKind()));
      });
  r.Register(
      cmd::kRedo, CommandOwner::Document, [this] { OnRedo(); },
      [doc](CommandState& s) {
        s.Enable(doc->CanRedo());
        s.SetText(RedoMenuText(doc->CanRedo(), doc->NextRedoKind()));
      });
}

void UndoCommands::OnUndo() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  if (ctx_.doc.Undo()) Refresh();
}

void UndoCommands::OnRedo() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  if (ctx_.doc.Redo()) Refresh();
}

// A step may have changed categories as well as records.
void UndoCommands::Refresh() {
  ctx_.view.RebuildCategoryTree();
  ctx_.view.RefreshList();
}

}  // namespace taliro
