#pragma once
// View > the yearly diagram.

#include "commands/ui/command_context.h"

namespace taliro {

class DiagramCommands final : public CommandGroup {
 public:
  explicit DiagramCommands(const CommandContext& context);

 private:
  void OnYearDiagram();
};

}  // namespace taliro
