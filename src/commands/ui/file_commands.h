#pragma once
// The File menu's document sequences: new, open, save, save as, the recent files and exit.

#include <functional>
#include <string>

#include "commands/ui/command_context.h"

namespace taliro {

class FileCommands final : public CommandGroup {
 public:
  // afterSequence runs after every sequence that may have asked the program to end;
  // shownRecentFile gives the path a recent-file item shows (empty: none).
  FileCommands(const CommandContext& context, std::function<void()> afterSequence,
               std::function<std::string(int slot)> shownRecentFile);

 private:
  void Sequence(const std::function<void()>& run);
  void OpenRecent(int slot);

  std::function<void()> afterSequence_;
  std::function<std::string(int slot)> shownRecentFile_;
};

}  // namespace taliro
