#pragma once
// The copies of a document that sync programs leave beside it when both machines changed it:
// Syncthing's "home.sync-conflict-YYYYMMDD-HHMMSS-XXXXXXX.tlr", Nextcloud's
// "home (conflicted copy YYYY-MM-DD HHMMSS).tlr" and Dropbox's
// "home (… conflicted copy YYYY-MM-DD).tlr".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/setting.h"

namespace taliro {

enum class SyncProgram { Syncthing, Nextcloud, Dropbox };

// "Syncthing", "Nextcloud", "Dropbox".
const char* SyncProgramName(SyncProgram program);

// Which program made fileName as a conflict copy of documentName (both names without folder),
// or nothing when it is none.
std::optional<SyncProgram> ConflictCopyOf(std::string_view documentName, std::string_view fileName);

struct ConflictCopy {
  std::string path;
  SyncProgram program = SyncProgram::Syncthing;
};

// The conflict copies beside the document at documentPath (ordinary files only), by name; none
// when its folder cannot be read.
std::vector<ConflictCopy> FindConflictCopies(const std::string& documentPath);

// The copies the user said not to be asked about again ("Не питай за това копие") or merged:
// full paths, one a line, the latest last.
inline constexpr TextSetting kUnaskedConflictCopiesSetting{"Sync", "UnaskedConflictCopies", ""};
// How many of them are kept; the oldest go first.
inline constexpr size_t kUnaskedConflictCopiesKept = 50;

bool IsUnaskedConflictCopy(const SettingsStore& store, const std::string& copyPath);
void RememberUnaskedConflictCopy(SettingsStore& store, const std::string& copyPath);

}  // namespace taliro
