#pragma once
// The rules of the directory chooser that need no window: what a typed path is, what "Open"
// and Enter make of it (with their questions and messages, in their order), completion of a
// unique prefix, and which message a failed creation gets from the kind of mount it was on.
// Paths are UTF-8 with "/" as the separator; a relative path counts from the shown directory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/prompter.h"

namespace taliro {

enum class PathKind {
  Missing,
  Directory,
  File,        // anything that exists and is not a directory
  BrokenLink,  // a symbolic link to nothing
  NoAccess,    // a directory that cannot be listed or entered, or a path through one
  FileInPath,  // a component before the last is a file
  TooLong,     // longer than the system takes
};

enum class DriveKind { Removable, Network, CdRom, Other };

struct DirEntry {
  std::string name;
  bool directory = false;  // a link counts as what it leads to
  bool operator==(const DirEntry&) const = default;
};

// What the chooser asks of the file system; tests put failures in. Nothing here opens a file
// that is not a directory: every type comes from stat or lstat, so a pipe, a device or a file
// of /proc whose reading waits for ever costs nothing.
class DirFileSystem {
 public:
  virtual ~DirFileSystem() = default;
  virtual PathKind Kind(const std::string& path) const = 0;
  // Creates the directory with every missing level; false when one cannot be made.
  virtual bool MakeDirs(const std::string& path) = 0;
  // Every entry of a directory but "." and "..", in no order; nothing when it cannot be read.
  virtual std::vector<DirEntry> List(const std::string& dir) const = 0;
  // The kind of the mount that holds an existing path.
  virtual DriveKind DriveKindOf(const std::string& existingPath) const = 0;
};

// The real one: POSIX calls, the mount table of /proc/self/mountinfo (or /proc/mounts) and
// the block devices' "removable" flag in /sys.
class PosixDirFileSystem final : public DirFileSystem {
 public:
  PathKind Kind(const std::string& path) const override;
  bool MakeDirs(const std::string& path) override;
  std::vector<DirEntry> List(const std::string& dir) const override;
  DriveKind DriveKindOf(const std::string& existingPath) const override;
};

// --- mount tables
struct MountEntry {
  std::string mountPoint;
  std::string fsType;
  std::string device;  // "major:minor" (mountinfo) or the source (mounts)
  bool readOnly = false;
};
// Reads either form: /proc/self/mountinfo or /proc/mounts (octal escapes undone).
std::vector<MountEntry> ParseMountTable(std::string_view text);
// The mount that holds an absolute path: the last listed of the longest mount points that
// are the path or one of its parents. Null when none is.
const MountEntry* MountHolding(const std::vector<MountEntry>& mounts, const std::string& path);
// Network and optical file systems by their type; Removable when the device is.
DriveKind DriveKindOfMount(const MountEntry& mount, bool deviceRemovable);
std::string CreationFailureMessage(DriveKind kind);

// --- paths
// "dir/" for an absolute path, lexically normal ("/a/./b/../c" → "/a/c/").
std::string AsFolder(std::string_view path);
// The typed text as an absolute path (not yet a folder).
std::string ResolveTyped(const std::string& shownFolder, const std::string& typed);
// The nearest parent of a path (or the path) that exists as a directory; "/" at worst.
std::string NearestExistingDirectory(const DirFileSystem& fs, const std::string& path);

// --- "Open" and Enter
enum class Trigger { Open, Enter };
// The directory the typed text chooses (a folder, ending with "/"), after asking whatever
// must be asked; nothing when a message was shown and the dialog stays as it is. An empty
// text chooses the shown folder.
std::optional<std::string> CheckTypedPath(DirFileSystem& fs, Prompter& prompter,
                                          const std::string& shownFolder, const std::string& typed,
                                          Trigger trigger);

// After the field changed by a key: the folder to move the dialog to at once, when the text
// ends with "/" and names an existing directory.
std::optional<std::string> NavigationTarget(const DirFileSystem& fs, const std::string& shownFolder,
                                            const std::string& typed);

// Whether the field goes back to what the user typed after the dialog moved to it.
bool KeepTypedAfterNavigation(const std::string& typed, const std::string& newFieldText);

struct Completion {
  std::string text;   // the typed text with the rest of the one matching name
  size_t selectFrom;  // the appended part, to the end, is selected
};
// Exactly one directory whose name begins with the last part of the text: that name, as it
// is on disk, completes it. Prefixes match case-sensitively, as the file system does.
std::optional<Completion> Complete(const DirFileSystem& fs, const std::string& shownFolder,
                                   const std::string& typed);

}  // namespace taliro
