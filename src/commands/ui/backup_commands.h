#pragma once
// The "Автоматичен архив" sub-menu's directory commands: where the backup copies go.

#include <memory>

#include "commands/ui/command_context.h"

namespace taliro {

class DirFileSystem;

class BackupCommands final : public CommandGroup {
 public:
  explicit BackupCommands(const CommandContext& context);
  ~BackupCommands() override;

 private:
  void OnBackupDir();
  void OnBesideFile();

  std::unique_ptr<DirFileSystem> fs_;
};

}  // namespace taliro
