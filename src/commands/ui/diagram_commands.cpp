/*
 * Registers one View command that runs the yearly diagram as a dialog. A locked document ends the
 * command before the dialog is built, and the view is not refreshed when it closes.
 */
#include "commands/ui/diagram_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "output/ui/year_diagram_dlg.h"
#include "view/core/lock_refusal.h"
#include "widgets/dialog_runner.h"

namespace taliro {

DiagramCommands::DiagramCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kYearDiagram, CommandOwner::View, [this] { OnYearDiagram(); });
}

void DiagramCommands::OnYearDiagram() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  CYearDiagramDlg dlg(ctx_.doc, ctx_.prompter, ctx_.store, ctx_.clock, ctx_.window);
  ctx_.dialogs.Run(dlg);
}

}  // namespace taliro
