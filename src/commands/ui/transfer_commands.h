#pragma once
// Bringing records and filters in and out: the import of another document and the filter
// files (the menu items and the two buttons of the filter panel).

#include <optional>
#include <string>

#include "commands/ui/command_context.h"

namespace taliro {

class TransferCommands final : public CommandGroup {
 public:
  explicit TransferCommands(const CommandContext& context);

 private:
  void OnImport();
  void OnSaveFilter();
  void OnLoadFilter();
  // The password of a protected file to import (Windows-1251); nothing on cancel.
  std::optional<std::string> AskPassword();
};

}  // namespace taliro
