// The directory chooser driven by keys and buttons, over a temporary folder tree.
#include "accessories/ui/dir_chooser_dlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "accessories/core/dir_rules.h"
#include "support/block_guard.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

using Dlg = CDirChooserDlg;

// Gives each test a fresh folder tree, the real file system and a prompter with scripted answers.
// "Program Files" and "Pictures" share their first letter, so one typed "P" is ambiguous.
class DirChooserDlgTest : public testing::Test {
 protected:
  DirChooserDlgTest() : root_(dir_.Path() + "/") {
    for (const char* d : {"Program Files", "Pictures", "Music"}) mkdir((root_ + d).c_str(), 0755);
    WriteFileBytes(root_ + "notes.txt", "x");
  }
  // Key and focus checks need an active window, so this waits for the window system to activate
  // the dialog.
  void Show(Dlg& dlg) {
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  }
  // Finds the field by its object name. The dialog must have a child of that name, since the
  // result is dereferenced at once.
  static CDirField& Field(Dlg& d) {
    return *d.findChild<CDirField*>(QString::fromUtf8(dir_chooser_ids::kField));
  }
  static QPushButton& Open(Dlg& d) {
    return *d.findChild<QPushButton*>(QString::fromUtf8(dir_chooser_ids::kOpen));
  }
  static std::string Text(Dlg& d) { return Field(d).text().toStdString(); }

  // Must stay declared before root_, whose initializer reads its path.
  TempDir dir_;
  std::string root_;
  PosixDirFileSystem fs_;
  ScriptedPrompter prompter_;
};

TEST_F(DirChooserDlgTest, ShowsTheInitialFolderAndItsFilters) {
  Dlg d(root_ + "Music", "", fs_, prompter_, nullptr);
  EXPECT_EQ(d.windowTitle().toStdString(), "Изберете директория с двойно кликване ...");
  // The folder was passed without a final separator; both the field and Folder() show it with one.
  EXPECT_EQ(Text(d), root_ + "Music/");
  EXPECT_EQ(d.Folder(), root_ + "Music/");
  auto* filter = d.findChild<QComboBox*>(QString::fromUtf8(dir_chooser_ids::kFilter));
  ASSERT_EQ(filter->count(), 2);
  EXPECT_EQ(filter->itemText(0).toStdString(), "Показвай само директории");
  EXPECT_EQ(filter->itemText(1).toStdString(), "Всички файлове (*.*)");
  EXPECT_TRUE(Open(d).isDefault());
  EXPECT_EQ(Open(d).text().toStdString(), "Open");
  EXPECT_EQ(
      d.findChild<QPushButton*>(QString::fromUtf8(dir_chooser_ids::kCancel))->text().toStdString(),
      "Отказ");
}

TEST_F(DirChooserDlgTest, TypingCompletesAndASeparatorNavigates) {
  Dlg d(root_, "", fs_, prompter_, nullptr);
  Show(d);
  CDirField& field = Field(d);
  // The keys arrive one at a time: "P" fits two folders, "Pr" fits one and is completed, and each
  // further key replaces the selected rest, which leaves "ram Files" selected after "Prog".
  QTest::keyClicks(&field, QStringLiteral("Prog"));
  EXPECT_EQ(Text(d), root_ + "Program Files");
  EXPECT_EQ(field.selectedText().toStdString(), "ram Files");
  // Typing on replaces the completed part.
  QTest::keyClicks(&field, QStringLiteral("x"));
  EXPECT_EQ(Text(d), root_ + "Progx");
  field.setText(QString::fromStdString(root_));
  // The final slash is what navigates; the name before it merely completes.
  QTest::keyClicks(&field, QStringLiteral("Music/"));
  EXPECT_EQ(d.Folder(), root_ + "Music/");
  EXPECT_EQ(Text(d), root_ + "Music/");
}

TEST_F(DirChooserDlgTest, EnterNavigatesOrAsksInEnglishAndNeverCloses) {
  Dlg d(root_, "", fs_, prompter_, nullptr);
  Show(d);
  CDirField& field = Field(d);
  // A relative name is resolved against the shown folder, and after the navigation the field holds
  // the full path.
  field.setText(QStringLiteral("Pictures"));
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_EQ(d.Folder(), root_ + "Pictures/");
  EXPECT_EQ(Text(d), root_ + "Pictures/");
  field.setText(QStringLiteral("new"));
  // The answer has to be scripted before the key is sent, because the dialog asks while it handles
  // that key.
  prompter_.ExpectMessage("new\nThis folder does not exist.\n\nDo you want to create it?", "",
                          MsgButtons::YesNo, MsgIcon::None, MsgResult::No);
  // Key_Enter is the keypad key and Key_Return the main one; the test uses one of each.
  QTest::keyClick(&field, Qt::Key_Enter);
  EXPECT_TRUE(d.isVisible());
  // Answering No leaves the disk as it was.
  EXPECT_EQ(fs_.Kind(root_ + "Pictures/new"), PathKind::Missing);
  // Tab goes to "Open".
  QTest::keyClick(&field, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &Open(d));
  prompter_.VerifyDone();
}

TEST_F(DirChooserDlgTest, OpenChecksAndCreates) {
  Dlg d(root_, "", fs_, prompter_, nullptr);
  Show(d);
  Field(d).setText(QStringLiteral("notes.txt"));
  prompter_.ExpectMessage("notes.txt\nТова е файл, не директория.", "", MsgButtons::Ok,
                          MsgIcon::None, MsgResult::Ok);
  Open(d).click();
  EXPECT_TRUE(d.isVisible());
  // After a refused path the focus is back in the field, ready for a correction.
  EXPECT_EQ(QApplication::focusWidget(), &Field(d));
  // Neither level exists yet, so a Yes has to create "a" and then "b" inside it.
  Field(d).setText(QStringLiteral("a/b"));
  prompter_.ExpectMessage("a/b\nТази директория не съществува.\n\nЖелаете ли да бъде създадена?",
                          "", MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes);
  Open(d).click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Folder(), root_ + "a/b/");
  EXPECT_EQ(fs_.Kind(root_ + "a/b"), PathKind::Directory);
}

TEST_F(DirChooserDlgTest, OpenWithAnEmptyFieldReturnsTheShownFolder) {
  Dlg d(root_ + "Music/", "", fs_, prompter_, nullptr);
  Show(d);
  // An empty field stands for the folder on show, so Open accepts it without a question.
  Field(d).clear();
  Open(d).click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Folder(), root_ + "Music/");
}

// What the list shows, waiting while the dialog is still filling it.
QStringList Listed(Dlg& d) {
  const auto* list = d.findChild<QListView*>(QString::fromUtf8(dir_chooser_ids::kList));
  QStringList names;
  // Up to 200 rounds with a wait of 10 ms, about two seconds in all. The first round that finds a
  // row ends the wait, and a folder that stays empty gives an empty list.
  for (int i = 0; i < 200 && names.isEmpty(); ++i) {
    QCoreApplication::processEvents();
    // The rows are counted below the view's root index, which is the shown folder and not the top
    // of the model.
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      names << list->model()->index(row, 0, list->rootIndex()).data().toString();
    if (names.isEmpty()) QTest::qWait(10);
  }
  return names;
}

// /proc holds files whose reading waits for ever (kmsg); a pipe without a writer does too.
// The dialog lists and checks them without opening any.
TEST_F(DirChooserDlgTest, ProcAndAFolderWithAPipeNeverBlock) {
  mkdir((root_ + "pipes").c_str(), 0755);
  mkdir((root_ + "pipes/sub").c_str(), 0755);
  // Opening a pipe for reading blocks until a writer appears, and this one has none.
  ASSERT_EQ(mkfifo((root_ + "pipes/pipe").c_str(), 0644), 0);
  // Declared before the dialog and so destroyed after it, which puts the dialog's construction and
  // destruction under the guard too.
  const BlockGuard guard("the directory chooser on /proc or a pipe");
  Dlg d(root_, "", fs_, prompter_, nullptr);
  Show(d);
  CDirField& field = Field(d);
  field.clear();
  QTest::keyClicks(&field, QStringLiteral("/proc/"));
  EXPECT_EQ(d.Folder(), "/proc/");
  EXPECT_TRUE(Listed(d).contains(QStringLiteral("self")));
  auto* filter = d.findChild<QComboBox*>(QString::fromUtf8(dir_chooser_ids::kFilter));
  filter->setCurrentIndex(1);  // every file
  EXPECT_TRUE(Listed(d).contains(QStringLiteral("version")));
  QTest::keyClicks(&field, QStringLiteral("kms"));
  EXPECT_EQ(Text(d), "/proc/kms");  // a file does not complete

  field.setText(QString::fromStdString(root_));
  QTest::keyClicks(&field, QStringLiteral("pipes/"));
  EXPECT_EQ(d.Folder(), root_ + "pipes/");
  // Folders come before files: by name alone, "pipe" would precede "sub".
  EXPECT_EQ(Listed(d), (QStringList{QStringLiteral("sub"), QStringLiteral("pipe")}));
  filter->setCurrentIndex(0);
  EXPECT_EQ(Listed(d), QStringList{QStringLiteral("sub")});
  field.clear();
  // The one entry here that starts with "pi" is the pipe, and files are not completed, so the text
  // stays as typed.
  QTest::keyClicks(&field, QStringLiteral("pi"));
  EXPECT_EQ(Text(d), "pi");
  prompter_.ExpectMessage("pi\nТази директория не съществува.\n\nЖелаете ли да бъде създадена?", "",
                          MsgButtons::YesNo, MsgIcon::None, MsgResult::No);
  Open(d).click();
  // The No left "pi" in the field, so these two keys make it "pipe", which exists but is not a
  // folder.
  QTest::keyClicks(&field, QStringLiteral("pe"));
  prompter_.ExpectMessage("pipe\nТова е файл, не директория.", "", MsgButtons::Ok, MsgIcon::None,
                          MsgResult::Ok);
  Open(d).click();
  EXPECT_TRUE(d.isVisible());
  prompter_.VerifyDone();
}

}  // namespace
}  // namespace taliro
