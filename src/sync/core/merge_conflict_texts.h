#pragma once
// What the conflict dialog shows of one conflict: what it is about, what each copy holds and
// when that was last changed. UTF-8; the record texts come from Windows-1251.

#include <string>

#include "model/document_data.h"
#include "sync/core/document_merge.h"

namespace taliro {

struct ConflictTexts {
  std::string what;
  std::string ours;
  std::string oursChanged;  // empty where the kind has no time of change
  std::string theirs;
  std::string theirsChanged;
};

// The latest change of each copy (of any of its records): what the merge proposes by for a
// category, a currency or the password, which have no time of their own.
struct CopyTimes {
  DateTime ours;
  DateTime theirs;
};
CopyTimes LatestChanges(const DocumentData& ours, const DocumentData& theirs);

// Names of categories and currencies are looked up in merged (the result of the merge, which
// holds both copies' catalogue). A conflict without a time of its own is given its copy's.
ConflictTexts DescribeConflict(const MergeConflict& conflict, const DocumentData& merged,
                               const CopyTimes& times = {});

}  // namespace taliro
