#pragma once
// The whole program on test doubles: the settings in memory, scripted boxes and dialogs, a
// fixed clock, posted calls run when the test says, and a folder of its own for the files.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>

#include "app/taliro_app.h"
#include "model/clock.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "storage/ui_poster.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialog_runner.h"

namespace taliro {

class CMainFrame;
struct DocumentData;

class AppTest : public testing::Test {
 protected:
  explicit AppTest(DateTime now = DateTime::FromCivil(2024, 3, 15, 12));
  // Runs what is still posted while the program is there, then wants every scripted box and
  // dialog used.
  ~AppTest() override;

  // Starts the program (app_) on file, or on an untitled document; started_ holds what the
  // start-up answered. The channel stays off unless a test wants it.
  CTaliroApp* Start(const std::string& file = "", QString channel = QStringLiteral("-"));
  // The command as the menu, a shortcut or the toolbar runs it.
  void Run(int id);
  // A document file in dir_ holding data; returns its path.
  std::string WriteDocument(const std::string& name, const DocumentData& data);
  static void Activate(CMainFrame& frame);

  MemorySettingsStore store_;
  Settings settings_{store_};
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  FixedClock clock_;
  // How long a second start waits for a running program (0: the program's own wait).
  int channelTimeoutMs_ = 0;
  PendingUiPoster poster_;
  TempDir dir_;
  ShellServices shell_;  // set before Start for a test's own desktop or data folder
  bool started_ = false;
  std::unique_ptr<CTaliroApp> app_;
};

}  // namespace taliro
