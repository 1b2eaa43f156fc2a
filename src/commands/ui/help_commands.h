#pragma once
// The Help menu: the about box (help pages, tips and the update check join it).

#include "commands/ui/command_context.h"

namespace taliro {

class HelpCommands final : public CommandGroup {
 public:
  explicit HelpCommands(const CommandContext& context);

 private:
  void OnAbout();
};

}  // namespace taliro
