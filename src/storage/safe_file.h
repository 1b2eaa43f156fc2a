#pragma once
// Replacing a file so that a failure never leaves it damaged: a temporary file in the same
// folder, flushed to disk, renamed over the old one, the folder flushed too.

#include <string>
#include <string_view>

namespace taliro {

// On failure the old file is untouched, the temporary file is gone and error says why (UTF-8).
// The new file keeps the old one's permissions; a symbolic link keeps pointing where it did
// (its target is replaced).
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace taliro
