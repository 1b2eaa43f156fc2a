#pragma once
// The one top-level window: the menu bar, the toolbar band, the view and the status bar.
// The frame builds menus and bars from their tables and hands every command to the router;
// it handles only the two bar toggles itself.

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/lock_keys.h"

class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace taliro {

class CommandRouter;
class MenuStyle;
class PromptMenu;
class ToolbarBand;

class CMainFrame final : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(CommandRouter& router, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // The view fills the client area under the toolbar.
  void SetView(QWidget* view);
  QWidget* View() const { return view_; }

  // The menu item of a command (nullptr for an id the menus do not hold).
  QAction* Action(int id) const;
  // The "&Редакция" menu, which the view also opens as its context menu.
  QMenu* EditMenu() const { return editMenu_; }
  ToolbarBand* Toolbar() const { return toolbar_; }
  QLabel* MessagePane() const { return message_; }
  QLabel* Indicator(int index) const { return indicators_[index]; }
  QWidget* WebSiteButton() const { return webSite_; }

  // "Taliro - name".
  void SetDocumentName(const QString& name);
  // Paths in UTF-8, most recent first.
  void SetRecentFiles(const std::vector<std::string>& paths);
  // The path the recent-file item of that slot shows (empty for an unused slot): what
  // choosing the item opens, whatever the stored list says by then.
  std::string RecentFile(int slot) const;
  // A note in the message pane until the next prompt replaces it.
  void ShowNote(const QString& text);
  // Asked before the window closes; false keeps it open.
  void SetCloseQuestion(std::function<bool()> question) { closeQuestion_ = std::move(question); }
  // A document file dropped on the window.
  void SetDropHandler(std::function<void(const QString&)> handler) {
    dropHandler_ = std::move(handler);
  }

  // Runs every update function and sets the items and buttons from them.
  void UpdateCommands();
  // Runs a command as a menu item would, then updates.
  void RunCommand(int id);
  // True while a command runs (its dialogs may run an event loop of their own).
  bool IsRunningCommand() const { return running_ > 0; }

 signals:
  void CommandFinished();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildAccelerators();
  void BuildToolbar();
  void AddDeleteDropDown(QToolButton& button);
  void BuildStatusBar();
  void RegisterFrameCommands();
  QAction* NewCommandAction(int id, const QString& text);
  void WatchMenu(PromptMenu* menu);
  // What the open menus' highlight says (reported: the item a menu says it highlights), or
  // the ready text.
  void ShowMenuPrompt(QAction* reported);
  void ShowPrompt(const QString& text);
  void ShowLockKeys(LockKeyState state);

  CommandRouter& router_;
  std::map<int, QAction*> actions_;       // the menu items
  std::map<int, QString> menuTexts_;      // their texts as the table gives them
  std::multimap<int, QAction*> mirrors_;  // toolbar and web-site actions of a command
  QAction* recentPlaceholder_ = nullptr;
  std::vector<std::string> recentFiles_;  // as the menu shows them
  QMenu* editMenu_ = nullptr;
  MenuStyle* menuStyle_ = nullptr;  // lets disabled items be highlighted
  std::vector<PromptMenu*> menus_;  // of the menu bar, sub-menus included
  ToolbarBand* toolbar_ = nullptr;
  QWidget* webSite_ = nullptr;
  QWidget* client_ = nullptr;
  QVBoxLayout* clientLayout_ = nullptr;
  QWidget* view_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* indicators_[3] = {};
  LockKeyWatcher* lockKeys_ = nullptr;
  int openMenus_ = 0;
  int running_ = 0;
  std::function<bool()> closeQuestion_;
  std::function<void(const QString&)> dropHandler_;
};

}  // namespace taliro
