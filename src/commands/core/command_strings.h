#pragma once
// Each command's string: the status-bar prompt, optionally followed by "\n" and the tooltip
// of its toolbar button. UTF-8.

#include <string>
#include "model/translate.h"

namespace taliro {

// Empty for commands without a string.
const char* CommandString(int id);
// The part before "\n" (the whole string when there is none).
std::string CommandPrompt(int id);
// The part after "\n"; empty when there is none, and then the button shows no tooltip.
std::string CommandTooltip(int id);

// The message pane while no prompt is shown.
inline constexpr const char* kReadyText =
    QT_TRANSLATE_NOOP("CommandStrings", "Taliro е в състояние на готовност ...");

}  // namespace taliro
