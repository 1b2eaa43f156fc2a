#pragma once
// Merging another copy of the register into the open window's document: the conflicts asked
// side by side in one dialog, the result one change batch and one undo step ("сливането").

#include <string>

#include "model/document_data.h"
#include "model/taliro_doc.h"
#include "sync/core/document_merge.h"

class QWidget;

namespace taliro {

struct WindowMergeOutcome {
  bool merged = false;  // false: cancelled, or not one register (the user was told)
  MergeCounts counts;
  int conflicts = 0;
  bool undoCleared = false;  // our records were renumbered: the earlier undo history is gone
};

// base null: two-way. theirsName names the other copy in the dialog (UTF-8).
WindowMergeOutcome MergeIntoWindow(QWidget* parent, CTaliroDoc& doc, const DocumentData* base,
                                   const DocumentData& theirs, const std::string& theirsName);

// "от другото копие: нови 3, променени 1, изтрити 0" (translated, UTF-8).
std::string MergeCountsNote(const MergeCounts& counts);

}  // namespace taliro
