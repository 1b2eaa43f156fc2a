#pragma once
// The versions of each document this user last read or wrote, kept in the user's cache as
// the base of a later merge: the last two per document, bounded in total size.
//
// The folder is the user's own (0700, refused when it is a link or another user's); each
// version is one file (0600) named by a hash of the document's full path, `HASH.1` the newest
// and `HASH.2` the one before, and it begins with that path, so a version is only ever given
// back for its own document. Files of other names are left alone and not counted. The plan
// beside the document (`home.tlr.plan`) when it is kept is kept in the same file, so that a
// merge finds the plan of the same moment as the document.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/plan.h"
#include "storage/safe_file.h"

namespace taliro {

// $XDG_CACHE_HOME/taliro/bases (or ~/.cache/taliro/bases); "" when neither is known.
std::string DefaultBasesFolder();

// Two versions of a large register fit; the oldest versions go first past it.
inline constexpr uint64_t kDefaultBasesBound = uint64_t{256} << 20;

// The key of a document: its path made absolute, with links resolved where it exists.
std::string BaseKeyPath(const std::string& documentPath);

struct KeptVersion {
  std::string document;  // the file's bytes
  bool hadPlan = false;  // whether a plan lay beside it (none: its plan was empty)
  std::string plan;      // the companion's bytes
};

// The plan kept with version (an empty one when none lay beside it); nullopt when it cannot
// be read. documentPath: the document it was kept for.
std::optional<Plan> PlanKeptWith(const KeptVersion& version, const std::string& documentPath);

class DocumentBases {
 public:
  explicit DocumentBases(std::string folder = DefaultBasesFolder(),
                         uint64_t bound = kDefaultBasesBound);
  // Keeps bytes as the newest version of the document at documentPath (its full path is the
  // key); the same bytes as the newest kept change nothing. False with error (UTF-8) when it
  // could not: the caller goes on without.
  bool Keep(const std::string& documentPath, std::string_view bytes, std::string& error);
  // The same with the bytes made as they are written (a large register never lies in memory
  // whole); content may be asked more than once.
  bool Keep(const std::string& documentPath, const FileContent& content, std::string& error);
  // The kept versions of the document, newest first (file bytes); none when unreadable.
  std::vector<std::string> Versions(const std::string& documentPath) const;
  // The same with the plan kept beside each.
  std::vector<KeptVersion> KeptVersions(const std::string& documentPath) const;

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  uint64_t bound_;
};

}  // namespace taliro
