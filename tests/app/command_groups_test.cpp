// The commands of the editors and of the main view's list tools, run through the frame's
// actions as the menus and shortcuts run them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "app/main_frame.h"
#include "app/taliro_app.h"
#include "commands/core/command_ids.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "storage/ui_poster.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialog_runner.h"

namespace taliro {
namespace {

constexpr const char* kLockedOnOpen =
    "Този документ е защитен с парола. Изберете \"Отключване\" от менюто \"Настройки\", за да "
    "го отключите.";
constexpr const char* kLockRefusal =
    "Този документ е защитен с парола. Натиснете F12, за да го отключите!";

class CommandGroupsTest : public testing::Test {
 protected:
  CommandGroupsTest() : clock_(DateTime::FromCivil(2024, 3, 15, 12)) {}
  ~CommandGroupsTest() override {
    poster_.RunPending();
    prompter_.VerifyDone();
    dialogs_.VerifyDone();
  }

  // Starts the program on a document file made of data; a protected one opens locked.
  std::unique_ptr<CTaliroApp> Start(const DocumentData& data) {
    const std::string path = dir_.File("register.tlr");
    WriteFileBytes(path, SerializeDocument(data));
    if (!data.password.empty())
      prompter_.ExpectMessage(kLockedOnOpen, "Защита", MsgButtons::Ok, MsgIcon::Exclamation,
                              MsgResult::Ok);
    auto app = std::make_unique<CTaliroApp>(
        AppServices{&store_, &prompter_, &clock_, &poster_, QStringLiteral("-"), &dialogs_});
    EXPECT_TRUE(app->InitInstance(QString::fromStdString(path)));
    return app;
  }
  void ExpectLockRefusal() {
    prompter_.ExpectMessage(kLockRefusal, "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  }

  MemorySettingsStore store_;
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  FixedClock clock_;
  PendingUiPoster poster_;
  TempDir dir_;
};

DocumentData WithUsd() {
  DocumentData d;
  d.currencies = {{1, "USD"}};
  d.lastCurrencyId = 1;
  return d;
}

TEST_F(CommandGroupsTest, CurrencyDeskOpensAndItsChangesReachTheDocument) {
  auto app = Start(WithUsd());
  dialogs_.Expect("149", [](QDialog& desk) {
    desk.findChild<QPushButton*>(QStringLiteral("new"))->click();
    desk.reject();
  });
  dialogs_.Expect("NewCurrency", [](QDialog& ask) {
    ask.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("CHF"));
    ask.findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  app->Frame().Action(cmd::kCurrencyDesk)->trigger();
  EXPECT_EQ(dialogs_.RunCount(), 2);
  EXPECT_EQ(app->Doc().GetCurrencyName(2), "CHF");
  EXPECT_TRUE(app->Doc().IsModified());
}

TEST_F(CommandGroupsTest, CurrencyDeskRefusesALockedDocument) {
  DocumentData data = WithUsd();
  data.password = ScramblePassword("x");
  auto app = Start(data);
  ExpectLockRefusal();
  app->Frame().Action(cmd::kCurrencyDesk)->trigger();
  EXPECT_EQ(dialogs_.RunCount(), 0);
}

}  // namespace
}  // namespace taliro
