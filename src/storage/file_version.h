#pragma once
// Which version of a file a window holds: what tells that the file was changed under it (a
// sync program, another machine, another program) since it was last read or written.

#include <cstdint>
#include <string>
#include <string_view>

namespace taliro {

// Device, inode, size and time of change say cheaply that nothing happened; the bytes' hash
// tells a touched or copied file from a changed one.
struct FileVersion {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t changedNs = 0;
  uint64_t hash = 0;

  bool operator==(const FileVersion&) const = default;
};

// Within one run of the program.
uint64_t BytesHash(std::string_view bytes);

// The version of the file at path that holds bytes (just read or written there). False when
// path names no ordinary file.
bool VersionOfFile(const std::string& path, std::string_view bytes, FileVersion& version);

struct DiskState {
  enum class Kind {
    Same,        // as known (perhaps touched or copied: version follows it)
    Changed,     // other bytes: in bytes
    Vanished,    // nothing at path
    Unreadable,  // reason says why (UTF-8)
  };
  Kind kind = Kind::Same;
  FileVersion version;  // what is at path now (Same, Changed)
  std::string bytes;    // Changed
  std::string reason;   // Unreadable
};

// What stands at path compared with known. The file is read only when its device, inode,
// size or time of change differ, through the gate (an ordinary file only), up to limit.
DiskState CheckFileVersion(const std::string& path, const FileVersion& known, uint64_t limit);

}  // namespace taliro
