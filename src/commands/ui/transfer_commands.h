#pragma once
// Bringing records and filters in and out: the import of another document and the filter
// files (the menu items and the two buttons of the filter panel).

#include <functional>
#include <optional>
#include <string>

#include "commands/ui/command_context.h"

namespace taliro {

class TransferCommands final : public CommandGroup {
 public:
  // Asks for the password of a protected file to import (Windows-1251), nothing on cancel.
  using PasswordAsker = std::function<std::optional<std::string>()>;
  TransferCommands(const CommandContext& context, PasswordAsker askPassword);

 private:
  void OnImport();
  void OnSaveFilter();
  void OnLoadFilter();

  PasswordAsker askPassword_;
};

}  // namespace taliro
