// The commands of the editors and of the main view's list tools, run through the frame's
// actions as the menus and shortcuts run them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "editors/ui/currency_desk_dlg.h"
#include "editors/ui/new_currency_dlg.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/document_messages.h"
#include "storage/file_format.h"
#include "support/ui/app_fixture.h"
#include "view/ui/amount_filter_dlg.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/password_dlg.h"
#include "view/ui/search_dlg.h"
#include "view/ui/taliro_view.h"

namespace taliro {
namespace {

// Starts the program on a small register, triggers the frame's actions and compares the list, its
// marks, the totals and the document with what each command should leave. Message boxes and
// dialogs are answered by expectations queued in prompter_ and dialogs_. They open while trigger()
// is still running, so every expectation has to be queued before the action it belongs to. The
// record ids from Register() serve as the expected values throughout: searches and amount filters
// narrow the view's list, while the document changes only through the commands that edit, delete,
// mark as paid or protect.
constexpr const char* kLockedOnOpen =
    "Този документ е защитен с парола. Изберете \"Отключване\" от менюто \"Настройки\", за да "
    "го отключите.";
// Shown when a command is refused on a locked document; the text above appears once, while such a
// document is being opened.
constexpr const char* kLockRefusal =
    "Този документ е защитен с парола. Натиснете F12, за да го отключите!";

class CommandGroupsTest : public AppTest {
 protected:
  // Starts the program on a document file made of data; a protected one opens locked.
  CTaliroApp* Start(const DocumentData& data) {
    const std::string path = WriteDocument("register.tlr", data);
    // The message comes up during the start itself, so it is expected before AppTest::Start runs.
    // An unprotected document gets no such expectation.
    if (!data.password.empty())
      prompter_.ExpectMessage(kLockedOnOpen, "Защита", MsgButtons::Ok, MsgIcon::Exclamation,
                              MsgResult::Ok);
    CTaliroApp* app = AppTest::Start(path);
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(started_);
    return app;
  }
  // The record ids on display, in list order.
  static std::vector<int32_t> Shown(CTaliroApp& app) {
    std::vector<int32_t> ids;
    const OperationListModel& model = app.View().ListModel();
    for (int r = 0; r < model.rowCount(); ++r) ids.push_back(model.RecordId(r));
    return ids;
  }
  static std::vector<int32_t> Marked(CTaliroApp& app) {
    std::vector<int32_t> ids;
    for (const MarkedRow& row : app.View().MarkedRows()) ids.push_back(row.id);
    return ids;
  }
  static std::string Total(CTaliroApp& app, const char* id) {
    return app.View().findChild<QLabel*>(QString::fromLatin1(id))->text().toStdString();
  }
  void ExpectSearchDone() {
    prompter_.ExpectMessage(
        "Резултатите са филтрирани по зададения критерий.\nНатиснете F5 за опресняване,\nако "
        "желаете да се върнете към предишния\nнабор от записи.",
        "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  }
  // The search dialog's user: the query, then whatever else, then "търси".
  void ExpectSearch(const char* query, std::function<void(QDialog&)> more = {}) {
    // The handler runs later, when the dialog opens, so it holds its own copy of more but only the
    // pointer to query; callers pass string literals, which live long enough. more runs after the
    // query is typed and before the click, so it can change the check boxes or override the text.
    dialogs_.Expect(search_ids::kDialog, [query, more](QDialog& d) {
      d.findChild<QLineEdit*>(QString::fromLatin1(search_ids::kQuery))
          ->setText(QString::fromUtf8(query));
      if (more) more(d);
      d.findChild<QPushButton*>(QString::fromLatin1(search_ids::kSearch))->click();
    });
  }
  void ExpectAmountFilter(const char* amount, const char* tolerance, bool withBGL) {
    dialogs_.Expect(amount_filter_ids::kDialog, [=](QDialog& d) {
      d.findChild<QLineEdit*>(QString::fromLatin1(amount_filter_ids::kAmount))
          ->setText(QString::fromUtf8(amount));
      d.findChild<QLineEdit*>(QString::fromLatin1(amount_filter_ids::kTolerance))
          ->setText(QString::fromUtf8(tolerance));
      d.findChild<QCheckBox*>(QString::fromLatin1(amount_filter_ids::kWithBGL))
          ->setChecked(withBGL);
      d.findChild<QPushButton*>(QString::fromLatin1(amount_filter_ids::kOk))->click();
    });
  }
  // The password dialog's user types the text into the fields it has and presses OK.
  void ExpectPassword(const char* title, const char* typed, const char* repeated = nullptr) {
    // Setting a password needs it typed twice, while unlocking asks once. A null repeated
    // therefore means the dialog has no second field to fill, and an empty string means the field
    // is there and is left empty. The title is checked as well, since both uses share the same
    // dialog id.
    dialogs_.Expect(password_ids::kDialog, [=](QDialog& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), title);
      d.findChild<QLineEdit*>(QString::fromLatin1(password_ids::kPassword))
          ->setText(QString::fromUtf8(typed));
      if (repeated != nullptr)
        d.findChild<QLineEdit*>(QString::fromLatin1(password_ids::kRepeat))
            ->setText(QString::fromUtf8(repeated));
      d.findChild<QPushButton*>(QString::fromLatin1(password_ids::kOk))->click();
    });
  }
  void ExpectPlain(const char* text, const char* caption) {
    prompter_.ExpectMessage(text, caption, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
  }
  std::string MenuText(CTaliroApp& app, int id) {
    // The texts of the lock commands depend on the state of the document, so they are brought up
    // to date before being read. The result keeps the & of the mnemonic and the tab before the
    // shortcut.
    app.Frame().UpdateCommands();
    return app.Frame().Action(id)->text().toStdString();
  }
  void ExpectLockRefusal() {
    prompter_.ExpectMessage(kLockRefusal, "Заключен", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  }
};

// Six payments in the first half of March 2024, one a day in this order.
DocumentData Register() {
  DocumentData d;
  d.currencies = {{1, "USD"}};
  d.lastCurrencyId = 1;
  const auto add = [&d](const char* descr, int type, double sum, int currency, double sumBGL,
                        const char* notes) {
    // The id is taken from the count before the row is added, so ids run from 1 and match the
    // order in the list. It is also the day of the month: row 4 is dated 4 March.
    const int32_t id = static_cast<int32_t>(d.operations.size()) + 1;
    d.operations.emplace_back(id, DateTime::FromCivil(2024, 3, id), Cp(descr), type, 0, sum,
                              currency, sumBGL, Cp(notes), 1, 0);
  };
  // The sums sit on the edges of 100 plus or minus 5: 94.99 and 105.01 just outside, 95.00 and
  // 105.00 exactly on the bounds. "кафе" stands in the description of row 1 but in the notes of
  // rows 2 and 4, so a search has to look at both. Type 1 counts as income and type 2 as expense.
  // Row 6 is 50 USD worth 97.79 BGL, near 100 only by its second value.
  add("кафе и хляб", 2, 94.99, 0, 94.99, "");
  add("хляб", 1, 95.00, 0, 95.00, "сутрин кафе");
  add("ТОКОВ ток", 2, 100.00, 0, 100.00, "");
  add("мляко", 2, 105.00, 0, 105.00, "кафе");
  add("заплата", 1, 105.01, 0, 105.01, "");
  add("долари", 1, 50.00, 1, 97.79, "");
  // Has to match the highest id given above.
  d.lastOperationId = 6;
  return d;
}

DocumentData WithUsd() {
  DocumentData d;
  d.currencies = {{1, "USD"}};
  // The next currency gets the id after this one, which is why the new CHF is looked up as 2.
  d.lastCurrencyId = 1;
  return d;
}

TEST_F(CommandGroupsTest, CurrencyDeskOpensAndItsChangesReachTheDocument) {
  auto app = Start(WithUsd());
  // The second dialog opens inside the click on the first one's button, so both are queued before
  // the trigger. Its handler saves CHF and returns, and only then does the desk close. Closing it
  // with reject() does not take the new currency back: the change is already in the document.
  dialogs_.Expect(currency_desk_ids::kDialog, [](QDialog& desk) {
    desk.findChild<QPushButton*>(QString::fromLatin1(currency_desk_ids::kNew))->click();
    desk.reject();
  });
  dialogs_.Expect(new_currency_ids::kDialog, [](QDialog& ask) {
    ask.findChild<QLineEdit*>(QString::fromLatin1(new_currency_ids::kName))
        ->setText(QStringLiteral("CHF"));
    ask.findChild<QPushButton*>(QString::fromLatin1(new_currency_ids::kSave))->click();
  });
  app->Frame().Action(cmd::kCurrencyDesk)->trigger();
  EXPECT_EQ(dialogs_.RunCount(), 2);
  EXPECT_EQ(app->Doc().GetCurrencyName(2), "CHF");
  EXPECT_TRUE(app->Doc().IsModified());
}

TEST_F(CommandGroupsTest, ALockedDocumentRefusesEveryCommandThatWouldChangeOrRevealIt) {
  DocumentData data = Register();
  data.categories = {Category(1, Cp("Храна"), 0)};
  data.lastCategoryId = 1;
  data.password = ScramblePassword("x");
  auto app = Start(data);
  // The tree stays usable while locked, so F7 has a category to work on.
  auto* tree = app->View().findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  tree->setCurrentItem(tree->findItems(QStringLiteral("Храна"), Qt::MatchRecursive).value(0));
  // These commands stay enabled on a locked document and refuse when run, so the user learns why.
  // One refusal is queued for each, and the RunCount of 0 further down shows that the refusal
  // comes before any dialog opens.
  for (const int id :
       {cmd::kAddOperation, cmd::kAddInCategory, cmd::kDeleteAll, cmd::kCategoryEditor,
        cmd::kCurrencyDesk, cmd::kYearDiagram, cmd::kImport, cmd::kImportStatement}) {
    SCOPED_TRACE(id);
    app->Frame().UpdateCommands();
    ASSERT_TRUE(app->Frame().Action(id)->isEnabled());
    ExpectLockRefusal();
    app->Frame().Action(id)->trigger();
  }
  // A tree double click that would open the editor refuses as F7 does.
  Settings(app->Store()).ToggleAddOnDblClick();
  ExpectLockRefusal();
  // The signal is sent directly, with the selected category as the item, in place of a real mouse
  // event.
  emit tree->itemDoubleClicked(tree->currentItem(), 0);

  // The commands on rows find none: the list is empty.
  app->Frame().UpdateCommands();
  for (const int id : {cmd::kEditOperation, cmd::kDeleteShown, cmd::kDeleteMarked, cmd::kMarkPaid,
                       cmd::kSelectAll, cmd::kSearch, cmd::kAmountFilter})
    EXPECT_FALSE(app->Frame().Action(id)->isEnabled()) << id;
  EXPECT_EQ(dialogs_.RunCount(), 0);
  // The operations are still all in the document; locking only empties the list on display.
  EXPECT_EQ(app->Doc().GetOperationCount(), 6);
  EXPECT_FALSE(app->Doc().IsModified());
}

TEST_F(CommandGroupsTest, ShowOnlySearchKeepsTheMatchesAndRecomputesTheTotals) {
  auto app = Start(Register());
  ASSERT_EQ(Shown(*app), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  ExpectSearch("кафе хляб");
  ExpectSearchDone();
  app->Frame().Action(cmd::kSearch)->trigger();
  // Both words must occur, in any place and not as one phrase: row 1 has them in "кафе и хляб",
  // and row 2 has "хляб" as its description and "кафе" in its notes. Row 4 has only "кафе" and
  // drops out. The totals now cover these two rows: 95.00 income, 94.99 expense, 0.01 balance.
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Total(*app, "1003"), "95.00 BGL");
  EXPECT_EQ(Total(*app, "1004"), "94.99 BGL");
  EXPECT_EQ(Total(*app, "1006"), "0.01 BGL");
  EXPECT_TRUE(Marked(*app).empty());

  // The next search opens with the last query and case; Cancel keeps them as they were.
  dialogs_.Expect(search_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>(QString::fromLatin1(search_ids::kQuery))->text(),
              QStringLiteral("кафе хляб"));
    // Both fields are changed before the cancel, so the checks below would notice if either were
    // kept.
    d.findChild<QCheckBox*>(QString::fromLatin1(search_ids::kCaseSensitive))->setChecked(true);
    d.findChild<QLineEdit*>(QString::fromLatin1(search_ids::kQuery))
        ->setText(QStringLiteral("other"));
    d.reject();
  });
  app->Frame().Action(cmd::kSearch)->trigger();
  EXPECT_EQ(app->View().LastSearch().lastQuery, Cp("кафе хляб"));
  EXPECT_FALSE(app->View().LastSearch().lastCaseSensitive);
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{1, 2}));

  // A search on what is left works on those rows only.
  ExpectSearch("Ток", [](QDialog& d) {
    d.findChild<QCheckBox*>(QString::fromLatin1(search_ids::kCaseSensitive))->setChecked(true);
  });
  ExpectSearchDone();
  app->Frame().Action(cmd::kSearch)->trigger();
  // Neither row left contains "Ток". Row 3, which the first search hid, has "ТОКОВ ток", but with
  // case counted that does not match either.
  EXPECT_TRUE(Shown(*app).empty());
  EXPECT_EQ(Total(*app, "1003"), "0.00 BGL");
  EXPECT_EQ(Total(*app, "1006"), "0.00 BGL");
  EXPECT_TRUE(app->View().LastSearch().lastCaseSensitive);
  app->Frame().UpdateCommands();
  // With no rows left there is nothing to narrow, so both tools go off until a refresh brings the
  // six rows back.
  EXPECT_FALSE(app->Frame().Action(cmd::kSearch)->isEnabled());
  EXPECT_FALSE(app->Frame().Action(cmd::kAmountFilter)->isEnabled());

  app->Frame().Action(cmd::kRefresh)->trigger();
  EXPECT_EQ(Shown(*app).size(), 6u);
}

TEST_F(CommandGroupsTest, DeletingTheRowsOnDisplayAfterASearchDeletesExactlyThoseLeft) {
  auto app = Start(Register());
  ExpectSearch("кафе");
  ExpectSearchDone();
  app->Frame().Action(cmd::kSearch)->trigger();
  ASSERT_EQ(Shown(*app), (std::vector<int32_t>{1, 2, 4}));
  prompter_.ExpectMessage("Сигурни ли сте, че желаете да продължите с изтриването?", "Потвърдете",
                          MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes);
  // A disabled QAction ignores trigger(), so the states are brought up to date after the list has
  // changed.
  app->Frame().UpdateCommands();
  app->Frame().Action(cmd::kDeleteShown)->trigger();
  std::vector<int32_t> left;
  for (const Operation& op : app->Doc().Operations()) left.push_back(op.id);
  EXPECT_EQ(left, (std::vector<int32_t>{3, 5, 6}));
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{3, 5, 6}));  // refreshed, not narrowed
}

TEST_F(CommandGroupsTest, MarkModeMarksExactlyTheMatchesAndKeepsEveryRow) {
  auto app = Start(Register());
  const std::string income = Total(*app, "1003");
  // Rows 5 and 6 are marked beforehand and do not contain "кафе". The search has to clear their
  // marks as well as set those of 1, 2 and 4.
  app->View().MarkRows({false, false, false, false, true, true});
  ExpectSearch("кафе", [](QDialog& d) {
    d.findChild<QCheckBox*>(QString::fromLatin1(search_ids::kShowOnly))->setChecked(false);
  });
  ExpectSearchDone();
  app->Frame().Action(cmd::kSearch)->trigger();
  EXPECT_EQ(Shown(*app).size(), 6u);
  EXPECT_EQ(Marked(*app), (std::vector<int32_t>{1, 2, 4}));
  // Nothing was hidden, so the income total stays that of the whole register.
  EXPECT_EQ(Total(*app, "1003"), income);
}

TEST_F(CommandGroupsTest, AmountFilterKeepsTheRowsWithinBothBounds) {
  auto app = Start(Register());
  const std::string balance = Total(*app, "1006");
  app->View().MarkRows({true, false, true, false, false, false});
  ExpectAmountFilter("100", "5", false);
  app->Frame().Action(cmd::kAmountFilter)->trigger();
  // The bounds are inclusive: 95 to 105 keeps 95.00, 100.00 and 105.00 and drops 94.99 and 105.01.
  // Row 6 is compared by its 50 USD and drops out too. Of the marked rows 1 and 3 only 3 is left,
  // and unlike after a search the balance still covers all six rows.
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(Marked(*app), std::vector<int32_t>{3});  // the marks of the rows left stay
  EXPECT_EQ(Total(*app, "1006"), balance);           // the totals too

  ExpectAmountFilter("100", "0", false);  // twice narrows again
  app->Frame().Action(cmd::kAmountFilter)->trigger();
  EXPECT_EQ(Shown(*app), std::vector<int32_t>{3});

  // A filter works on what the last one left, so the full list is restored before each new range.
  // 100 plus or minus 3 runs from 97 to 103.
  app->Frame().Action(cmd::kRefresh)->trigger();
  ExpectAmountFilter("100", "3", false);
  app->Frame().Action(cmd::kAmountFilter)->trigger();
  EXPECT_EQ(Shown(*app), std::vector<int32_t>{3});
  app->Frame().Action(cmd::kRefresh)->trigger();
  ExpectAmountFilter("100", "3", true);  // 50 USD worth 97.79 stays through its BGL value
  app->Frame().Action(cmd::kAmountFilter)->trigger();
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{3, 6}));

  // Closing the dialog without OK leaves the narrowed list as it was.
  dialogs_.ExpectAndClose(amount_filter_ids::kDialog);
  app->Frame().Action(cmd::kAmountFilter)->trigger();
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{3, 6}));
}

TEST_F(CommandGroupsTest, MarkingPaidAfterAnAmountFilterKeepsTheRowsItLeft) {
  DocumentData data = Register();
  // Every row starts as unpaid, so a 1 found at the end can only come from the command.
  for (Operation& op : data.operations) op.paid = 0;
  auto app = Start(data);
  ExpectAmountFilter("100", "5", false);
  app->Frame().Action(cmd::kAmountFilter)->trigger();
  ASSERT_EQ(Shown(*app), (std::vector<int32_t>{2, 3, 4}));
  app->Frame().UpdateCommands();
  app->Frame().Action(cmd::kSelectAll)->trigger();
  prompter_.ExpectMessage("Сигурни ли сте, че желаете да установите тези операции като изплатени?",
                          "Потвърдете", MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  // The marks have changed since the last update, so the states are refreshed again before the
  // command runs.
  app->Frame().UpdateCommands();
  app->Frame().Action(cmd::kMarkPaid)->trigger();
  EXPECT_EQ(Shown(*app), (std::vector<int32_t>{2, 3, 4}));  // no refresh undid the narrowing
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(app->View().ListModel().CellText(row, kColPaid), Cp("да")) << row;
  // Select all reaches only the rows on display: the operations the filter hid, 1, 5 and 6, must
  // stay unpaid in the document.
  for (const Operation& op : app->Doc().Operations())
    EXPECT_EQ(op.paid, op.id >= 2 && op.id <= 4 ? 1 : 0) << op.id;
}

TEST_F(CommandGroupsTest, LockTransitions) {
  auto app = Start(Register());
  CTaliroDoc& doc = app->Doc();
  EXPECT_EQ(MenuText(*app, cmd::kPermanentLock), "Задаване на постоянна защита");
  EXPECT_FALSE(app->Frame().Action(cmd::kLock)->isEnabled());

  // Set with two empty fields: protected, locked, modified; the list empties.
  dialogs_.ExpectAndClose(password_ids::kDialog);  // a cancelled dialog changes nothing
  app->Frame().Action(cmd::kPermanentLock)->trigger();
  EXPECT_TRUE(doc.Password().empty());
  ExpectPassword("Заключване", "", "");
  ExpectPlain("Документът е заключен. Запишете го, за да съхраните защитата!", "Успех");
  app->Frame().Action(cmd::kPermanentLock)->trigger();
  // Being protected and being locked are two separate states. Password() tells the first, and F12
  // below changes only the second.
  EXPECT_FALSE(doc.Password().empty());
  EXPECT_TRUE(doc.IsLocked());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(Shown(*app).empty());
  EXPECT_EQ(MenuText(*app, cmd::kLock), "Временно откл&ючване\tF12");
  EXPECT_EQ(MenuText(*app, cmd::kPermanentLock), "Премахване на постоянната защита");
  ExpectLockRefusal();
  app->Frame().Action(cmd::kCurrencyDesk)->trigger();

  // F12: a wrong password, then the right (empty) one; then F12 locks again.
  doc.SetModifiedFlag(false);
  ExpectPassword("Отключване", "x");
  prompter_.ExpectMessage("Указаната парола не е валидна за този документ!", "Грешна парола",
                          MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  app->Frame().Action(cmd::kLock)->trigger();
  EXPECT_TRUE(doc.IsLocked());
  ExpectPassword("Отключване", "");
  ExpectPlain("Документът е временно отключен.", "Временно достъпен!");
  app->Frame().Action(cmd::kLock)->trigger();
  EXPECT_EQ(Shown(*app).size(), 6u);
  EXPECT_EQ(MenuText(*app, cmd::kLock), "&Заключи\tF12");
  // Locking again asks for no password, so only the message is expected.
  ExpectPlain("Документът беше заключен отново.", "Заключен!");
  app->Frame().Action(cmd::kLock)->trigger();
  EXPECT_TRUE(Shown(*app).empty());
  EXPECT_FALSE(doc.IsModified());

  // Removing while locked asks for the password and fills the list without an unlock.
  ExpectPassword("Отключване", "");
  ExpectPlain("Документът вече не е защитен с парола.", "Постоянно достъпен!");
  app->Frame().Action(cmd::kPermanentLock)->trigger();
  EXPECT_TRUE(doc.Password().empty());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(Shown(*app).size(), 6u);
}

TEST_F(CommandGroupsTest, SavedWhileUnlockedTheFileStaysProtected) {
  DocumentData data = Register();
  data.password = ScramblePassword("k");
  auto app = Start(data);
  EXPECT_EQ(MenuText(*app, cmd::kLock), "Временно откл&ючване\tF12");
  ExpectPassword("Отключване", "k");
  ExpectPlain("Документът е временно отключен.", "Временно достъпен!");
  app->Frame().Action(cmd::kLock)->trigger();
  // Unlocking does not mark the document as modified, so the flag is set by hand to give the save
  // a change to write.
  app->Doc().SetModifiedFlag(true);
  app->Frame().Action(cmd::kFileSave)->trigger();
  // Work that was posted for later runs here, before the file is read back.
  poster_.RunPending();
  FixedAnswer yes(true);
  // The file must hold the password in its scrambled form, as it did before the unlock, so the
  // next opening is locked again.
  EXPECT_EQ(ReadDocumentFile(dir_.File("register.tlr"), yes).data.password, ScramblePassword("k"));
}

TEST_F(CommandGroupsTest, ProtectionSetButNotSavedLeavesTheFileUnprotected) {
  auto app = Start(Register());
  ExpectPassword("Заключване", "k", "k");
  ExpectPlain("Документът е заключен. Запишете го, за да съхраните защитата!", "Успех");
  app->Frame().Action(cmd::kPermanentLock)->trigger();
  // Setting the protection modified the document, so starting a new one asks about saving. The
  // answer is No, and the file stays as Start() wrote it, without a password.
  prompter_.ExpectMessage(kSaveModifiedQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question,
                          MsgResult::No);
  app->Frame().Action(cmd::kFileNew)->trigger();
  FixedAnswer yes(true);
  EXPECT_TRUE(ReadDocumentFile(dir_.File("register.tlr"), yes).data.password.empty());
}

}  // namespace
}  // namespace taliro
