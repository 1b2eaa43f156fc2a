// The menu bar as the program builds it, read against the table it is built from
// (commands/core/menu_table.cpp, the one list of the menus).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "accessories/core/web_addresses.h"
#include "app/main_frame.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/menu_table.h"

namespace taliro {
namespace {

// One line per visible row: "[title]" opens a menu, "[/]" closes it, "---" a separator,
// "id text" an item ("\t" written as \t), "* text" an item without a command.
void Dump(const QMenu* menu, const QString& indent, QString& out) {
  // A separator is itself an action, so it is tested before submenus and items; tested later, it
  // would come out as an item with empty text. Hidden actions are skipped, so a row the frame
  // keeps out of sight does not count as a difference from the table.
  for (const QAction* action : menu->actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      out += indent + QStringLiteral("---\n");
    } else if (action->menu()) {
      out += indent + QLatin1Char('[') + action->text() + QStringLiteral("]\n");
      Dump(action->menu(), indent + QStringLiteral("  "), out);
      out += indent + QStringLiteral("[/]\n");
    } else {
      QString text = action->text();
      text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
      // The object name of a command's action is its number. Only the success flag of toInt is
      // used: a name that is no number, or an empty one, gives "*", the same mark TableDump writes
      // for the recent files caption.
      bool numeric = false;
      action->objectName().toInt(&numeric);
      out += indent + (numeric ? action->objectName() : QStringLiteral("*")) + QLatin1Char(' ') +
             text + QLatin1Char('\n');
    }
  }
}

// The same lines read from the menu table, each text as the program translates it.
QString TableDump() {
  QString out;
  // The indent stands in for a stack of open menus, two spaces for each one. It starts empty, so
  // the top menus line up with the titles the test writes itself.
  QString indent;
  for (const MenuEntry& entry : MainMenuTable()) {
    QString text = QCoreApplication::translate("Menu", entry.text);
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    switch (entry.row) {
      case MenuRow::Popup:
        out += indent + QLatin1Char('[') + text + QStringLiteral("]\n");
        indent += QStringLiteral("  ");
        break;
      case MenuRow::End:
        // The indent is shortened before the line is written, so "[/]" stands under its own
        // "[title]" and not under the items. This needs an End row for each Popup row in the
        // table.
        indent.chop(2);
        out += indent + QStringLiteral("[/]\n");
        break;
      case MenuRow::Separator: out += indent + QStringLiteral("---\n"); break;
      case MenuRow::Item:
        out += indent + QString::number(entry.id) + QLatin1Char(' ') + text + QLatin1Char('\n');
        break;
      // No file opened yet: the list's caption stands alone, without a command.
      case MenuRow::RecentFiles: out += indent + QStringLiteral("* ") + text + QLatin1Char('\n');
    }
  }
  return out;
}

// Dump starts from the contents of a menu, so the title and closing lines of the top menus are
// written here. Both sides are compared as one std::string, which covers order, nesting and text
// at once and lets gtest show the differing lines.
TEST(MenuTable, MenuBarHoldsEveryMenuItemAndSeparatorInOrder) {
  CommandRouter router;
  CMainFrame frame(router);
  QString dump;
  for (const QAction* top : frame.menuBar()->actions()) {
    ASSERT_NE(top->menu(), nullptr);
    dump += QLatin1Char('[') + top->text() + QStringLiteral("]\n");
    Dump(top->menu(), QStringLiteral("  "), dump);
    dump += QStringLiteral("[/]\n");
  }
  EXPECT_EQ(dump.toStdString(), TableDump().toStdString());
  EXPECT_EQ(frame.EditMenu()->title(), QStringLiteral("&Редакция"));
}

// Our own items take access letters no other item of their menu has.
TEST(MenuTable, OurItemsAccessLettersAreTheirsAlone) {
  CommandRouter router;
  CMainFrame frame(router);
  // Gives the letter after the first ampersand in lower case, so "&Редакция" gives "р". A text
  // with no ampersand, or with one at its very end, gives a null QChar, which cannot equal the key
  // checked below because that one is asserted not to be null.
  const auto letter = [](const QString& text) {
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    return amp < 0 || amp + 1 >= text.size() ? QChar() : text.at(amp + 1).toLower();
  };
  for (const int id : {cmd::kUndo, cmd::kRedo, cmd::kExportCsv, cmd::kMakeRecurring,
                       cmd::kPlannedOperations, cmd::kBudgets}) {
    QAction* ours = frame.Action(id);
    ASSERT_NE(ours, nullptr);
    const QChar key = letter(ours->text());
    ASSERT_FALSE(key.isNull()) << id;
    // The actions of a menu are its direct rows only. Letters are therefore compared within one
    // menu level, where the titles of submenus count as rivals too.
    for (const QAction* top : frame.menuBar()->actions()) {
      if (!top->menu()->actions().contains(ours)) continue;
      for (const QAction* other : top->menu()->actions()) {
        if (other == ours || other->isSeparator()) continue;
        EXPECT_NE(letter(other->text()), key) << other->text().toStdString();
      }
    }
  }
}

TEST(MenuTable, WebSiteItemSitsAtTheRightOfTheMenuBar) {
  CommandRouter router;
  CMainFrame frame(router);
  // The cast gives null both for an empty corner and for a widget of another kind, so the one
  // assertion covers both.
  auto* corner = qobject_cast<QToolButton*>(frame.menuBar()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->text(), QString::fromUtf8(WithoutScheme(kWebSiteAddress)));
}

TEST(MenuTable, AcceleratorsAreTheShortcutsOfTheirCommands) {
  const struct {
    const char* key;
    int id;
  } expected[] = {
      {"Ctrl+A", 32786}, {"Ctrl+D", 32817},  {"Ctrl+N", 57600}, {"Ctrl+O", 57601},
      {"Ctrl+P", 57607}, {"Ctrl+S", 57603},  {"F1", 32799},     {"Ctrl+F1", 32782},
      {"F2", 32807},     {"Ctrl+F2", 32783}, {"F3", 32788},     {"Shift+F3", 32826},
      {"F5", 32787},     {"F7", 32806},      {"F8", 32784},     {"F9", 32797},
      {"F12", 32796},    {"Ctrl+Z", 32900},  {"Ctrl+Y", 32901}, {"Ctrl+Shift+Z", 32901},
  };
  // The sizes are compared first, so an accelerator added to the table without a row here fails
  // the test, although the loop below would not notice it.
  ASSERT_EQ(AcceleratorTable().size(), std::size(expected));
  CommandRouter router;
  CMainFrame frame(router);
  for (const auto& row : expected) {
    QAction* action = frame.Action(row.id);
    ASSERT_NE(action, nullptr) << row.id;
    // The whole list of shortcuts is searched because a command may have more than one: 32901
    // answers to both Ctrl+Y and Ctrl+Shift+Z.
    EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(row.key))))
        << row.key;
  }
}

}  // namespace
}  // namespace taliro
