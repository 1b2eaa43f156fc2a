#pragma once
// Names of the small files we keep beside a document (its temporary file while it is saved,
// its in-use mark). They are made from the document's name, so that each document finds its
// own, and must fit the 255 bytes a file name may have whatever the document's name is.

#include <cstddef>
#include <string>
#include <string_view>

namespace taliro {

inline constexpr size_t kMaxFileNameBytes = 255;

// The file name itself when it has at most room bytes; otherwise its start (cut between
// characters of UTF-8) followed by "~" and eight hex digits of a hash of the whole name, room
// bytes in all. Two long names that start alike get different keys.
std::string FileNameKey(std::string_view fileName, size_t room);

// The part after the last '/', and the part up to and including it ("" without one).
std::string_view FileNamePart(std::string_view path);
std::string_view FolderPart(std::string_view path);

}  // namespace taliro
