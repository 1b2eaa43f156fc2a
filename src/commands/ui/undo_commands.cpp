/*
 * Routes undo and redo to the document, each with a state callback that enables the item and words
 * its caption from the next change in the history.
 */
#include "commands/ui/undo_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/undo_captions.h"
#include "model/taliro_doc.h"
#include "view/core/lock_refusal.h"

namespace taliro {

UndoCommands::UndoCommands(const CommandContext& context) : CommandGroup(context) {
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
  // Checked at the time of the command because the state callback looks only at the history, so
  // the item can be enabled while the document is locked.
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  ctx_.doc.Undo();
}

void UndoCommands::OnRedo() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  ctx_.doc.Redo();
}

}  // namespace taliro
