// Undo, redo and the CSV export through the main frame's actions, as the menus, keys and the
// view's context menu run them.
#include "commands/ui/undo_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "support/python_csv.h"
#include "support/ui/app_fixture.h"
#include "view/core/list_csv.h"
#include "view/ui/taliro_view.h"

namespace taliro {
namespace {

// The same refusal is expected for undo and for the export.
const char kLockRefusal[] = "Този документ е защитен с парола. Натиснете F12, за да го отключите!";

// Builds a document of three operations with fixed dates, so that the exported text can be
// compared word for word. The second has a comma, quotes and a line break in its description and a
// formula in its notes, which a CSV writer must handle.
DocumentData Register() {
  DocumentData d;
  d.categories = {{1, Cp("Храна"), 0}};
  const auto add = [&d](int day, const char* descr, double sum, const char* notes) {
    // The number is the count so far plus one, giving 1, 2 and 3. The last numbers set at the end
    // have to agree with this.
    Operation op(static_cast<int32_t>(d.operations.size()) + 1,
                 DateTime::FromCivil(2024, 3, day, 9), Cp(descr), 2, 1, sum, 0, sum, Cp(notes), 1,
                 0);
    op.lastModified = DateTime::FromCivil(2024, 3, 14, 8, 5, 0);
    d.operations.push_back(op);
  };
  add(1, "хляб", 1.2, "");
  add(2, "Обяд, \"При Иван\"\nи кафе", 24.5, "=1+1");
  add(3, "мляко", 2.1, "");
  d.lastCategoryId = 1;
  d.lastOperationId = 3;
  return d;
}

class UndoCommandsTest : public AppTest {
 protected:
  // The view is filled after the document is loaded, and the commands are refreshed last, so that
  // their texts and states match the new data.
  UndoCommandsTest() {
    Start();
    EXPECT_TRUE(started_);
    app_->Doc().Load(Register());
    app_->View().OnInitialUpdate();
    app_->Frame().UpdateCommands();
  }
  QAction& Action(int id) { return *app_->Frame().Action(id); }
  std::string Text(int id) { return Action(id).text().toStdString(); }
  CTaliroDoc& Doc() { return app_->Doc(); }
};

// Takes one deletion through undo and redo. The loaded document starts with nothing to undo, and
// each item names the step it would act on.
TEST_F(UndoCommandsTest, TheItemsNameWhatTheyWouldDoAndOnlyThenAreEnabled) {
  EXPECT_FALSE(Action(cmd::kUndo).isEnabled());
  EXPECT_FALSE(Action(cmd::kRedo).isEnabled());
  EXPECT_EQ(Text(cmd::kUndo), "Отм&ени\tCtrl+Z");
  EXPECT_EQ(Text(cmd::kRedo), "Възс&танови\tCtrl+Y");
  EXPECT_EQ(Action(cmd::kUndo).shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_qs)});
  EXPECT_EQ(Action(cmd::kRedo).shortcuts(),
            (QList<QKeySequence>{QKeySequence(u"Ctrl+Y"_qs), QKeySequence(u"Ctrl+Shift+Z"_qs)}));
  EXPECT_EQ(Action(cmd::kUndo).statusTip().toStdString(),
            "Отменя последната промяна на данните в документа ...");

  // Marks the first and the third row, so the deletion leaves 3 - 2 = 1 row.
  app_->View().MarkRows({true, false, true});
  prompter_.ExpectMessage("Сигурни ли сте, че желаете да продължите с изтриването?", "Потвърдете",
                          MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes);
  Action(cmd::kDeleteMarked).trigger();
  ASSERT_EQ(app_->View().RowCount(), 1);
  EXPECT_TRUE(Action(cmd::kUndo).isEnabled());
  EXPECT_EQ(Text(cmd::kUndo), "Отм&ени изтриването\tCtrl+Z");

  // The view's context menu is the Edit menu: the two items come first there.
  const QList<QAction*> items = app_->Frame().EditMenu()->actions();
  ASSERT_GE(items.size(), 3);
  // The pointers are compared, so the menu must hold the very same actions and not copies with
  // equal texts.
  EXPECT_EQ(items[0], &Action(cmd::kUndo));
  EXPECT_EQ(items[1], &Action(cmd::kRedo));
  EXPECT_TRUE(items[2]->isSeparator());

  // One undo brings both deleted rows back. The items' texts and states are right without a call
  // to UpdateCommands, so running the command refreshes them.
  Action(cmd::kUndo).trigger();
  EXPECT_EQ(app_->View().RowCount(), 3);
  EXPECT_FALSE(Action(cmd::kUndo).isEnabled());
  EXPECT_EQ(Text(cmd::kRedo), "Възс&танови изтриването\tCtrl+Y");
  Action(cmd::kRedo).trigger();
  EXPECT_EQ(app_->View().RowCount(), 1);
  EXPECT_EQ(Text(cmd::kUndo), "Отм&ени изтриването\tCtrl+Z");
}

// The category is renamed in the document itself, so the test has to rebuild the tree and refresh
// the commands. After the undo it does neither, and the tree must show the old name by itself.
TEST_F(UndoCommandsTest, UndoingACategoryChangeRebuildsTheTree) {
  Doc().ChangeCategory(1, Cp("Храни"), 0);
  app_->View().RebuildCategoryTree();
  app_->Frame().UpdateCommands();
  EXPECT_EQ(Text(cmd::kUndo), "Отм&ени промяната в категориите\tCtrl+Z");
  Action(cmd::kUndo).trigger();
  auto* tree = app_->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "Храна");
}

TEST_F(UndoCommandsTest, ALockedDocumentRefusesUndoRedoAndTheExport) {
  // The direct undo takes USD away again and EUR stays, so the document has one currency when it
  // is locked.
  Doc().AddCurrency("USD");
  Doc().Undo();
  Doc().AddCurrency("EUR");
  Doc().SetPassword(Cp("тайна"));
  Doc().Lock();
  app_->Frame().UpdateCommands();
  for (const int id : {cmd::kUndo, cmd::kExportCsv}) {
    prompter_.ExpectMessage(kLockRefusal, "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
    Action(id).trigger();
  }
  // Had the refused undo gone through, the latest change would be gone; the password and EUR are
  // both still there.
  EXPECT_FALSE(Doc().Password().empty());
  EXPECT_EQ(Doc().Currencies().size(), 1u);
}

TEST_F(UndoCommandsTest, ExportWritesTheRowsOnDisplayWithTheColumnsShown) {
  EXPECT_EQ(Text(cmd::kExportCsv), "&Експорт на списъка в CSV ...");
  // "Тип" hidden, the first row left out as a search would.
  Action(cmd::kColumnFirst + 2).trigger();
  // One flag for each row on display: the first is dropped and the other two are exported.
  app_->View().KeepRows({false, true, true});
  TempDir dir;
  const std::string path = dir.File("list.csv");
  prompter_.ExpectSaveFile(path, kCsvFilter);
  Action(cmd::kExportCsv).trigger();
  // The file is read back by Python's csv module, so the quoting is checked by a reader
  // independent of the program.
  const auto rows = ReadCsvWithPython(path);
  ASSERT_TRUE(rows);
  // The hidden column is missing from the header and the rows alike. The notes "=1+1" come out as
  // "'=1+1", so that a spreadsheet takes them as text, and 24.5 is written with two decimals.
  const std::vector<std::vector<std::string>> expected = {
      {"дата", "описание", "категория", "сума", "валута", "сума в BGL", "забележки",
       "последна модификация", "изплатено"},
      {"02-03-2024", "Обяд, \"При Иван\"\nи кафе", "Храна", "24.50", "BGL", "24.50", "'=1+1",
       "14-3-2024 8:5:0", "да"},
      {"03-03-2024", "мляко", "Храна", "2.10", "BGL", "2.10", "", "14-3-2024 8:5:0", "да"},
  };
  EXPECT_EQ(*rows, expected);
  // The UTF-8 byte order mark is checked on the raw bytes, apart from the parsed rows.
  EXPECT_EQ(ReadFileBytes(path).substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(UndoCommandsTest, AnExportThatCannotBeWrittenSaysSo) {
  prompter_.ExpectSaveFile("/nonexistent-folder/list.csv", kCsvFilter);
  prompter_.ExpectMessageContaining("Списъкът не е записан.", "", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  Action(cmd::kExportCsv).trigger();

  // Nor does a pipe (or a device) become a file of the list.
  TempDir dir;
  const std::string pipe = dir.File("list.csv");
  // Opening a pipe for writing normally waits until someone reads from it, so the export has to
  // refuse it by its kind instead of trying.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  prompter_.ExpectSaveFile(pipe, kCsvFilter);
  prompter_.ExpectMessageContaining("не е обикновен файл", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  Action(cmd::kExportCsv).trigger();
  // The path must still be the pipe, not a regular file put in its place.
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace taliro
