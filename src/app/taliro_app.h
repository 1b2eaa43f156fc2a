#pragma once
// The application: starts the program in its fixed order, owns the one document with its
// sequences, the frame and the view, routes the application's commands and takes the files
// the desktop hands over while it runs.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <memory>
#include <vector>

#include "lists/sort_click_state.h"
#include "storage/document_manager.h"

namespace taliro {

class BaseKeeper;
class CMainFrame;
class ConflictCopyOffer;
class CTaliroView;
class Clock;
class CommandGroup;
class DesktopServices;
class HelpCommands;
class QtHelpTopics;
class CommandRouter;
class DialogRunner;
class DocumentWatch;
class DocumentBases;
class RecoveryKeeper;
class RecoveryOffer;
class SessionEndSignals;
class InstanceChannel;
class PlanKeeper;
class Prompter;
class QtPrompter;
class SettingsStore;
class UiPoster;

// What a later start says when the running program took no file from it.
std::string NoAnswerMessage(const std::string& file);

// What the program runs on. Left empty, the real one is made: the user's settings file, Qt's
// message boxes, the system clock, the Qt event loop and the per-user socket directory.
struct AppServices {
  SettingsStore* store = nullptr;
  Prompter* prompter = nullptr;
  const Clock* clock = nullptr;
  UiPoster* poster = nullptr;
  // Empty: InstanceChannel's per-user directory. "-" : no hand-over at all.
  QString channelDirectory;
  DialogRunner* dialogs = nullptr;
  // How long a second start waits for the running program (0: InstanceChannel's default).
  int channelTimeoutMs = 0;
  // Where an untitled document's recovery copy goes. Empty: the user's data folder.
  std::string dataFolder = {};
};

// What the help commands reach outside the program. Left empty: the desktop's browser and
// programs, and the data beside the program.
struct ShellServices {
  DesktopServices* desktop = nullptr;
  // The help pages ("help/") and the tips ("tips.txt"). Empty: share/taliro beside the
  // program's folder.
  QString dataDir;
};

class CTaliroApp final : public QObject, private DocumentListener {
  Q_OBJECT
 public:
  explicit CTaliroApp(AppServices services = {}, ShellServices shell = {});
  ~CTaliroApp() override;

  // The start-up. file is the document named on the command line, or empty. False when the
  // program ends at once: ExitCode() says with what.
  bool InitInstance(const QString& file);
  int ExitCode() const { return exitCode_; }

  // The tip of the day after the start-up, when the user wants it. Not part of InitInstance:
  // the program offers it once its window stands, the tests when they mean to.
  void OfferTipOfTheDay();

  CMainFrame& Frame() { return *frame_; }
  CTaliroView& View() { return *view_; }
  CTaliroDoc& Doc() { return *doc_; }
  SettingsStore& Store() { return *services_.store; }
  DocumentManager& Documents() { return *manager_; }
  // The open document's plan.
  PlanKeeper& Plans() { return *plans_; }
  DocumentWatch& Watch() { return *watch_; }
  CommandRouter& Router() { return *router_; }
  InstanceChannel* Channel() { return channel_.get(); }

  // A file the desktop asked for, or one dropped on the window: opened as File > Open
  // would, but never under a dialog that is still open.
  void OpenFromShell(const QString& path);

  // From now on SIGTERM, SIGHUP and SIGINT end the program through EndSession.
  void EndOnSignals();
  // The session ends without the save question: the unsaved changes go to the recovery copy,
  // and the program ends (its mark goes with it). When they cannot be kept the program says
  // so and goes on; a second signal then ends it anyway.
  void EndSession(int signal);
  // The program is ending (a signal, or a file that asked for it).
  bool Ending() const { return ending_; }
  RecoveryKeeper& Recovery() { return *recovery_; }
  RecoveryOffer& RecoveryOffers() { return *recoveryOffer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateFrame();
  void CreateCommands();
  void OpenPendingFiles();
  // After every sequence: a file may have asked the program to end.
  void EndIfRequested();
  bool CloseQuestion();

  void OnDocumentReplaced() override;
  void OnTitleChanged() override;
  void OnRecentFilesChanged() override;
  void OnStatusNote(const std::string& text) override;

  std::unique_ptr<SettingsStore> ownStore_;
  std::string settingsNote_;  // said when the frame is made
  std::unique_ptr<QtPrompter> ownPrompter_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<UiPoster> ownPoster_;
  std::unique_ptr<DialogRunner> ownDialogs_;
  std::unique_ptr<DesktopServices> ownDesktop_;
  std::unique_ptr<QtHelpTopics> helpTopics_;
  AppServices services_;
  ShellServices shell_;

  std::unique_ptr<CommandRouter> router_;
  std::unique_ptr<CTaliroDoc> doc_;
  std::unique_ptr<DocumentManager> manager_;
  // Made with the manager, before the first document opens, and gone after the commands.
  std::unique_ptr<PlanKeeper> plans_;
  // The kept bases of merges in the user's cache, for the window's merges and the recovery.
  std::unique_ptr<DocumentBases> documentBases_;
  // Kept as the base of a later merge: every version the window reads or writes.
  std::unique_ptr<BaseKeeper> bases_;
  std::unique_ptr<CMainFrame> frame_;
  CTaliroView* view_ = nullptr;  // owned by the frame
  // Shared by every list that sorts by its columns' types, for the whole run.
  SortClickState typedSortClicks_;
  std::unique_ptr<InstanceChannel> channel_;
  std::vector<std::unique_ptr<CommandGroup>> commands_;
  HelpCommands* helpCommands_ = nullptr;  // one of commands_
  // The conflict copies beside a document that opens, offered for merging.
  std::unique_ptr<ConflictCopyOffer> conflictCopies_;
  // After the manager and the frame: it leaves them before they go.
  std::unique_ptr<DocumentWatch> watch_;

  // After the manager and the frame: they go first.
  std::unique_ptr<RecoveryKeeper> recovery_;
  std::unique_ptr<RecoveryOffer> recoveryOffer_;
  QTimer* recoveryTimer_ = nullptr;
  SessionEndSignals* signals_ = nullptr;
  bool keepFailed_ = false;  // a session's end could not keep the changes

  std::deque<QString> pendingFiles_;
  bool startingUp_ = false;
  bool opening_ = false;  // a handed-over file is being opened
  bool ending_ = false;
  int exitCode_ = 0;
};

}  // namespace taliro
