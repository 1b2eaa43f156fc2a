// The program as a whole: start-up, the File commands through menus and shortcuts with every
// answer to the save question, the recent files, drops and files handed over by a later start.
#include "app/taliro_app.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <cstring>
#include <filesystem>

#include "accessories/ui/about_dlg.h"
#include "app/instance_channel.h"
#include "app/main_frame.h"
#include "app/toolbar_band.h"
#include "commands/core/command_ids.h"
#include "model/cp1251.h"
#include "settings/settings_file.h"
#include "storage/document_messages.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "support/ui/app_fixture.h"
#include "view/core/filter.h"
#include "view/ui/taliro_view.h"

namespace taliro {
namespace {

// Drives a whole CTaliroApp inside the test process, with scripted answers in place of message
// boxes and file dialogs. A test queues the questions it expects in prompter_ or dialogs_ before
// the action that raises them, then triggers a menu action, a key press or an event. It judges the
// outcome by the window's caption, the document, the settings and the bytes on disk. Start returns
// the application even when start-up fails, so started_ is checked before anything else is relied
// on. Two tests also involve the per-user channel through which a later start hands its file to a
// running one.
const std::string kQuestion = kSaveModifiedQuestion;

// A document file holding one category of the given name.
void WriteOneCategory(const std::string& path, const std::string& category) {
  // The helper has its own fixed clock and document, so it works before an application is started
  // and does not disturb one that is running.
  FixedClock clock(DateTime::FromCivil(2023, 3, 15));
  CTaliroDoc doc(clock);
  // Parent 0 makes it a top-level category, which the F2 test counts on when it takes the tree's
  // first top-level item.
  doc.AddCategory(Cp(category), 0);
  WriteFileBytes(path, SerializeDocument(doc.Data()));
}

class TaliroAppTest : public AppTest {
 protected:
  // The clock stands at noon on 15 March 2023, so tests can compare dates with clock_.Now()
  // exactly.
  TaliroAppTest() : AppTest(DateTime::FromCivil(2023, 3, 15, 12)) {}
  // Queues one answer to the save question. Call it before the action that asks, and queue any
  // file dialog that follows after it, in the order the user would meet them.
  void ExpectQuestion(MsgResult answer) {
    prompter_.ExpectMessage(kQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question, answer);
  }
  // The caption names the open document, so comparing it shows which file an action ended up with.
  static std::string Caption(CTaliroApp& app) { return app.Frame().windowTitle().toStdString(); }
  // Some openings run from the event loop.
  static bool TitleBecomes(CTaliroApp& app, const std::string& caption) {
    // Keeps the event loop running while it waits, up to 5 seconds, and returns false if the
    // caption never matches. A plain comparison would run too early for openings that are posted.
    return QTest::qWaitFor([&] { return Caption(app) == caption; }, 5000);
  }
};

TEST_F(TaliroAppTest, StartsMaximizedWithAnUntitledDocument) {
  auto app = Start();
  ASSERT_TRUE(started_);
  EXPECT_EQ(Caption(*app), "Taliro - Неозаглавен");
  EXPECT_TRUE(app->Frame().isVisible());
  EXPECT_TRUE(app->Frame().windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(app->Frame().acceptDrops());
  EXPECT_TRUE(app->Frame().Action(cmd::kFileNew)->isEnabled());
  EXPECT_TRUE(app->Frame().Action(cmd::kRefresh)->isEnabled());
  EXPECT_TRUE(app->Frame().Action(cmd::kAddOperation)->isEnabled());
  // Nothing to change yet.
  EXPECT_FALSE(app->Frame().Action(cmd::kEditOperation)->isEnabled());
  EXPECT_FALSE(app->Frame().Action(cmd::kDeleteAll)->isEnabled());
}

// The program's own settings file, with a link to a device at its name: the device is left as
// it is (the file is neither read nor written through the link) and the status bar says so.
TEST(TaliroAppSettings, ALinkAtTheSettingsFilesNameIsLeftAloneAndSaid) {
  namespace fs = std::filesystem;
  const std::string path = UserSettingsPath();  // under the test's own XDG_CONFIG_HOME
  // create_symlink does not make missing parent folders, so the settings folder has to exist
  // first.
  fs::create_directories(fs::path(path).parent_path());
  QTemporaryDir devices;
  std::string device = "/dev/null";
  // Root could really replace or write to the machine's /dev/null, and making a device node needs
  // root's rights anyway. Both reasons lead to a private node with the null device's numbers, 1
  // and 3.
  if (::geteuid() == 0) {  // as root a device of the test's own, never the machine's
    device = devices.filePath(QStringLiteral("null")).toStdString();
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  fs::create_symlink(device, path);
  // Removes the link itself, not its target, and does so even when an assertion returns early.
  // Otherwise the link would stay at the settings path for later tests.
  const auto leave = qScopeGuard([&] { fs::remove(path); });
  ScriptedPrompter prompter;
  ScriptedDialogRunner dialogs;
  FixedClock clock(DateTime::FromCivil(2023, 3, 15));
  PendingUiPoster poster;
  {
    CTaliroApp app(AppServices{nullptr, &prompter, &clock, &poster, QStringLiteral("-"), &dialogs});
    ASSERT_TRUE(app.InitInstance(QString()));
    // Toggling auto-save changes a setting, which gives the program something to store and so a
    // reason to report that it cannot.
    app.Frame().Action(cmd::kAutoSave)->trigger();
    EXPECT_TRUE(app.Frame().MessagePane()->text().startsWith(QStringLiteral("Настройките")))
        << app.Frame().MessagePane()->text().toStdString();
    // Posted work has to run while the application is alive; the closing brace below destroys it.
    poster.RunPending();
  }
  // Looks at the link itself: saving by renaming a new file over the name would have turned it
  // into a regular file. The stat below follows the link's target and shows that the device was
  // not replaced either.
  EXPECT_TRUE(fs::is_symlink(path));
  struct stat st;
  ASSERT_EQ(::stat(device.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(TaliroAppTest, FileOnTheCommandLineIsOpened) {
  const std::string file = dir_.File("дом.tlr");
  WriteOneCategory(file, "Храна");
  auto app = Start(file);
  ASSERT_TRUE(started_);
  EXPECT_EQ(Caption(*app), "Taliro - дом.tlr");
  ASSERT_EQ(app->Doc().Categories().size(), 1u);
  // Opening from the command line enters the file in the recent list just as File > Open does.
  EXPECT_EQ(settings_.RecentFiles(), std::vector<std::string>{file});
}

TEST_F(TaliroAppTest, CommandLineFileThatCannotBeOpenedEndsTheProgram) {
  const std::string file = dir_.File("няма.tlr");
  // The box must name the path, since no window is shown that could tell which file failed.
  prompter_.ExpectMessageContaining(file, "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  auto app = Start(file);
  EXPECT_FALSE(started_);
  EXPECT_EQ(app->ExitCode(), 1);
  EXPECT_FALSE(app->Frame().isVisible());
}

TEST_F(TaliroAppTest, NewerFileOnTheCommandLineEndsTheProgramQuietly) {
  const std::string file = dir_.File("new.tlr");
  // Eight bytes holding the double 2.0 are the whole file. The newer version message has to come
  // from them alone, before any later part of the document is looked for.
  std::string bytes(8, '\0');
  const double version = 2.0;
  std::memcpy(bytes.data(), &version, 8);
  WriteFileBytes(file, bytes);
  prompter_.ExpectMessage(kNewerVersionMessage, "Taliro", MsgButtons::Ok, MsgIcon::Stop,
                          MsgResult::Ok);
  auto app = Start(file);
  EXPECT_FALSE(started_);
  // Unlike the missing file above, which ends with 1, a newer file ends the program with 0
  // although start-up fails in both cases.
  EXPECT_EQ(app->ExitCode(), 0);
}

TEST_F(TaliroAppTest, AutoOpenOfAMissingLastFileLeavesAnUntitledDocument) {
  settings_.Set(kAutoOpenSetting, 1);
  settings_.Set(kLastFileUsedSetting, dir_.File("изтрит.tlr"));
  prompter_.ExpectMessageContaining(dir_.File("изтрит.tlr"), "", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  auto app = Start();
  // A last file that is gone costs one box and no more. The same failure for a file named on the
  // command line would end the program.
  ASSERT_TRUE(started_);
  EXPECT_EQ(Caption(*app), "Taliro - Неозаглавен");
  EXPECT_TRUE(app->Documents().PathName().empty());
}

TEST_F(TaliroAppTest, AutoOpenShowsTheFileNamedOnTheCommandLine) {
  const std::string last = dir_.File("last.tlr");
  const std::string named = dir_.File("named.tlr");
  WriteOneCategory(last, "Стар");
  WriteOneCategory(named, "Нов");
  settings_.Set(kAutoOpenSetting, 1);
  settings_.Set(kLastFileUsedSetting, last);
  auto app = Start(named);
  ASSERT_TRUE(started_);
  EXPECT_EQ(Caption(*app), "Taliro - named.tlr");
  // Both files hold exactly one category, so the count shows that they were not merged and the
  // name below shows which of them was opened.
  ASSERT_EQ(app->Doc().Categories().size(), 1u);
  EXPECT_EQ(app->Doc().Categories()[0].name, Cp("Нов"));
}

TEST_F(TaliroAppTest, AutoOpenOpensTheLastFile) {
  const std::string last = dir_.File("last.tlr");
  WriteOneCategory(last, "Стар");
  settings_.Set(kAutoOpenSetting, 1);
  settings_.Set(kLastFileUsedSetting, last);
  auto app = Start();
  ASSERT_TRUE(started_);
  EXPECT_EQ(Caption(*app), "Taliro - last.tlr");
}

// How the user starts New, Open and Exit: through the menu item or its shortcut.
enum class Way { Menu, Shortcut };

// One row of the save question's table: a command, the way it is started and the answer given.
struct SequenceCase {
  // Becomes part of the test's name, so it must be unique among the rows and hold letters, digits
  // or underscores only.
  const char* name;
  int command;
  Way way;
  MsgResult answer;
};

// Adds the table's row to the application fixture, so the helpers above work unchanged in the
// parameterized test.
class SaveQuestionTest : public TaliroAppTest,
                         public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SaveQuestionTest, EachAnswerOfTheSaveQuestion) {
  const SequenceCase& c = GetParam();
  const std::string other = dir_.File("other.tlr");
  WriteOneCategory(other, "Друг");
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  // The document is modified and still untitled, so answering Yes has to lead on to a file dialog
  // as well.
  app->Doc().AddCategory(Cp("Промяна"), 0);
  ASSERT_TRUE(app->Doc().IsModified());

  const std::string saved = dir_.File("saved.tlr");
  ExpectQuestion(c.answer);
  // Queued in the order they appear: the question, the name to save under, then the file to open.
  // For Open with Yes all three are used; Cancel queues nothing after the question, so the command
  // has to stop there.
  if (c.answer == MsgResult::Yes) prompter_.ExpectSaveFile(saved);
  if (c.answer != MsgResult::Cancel && c.command == cmd::kFileOpen) prompter_.ExpectOpenFile(other);

  if (c.way == Way::Menu) {
    frame.Action(c.command)->trigger();
  } else {
    Activate(frame);
    // Covers the two commands the table starts by shortcut, Ctrl+N and Ctrl+O; the Exit rows go
    // through the menu.
    const Qt::Key key = c.command == cmd::kFileNew ? Qt::Key_N : Qt::Key_O;
    QTest::keyClick(&frame, key, Qt::ControlModifier);
  }
  // Checked before the branches below, so a question that was never asked is reported for all the
  // answers, Cancel included.
  prompter_.VerifyDone();

  if (c.answer == MsgResult::Cancel) {
    // Nothing happened: same document, still modified, the window still there.
    EXPECT_TRUE(app->Doc().IsModified());
    EXPECT_EQ(app->Doc().Categories().size(), 1u);
    EXPECT_TRUE(frame.isVisible());
    return;
  }
  if (c.answer == MsgResult::Yes) {
    EXPECT_FALSE(ReadFileBytes(saved).empty());
    // The save puts saved.tlr at the front, and an opening that follows pushes other.tlr ahead of
    // it. After New or Exit the saved file stays first.
    EXPECT_EQ(settings_.RecentFiles().front(), c.command == cmd::kFileOpen ? other : saved);
  } else {
    // A file that does not exist reads as empty bytes, so this shows that No wrote nothing.
    EXPECT_TRUE(ReadFileBytes(saved).empty());
  }
  if (c.command == cmd::kAppExit) {
    EXPECT_FALSE(frame.isVisible());
  } else if (c.command == cmd::kFileNew) {
    EXPECT_FALSE(app->Doc().IsModified());
    EXPECT_TRUE(app->Doc().Categories().empty());
    EXPECT_EQ(Caption(*app), "Taliro - Неозаглавен");
  } else {
    EXPECT_EQ(Caption(*app), "Taliro - other.tlr");
    ASSERT_EQ(app->Doc().Categories().size(), 1u);
    EXPECT_EQ(app->Doc().Categories()[0].name, Cp("Друг"));
  }
}

// Nine rows pair the three commands with the three answers. New and Open are each started at least
// once through the menu and once by shortcut. The last argument names a test after its row, so a
// failure reads as NewKeyNo rather than as an index.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, SaveQuestionTest,
    ::testing::Values(SequenceCase{"NewMenuYes", cmd::kFileNew, Way::Menu, MsgResult::Yes},
                      SequenceCase{"NewKeyNo", cmd::kFileNew, Way::Shortcut, MsgResult::No},
                      SequenceCase{"NewKeyCancel", cmd::kFileNew, Way::Shortcut, MsgResult::Cancel},
                      SequenceCase{"OpenKeyYes", cmd::kFileOpen, Way::Shortcut, MsgResult::Yes},
                      SequenceCase{"OpenMenuNo", cmd::kFileOpen, Way::Menu, MsgResult::No},
                      SequenceCase{"OpenMenuCancel", cmd::kFileOpen, Way::Menu, MsgResult::Cancel},
                      SequenceCase{"ExitYes", cmd::kAppExit, Way::Menu, MsgResult::Yes},
                      SequenceCase{"ExitNo", cmd::kAppExit, Way::Menu, MsgResult::No},
                      SequenceCase{"ExitCancel", cmd::kAppExit, Way::Menu, MsgResult::Cancel}),
    [](const ::testing::TestParamInfo<SequenceCase>& row) { return std::string(row.param.name); });

TEST_F(TaliroAppTest, SaveAndSaveAsThroughShortcutAndMenu) {
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  // The key presses go to the frame, so it has to be the active window before its shortcuts
  // respond.
  Activate(frame);
  app->Doc().AddCategory(Cp("Заплата"), 0);

  // Ctrl+S on an untitled document asks for a name.
  const std::string first = dir_.File("first.tlr");
  prompter_.ExpectSaveFile(first);
  QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
  prompter_.VerifyDone();
  EXPECT_FALSE(app->Doc().IsModified());
  EXPECT_EQ(Caption(*app), "Taliro - first.tlr");
  const std::string firstBytes = ReadFileBytes(first);
  EXPECT_FALSE(firstBytes.empty());

  // With a path it saves there without a dialog.
  app->Doc().AddCategory(Cp("Наем"), 0);
  // No file dialog is queued for this save; the name chosen above must be used again.
  QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(app->Doc().IsModified());
  // The new category has to reach the disk, and comparing with the bytes of the first save proves
  // that the file was rewritten.
  EXPECT_NE(ReadFileBytes(first), firstBytes);

  // Save As asks again; a cancelled dialog changes nothing.
  prompter_.ExpectSaveFile(std::nullopt);
  frame.Action(cmd::kFileSaveAs)->trigger();
  EXPECT_EQ(Caption(*app), "Taliro - first.tlr");
  const std::string second = dir_.File("second.tlr");
  prompter_.ExpectSaveFile(second);
  frame.Action(cmd::kFileSaveAs)->trigger();
  EXPECT_EQ(Caption(*app), "Taliro - second.tlr");
  // Nothing changed between the last save and Save As, so the two files must match byte for byte.
  EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));
  EXPECT_EQ(settings_.RecentFiles(), (std::vector<std::string>{second, first}));
  // Lets backup copies begun by the saves finish before the application and the temporary folder
  // go away.
  app->Documents().WaitForBackups();
}

TEST_F(TaliroAppTest, RecentFilesAfterOpeningFiveFiles) {
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  std::vector<std::string> files;
  // Five openings against the menu's four slots, so exactly one file has to fall off the end.
  for (int i = 1; i <= 5; ++i) {
    files.push_back(dir_.File("f" + std::to_string(i) + ".tlr"));
    WriteOneCategory(files.back(), "К" + std::to_string(i));
    prompter_.ExpectOpenFile(files.back());
    frame.Action(cmd::kFileOpen)->trigger();
  }
  prompter_.VerifyDone();
  for (int i = 0; i < 4; ++i) {
    QAction* item = frame.Action(cmd::kFileMru1 + i);
    EXPECT_TRUE(item->isVisible()) << i;
    // Newest first: slot 0 shows files[4], which is f5, and slot 3 shows files[1], which is f2.
    // The number after the ampersand counts from 1.
    EXPECT_EQ(item->text().toStdString(),
              "&" + std::to_string(i + 1) + " " + files[static_cast<size_t>(4 - i)]);
  }
  // The oldest one dropped off; choosing the third entry opens f3.
  frame.Action(cmd::kFileMru1 + 2)->trigger();
  EXPECT_EQ(Caption(*app), "Taliro - f3.tlr");
  // Opening f3 from the menu moves it from the third place to the first instead of listing it
  // twice.
  EXPECT_EQ(frame.Action(cmd::kFileMru1)->text().toStdString(), "&1 " + files[2]);
}

// Recent files a, b, c with b deleted: choosing b tells so, and the menu no longer offers it;
// every item opens the file it names.
// With auto-save a box after every change would make the program unusable: a copy that
// cannot be created leaves a note in the message pane, and the next prompt replaces it.
TEST_F(TaliroAppTest, ABackupThatCannotBeCreatedIsANoteNotABox) {
  // This folder is never created, so the document itself is saved normally and just its backup
  // copy fails.
  settings_.Set(kBackupDirSetting, dir_.File("unplugged/"));
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  const std::string path = dir_.File("home.tlr");
  app->Doc().AddCategory(Cp("Заплата"), 0);
  prompter_.ExpectSaveFile(path);
  frame.Action(cmd::kFileSave)->trigger();
  // The order matters: the wait lets the copy fail and post its result, and RunPending then
  // delivers that result to the window. The other way round there might be nothing to run yet.
  app->Documents().WaitForBackups();
  EXPECT_EQ(poster_.RunPending(), 1u);  // the prompter expects no box
  EXPECT_EQ(frame.MessagePane()->text().toStdString(),
            "Резервното копие не е записано: папката не съществува (" +
                dir_.File("unplugged/home.tlr.bak") + ").");
  QStatusTipEvent prompt(QStringLiteral("Отваря съществуващ документ"));
  // The event a menu item sends when the mouse rests on it; its text has to take the note's place.
  QApplication::sendEvent(&frame, &prompt);
  EXPECT_EQ(frame.MessagePane()->text(), QStringLiteral("Отваря съществуващ документ"));
}

TEST_F(TaliroAppTest, RecentFileItemsOpenWhatTheyShow) {
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  const std::string a = dir_.File("a.tlr"), b = dir_.File("b.tlr"), c = dir_.File("c.tlr");
  for (const std::string& file : {a, b, c}) {
    WriteOneCategory(file, "К");
    prompter_.ExpectOpenFile(file);
    frame.Action(cmd::kFileOpen)->trigger();
  }
  // Returns a slot's text, or "(hidden)" for an unused slot, so a hidden item that still carries
  // an old text is not mistaken for an entry.
  auto shown = [&frame](int slot) {
    QAction* item = frame.Action(cmd::kFileMru1 + slot);
    return item->isVisible() ? item->text().toStdString() : std::string("(hidden)");
  };
  // After opening a, b and c the menu reads c, b, a, which puts b in the second slot.
  ASSERT_EQ(shown(1), "&2 " + b);
  std::filesystem::remove(b);

  // The failed opening raises one box and takes b out of the list, so c, b, a becomes c, a.
  prompter_.ExpectMessageContaining(b, "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  frame.Action(cmd::kFileMru1 + 1)->trigger();
  prompter_.VerifyDone();
  EXPECT_EQ(shown(0), "&1 " + c);
  EXPECT_EQ(shown(1), "&2 " + a);
  EXPECT_EQ(shown(2), "(hidden)");
  // The second slot now stands for a. Opening it moves a to the front and leaves c second, which
  // the next step builds on.
  frame.Action(cmd::kFileMru1 + 1)->trigger();
  EXPECT_EQ(Caption(*app), "Taliro - a.tlr");

  // Even a list changed behind the menu's back: the item opens the path it names.
  EXPECT_EQ(shown(1), "&2 " + c);
  // The stored list now has b in second place while the menu still shows c there. Opening by
  // position would go for b, which is deleted, and raise a box nobody queued.
  settings_.SetRecentFiles({a, b});
  frame.Action(cmd::kFileMru1 + 1)->trigger();
  EXPECT_EQ(Caption(*app), "Taliro - c.tlr");
}

// Every visible widget under parent that overlaps a visible sibling, and every one that
// sticks out of its parent: "a/b" names.
std::vector<std::string> Crowded(QWidget* parent) {
  // Collects the faults of one level first and then those of the levels below it, so an empty
  // result means the whole visible tree is in order.
  std::vector<std::string> faults;
  std::vector<QWidget*> shown;
  // Direct children share the parent's coordinates and can be compared. Hidden ones take no room,
  // and child windows are placed on the screen rather than inside the parent.
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible() && !child->isWindow()) shown.push_back(child);
  // Widgets without an object name are reported by their class, so a fault can still be traced.
  auto name = [](QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                     : w->objectName().toStdString();
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    // rect starts at 0,0 in the parent's own coordinates, the same system the child's geometry
    // uses.
    if (!parent->rect().contains(shown[i]->geometry()))
      faults.push_back(name(shown[i]) + " outside " + name(parent));
    // Starting at i + 1 compares each pair once and never a widget with itself: for three widgets
    // the pairs are 0-1, 0-2 and 1-2.
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        faults.push_back(name(shown[i]) + " overlaps " + name(shown[j]));
  }
  for (QWidget* child : shown) {
    // A control's own parts (a scroll area's bars, a combo's frame) are its business.
    if (qobject_cast<QAbstractScrollArea*>(child) || qobject_cast<QComboBox*>(child) ||
        qobject_cast<QAbstractSpinBox*>(child))
      continue;
    for (const std::string& fault : Crowded(child)) faults.push_back(fault);
  }
  return faults;
}

// A laptop of 1366 x 768 with a panel leaves about 1366 x 730: the window must fit in far less.
TEST_F(TaliroAppTest, TheWindowShrinksTo800By560WithoutOverlaps) {
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  // The program starts maximized; the window has to leave that state before a size of its own can
  // hold.
  frame.showNormal();
  frame.resize(800, 560);
  QTest::qWait(1);
  QApplication::processEvents();
  frame.resize(800, 560);  // again, now that the toolbar knows its rows at this width
  QApplication::processEvents();
  EXPECT_LE(frame.Toolbar()->RowCount(), 2);
  EXPECT_LE(frame.minimumSizeHint().width(), 800);
  // A layout that needed more room would have pushed the window past the requested size, so an
  // exact match shows that it fits.
  EXPECT_EQ(frame.size(), QSize(800, 560));
  QWidget* view = frame.View();
  EXPECT_GE(view->geometry().top(), frame.Toolbar()->geometry().bottom());
  EXPECT_TRUE(frame.centralWidget()->rect().contains(view->geometry()));
  // Reports every fault as a failure of its own, so one run lists all crowded places.
  for (const std::string& fault : Crowded(view)) ADD_FAILURE() << fault;
  // The filter buttons go under the paid choice rather than lose their caption.
  auto* noFilter = view->findChild<QPushButton*>(QString::fromLatin1(view_ids::kNoFilter));
  ASSERT_NE(noFilter, nullptr);
  EXPECT_EQ(noFilter->text().toStdString(), "без филтър");

  // Only the tree and the operation list take the height; what lies below the tree keeps its.
  auto* tree = view->findChild<QWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  auto* list = view->findChild<QWidget*>(QString::fromLatin1(view_ids::kList));
  auto* chosen = view->findChild<QWidget*>(QString::fromLatin1(view_ids::kChosenList));
  auto* balance = view->findChild<QWidget*>(QString::fromLatin1(view_ids::kBalance));
  // Measured at 560 pixels, before the window grows, so the checks below compare differences and
  // depend on no fixed widget height.
  const int treeHeight = tree->height(), listHeight = list->height();
  const int chosenHeight = chosen->height(), balanceHeight = balance->height();
  frame.resize(800, 700);
  QApplication::processEvents();
  // The window grows by 700 - 560 = 140 pixels. The tree and the list stand in separate columns,
  // so both take the full 140 while the widgets below the tree keep their height.
  EXPECT_EQ(tree->height(), treeHeight + 140);
  EXPECT_EQ(list->height(), listHeight + 140);
  EXPECT_EQ(chosen->height(), chosenHeight);
  EXPECT_EQ(balance->height(), balanceHeight);
}

TEST_F(TaliroAppTest, DroppedFileIsOpenedAsByFileOpen) {
  const std::string file = dir_.File("dropped.tlr");
  WriteOneCategory(file, "Пусната");
  auto app = Start();
  ASSERT_TRUE(started_);
  // An unsaved change makes the drop ask the save question first, as File > Open would.
  app->Doc().AddCategory(Cp("Промяна"), 0);
  ExpectQuestion(MsgResult::No);

  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
  // A real drag announces itself before it drops; the window must accept the local file here for
  // the drop to follow.
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&app->Frame(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&app->Frame(), &drop);
  // The file is opened from the event loop after the drop event has returned, so the caption is
  // waited for.
  EXPECT_TRUE(TitleBecomes(*app, "Taliro - dropped.tlr"));
}

TEST_F(TaliroAppTest, HandedOverFileWaitsForAnOpenDialogToClose) {
  const std::string file = dir_.File("handed.tlr");
  WriteOneCategory(file, "Подадена");
  auto app = Start();
  ASSERT_TRUE(started_);
  // Shown with show rather than exec, which would block the test; it is still modal for the
  // application.
  QDialog dialog(&app->Frame());
  dialog.setModal(true);
  dialog.show();
  // Without an active modal dialog the file could open at once and the wait below would prove
  // nothing.
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

  app->OpenFromShell(QString::fromStdString(file));
  // Gives a premature opening 50 ms of event loop in which to show itself.
  QTest::qWait(50);
  EXPECT_EQ(Caption(*app), "Taliro - Неозаглавен") << "opened under the dialog";
  dialog.close();
  EXPECT_TRUE(TitleBecomes(*app, "Taliro - handed.tlr"));
}

TEST_F(TaliroAppTest, SecondStartHandsItsFileToTheFirstAndEnds) {
  QTemporaryDir runtime;
  // The second program gets the parent folder as its XDG_RUNTIME_DIR and has to arrive at this
  // same path, or it would start as a first program of its own.
  const QString channel = runtime.path() + QStringLiteral("/taliro");
  const std::string file = dir_.File("втори.tlr");
  WriteOneCategory(file, "Втори");
  auto app = Start("", channel);
  ASSERT_TRUE(started_);
  ASSERT_NE(app->Channel(), nullptr);

  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Keeps the started program away from the settings of whoever runs the tests.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir_.Path()));
  second.setProcessEnvironment(env);
  second.start(QStringLiteral(TALIRO_PROGRAM), {QString::fromStdString(file)});
  ASSERT_TRUE(second.waitForStarted(5000));
  // The first program must keep answering while the second waits for it.
  QElapsedTimer timer;
  // qWait keeps this process's event loop turning, so the first program can answer. Waiting with
  // waitForFinished would block it, and the two would wait for each other until the limit of 20
  // seconds.
  timer.start();
  while (second.state() != QProcess::NotRunning && timer.elapsed() < 20000) QTest::qWait(10);
  ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(TitleBecomes(*app, "Taliro - втори.tlr"));
}

TEST_F(TaliroAppTest, SecondStartThatGetsNoAnswerSaysSoAndEnds) {
  QTemporaryDir runtime;
  const QString channel = runtime.path() + QStringLiteral("/taliro");
  // No first program has run here to make the folder, and the socket cannot be bound without it.
  ASSERT_EQ(::mkdir(QFile::encodeName(channel).constData(), 0700), 0);
  // The first program hangs: its socket queues connections and nothing answers them.
  const QByteArray socketPath = QFile::encodeName(InstanceChannel(channel).SocketPath());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, socketPath.constData(), sizeof(addr.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  // Connections succeed as soon as the socket listens, even though accept is never called. The
  // later start therefore connects, sends and waits in vain.
  ASSERT_EQ(::listen(fd, 8), 0);
  const std::string file = dir_.File("дом.tlr");
  WriteOneCategory(file, "Храна");
  prompter_.ExpectMessage(NoAnswerMessage(file), "", MsgButtons::Ok, MsgIcon::Exclamation,
                          MsgResult::Ok);
  // Has to be set before Start, and shortens the wait for an answer to 200 ms.
  channelTimeoutMs_ = 200;
  auto app = Start(file, channel);
  EXPECT_FALSE(started_);
  EXPECT_EQ(app->ExitCode(), 1);
  // Giving up must come before the document is opened, so no in-use mark may lie beside it.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.File(".дом.tlr.in-use"))));
  ::close(fd);
}

TEST_F(TaliroAppTest, TheCommandLinesFileReadAgainByTheAutomaticOpeningIsNoOtherProgramsFile) {
  const std::string file = dir_.File("дом.tlr");
  WriteOneCategory(file, "Храна");
  // With auto-open on, the file from the command line is also the last file used and is read a
  // second time. The mark this program already holds must not be taken for another program's, and
  // no box is queued for that.
  settings_.Set(kAutoOpenSetting, 1);
  auto app = Start(file);
  ASSERT_TRUE(started_);
  EXPECT_EQ(Caption(*app), "Taliro - дом.tlr");
  // The second reading must not have given the mark up either.
  EXPECT_TRUE(app->Documents().Mark().Held());
}

TEST_F(TaliroAppTest, TodayOnlyAtEveryInitialUpdateWhenSet) {
  settings_.Set(kShowForTodayOnOpenSetting, 1);
  const std::string file = dir_.File("a.tlr");
  WriteOneCategory(file, "А");
  auto app = Start(file);
  ASSERT_TRUE(started_);
  const FilterState& state = app->View().State();
  EXPECT_EQ(state.dateFrom.Value(), clock_.Now().Value());
  EXPECT_EQ(state.dateTo.Value(), clock_.Now().Value());
  // And again after File > New.
  app->View().State().dateFrom = clock_.Now().AddDays(-100);
  // The start date was moved 100 days back just before, so New has to set it again for the check
  // to pass.
  app->Frame().Action(cmd::kFileNew)->trigger();
  EXPECT_EQ(app->View().State().dateFrom.Value(), clock_.Now().Value());
}

TEST_F(TaliroAppTest, ViewCommandsRunFromMenusAndShortcuts) {
  auto app = Start();
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  FilterState& state = app->View().State();
  // Only the frame's items carry the shortcuts; a second copy in the view would make them
  // ambiguous.
  EXPECT_TRUE(app->View().actions().isEmpty());

  // Ctrl+D: today only.
  Activate(frame);
  // Widens the period first; otherwise Ctrl+D would have nothing to change and the check could
  // pass without it.
  state.dateFrom = clock_.Now().AddDays(-10);
  QTest::keyClick(&frame, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(state.dateFrom.Value(), clock_.Now().Value());

  // "&Без филтър" from the menu clears the chosen categories.
  state.chosenCategories = {7};
  frame.Action(cmd::kResetFilter)->trigger();
  EXPECT_TRUE(state.chosenCategories.empty());

  EXPECT_TRUE(frame.Action(cmd::kRefresh)->isEnabled());

  // The column commands carry check marks and "Покажи всички колони" brings all back.
  QAction* sum = frame.Action(cmd::kColumnFirst + static_cast<int>(Column::Sum));
  EXPECT_TRUE(sum->isChecked());
  // Triggering a checked column command hides the column: the stored setting goes to 0 and the
  // check mark goes with it.
  sum->trigger();
  EXPECT_EQ(settings_.ColumnVisible(Column::Sum), 0);
  EXPECT_FALSE(sum->isChecked());
  // Hides a second column, so showing all has to bring back more than one.
  frame.Action(cmd::kColumnFirst + static_cast<int>(Column::Notes))->trigger();
  frame.Action(cmd::kShowAllColumns)->trigger();
  for (int i = 0; i < kColumnCount; ++i) {
    EXPECT_EQ(settings_.ColumnVisible(static_cast<Column>(i)), 1) << i;
    EXPECT_TRUE(frame.Action(cmd::kColumnFirst + i)->isChecked()) << i;
  }
}

TEST_F(TaliroAppTest, F2ChoosesTheCategoryMarkedInTheTree) {
  const std::string file = dir_.File("cats.tlr");
  WriteOneCategory(file, "Храна");
  auto app = Start(file);
  ASSERT_TRUE(started_);
  CMainFrame& frame = app->Frame();
  auto* tree = app->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  // Nothing is marked in the tree yet, so there is no category for the command to choose.
  EXPECT_FALSE(frame.Action(cmd::kChooseCategory)->isEnabled());

  // Marking an item enables the command through the view's selection signal.
  tree->setCurrentItem(tree->topLevelItem(0));
  EXPECT_TRUE(frame.Action(cmd::kChooseCategory)->isEnabled());
  Activate(frame);
  QTest::keyClick(&frame, Qt::Key_F2);
  // The filter holds the category's id, not its place in the list.
  EXPECT_EQ(app->View().State().chosenCategories,
            std::vector<int32_t>{app->Doc().Categories()[0].id});
}

TEST_F(TaliroAppTest, AboutBoxOpensFromTheHelpMenu) {
  auto app = Start();
  ASSERT_TRUE(started_);
  // Queued before the menu action, because the box runs inside trigger and has to be closed there
  // for the call to return.
  dialogs_.ExpectAndClose(about_ids::kDialog, QDialog::Accepted);
  app->Frame().Action(cmd::kAppAbout)->trigger();
  EXPECT_EQ(dialogs_.RunCount(), 1);
}

}  // namespace
}  // namespace taliro
