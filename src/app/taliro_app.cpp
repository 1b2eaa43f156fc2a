#include "app/taliro_app.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "accessories/core/help_topics.h"
#include "accessories/core/tips_reader.h"
#include "accessories/ui/help_window.h"
#include "accessories/ui/qt_desktop_services.h"
#include "app/document_watch.h"
#include "app/instance_channel.h"
#include "app/main_frame.h"
#include "app/session_end.h"
#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/ui/backup_commands.h"
#include "commands/ui/diagram_commands.h"
#include "commands/ui/editor_commands.h"
#include "commands/ui/export_commands.h"
#include "commands/ui/file_commands.h"
#include "commands/ui/help_commands.h"
#include "commands/ui/lock_commands.h"
#include "commands/ui/merge_commands.h"
#include "commands/ui/operation_commands.h"
#include "commands/ui/options_commands.h"
#include "commands/ui/output_commands.h"
#include "commands/ui/plan_commands.h"
#include "commands/ui/report_commands.h"
#include "commands/ui/search_commands.h"
#include "commands/ui/statement_commands.h"
#include "commands/ui/transfer_commands.h"
#include "commands/ui/undo_commands.h"
#include "commands/ui/view_commands.h"
#include "model/clock.h"
#include "model/settings.h"
#include "model/translate.h"
#include "plans/core/plan_keeper.h"
#include "settings/settings_file.h"
#include "storage/document_bases.h"
#include "storage/recovery_copy.h"
#include "storage/recovery_keeper.h"
#include "sync/core/base_keeper.h"
#include "sync/ui/recovery_offer.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_prompter.h"
#include "widgets/qt_text.h"
#include "widgets/qt_ui_poster.h"

namespace taliro {

std::string NoAnswerMessage(const std::string& file) {
  return Tr("TaliroApp", "Taliro вече работи, но не отговори навреме. Файлът „") + file +
         Tr("TaliroApp",
            "“ не е отворен, за да не се пише в него от две програми наведнъж.\n"
            "Опитайте отново след малко.");
}

CTaliroApp::CTaliroApp(AppServices services, ShellServices shell)
    : services_(std::move(services)), shell_(std::move(shell)) {
  // 1. The settings store under the maker's name and the program's.
  if (!services_.store) {
    // Why the settings file was left alone is said once, in the status bar (once there is one).
    ownStore_ =
        std::make_unique<FileSettingsStore>(UserSettingsPath(), [this](const std::string& text) {
          if (frame_)
            frame_->ShowNote(QStringFromUtf8(text));
          else
            settingsNote_ = text;
        });
    services_.store = ownStore_.get();
  }
  if (!services_.prompter) {
    ownPrompter_ = std::make_unique<QtPrompter>();
    services_.prompter = ownPrompter_.get();
  }
  if (!services_.clock) {
    ownClock_ = std::make_unique<SystemClock>();
    services_.clock = ownClock_.get();
  }
  if (!services_.poster) {
    ownPoster_ = std::make_unique<QtUiPoster>();
    services_.poster = ownPoster_.get();
  }
  if (!services_.dialogs) {
    ownDialogs_ = std::make_unique<QtDialogRunner>();
    services_.dialogs = ownDialogs_.get();
  }
  if (!shell_.desktop) {
    ownDesktop_ = std::make_unique<QtDesktopServices>();
    shell_.desktop = ownDesktop_.get();
  }
  if (shell_.dataDir.isEmpty())
    shell_.dataDir =
        QStringFromUtf8(ProgramDataDir(Utf8FromQString(QCoreApplication::applicationDirPath())));
  // F1 and every "?" button open our pages.
  helpTopics_ =
      std::make_unique<QtHelpTopics>(QDir(shell_.dataDir).filePath(QStringLiteral("help")));
  SetDefaultHelpTopics(helpTopics_.get());
  router_ = std::make_unique<CommandRouter>();
}

CTaliroApp::~CTaliroApp() {
  SetDefaultHelpTopics(nullptr);
  if (manager_) {
    manager_->RemoveCompanion(conflictCopies_.get());
    manager_->RemoveCompanion(bases_.get());
    manager_->RemoveListener(this);
  }
  if (frame_) frame_->removeEventFilter(this);
}

bool CTaliroApp::InitInstance(const QString& file) {
  // 2 and 3. The recent-file list lives in the settings; the document and its sequences.
  doc_ = std::make_unique<CTaliroDoc>(*services_.clock);
  manager_ = std::make_unique<DocumentManager>(*doc_, *services_.store, *services_.prompter,
                                               *services_.poster);
  manager_->AddListener(this);
  // A plan that could not be read is said once the opening is over, over the window.
  plans_ = std::make_unique<PlanKeeper>(*manager_, [this](const std::string& text) {
    services_.poster->Post([this, text] {
      services_.prompter->MessageBox(text, "", MsgButtons::Ok, MsgIcon::Exclamation);
    });
  });
  documentBases_ = std::make_unique<DocumentBases>();
  bases_ = std::make_unique<BaseKeeper>(*doc_, *documentBases_,
                                        [this](const std::string& text) { manager_->Note(text); });
  manager_->AddCompanion(bases_.get());
  // The unsaved changes kept in a recovery copy for a session that ends without saving them.
  recovery_ = std::make_unique<RecoveryKeeper>(
      *doc_, *manager_, *services_.clock, *services_.poster,
      services_.dataFolder.empty() ? UserDataFolder() : services_.dataFolder);
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { recovery_->Refresh(); });
  recovery_->SetSchedule([this](int seconds) { recoveryTimer_->start(seconds * 1000); });
  // Before the commands' companions: an opening's offer comes before its due question, which
  // would otherwise offer again the postings the copy brings back.
  recoveryOffer_ = std::make_unique<RecoveryOffer>(*doc_, *manager_, *recovery_, *documentBases_,
                                                   *services_.prompter, *services_.dialogs,
                                                   *services_.store, *services_.poster, nullptr);
  recoveryOffer_->AfterRestore([this] { plans_->ReadAgain(); });

  // 4. The desktop's open requests: a running program takes this start's file.
  const QString absolute = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
  if (services_.channelDirectory != QStringLiteral("-")) {
    channel_ = std::make_unique<InstanceChannel>(services_.channelDirectory.isEmpty()
                                                     ? InstanceChannel::DefaultDirectory()
                                                     : services_.channelDirectory);
    if (services_.channelTimeoutMs > 0) channel_->SetTimeout(services_.channelTimeoutMs);
    switch (channel_->Start(absolute)) {
      case InstanceChannel::Role::HandedOver: exitCode_ = 0; return false;
      case InstanceChannel::Role::NoAnswer:
        // Opening the file here behind the running program's back would give it two writers.
        services_.prompter->MessageBox(NoAnswerMessage(Utf8FromQString(absolute)), "",
                                       MsgButtons::Ok, MsgIcon::Exclamation);
        exitCode_ = 1;
        return false;
      case InstanceChannel::Role::Primary:
        connect(channel_.get(), &InstanceChannel::FileReceived, this, &CTaliroApp::OpenFromShell);
        break;
      case InstanceChannel::Role::Alone: channel_.reset(); break;
    }
  }

  // 6. The frame and the view come with the first document, and the watch on its file.
  CreateFrame();
  watch_ = std::make_unique<DocumentWatch>(*manager_, *doc_, *services_.prompter,
                                           *services_.dialogs, *services_.store, *frame_, view_);
  watch_->FollowPlans(*plans_, *documentBases_);
  recoveryOffer_->SetParent(frame_.get());

  // 5. The command line. The view's first initial update waits until it has run, so that a
  // file that cannot be opened ends the program before anything else is read.
  startingUp_ = true;
  const bool opened =
      absolute.isEmpty() ? manager_->New() : manager_->Open(Utf8FromQString(absolute));
  startingUp_ = false;
  if (!opened || manager_->QuitRequested()) {
    exitCode_ = manager_->QuitRequested() ? 0 : 1;
    return false;
  }
  // 7 and 8. The first initial update: the automatic opening, today only.
  view_->OnInitialUpdate();
  if (manager_->QuitRequested()) {
    exitCode_ = 0;
    return false;
  }
  OnTitleChanged();

  // 9. Maximized, painted at once, taking dropped files. The normal size is for the user
  // who un-maximizes it.
  if (const QScreen* screen = frame_->screen()) {
    const QRect area = screen->availableGeometry();
    frame_->resize(area.width() * 4 / 5, area.height() * 4 / 5);
  }
  frame_->showMaximized();
  frame_->UpdateCommands();
  // A file handed over while the command line's file was being read.
  if (!pendingFiles_.empty()) QTimer::singleShot(0, this, &CTaliroApp::OpenPendingFiles);
  // An untitled document's changes of a session that ended, once the window stands.
  // A signal taken while a message of the start-up was open.
  if (ending_) {
    exitCode_ = 0;
    return false;
  }
  if (!recovery_->EarlierCopies("").empty())
    services_.poster->Post([offer = recoveryOffer_.get()] { offer->OfferUntitled(); });
  return true;
}

void CTaliroApp::EndOnSignals() {
  if (signals_) return;
  signals_ = new SessionEndSignals(this);
  connect(signals_, &SessionEndSignals::Ended, this, &CTaliroApp::EndSession);
}

void CTaliroApp::EndSession(int /*signal*/) {
  if (ending_) return;
  std::string error;
  if (!keepFailed_ && recovery_ && !recovery_->EndSession(error)) {
    // Nobody may be there to answer; whoever is, is told, and a second signal ends it.
    keepFailed_ = true;
    const std::string text =
        Tr("TaliroApp",
           "Програмата е помолена да приключи, но незаписаните промени не могат да "
           "бъдат запазени за възстановяване: ") +
        error + Tr("TaliroApp", ".\nЗапишете документа, преди да затворите програмата.");
    std::fprintf(stderr, "taliro: %s\n", text.c_str());
    if (frame_) frame_->ShowNote(QStringFromUtf8(text));
    return;
  }
  ending_ = true;
  if (recoveryTimer_) recoveryTimer_->stop();
  if (frame_) frame_->close();
  QCoreApplication::exit(0);
}

void CTaliroApp::CreateFrame() {
  frame_ = std::make_unique<CMainFrame>(*router_);
  if (ownPrompter_) ownPrompter_->SetParent(frame_.get());
  view_ = new CTaliroView(*doc_, *services_.store, *services_.prompter, *services_.clock,
                          typedSortClicks_);
  frame_->SetView(view_);
  view_->SetContextMenu(frame_->EditMenu());
  view_->SetAutoOpenHook([this] { manager_->AutoOpenLastFile(); });
  connect(view_, &CTaliroView::SelectionChanged, frame_.get(), &CMainFrame::UpdateCommands);
  connect(view_, &CTaliroView::EditRequested, frame_.get(),
          [this] { frame_->RunCommand(cmd::kEditOperation); });
  connect(view_, &CTaliroView::AddInCategoryRequested, frame_.get(),
          [this] { frame_->RunCommand(cmd::kAddInCategory); });

  if (!settingsNote_.empty()) frame_->ShowNote(QStringFromUtf8(settingsNote_));
  frame_->SetCloseQuestion([this] { return CloseQuestion(); });
  frame_->SetDropHandler([this](const QString& path) { OpenFromShell(path); });
  // A file handed over while a dialog is open waits until the frame is unblocked.
  frame_->installEventFilter(this);
  connect(frame_.get(), &CMainFrame::CommandFinished, this, [this] {
    if (!pendingFiles_.empty()) QTimer::singleShot(0, this, &CTaliroApp::OpenPendingFiles);
  });
  CreateCommands();
  frame_->SetRecentFiles(manager_->RecentFiles());
  frame_->UpdateCommands();
}

void CTaliroApp::CreateCommands() {
  const CommandContext context{*doc_,
                               *manager_,
                               *services_.prompter,
                               *services_.dialogs,
                               *services_.store,
                               *services_.clock,
                               *router_,
                               *view_,
                               typedSortClicks_,
                               frame_.get()};
  commands_.push_back(std::make_unique<FileCommands>(
      context, [this] { EndIfRequested(); },
      [this](int slot) { return frame_->RecentFile(slot); }));
  commands_.push_back(std::make_unique<ViewCommands>(context));
  commands_.push_back(std::make_unique<EditorCommands>(context));
  commands_.push_back(std::make_unique<OperationCommands>(context));
  commands_.push_back(std::make_unique<OptionsCommands>(context));
  commands_.push_back(std::make_unique<SearchCommands>(context));
  commands_.push_back(std::make_unique<LockCommands>(context));
  commands_.push_back(std::make_unique<DiagramCommands>(context));
  auto report = std::make_unique<ReportCommands>(context);
  if (plans_) report->FollowPlan(*plans_);
  commands_.push_back(std::move(report));
  commands_.push_back(std::make_unique<BackupCommands>(context));
  commands_.push_back(std::make_unique<TransferCommands>(context));
  commands_.push_back(std::make_unique<StatementCommands>(context));
  commands_.push_back(std::make_unique<OutputCommands>(context));
  commands_.push_back(std::make_unique<UndoCommands>(context));
  commands_.push_back(std::make_unique<PlanCommands>(context, *plans_, *services_.poster));
  auto merge = std::make_unique<MergeCommands>(context, plans_.get());
  conflictCopies_ = std::make_unique<ConflictCopyOffer>(context, *merge, *services_.poster);
  manager_->AddCompanion(conflictCopies_.get());
  commands_.push_back(std::move(merge));
  commands_.push_back(std::make_unique<ExportCommands>(context));
  const QByteArray searchPath = qgetenv("PATH");
  auto help = std::make_unique<HelpCommands>(
      context,
      HelpServices{*shell_.desktop,
                   Utf8FromQString(QDir(shell_.dataDir).filePath(QStringLiteral("tips.txt"))),
                   DefaultUpdateSources(), searchPath.toStdString()});
  helpCommands_ = help.get();
  commands_.push_back(std::move(help));
}

void CTaliroApp::OfferTipOfTheDay() {
  // A session's unsaved changes come first: they are what the user was doing.
  if (recoveryOffer_) recoveryOffer_->OfferPending();
  if (ending_) return;
  if (helpCommands_ && kTipStartUp.Read(*services_.store) == 0) helpCommands_->OnTipOfTheDay();
}

bool CTaliroApp::CloseQuestion() {
  if (ending_) return true;
  return manager_->CanClose();
}

void CTaliroApp::EndIfRequested() {
  if (!manager_->QuitRequested() || ending_) return;
  // The file said the program cannot go on; its message has been shown already.
  ending_ = true;
  frame_->close();
  QCoreApplication::exit(0);
}

void CTaliroApp::OpenFromShell(const QString& path) {
  pendingFiles_.push_back(path);
  // Later, from the event loop: the request may arrive inside a sequence.
  QTimer::singleShot(0, this, &CTaliroApp::OpenPendingFiles);
}

void CTaliroApp::OpenPendingFiles() {
  if (ending_ || !frame_) return;
  // Under a dialog the user would not see what happens, and inside another sequence the
  // document is not ours to replace: the frame's unblocking or the sequence's end calls again.
  if (startingUp_ || opening_ || QApplication::activeModalWidget() || frame_->IsRunningCommand())
    return;
  while (!pendingFiles_.empty() && !ending_) {
    const QString path = pendingFiles_.front();
    pendingFiles_.pop_front();
    if (frame_->isMinimized()) frame_->showMaximized();
    frame_->raise();
    frame_->activateWindow();
    opening_ = true;
    manager_->Open(Utf8FromQString(path));
    opening_ = false;
    EndIfRequested();
    frame_->UpdateCommands();
  }
}

bool CTaliroApp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame_.get() && event->type() == QEvent::WindowUnblocked && !pendingFiles_.empty())
    QTimer::singleShot(0, this, &CTaliroApp::OpenPendingFiles);
  return QObject::eventFilter(watched, event);
}

void CTaliroApp::OnDocumentReplaced() {
  // During the command line the first initial update waits (see InitInstance).
  if (!startingUp_ && view_) view_->OnInitialUpdate();
  if (frame_) frame_->UpdateCommands();
}

void CTaliroApp::OnTitleChanged() {
  if (!frame_) return;
  frame_->SetDocumentName(QStringFromUtf8(manager_->Title()));
}

void CTaliroApp::OnRecentFilesChanged() {
  if (frame_) frame_->SetRecentFiles(manager_->RecentFiles());
}

void CTaliroApp::OnStatusNote(const std::string& text) {
  if (frame_) frame_->ShowNote(QStringFromUtf8(text));
}

}  // namespace taliro
