#include "commands/ui/help_commands.h"

#include "accessories/ui/about_dlg.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "widgets/dialog_runner.h"

namespace taliro {

HelpCommands::HelpCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kAppAbout, CommandOwner::App, [this] { OnAbout(); });
}

void HelpCommands::OnAbout() {
  CAboutDlg about(ctx_.window);
  ctx_.dialogs.Run(about);
}

}  // namespace taliro
