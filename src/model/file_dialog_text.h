#pragma once
// The file dialogs' texts: filters are written the way the rest of the program states them
// ("Name (*.ext)|*.ext|...||"); the dialogs want "Name (*.ext);;...".

#include <string>
#include <string_view>

namespace taliro {

// Each name keeps its text; its patterns come from the pattern field (";" becomes a blank),
// so a name whose own "(...)" disagrees with the patterns gets the true ones instead.
std::string ToQtFileFilter(std::string_view barFilter);

// Adds "." + ext when the file name has no dot at all (an empty ext adds nothing).
std::string AppendDefaultExtension(const std::string& path, std::string_view ext);

}  // namespace taliro
