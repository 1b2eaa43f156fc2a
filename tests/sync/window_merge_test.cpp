// The window's merge of another copy: the conflicts in one dialog, the result one undo step,
// and through the program, the File menu's merge and the conflict copies found at open.
#include "sync/ui/window_merge.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/ui/command_context.h"
#include "commands/ui/merge_commands.h"
#include "lists/sort_click_state.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "plans/core/plan_keeper.h"
#include "plans/ui/due_plan_dlg.h"
#include "storage/document_bases.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/document_builder.h"
#include "support/scripted_prompter.h"
#include "support/ui/app_fixture.h"
#include "support/ui/scripted_dialog_runner.h"
#include "sync/core/conflict_copies.h"
#include "sync/ui/merge_conflicts_dlg.h"
#include "sync/ui/sync_copy_question_dlg.h"
#include "view/ui/password_dlg.h"

namespace taliro {
namespace {

namespace conflicts = merge_conflicts_ids;
namespace question = sync_copy_question_ids;

// The records as (id, description), by id: a merge may leave them in another order.
std::vector<std::pair<int32_t, std::string>> Records(const DocumentData& data) {
  // Descriptions are kept in cp1251 in the document, so they are turned to UTF-8 here to compare
  // with the literals of this file. Sorting the pairs orders them by id, and by description where
  // two ids are equal.
  std::vector<std::pair<int32_t, std::string>> records;
  for (const Operation& op : data.operations)
    records.emplace_back(op.id, Cp1251ToUtf8(std::string_view(op.descr)));
  std::sort(records.begin(), records.end());
  return records;
}

using RecordList = std::vector<std::pair<int32_t, std::string>>;

// Three records both copies come from.
DocumentData Base() {
  // The records get the ids 1, 2 and 3 in this order, and the tests count on it: 1 is "хляб", 2 is
  // "ток", 3 is "вода", and the next free id on either side is 4. That shared next id is what
  // makes two independent additions collide.
  return DocumentBuilder()
      .Category("Храна")
      .Record(Day(2024, 3, 1), "хляб", kExpense, "Храна", 2)
      .Record(Day(2024, 3, 2), "ток", kExpense, "", 80)
      .Record(Day(2024, 3, 3), "вода", kExpense, "", 30)
      .Build();
}

// The id must be in the data, since the result of the search is dereferenced without a test for
// end(). The reference points into data.operations, so it is good until that vector grows or loses
// records.
Operation& RecordOf(DocumentData& data, int32_t id) {
  return *std::find_if(data.operations.begin(), data.operations.end(),
                       [id](const Operation& op) { return op.id == id; });
}

// The change time is set after construction so that a test can place it before or after the
// fixture's clock. With AddOperation the id is passed as 0 and the document gives the next one;
// where the other copy is built by hand, the id is passed as it should be and lastOperationId must
// be raised to match.
Operation Added(int32_t id, const char* descr, DateTime modified) {
  Operation op(id, Day(2024, 4, 1), Cp(descr), kExpense, 1, 5, 0, 5, Text(), kPaid, 0);
  op.lastModified = modified;
  return op;
}

// Holds an open document and the base it came from, with the answers to messages and dialogs
// scripted beforehand. The clock stands at 1 June 2024, 9:00, so an edit made through doc_ is
// stamped later than the May times the tests give to the other copy's changes.
class WindowMergeTest : public testing::Test {
 protected:
  WindowMergeTest() : clock_(DateTime::FromCivil(2024, 6, 1, 9)), doc_(clock_) { doc_.Load(base_); }
  // The scripts are checked after the test body, so a message or dialog that was expected but did
  // not come up is noticed too.
  ~WindowMergeTest() override {
    prompter_.VerifyDone();
    dialogs_.VerifyDone();
  }

  // Without the base a null pointer is passed, and the merge has just the two copies to go by. The
  // null parent means no window is needed here.
  WindowMergeOutcome Merge(const DocumentData& theirs, bool withBase = true) {
    return MergeIntoWindow(nullptr, doc_, withBase ? &base_ : nullptr, theirs, "home-laptop.tlr",
                           prompter_, dialogs_, store_);
  }

  // The order of the fields matters: clock_ has to exist before doc_, which is constructed from
  // it. base_ is not changed by the tests, so it serves both as the merge's base and as the
  // expected content after a refusal.
  DocumentData base_ = Base();
  FixedClock clock_;
  CTaliroDoc doc_;
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  MemorySettingsStore store_;
};

// The two sides touch different records: we change 2, they change 1, delete 3 and add 4. Nothing
// conflicts, so no dialog is scripted and the merge must finish without a question.
TEST_F(WindowMergeTest, AMergeIsOneUndoStepAfterTheEarlierOnesAndUndoGivesOursBack) {
  Operation mine = doc_.GetOperation(2);
  mine.descr = Cp("ток за март");
  // This edit makes an undo step of its own, which must still be there under the merge's step.
  doc_.UpdateOperation(mine);
  const DocumentData ours = doc_.Data();
  DocumentData theirs = base_;
  RecordOf(theirs, 1).sum = 2.4;
  // A time other than the clock's, so the check further down can tell a kept time from one stamped
  // by the merge.
  RecordOf(theirs, 1).lastModified = Day(2024, 5, 1);
  theirs.operations.pop_back();  // "вода" deleted over there
  theirs.operations.push_back(Added(4, "мляко", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;

  const WindowMergeOutcome outcome = Merge(theirs);
  EXPECT_TRUE(outcome.merged);
  // The counts tell what came from the other copy: record 4 is new, 1 changed, 3 deleted. Our own
  // change of record 2 is not among them, though it is in the merged result.
  EXPECT_EQ(outcome.counts, (MergeCounts{1, 1, 1}));
  EXPECT_EQ(outcome.note, "от другото копие: нови 1, променени 1, изтрити 1");
  EXPECT_FALSE(outcome.undoCleared);
  EXPECT_EQ(Records(doc_.Data()), (RecordList{{1, "хляб"}, {2, "ток за март"}, {4, "мляко"}}));
  EXPECT_EQ(doc_.GetOperation(1).sum, 2.4);
  EXPECT_EQ(doc_.GetOperation(1).lastModified, Day(2024, 5, 1));  // theirs, not stamped now
  EXPECT_EQ(doc_.NextUndoKind(), UndoKind::Merge);
  // One step for our edit and one for the whole merge, although the merge touched three records.
  EXPECT_EQ(doc_.History().UndoCount(), 2u);
  ASSERT_TRUE(doc_.Undo());
  EXPECT_EQ(doc_.Data().operations, ours.operations);
  // After the merge is undone our earlier edit is next in line, so the merge neither swallowed nor
  // dropped it.
  EXPECT_EQ(doc_.NextUndoKind(), UndoKind::Change);
}

// The same two conflicts are merged twice: first cancelled, which must leave data and history
// alone, then answered with a different side for each record.
TEST_F(WindowMergeTest, TheConflictsAreAskedInOneDialogWhoseCancelChangesNothing) {
  // Both changed "хляб"; we changed "ток", which they deleted.
  Operation bread = doc_.GetOperation(1);
  bread.sum = 3;
  doc_.UpdateOperation(bread);  // stamped 1 June: later than theirs
  Operation power = doc_.GetOperation(2);
  power.sum = 90;
  doc_.UpdateOperation(power);
  const DocumentData ours = doc_.Data();
  DocumentData theirs = base_;
  RecordOf(theirs, 1).sum = 4;
  RecordOf(theirs, 1).lastModified = Day(2024, 5, 1);
  // The second element is record 2, "ток", as the copy still has the order of Base().
  theirs.operations.erase(theirs.operations.begin() + 1);

  dialogs_.Expect(conflicts::kDialog, [](QDialog& d) {
    auto& dialog = static_cast<CMergeConflictsDlg&>(d);
    // The rows follow the records here: row 0 is "хляб", row 1 is "ток". An ASSERT inside the
    // lambda leaves the lambda alone, not the test.
    ASSERT_EQ(dialog.Model().rowCount(), 2);
    // Proposed: the later change, and the change over the deletion, both ours.
    EXPECT_EQ(dialog.Choices(), (std::vector{MergeSide::Ours, MergeSide::Ours}));
    // They have no values to show for a deleted record, so its cell holds a word in their place.
    const QString theirsText =
        dialog.Model().index(1, MergeConflictsModel::kTheirs).data().toString();
    EXPECT_EQ(theirsText, QStringLiteral("(изтрит)"));
    // Everything is switched to their side before the cancel, so a dialog that applied choices as
    // they are made would be caught by the checks after it.
    d.findChild<QPushButton*>(QString::fromLatin1(conflicts::kAllTheirs))->click();
    EXPECT_EQ(dialog.Choices(), (std::vector{MergeSide::Theirs, MergeSide::Theirs}));
    d.findChild<QPushButton*>(QString::fromLatin1(conflicts::kCancel))->click();
  });
  // Counted before the merge: our two edits are already in the history, and the cancelled merge
  // must not add to them.
  const size_t steps = doc_.History().UndoCount();
  EXPECT_FALSE(Merge(theirs).merged);
  EXPECT_EQ(doc_.Data(), ours);
  EXPECT_EQ(doc_.History().UndoCount(), steps);

  // Their "хляб", our "ток": a tick taken off one side goes to the other; the keys choose too.
  dialogs_.Expect(conflicts::kDialog, [](QDialog& d) {
    auto& dialog = static_cast<CMergeConflictsDlg&>(d);
    auto& model = dialog.Model();
    // A conflict has exactly one side chosen, so clearing our tick in row 0 must set theirs; the
    // row cannot be left undecided.
    model.setData(model.index(0, MergeConflictsModel::kOurs), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(model.index(0, MergeConflictsModel::kTheirs).data(Qt::CheckStateRole).toInt(),
              Qt::Checked);
    auto* list = d.findChild<QTableView*>(QString::fromLatin1(conflicts::kList));
    // The keys act on the current row, so row 1 has to be made current before they are sent.
    list->setCurrentIndex(model.index(1, MergeConflictsModel::kWhat));
    // Right takes their side, Space switches to the opposite one and Left takes ours. Starting
    // from Ours, row 1 goes to Theirs and then back to Ours.
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(dialog.Choices()[1], MergeSide::Theirs);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(dialog.Choices()[1], MergeSide::Ours);
    // Ours is chosen already, so Left changes nothing: it picks a side and does not toggle. Row 0
    // keeps the side given to it by the tick.
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_EQ(dialog.Choices(), (std::vector{MergeSide::Theirs, MergeSide::Ours}));
    d.findChild<QPushButton*>(QString::fromLatin1(conflicts::kMerge))->click();
  });
  const WindowMergeOutcome outcome = Merge(theirs);
  EXPECT_TRUE(outcome.merged);
  EXPECT_EQ(outcome.conflicts, 2);
  // Their sum of 4 replaces our 3 although our change is the later one: the user's choice
  // outweighs the proposed side.
  EXPECT_EQ(doc_.GetOperation(1).sum, 4);
  // Our change was chosen over their deletion, so record 2 survives with its new sum.
  EXPECT_EQ(doc_.GetOperation(2).sum, 90);
  EXPECT_EQ(doc_.History().UndoCount(), steps + 1);
}

// Both sides added a record under id 4. Theirs keeps the number and ours moves to 5, so the
// earlier undo steps, which know our record as 4, can no longer be applied and are cleared.
TEST_F(WindowMergeTest, OurRecordsRenumberedClearTheEarlierHistoryAndTheMergeStillUndoes) {
  doc_.AddOperation(Added(0, "наше", Day(2024, 1, 1)));  // id 4 here
  const DocumentData ours = doc_.Data();
  DocumentData theirs = base_;
  theirs.operations.push_back(Added(4, "тяхно", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;

  const WindowMergeOutcome outcome = Merge(theirs);
  EXPECT_TRUE(outcome.merged);
  EXPECT_TRUE(outcome.undoCleared);
  EXPECT_NE(outcome.note.find("по-ранните отмени са изчистени"), std::string::npos);
  EXPECT_EQ(Records(doc_.Data()),
            (RecordList{{1, "хляб"}, {2, "ток"}, {3, "вода"}, {4, "тяхно"}, {5, "наше"}}));
  // The step of AddOperation is gone and the merge's own is what remains.
  EXPECT_EQ(doc_.History().UndoCount(), 1u);
  ASSERT_TRUE(doc_.Undo());
  // Undoing the merge also takes the renumbering back: "наше" has id 4 again and "тяхно" is gone.
  EXPECT_EQ(Records(doc_.Data()), Records(ours));
  EXPECT_FALSE(doc_.CanUndo());
}

// A merge with a foreign register would mix two sets of records, so it is refused with a message
// before anything in the document is touched.
TEST_F(WindowMergeTest, ACopyOfAnotherRegisterIsRefusedAndChangesNothing) {
  const DocumentData other =
      DocumentBuilder().Record(Day(2020, 1, 1), "друго", kIncome, "", 1).Build();
  DocumentData unrelated = other;
  // The builder numbers from 1, which Base() uses as well. Moving the record to 40 leaves no id in
  // common with ours, and lastOperationId follows so that the data stay consistent.
  RecordOf(unrelated, 1).id = 40;
  unrelated.lastOperationId = 40;
  prompter_.ExpectMessageContaining("„home-laptop.tlr“ не е копие на този регистър", "",
                                    MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  // No base is given, so the relation has to be judged from the two copies themselves.
  const WindowMergeOutcome outcome = Merge(unrelated, false);
  EXPECT_FALSE(outcome.merged);
  EXPECT_TRUE(outcome.notRelated);
  EXPECT_EQ(doc_.Data(), base_);
  EXPECT_FALSE(doc_.CanUndo());
}

// ---------------------------------------------------------------- through the program

class MergeCommandsTest : public AppTest {
 protected:
  // The text the user sees in the status pane, found by its object name; the frame must be up, so
  // Start has to come first.
  std::string Note() {
    return app_->Frame().findChild<QLabel*>(QStringLiteral("MessagePane"))->text().toStdString();
  }
  // Static, so that the dialog lambdas can call it without capturing the test. Clicking OK is what
  // ends the dialog, so nothing may be done with its fields afterwards.
  static void TypePassword(QDialog& d, const char* typed) {
    d.findChild<QLineEdit*>(QString::fromLatin1(password_ids::kPassword))
        ->setText(QString::fromUtf8(typed));
    d.findChild<QPushButton*>(QString::fromLatin1(password_ids::kOk))->click();
  }
};

// A merge can tell a change from a deletion better with a common ancestor, so the program keeps
// the bytes of the file at opening and at saving.
TEST_F(MergeCommandsTest, TheWindowKeepsWhatItOpensAndSavesAsTheBasesOfLaterMerges) {
  const std::string home = WriteDocument("home.tlr", Base());
  Start(home);
  ASSERT_TRUE(started_);
  EXPECT_EQ(DocumentBases().Versions(home), std::vector{SerializeDocument(Base())});
  app_->Doc().AddOperation(Added(0, "мляко", Day(2024, 5, 2)));
  ASSERT_TRUE(app_->Documents().Save());
  // The newest version comes first and the opened one stays behind it: another copy may have
  // parted from either.
  EXPECT_EQ(DocumentBases().Versions(home),
            (std::vector{ReadFileBytes(home), SerializeDocument(Base())}));
}

// Four attempts fail, each for its own reason, before the fifth merges. The document is compared
// after the failures as a whole, so a partial change by one of them would show.
TEST_F(MergeCommandsTest, TheMenuMergesAChosenCopyAndRefusesOneItCannotRead) {
  const std::string home = WriteDocument("home.tlr", Base());
  Start(home);
  ASSERT_TRUE(started_);
  DocumentData theirs = Base();
  theirs.operations.push_back(Added(4, "мляко", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;
  // Base() has no password, so this is a change made by the other copy and the merge has to bring
  // it over along with the new record.
  theirs.password = ScramblePassword(Cp("тайна"));
  const std::string copy = WriteDocument("home-laptop.tlr", theirs);

  // The document itself; one of a newer version; not a document; a wrong password; then the
  // right one.
  prompter_.ExpectOpenFile(home, kDocumentFilter);
  prompter_.ExpectMessage("Избраният файл е самият отворен документ, а не друго негово копие.", "",
                          MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  Run(cmd::kMergeCopy);
  std::string newer = SerializeDocument(Base());
  const double version = 2.0;  // the file's first eight bytes
  // The rest of the bytes remain a well-formed document, so the refusal rests on the version
  // number and not on damaged content.
  std::memcpy(newer.data(), &version, sizeof version);
  const std::string newerCopy = dir_.File("newer.tlr");
  WriteFileBytes(newerCopy, newer);
  prompter_.ExpectOpenFile(newerCopy, kDocumentFilter);
  prompter_.ExpectMessageContaining(
      "е създаден от по-нова версия на програмата и не може да бъде "
      "слят",
      "", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  Run(cmd::kMergeCopy);
  const std::string junk = dir_.File("junk.tlr");
  WriteFileBytes(junk, "not a register");
  prompter_.ExpectOpenFile(junk, kDocumentFilter);
  prompter_.ExpectMessageContaining("junk.tlr", "", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  Run(cmd::kMergeCopy);
  prompter_.ExpectOpenFile(copy, kDocumentFilter);
  // The wrong password is followed by a message and the command ends; the password dialog is not
  // shown a second time.
  dialogs_.Expect(password_ids::kDialog, [](QDialog& d) { TypePassword(d, "грешна"); });
  prompter_.ExpectMessage("Указаната парола не е валидна за този документ!", "Грешна парола",
                          MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  Run(cmd::kMergeCopy);
  EXPECT_EQ(app_->Doc().Data(), Base());
  // Refused copies must not mark the document as changed either, or closing it would bring up a
  // needless save question.
  EXPECT_FALSE(app_->Doc().IsModified());

  prompter_.ExpectOpenFile(copy, kDocumentFilter);
  dialogs_.Expect(password_ids::kDialog, [](QDialog& d) { TypePassword(d, "тайна"); });
  Run(cmd::kMergeCopy);
  EXPECT_EQ(Records(app_->Doc().Data()),
            (RecordList{{1, "хляб"}, {2, "ток"}, {3, "вода"}, {4, "мляко"}}));
  EXPECT_EQ(app_->Doc().Password(), theirs.password);  // theirs was the only change
  // The document takes over the password but stays open to the user, who has just typed that
  // password for the copy.
  EXPECT_FALSE(app_->Doc().IsLocked());
  EXPECT_EQ(Note(),
            "от другото копие: нови 1, променени 0, изтрити 0. Копието не е променено и може да "
            "бъде изтрито: „home-laptop.tlr“.");
  // The copy is read and never written: it has the same bytes as before the merge, with its
  // password still in place.
  EXPECT_EQ(ReadFileBytes(copy), SerializeDocument(theirs));
}

// Walks through the three answers to the question, Later, Never and Merge, with the document
// opened anew between them to see whether the question returns.
TEST_F(MergeCommandsTest, AConflictCopyFoundAtOpenIsOfferedAndNotAskedAgainWhenTheUserSaysSo) {
  const std::string home = WriteDocument("home.tlr", Base());
  DocumentData theirs = Base();
  theirs.operations.push_back(Added(4, "мляко", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;
  const std::string copyName = "home.sync-conflict-20240502-101500-ABCDEF7.tlr";
  const std::string copy = WriteDocument(copyName, theirs);
  // Scripts the answer to one question. It must be called before the events are run, because the
  // dialog is answered at the moment it appears.
  const auto answer = [this](const char* button) {
    dialogs_.Expect(question::kDialog, [button](QDialog& d) {
      d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
  };

  // Later: nothing changes, and the next opening asks again.
  dialogs_.Expect(question::kDialog, [&copyName](QDialog& d) {
    EXPECT_TRUE(d.findChild<QLabel*>(QString::fromLatin1(question::kText))
                    ->text()
                    .contains(QString::fromStdString(copyName)));
    d.findChild<QPushButton*>(QString::fromLatin1(question::kLater))->click();
  });
  Start(home);
  ASSERT_TRUE(started_);
  // The question is posted and not asked inside Start, so without running the queue no dialog
  // would appear and nothing here would be tested.
  EXPECT_GE(poster_.RunPending(), 1u);  // asked once the opening is over
  EXPECT_EQ(app_->Doc().Data(), Base());

  // "Не питай": remembered in the settings, so no question at the next opening.
  answer(question::kNever);
  ASSERT_TRUE(app_->Documents().Open(home));
  poster_.RunPending();
  EXPECT_TRUE(IsUnaskedConflictCopy(store_, copy));
  ASSERT_TRUE(app_->Documents().Open(home));
  // No dialog is scripted for this opening: the remembered copy has to be passed over in silence.
  poster_.RunPending();
  EXPECT_EQ(app_->Doc().Data(), Base());

  // Merge: both sides' records, the copy left where it was and not offered again.
  const std::string other = WriteDocument("home (Laptop's conflicted copy 2024-05-03).tlr", theirs);
  // The first copy is no longer asked about, so this answer goes to the second one, named in
  // another sync program's style.
  answer(question::kMerge);
  ASSERT_TRUE(app_->Documents().Open(home));
  poster_.RunPending();
  EXPECT_EQ(Records(app_->Doc().Data()),
            (RecordList{{1, "хляб"}, {2, "ток"}, {3, "вода"}, {4, "мляко"}}));
  EXPECT_TRUE(app_->Doc().IsModified());
  EXPECT_EQ(app_->Doc().NextUndoKind(), UndoKind::Merge);
  EXPECT_NE(Note().find("може да бъде изтрито"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(other));
  // The merge was not saved, so opening again asks about the changes first; No throws them away.
  prompter_.ExpectMessageContaining("", "", MsgButtons::YesNoCancel, MsgIcon::Question,
                                    MsgResult::No);  // the save question
  ASSERT_TRUE(app_->Documents().Open(home));
  poster_.RunPending();
  // The file on disk never received the merge, so it opens as Base(). The merged copy is not
  // offered again even though its result was discarded.
  EXPECT_EQ(app_->Doc().Data(), Base());
}

// Merging would change a protected document, so the password is asked for first. The test runs
// this twice, with a wrong password and then with the right one.
TEST_F(MergeCommandsTest, ALockedDocumentIsUnlockedBeforeAConflictCopyIsMergedIntoIt) {
  DocumentData ours = Base();
  ours.password = ScramblePassword(Cp("тайна"));
  const std::string home = WriteDocument("home.tlr", ours);
  // Copied together with the password, so both files are protected by the same one.
  DocumentData theirs = ours;
  theirs.operations.push_back(Added(4, "мляко", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;
  WriteDocument("home (conflicted copy 2024-05-02 101500).tlr", theirs);

  // A wrong password merges nothing; the copy is asked about again at the next opening.
  const char* locked = "Този документ е защитен с парола.";  // the view, as it opens
  prompter_.ExpectMessageContaining(locked, "Защита", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  Start(home);
  ASSERT_TRUE(started_);
  dialogs_.Expect(question::kDialog, [](QDialog& d) {
    d.findChild<QPushButton*>(QString::fromLatin1(question::kMerge))->click();
  });
  // This dialog comes after the answer to merge, so the two expectations have to be scripted in
  // this order.
  dialogs_.Expect(password_ids::kDialog, [](QDialog& d) { TypePassword(d, "грешна"); });
  prompter_.ExpectMessageContaining("", "Грешна парола", MsgButtons::Ok, MsgIcon::Stop,
                                    MsgResult::Ok);
  poster_.RunPending();
  EXPECT_TRUE(app_->Doc().IsLocked());
  // Still the three records of Base(): the refused password stops the merge before "мляко" comes
  // in.
  EXPECT_EQ(app_->Doc().Operations().size(), 3u);

  // The right one unlocks it; the copy, under the same password, is not asked for it again.
  prompter_.ExpectMessageContaining(locked, "Защита", MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgResult::Ok);
  ASSERT_TRUE(app_->Documents().Open(home));
  dialogs_.Expect(question::kDialog, [](QDialog& d) {
    d.findChild<QPushButton*>(QString::fromLatin1(question::kMerge))->click();
  });
  // Scripted once, although both the document and the copy are protected: what unlocked the first
  // serves for the second.
  dialogs_.Expect(password_ids::kDialog, [](QDialog& d) { TypePassword(d, "тайна"); });
  prompter_.ExpectMessage("Документът е временно отключен.", "Временно достъпен!", MsgButtons::Ok,
                          MsgIcon::None, MsgResult::Ok);
  poster_.RunPending();
  EXPECT_FALSE(app_->Doc().IsLocked());
  EXPECT_EQ(Records(app_->Doc().Data()),
            (RecordList{{1, "хляб"}, {2, "ток"}, {3, "вода"}, {4, "мляко"}}));
}

// A monthly-style plan entry is not needed in detail here: the tests compare whole templates. The
// first day lies at the start of 2024, so occurrences are already due at opening unless the caller
// moves it.
PlanTemplate Template(int32_t id, const char* descr) {
  PlanTemplate t;
  t.id = id;
  t.descr = Cp(descr);
  t.type = kExpense;
  t.categoryId = 1;  // "Храна" of Base()
  t.payments = {{50.0, 0, "BGL", 0.0, true}};
  t.rule.first = DateTime::FromCivil(2024, 1, 1).DayNumber();
  return t;
}

// Two copies with the same records are merged in turn, first one with no plan file and then one
// with it, so the plan is what sets the two apart.
TEST_F(MergeCommandsTest, ACopyWithAPlanBesideItMergesThePlanTooAndOneWithoutLeavesItAlone) {
  const std::string home = WriteDocument("home.tlr", Base());
  Plan ours;
  ours.documentName = "home.tlr";
  ours.lastTemplateId = 1;
  ours.templates = {Template(1, "наем")};
  std::string error;
  ASSERT_TRUE(WritePlanFile(home, ours, error)) << error;
  // Its occurrences already due are asked about at open: later.
  dialogs_.ExpectAndClose(due_plan_ids::kDialog);
  Start(home);
  ASSERT_TRUE(started_);
  poster_.RunPending();
  PlanKeeper& plans = app_->Plans();
  ASSERT_EQ(plans.Current().templates.size(), 1u);
  SortClickState clicks;
  // The context is put together by hand to get a MergeCommands that takes a path directly, without
  // the file dialog of the menu. It refers to the program's own document and plans, so the results
  // show there.
  const CommandContext context{
      app_->Doc(), app_->Documents(), prompter_,    dialogs_, store_,
      clock_,      app_->Router(),    app_->View(), clicks,   &app_->Frame()};
  MergeCommands merge(context, &plans);

  DocumentData theirs = Base();
  theirs.operations.push_back(Added(4, "мляко", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;
  const std::string bare = WriteDocument("bare.tlr", theirs);
  ASSERT_TRUE(merge.MergeCopy(bare));
  // A copy without a plan file says nothing about plans; it must not be read as one whose
  // templates were all deleted.
  EXPECT_EQ(plans.Current().templates.size(), 1u);

  // Starts from our plan, so template 1 is the same on both sides and template 2 is their
  // addition: one and one new make two.
  Plan theirsPlan = ours;
  theirsPlan.documentName = "laptop.tlr";
  theirsPlan.lastTemplateId = 2;
  theirsPlan.templates.push_back(Template(2, "ток"));
  const std::string laptop = WriteDocument("laptop.tlr", theirs);
  ASSERT_TRUE(WritePlanFile(laptop, theirsPlan, error)) << error;
  ASSERT_TRUE(merge.MergeCopy(laptop));
  ASSERT_EQ(plans.Current().templates.size(), 2u);
  // The plan is read back from disk although the document was not saved: a merged plan is written
  // at once.
  const PlanReadResult written = ReadPlanFile(home);
  ASSERT_EQ(written.status, PlanReadResult::Status::Ok);
  EXPECT_EQ(written.plan.templates, plans.Current().templates);
}

// A conflict copy offered at open brings its own companion (the copy's name + ".plan", as the
// sync program made it of home.tlr.plan) into the merge.
TEST_F(MergeCommandsTest, AConflictCopyOfferedAtOpenMergesThePlanBesideIt) {
  const std::string home = WriteDocument("home.tlr", Base());
  const PlanDay later = DateTime::FromCivil(2030, 1, 1).DayNumber();  // nothing due
  Plan ours;
  ours.documentName = "home.tlr";
  ours.lastTemplateId = 1;
  ours.templates = {Template(1, "наем")};
  // Moved to 2030 so that no dialog about due plans comes up at opening beside the one scripted
  // here.
  ours.templates[0].rule.first = later;
  std::string error;
  ASSERT_TRUE(WritePlanFile(home, ours, error)) << error;
  DocumentData theirs = Base();
  theirs.operations.push_back(Added(4, "мляко", Day(2024, 5, 2)));
  theirs.lastOperationId = 4;
  const std::string copy = WriteDocument("home.sync-conflict-20240502-101500-ABCDEF7.tlr", theirs);
  Plan theirsPlan = ours;
  theirsPlan.lastTemplateId = 2;
  theirsPlan.templates.push_back(Template(2, "ток"));
  theirsPlan.templates.back().rule.first = later;
  ASSERT_TRUE(WritePlanFile(copy, theirsPlan, error)) << error;
  // Makes sure the plan really lies under the copy's full name with ".plan" added, since the merge
  // looks for it there.
  ASSERT_TRUE(std::filesystem::exists(copy + ".plan"));

  dialogs_.Expect(question::kDialog, [](QDialog& d) {
    d.findChild<QPushButton*>(QString::fromLatin1(question::kMerge))->click();
  });
  Start(home);
  ASSERT_TRUE(started_);
  poster_.RunPending();
  EXPECT_EQ(Records(app_->Doc().Data()),
            (RecordList{{1, "хляб"}, {2, "ток"}, {3, "вода"}, {4, "мляко"}}));
  ASSERT_EQ(app_->Plans().Current().templates.size(), 2u);
  // Both the plan in memory and the one beside home.tlr have the two templates, so the copy's plan
  // was written under the document's name.
  EXPECT_EQ(ReadPlanFile(home).plan.templates, app_->Plans().Current().templates);
}

}  // namespace
}  // namespace taliro
