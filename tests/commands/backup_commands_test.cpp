// The backup-directory commands through the main frame's actions.
#include "commands/ui/backup_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "accessories/ui/dir_chooser_dlg.h"
#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "storage/document_settings.h"
#include "support/ui/app_fixture.h"

namespace taliro {
namespace {

// Drives the real main frame with scripted answers: a test first registers the dialog or message
// it expects, then triggers the action, and finally reads the stored setting and the menu's check
// marks.
class BackupCommandsTest : public AppTest {
 protected:
  BackupCommandsTest() {
    Start();
    EXPECT_TRUE(started_);
  }
  // The chooser opens on initial and the user opens typed.
  void ExpectChooser(std::string initial, std::string typed) {
    // The handler runs later, when the action opens the dialog, so it captures both strings by
    // value. An empty initial skips the check of the starting directory.
    dialogs_.Expect(dir_chooser_ids::kDialog, [initial, typed](QDialog& d) {
      auto* field = d.findChild<QLineEdit*>(QString::fromUtf8(dir_chooser_ids::kField));
      if (!initial.empty()) {
        EXPECT_EQ(field->text().toStdString(), initial);
      }
      field->setText(QString::fromStdString(typed));
      d.findChild<QPushButton*>(QString::fromUtf8(dir_chooser_ids::kOpen))->click();
    });
  }
  // Refreshes the commands first, because the check mark follows the setting only once they are
  // updated.
  bool Checked(int id) {
    app_->Frame().UpdateCommands();
    return app_->Frame().Action(id)->isChecked();
  }
};

TEST_F(BackupCommandsTest, TheChosenDirectoryIsStoredWithItsSeparator) {
  EXPECT_FALSE(Checked(cmd::kBackupDir));
  EXPECT_TRUE(Checked(cmd::kBackupBesideFile));
  ExpectChooser("", dir_.File("копия"));
  // The directory does not exist yet, so the command asks whether to create it, and the answer
  // here is yes.
  prompter_.ExpectMessageContaining("Желаете ли да бъде създадена?", "", MsgButtons::YesNo,
                                    MsgIcon::None, MsgResult::Yes);
  app_->Frame().Action(cmd::kBackupDir)->trigger();
  EXPECT_EQ(settings_.Get(kBackupDirSetting), dir_.File("копия") + "/");
  EXPECT_TRUE(Checked(cmd::kBackupDir));
  EXPECT_FALSE(Checked(cmd::kBackupBesideFile));

  // The same directory again: nothing to store.
  ExpectChooser(dir_.File("копия") + "/", "");
  prompter_.ExpectMessage("Не е указана промяна в директорията.", "", MsgButtons::Ok, MsgIcon::None,
                          MsgResult::Ok);
  app_->Frame().Action(cmd::kBackupDir)->trigger();
  EXPECT_EQ(settings_.Get(kBackupDirSetting), dir_.File("копия") + "/");

  // Choosing the other place empties the setting; an empty value is what stands for backups beside
  // the file.
  app_->Frame().Action(cmd::kBackupBesideFile)->trigger();
  EXPECT_EQ(settings_.Get(kBackupDirSetting), "");
  EXPECT_TRUE(Checked(cmd::kBackupBesideFile));
}

TEST_F(BackupCommandsTest, CancelKeepsTheSetting) {
  // Starts from a stored directory, so a cancel that cleared the setting would be noticed.
  settings_.Set(kBackupDirSetting, dir_.Path() + "/");
  dialogs_.ExpectAndClose(dir_chooser_ids::kDialog);
  app_->Frame().Action(cmd::kBackupDir)->trigger();
  EXPECT_EQ(settings_.Get(kBackupDirSetting), dir_.Path() + "/");
}

}  // namespace
}  // namespace taliro
