/*
 * Start builds the program on the fixture's doubles and keeps it in app_, so Run, which goes
 * through the program's frame, needs a Start before it. WriteDocument prepares a file that Start
 * can then open.
 */
#include "support/ui/app_fixture.h"

#include <QAction>
#include <QTest>

#include "app/main_frame.h"
#include "model/document_data.h"
#include "storage/file_format.h"

namespace taliro {

AppTest::AppTest(DateTime now) : clock_(now) {}

AppTest::~AppTest() {
  // A posted call may still open a scripted box, so the queue is emptied before anything left over
  // is counted.
  poster_.RunPending();
  prompter_.VerifyDone();
  dialogs_.VerifyDone();
}

CTaliroApp* AppTest::Start(const std::string& file, QString channel) {
  app_ = std::make_unique<CTaliroApp>(
      AppServices{&store_, &prompter_, &clock_, &poster_, std::move(channel), &dialogs_,
                  channelTimeoutMs_, dir_.File("data")},
      shell_);
  started_ = app_->InitInstance(QString::fromStdString(file));
  return app_.get();
}

void AppTest::Run(int id) { app_->Frame().Action(id)->trigger(); }

std::string AppTest::WriteDocument(const std::string& name, const DocumentData& data) {
  const std::string path = dir_.File(name);
  WriteFileBytes(path, SerializeDocument(data));
  return path;
}

void AppTest::Activate(CMainFrame& frame) {
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
}

}  // namespace taliro
