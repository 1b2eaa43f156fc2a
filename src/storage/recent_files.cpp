/*
 * Works on a copy of the list and compares paths as exact strings, so two spellings of one file
 * stay two entries.
 */
#include "storage/recent_files.h"

#include <algorithm>

#include "model/settings.h"

namespace taliro {

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path) {
  // Removed before the insert, so a path already listed moves to the front.
  files = WithoutRecentFile(std::move(files), path);
  files.insert(files.begin(), path);
  if (files.size() > static_cast<size_t>(kRecentFileCount)) files.resize(kRecentFileCount);
  return files;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> files,
                                           const std::string& path) {
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  return files;
}

}  // namespace taliro
