#pragma once
// The settings of the document sequences (DocumentManager).

#include "model/setting.h"
#include "model/settings.h"

namespace taliro {

// Not 0: every change is saved at once.
inline constexpr IntSetting kAutoSaveSetting{kSettingsSection, "AutoSave", 0};
// Not 0: the last file used opens at the start.
inline constexpr IntSetting kAutoOpenSetting{kSettingsSection, "AutoOpen", 0};
// The path of the document last opened or saved.
inline constexpr TextSetting kLastFileUsedSetting{kSettingsSection, "LastFileUsed", ""};
// Where the backup copies go: a directory ending with the path separator; empty = beside the
// document.
inline constexpr TextSetting kBackupDirSetting{kSettingsSection, "BackupDir", ""};

}  // namespace taliro
