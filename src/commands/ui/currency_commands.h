#pragma once
// The currency desk (Ctrl+F1, toolbar "Валути").

#include "commands/ui/command_context.h"

namespace taliro {

class CurrencyCommands final : public CommandGroup {
 public:
  explicit CurrencyCommands(const CommandContext& context);

 private:
  void OnCurrencyDesk();
};

}  // namespace taliro
