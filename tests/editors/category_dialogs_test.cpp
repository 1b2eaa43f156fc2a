// The category editor, its name-and-parent dialog and the category chooser, driven offscreen
// as a user would: buttons pressed, items clicked, message boxes answered from a script.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "editors/ui/category_chooser_dlg.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/new_category_dlg.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"
#include "support/ui/scripted_dialog_runner.h"
#include "widgets/category_tree_widget.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

using Editor = CCategoryEditorDlg;
namespace editor_ids = category_editor_ids;
using NewDlg = CNewCategoryDlg;
using Chooser = CCategoryChooserDlg;

// Looks a control up by object name and by type: findChild matches subclasses too, so asking for
// QTreeWidget also finds a CCategoryTreeWidget. EXPECT doesn't stop the test, so a failed lookup
// reports the id and still returns null.
template <typename T>
T* Find(QWidget& dialog, const char* id) {
  T* control = dialog.findChild<T*>(QString::fromUtf8(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

// Reads column 0 of the roots and leaves out nested items. For the fixture's categories the result
// is А, Б, with Месо absent because it sits under Б.
std::vector<std::string> TopLevelTexts(QTreeWidget& tree) {
  std::vector<std::string> texts;
  for (int i = 0; i < tree.topLevelItemCount(); ++i)
    texts.push_back(tree.topLevelItem(i)->text(0).toStdString());
  return texts;
}

// Searches every level, so the name has to be unique in the whole tree. With two items of the same
// name the count check fails, and a test must reach its item another way, for instance through
// child().
QTreeWidgetItem* ItemNamed(QTreeWidget& tree, const char* name) {
  const auto found = tree.findItems(QString::fromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive);
  EXPECT_EQ(found.size(), 1) << name;
  // value(0) gives null on an empty list, where indexing would assert.
  return found.value(0);
}

void Click(QTreeWidget& tree, QTreeWidgetItem* item) {
  // Scrolling moves the item, so it has to come before the rectangle is read. The rectangle is in
  // viewport coordinates, which is why the viewport and not the tree gets the click.
  tree.scrollToItem(item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

// As the platform delivers it: press, release, double click, release.
void DoubleClick(QTreeWidget& tree, QTreeWidgetItem* item) {
  tree.scrollToItem(item);
  // Taken once, so that all the events land on the same point even if the first click changes the
  // view.
  const QPoint at = tree.visualItemRect(item).center();
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
}

// Reads the model and not the view, so hidden columns can be read too. In the editor's list,
// column 1 is the category's name and column 2 its parent's name.
std::string ListText(CSortableList& list, int row, int column) {
  return list.model()->index(row, column).data().toString().toStdString();
}

// Gives each test a fresh document with three categories, an empty in-memory settings store, and
// scripts that answer message boxes and dialogs. Expectations go into the scripts before the
// action that triggers them, because a click runs its handler, and any box or dialog that opens,
// before it returns.
class CategoryDialogsTest : public testing::Test {
 protected:
  // The ids follow the order of the calls: Б is 1, А is 2, Месо is 3, and the next category
  // created gets 4. Б is added before А on purpose for the checks: alphabetical order and creation
  // order then differ, and a test can tell which one a control uses.
  CategoryDialogsTest() : clock_(DateTime::FromCivil(2024, 6, 15)), doc_(clock_) {
    // Document order Б, А; Месо under Б.
    doc_.AddCategory(Cp("Б"), 0);
    doc_.AddCategory(Cp("А"), 0);
    // The second argument is the parent's id: 1 is Б, while 0 above stands for no parent.
    doc_.AddCategory(Cp("Месо"), 1);
    // Adding categories counts as a change, so the flag is cleared here. A later IsModified()
    // check then speaks for the dialogs alone.
    doc_.SetModifiedFlag(false);
  }
  // Checking the scripts in the destructor covers every test without a call in its body, including
  // one that an ASSERT ends early.
  ~CategoryDialogsTest() override {
    prompter_.VerifyDone();
    dialogs_.VerifyDone();
  }

  // The editor opened as a command opens it; act plays the user. The name-and-parent
  // dialog it opens plays inner, when given.
  void RunEditor(const std::function<void(Editor&)>& act,
                 ScriptedDialogRunner::Action inner = nullptr) {
    // The editor is built here and destroyed on return, so a stored placement has to be in store_
    // before the call, and what the editor saves is read after it.
    Editor editor(doc_, prompter_, dialogs_, store_, nullptr);
    // Queued ahead of inner because the editor opens first; the second dialog appears while act is
    // still running, when it presses a button or double-clicks an item.
    dialogs_.Expect(editor_ids::kDialog, [&](QDialog&) { act(editor); });
    if (inner) dialogs_.Expect(new_category_ids::kDialog, std::move(inner));
    dialogs_.Run(editor);
  }
  // For the plain notices of the name-and-parent dialog, which have an empty caption and an OK
  // button. Questions and refusals with a caption go to prompter_ directly.
  void ExpectMessage(const char* text) {
    prompter_.ExpectMessage(text, "", MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
  }

  MemorySettingsStore store_;
  // Must stay declared before doc_: members are initialised in declaration order, and doc_ is
  // constructed with this clock.
  FixedClock clock_;
  CTaliroDoc doc_;
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
};

TEST_F(CategoryDialogsTest, EditorShowsTheTreeAlphabeticallyAndTheListLatestFirst) {
  RunEditor([&](Editor& e) {
    auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
    EXPECT_EQ(TopLevelTexts(tree), (std::vector<std::string>{"А", "Б"}));
    EXPECT_EQ(e.windowTitle().toStdString(), "категории");
    auto& list = *Find<CSortableList>(e, editor_ids::kList);
    // ASSERT returns from the lambda, not from the test. It stops the row reads below when the
    // count is wrong, and RunEditor then finishes as usual.
    ASSERT_EQ(list.model()->rowCount(), 3);
    // Latest first means ids 3, 2, 1, so the rows are Месо, А, Б. Row 2 is Б, which has no parent
    // and shows "няма" in that column.
    EXPECT_EQ(ListText(list, 0, 1), "Месо");
    EXPECT_EQ(ListText(list, 0, 2), "Б");
    EXPECT_EQ(ListText(list, 2, 1), "Б");
    EXPECT_EQ(ListText(list, 2, 2), "няма");
    EXPECT_TRUE(list.isColumnHidden(0));
    // A header click sorts byte-wise with the list's own state.
    list.OnHeaderClicked(1);
    EXPECT_EQ(ListText(list, 0, 1), "А");
    list.OnHeaderClicked(1);
    EXPECT_EQ(ListText(list, 0, 1), "Месо");
  });
}

TEST_F(CategoryDialogsTest, ChangeAndDeleteAreGreyedWhileNothingIsSelected) {
  RunEditor([&](Editor& e) {
    auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
    // Collects nine states: the seven menu entries, separators included, then the Change and
    // Delete buttons. The menu is asked for again on each call, so the states are those of that
    // moment.
    auto enabled = [&] {
      std::vector<std::string> states;
      for (QAction* a : e.PopupMenu().actions())
        states.push_back(a->isSeparator() ? "-" : (a->isEnabled() ? "on" : "off"));
      states.push_back(Find<QPushButton>(e, editor_ids::kChange)->isEnabled() ? "on" : "off");
      states.push_back(Find<QPushButton>(e, editor_ids::kDelete)->isEnabled() ? "on" : "off");
      return states;
    };
    QStringList texts;
    for (QAction* a : e.PopupMenu().actions()) texts << a->text();
    // A separator has an empty text, so it shows up as two bars in a row.
    EXPECT_EQ(texts.join(u'|').toStdString(),
              "&Нова категория ...||&Промяна ...|&Изтрий|&Опресни||И&зход");
    EXPECT_EQ(enabled(),
              (std::vector<std::string>{"on", "-", "off", "off", "on", "-", "on", "off", "off"}));
    // Selecting an item turns on four states together, Change and Delete in the menu and as
    // buttons. New, Refresh and Exit were on already.
    Click(tree, ItemNamed(tree, "Б"));
    EXPECT_EQ(enabled(),
              (std::vector<std::string>{"on", "-", "on", "on", "on", "-", "on", "on", "on"}));
  });
}

TEST_F(CategoryDialogsTest, TreeAndListSelectEachOther) {
  RunEditor([&](Editor& e) {
    auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
    auto& list = *Find<CSortableList>(e, editor_ids::kList);
    Click(tree, ItemNamed(tree, "А"));
    ASSERT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.selectionModel()->selectedRows().front().row(), 1);  // А, created second
    // Column 1 is used because column 0 is hidden and has no visible area to click.
    const QRect row0 = list.visualRect(list.model()->index(0, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row0.center());
    EXPECT_EQ(tree.SelectedId(), 3);  // Месо, found below Б
  });
}

TEST_F(CategoryDialogsTest, NewCategoryUnderAParentChosenByDoubleClick) {
  // Plays the dialog through two refusals and one success, in a single opening. The name stays
  // Месо throughout and only the parent changes between attempts.
  const auto inner = [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Нова категория");
    auto& tree = *Find<CCategoryTreeWidget>(d, new_category_ids::kParentTree);
    auto& box = *Find<QCheckBox>(d, new_category_ids::kSubcategory);
    auto& parent = *Find<QLabel>(d, new_category_ids::kParentBox);
    EXPECT_FALSE(tree.isEnabled());
    EXPECT_EQ(parent.text().toStdString(), "не е указана категория");
    EXPECT_EQ(TopLevelTexts(tree), (std::vector<std::string>{"А", "Б"}));
    Find<QLineEdit>(d, new_category_ids::kName)->setText(QStringLiteral("Месо"));
    // The tree is disabled until this tick, so the double clicks that choose a parent have to come
    // after it.
    box.click();
    EXPECT_TRUE(tree.isEnabled());
    // Ticked without a parent, then the same name under the same parent: refused, still open.
    ExpectMessage("Укажете на коя родителска категория, е подкатегория текущата.");
    Find<QPushButton>(d, new_category_ids::kCreate)->click();
    DoubleClick(tree, ItemNamed(tree, "Б"));
    EXPECT_EQ(parent.text().toStdString(), "Б");
    // Месо with id 3 is already under Б, so the pair of name and parent is taken. The same name
    // under А is accepted below, which shows that the name alone need not be unique.
    ExpectMessage("Вече има категория с такова наименование и родителска категория.");
    Find<QPushButton>(d, new_category_ids::kCreate)->click();
    EXPECT_TRUE(d.isVisible());
    DoubleClick(tree, ItemNamed(tree, "А"));
    Find<QPushButton>(d, new_category_ids::kCreate)->click();
    EXPECT_FALSE(d.isVisible());
  };
  RunEditor(
      [&](Editor& e) {
        // Returns once the inner dialog has closed, so the lines after it see the tree and the
        // list with the new category in them.
        Find<QPushButton>(e, editor_ids::kNew)->click();
        auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
        // Reached through its parent, since the tree now holds two items called Месо and ItemNamed
        // expects exactly one.
        QTreeWidgetItem* added = ItemNamed(tree, "А")->child(0);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->text(0).toStdString(), "Месо");
        EXPECT_EQ(Find<CSortableList>(e, editor_ids::kList)->model()->rowCount(), 4);
      },
      inner);
  // The fixture used ids 1 to 3, so the new category is 4; its parent 2 is А.
  EXPECT_EQ(doc_.GetCategoryParent(4), 2);
}

TEST_F(CategoryDialogsTest, ChangingASubcategoryAndUntickingMovesItToTheTop) {
  const auto inner = [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Промяна на категория");
    EXPECT_EQ(Find<QLineEdit>(d, new_category_ids::kName)->text().toStdString(), "Месо");
    auto& box = *Find<QCheckBox>(d, new_category_ids::kSubcategory);
    auto& parent = *Find<QLabel>(d, new_category_ids::kParentBox);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(parent.text().toStdString(), "Б");
    EXPECT_TRUE(Find<QTreeWidget>(d, new_category_ids::kParentTree)->isEnabled());
    // Unticking both clears the chosen parent and disables the tree, so pressing the button
    // afterwards stores the category without a parent.
    box.click();
    EXPECT_EQ(parent.text().toStdString(), "не е указана категория");
    EXPECT_FALSE(Find<QTreeWidget>(d, new_category_ids::kParentTree)->isEnabled());
    Find<QPushButton>(d, new_category_ids::kCreate)->click();
  };
  RunEditor(
      [&](Editor& e) {
        auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
        // Месо is a child of Б, so its row is on screen only while Б is expanded.
        ItemNamed(tree, "Б")->setExpanded(true);
        DoubleClick(tree, ItemNamed(tree, "Месо"));
        // Месо now stands among the roots, sorted by name after Б and not appended by chance: its
        // id 3 is unchanged, as the parent check after the run confirms.
        EXPECT_EQ(TopLevelTexts(tree), (std::vector<std::string>{"А", "Б", "Месо"}));
      },
      inner);
  EXPECT_EQ(doc_.GetCategoryParent(3), 0);
}

TEST_F(CategoryDialogsTest, ACategoryCannotBeItsOwnParent) {
  const auto inner = [&](QDialog& d) {
    auto& tree = *Find<CCategoryTreeWidget>(d, new_category_ids::kParentTree);
    Find<QCheckBox>(d, new_category_ids::kSubcategory)->click();
    // The parent tree also offers the category being changed, so the choice itself succeeds; the
    // refusal comes when the button is pressed.
    DoubleClick(tree, ItemNamed(tree, "А"));
    ExpectMessage("Категорията не може да бъде подкатегория на себе си!");
    Find<QPushButton>(d, new_category_ids::kCreate)->click();
    // The refusal leaves the dialog open, so it has to be cancelled for the editor to go on.
    Find<QPushButton>(d, new_category_ids::kCancel)->click();
  };
  RunEditor(
      [&](Editor& e) {
        auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
        Click(tree, ItemNamed(tree, "А"));
        Find<QPushButton>(e, editor_ids::kChange)->click();
      },
      inner);
  // Holds because the fixture cleared the flag after adding its categories: neither the refused
  // change nor the cancel touched the document.
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(CategoryDialogsTest, TheNameFieldRefusesWhatTheCodePageCannotHold) {
  // Shown directly, without the dialog script, as nothing here has to be accepted or cancelled.
  // The -1 goes with New mode, where there is no existing category to change.
  CNewCategoryDlg d(doc_, prompter_, CategoryDlgMode::New, -1, nullptr);
  auto* name = Find<QLineEdit>(d, new_category_ids::kName);
  d.show();
  // Windows-1251 has Я and € but not 中. The refused character sits in the middle, so the result
  // "Я€" also shows that typing goes on normally after it.
  for (const QString& ch : {QStringLiteral("Я"), QStringLiteral("中"), QStringLiteral("€")}) {
    QTest::sendKeyEvent(QTest::Press, name, Qt::Key_unknown, ch, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, name, Qt::Key_unknown, ch, Qt::NoModifier);
  }
  EXPECT_EQ(name->text().toStdString(), "Я€");
}

TEST_F(CategoryDialogsTest, DeleteAsksFirstAndLeavesTheListRowUntilRefresh) {
  // Ties category 2, А, to a record, so that its deletion is refused.
  doc_.AddOperation(DateTime::FromCivil(2024, 6, 1), "d", 2, 2, 1.0, 0, 1.0, "", 1, 0);
  const char* refusal =
      "Открити са записи или други категории асоциирани с тази категория.\nМоля, изтрийте първо "
      "тях!";
  RunEditor([&](Editor& e) {
    auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
    auto& list = *Find<CSortableList>(e, editor_ids::kList);
    auto& remove = *Find<QPushButton>(e, editor_ids::kDelete);
    // А is used by a paid record: asked, then refused.
    Click(tree, ItemNamed(tree, "А"));
    // One press raises two boxes: the question, then the refusal once the answer is Yes. They are
    // queued in that order.
    prompter_.ExpectMessage("Сигурни ли сте?", "Потвърдете!", MsgButtons::YesNo, MsgIcon::Question,
                            MsgResult::Yes);
    prompter_.ExpectMessage(refusal, "Отказ", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
    remove.click();
    // Б has a subcategory; "No" ends it before the document is asked.
    Click(tree, ItemNamed(tree, "Б"));
    // Deleting Б would be refused because of Месо, but no refusal is queued here: after "No" the
    // question is the only box.
    prompter_.ExpectMessage("Сигурни ли сте?", "Потвърдете!", MsgButtons::YesNo, MsgIcon::Question,
                            MsgResult::No);
    remove.click();
    ItemNamed(tree, "Б")->setExpanded(true);
    Click(tree, ItemNamed(tree, "Месо"));
    // Месо has neither records nor subcategories, so "Yes" deletes it with no second box.
    prompter_.ExpectMessage("Сигурни ли сте?", "Потвърдете!", MsgButtons::YesNo, MsgIcon::Question,
                            MsgResult::Yes);
    remove.click();
    // Searched directly, because ItemNamed would report a failure when the item is gone, and that
    // is the result wanted here.
    EXPECT_TRUE(tree.findItems(QStringLiteral("Месо"), Qt::MatchRecursive).isEmpty());
    // The tree drops the item at once while the list still has Месо in row 0 of its three rows;
    // Refresh brings the list down to two.
    EXPECT_EQ(list.model()->rowCount(), 3);
    EXPECT_EQ(ListText(list, 0, 1), "Месо");
    Find<QPushButton>(e, editor_ids::kRefresh)->click();
    EXPECT_EQ(list.model()->rowCount(), 2);
  });
  EXPECT_EQ(doc_.Categories().size(), 2u);
}

TEST_F(CategoryDialogsTest, ADamagedChainIsListedButNotInTheTree) {
  DocumentData data;
  // Each entry is id, name, parent. Categories 2 and 3 are each other's parent and 4 is its own,
  // so following parents from any of them never arrives at 0. Only "top" hangs from the root.
  data.categories = {{1, "top", 0}, {2, "loop", 3}, {3, "back", 2}, {4, "self", 4}};
  doc_.Load(std::move(data));
  RunEditor([&](Editor& e) {
    auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
    auto& list = *Find<CSortableList>(e, editor_ids::kList);
    EXPECT_EQ(TopLevelTexts(tree), (std::vector<std::string>{"top"}));
    EXPECT_EQ(list.model()->rowCount(), 4);
    // Selects something first, so that the empty selection checked below is a result of the list
    // click and not the initial state.
    Click(tree, ItemNamed(tree, "top"));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(0, 1)).center());  // self
    // The list shows "self" but the tree has no item for it, so the tree's selection is cleared
    // and Change is greyed with it.
    EXPECT_EQ(tree.SelectedId(), std::nullopt);
    EXPECT_FALSE(Find<QPushButton>(e, editor_ids::kChange)->isEnabled());
  });
}

TEST_F(CategoryDialogsTest, TheEditorReturnsToItsStoredPlacement) {
  // The four numbers are x, y, width and height. They are stored before the editor is built, and
  // the same key is read back after it closes.
  store_.SetString("WindowPositions", "ID=0x00000085", "30 40 700 600");
  RunEditor([&](Editor& e) {
    EXPECT_EQ(e.geometry(), QRect(30, 40, 700, 600));
    // The tree grows, the list keeps its height, "изход" follows the corner.
    auto& tree = *Find<CCategoryTreeWidget>(e, editor_ids::kTree);
    auto& list = *Find<CSortableList>(e, editor_ids::kList);
    auto& exit = *Find<QPushButton>(e, editor_ids::kExit);
    // Copies taken before the resize; the checks below measure against them.
    const QRect treeBefore = tree.geometry(), listBefore = list.geometry(),
                exitBefore = exit.geometry();
    // From 700 by 600 to 800 by 700, so every expected shift or growth below is 100.
    e.resize(800, 700);
    EXPECT_EQ(tree.size(), treeBefore.size() + QSize(100, 100));
    // Moved down by 100 and widened at the right edge by 100, with the height unchanged.
    EXPECT_EQ(list.geometry(), listBefore.translated(0, 100).adjusted(0, 0, 100, 0));
    EXPECT_EQ(exit.geometry(), exitBefore.translated(100, 100));
    // Differs from the stored placement in all four numbers, so the final check can't pass on the
    // old value.
    e.setGeometry(50, 60, 800, 700);
  });
  EXPECT_EQ(store_.GetString("WindowPositions", "ID=0x00000085", ""), "50 60 800 700");
}

TEST_F(CategoryDialogsTest, ChooserWithoutACategoryWaitsForADoubleClick) {
  const QRect caller(120, 80, 500, 420);
  // A stored placement that differs from the caller's rectangle, to show that the chooser takes
  // the caller's and ignores this one.
  store_.SetString("WindowPositions", "ID=0x0000008e", "0 0 900 700");
  // Category 0 means that the caller has none yet, so the chooser opens with no selection and its
  // button disabled.
  Chooser chooser(doc_, 0, caller, store_, nullptr);
  dialogs_.Expect(category_chooser_ids::kDialog, [&](QDialog& d) {
    EXPECT_EQ(d.geometry(), caller);
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    auto& name = *Find<QLabel>(d, category_chooser_ids::kNameBox);
    auto& choose = *Find<QPushButton>(d, category_chooser_ids::kChoose);
    auto& tree = *Find<CCategoryTreeWidget>(d, category_chooser_ids::kTree);
    EXPECT_EQ(name.text().toStdString(), ":: няма избрана категория ::");
    EXPECT_FALSE(choose.isEnabled());
    EXPECT_EQ(TopLevelTexts(tree), (std::vector<std::string>{"А", "Б"}));
    EXPECT_EQ(tree.SelectedId(), std::nullopt);
    // A single click selects the item without choosing it: the button stays disabled until the
    // double click.
    Click(tree, ItemNamed(tree, "Б"));
    EXPECT_FALSE(choose.isEnabled());
    DoubleClick(tree, ItemNamed(tree, "А"));
    EXPECT_EQ(name.text().toStdString(), "А");
    EXPECT_TRUE(choose.isEnabled());
    choose.click();
  });
  EXPECT_EQ(dialogs_.Run(chooser), QDialog::Accepted);
  EXPECT_EQ(chooser.ChosenCategory(), 2);
  EXPECT_EQ(chooser.ChosenName(), Cp("А"));
}

TEST_F(CategoryDialogsTest, ChooserKeepsTheCallersCategory) {
  // Each case opens a new chooser on category 3, Месо. A double click on А makes 2 the choice, but
  // it counts only when confirmed; after Cancel the caller's 3 stands.
  struct Case {
    const char* name;
    bool doubleClick;
    const char* button;
    int32_t chosen;
  };
  for (const Case& c : {Case{"OK without a click", false, category_chooser_ids::kChoose, 3},
                        Case{"cancel after a double click", true, category_chooser_ids::kCancel, 3},
                        Case{"OK after a double click", true, category_chooser_ids::kChoose, 2}}) {
    SCOPED_TRACE(c.name);
    Chooser chooser(doc_, 3, QRect(300, 200, 260, 240), store_, nullptr);
    dialogs_.Expect(category_chooser_ids::kDialog, [&](QDialog& d) {
      EXPECT_EQ(d.geometry(), QRect(300, 200, 260, 240));
      EXPECT_EQ(Find<QLabel>(d, category_chooser_ids::kNameBox)->text().toStdString(), "Месо");
      EXPECT_TRUE(Find<QPushButton>(d, category_chooser_ids::kChoose)->isEnabled());
      auto& tree = *Find<CCategoryTreeWidget>(d, category_chooser_ids::kTree);
      if (c.doubleClick) DoubleClick(tree, ItemNamed(tree, "А"));
      Find<QPushButton>(d, c.button)->click();
    });
    // The return value isn't compared here, since the cases end in different buttons; what matters
    // is the category left in the chooser.
    dialogs_.Run(chooser);
    EXPECT_EQ(chooser.ChosenCategory(), c.chosen);
  }
}

// A key chooses the highlighted category, and Enter pressed again on the category already chosen
// confirms the dialog. Space chooses but doesn't confirm.
TEST_F(CategoryDialogsTest, ChooserTakesTheHighlightedCategoryByTheKeys) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool againCloses;  // the same key on the category just chosen
  };
  for (const Case& c : {Case{"Enter", Qt::Key_Return, {}, true},
                        Case{"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier, true},
                        Case{"Space", Qt::Key_Space, {}, false}}) {
    SCOPED_TRACE(c.name);
    Chooser chooser(doc_, 0, QRect(100, 100, 400, 400), store_, nullptr);
    dialogs_.Expect(category_chooser_ids::kDialog, [&](QDialog& d) {
      auto& tree = *Find<CCategoryTreeWidget>(d, category_chooser_ids::kTree);
      auto& name = *Find<QLabel>(d, category_chooser_ids::kNameBox);
      // Moves the highlight without choosing; the key press that follows makes the choice.
      tree.setCurrentItem(ItemNamed(tree, "Б"));
      QTest::keyClick(&tree, c.key, c.modifiers);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(name.text().toStdString(), "Б");
      // А stands directly above Б in alphabetical order, so Up highlights А while Б remains the
      // choice.
      QTest::keyClick(&tree, Qt::Key_Up);  // only highlights
      EXPECT_EQ(name.text().toStdString(), "Б");
      QTest::keyClick(&tree, c.key, c.modifiers);
      EXPECT_EQ(name.text().toStdString(), "А");
      QTest::keyClick(&tree, c.key, c.modifiers);
      EXPECT_EQ(d.isVisible(), !c.againCloses);
      // Space has left the dialog open with А chosen, so one Return closes it. All three cases
      // therefore end accepted with category 2.
      if (d.isVisible()) QTest::keyClick(&tree, Qt::Key_Return);
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialogs_.Run(chooser), QDialog::Accepted);
    EXPECT_EQ(chooser.ChosenCategory(), 2);
  }
}

TEST_F(CategoryDialogsTest, NewCategoryTakesItsParentByTheKeys) {
  // Run on its own, without the editor around it, so the new category is checked in the document
  // alone.
  NewDlg dlg(doc_, prompter_, CategoryDlgMode::New, -1, nullptr);
  dialogs_.Expect(new_category_ids::kDialog, [&](QDialog& d) {
    Find<QLineEdit>(d, new_category_ids::kName)->setText(QStringLiteral("Плодове"));
    Find<QCheckBox>(d, new_category_ids::kSubcategory)->click();
    auto& tree = *Find<CCategoryTreeWidget>(d, new_category_ids::kParentTree);
    tree.setCurrentItem(ItemNamed(tree, "Б"));
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(Find<QLabel>(d, new_category_ids::kParentBox)->text().toStdString(), "Б");
    // From Б up to А, which makes the highlight differ from the parent chosen with Space. The next
    // Return therefore chooses, and the document still has its three categories.
    QTest::keyClick(&tree, Qt::Key_Up);
    QTest::keyClick(&tree, Qt::Key_Return);  // chooses А, creates nothing yet
    EXPECT_EQ(Find<QLabel>(d, new_category_ids::kParentBox)->text().toStdString(), "А");
    EXPECT_EQ(doc_.Categories().size(), 3u);
    QTest::keyClick(&tree, Qt::Key_Return);  // on the parent chosen: "&създай"
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(dialogs_.Run(dlg), QDialog::Accepted);
  EXPECT_EQ(doc_.GetCategoryParent(4), 2);
}

TEST_F(CategoryDialogsTest, TheItemUnderTheMouseIsHighlighted) {
  Chooser chooser(doc_, 0, QRect(100, 100, 400, 400), store_, nullptr);
  // Shown without the dialog script, since only the painted tree is needed; showing it lays out
  // the items so that Б has a rectangle to point at.
  chooser.show();
  auto& tree = *Find<CCategoryTreeWidget>(chooser, category_chooser_ids::kTree);
  QTreeWidgetItem* item = ItemNamed(tree, "Б");
  QTest::mouseMove(tree.viewport(), tree.visualItemRect(item).center());
  // The highlight follows the mouse with no button pressed, and HotIndex() is converted back to an
  // item for the comparison.
  EXPECT_EQ(tree.itemFromIndex(tree.HotIndex()), item);
}

}  // namespace
}  // namespace taliro
