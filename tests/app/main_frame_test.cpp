/*
 * Drives the main window and the about box as a user would, with clicks, keys, hovering and menu
 * signals, and reads the result from actions, toolbar buttons and status bar. Commands live in a
 * CommandRouter: a registered handler makes one available, and an optional update function sets
 * its enabled state, check mark or text. The frame copies this state into its actions when it
 * updates, so a handler registered later needs UpdateCommands(), while running a command, opening
 * a menu or pressing a shortcut brings an update of its own. Tests that need focus, hover or real
 * sizes show the window first and wait for it.
 */
#include "app/main_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>

#include "accessories/ui/about_dlg.h"
#include "app/toolbar_band.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/command_strings.h"
#include "commands/core/toolbar_table.h"

namespace taliro {
namespace {

QString Ready() { return QString::fromUtf8(kReadyText); }

TEST(MainFrame, CommandsWithoutAHandlerAreDisabledEverywhere) {
  // Declared before the frame that works on it, so it is destroyed after the frame.
  CommandRouter router;
  CMainFrame frame(router);
  // Only the frame's own toggles are handled by nobody else yet.
  for (int id : {cmd::kFileNew, cmd::kFilePrint, cmd::kCurrencyDesk, cmd::kRefresh,
                 cmd::kColumnFirst, cmd::kTipOfTheDay, cmd::kAppAbout, cmd::kLock}) {
    ASSERT_NE(frame.Action(id), nullptr) << id;
    EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
  }
  EXPECT_TRUE(frame.Action(cmd::kViewToolbar)->isEnabled());
  EXPECT_TRUE(frame.Action(cmd::kViewStatusBar)->isEnabled());
  EXPECT_FALSE(frame.WebSiteButton()->isEnabled());
  for (QToolButton* button : frame.Toolbar()->Buttons()) EXPECT_FALSE(button->isEnabled());

  // Registering a handler enables the item, its toolbar button and (for 32778) the corner.
  int runs = 0;
  // Registering alone does not touch the actions; the UpdateCommands() call below carries the new
  // state to menu, toolbar and corner button.
  router.Register(cmd::kRefresh, CommandOwner::View, [&] { ++runs; });
  router.Register(cmd::kWebSite, CommandOwner::App, [&] { ++runs; });
  frame.UpdateCommands();
  EXPECT_TRUE(frame.Action(cmd::kRefresh)->isEnabled());
  // Index 7 is the refresh button; the toolbar test below pins the order of the buttons.
  EXPECT_TRUE(frame.Toolbar()->Buttons()[7]->isEnabled());
  EXPECT_TRUE(frame.WebSiteButton()->isEnabled());
  frame.Toolbar()->Buttons()[7]->click();
  qobject_cast<QToolButton*>(frame.WebSiteButton())->click();
  // Both handlers add to one counter, and a disabled button ignores click(), so 2 means that both
  // clicks reached their command.
  EXPECT_EQ(runs, 2);
}

TEST(MainFrame, BarTogglesShowAndHideWithCheckMarks) {
  CommandRouter router;
  CMainFrame frame(router);
  // The window has to be shown, since isVisible() is false for a child of a hidden window whatever
  // its own setting.
  frame.show();
  QAction* toolbar = frame.Action(cmd::kViewToolbar);
  QAction* status = frame.Action(cmd::kViewStatusBar);
  EXPECT_TRUE(toolbar->isChecked());
  EXPECT_TRUE(status->isChecked());

  // Each toggle is checked against the other's mark as well, so that hiding one bar does not
  // change the state of the other.
  toolbar->trigger();
  EXPECT_FALSE(frame.Toolbar()->isVisible());
  EXPECT_FALSE(toolbar->isChecked());
  EXPECT_TRUE(status->isChecked());

  status->trigger();
  EXPECT_FALSE(frame.statusBar()->isVisible());
  EXPECT_FALSE(status->isChecked());

  toolbar->trigger();
  status->trigger();
  EXPECT_TRUE(frame.Toolbar()->isVisible());
  EXPECT_TRUE(frame.statusBar()->isVisible());
  EXPECT_TRUE(toolbar->isChecked());
  EXPECT_TRUE(status->isChecked());
}

TEST(MainFrame, UpdateFunctionsSetCheckAndTextAfterEachCommand) {
  CommandRouter router;
  CMainFrame frame(router);
  bool shown = true;
  // The first callback runs the command; the second is asked for the state and reports it through
  // CommandState. The action's check mark thus follows shown and keeps no truth of its own.
  router.Register(
      cmd::kColumnFirst, CommandOwner::View, [&] { shown = !shown; },
      [&](CommandState& s) { s.SetCheck(shown); });
  frame.UpdateCommands();
  QAction* column = frame.Action(cmd::kColumnFirst);
  EXPECT_TRUE(column->isChecked());
  // No UpdateCommands() follows here: running the command must itself bring the update. shown goes
  // from true to false, and the mark goes with it.
  column->trigger();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(column->isChecked());
  column->trigger();
  EXPECT_TRUE(column->isChecked());

  // The ampersand marks the access key, and the part after the tab is what a menu shows in its
  // shortcut column. Both must arrive in the action unchanged.
  std::string text = "&Заключи\tF12";
  router.Register(
      cmd::kLock, CommandOwner::View, [&] { text = "&Отключи\tF12"; },
      [&](CommandState& s) { s.SetText(text); });
  frame.UpdateCommands();
  frame.Action(cmd::kLock)->trigger();
  EXPECT_EQ(frame.Action(cmd::kLock)->text(), QString::fromUtf8("&Отключи\tF12"));
}

TEST(MainFrame, MenuUpdatesRunWhenAMenuIsAboutToShow) {
  CommandRouter router;
  CMainFrame frame(router);
  bool rows = false;
  // The command does nothing; only its update function matters, which ties the enabled state to
  // rows.
  router.Register(
      cmd::kSelectAll, CommandOwner::View, [] {}, [&](CommandState& s) { s.Enable(rows); });
  frame.UpdateCommands();
  EXPECT_FALSE(frame.Action(cmd::kSelectAll)->isEnabled());
  rows = true;  // changed behind the frame's back: no signal, no polling
  EXPECT_FALSE(frame.Action(cmd::kSelectAll)->isEnabled());
  // Emitting the signal is enough to cause the update; no menu has to open on the screen.
  emit frame.EditMenu()->aboutToShow();
  EXPECT_TRUE(frame.Action(cmd::kSelectAll)->isEnabled());
  // Completes the pair, as a real menu would, so the frame does not go on believing that a menu is
  // open.
  emit frame.EditMenu()->aboutToHide();
}

TEST(MainFrame, ShortcutsRunCommandsWhileTheMenusAreClosed) {
  CommandRouter router;
  CMainFrame frame(router);
  int refreshes = 0;
  int news = 0;
  router.Register(cmd::kRefresh, CommandOwner::View, [&] { ++refreshes; });
  router.Register(cmd::kFileNew, CommandOwner::App, [&] { ++news; });
  frame.UpdateCommands();
  frame.show();
  frame.activateWindow();
  // Shortcuts go to the active window, so keys sent before it is active could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QTest::keyClick(&frame, Qt::Key_F5);
  QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(news, 1);

  // A state that changed without a signal is asked again before the key is matched.
  bool rows = false;
  int selects = 0;
  router.Register(
      cmd::kSelectAll, CommandOwner::View, [&] { ++selects; },
      [&](CommandState& s) { s.Enable(rows); });
  frame.UpdateCommands();
  // With rows false the action is disabled, and the key must not run it.
  QTest::keyClick(&frame, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(selects, 0);
  rows = true;
  // Nothing but the variable has changed since the last key, so the frame has to ask for the state
  // while handling this one. With the old state the key would do nothing.
  QTest::keyClick(&frame, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(selects, 1);
  rows = false;
  // The opposite direction: the action is still enabled from the last update, yet the key must not
  // run the command. The count stays at 1.
  QTest::keyClick(&frame, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(selects, 1);
}

TEST(MainFrame, MessagePaneShowsPromptsAndOtherwiseReady) {
  CommandRouter router;
  CMainFrame frame(router);
  QLabel* pane = frame.MessagePane();
  EXPECT_EQ(pane->text(), Ready());

  // A menu item with a prompt, then one without (the pane goes empty), then the menu closes.
  QMenu* edit = frame.EditMenu();
  emit edit->aboutToShow();
  // Stands for the pointer resting on the item; the pane takes the prompt that belongs to this
  // action.
  emit edit->hovered(frame.Action(cmd::kRefresh));
  EXPECT_EQ(pane->text(), QString::fromUtf8("Опреснява данните и резултатите на екрана ..."));
  emit edit->hovered(frame.Action(cmd::kColumnFirst));
  // An empty tip means two things: while a menu is open the pane goes blank, and with no menu
  // open, as for the toolbar below, it returns to the ready text.
  QStatusTipEvent empty{QString()};
  QApplication::sendEvent(&frame, &empty);
  EXPECT_EQ(pane->text(), QString());
  emit edit->aboutToHide();
  EXPECT_EQ(pane->text(), Ready());

  // A toolbar button's prompt while the pointer is over it.
  QStatusTipEvent tip(frame.Toolbar()->Buttons()[0]->statusTip());
  // Sent to the button itself. Qt passes a status tip up through the parents until one accepts it,
  // which is how it reaches the frame.
  QApplication::sendEvent(frame.Toolbar()->Buttons()[0], &tip);
  EXPECT_EQ(pane->text(), QString::fromUtf8("Създава нов празен документ"));
  QApplication::sendEvent(frame.Toolbar()->Buttons()[0], &empty);
  EXPECT_EQ(pane->text(), Ready());
}

// The pointer over an enabled item, a disabled one, a separator and a sub-menu's header.
TEST(MainFrame, EveryHighlightedMenuItemShowsItsOwnPrompt) {
  CommandRouter router;
  // Registered before the frame exists, so the item is enabled without a call to UpdateCommands().
  router.Register(cmd::kRefresh, CommandOwner::View, [] {});
  CMainFrame frame(router);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QLabel* pane = frame.MessagePane();
  QMenu* edit = frame.EditMenu();
  // popup() returns at once, where exec() would block until the menu closes and leave the test no
  // chance to move the pointer.
  edit->popup(frame.mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
  // Moves the pointer to the middle of the item and lets the menu handle it, so the highlight
  // comes from real mouse events.
  auto hover = [edit](QAction* action) {
    QTest::mouseMove(edit, edit->actionGeometry(action).center());
    QApplication::processEvents();
  };

  QAction* refresh = frame.Action(cmd::kRefresh);
  QAction* search = frame.Action(cmd::kSearch);  // nobody handles it: disabled
  ASSERT_TRUE(refresh->isEnabled());
  ASSERT_FALSE(search->isEnabled());
  hover(refresh);
  EXPECT_EQ(pane->text(), QString::fromUtf8("Опреснява данните и резултатите на екрана ..."));
  // A disabled item is highlighted and explained like an enabled one, though it cannot be chosen.
  hover(search);
  EXPECT_EQ(edit->activeAction(), search);
  EXPECT_EQ(
      pane->text(),
      QString::fromUtf8("Осъществява търсене в активния документ по зададена ключова дума ..."));
  // Any separator will do; the loop keeps the last one it finds.
  QAction* separator = nullptr;
  for (QAction* action : edit->actions())
    if (action->isSeparator()) separator = action;
  ASSERT_NE(separator, nullptr);
  // Puts a prompt into the pane first, so the ready text seen afterwards must come from moving
  // onto the separator.
  hover(refresh);
  hover(separator);  // nothing highlighted: no prompt
  EXPECT_EQ(pane->text(), Ready());
  // Keys move the highlight onto disabled items as well.
  hover(refresh);
  QTest::keyClick(edit, Qt::Key_Down);
  // value() gives a null pointer when refresh is the last item, which the assertion below catches.
  QAction* below = edit->actions().value(edit->actions().indexOf(refresh) + 1);
  ASSERT_NE(below, nullptr);
  EXPECT_FALSE(below->isEnabled());
  EXPECT_EQ(edit->activeAction(), below);
  EXPECT_EQ(pane->text(), below->statusTip());
  // The two prompts differ, so the pane really followed the key and did not keep the earlier text.
  EXPECT_NE(pane->text(), refresh->statusTip());
  edit->hide();
  EXPECT_EQ(pane->text(), Ready());
}

// A menu of the menu bar: with nothing highlighted, and closed without a command in the ways
// a user closes it, the pane is ready again.
TEST(MainFrame, TheReadyTextShowsWhenNoMenuPromptIs) {
  CommandRouter router;
  router.Register(cmd::kRefresh, CommandOwner::View, [] {});
  CMainFrame frame(router);
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QLabel* pane = frame.MessagePane();
  QMenu* edit = frame.EditMenu();
  QMenuBar* bar = frame.menuBar();
  // Takes a point and not an action, because the test also needs to place the pointer outside the
  // menu.
  const auto hover = [edit](QPoint at) {
    QTest::mouseMove(edit, at);
    QApplication::processEvents();
  };
  // Opens the menu by a click on its title, as a user does, so that the menu bar takes part and
  // not just the popup. The lambda has to return void, because ASSERT_TRUE leaves it with a plain
  // return.
  const auto open = [&] {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
  };
  QAction* refresh = frame.Action(cmd::kRefresh);

  open();
  hover(edit->actionGeometry(refresh).center());
  ASSERT_EQ(pane->text(), refresh->statusTip());
  // 40 pixels beyond the right edge, at half height: no item is there, so the highlight and its
  // prompt must both go.
  hover(QPoint(edit->width() + 40, edit->height() / 2));  // the pointer leaves the menu
  EXPECT_EQ(edit->activeAction(), nullptr);
  EXPECT_EQ(pane->text(), Ready());
  edit->hide();

  // A gesture that closes the menu without choosing anything, and the label a failure is reported
  // under.
  struct Way {
    const char* how;
    std::function<void()> close;
  } ways[] = {
      {"Escape twice",
       [&] {
         // The first Escape goes to the menu and the second to the bar, which can stay active
         // after its menu has closed.
         QTest::keyClick(edit, Qt::Key_Escape);
         QTest::keyClick(bar, Qt::Key_Escape);
       }},
      {"Escape once", [&] { QTest::keyClick(edit, Qt::Key_Escape); }},
      {"a click on its title",
       [&] {
         QTest::mouseClick(bar, Qt::LeftButton, {},
                           bar->actionGeometry(edit->menuAction()).center());
       }},
      {"a click outside",
       [&] { QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(-50, edit->height() + 50)); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.how);
    open();
    // The highlight put on an item by the keyboard, wherever the pointer is.
    edit->setActiveAction(refresh);
    QApplication::processEvents();
    // The prompt must be showing before the menu closes; otherwise the ready text at the end would
    // prove nothing.
    ASSERT_EQ(pane->text(), refresh->statusTip());
    way.close();
    QApplication::processEvents();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(pane->text(), Ready());
    // Makes sure the next way starts from a closed menu even if this one failed; hiding a hidden
    // menu does nothing.
    edit->hide();
  }
}

TEST(MainFrame, ToolbarHasElevenCaptionedFlatButtonsWithTheirTooltips) {
  CommandRouter router;
  CMainFrame frame(router);
  const auto& buttons = frame.Toolbar()->Buttons();
  // Asserted before the loop, which uses the same index for both tables of eleven entries.
  ASSERT_EQ(buttons.size(), 11u);
  const char* captions[] = {"Нов",   "Отвори",  "Запиши", "Печат",   "Валути", "Категории",
                            "Търси", "Опресни", "Добави", "Промени", "Изтрий"};
  // In the order of the captions: button 0 is "Нов" with 57600, so its action must be named
  // "Toolbar57600".
  const int ids[] = {57600, 57601, 57603, 57609, 32782, 32783, 32788, 32787, 32784, 32785, 32781};
  for (size_t i = 0; i < buttons.size(); ++i) {
    QToolButton* b = buttons[i];
    EXPECT_EQ(b->text(), QString::fromUtf8(captions[i]));
    EXPECT_EQ(b->defaultAction()->objectName(),
              QStringLiteral("Toolbar") + QString::number(ids[i]));
    EXPECT_TRUE(b->autoRaise());
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(b->iconSize(), QSize(20, 20));
    // Comparing with the first button demands one common size, however long the caption.
    EXPECT_EQ(b->size(), buttons[0]->size());
    // Qt draws the Active picture while the pointer is over an auto-raise button, so it has to
    // differ from the Normal one for the button to light up.
    const QIcon icon = b->icon();
    EXPECT_NE(icon.pixmap(20, 20, QIcon::Normal).toImage(),
              icon.pixmap(20, 20, QIcon::Active).toImage())
        << "no hot picture for " << captions[i];
  }
  // Tooltips come from a text of their own: button 0 repeats its caption, button 3 has an English
  // one under a Bulgarian caption, and button 7 shows the whole prompt.
  EXPECT_EQ(buttons[0]->toolTip(), QString::fromUtf8("Нов"));
  EXPECT_EQ(buttons[3]->toolTip(), QStringLiteral("Print Preview"));
  EXPECT_EQ(buttons[7]->toolTip(),
            QString::fromUtf8("Опреснява данните и резултатите на екрана ..."));
  // "Изтрий" has no tooltip part: the tooltip event is swallowed instead of showing the caption.
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), buttons[10]->mapToGlobal(QPoint(2, 2)));
  // Called through QObject, where eventFilter() is public, to see the answer directly. True stops
  // the event, so no tooltip appears; false lets button 0 show its own.
  QObject* band = frame.Toolbar();
  EXPECT_TRUE(band->eventFilter(buttons[10], &help));
  EXPECT_FALSE(band->eventFilter(buttons[0], &help));
}

// A disabled button's picture is as pale as its caption; an enabled one keeps its colours.
TEST(MainFrame, DisabledToolbarPicturesAreDrawnPale) {
  CommandRouter router;
  router.Register(cmd::kRefresh, CommandOwner::View, [] {});
  CMainFrame frame(router);
  frame.resize(1200, 600);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  // Gives the lowest grey value, 0 for black to 255 for white, found in the part of the button
  // above the caption. The caption is left out because its dark letters would hide how pale the
  // picture is.
  auto darkest = [](QToolButton* button) {
    const QImage image = button->grab().toImage();
    // The picture sits above the caption.
    const int pictureBottom = button->height() - button->fontMetrics().height() - 2;
    // Starts at white, so any darker pixel lowers it.
    int least = 255;
    for (int y = 0; y < pictureBottom; ++y)
      for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
    return least;
  };
  const auto& buttons = frame.Toolbar()->Buttons();
  ASSERT_TRUE(buttons[7]->isEnabled());
  // The limits, below 110 and from 170 up, lie well apart, so small drawing differences do not
  // blur enabled and disabled.
  EXPECT_LT(darkest(buttons[7]), 110);
  // Three buttons whose commands have no handler here; the assertion makes sure they are disabled
  // before their picture is judged.
  for (const size_t i : {size_t{0}, size_t{8}, size_t{10}}) {
    ASSERT_FALSE(buttons[i]->isEnabled());
    EXPECT_GE(darkest(buttons[i]), 170) << i;
  }
}

TEST(MainFrame, ToolbarWrapsOntoFurtherRowsWhenTheWindowIsNarrow) {
  CommandRouter router;
  CMainFrame frame(router);
  frame.resize(1366, 700);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  ToolbarBand* band = frame.Toolbar();
  EXPECT_EQ(band->RowCount(), 1);
  // The height of a single row, measured while the band is wide enough, serves as the yardstick
  // for the checks below.
  const int oneRow = band->height();

  const int buttonWidth = band->Buttons()[0]->width();
  // Room for four buttons, the gripper and 20 pixels to spare. Eleven buttons then need at least
  // three rows, 4 + 4 + 3, and more if spacing lets just three fit.
  frame.resize(buttonWidth * 4 + ToolbarBand::kGripperWidth + 20, 700);
  // The resize reaches the band's layout through events, so rows and height are read only after
  // these have run.
  QApplication::processEvents();
  EXPECT_GE(band->RowCount(), 3);
  EXPECT_GT(band->height(), oneRow * 2);
  // Every button stays inside the band and none overlaps another.
  const auto& buttons = band->Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A button's geometry is relative to its parent, so it can be compared directly with the
    // band's own rectangle.
    EXPECT_TRUE(band->rect().contains(buttons[i]->geometry())) << i;
    // Starting at i + 1 compares each pair once and never a button with itself: 55 pairs for
    // eleven buttons.
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry())) << i << "," << j;
  }
  // The view below starts under the last row.
  EXPECT_GE(buttons.back()->geometry().bottom(), oneRow);
}

TEST(MainFrame, LockIndicatorsFollowTheLockKeys) {
  CommandRouter router;
  CMainFrame frame(router);
  frame.show();
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  // Offscreen there is no window system to ask; the presses are counted.
  const QString before = frame.Indicator(0)->text();
  // Sent to the QWindow and not to the widget, so the press enters Qt where keys from the window
  // system do.
  QTest::keyClick(frame.windowHandle(), Qt::Key_CapsLock);
  // The state of Caps Lock at the start is not known, so the test asks for a change and then for
  // one of the two permitted texts.
  EXPECT_NE(frame.Indicator(0)->text(), before);
  EXPECT_TRUE(frame.Indicator(0)->text() == QStringLiteral("CAP") ||
              frame.Indicator(0)->text().isEmpty());
  QTest::keyClick(frame.windowHandle(), Qt::Key_ScrollLock);
  // This indicator is expected to start off: the first press switches it on, the second clears the
  // text again.
  EXPECT_EQ(frame.Indicator(2)->text(), QStringLiteral("SCRL"));
  QTest::keyClick(frame.windowHandle(), Qt::Key_ScrollLock);
  EXPECT_EQ(frame.Indicator(2)->text(), QString());
}

TEST(MainFrame, RecentFilesReplaceThePlaceholder) {
  CommandRouter router;
  CMainFrame frame(router);
  // Looked up by object name, because the placeholder is no command that Action() could be asked
  // for.
  QAction* placeholder = frame.findChild<QAction*>(QStringLiteral("RecentFilePlaceholder"));
  ASSERT_NE(placeholder, nullptr);
  EXPECT_TRUE(placeholder->isVisible());
  EXPECT_FALSE(placeholder->isEnabled());

  // The second name holds an ampersand. In an action's text a single one marks the access key, so
  // it must be doubled to appear as itself.
  frame.SetRecentFiles({"/home/u/дом.tlr", "/tmp/a&b.tlr"});
  EXPECT_FALSE(placeholder->isVisible());
  EXPECT_TRUE(frame.Action(cmd::kFileMru1)->isVisible());
  EXPECT_EQ(frame.Action(cmd::kFileMru1)->text(), QString::fromUtf8("&1 /home/u/дом.tlr"));
  EXPECT_EQ(frame.Action(cmd::kFileMru1 + 1)->text(), QStringLiteral("&2 /tmp/a&&b.tlr"));
  // Two names fill two entries; the rest have to stay hidden and not appear as empty lines.
  EXPECT_FALSE(frame.Action(cmd::kFileMru1 + 2)->isVisible());
  EXPECT_EQ(frame.Action(cmd::kFileMru1)->statusTip(),
            QString::fromUtf8("Отвори този документ ..."));

  // 11 + 80 + 11 = 102 characters. Shortening keeps the first directory and the file name and puts
  // dots for the middle, which leaves 20 characters.
  const std::string longPath = "/home/user/" + std::string(80, 'x') + "/budget.tlr";
  // The new list replaces the old one, so the long path takes the first entry.
  frame.SetRecentFiles({longPath});
  EXPECT_EQ(frame.Action(cmd::kFileMru1)->text(), QStringLiteral("&1 /home/.../budget.tlr"));
  frame.UpdateCommands();  // the update pass keeps the recent-file texts
  EXPECT_EQ(frame.Action(cmd::kFileMru1)->text(), QStringLiteral("&1 /home/.../budget.tlr"));

  // An empty list brings the placeholder back, so the menu is never left without an entry in this
  // place.
  frame.SetRecentFiles({});
  EXPECT_TRUE(placeholder->isVisible());
}

TEST(MainFrame, CaptionNamesTheDocument) {
  CommandRouter router;
  CMainFrame frame(router);
  // Takes the file name alone; the frame puts the program's name in front of it.
  frame.SetDocumentName(QString::fromUtf8("семейство.tlr"));
  EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("Taliro - семейство.tlr"));
}

TEST(MainFrame, CloseAsksTheQuestionAndCancelKeepsTheWindow) {
  CommandRouter router;
  CMainFrame frame(router);
  frame.show();
  bool answer = false;
  int asked = 0;
  // The answer decides: false refuses the close and keeps the window open, true lets it go. The
  // lambda reads answer at each call, so the test can change it between two attempts.
  frame.SetCloseQuestion([&] {
    ++asked;
    return answer;
  });
  EXPECT_FALSE(frame.close());
  EXPECT_TRUE(frame.isVisible());
  answer = true;
  EXPECT_TRUE(frame.close());
  EXPECT_FALSE(frame.isVisible());
  // One question for each attempt to close, the refused one included.
  EXPECT_EQ(asked, 2);
}

TEST(AboutDlg, PaintsTheNameInYellowOnBlack) {
  CAboutDlg dlg;
  auto* ok = dlg.findChild<QPushButton*>(QString::fromLatin1(about_ids::kOk));
  ASSERT_NE(ok, nullptr);
  // grab() draws the dialog into a picture without showing it on the screen.
  const QImage image = dlg.grab().toImage();
  // A point close to the corner, away from text and button, shows the background colour.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
  // Looks for a matching pixel across the full width, in the rows from top up to but not including
  // bottom. Where exactly the letters fall depends on the font, so no fixed point is tested.
  const auto anyPixel = [&](int top, int bottom, auto test) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (test(image.pixelColor(x, y))) return true;
    return false;
  };
  // Asks for pure yellow in rows 15 to 69. Smoothed edges of letters mix with the black, so the
  // match comes from the inside of a stroke.
  EXPECT_TRUE(anyPixel(15, 70, [](QColor c) { return c == QColor(255, 255, 0); }));
  // The range ends at the upper edge of the OK button, so its own light pixels cannot pass for the
  // notice.
  EXPECT_TRUE(anyPixel(170, ok->geometry().top(), [](QColor c) { return c.lightness() > 160; }))
      << "the maker's notice";
  EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
  // Shown first, so that the dialog being invisible at the end is an effect of the click.
  dlg.show();
  ok->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace taliro
