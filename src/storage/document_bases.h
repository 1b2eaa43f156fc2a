#pragma once
// The versions of each document this user last read or wrote, kept in the user's cache as
// the base of a later merge: the last two per document, bounded in total size.

#include <string>
#include <string_view>
#include <vector>

namespace taliro {

// $XDG_CACHE_HOME/taliro/bases (or ~/.cache/taliro/bases).
std::string DefaultBasesFolder();

class DocumentBases {
 public:
  explicit DocumentBases(std::string folder = DefaultBasesFolder());
  // Keeps bytes as the newest version of the document at documentPath (its full path is the
  // key). False with error (UTF-8) when it could not: the caller goes on without.
  bool Keep(const std::string& documentPath, std::string_view bytes, std::string& error);
  // The kept versions of the document, newest first (file bytes); none when unreadable.
  std::vector<std::string> Versions(const std::string& documentPath) const;

 private:
  std::string folder_;
};

}  // namespace taliro
