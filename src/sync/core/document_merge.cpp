#include "sync/core/document_merge.h"

namespace taliro {

// Placeholder until the merge lands: takes ours.
MergeResult MergeDocuments(const DocumentData*, const DocumentData& ours, const DocumentData&,
                           const Plan*, const Plan* oursPlan, const Plan*) {
  MergeResult result;
  result.document = ours;
  if (oursPlan) result.plan = *oursPlan;
  return result;
}

void ResolveMerge(MergeResult&, const std::vector<MergeSide>&) {}

std::optional<DocumentData> FindMergeBase(const std::vector<std::string>&, const DocumentData&,
                                          const DocumentData&) {
  return std::nullopt;
}

}  // namespace taliro
