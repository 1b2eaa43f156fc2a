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
#include <QTextEdit>
#include <QToolButton>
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

class AccessibleDialogsTest : public testing::Test {
 protected:
  AccessibleDialogsTest()
      : clock_(DateTime::FromCivil(2024, 6, 15, 10, 30, 0)), doc_(store_, clock_) {
    doc_.AddCategory(Cp("Жилище"), 0);
    doc_.AddCurrency("USD");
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
       [&] { return std::make_unique<CTaliroView>(doc_, prompter_, clock_, sortClicks_); }},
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
  }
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
