#pragma once
// Merging another copy of the register into the open window's document: the conflicts asked
// side by side in one dialog, the result one change batch and one undo step ("сливането").

#include <functional>
#include <string>

#include "model/document_data.h"
#include "model/plan.h"
#include "model/taliro_doc.h"
#include "sync/core/document_merge.h"
#include "sync/core/merge_conflict_texts.h"

class QWidget;

namespace taliro {

class DialogRunner;
class Prompter;
class SettingsStore;

struct WindowMergeOutcome {
  bool merged = false;      // false: cancelled, or not one register (the user was told)
  bool notRelated = false;  // not copies of one register: told, nothing changed
  MergeCounts counts;
  int conflicts = 0;
  bool undoCleared = false;  // our records were renumbered: the earlier undo history is gone
  // For the status bar (UTF-8): what came from the other copy, and the undo history when it
  // was cleared. Empty when nothing was merged.
  std::string note;
};

// The plans of the three copies, where there are any (base null: merged two-way). keep is
// handed the merged plan before the document takes its merge, so that the companion never
// lacks a posting whose operations the document holds (it would be posted again); false (the
// user was told) leaves everything as it was.
struct MergePlans {
  const Plan* base = nullptr;
  const Plan* ours = nullptr;
  const Plan* theirs = nullptr;
  std::function<bool(const Plan& merged)> keep;
};

// base null: two-way. theirsName names the other copy in the dialog (UTF-8). Conflicts are
// asked through dialogs (the dialog's placement kept in store), the refusal of a copy of
// another register through prompter. The caller refuses first while the document is locked.
WindowMergeOutcome MergeIntoWindow(QWidget* parent, CTaliroDoc& doc, const DocumentData* base,
                                   const DocumentData& theirs, const std::string& theirsName,
                                   Prompter& prompter, DialogRunner& dialogs, SettingsStore& store,
                                   MergePlans plans = {});

// The same from a merge already made: its conflicts asked (times: each copy's latest change),
// its plan handed to keepPlan (when given), then the document takes it. A result of copies of two
// registers is refused.
WindowMergeOutcome TakeMergeIntoWindow(QWidget* parent, CTaliroDoc& doc, MergeResult result,
                                       const std::string& theirsName, Prompter& prompter,
                                       DialogRunner& dialogs, SettingsStore& store,
                                       const std::function<bool(const Plan&)>& keepPlan = {},
                                       const CopyTimes& times = {});

// "от другото копие: нови 3, променени 1, изтрити 0" (translated, UTF-8).
std::string MergeCountsNote(const MergeCounts& counts);

}  // namespace taliro
