/*
 * Builds the window's menus, toolbar and status bar from tables and keeps them in step with the
 * command router. A triggered command goes through RunCommand, which dispatches its id and then
 * refreshes the items by UpdateCommands. Menu items are held one per id in actions_; the toolbar
 * and web-site actions of the same ids are in mirrors_ and follow only the enabled state. Menu
 * highlights, status tips and notes share one message pane, and openMenus_ decides which of them
 * may write to it.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/prompt_menu.h"
#include "app/toolbar_band.h"
#include "app/toolbar_images.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/core/command_strings.h"
#include "commands/core/menu_table.h"
#include "commands/core/toolbar_table.h"
#include "model/translate.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Counted from 0 among the top-level menus, so this is the second one in the table.
constexpr int kEditMenuIndex = 1;
constexpr const char* kIndicatorTexts[3] = {"CAP", "NUM", "SCRL"};
constexpr int kLongestRecentPath = 60;

// The way the File menu names a recent file: "&1 /path/name.tlr", shortened in the middle
// when long, "&" doubled so that it is not taken for an access letter.
QString RecentFileText(int index, const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  if (shown.size() > kLongestRecentPath) {
    const QString name = QFileInfo(path).fileName();
    // The search starts at 1 to pass over the leading separator of an absolute path: a long
    // "/home/user/.../report.tlr" keeps the head "/home/" and reads "/home/.../report.tlr". The
    // file name is never cut, so a long name can still exceed the limit.
    const qsizetype firstSep = shown.indexOf(QDir::separator(), 1);
    const QString head = firstSep > 0 ? shown.left(firstSep + 1) : QString();
    shown = head + QStringLiteral("...") + QDir::separator() + name;
  }
  // Done after the shortening, so that the limit counts the real characters of the path and not
  // the doubled ones.
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + shown;
}

}  // namespace

CMainFrame::CMainFrame(CommandRouter& router, QWidget* parent)
    : QMainWindow(parent), router_(router) {
  setObjectName(QStringLiteral("CMainFrame"));
  setWindowTitle(QStringLiteral("Taliro"));
  setAcceptDrops(true);

  client_ = new QWidget(this);
  clientLayout_ = new QVBoxLayout(client_);
  clientLayout_->setContentsMargins(0, 0, 0, 0);
  clientLayout_->setSpacing(0);
  setCentralWidget(client_);

  // The order matters: BuildAccelerators looks up actions that BuildMenus made, the toolbar must
  // enter the layout before the view to lie above it, and the frame's commands must be registered
  // before the first UpdateCommands asks for their state.
  BuildMenus();
  BuildAccelerators();
  BuildToolbar();
  BuildStatusBar();
  RegisterFrameCommands();
  // Until the view arrives, an empty client area takes the room under the toolbar.
  SetView(new QWidget(client_));
  UpdateCommands();
  // Before a key is matched against the shortcuts, so that a shortcut never runs or fails
  // on a state older than the one its menu item would show now.
  qApp->installEventFilter(this);
}

// The registered handlers capture this, so they must leave the router before the frame is gone.
// The router is held by reference and has to outlive the frame.
CMainFrame::~CMainFrame() {
  router_.Unregister(cmd::kViewToolbar, CommandOwner::Frame);
  router_.Unregister(cmd::kViewStatusBar, CommandOwner::Frame);
}

QAction* CMainFrame::NewCommandAction(int id, const QString& text) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::number(id));
  action->setData(id);
  action->setStatusTip(QStringFromUtf8(CommandPrompt(id)));
  // Keeps Qt from moving the item to the application menu on macOS because of its text.
  action->setMenuRole(QAction::NoRole);
  connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
  // One menu item per id: a second one with the same id would take the first one's place here, and
  // UpdateCommands would no longer reach the first.
  actions_[id] = action;
  menuTexts_[id] = text;
  // Also on the window itself, so that the shortcut works while no menu is open.
  addAction(action);
  return action;
}

void CMainFrame::BuildMenus() {
  menuStyle_ = new MenuStyle;
  menuStyle_->setParent(this);
  // The table is a flat list of nested rows, and this is the stack of menus still open, innermost
  // last. Popup, Item, Popup, Item, End, End puts the second item in a sub-menu of the first menu.
  // Rows other than Popup need an open menu, since back() on an empty vector is undefined.
  std::vector<QMenu*> open;
  int topLevel = 0;
  for (const MenuEntry& entry : MainMenuTable()) {
    const QString text = QCoreApplication::translate("Menu", entry.text);
    switch (entry.row) {
      case MenuRow::Popup: {
        QWidget* parent = open.empty() ? static_cast<QWidget*>(menuBar()) : open.back();
        auto* menu = new PromptMenu(text, menuStyle_, parent);
        if (open.empty())
          menuBar()->addMenu(menu);
        else
          open.back()->addMenu(menu);
        // The stack is tested first so that sub-menus do not advance the count; this has to come
        // before the push below.
        if (open.empty() && topLevel++ == kEditMenuIndex) editMenu_ = menu;
        WatchMenu(menu);
        open.push_back(menu);
        break;
      }
      case MenuRow::End: open.pop_back(); break;
      case MenuRow::Separator: open.back()->addSeparator(); break;
      case MenuRow::Item: open.back()->addAction(NewCommandAction(entry.id, text)); break;
      case MenuRow::RecentFiles:
        recentPlaceholder_ = open.back()->addAction(text);
        recentPlaceholder_->setObjectName(QStringLiteral("RecentFilePlaceholder"));
        recentPlaceholder_->setEnabled(false);
        // The slots take consecutive ids from the row's own. SetRecentFiles looks them up from
        // kFileMru1 on without a null check, so the row must carry that id.
        for (int i = 0; i < cmd::kRecentFileSlots; ++i) {
          QAction* action = NewCommandAction(entry.id + i, QString());
          action->setVisible(false);
          open.back()->addAction(action);
        }
        break;
    }
  }

  // The languages are one choice, shown as radio items.
  auto* languages = new QActionGroup(this);
  languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const int id : {cmd::kLanguageBulgarian, cmd::kLanguageEnglish})
    if (QAction* action = Action(id)) {
      // UpdateCommands sets this again from the router's state, so an item stays checkable only
      // while its update function reports a checked value.
      action->setCheckable(true);
      languages->addAction(action);
    }

  // After the menus, at the right edge: the web site.
  auto* site = new QAction(QStringFromUtf8(WebSiteCaption()), this);
  site->setObjectName(QStringLiteral("WebSite"));
  site->setStatusTip(QStringFromUtf8(CommandPrompt(cmd::kWebSite)));
  connect(site, &QAction::triggered, this, [this] { RunCommand(cmd::kWebSite); });
  // Kept out of actions_, so that Action() returns menu items only, yet still enabled and disabled
  // with its command.
  mirrors_.emplace(cmd::kWebSite, site);
  auto* button = new QToolButton(menuBar());
  button->setDefaultAction(site);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  menuBar()->setCornerWidget(button, Qt::TopRightCorner);
  webSite_ = button;
}

void CMainFrame::BuildAccelerators() {
  for (const Accelerator& accel : AcceleratorTable())
    if (QAction* action = Action(accel.id)) {
      // Added to the keys already there, because several rows may name one command: two rows give
      // one action two shortcuts. A row whose id has no menu item is skipped.
      QList<QKeySequence> keys = action->shortcuts();
      keys.append(QKeySequence(QString::fromLatin1(accel.key)));
      action->setShortcuts(keys);
    }
}

// The "Изтрий" button's arrow offers the menu "Изтриване"; its last item asks for a marked row
// when there is none.
void CMainFrame::AddDeleteDropDown(QToolButton& button) {
  auto* menu = new QMenu(QCoreApplication::translate("MainFrame", "Изтриване"), &button);
  menu->setObjectName(QStringLiteral("DeleteDropDown"));
  const std::pair<int, const char*> items[] = {
      {cmd::kDeleteAll, QT_TRANSLATE_NOOP("MainFrame", "Изтрий всички")},
      {cmd::kDeleteShown, QT_TRANSLATE_NOOP("MainFrame", "Изтрий всички визуализирани записи")},
      {cmd::kDeleteDropDown, QT_TRANSLATE_NOOP("MainFrame", "Изтрий маркираните")},
  };
  for (const auto& [id, text] : items) {
    QAction* item = menu->addAction(QCoreApplication::translate("MainFrame", text));
    item->setObjectName(QStringLiteral("DeleteDropDown") + QString::number(id));
    connect(item, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
  }
  // These items are in neither actions_ nor mirrors_, so their state is fetched as the menu opens.
  // The id is read back from the object name: the prefix "DeleteDropDown" is 14 characters long,
  // and "DeleteDropDown123" gives 123. Changing the prefix means changing that number.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (QAction* item : menu->actions())
      item->setEnabled(router_.Update(item->objectName().mid(14).toInt()).enabled);
  });
  button.setMenu(menu);
  // The button's face still runs its own command; only the arrow opens the menu.
  button.setPopupMode(QToolButton::MenuButtonPopup);
}

void CMainFrame::BuildToolbar() {
  toolbar_ = new ToolbarBand(client_);
  for (const ToolbarButton& entry : ToolbarTable()) {
    auto* action = new QAction(ToolbarIcon(entry.image),
                               QCoreApplication::translate("Toolbar", entry.caption), this);
    action->setObjectName(QStringLiteral("Toolbar") + QString::number(entry.id));
    const QString tooltip = QStringFromUtf8(CommandTooltip(entry.id));
    // QAction::toolTip() falls back on the action's text when none is set, so the property keeps
    // what the table says, an empty tooltip included.
    action->setProperty("taliroTooltip", tooltip);
    if (!tooltip.isEmpty()) action->setToolTip(tooltip);
    action->setStatusTip(QStringFromUtf8(CommandPrompt(entry.id)));
    const int id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    mirrors_.emplace(id, action);
    QToolButton* button = toolbar_->AddButton(action);
    if (id == cmd::kDeleteMarked) AddDeleteDropDown(*button);
  }
  toolbar_->EqualizeButtons();
  clientLayout_->addWidget(toolbar_);
}

void CMainFrame::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("AFX_IDW_STATUS_BAR"));
  message_ = new QLabel(QCoreApplication::translate("CommandStrings", kReadyText), bar);
  message_->setObjectName(QStringLiteral("MessagePane"));
  message_->setTextFormat(Qt::PlainText);
  // A label normally asks for the width of its whole text, so a long prompt would stop the window
  // from being made narrower.
  message_->setMinimumWidth(1);
  bar->addWidget(message_, 1);
  for (int i = 0; i < 3; ++i) {
    auto* pane = new QLabel(bar);
    pane->setObjectName(QString::fromLatin1(kIndicatorTexts[i]));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    // Sized for the longest of the three texts, so that a pane does not shrink when its lock goes
    // off and its text is emptied.
    pane->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    bar->addPermanentWidget(pane);
    indicators_[i] = pane;
  }
  lockKeys_ = new LockKeyWatcher(this);
  connect(lockKeys_, &LockKeyWatcher::Changed, this, &CMainFrame::ShowLockKeys);
  // Changed reports only later changes, so the state at start is shown by hand.
  ShowLockKeys(lockKeys_->State());
}

void CMainFrame::ShowLockKeys(LockKeyState state) {
  const bool on[3] = {state.caps, state.num, state.scroll};
  for (int i = 0; i < 3; ++i)
    indicators_[i]->setText(on[i] ? QString::fromLatin1(kIndicatorTexts[i]) : QString());
}

void CMainFrame::RegisterFrameCommands() {
  // isHidden() tells whether the bar itself is hidden, while isVisible() is also false until the
  // window is shown. With the latter, the first update in the constructor would leave both items
  // unchecked.
  router_.Register(
      cmd::kViewToolbar, CommandOwner::Frame,
      [this] { toolbar_->setVisible(toolbar_->isHidden()); },
      [this](CommandState& state) { state.SetCheck(!toolbar_->isHidden()); });
  router_.Register(
      cmd::kViewStatusBar, CommandOwner::Frame,
      [this] { statusBar()->setVisible(statusBar()->isHidden()); },
      [this](CommandState& state) { state.SetCheck(!statusBar()->isHidden()); });
}

void CMainFrame::WatchMenu(PromptMenu* menu) {
  menus_.push_back(menu);
  connect(menu, &QMenu::aboutToShow, this, [this] {
    // A count and not a flag, because a sub-menu is open together with its parent: opening both
    // gives 2, closing the sub-menu gives 1, and the ready text returns only at 0.
    ++openMenus_;
    UpdateCommands();
  });
  connect(menu, &QMenu::aboutToHide, this, [this] {
    if (openMenus_ > 0) --openMenus_;
    if (openMenus_ == 0) ShowPrompt(QString());
  });
  connect(menu, &QMenu::hovered, this, &CMainFrame::ShowMenuPrompt);
  // Disabled items too: their prompt, not the one of the last enabled item.
  connect(menu, &PromptMenu::Highlighted, this, &CMainFrame::ShowMenuPrompt);
}

void CMainFrame::ShowMenuPrompt(QAction* reported) {
  if (openMenus_ == 0) return;
  // The item highlighted in the innermost open menu: the header of an open sub-menu stays
  // highlighted in its parent while the pointer is in the sub-menu.
  QAction* shown = nullptr;
  // A parent stands before its sub-menus in menus_. With a sub-menu open, its header is taken
  // first and then replaced by the item highlighted inside; if nothing is highlighted there, the
  // header's prompt stays. A header never replaces an item already found.
  for (PromptMenu* menu : menus_) {
    QAction* active = menu->isVisible() ? menu->activeAction() : nullptr;
    if (active == nullptr) continue;
    const bool header = active->menu() != nullptr && active->menu()->isVisible();
    if (shown == nullptr || !header) shown = active;
  }
  if (shown == nullptr) shown = reported;
  // An item without a prompt leaves the pane empty; with nothing highlighted (a separator,
  // the pointer outside) no prompt is shown, so the pane is ready.
  if (shown != nullptr)
    message_->setText(shown->statusTip());
  else
    ShowPrompt(QString());
}

void CMainFrame::ShowPrompt(const QString& text) {
  message_->setText(text.isEmpty() ? QCoreApplication::translate("CommandStrings", kReadyText)
                                   : text);
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    // While a menu is open its own hover signal decides what the pane says.
    if (openMenus_ == 0 || !tip.isEmpty()) {
      // With no menu open, an empty tip means the pointer has left the item, and the ready text
      // comes back.
      if (openMenus_ == 0)
        ShowPrompt(tip);
      else
        message_->setText(tip);
    }
    // The event stops here because QMainWindow would show the tip as a temporary status-bar
    // message, which hides the message pane.
    return true;
  }
  return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // Keys going to other windows, such as dialogs, cause no update. The event is only observed and
  // continues on its way.
  if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this)
    UpdateCommands();
  return QMainWindow::eventFilter(watched, event);
}

QAction* CMainFrame::Action(int id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// The frame takes ownership of the view and disposes of the previous one; null leaves the client
// area without a view.
void CMainFrame::SetView(QWidget* view) {
  if (view_) {
    clientLayout_->removeWidget(view_);
    // Deletion waits for the event loop, so that a call coming from one of the old view's own
    // handlers can still return into it.
    view_->deleteLater();
  }
  view_ = view;
  if (view_) {
    view_->setParent(client_);
    clientLayout_->addWidget(view_, 1);
  }
}

void CMainFrame::SetDocumentName(const QString& name) {
  setWindowTitle(QStringLiteral("Taliro - ") + name);
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
  // Holds the full paths, since the item's text may be shortened and cannot be turned back into a
  // path. The cap keeps the end of the range within the list when there are fewer paths than
  // slots.
  recentFiles_.assign(paths.begin(),
                      paths.begin() + std::min<ptrdiff_t>(static_cast<ptrdiff_t>(paths.size()),
                                                          cmd::kRecentFileSlots));
  for (int i = 0; i < cmd::kRecentFileSlots; ++i) {
    QAction* action = Action(cmd::kFileMru1 + i);
    const bool used = i < static_cast<int>(paths.size());
    const QString text =
        used ? RecentFileText(i, QStringFromUtf8(paths[static_cast<size_t>(i)])) : QString();
    // UpdateCommands rewrites each item from this map, so without this line the next update would
    // bring back the previous text.
    menuTexts_[cmd::kFileMru1 + i] = text;
    action->setText(text);
    action->setVisible(used);
  }
  recentPlaceholder_->setVisible(paths.empty());
}

std::string CMainFrame::RecentFile(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(recentFiles_.size())) return {};
  return recentFiles_[static_cast<size_t>(slot)];
}

void CMainFrame::ShowNote(const QString& text) { message_->setText(text); }

void CMainFrame::UpdateCommands() {
  for (const auto& [id, action] : actions_) {
    const CommandState state = router_.Update(id);
    action->setEnabled(state.enabled);
    // Must come before setChecked, which has no effect on an action that is not checkable.
    action->setCheckable(state.checked.has_value());
    if (state.checked) action->setChecked(*state.checked);
    // A text from the router wins for as long as it is given; once it is absent, the stored one
    // returns.
    action->setText(state.text ? QStringFromUtf8(*state.text) : menuTexts_[id]);
  }
  for (const auto& [id, action] : mirrors_) action->setEnabled(router_.Update(id).enabled);
}

void CMainFrame::RunCommand(int id) {
  // A count, because a command's dialog may run an event loop in which another command starts:
  // when the inner one ends the count goes from 2 to 1, and IsRunningCommand stays true.
  ++running_;
  router_.Dispatch(id);
  --running_;
  UpdateCommands();
  // Emitted for a nested command too, so a listener that needs the outermost end has to ask
  // IsRunningCommand.
  emit CommandFinished();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // With no question set, the window closes without asking.
  if (closeQuestion_ && !closeQuestion_()) {
    event->ignore();
    return;
  }
  event->accept();
}

namespace {

// Only the first local file counts: a web link followed by two files gives the first of the files,
// and links alone give an empty path.
QString FirstLocalFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers no drop to a widget that did not accept the drag, so this decides whether
  // dropEvent is reached at all.
  if (dropHandler_ && !FirstLocalFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QString path = FirstLocalFile(event->mimeData());
  if (path.isEmpty() || !dropHandler_) return;
  event->acceptProposedAction();
  activateWindow();
  dropHandler_(path);
  // The handler does not go through RunCommand, so the items are refreshed here; CommandFinished
  // is not emitted for a drop.
  UpdateCommands();
}

}  // namespace taliro
