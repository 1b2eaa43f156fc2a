#pragma once
// The View menu's filter and column commands, run by the main view.

#include <functional>

#include "commands/ui/command_context.h"

namespace taliro {

class ViewCommands final : public CommandGroup {
 public:
  explicit ViewCommands(const CommandContext& context);

  // The commands themselves, for a view shown without the whole application (the demo).
  // shownInEuro runs after "Показвай сумите в евро" has flipped the setting.
  static void Register(CommandRouter& router, CTaliroView& view,
                       std::function<void()> shownInEuro = {});
};

}  // namespace taliro
