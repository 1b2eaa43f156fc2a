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

// Names of categories and currencies are looked up in merged (the result of the merge, which
// holds both copies' catalogue).
ConflictTexts DescribeConflict(const MergeConflict& conflict, const DocumentData& merged);

}  // namespace taliro
