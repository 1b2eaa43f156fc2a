#pragma once
// The help pages in a window of their own: the contents on the left, the page on the right,
// back and forward. One window for the whole run; every topic opens in it.

#include <QWidget>
#include <memory>
#include <string>

#include "widgets/dialog_kit.h"

class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace taliro {

namespace help_window_ids {
inline constexpr const char* kWindow = "HelpWindow";
inline constexpr const char* kBack = "HelpBack";
inline constexpr const char* kForward = "HelpForward";
inline constexpr const char* kHome = "HelpHome";
inline constexpr const char* kContents = "HelpContents";
inline constexpr const char* kBrowser = "HelpBrowser";
}  // namespace help_window_ids

class CHelpWindow final : public QWidget {
  Q_OBJECT
 public:
  // folder holds the pages. No parent: help stays open beside the program's dialogs.
  explicit CHelpWindow(const QString& folder);
  void ShowPage(const QString& page);
  QTextBrowser* Browser() const { return browser_; }

 private:
  void OnContentsClicked();
  void OnSourceChanged(const QUrl& source);

  QString folder_;
  QListWidget* contents_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
};

// The program's help: topics open their page in the one help window. Without the pages'
// folder (or a page) nothing happens, as with a missing help component, and a missing folder
// is remembered for the run.
class QtHelpTopics final : public HelpTopics {
 public:
  explicit QtHelpTopics(QString folder);
  ~QtHelpTopics() override;
  void ShowTopic(const std::string& topic) override;
  CHelpWindow* Window() const { return window_.get(); }

 private:
  QString folder_;
  bool failed_ = false;
  std::unique_ptr<CHelpWindow> window_;
};

}  // namespace taliro
