// The backup-directory commands through the main frame's actions.
#include "commands/ui/backup_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "accessories/ui/dir_chooser_dlg.h"
#include "app/main_frame.h"
#include "app/taliro_app.h"
#include "commands/core/command_ids.h"
#include "model/clock.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "storage/ui_poster.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialog_runner.h"

namespace taliro {
namespace {

class BackupCommandsTest : public testing::Test {
 protected:
  BackupCommandsTest() : clock_(DateTime::FromCivil(2024, 3, 15, 12)) {
    app_ = std::make_unique<CTaliroApp>(
        AppServices{&store_, &prompter_, &clock_, &poster_, QStringLiteral("-"), &dialogs_});
    EXPECT_TRUE(app_->InitInstance({}));
  }
  ~BackupCommandsTest() override {
    poster_.RunPending();
    prompter_.VerifyDone();
    dialogs_.VerifyDone();
  }
  // The chooser opens on initial and the user opens typed.
  void ExpectChooser(std::string initial, std::string typed) {
    dialogs_.Expect(CDirChooserDlg::kDialogId, [initial, typed](QDialog& d) {
      auto* field = d.findChild<QLineEdit*>(QString::fromUtf8(CDirChooserDlg::kFieldId));
      if (!initial.empty()) {
        EXPECT_EQ(field->text().toStdString(), initial);
      }
      field->setText(QString::fromStdString(typed));
      d.findChild<QPushButton*>(QString::fromUtf8(CDirChooserDlg::kOpenId))->click();
    });
  }
  bool Checked(int id) {
    app_->Frame().UpdateCommands();
    return app_->Frame().Action(id)->isChecked();
  }

  MemorySettingsStore store_;
  Settings settings_{store_};
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  FixedClock clock_;
  PendingUiPoster poster_;
  TempDir dir_;
  std::unique_ptr<CTaliroApp> app_;
};

TEST_F(BackupCommandsTest, TheChosenDirectoryIsStoredWithItsSeparator) {
  EXPECT_FALSE(Checked(cmd::kBackupDir));
  EXPECT_TRUE(Checked(cmd::kBackupBesideFile));
  ExpectChooser("", dir_.File("копия"));
  prompter_.ExpectMessageContaining("Желаете ли да бъде създадена?", "", MsgButtons::YesNo,
                                    MsgIcon::None, MsgResult::Yes);
  app_->Frame().Action(cmd::kBackupDir)->trigger();
  EXPECT_EQ(settings_.BackupDir(), dir_.File("копия") + "/");
  EXPECT_TRUE(Checked(cmd::kBackupDir));
  EXPECT_FALSE(Checked(cmd::kBackupBesideFile));

  // The same directory again: nothing to store.
  ExpectChooser(dir_.File("копия") + "/", "");
  prompter_.ExpectMessage("Не е указана промяна в директорията.", "", MsgButtons::Ok, MsgIcon::None,
                          MsgResult::Ok);
  app_->Frame().Action(cmd::kBackupDir)->trigger();
  EXPECT_EQ(settings_.BackupDir(), dir_.File("копия") + "/");

  app_->Frame().Action(cmd::kBackupBesideFile)->trigger();
  EXPECT_EQ(settings_.BackupDir(), "");
  EXPECT_TRUE(Checked(cmd::kBackupBesideFile));
}

TEST_F(BackupCommandsTest, CancelKeepsTheSetting) {
  settings_.SetBackupDir(dir_.Path() + "/");
  dialogs_.ExpectAndClose(CDirChooserDlg::kDialogId);
  app_->Frame().Action(cmd::kBackupDir)->trigger();
  EXPECT_EQ(settings_.BackupDir(), dir_.Path() + "/");
}

}  // namespace
}  // namespace taliro
