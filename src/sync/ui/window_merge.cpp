#include "sync/ui/window_merge.h"

namespace taliro {

// Placeholders until the window's merge lands.
WindowMergeOutcome MergeIntoWindow(QWidget*, CTaliroDoc&, const DocumentData*, const DocumentData&,
                                   const std::string&) {
  return {};
}

std::string MergeCountsNote(const MergeCounts&) { return {}; }

}  // namespace taliro
