#pragma once
// Which desktop calculator F9 starts: the one the setting names, else the first of the
// common ones found on the search path.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/prompter.h"
#include "model/settings_store.h"

namespace taliro {

// Section "Settings", key "Calculator": a program name or path; empty looks for one.
inline constexpr std::string_view kCalculatorKey = "Calculator";
// In the order they are looked for.
std::vector<std::string> KnownCalculators();

// The program to start, as a full path; nothing when none is found. searchPath is in the
// form of PATH (directories separated by ':').
std::optional<std::string> FindCalculator(const SettingsStore& store,
                                          const std::string& searchPath);

// What the user sees when there is none.
Message CalculatorMissing();

}  // namespace taliro
