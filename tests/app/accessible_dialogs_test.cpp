// A screen reader reads a control by its accessible name: every input of every dialog must
// have one (its label's text), and a button that shows a picture instead of a text must have a
// name and a tooltip.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accessories/core/dir_rules.h"
#include "accessories/ui/help_window.h"
#include "app/main_frame.h"
#include "app/program_dialogs.h"
#include "commands/core/command_router.h"
#include "lists/row_texts.h"
#include "lists/sort_click_state.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialog_runner.h"
#include "view/ui/taliro_view.h"
#include "widgets/accessible_table.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

QString WithoutMnemonic(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return text.trimmed();
}

// The parts Qt makes inside a control (a spin box's line edit, a list's scroll bars and
// header, the menu bar's overflow button) are read as part of that control.
bool IsPartOfAnotherControl(const QWidget& w, const QWidget& window) {
  if (qobject_cast<const QScrollBar*>(&w) != nullptr) return true;
  for (const QWidget* p = w.parentWidget(); p != nullptr && p != &window; p = p->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p) ||
        qobject_cast<const QMenuBar*>(p))
      return true;
  return false;
}

// A read-only field that takes the focus (the year stepped by the arrow keys) is read too.
bool IsInput(const QWidget& w) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w))
    return !edit->isReadOnly() || edit->focusPolicy() != Qt::NoFocus;
  return qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QComboBox*>(&w) ||
         qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QPlainTextEdit*>(&w) ||
         qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QAbstractSlider*>(&w);
}

// The name a screen reader hears: Qt's own (the accessible name, else a label whose buddy the
// control is, else the title of the group box around it). A combo box's name on Linux is its
// current text, so there the reader takes its label from the label relation.
QString SpokenName(QWidget& w) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&w);
  if (face == nullptr) return {};
  if (qobject_cast<QComboBox*>(&w) != nullptr) {
    if (!w.accessibleName().isEmpty()) return w.accessibleName();
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name).trimmed();
  }
  return face->text(QAccessible::Name).trimmed();
}

// One line per fault: the control's class, object name and what it lacks. Two inputs of one
// window with the same name (two fields in one group box) cannot be told apart by ear.
std::vector<std::string> Unnamed(QWidget& window) {
  std::vector<std::string> faults;
  std::map<QString, std::string> inputNames;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (IsPartOfAnotherControl(*w, window)) continue;
    const auto* button = qobject_cast<QAbstractButton*>(w);
    if (!IsInput(*w) && button == nullptr) continue;
    const std::string what =
        std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\"";
    const QString name = SpokenName(*w);
    if (name.isEmpty()) {
      faults.push_back(what + " has no accessible name");
    } else if (IsInput(*w)) {
      const auto [at, added] = inputNames.emplace(name, what);
      if (!added) faults.push_back(what + " has the name of " + at->second);
    }
    // A picture's button is never named after the group around it, nor a glyph's ("?", "...",
    // "↑") after the glyph.
    if (button != nullptr && WithoutMnemonic(button->text()).isEmpty()) {
      if (w->accessibleName().isEmpty()) faults.push_back(what + " shows a picture without a name");
      if (w->toolTip().isEmpty()) faults.push_back(what + " shows a picture without a tooltip");
    } else if (button != nullptr && !WithoutMnemonic(button->text())
                                         .contains(QRegularExpression(QStringLiteral("\\p{L}")))) {
      if (w->accessibleName().isEmpty()) faults.push_back(what + " is named by its glyph");
    }
  }
  return faults;
}

// A list's hidden columns (an id, a width of 0) are not read: a reader is told as many columns
// as the list shows, each named by its header and read from the cells of a shown column.
std::vector<std::string> HiddenColumnsTold(QWidget& window) {
  std::vector<std::string> faults;
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    auto* table = qobject_cast<QTableView*>(view);
    auto* tree = qobject_cast<QTreeView*>(view);
    QHeaderView* header = table != nullptr  ? table->horizontalHeader()
                          : tree != nullptr ? tree->header()
                                            : nullptr;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    if (header == nullptr || view->model() == nullptr || face == nullptr) continue;
    QAccessibleTableInterface* told = face->tableInterface();
    const std::string what = "list \"" + view->objectName().toStdString() + "\"";
    if (told == nullptr) {
      faults.push_back(what + " is no table to a reader");
      continue;
    }
    std::vector<int> shown;
    for (int c = 0; c < view->model()->columnCount(); ++c)
      if (!header->isSectionHidden(c) && header->sectionSize(c) > 0) shown.push_back(c);
    if (told->columnCount() != static_cast<int>(shown.size())) {
      faults.push_back(what + " tells " + std::to_string(told->columnCount()) + " columns of " +
                       std::to_string(shown.size()));
      continue;
    }
    for (size_t c = 0; c < shown.size(); ++c) {
      const int column = static_cast<int>(c);
      const std::string where = what + " column " + std::to_string(c);
      if (told->columnDescription(column) !=
          view->model()->headerData(shown[c], Qt::Horizontal).toString())
        faults.push_back(where + " is named by another header");
      if (told->rowCount() == 0) continue;
      QAccessibleInterface* cell = told->cellAt(0, column);
      if (cell == nullptr || cell->tableCellInterface() == nullptr) {
        faults.push_back(where + " has no first cell");
        continue;
      }
      if (cell->text(QAccessible::Name) != view->model()->index(0, shown[c]).data().toString())
        faults.push_back(where + " reads another column's text");
      // Qt's trees make a new face for each question: the same cell, not the same object.
      QAccessibleInterface* again = face->child(face->indexOfChild(cell));
      if (cell->tableCellInterface()->columnIndex() != column || again == nullptr ||
          again->text(QAccessible::Name) != cell->text(QAccessible::Name) ||
          again->tableCellInterface()->columnIndex() != column)
        faults.push_back(where + " has a cell that is not where it is told");
    }
  }
  return faults;
}

class AccessibleDialogsTest : public testing::Test {
 protected:
  AccessibleDialogsTest() : clock_(DateTime::FromCivil(2024, 6, 15, 10, 30, 0)), doc_(clock_) {
    doc_.AddCategory(Cp("Жилище"), 0);
    doc_.AddCurrency("USD");
    doc_.AddOperation(DateTime::FromCivil(2024, 6, 10), Cp("Наем"), 1, 1, 300, 0, 300, "", 0, 0);
    WriteTips();
  }
  void WriteTips() {
    FILE* f = std::fopen(dir_.File("tips.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(Cp("Съвет.\n").c_str(), f);
    std::fclose(f);
  }

  MemorySettingsStore store_;
  Settings settings_{store_};
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  FixedClock clock_;
  CTaliroDoc doc_;
  SortClickState sortClicks_;
  PosixDirFileSystem fs_;
  TempDir dir_;
  CommandRouter router_;
};

TEST_F(AccessibleDialogsTest, EveryInputAndPictureButtonIsNamed) {
  // The program's dialogs and the windows that are not dialogs.
  std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"main window", [&] { return std::make_unique<CMainFrame>(router_); }},
      {"filter panel and list",
       [&] { return std::make_unique<CTaliroView>(doc_, store_, prompter_, clock_, sortClicks_); }},
      {"help window",
       [&] { return std::make_unique<CHelpWindow>(QString::fromStdString(dir_.Path())); }},
  };
  DialogParts parts{doc_,        store_,   settings_,
                    prompter_,   dialogs_, clock_,
                    sortClicks_, fs_,      dir_.File("tips.txt"),
                    dir_.Path()};
  for (const ProgramDialog& d : ProgramDialogs())
    windows.emplace_back(
        d.name, [&parts, make = d.make]() -> std::unique_ptr<QWidget> { return make(parts); });
  for (const auto& [name, make] : windows) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> window = make();
    window->show();
    for (const std::string& fault : Unnamed(*window)) ADD_FAILURE() << fault;
    for (const std::string& fault : HiddenColumnsTold(*window)) ADD_FAILURE() << fault;
  }
}

// The operation list with rows: a reader hears neither its ids nor a hidden column, also when
// the row is made current by its id, after a sort, and once a column is hidden.
TEST_F(AccessibleDialogsTest, TheOperationListTellsOnlyItsShownColumns) {
  doc_.AddOperation(DateTime::FromCivil(2024, 6, 12), Cp("Ток"), 1, 1, 80, 0, 80, "", 1, 0);
  CTaliroView view(doc_, store_, prompter_, clock_, sortClicks_);
  view.OnInitialUpdate();
  view.show();
  CSortableList& list = view.List();
  const QAbstractItemModel& model = *list.model();
  ASSERT_EQ(model.rowCount(), 2);
  for (const std::string& fault : HiddenColumnsTold(view)) ADD_FAILURE() << fault;

  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
  QAccessibleTableInterface* table = face->tableInterface();
  const auto told = [&](int child) {
    QAccessibleInterface* cell = face->child(child);
    return cell != nullptr ? cell->text(QAccessible::Name).toStdString() : "(none)";
  };
  const QModelIndex secondId = model.index(1, kColId);
  const std::string secondDate = model.index(1, kColDate).data().toString().toStdString();
  list.setCurrentIndex(secondId);
  ASSERT_NE(face->focusChild(), nullptr);
  EXPECT_EQ(face->focusChild()->text(QAccessible::Name).toStdString(), secondDate);
  EXPECT_EQ(told(CurrentCellChild(list, secondId)), secondDate);
  EXPECT_EQ(told(FirstSelectedChild(list, list.selectionModel()->selection())), secondDate);
  EXPECT_EQ(table->selectedRows(), QList<int>{1});
  EXPECT_EQ(table->selectedCellCount(), table->columnCount());
  EXPECT_TRUE(table->isRowSelected(1));
  EXPECT_FALSE(table->isColumnSelected(0));

  // A cell read before a sort is not taken for the row that comes to its place.
  const QString first = table->cellAt(0, 0)->text(QAccessible::Name);
  list.OnHeaderClicked(kColDate);
  list.OnHeaderClicked(kColDate);
  ASSERT_NE(model.index(0, kColDate).data().toString(), first);
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name).toStdString(),
            model.index(0, kColDate).data().toString().toStdString());
  for (const std::string& fault : HiddenColumnsTold(view)) ADD_FAILURE() << "sorted: " << fault;

  list.setColumnHidden(kColDate, true);
  for (const std::string& fault : HiddenColumnsTold(view)) ADD_FAILURE() << "no date: " << fault;
}

// With a reader active Qt makes a view's face while the view is being built, before it is one of
// ours; that face of every column must give way.
TEST(AccessibleTable, AFaceMadeWhileTheViewIsBuiltGivesWay) {
  struct AskedWhileBuilt : QTableWidget {
    AskedWhileBuilt() : QTableWidget(1, 3) { QAccessible::queryAccessibleInterface(this); }
  };
  ShownColumnsOnly<AskedWhileBuilt> list;
  list.setColumnHidden(0, true);
  for (int c = 0; c < 3; ++c) list.setItem(0, c, new QTableWidgetItem(QString::number(c)));
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&list)->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name).toStdString(), "1");
}

// The walk itself: it finds an input without a label, two inputs named alike by their group
// box, a picture button named only by its group or without a tooltip, and takes a label's
// buddy as the name.
TEST(AccessibleDialogsWalk, FindsWhatIsUnnamed) {
  QDialog dialog;
  auto* unnamed = new QLineEdit(&dialog);
  unnamed->setObjectName(QStringLiteral("1001"));
  auto* labelled = new QLineEdit(&dialog);
  (new QLabel(QStringLiteral("&Сума:"), &dialog))->setBuddy(labelled);
  auto* combo = new QComboBox(&dialog);
  combo->addItem(QStringLiteral("BGL"));
  combo->setObjectName(QStringLiteral("1002"));
  auto* group = new QGroupBox(QStringLiteral("курс:"), &dialog);
  (new QLineEdit(group))->setObjectName(QStringLiteral("1003"));
  (new QLineEdit(group))->setObjectName(QStringLiteral("1004"));
  auto* inGroup = new QToolButton(group);
  inGroup->setIcon(QIcon(QPixmap(8, 8)));
  inGroup->setToolTip(QStringLiteral("добавя"));
  inGroup->setObjectName(QStringLiteral("1005"));
  auto* picture = new QToolButton(&dialog);
  picture->setArrowType(Qt::UpArrow);
  picture->setAccessibleName(QStringLiteral("нагоре"));
  picture->setObjectName(QStringLiteral("1006"));
  (new QPushButton(QStringLiteral("?"), &dialog))->setObjectName(QStringLiteral("1007"));
  dialog.show();
  EXPECT_EQ(Unnamed(dialog), (std::vector<std::string>{
                                 "QLineEdit \"1001\" has no accessible name",
                                 "QComboBox \"1002\" has no accessible name",
                                 "QLineEdit \"1004\" has the name of QLineEdit \"1003\"",
                                 "QToolButton \"1005\" shows a picture without a name",
                                 "QToolButton \"1006\" shows a picture without a tooltip",
                                 "QPushButton \"1007\" is named by its glyph",
                             }));
}

}  // namespace
}  // namespace taliro
