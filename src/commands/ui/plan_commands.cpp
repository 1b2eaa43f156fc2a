/*
 * Connects the plan kept by PlanKeeper to the open document: it posts or asks about due
 * occurrences, notes overrun budgets and opens the plan dialogs. Opening, unlocking, midnight and
 * the closing of another modal dialog lead to AskDue, mostly through UiPoster so that it runs
 * after the current event or notification is over. Document changes also lead to NoteBudgets,
 * which reads the record journal from lookedAt_ onwards. The menu handlers refuse on a locked
 * document or a read-only plan before they open a dialog.
 */
#include "commands/ui/plan_commands.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <set>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/core/rate_suggestion.h"
#include "editors/ui/category_chooser_dlg.h"
#include "model/clock.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/value_unit.h"
#include "plans/core/plan_changes.h"
#include "plans/core/plan_keeper.h"
#include "plans/core/plan_posting.h"
#include "plans/core/plan_rules.h"
#include "plans/ui/budgets_dlg.h"
#include "plans/ui/due_plan_dlg.h"
#include "plans/ui/plan_list_dlg.h"
#include "plans/ui/plan_template_dlg.h"
#include "storage/ui_poster.h"
#include "view/core/lock_refusal.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"

namespace taliro {
namespace {

// Calls its function when the window it watches takes input again after a modal dialog.
class UnblockedWatch final : public QObject {
 public:
  // Being a child of the window ties its lifetime to it; with a null window no filter is installed
  // and the function is never called.
  UnblockedWatch(QWidget* window, std::function<void()> unblocked)
      : QObject(window), unblocked_(std::move(unblocked)) {
    if (window) window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The function runs while the event is still being delivered, so it should not open a dialog
    // itself. The event is then passed on, and the window handles it as usual.
    if (event->type() == QEvent::WindowUnblocked) unblocked_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> unblocked_;
};

}  // namespace

// At 23:59:30 the day has 86400 - 86370 = 30 seconds left, so the result is 31000. At 00:00:00 it
// is 86401000, the largest value for a normal time of day, which fits an int. The extra second
// makes the timer fire after the date has changed, not just before it.
int MillisecondsToMidnight(DateTime now) {
  const CivilTime c = now.Civil();
  const int left = 24 * 3600 - (c.hour * 3600 + c.minute * 60 + c.second);
  return (left + 1) * 1000;
}

PlanCommands::PlanCommands(const CommandContext& context, PlanKeeper& keeper, UiPoster& poster)
    : CommandGroup(context),
      keeper_(keeper),
      plan_(keeper),
      poster_(poster),
      alive_(std::make_shared<bool>(true)) {
  CommandRouter& r = ctx_.router;
  const CTaliroView* view = &ctx_.view;
  r.Register(
      cmd::kMakeRecurring, CommandOwner::View, [this] { OnMakeRecurring(); },
      [view](CommandState& s) { s.Enable(!view->MarkedRows().empty()); });
  r.Register(cmd::kPlannedOperations, CommandOwner::View, [this] { OnPlannedOperations(); });
  r.Register(cmd::kBudgets, CommandOwner::View, [this] { OnBudgets(); });
  ctx_.documents.AddCompanion(this);
  following_ = ctx_.doc.Listen([this](const DocumentChange& change) { OnDocumentChange(change); });
  // Starts the budget look at the present moment, so records already in the journal give no notes.
  lookedAt_ = ctx_.doc.RecordChanges().Now();
  midnight_ = new QTimer(ctx_.window);
  midnight_->setObjectName(QString::fromLatin1(plan_commands_ids::kMidnight));
  midnight_->setSingleShot(true);
  // The timer is also the context of the connection, so deleting it ends the calls to this object.
  QObject::connect(midnight_, &QTimer::timeout, midnight_, [this] { OnMidnight(); });
  ArmMidnight();
  unblocked_ = new UnblockedWatch(ctx_.window, [this] {
    if (!waiting_) return;
    // A posted call can run after this object is gone. The weak pointer no longer locks once
    // alive_ is destroyed with it, and the call then does nothing.
    std::weak_ptr<bool> alive = alive_;
    poster_.Post([this, alive] {
      if (alive.lock()) AskDue();
    });
  });
}

// Both children are deleted here because their callbacks use this object. It must therefore be
// destroyed before the main window, which would otherwise have deleted them already.
PlanCommands::~PlanCommands() {
  *alive_ = false;
  ctx_.documents.RemoveCompanion(this);
  delete midnight_;
  delete unblocked_;
}

void PlanCommands::ArmMidnight() { midnight_->start(MillisecondsToMidnight(ctx_.clock.Now())); }

void PlanCommands::OnMidnight() {
  // The timer is single-shot, so it has to be started again. That comes first because AskDue may
  // stay in a dialog for a long time, even past the next midnight.
  ArmMidnight();
  AskDue();
}

void PlanCommands::OnOpened(const std::string&) {
  // What the journal holds from the opening does not count as newly saved, so it brings no budget
  // notes.
  lookedAt_ = ctx_.doc.RecordChanges().Now();
  // Once the opening is over and its window stands.
  std::weak_ptr<bool> alive = alive_;
  poster_.Post([this, alive] {
    if (alive.lock()) AskDue();
  });
}

void PlanCommands::OnDocumentChange(const DocumentChange& change) {
  // One change can carry several flags. A replaced document only moves the starting point of the
  // budget look, even when its records flag is set too.
  if (change.replaced) lookedAt_ = ctx_.doc.RecordChanges().Now();
  if (change.records && !change.replaced) NoteBudgets();
  if (change.lock && !ctx_.doc.IsLocked()) {
    // Listeners do not change the document: the question comes after the unlocking.
    std::weak_ptr<bool> alive = alive_;
    poster_.Post([this, alive] {
      if (alive.lock()) AskDue();
    });
  }
}

void PlanCommands::AskDue() {
  // The dialogs below run an event loop in which midnight or a posted call can arrive here again;
  // asking_ turns such a nested call away.
  if (asking_ || ctx_.doc.IsLocked() || keeper_.ReadOnly()) return;
  // Never over another dialog (the tip of the day, an editor open at midnight): once it closes.
  waiting_ = QApplication::activeModalWidget() != nullptr;
  // The watch on the main window sees waiting_ when that dialog closes and posts this method
  // again.
  if (waiting_) return;
  const PlanDay today = ctx_.clock.Now().DayNumber();
  const std::vector<DueOccurrence> due = DueOccurrences(keeper_.Current(), ctx_.doc, today);
  if (due.empty()) return;
  asking_ = true;
  std::vector<DueOccurrence> automatic;
  std::vector<DueOccurrence> asked;
  // An occurrence whose template is not found goes to the asked ones, so nothing is posted unasked
  // without a template that says so.
  for (const DueOccurrence& d : due) {
    const PlanTemplate* t = keeper_.Current().FindTemplate(d.templateId);
    (t != nullptr && t->autoPost ? automatic : asked).push_back(d);
  }
  if (!automatic.empty()) {
    const PostOutcome out =
        PostOccurrences(keeper_.Current(), ctx_.doc, automatic, keeper_.Writer());
    // Posting works directly on the keeper's plan, so the keeper is told afterwards, also when an
    // error came back.
    keeper_.Changed();
    if (!out.error.empty())
      ctx_.prompter.Show(PostingNotDoneMessage(out.error));
    else if (out.posted > 0)
      ctx_.documents.Note(WithArgs(Tr("PlanCommands", "Записани без питане планирани операции: %1"),
                                   {std::to_string(out.posted)}));
  }
  if (!asked.empty()) {
    CDuePlanDlg dialog(ctx_.doc, keeper_.Current(), asked, ValueUnit::Shown(ctx_.doc, settings_),
                       ctx_.store, ctx_.window);
    if (ctx_.dialogs.Run(dialog) == QDialog::Accepted) {
      const std::vector<DueOccurrence> ticked = dialog.Ticked();
      // Accepting with nothing ticked, like cancelling, changes neither plan nor document, so
      // those occurrences are left for a later question.
      if (dialog.Chosen() == CDuePlanDlg::Choice::Post && !ticked.empty()) {
        const PostOutcome out =
            PostOccurrences(keeper_.Current(), ctx_.doc, ticked, keeper_.Writer());
        keeper_.Changed();
        if (!out.error.empty())
          ctx_.prompter.Show(PostingNotDoneMessage(out.error));
        else if (out.posted > 0)
          NotePosted(out.posted);
      } else if (dialog.Chosen() == CDuePlanDlg::Choice::Skip && !ticked.empty()) {
        // Skipping touches only the plan and goes through ChangePlan, which hands back a message
        // to show when the change is refused.
        if (const auto refusal =
                ChangePlan(plan_, [&ticked](Plan& plan) { SkipOccurrences(plan, ticked); }))
          ctx_.prompter.Show(*refusal);
      }
    }
  }
  // Every path after asking_ was set must reach this line; an early return in between would
  // silence the question for the rest of the run.
  asking_ = false;
}

void PlanCommands::NoteBudgets() {
  // The moment moves on here too, so records saved while locked or without budgets are not
  // reported later.
  if (ctx_.doc.IsLocked() || keeper_.Current().budgets.empty()) {
    lookedAt_ = ctx_.doc.RecordChanges().Now();
    return;
  }
  size_t count = 0;
  const RecordChange* changes = ctx_.doc.RecordChanges().Since(lookedAt_, count);
  lookedAt_ = ctx_.doc.RecordChanges().Now();
  // Without a list of changes this look is given up; lookedAt_ has already moved on, so the next
  // one starts afresh.
  if (changes == nullptr) return;
  // Each category and month once, in the order saved; the last note stays on the bar.
  std::set<std::pair<int32_t, int64_t>> seen;
  const ValueUnit unit = ValueUnit::Shown(ctx_.doc, settings_);
  std::string note;
  for (size_t i = 0; i < count; ++i) {
    if (changes[i].kind != RecordChange::kAppended && changes[i].kind != RecordChange::kRewritten)
      continue;
    const Operation* op = ctx_.doc.OperationAt(changes[i].slot);
    // The slot may no longer hold an operation, and income does not count against a budget.
    if (op == nullptr || op->IsIncome()) continue;
    const CivilTime c = op->date.Civil();
    // The month key is unique across years: December 2023 gives 2023 * 12 + 12 = 24288 and January
    // 2024 gives 24289. An insert that finds the pair already there skips the record.
    if (!seen.insert({op->categoryId, int64_t{c.year} * 12 + c.month}).second) continue;
    const std::string text = BudgetOverrunNote(keeper_.Current(), ctx_.doc, *op, unit);
    if (!text.empty()) note = text;
  }
  if (!note.empty()) ctx_.documents.Note(note);
}

void PlanCommands::NotePosted(int count) {
  ctx_.documents.Note(
      WithArgs(Tr("PlanCommands", "Записани планирани операции: %1"), {std::to_string(count)}));
}

bool PlanCommands::RefuseIfReadOnly() {
  if (!keeper_.ReadOnly()) return false;
  ctx_.prompter.Show(ReadOnlyPlanMessage(keeper_.ReadOnlyReason()));
  return true;
}

PlanTemplateServices PlanCommands::TemplateServices() {
  PlanTemplateServices s;
  // These locals are references to the context's own objects, so lambdas capturing them by
  // reference stay valid after this method returns. The settings are captured as a copied pointer
  // for the same reason.
  CTaliroDoc& doc = ctx_.doc;
  SettingsStore& store = ctx_.store;
  DialogRunner& dialogs = ctx_.dialogs;
  Prompter& prompter = ctx_.prompter;
  const Settings* settings = &settings_;
  s.chooseCategory = [&doc, &store, &dialogs](int32_t current,
                                              QWidget& caller) -> std::optional<int32_t> {
    CCategoryChooserDlg chooser(doc, current, caller.frameGeometry(), store, &caller);
    // An accepted dialog without a category name counts as no choice, just like a cancelled one.
    if (dialogs.Run(chooser) != QDialog::Accepted || chooser.ChosenName().empty())
      return std::nullopt;
    return chooser.ChosenCategory();
  };
  // The operation editor's proposal; declined, the template keeps no rate of its own and
  // takes the document's averaged rate when it is posted.
  s.suggestRate = [&doc, &prompter, settings](const std::string& code,
                                              double) -> std::optional<double> {
    const std::optional<RateProposal> proposal = ProposeRate(doc, *settings, code);
    if (!proposal) return std::nullopt;
    // A proposal that needs no question gives its rate at once; otherwise anything but Yes means
    // no rate.
    if (proposal->ask && prompter.Show(proposal->question) != MsgResult::Yes) return std::nullopt;
    return proposal->rate;
  };
  return s;
}

void PlanCommands::OnMakeRecurring() {
  // The lock is tested first and ends the condition, so the user gets one refusal, not two.
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter) || RefuseIfReadOnly()) return;
  const std::vector<MarkedRow> marked = ctx_.view.MarkedRows();
  if (marked.empty()) return;
  const std::optional<PlanTemplate> from = PlanTemplateFromOperation(ctx_.doc, marked.front().id);
  if (!from) return;
  CPlanTemplateDlg editor(ctx_.doc, ctx_.prompter, TemplateServices(), *from, ctx_.window);
  if (ctx_.dialogs.Run(editor) != QDialog::Accepted) return;
  PlanTemplate t = editor.Template();
  t.lastModified = ctx_.clock.Now();
  // The id is taken inside the change, from the very plan the template is appended to, so it fits
  // the templates present at that moment.
  if (const auto refusal = ChangePlan(plan_, [&t](Plan& plan) {
        t.id = NextTemplateId(plan);
        plan.templates.push_back(t);
      }))
    ctx_.prompter.Show(*refusal);
  else
    ctx_.documents.Note(Tr("PlanCommands", "Повтарящата се операция е добавена към плана."));
}

void PlanCommands::OnPlannedOperations() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter) || RefuseIfReadOnly()) return;
  CPlanListDlg list(ctx_.doc, plan_, ctx_.prompter, ctx_.dialogs, TemplateServices(),
                    ValueUnit::Shown(ctx_.doc, settings_), ctx_.clock.Now().DayNumber(), ctx_.store,
                    ctx_.window);
  DocumentManager& documents = ctx_.documents;
  list.SetPosted([&documents](int count) {
    documents.Note(
        WithArgs(Tr("PlanCommands", "Записани планирани операции: %1"), {std::to_string(count)}));
  });
  // The result is not looked at, because the dialog works on plan_ itself and reports postings
  // through the callback.
  ctx_.dialogs.Run(list);
}

void PlanCommands::OnBudgets() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter) || RefuseIfReadOnly()) return;
  CBudgetsDlg dialog(ctx_.doc, ctx_.prompter, keeper_.Current().budgets,
                     ValueUnit::Shown(ctx_.doc, settings_), ctx_.store, ctx_.window);
  if (ctx_.dialogs.Run(dialog) != QDialog::Accepted) return;
  const std::vector<Budget> budgets = dialog.Budgets();
  // Unchanged budgets end here, so the plan is not rewritten for nothing.
  if (budgets == keeper_.Current().budgets) return;
  if (const auto refusal = ChangePlan(plan_, [&budgets](Plan& plan) { plan.budgets = budgets; }))
    ctx_.prompter.Show(*refusal);
}

}  // namespace taliro
