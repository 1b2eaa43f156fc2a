#pragma once
// Cell texts on taliro-cli's one-line-per-row output.

#include <string>
#include <string_view>

namespace taliro::cli {

// A document text (Windows-1251) as UTF-8 onto the end of out, with a tab, line break or
// backslash inside it written as "\t", "\n", "\r" or "\\", so it cannot break the line or its
// columns.
void AppendCell(std::string& out, std::string_view bytes);

// Whether a figure's text (an amount, a total) is the "—" of a figure that cannot be shown.
bool IsUnshownFigure(const std::string& bytes);
// Said once on stderr when the output shows such a figure, so a script can tell a "—" from data.
std::string UnshownFiguresNote(const std::string& path);

}  // namespace taliro::cli
