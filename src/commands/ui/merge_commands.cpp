#include "commands/ui/merge_commands.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/wipe_secret.h"
#include "plans/core/plan_keeper.h"
#include "plans/core/plan_posting.h"
#include "storage/document_bases.h"
#include "storage/import_document.h"
#include "storage/plan_file.h"
#include "sync/core/conflict_copies.h"
#include "sync/ui/sync_copy_question_dlg.h"
#include "sync/ui/window_merge.h"
#include "view/core/document_lock.h"
#include "view/core/lock_refusal.h"
#include "view/ui/password_dlg.h"
#include "widgets/dialog_runner.h"

namespace taliro {
namespace {

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

Message NewerCopyMessage(const std::string& path) {
  return {WithArgs(Tr("MergeCommands",
                      "Файлът „%1“ е създаден от по-нова версия на програмата и не може да "
                      "бъде слят с този документ."),
                   {path}),
          "", MsgButtons::Ok, MsgIcon::Stop};
}

// Runs a call once the window is no longer under a modal dialog (the tip of the day at start).
class WhenUnblocked final : public QObject {
 public:
  WhenUnblocked(QWidget& window, std::function<void()> call)
      : QObject(&window), call_(std::move(call)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowUnblocked && call_ &&
        QApplication::activeModalWidget() == nullptr) {
      watched->removeEventFilter(this);
      std::exchange(call_, nullptr)();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> call_;
};

}  // namespace

MergeCommands::MergeCommands(const CommandContext& context, PlanKeeper* plans)
    : CommandGroup(context), plans_(plans) {
  ctx_.router.Register(cmd::kMergeCopy, CommandOwner::View, [this] { OnMergeCopy(); });
}

void MergeCommands::OnMergeCopy() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  const std::optional<std::string> path = ctx_.prompter.AskOpenFile(kDocumentFilter, "tlr");
  if (path) MergeCopy(*path);
}

bool MergeCommands::MergeCopy(const std::string& path) {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return false;
  std::error_code ec;
  if (const std::string& own = ctx_.documents.PathName();
      !own.empty() && std::filesystem::equivalent(own, path, ec)) {
    ctx_.prompter.Show(
        {Tr("MergeCommands", "Избраният файл е самият отворен документ, а не друго негово копие."),
         "", MsgButtons::Ok, MsgIcon::Exclamation});
    return false;
  }
  // Read whole before anything changes: a copy that cannot be read changes nothing.
  ImportSource source = ReadImportSource(path);
  switch (source.status) {
    case ImportSource::Status::Ok: break;
    case ImportSource::Status::NewerVersion:
      ctx_.prompter.Show(NewerCopyMessage(path));
      return false;
    case ImportSource::Status::Unreadable:
      ctx_.prompter.Show({source.error, "", MsgButtons::Ok, MsgIcon::Exclamation});
      return false;
  }
  // Its records must not reach this document without its password; the same password as
  // this unlocked document's the user has given already.
  if (source.IsProtected() && source.data.password != ctx_.doc.Password()) {
    CPasswordDlg dialog(PasswordMode::Enter, ctx_.prompter, ctx_.window);
    if (ctx_.dialogs.Run(dialog) != QDialog::Accepted) return false;
    std::string typed = dialog.TakePassword();
    const bool opens = PasswordOpens(source.data, typed);
    WipeSecret(typed);
    if (!opens) {
      ctx_.prompter.Show(ImportWrongPasswordMessage());
      return false;
    }
  }
  // The version both copies come from, if this user's cache still holds it; else two-way. The
  // plan kept beside it is the plans' base.
  std::optional<DocumentData> base;
  std::optional<Plan> basePlan;
  const std::string& own = ctx_.documents.PathName();
  if (!own.empty()) {
    std::vector<KeptVersion> kept = DocumentBases().KeptVersions(own);
    std::vector<std::string> versions;
    for (KeptVersion& k : kept) versions.push_back(std::move(k.document));
    if (std::optional<FoundBase> found = FindKeptBase(versions, ctx_.doc.Data(), source.data)) {
      base = std::move(found->document);
      basePlan = PlanKeptWith(kept[found->version], own);
    }
  }
  CopyPlans plans(plans_, ctx_.prompter, path, source.data.lastOperationId, std::move(basePlan));
  const std::string name = FileName(path);
  const WindowMergeOutcome outcome =
      MergeIntoWindow(ctx_.window, ctx_.doc, base ? &*base : nullptr, source.data, name,
                      ctx_.prompter, ctx_.dialogs, ctx_.store, plans.Sides());
  if (!outcome.merged) return false;
  ctx_.documents.Note(
      outcome.note +
      WithArgs(Tr("MergeCommands", ". Копието не е променено и може да бъде изтрито: „%1“."),
               {name}) +
      plans.Note());
  return true;
}

CopyPlans::CopyPlans(PlanKeeper* keeper, Prompter& prompter, const std::string& copyPath,
                     int32_t copyLastOperationId, std::optional<Plan> basePlan)
    : keeper_(keeper), prompter_(prompter), base_(std::move(basePlan)) {
  if (keeper_ == nullptr || keeper_->ReadOnly()) return;
  PlanReadResult read = ReadPlanFile(copyPath);
  using Status = PlanReadResult::Status;
  if (read.status == Status::Ok || read.status == Status::OtherDocument) {
    merged_ = true;
    theirs_ = std::move(read.plan);
    // Taken as theirs, our own postings would count as posted twice and lose their operations.
    if (theirs_ == keeper_->Current())
      theirs_ = PlanOfCopyWithoutCompanion(base_ ? &*base_ : nullptr);
    else
      ForgetRecordsAbove(theirs_, copyLastOperationId);
  } else if (read.status == Status::Missing) {
    merged_ = true;
    theirs_ = PlanOfCopyWithoutCompanion(base_ ? &*base_ : nullptr);
  } else {
    note_ = WithArgs(Tr("MergeCommands", " Планът до копието не е слят: %1 (%2)."),
                     {PlanPathFor(copyPath), read.reason});
  }
}

MergePlans CopyPlans::Sides() {
  if (!merged_) return {};
  // Merged even when theirs says nothing: our records renumbered take the plan's along.
  return {base_ ? &*base_ : nullptr, &keeper_->Current(), &theirs_,
          [this](const Plan& merged) { return Keep(merged); }};
}

bool CopyPlans::Keep(const Plan& merged) {
  if (merged == keeper_->Current()) return true;
  std::string error;
  if (!keeper_->Writer()(merged, error)) {
    prompter_.Show(
        {Tr("MergeCommands", "Сливането е отменено: планът не може да бъде записан.\n") + error, "",
         MsgButtons::Ok, MsgIcon::Exclamation});
    return false;
  }
  keeper_->Current() = merged;
  keeper_->Changed();
  return true;
}

ConflictCopyOffer::ConflictCopyOffer(const CommandContext& context, MergeCommands& merge,
                                     UiPoster& poster)
    : ctx_(context), merge_(merge), poster_(poster) {}

bool ConflictCopyOffer::UnlockedForMerge() {
  // A protected document always opens locked: its password, as the lock command asks it.
  if (!ctx_.doc.IsLocked()) return true;
  CPasswordDlg dialog(PasswordMode::Enter, ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(dialog) != QDialog::Accepted) return false;
  std::string typed = dialog.TakePassword();
  ctx_.prompter.Show(UnlockWith(ctx_.doc, typed).message);
  return !ctx_.doc.IsLocked();
}

void ConflictCopyOffer::OnOpened(const std::string& path) {
  // Inside the opening the window may not stand yet (the command line's file), and the
  // sequence is not over.
  std::weak_ptr<ConflictCopyOffer*> self = self_;
  poster_.Post([self, path] {
    if (const auto offer = self.lock()) (*offer)->Offer(path);
  });
}

void ConflictCopyOffer::Offer(const std::string& path) {
  if (ctx_.documents.PathName() != path) return;  // another one was opened since
  if (QApplication::activeModalWidget() != nullptr && ctx_.window != nullptr) {
    // Not over another dialog: once it is closed, from the event loop again.
    std::weak_ptr<ConflictCopyOffer*> self = self_;
    new WhenUnblocked(*ctx_.window, [self, path] {
      if (const auto offer = self.lock()) (*offer)->OnOpened(path);
    });
    return;
  }
  for (const ConflictCopy& copy : FindConflictCopies(path)) {
    if (IsUnaskedConflictCopy(ctx_.store, copy.path)) continue;
    CSyncCopyQuestionDlg question(FileName(copy.path), SyncProgramName(copy.program), ctx_.window);
    switch (ctx_.dialogs.Run(question)) {
      case CSyncCopyQuestionDlg::kMergeAnswer:
        // Merged once, it would only bring the conflicts settled now back at every opening.
        if (UnlockedForMerge() && merge_.MergeCopy(copy.path))
          RememberUnaskedConflictCopy(ctx_.store, copy.path);
        break;
      case CSyncCopyQuestionDlg::kNeverAnswer:
        RememberUnaskedConflictCopy(ctx_.store, copy.path);
        break;
      default: break;  // later: asked again at the next opening
    }
  }
}

}  // namespace taliro
