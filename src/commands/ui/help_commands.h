#pragma once
// The Help menu and its neighbours: help pages, the tip of the day, the calculator, the web
// pages, the update check and the about box.

#include <string>

#include "accessories/ui/update_checker.h"
#include "commands/ui/command_context.h"

namespace taliro {

class DesktopServices;

struct HelpServices {
  DesktopServices& desktop;
  std::string tipsPath;
  UpdateSources update;
  std::string searchPath;  // where the calculator is looked for, in PATH's form
};

class HelpCommands final : public CommandGroup {
 public:
  HelpCommands(const CommandContext& context, HelpServices services);

  // Also the start-up's tip.
  void OnTipOfTheDay();

 private:
  void OnAbout();
  void OnCalculator();
  void OnCheckUpdate();

  HelpServices services_;
};

}  // namespace taliro
