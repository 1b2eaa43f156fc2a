/*
 * Lets the user choose between a fixed backup folder and copies beside the document. Both commands
 * write the one setting kBackupDirSetting, where an empty string stands for "beside the file".
 * Their check marks are read back from it, one testing for empty and the other for not empty, so
 * exactly one is checked.
 */
#include "commands/ui/backup_commands.h"

#include "accessories/core/dir_rules.h"
#include "accessories/ui/dir_chooser_dlg.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "storage/document_settings.h"
#include "widgets/dialog_runner.h"

namespace taliro {

BackupCommands::BackupCommands(const CommandContext& context)
    : CommandGroup(context), fs_(std::make_unique<PosixDirFileSystem>()) {
  Settings* settings = &settings_;
  ctx_.router.Register(
      cmd::kBackupDir, CommandOwner::View, [this] { OnBackupDir(); },
      [settings](CommandState& s) { s.SetCheck(!settings->Get(kBackupDirSetting).empty()); });
  ctx_.router.Register(
      cmd::kBackupBesideFile, CommandOwner::View, [this] { OnBesideFile(); },
      [settings](CommandState& s) { s.SetCheck(settings->Get(kBackupDirSetting).empty()); });
}

// Defined here because the header only forward-declares DirFileSystem, and destroying the
// unique_ptr needs the complete type.
BackupCommands::~BackupCommands() = default;

void BackupCommands::OnBackupDir() {
  const std::string current = settings_.Get(kBackupDirSetting);
  CDirChooserDlg chooser(current, "", *fs_, ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(chooser) != QDialog::Accepted) return;
  // Accepting the folder already set writes nothing and tells the user so.
  if (chooser.Folder() == current) {
    ctx_.prompter.Show({Tr("BackupCommands", "Не е указана промяна в директорията."), "",
                        MsgButtons::Ok, MsgIcon::None});
    return;
  }
  settings_.Set(kBackupDirSetting, chooser.Folder());
}

void BackupCommands::OnBesideFile() { settings_.Set(kBackupDirSetting, ""); }

}  // namespace taliro
