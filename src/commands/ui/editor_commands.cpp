/*
 * Opens the category editor and the currency desk on the open document. Each handler first gives
 * RefuseIfLocked the chance to stop it, then runs its dialog through the shared runner. The
 * dialogs get the document itself, and the result of Run is ignored, so nothing here depends on
 * how they were closed.
 */
#include "commands/ui/editor_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/currency_desk_dlg.h"
#include "view/core/lock_refusal.h"
#include "widgets/dialog_runner.h"

namespace taliro {

EditorCommands::EditorCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kCategoryEditor, CommandOwner::View, [this] { OnCategoryEditor(); });
  ctx_.router.Register(cmd::kCurrencyDesk, CommandOwner::View, [this] { OnCurrencyDesk(); });
}

void EditorCommands::OnCategoryEditor() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  CCategoryEditorDlg editor(ctx_.doc, ctx_.prompter, ctx_.dialogs, ctx_.store, ctx_.window);
  ctx_.dialogs.Run(editor);
}

void EditorCommands::OnCurrencyDesk() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  CCurrencyDeskDlg desk(ctx_.doc, ctx_.prompter, ctx_.store, ctx_.dialogs, ctx_.typedSortClicks,
                        ctx_.window);
  ctx_.dialogs.Run(desk);
}

}  // namespace taliro
