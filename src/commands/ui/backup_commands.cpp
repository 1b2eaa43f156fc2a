/*
 * Runs two commands over one setting, the backup folder: one lets the user choose it, the other
 * clears it. An empty folder means beside the document, so exactly one of the two items is checked
 * at a time.
 */
#include "commands/ui/backup_commands.h"

#include "accessories/core/dir_rules.h"
#include "accessories/ui/dir_chooser_dlg.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "widgets/dialog_runner.h"

namespace taliro {

BackupCommands::BackupCommands(const CommandContext& context)
    : CommandGroup(context), fs_(std::make_unique<PosixDirFileSystem>()) {
  CTaliroDoc* doc = &ctx_.doc;
  ctx_.router.Register(
      cmd::kBackupDir, CommandOwner::View, [this] { OnBackupDir(); },
      [doc](CommandState& s) { s.SetCheck(!doc->GetSettings().BackupDir().empty()); });
  ctx_.router.Register(
      cmd::kBackupBesideFile, CommandOwner::View, [this] { OnBesideFile(); },
      [doc](CommandState& s) { s.SetCheck(doc->GetSettings().BackupDir().empty()); });
}

// Defined here because the header only forward-declares DirFileSystem, and unique_ptr needs the
// complete type to delete it.
BackupCommands::~BackupCommands() = default;

void BackupCommands::OnBackupDir() {
  Settings& settings = ctx_.doc.GetSettings();
  const std::string current = settings.BackupDir();
  CDirChooserDlg chooser(current, "", *fs_, ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(chooser) != QDialog::Accepted) return;
  // Accepting the same folder only shows a message; the setting is not written.
  if (chooser.Folder() == current) {
    ctx_.prompter.Show({Tr("BackupCommands", "Не е указана промяна в директорията."), "",
                        MsgButtons::Ok, MsgIcon::None});
    return;
  }
  settings.SetBackupDir(chooser.Folder());
}

// Clearing the folder also moves the check mark to this item.
void BackupCommands::OnBesideFile() { ctx_.doc.GetSettings().SetBackupDir(""); }

}  // namespace taliro
