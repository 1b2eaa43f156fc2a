#pragma once
// The desktop program's settings file as taliro-cli reads it for --profile: one section of the
// INI file the desktop writes, without Qt.

#include <string>
#include <string_view>

#include "model/settings_store.h"

namespace taliro {

// $XDG_CONFIG_HOME (or ~/.config) + "/Velmora Software Solutions/Taliro.conf".
std::string DesktopSettingsPath();

// The keys and values of one section into store; false when the file cannot be read.
bool ReadSettingsSection(const std::string& path, std::string_view section,
                         MemorySettingsStore& store);

}  // namespace taliro
