#pragma once
// What a path names, asked before a file is written there or a small file is read from it: a
// new file must never take the place of a device, a pipe or a folder, and reading a pipe
// nobody writes into must not wait.

#include <cstddef>
#include <optional>
#include <string>

#include "storage/system_errors.h"

namespace taliro {

// Through symbolic links. Nothing when path names nothing yet or an ordinary file (also when
// it cannot be told: the writer or the reader then says why).
std::optional<SpecialFile> SpecialFileAt(const std::string& path);

// Whether both paths name one existing file (device and inode, links followed).
bool NamesSameFile(const std::string& a, const std::string& b);

// Whether the ordinary file at path holds a Taliro document: its first 8 bytes are a version
// of the document file from 1.0 on (the older layouts, the current one, a newer program's), or
// the whole file reads as a document.
bool HoldsTaliroDocument(const std::string& path);

struct SmallFileRead {
  enum class Status { Ok, CannotOpen, TooLarge };
  Status status = Status::CannotOpen;
  std::string bytes;
  std::string reason;  // for CannotOpen, in the form of SystemErrorReason
};

// An ordinary file's bytes, up to limit. A folder, a pipe or a device is refused without
// being read, so nothing waits for a writer.
SmallFileRead ReadSmallFile(const std::string& path, size_t limit);

}  // namespace taliro
