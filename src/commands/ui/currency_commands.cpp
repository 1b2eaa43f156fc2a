#include "commands/ui/currency_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/ui/currency_desk_dlg.h"
#include "view/core/lock_refusal.h"
#include "widgets/dialog_runner.h"

namespace taliro {

CurrencyCommands::CurrencyCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kCurrencyDesk, CommandOwner::View, [this] { OnCurrencyDesk(); });
}

void CurrencyCommands::OnCurrencyDesk() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  CCurrencyDeskDlg desk(ctx_.doc, ctx_.prompter, ctx_.store, ctx_.dialogs, ctx_.window);
  ctx_.dialogs.Run(desk);
  // The view is not refreshed: a changed code shows in the list from the next refresh on.
}

}  // namespace taliro
