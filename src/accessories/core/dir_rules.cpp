/*
 * Turns the text typed for a folder into an absolute path ending in a slash, offers to create a
 * folder that is missing, and completes partly typed names. CheckTypedPath goes from Kind to the
 * question, then to MakeDirs; when creation fails, the nearest existing directory is looked up in
 * the mount table and the kind of drive there picks the message. The decisions use the file system
 * and prompter handed in, and PosixDirFileSystem answers with POSIX calls. Nothing is remembered
 * between calls, so each one asks the disk anew.
 */
#include "accessories/core/dir_rules.h"
#include "model/translate.h"
#include "storage/file_kinds.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace taliro {

namespace {

// QT_TRANSLATE_NOOP marks the text for the translation tools and leaves it as it is; the
// translation happens where CheckTypedPath calls Translated.
constexpr const char* kNotValid = QT_TRANSLATE_NOOP("DirRules", "\nТова не е валидна директория.");

// Reads the length of each character from its first byte, then checks that many continuation
// bytes. Bytes C0 and C1 are refused because they could start only overlong forms, and those above
// F4 because they lie past U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    if (c < 0x80)
      extra = 0;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
      extra = 1;
    else if ((c & 0xF0) == 0xE0)
      extra = 2;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
      extra = 3;
    else
      return false;
    // The last continuation byte is at i + extra, so a character cut off by the end of the text is
    // refused before the loop reads past it.
    if (extra > 0 && i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  // U+FFFD stands in for bytes a name had that were not UTF-8: no such path can be opened.
  return s.find("\xEF\xBF\xBD") == std::string_view::npos;
}

// Mount tables write a space in a path as \040: 0*64 + 4*8 + 0 = 32. A backslash without three
// octal digits after it is copied as it stands.
std::string Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '7'; })) {
        out.push_back(
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// Splits at white space and must run before Unescape, or a mount point with a space in its name
// would fall into two fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string f;
  while (in >> f) fields.push_back(f);
  return fields;
}

// Compares whole items between commas: "rw,errors=remount-ro" does not have the option "ro",
// though the text contains it.
bool HasOption(const std::string& options, const char* option) {
  std::istringstream in(options);
  std::string o;
  while (std::getline(in, o, ','))
    if (o == option) return true;
  return false;
}

// The system's own tables, read through the gate like every file (empty when unreadable).
std::string SystemTable(const std::string& path) {
  // 16 * 1,048,576 = 16,777,216 bytes. A read with any status but Ok becomes an empty string,
  // which DriveKindOf takes as a sign to try its second path.
  constexpr uint64_t kLimit = uint64_t{16} << 20;
  WholeFileRead read = ReadWholeFile(path, kLimit, PipeUse::Refuse);
  return read.status == WholeFileRead::Status::Ok ? std::move(read.bytes) : std::string();
}

Message Ok(std::string text) { return {std::move(text), "", MsgButtons::Ok, MsgIcon::None}; }

}  // namespace

// ------------------------------------------------------------------ mount tables

std::vector<MountEntry> ParseMountTable(std::string_view text) {
  std::vector<MountEntry> mounts;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Fields(line);
    // The number of optional fields before the "-" varies, so the type and source are counted from
    // it. In "25 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw" it has index 7 and the type index 8.
    const auto dash = std::find(f.begin(), f.end(), "-");
    if (f.size() >= 10 && dash != f.end() && dash - f.begin() >= 6 && f.end() - dash >= 3) {
      // mountinfo: id parent major:minor root mount-point options ... - type source super
      const std::string& super = *(dash + 3);
      // Either list can make the mount read-only: the first belongs to this mount point, the
      // second to the whole file system. The device here is the number pair, such as 8:2.
      mounts.push_back({Unescape(f[4]), Unescape(*(dash + 1)), f[2],
                        HasOption(f[5], "ro") || HasOption(super, "ro")});
    } else if (f.size() >= 4) {
      // mounts: source mount-point type options dump pass
      mounts.push_back({Unescape(f[1]), Unescape(f[2]), Unescape(f[0]), HasOption(f[3], "ro")});
    }
  }
  return mounts;
}

// The longest mount point that contains the path wins, and of equal ones the later, since a later
// mount hides the earlier. The result points into mounts and lives no longer than that vector; it
// is null when nothing matches.
const MountEntry* MountHolding(const std::vector<MountEntry>& mounts, const std::string& path) {
  const MountEntry* best = nullptr;
  for (const MountEntry& m : mounts) {
    std::string point = m.mountPoint;
    while (point.size() > 1 && point.back() == '/') point.pop_back();
    // The character after the prefix must be a slash or the end, so "/mnt/usb" does not hold
    // "/mnt/usb2/a".
    const bool holds = point == "/" || (path.compare(0, point.size(), point) == 0 &&
                                        (path.size() == point.size() || path[point.size()] == '/'));
    if (holds && (!best || point.size() >= best->mountPoint.size())) best = &m;
  }
  return best;
}

// The file system type is judged before the removable flag, so a disc in a removable drive is
// still CdRom.
DriveKind DriveKindOfMount(const MountEntry& mount, bool deviceRemovable) {
  static const char* const kNetwork[] = {
      "nfs",        "nfs4",       "cifs",           "smb3",        "smbfs",    "ncpfs",
      "afs",        "9p",         "ceph",           "glusterfs",   "sshfs",    "davfs",
      "fuse.sshfs", "fuse.davfs", "fuse.glusterfs", "fuse.rclone", "fuse.s3fs"};
  for (const char* type : kNetwork)
    if (mount.fsType == type) return DriveKind::Network;
  if (mount.fsType == "iso9660" || mount.fsType == "udf") return DriveKind::CdRom;
  if (deviceRemovable) return DriveKind::Removable;
  return DriveKind::Other;
}

std::string CreationFailureMessage(DriveKind kind) {
  switch (kind) {
    case DriveKind::Removable:
      return Tr("DirRules",
                "Не можете да създадете тази директория.\nМедията е защитена от запис.");
    case DriveKind::Network:
      return Tr("DirRules", "Нямате права за създаване на директория\nв тази мрежа.");
    case DriveKind::CdRom:
      return Tr(
          "DirRules",
          "Не можете да създадете тази директория,\nзащото CD-ROM устройството позволява само "
          "четене.");
    case DriveKind::Other: break;
  }
  return Tr("DirRules", "Нямате права за\nсъздаване на тази директория.");
}

// ------------------------------------------------------------------ the real file system

PathKind PosixDirFileSystem::Kind(const std::string& path) const {
  // PATH_MAX counts the closing null, so a path of exactly that many characters is already too
  // long.
  if (path.size() >= PATH_MAX) return PathKind::TooLong;
  struct stat st {};
  // lstat sees the link itself, which tells a link with no target (BrokenLink) from a name that
  // does not exist (Missing); stat would fail alike for both.
  if (lstat(path.c_str(), &st) != 0) {
    switch (errno) {
      case ENAMETOOLONG: return PathKind::TooLong;
      case EACCES: return PathKind::NoAccess;
      case ENOTDIR: return PathKind::FileInPath;
      case ELOOP: return PathKind::BrokenLink;
      default: return PathKind::Missing;
    }
  }
  // For a link, stat replaces st with the target's data, so the checks below judge what the link
  // leads to.
  if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) return PathKind::BrokenLink;
  if (!S_ISDIR(st.st_mode)) return PathKind::File;
  // Listing a directory needs the read right and reaching its entries the execute right.
  if (access(path.c_str(), R_OK | X_OK) != 0) return PathKind::NoAccess;
  return PathKind::Directory;
}

// Makes one level at a time: for "/a/b" the empty text before the first slash is skipped, then
// "/a" and "/a/b" are made. Levels made before a failure stay on the disk.
bool PosixDirFileSystem::MakeDirs(const std::string& path) {
  std::string level;
  size_t from = 0;
  while (from <= path.size()) {
    const size_t slash = path.find('/', from);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    level = path.substr(0, end);
    from = end + 1;
    if (level.empty()) continue;
    if (mkdir(level.c_str(), 0777) == 0) continue;
    // EEXIST is also given for a file of that name, so stat must confirm a directory; a link to
    // one will do.
    if (errno != EEXIST) return false;
    struct stat st {};
    if (stat(level.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  }
  return true;
}

std::vector<DirEntry> PosixDirFileSystem::List(const std::string& dir) const {
  std::vector<DirEntry> entries;
  // O_DIRECTORY refuses anything else before it is opened.
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return entries;
  DIR* d = fdopendir(fd);
  // On success the stream owns fd and closedir closes it; only when fdopendir fails must it be
  // closed here.
  if (!d) {
    close(fd);
    return entries;
  }
  while (const dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    bool isDir = e->d_type == DT_DIR;
    // Some file systems give no type, and a link's own type says nothing of its target. With flags
    // 0 fstatat follows the link, so a link to a directory counts as one and a broken link does
    // not.
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st {};
      isDir = fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back({std::move(name), isDir});
  }
  closedir(d);
  return entries;
}

DriveKind PosixDirFileSystem::DriveKindOf(const std::string& existingPath) const {
  std::string table = SystemTable("/proc/self/mountinfo");
  if (table.empty()) table = SystemTable("/proc/mounts");
  const std::vector<MountEntry> mounts = ParseMountTable(table);
  char resolved[PATH_MAX];
  // Mount points are real paths, so links are resolved first; otherwise a link to another drive
  // would be matched to the drive that holds the link.
  const std::string path = realpath(existingPath.c_str(), resolved) ? resolved : existingPath;
  const MountEntry* mount = MountHolding(mounts, path);
  if (!mount) return DriveKind::Other;
  bool removable = false;
  if (mount->device.find(':') != std::string::npos) {
    const std::string base = "/sys/dev/block/" + mount->device;
    std::string flag = SystemTable(base + "/removable");
    // A partition has no such file of its own; its folder in /sys lies inside that of the whole
    // disk, where the flag is.
    if (flag.empty()) flag = SystemTable(base + "/../removable");
    removable = !flag.empty() && flag[0] == '1';
  }
  return DriveKindOfMount(*mount, removable);
}

// ------------------------------------------------------------------ paths

std::string AsFolder(std::string_view path) {
  // Works on the text alone, without asking the disk: "home/x/../y" becomes "home/y" and, with the
  // slashes added below, "/home/y/".
  std::string normal = std::filesystem::path(std::string(path)).lexically_normal().string();
  if (normal.empty()) normal = "/";
  if (normal.empty() || normal[0] != '/') normal.insert(0, "/");
  if (normal.back() != '/') normal.push_back('/');
  return normal;
}

// Joins without adding a separator, so shownFolder must end in a slash, as the results of AsFolder
// do.
std::string ResolveTyped(const std::string& shownFolder, const std::string& typed) {
  if (!typed.empty() && typed[0] == '/') return typed;
  return shownFolder + typed;
}

// Cuts the last name off each time: "/a/b/" becomes "/a/b", then "/a/". The root ends the loop and
// is returned unchecked.
std::string NearestExistingDirectory(const DirFileSystem& fs, const std::string& path) {
  std::string p = AsFolder(path);
  while (p != "/") {
    if (fs.Kind(p) == PathKind::Directory) return p;
    p.pop_back();
    p.erase(p.rfind('/') + 1);
  }
  return p;
}

// ------------------------------------------------------------------ "Open" and Enter

std::optional<std::string> CheckTypedPath(DirFileSystem& fs, Prompter& prompter,
                                          const std::string& shownFolder, const std::string& typed,
                                          Trigger trigger) {
  if (typed.empty()) return shownFolder;
  if (typed == "/") return std::string("/");
  if (!IsValidUtf8(typed)) {
    prompter.Show(Ok(typed + Translated("DirRules", kNotValid)));
    return std::nullopt;
  }
  // The slashes at the end come off next, as lstat on "notes.txt/" fails with ENOTDIR and the user
  // would read that a part of the path is a file.
  std::string path = ResolveTyped(shownFolder, typed);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  switch (fs.Kind(path)) {
    case PathKind::Directory: return AsFolder(path);
    case PathKind::File:
      prompter.Show(Ok(typed + Tr("DirRules", "\nТова е файл, не директория.")));
      return {};
    case PathKind::FileInPath:
      prompter.Show(Ok(typed + Tr("DirRules", "\nЧаст от пътя е файл, не директория.")));
      return {};
    case PathKind::BrokenLink:
      prompter.Show(Ok(typed + Tr("DirRules", "\nТова е връзка, която не води до директория.")));
      return {};
    case PathKind::NoAccess:
      prompter.Show(Ok(typed + Tr("DirRules", "\nНямате права за достъп до тази директория.")));
      return {};
    case PathKind::TooLong:
      prompter.Show(Ok(typed + Tr("DirRules", "\nПътят е твърде дълъг.")));
      return {};
    case PathKind::Missing: break;
  }
  const std::string question =
      trigger == Trigger::Open
          ? typed +
                Tr("DirRules", "\nТази директория не съществува.\n\nЖелаете ли да бъде създадена?")
          : typed + "\nThis folder does not exist.\n\nDo you want to create it?";
  if (prompter.Show({question, "", MsgButtons::YesNo, MsgIcon::None}) != MsgResult::Yes) return {};
  // Kind is asked again because a new folder that cannot be listed or entered is no use as a
  // result.
  if (fs.MakeDirs(path) && fs.Kind(path) == PathKind::Directory) return AsFolder(path);
  // The folder itself may not exist, so the drive is judged by its nearest existing parent.
  prompter.Show(Ok(CreationFailureMessage(fs.DriveKindOf(NearestExistingDirectory(fs, path)))));
  return std::nullopt;
}

// Acts only once the text ends in a slash and shows no message, so it suits text still being
// typed.
std::optional<std::string> NavigationTarget(const DirFileSystem& fs, const std::string& shownFolder,
                                            const std::string& typed) {
  if (typed.empty() || typed.back() != '/' || !IsValidUtf8(typed)) return std::nullopt;
  const std::string path = ResolveTyped(shownFolder, typed);
  if (fs.Kind(path) != PathKind::Directory) return std::nullopt;
  return AsFolder(path);
}

// With the new text "/home/u/", both "/home/u" and "/home/u/" are dropped as saying the same,
// while "/home/x" is kept.
bool KeepTypedAfterNavigation(const std::string& typed, const std::string& newFieldText) {
  return !typed.empty() && typed[0] != '.' && typed != newFieldText && typed + "/" != newFieldText;
}

std::optional<Completion> Complete(const DirFileSystem& fs, const std::string& shownFolder,
                                   const std::string& typed) {
  if (typed.empty() || typed.back() == '/' || !IsValidUtf8(typed)) return std::nullopt;
  const size_t slash = typed.rfind('/');
  const std::string part = slash == std::string::npos ? typed : typed.substr(slash + 1);
  // For "/ho" the part is "ho" and the directory "/"; for "ho" alone it is the shown folder.
  const std::string dir =
      ResolveTyped(shownFolder, slash == std::string::npos ? "" : typed.substr(0, slash + 1));
  if (fs.Kind(dir) != PathKind::Directory) return std::nullopt;
  std::optional<std::string> match;
  for (const DirEntry& entry : fs.List(dir)) {
    const std::string& name = entry.name;
    // Files and unreadable names are passed over before counting, so they cannot make a single
    // matching directory ambiguous.
    if (!entry.directory || name.compare(0, part.size(), part) != 0 || !IsValidUtf8(name)) continue;
    if (match) return std::nullopt;  // more than one
    match = name;
  }
  if (!match || match->size() == part.size()) return std::nullopt;
  // The second value is where the added part begins: "/ho" with the match "home" gives "/home" and
  // 3.
  return Completion{typed + match->substr(part.size()), typed.size()};
}

}  // namespace taliro
