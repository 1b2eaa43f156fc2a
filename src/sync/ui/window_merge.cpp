/*
 * Merges another copy's data into the open document: conflicts are asked first, then the merged
 * plan is offered for keeping, and last the document takes the contents. MergeIntoWindow works out
 * the merge and passes it to TakeMergeIntoWindow, which also accepts a result made elsewhere.
 * Every early return comes before the first change to the document, so a refusal or a cancelled
 * dialog leaves it as it was. Counts and the status note are filled in only once the contents are
 * taken.
 */
#include "sync/ui/window_merge.h"

#include <utility>

#include "model/prompter.h"
#include "model/translate.h"
#include "sync/ui/merge_conflicts_dlg.h"
#include "widgets/dialog_runner.h"

namespace taliro {
namespace {

Message NotOneRegisterMessage(const std::string& theirsName) {
  return {WithArgs(Tr("WindowMerge",
                      "„%1“ не е копие на този регистър: двата файла нямат общ запис и обща "
                      "версия не е известна.\nНищо не е променено."),
                   {theirsName}),
          "", MsgButtons::Ok, MsgIcon::Exclamation};
}

}  // namespace

WindowMergeOutcome MergeIntoWindow(QWidget* parent, CTaliroDoc& doc, const DocumentData* base,
                                   const DocumentData& theirs, const std::string& theirsName,
                                   Prompter& prompter, DialogRunner& dialogs, SettingsStore& store,
                                   MergePlans plans) {
  // Plans take part only when both copies have one; the base plan may still be null. With just one
  // of the two, the merge runs without plans and keep is not called.
  const bool withPlans = plans.ours != nullptr && plans.theirs != nullptr;
  const DocumentData& ours = doc.Data();
  // The merge and the change times are worked out as arguments, so both read the document's data
  // before the call that alters it.
  return TakeMergeIntoWindow(
      parent, doc,
      withPlans ? MergeDocuments(base, ours, theirs, plans.base, plans.ours, plans.theirs)
                : MergeDocuments(base, ours, theirs),
      theirsName, prompter, dialogs, store,
      withPlans ? plans.keep : std::function<bool(const Plan&)>(), LatestChanges(ours, theirs));
}

WindowMergeOutcome TakeMergeIntoWindow(QWidget* parent, CTaliroDoc& doc, MergeResult result,
                                       const std::string& theirsName, Prompter& prompter,
                                       DialogRunner& dialogs, SettingsStore& store,
                                       const std::function<bool(const Plan&)>& keepPlan,
                                       const CopyTimes& times) {
  WindowMergeOutcome outcome;
  if (!result.related) {
    outcome.notRelated = true;
    prompter.Show(NotOneRegisterMessage(theirsName));
    return outcome;
  }
  if (!result.conflicts.empty()) {
    CMergeConflictsDlg dialog(result, theirsName, store, parent, times);
    // Cancelling returns the outcome with both merged and notRelated false, which tells it apart
    // from a refusal.
    if (dialogs.Run(dialog) != QDialog::Accepted) return outcome;
    // The answers must be in the result before its plan is handed over and its document taken
    // below.
    ResolveMerge(result, dialog.Choices());
  }
  if (keepPlan && !keepPlan(result.plan)) return outcome;
  // Steps recorded before would put records back under ids that now name others.
  if (result.renumbered) {
    // This has to precede the batch: clearing after the commit would also drop the merge's own
    // undo step.
    doc.ClearUndoHistory();
    outcome.undoCleared = true;
  }
  ChangeBatch batch(doc, UndoKind::Merge);
  doc.TakeContents(result.document);
  batch.Commit();
  outcome.merged = true;
  outcome.counts = result.counts;
  outcome.conflicts = static_cast<int>(result.conflicts.size());
  outcome.note = MergeCountsNote(result.counts);
  if (outcome.undoCleared)
    outcome.note += Tr("WindowMerge", "; записи са преномерирани, по-ранните отмени са изчистени");
  return outcome;
}

std::string MergeCountsNote(const MergeCounts& counts) {
  return WithArgs(Tr("WindowMerge", "от другото копие: нови %1, променени %2, изтрити %3"),
                  {std::to_string(counts.added), std::to_string(counts.changed),
                   std::to_string(counts.deleted)});
}

}  // namespace taliro
