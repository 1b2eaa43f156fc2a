/*
 * Serves the Help menu: help pages, web pages, the tip, the calculator, the update check and the
 * about box. The constructor ties each command id to a handler, and the handlers reach the
 * desktop, the tips path and the update sources through services_. None of them asks whether the
 * document is locked.
 */
#include "commands/ui/help_commands.h"

#include "accessories/core/calculator.h"
#include "accessories/core/desktop_services.h"
#include "accessories/core/web_addresses.h"
#include "accessories/ui/about_dlg.h"
#include "accessories/ui/tip_dlg.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/prompter.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"

namespace taliro {

HelpCommands::HelpCommands(const CommandContext& context, HelpServices services)
    : CommandGroup(context), services_(std::move(services)) {
  CommandRouter& r = ctx_.router;
  r.Register(cmd::kAppAbout, CommandOwner::App, [this] { OnAbout(); });
  r.Register(cmd::kHelp, CommandOwner::View, [] { DefaultHelpTopics().ShowTopic("help.chm"); });
  r.Register(cmd::kEfficientWork, CommandOwner::Frame,
             [] { DefaultHelpTopics().ShowTopic("help.chm::/efective.htm"); });
  r.Register(cmd::kTipOfTheDay, CommandOwner::App, [this] { OnTipOfTheDay(); });
  r.Register(cmd::kCalculator, CommandOwner::App, [this] { OnCalculator(); });
  r.Register(cmd::kCheckUpdate, CommandOwner::App, [this] { OnCheckUpdate(); });
  // The web handlers hold this pointer instead of the command group, so the desktop object must
  // live as long as they can be called.
  DesktopServices* desktop = &services_.desktop;
  r.Register(cmd::kWebSite, CommandOwner::App, [desktop] { desktop->OpenUrl(kWebSiteAddress); });
  const int sites[3] = {cmd::kRecommendedSite1, cmd::kRecommendedSite2, cmd::kRecommendedSite3};
  for (int i = 0; i < 3; ++i) {
    // Each handler gets its own copy of the address, paired by index: sites[0] opens
    // kRecommendedSites[0], and so on.
    const std::string address = kRecommendedSites[i];
    r.Register(sites[i], CommandOwner::App, [desktop, address] { desktop->OpenUrl(address); });
  }
}

void HelpCommands::OnAbout() {
  CAboutDlg about(ctx_.window);
  ctx_.dialogs.Run(about);
}

void HelpCommands::OnTipOfTheDay() {
  CTipDlg tip(ctx_.store, ctx_.prompter, services_.tipsPath, ctx_.window);
  ctx_.dialogs.Run(tip);
}

void HelpCommands::OnCalculator() {
  const auto program = FindCalculator(ctx_.store, services_.searchPath);
  // A calculator that is not found and one that fails to start give the same message. The first
  // test also guards the dereference in the second.
  if (!program || !services_.desktop.StartProgram(*program))
    ctx_.prompter.Show(CalculatorMissing());
}

void HelpCommands::OnCheckUpdate() {
  UpdateChecker checker(ctx_.prompter, services_.desktop, services_.update, ctx_.window);
  checker.Run();
}

}  // namespace taliro
