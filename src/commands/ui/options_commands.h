#pragma once
// The option toggles of the "Настройки" menu: the type of a new operation, the rate
// suggestion, opening and saving, and what a double click on the category tree does. None of
// them refreshes the list.

#include "commands/ui/command_context.h"

namespace taliro {

class OptionsCommands final : public CommandGroup {
 public:
  explicit OptionsCommands(const CommandContext& context);
};

}  // namespace taliro
