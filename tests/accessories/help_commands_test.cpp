// The Help menu's commands: the tip dialog, the help window, the calculator, the web pages
// and the update check against a server of the test's own on 127.0.0.1.
#include "commands/ui/help_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "accessories/core/calculator.h"
#include "accessories/core/desktop_services.h"
#include "accessories/core/tips_reader.h"
#include "accessories/core/web_addresses.h"
#include "accessories/ui/help_window.h"
#include "accessories/ui/tip_dlg.h"
#include "accessories/ui/update_checker.h"
#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "support/block_guard.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/app_fixture.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"

namespace taliro {
namespace {

// Stands in for the desktop. Addresses and program paths are appended in call order and nothing is
// opened, so a test that compares a whole vector also notices an extra call.
class RecordingDesktop final : public DesktopServices {
 public:
  void OpenUrl(const std::string& address) override { opened.push_back(address); }
  bool StartProgram(const std::string& path) override {
    // Recorded before the result is decided, so a start that is made to fail still appears in
    // started.
    started.push_back(path);
    return startWorks;
  }
  std::vector<std::string> opened, started;
  // Set to false, it makes StartProgram report failure, which is how the calculator test reaches
  // its message.
  bool startWorks = true;
};

// ---------------------------------------------------------------- the tip dialog

TEST(TipDialog, WithoutAFileNextIsDisabled) {
  MemorySettingsStore store;
  ScriptedPrompter prompter;
  TempDir dir;
  // The temporary folder is empty, so the path names no file. The dialog opens all the same and
  // shows the missing-file text in the place of a tip.
  CTipDlg dlg(store, prompter, dir.File("tips.txt"), nullptr);
  EXPECT_EQ(dlg.objectName(), QStringLiteral("104"));
  EXPECT_EQ(dlg.TipText().toStdString(), kTipsFileMissing);
  EXPECT_FALSE(dlg.findChild<QPushButton*>(QString::fromLatin1(tip_ids::kNext))->isEnabled());
  EXPECT_TRUE(dlg.findChild<QCheckBox*>(QString::fromLatin1(tip_ids::kShowAtStartUp))->isChecked());
  EXPECT_EQ(LightBulbPicture().size(), QSize(40, 53));
}

// Two dialogs run one after the other over the same store, so the second starts from the place and
// the start-up choice the first one left.
TEST(TipDialog, NextUntickAndClose) {
  MemorySettingsStore store;
  Settings settings(store);
  ScriptedPrompter prompter;
  TempDir dir;
  // In Windows-1251 each Cyrillic letter is one byte: the lines begin at 0, 6 and 9 and the file
  // ends at 15. The line with the semicolon is a comment and is passed over by Next.
  WriteFileBytes(dir.File("tips.txt"), Cp("първи\n;x\nвтори\n"));
  {
    CTipDlg dlg(store, prompter, dir.File("tips.txt"), nullptr);
    dlg.show();
    EXPECT_EQ(dlg.TipText(), QStringLiteral("първи\n"));
    dlg.findChild<QPushButton*>(QString::fromLatin1(tip_ids::kNext))->click();
    EXPECT_EQ(dlg.TipText(), QStringLiteral("втори\n"));
    dlg.findChild<QCheckBox*>(QString::fromLatin1(tip_ids::kShowAtStartUp))->setChecked(false);
    dlg.findChild<QPushButton*>(QString::fromLatin1(tip_ids::kClose))->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  }
  // The stored flag is the reverse of the box: 1 means that no tip is shown at start-up.
  EXPECT_EQ(kTipStartUp.Read(settings.Store()), 1);
  // The window's close box: the place moves on, the box is not stored.
  {
    CTipDlg dlg(store, prompter, dir.File("tips.txt"), nullptr);
    EXPECT_FALSE(
        dlg.findChild<QCheckBox*>(QString::fromLatin1(tip_ids::kShowAtStartUp))->isChecked());
    // The first dialog stopped after its second tip, at byte 15, the end of the file, so the
    // search goes round to the first line.
    EXPECT_EQ(dlg.TipText(), QStringLiteral("първи\n"));
    // Ticked but left through reject(), so the 1 stored by the first dialog must survive.
    dlg.findChild<QCheckBox*>(QString::fromLatin1(tip_ids::kShowAtStartUp))->setChecked(true);
    dlg.reject();
  }
  EXPECT_EQ(kTipStartUp.Read(settings.Store()), 1);
  // One tip was read from the start of the file, so the stored place is 6, the byte after its line
  // feed.
  EXPECT_EQ(kTipFilePos.Read(settings.Store()), static_cast<int>(Cp("първи\n").size()));
}

TEST(TipDialog, AnUnreachablePlaceIsReported) {
  MemorySettingsStore store;
  Settings settings(store);
  ScriptedPrompter prompter;
  TempDir dir;
  WriteFileBytes(dir.File("tips.txt"), "a\n");
  // The stamp has to match the file. With another stamp the reader would take the file for a new
  // one and start at its first tip, and the place below would not be used.
  kTipTimeStamp.Write(settings.Store(), TipsFileStamp(dir.File("tips.txt")));
  // A place before the start of the file cannot be reached, which is what brings up the message.
  kTipFilePos.Write(settings.Store(), -3);
  // Expected before the dialog is built, because the test presses nothing afterwards that could
  // bring the message up.
  prompter.ExpectMessage(kTipsFileUnreadable, "", MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
  CTipDlg dlg(store, prompter, dir.File("tips.txt"), nullptr);
  EXPECT_EQ(dlg.TipText(), QString());
}

// ---------------------------------------------------------------- help

TEST(HelpWindow, TopicsOpenTheirPagesInOneWindow) {
  QtHelpTopics help(QStringLiteral(TALIRO_RESOURCES_DIR "/help"));
  help.ShowTopic("help.chm::/cat_elem.htm");
  CHelpWindow* window = help.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->Browser()->source().toLocalFile().endsWith(QStringLiteral("cat_elem.html")));
  EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Категории")));
  help.ShowTopic("help.chm");
  // The second topic must reuse the window: its browser holds the history that the Back button
  // walks below.
  EXPECT_EQ(help.Window(), window);
  EXPECT_TRUE(window->Browser()->source().toLocalFile().endsWith(QStringLiteral("index.html")));
  auto* back = window->findChild<QToolButton*>(QString::fromLatin1(help_window_ids::kBack));
  ASSERT_TRUE(back->isEnabled());
  // The history is cat_elem then index, so one step back shows cat_elem again and leaves index
  // ahead, which enables Forward.
  back->click();
  EXPECT_TRUE(window->Browser()->source().toLocalFile().endsWith(QStringLiteral("cat_elem.html")));
  EXPECT_TRUE(
      window->findChild<QToolButton*>(QString::fromLatin1(help_window_ids::kForward))->isEnabled());
  const auto* contents =
      window->findChild<QListWidget*>(QString::fromLatin1(help_window_ids::kContents));
  // Each row of the contents keeps its page's file name under Qt::UserRole, so the mark is checked
  // by page and not by the title shown.
  EXPECT_EQ(contents->currentItem()->data(Qt::UserRole).toString(),
            QStringLiteral("cat_elem.html"));
  window->close();
}

// However a page comes up, the contents mark that page, never the one shown before it.
TEST(HelpWindow, TheContentsMarkThePageShown) {
  QtHelpTopics help(QStringLiteral(TALIRO_RESOURCES_DIR "/help"));
  help.ShowTopic("help.chm::/ops_elem.htm");
  CHelpWindow* window = help.Window();
  ASSERT_NE(window, nullptr);
  auto* contents = window->findChild<QListWidget*>(QStringLiteral("HelpContents"));
  QTextBrowser* browser = window->Browser();
  // Finds a row by the page name it carries. The -1 for an unlisted page cannot pass for a match,
  // since each step first asserts that there is a current item, whose row is 0 or more.
  const auto rowOf = [contents](const char* page) {
    for (int i = 0; i < contents->count(); ++i)
      if (contents->item(i)->data(Qt::UserRole).toString() == QLatin1String(page)) return i;
    return -1;
  };
  // Setting the current item from code moves the mark but does not emit itemClicked, so the signal
  // a user's click would cause is emitted by hand.
  const auto click = [contents, &rowOf](const char* page) {
    QListWidgetItem* item = contents->item(rowOf(page));
    contents->setCurrentItem(item);
    emit contents->itemClicked(item);
  };
  // The steps share one browser and build on each other's history: ops, case, cli and lock are
  // visited, back returns to cli, forward to lock, and home goes to the first page, ops. Moving or
  // inserting a step changes the pages expected after it.
  struct Step {
    const char* how;
    std::function<void()> act;
    const char* page;
  } steps[] = {
      {"first topic", [] {}, "ops_elem.html"},
      {"another topic", [&] { help.ShowTopic("help.chm::/case_elem.htm"); }, "case_elem.html"},
      {"a link",
       [&] { browser->setSource(browser->source().resolved(QUrl(QStringLiteral("cli.html")))); },
       "cli.html"},
      {"the contents", [&] { click("lock.html"); }, "lock.html"},
      {"back", [&] { browser->backward(); }, "cli.html"},
      {"forward", [&] { browser->forward(); }, "lock.html"},
      {"home", [&] { browser->home(); }, "ops_elem.html"},
  };
  for (const Step& step : steps) {
    // Names the step in any failure, as the checks are the same lines for all of them.
    SCOPED_TRACE(step.how);
    step.act();
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QLatin1String(step.page)));
    ASSERT_NE(contents->currentItem(), nullptr);
    EXPECT_EQ(contents->currentRow(), rowOf(step.page));
  }
  window->close();
}

TEST(HelpWindow, TheContentsShowEveryTitleWhole) {
  QtHelpTopics help(QStringLiteral(TALIRO_RESOURCES_DIR "/help"));
  help.ShowTopic("help.chm");
  CHelpWindow* window = help.Window();
  ASSERT_NE(window, nullptr);
  const auto* contents =
      window->findChild<QListWidget*>(QString::fromLatin1(help_window_ids::kContents));
  // The size hint is the width the widest title asks for. The viewport is measured rather than the
  // list, because frame and scroll bar take their room from the list's own width.
  EXPECT_GE(contents->viewport()->width(), contents->sizeHintForColumn(0));
  window->close();
}

// "?" of a dialog run as the program runs it: the help comes up in front and takes clicks and
// keys, delivered as the window system delivers them, while the dialog still waits.
TEST(HelpWindow, OpensInFrontOfAModalDialogAndTakesInput) {
  QtHelpTopics help(QStringLiteral(TALIRO_RESOURCES_DIR "/help"));
  QWidget frame;
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QDialog dialog(&frame);
  auto* question = new QPushButton(QStringLiteral("?"), &dialog);
  QObject::connect(question, &QPushButton::clicked,
                   [&help] { help.ShowTopic("help.chm::/ops_elem.htm"); });
  bool checked = false;
  // Run() blocks until the dialog closes, so the whole scenario is queued beforehand. The timer
  // fires from the dialog's own event loop, when the dialog is already modal.
  QTimer::singleShot(0, &dialog, [&] {
    // A failed ASSERT returns from the lambda at once. The guard closes the dialog on that way out
    // too; otherwise Run() would wait for ever.
    const auto leave = qScopeGuard([&] { dialog.reject(); });
    // The rest proves something only while a modal dialog is up, since that is what keeps input
    // from other windows.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    question->click();
    CHelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window);

    auto* contents =
        window->findChild<QListWidget*>(QString::fromLatin1(help_window_ids::kContents));
    QListWidgetItem* categories = nullptr;
    for (int i = 0; i < contents->count(); ++i)
      if (contents->item(i)->data(Qt::UserRole).toString() == QLatin1String("cat_elem.html"))
        categories = contents->item(i);
    ASSERT_NE(categories, nullptr);
    const QPoint at =
        contents->viewport()->mapTo(window, contents->visualItemRect(categories).center());
    // Sent to the native window and not to the list widget: an event handed straight to a widget
    // would skip the blocking by the modal dialog. That is also why the point was mapped from the
    // viewport to the window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(window->Browser()->source().toLocalFile().endsWith(QLatin1String("cat_elem.html")));

    // Back on the long page, Page Down scrolls it.
    window->ShowPage(QStringLiteral("ops_elem.html"));
    window->Browser()->setFocus();
    QScrollBar* bar = window->Browser()->verticalScrollBar();
    // On a page that fits the window Page Down would leave the bar at 0, so there must be
    // something to scroll.
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(dialog.isVisible());
    // Reached only if no ASSERT above returned early.
    checked = true;
  });
  QtDialogRunner runner;
  // The result comes from the guard's reject(), the dialog's only way to close here.
  EXPECT_EQ(runner.Run(dialog), QDialog::Rejected);
  EXPECT_TRUE(checked);
  help.Window()->close();
}

// Here the folder itself is absent and no window is made. When the folder exists but the page
// cannot be read, as in the next test, a window does come up, with an empty browser.
TEST(HelpWindow, WithoutThePagesNothingHappens) {
  TempDir dir;
  QtHelpTopics help(QString::fromStdString(dir.File("help")));
  help.ShowTopic("help.chm");
  EXPECT_EQ(help.Window(), nullptr);
  // Remembered: pages appearing later do not count for this run.
  std::filesystem::create_directory(dir.File("help"));
  WriteFileBytes(dir.File("help/index.html"), "<html></html>");
  help.ShowTopic("help.chm");
  EXPECT_EQ(help.Window(), nullptr);
}

// The pages are files the program finds by itself: a pipe nobody writes into, a folder or a
// device at a page's name is refused at once and the window stays empty.
TEST(HelpWindow, APageThatIsNoOrdinaryFileIsRefusedAtOnce) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("help"));
  const std::string page = dir.File("help/index.html");
  // Each kind would hold up a plain read in its own way or spoil it: opening a pipe for reading
  // waits for a writer, a folder has no bytes to read, and /dev/zero never comes to an end.
  for (const char* what : {"pipe", "folder", "device"}) {
    SCOPED_TRACE(what);
    if (what == std::string("pipe"))
      ASSERT_EQ(::mkfifo(page.c_str(), 0600), 0);
    else if (what == std::string("folder"))
      std::filesystem::create_directory(page);
    else
      std::filesystem::create_symlink("/dev/zero", page);
    // A new object for each round, so neither a window nor a remembered result carries over from
    // the kind before.
    QtHelpTopics help(QString::fromStdString(dir.File("help")));
    {
      // The inner scope ends the guard as soon as ShowTopic returns, so only that call is held to
      // the one second.
      BlockGuard guard("a help page", std::chrono::seconds(1));
      help.ShowTopic("help.chm");
    }
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->Browser()->toPlainText().isEmpty());
    help.Window()->close();
    // Frees the name for the next round. For the symbolic link this removes the link, not the
    // device it points to.
    std::filesystem::remove(page);
  }
  // An ordinary page reads.
  WriteFileBytes(page, "<html><body>Съдържание</body></html>");
  QtHelpTopics help(QString::fromStdString(dir.File("help")));
  help.ShowTopic("help.chm");
  ASSERT_NE(help.Window(), nullptr);
  EXPECT_EQ(help.Window()->Browser()->toPlainText(), QStringLiteral("Съдържание"));
  help.Window()->close();
}

// ---------------------------------------------------------------- the update check

// Answers GET /ver.txt and /url.txt with the bodies given; with hang set it reads the request
// and never answers.
class LocalSite final : public QObject {
 public:
  // No port is given, so the system picks a free one and the tests do not depend on a fixed
  // number. The check is an EXPECT because ASSERT returns from the function, which a constructor
  // does not allow.
  LocalSite() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    connect(&server_, &QTcpServer::newConnection, this, &LocalSite::OnConnection);
  }
  // Reads the port the system chose, so it is meaningful only while the server listens.
  std::string Address(const char* file) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/" + file;
  }
  // Read when a request is answered, so a test sets them before it calls Run().
  QByteArray version, download;
  bool hang = false;
  // Counted before hang is looked at, so a request that gets no answer counts as well.
  int requests = 0;

 private:
  void OnConnection() {
    // One newConnection signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
      // The signal comes from the socket itself, so it is deleted later from the event loop and
      // not inside its own signal.
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }
  void Answer(QTcpSocket* socket) {
    const QByteArray request = socket->readAll();
    ++requests;
    if (hang) return;
    // Any path other than /ver.txt gets the download text.
    const bool ver = request.startsWith("GET /ver.txt");
    const QByteArray body = ver ? version : download;
    // The length is counted in bytes of the body: for "1.501\n" the header says 6.
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
        "Content-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closes only after the bytes still waiting have been written, so the answer is not cut off.
    socket->disconnectFromHost();
  }
  QTcpServer server_;
};

// A test fills in the site's answers, queues the expected messages in the order they should appear
// and then calls Run(). The expectations must come first, because the messages are asked for while
// Run() is under way.
class UpdateCheckTest : public ::testing::Test {
 protected:
  // The checker is built here and not in the fixture's constructor, so each test can choose its
  // own time limit in milliseconds.
  void Run(int timeoutMs = 5000) {
    UpdateChecker checker(prompter_, desktop_,
                          {site_.Address("ver.txt"), site_.Address("url.txt"), timeoutMs}, nullptr);
    checker.Run();
  }
  // The wording comes from the program's own function: these tests check when the question is
  // asked and what the answer leads to, not its text.
  void ExpectQuestion(MsgResult answer = MsgResult::Yes) {
    const Message q = UpdateConnectionQuestion();
    prompter_.ExpectMessage(q.text, q.caption, q.buttons, q.icon, answer);
  }
  void Expect(const Message& m, MsgResult answer = MsgResult::Ok) {
    prompter_.ExpectMessage(m.text, m.caption, m.buttons, m.icon, answer);
  }

  LocalSite site_;
  ScriptedPrompter prompter_;
  RecordingDesktop desktop_;
};

// Only the question is expected, and the request count of 0 shows that the server is not contacted
// before the user agrees.
TEST_F(UpdateCheckTest, NoAskNothing) {
  ExpectQuestion(MsgResult::No);
  Run();
  EXPECT_EQ(site_.requests, 0);
}

// The program's own version is 1.501, and the line feed after the number does no harm. A single
// request shows that url.txt is not fetched when there is nothing newer.
TEST_F(UpdateCheckTest, TheSameVersionIsTheNewest) {
  site_.version = "1.501\n";
  ExpectQuestion();
  Expect(NewestVersionMessage());
  Run();
  EXPECT_EQ(site_.requests, 1);
}

// Text without a leading number gives 0, which is below 1.501, so an error page leads to the
// newest-version message and not to an offer.
TEST_F(UpdateCheckTest, ATextThatIsNoNumberCountsAsZero) {
  site_.version = "<html>not found</html>";
  ExpectQuestion();
  Expect(NewestVersionMessage());
  Run();
}

// 1.6 is greater than 1.501, so url.txt is fetched too. Only its first line is the address: "rest"
// appears neither in the question nor in what is opened.
TEST_F(UpdateCheckTest, ANewerVersionOffersItsAddress) {
  site_.version = "1.6\r\n";
  site_.download = "https://www.taliro.example/taliro-1.6.tar.gz\nrest";
  ExpectQuestion();
  Expect(DownloadQuestion(1.6, 1.501, "https://www.taliro.example/taliro-1.6.tar.gz"),
         MsgResult::Yes);
  Run();
  // Versions are written with three decimals, so 1.6 reads as 1.600 beside 1.501.
  EXPECT_NE(DownloadQuestion(1.6, 1.501, "").text.find("1.600"), std::string::npos);
  EXPECT_EQ(desktop_.opened,
            std::vector<std::string>{"https://www.taliro.example/taliro-1.6.tar.gz"});
}

// The question shows the address as the server sent it. The scheme matters only after Yes: a file
// address brings a second message and nothing reaches the desktop.
TEST_F(UpdateCheckTest, AnAddressThatIsNoWebAddressIsNotOpened) {
  site_.version = "2";
  site_.download = "file:///etc/passwd";
  ExpectQuestion();
  Expect(DownloadQuestion(2, 1.501, "file:///etc/passwd"), MsgResult::Yes);
  Expect(NotAWebAddressMessage("file:///etc/passwd"));
  Run();
  EXPECT_TRUE(desktop_.opened.empty());
}

TEST_F(UpdateCheckTest, AnUnreachableServerIsReportedAsSuch) {
  // Listening and closing again yields a port where nobody answers, so the connection is refused
  // at once and no time limit has to run out.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const std::string address =
      "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/ver.txt";
  closed.close();
  ExpectQuestion();
  Expect(FetchFailedMessage(FetchFailure::Unreachable));
  UpdateChecker(prompter_, desktop_, {address, address, 5000}, nullptr).Run();
}

TEST_F(UpdateCheckTest, ATimeoutIsReportedAsSuch) {
  site_.hang = true;
  ExpectQuestion();
  Expect(FetchFailedMessage(FetchFailure::TimedOut));
  Run(200);
  // The request did arrive, so this is a server that keeps silent and not one that cannot be
  // reached.
  EXPECT_EQ(site_.requests, 1);
}

TEST_F(UpdateCheckTest, CancelEndsTheCheckQuietly) {
  site_.hang = true;
  ExpectQuestion();
  // Runs from the event loop inside Run(). At 100 ms it is far ahead of the 10 second limit, so it
  // is the button that ends the check. Only the question is expected, so a message after the
  // cancel would be one too many.
  QTimer::singleShot(100, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromLatin1(kUpdateProgress) && w->isVisible())
        w->findChild<QPushButton*>()->click();
  });
  Run(10000);
}

// ---------------------------------------------------------------- through the menus

class HelpMenuTest : public AppTest {
 protected:
  HelpMenuTest() : AppTest(DateTime::FromCivil(2024, 5, 1)) {}
  ~HelpMenuTest() override { app_.reset(); }  // before the desktop it was given
  // Hides AppTest::Start to put the help page and the services in place first, since the program
  // is given shell_ when it starts.
  CTaliroApp* Start() {
    std::filesystem::create_directory(data_.File("help"));
    WriteFileBytes(data_.File("help/index.html"), "<html><body>index</body></html>");
    // Holds a plain pointer to desktop_, which therefore has to outlive the program.
    shell_ = ShellServices{&desktop_, QString::fromStdString(data_.Path())};
    CTaliroApp* app = AppTest::Start();
    EXPECT_TRUE(started_);
    return app;
  }

  RecordingDesktop desktop_;
  TempDir data_;
};

TEST_F(HelpMenuTest, TheStartUpTipFollowsTheSetting) {
  WriteFileBytes(data_.File("tips.txt"), "one\n");
  auto app = Start();
  // The handler is queued before the call that opens the dialog, as it has to act while the dialog
  // runs.
  dialogs_.Expect(tip_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(static_cast<CTipDlg&>(d).TipText(), QStringLiteral("one\n"));
    d.findChild<QCheckBox*>(QString::fromLatin1(tip_ids::kShowAtStartUp))->setChecked(false);
    d.findChild<QPushButton*>(QString::fromLatin1(tip_ids::kClose))->click();
  });
  app->OfferTipOfTheDay();
  // Makes sure the first offer really showed its dialog, so that the silence of the second one
  // means something.
  dialogs_.VerifyDone();
  EXPECT_EQ(kTipStartUp.Read(settings_.Store()), 1);
  app->OfferTipOfTheDay();  // nothing now
  // Help > "Съвет на &деня" still shows one.
  dialogs_.ExpectAndClose(tip_ids::kDialog);
  app->Frame().Action(cmd::kTipOfTheDay)->trigger();
}

TEST_F(HelpMenuTest, HelpTopicsWebPagesAndTheCalculator) {
  auto app = Start();
  struct Recorder final : HelpTopics {
    void ShowTopic(const std::string& topic) override { topics.push_back(topic); }
    std::vector<std::string> topics;
  } recorder;
  // The default is shared by the whole process, so the commands reach the recorder without the
  // program being told of it.
  SetDefaultHelpTopics(&recorder);
  app->Frame().Action(cmd::kHelp)->trigger();
  app->Frame().Action(cmd::kEfficientWork)->trigger();
  EXPECT_EQ(recorder.topics, (std::vector<std::string>{"help.chm", "help.chm::/efective.htm"}));
  // recorder is a local, and the default must not point to it after the test. Only EXPECTs stand
  // before this line, so a failed check does not skip it.
  SetDefaultHelpTopics(nullptr);

  app->Frame().Action(cmd::kWebSite)->trigger();
  app->Frame().Action(cmd::kRecommendedSite1)->trigger();
  app->Frame().Action(cmd::kRecommendedSite2)->trigger();
  app->Frame().Action(cmd::kRecommendedSite3)->trigger();
  EXPECT_EQ(desktop_.opened,
            (std::vector<std::string>{kWebSiteAddress, kRecommendedSites[0], kRecommendedSites[1],
                                      kRecommendedSites[2]}));

  const std::string calculator = data_.File("calc");
  WriteFileBytes(calculator, "#!/bin/sh\n");
  // Makes the file executable for its owner. It is never run, as RecordingDesktop only notes the
  // path.
  std::filesystem::permissions(calculator, std::filesystem::perms::owner_all);
  store_.SetString(kSettingsSection, kCalculatorKey, calculator);
  app->Frame().Action(cmd::kCalculator)->trigger();
  EXPECT_EQ(desktop_.started, std::vector<std::string>{calculator});
  // The same path now fails to start, so the command must show a message instead of ending
  // silently.
  desktop_.startWorks = false;
  const Message missing = CalculatorMissing();
  prompter_.ExpectMessage(missing.text, missing.caption, missing.buttons, missing.icon,
                          MsgResult::Ok);
  app->Frame().Action(cmd::kCalculator)->trigger();
}

TEST_F(HelpMenuTest, TheProgramsOwnHelpWindowOpensOnF1) {
  auto app = Start();
  app->Frame().Action(cmd::kHelp)->trigger();
  QWidget* window = nullptr;
  // The test has no pointer to the window, so it is looked up by object name. Hidden windows are
  // passed over.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::fromLatin1(help_window_ids::kWindow) && w->isVisible())
      window = w;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("index")));
}

}  // namespace
}  // namespace taliro
