#include "storage/safe_file.h"

// The one place of the core that talks to the system directly: nothing standard flushes a
// file or a folder to the disk.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "model/translate.h"
#include "storage/sibling_names.h"
#include "storage/system_errors.h"
#include "storage/user_names.h"

namespace taliro {
namespace {

constexpr int kMaxLinkHops = 40;
constexpr size_t kMaxWriteChunk = size_t{1} << 30;
constexpr size_t kRandomLength = 8;
// "." before the key, then "." and the random part and ".tmp".
constexpr size_t kTemporaryExtra = 1 + 1 + kRandomLength + 4;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string FolderOf(const std::string& path);

bool Fail(const std::string& path, int errorNumber, std::string& error) {
  std::string reason = SystemErrorReason(errorNumber, FileAction::Save);
  // "No such file" from a folder that is there (such as /proc): it takes no new files.
  struct stat folder;
  if (errorNumber == ENOENT && !path.empty() && ::stat(FolderOf(path).c_str(), &folder) == 0 &&
      S_ISDIR(folder.st_mode))
    reason = Tr("SafeFile", "в папката не могат да се създават файлове");
  error = Tr("SafeFile", "Файлът „") + path + Tr("SafeFile", "“ не може да бъде записан: ") +
          reason + ".";
  return false;
}

// Where the bytes really go: through any chain of symbolic links, also a dangling one, so that
// the link itself stays as it was.
bool ResolveTarget(const std::string& path, std::string& target, int& errorNumber) {
  std::string p = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        errorNumber = errno;
        return false;
      }
      target = p;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = p;
      return true;
    }
    std::vector<char> link(static_cast<size_t>(std::max<off_t>(st.st_size, 255)) + 1);
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<size_t>(n) >= link.size()) {
      errorNumber = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    const std::string to(link.data(), static_cast<size_t>(n));
    const size_t slash = p.rfind('/');
    p = (to.front() == '/' || slash == std::string::npos) ? to : p.substr(0, slash + 1) + to;
  }
  errorNumber = ELOOP;
  return false;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsLeftoverOf(std::string_view name, std::string_view key) {
  if (name.size() != key.size() + kTemporaryExtra || name[0] != '.' ||
      name.substr(1, key.size()) != key || name[1 + key.size()] != '.' ||
      name.substr(name.size() - 4) != ".tmp")
    return false;
  const std::string_view random = name.substr(2 + key.size(), kRandomLength);
  return std::all_of(random.begin(), random.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// What earlier saves of this file left when they were killed; a temporary file that a live
// writer holds locked is skipped, so two programs saving at once never hurt each other.
void RemoveLeftovers(const std::string& folder, std::string_view key) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsLeftoverOf(entry->d_name, key)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened, named;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

std::string RandomPart(std::mt19937& random) {
  std::string part(kRandomLength, 'x');
  for (char& c : part) c = kLetters[random() % (sizeof kLetters - 1)];
  return part;
}

// The temporary file while it is written: open, locked, and named once it has a name.
struct Temporary {
  int fd = -1;
  std::string path;  // empty while it has no name
};

// A hidden file beside the target, readable by nobody the old file did not allow, locked
// before anybody's clean-up can take it for a leftover.
bool CreateNamed(FileCalls& calls, const std::string& prefix, const std::string& base, mode_t mode,
                 std::mt19937& random, Temporary& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = prefix + TemporaryFileName(base, RandomPart(random));
    const int fd =
        calls.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // Between the creation and the lock another save's clean-up may have removed it.
    struct stat opened, named;
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev) {
      temp.fd = fd;
      temp.path = path;
      return true;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return false;
}

bool WriteAll(FileCalls& calls, int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const long n = calls.Write(fd, p, std::min(left, kMaxWriteChunk));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The content's pieces gathered into large writes; a piece as large as the buffer goes on its
// own, so bytes that are already whole in memory are not copied.
class FileSink final : public ByteSink {
 public:
  FileSink(FileCalls& calls, int fd) : calls_(calls), fd_(fd) {}
  bool Write(std::string_view bytes) override {
    if (failed_) return false;
    if (buffer_.size() - used_ < bytes.size() && !Drain()) return false;
    if (bytes.size() >= buffer_.size()) return Done(WriteAll(calls_, fd_, bytes));
    bytes.copy(buffer_.data() + used_, bytes.size());
    used_ += bytes.size();
    return true;
  }
  bool Finish() { return !failed_ && Drain(); }
  // The errno of the write that failed.
  int Error() const { return error_; }

 private:
  bool Drain() {
    const bool ok = WriteAll(calls_, fd_, std::string_view(buffer_.data(), used_));
    used_ = 0;
    return Done(ok);
  }
  bool Done(bool ok) {
    if (!ok) {
      failed_ = true;
      error_ = errno;
    }
    return ok;
  }

  static constexpr size_t kBuffer = size_t{1} << 20;
  FileCalls& calls_;
  int fd_;
  std::vector<char> buffer_ = std::vector<char>(kBuffer);
  size_t used_ = 0;
  bool failed_ = false;
  int error_ = 0;
};

// The content into the file; errno says why when it fails.
bool WriteContent(FileCalls& calls, int fd, const FileContent& content) {
  FileSink sink(calls, fd);
  const bool made = content(sink);
  if (sink.Finish() && made) return true;
  errno = sink.Error() != 0 ? sink.Error() : EIO;
  return false;
}

// A lost folder entry after a power cut is the system's business once the data is on disk;
// some file systems cannot flush a folder at all, so a failure here is not the save's.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// NotCreated: no temporary file could be made, so nothing was written at all.
enum class Outcome { Done, NotCreated, Failed, NoUnnamedFile };

// One attempt: with an unnamed temporary file, or with a named one from the start.
// modeOf: the file whose permissions the new one takes (a document's, for its copy), else the
// old file's.
Outcome WriteThrough(FileCalls& calls, const std::string& target, const FileContent& content,
                     const struct stat* old, const struct stat* modeOf, bool unnamed,
                     std::mt19937& random, int& errorNumber) {
  const std::string folder = FolderOf(target);
  const std::string prefix = target.substr(0, target.size() - FileNamePart(target).size());
  const std::string base(FileNamePart(target));
  const struct stat* permissions = modeOf ? modeOf : old;
  // Never wider than it will be, not even for the moment before the change below.
  const mode_t mode = permissions ? (permissions->st_mode & 0666) : 0666;

  Temporary temp;
  if (unnamed) {
    temp.fd = calls.Open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // Not every file system has them; the named way reports the real error if any.
    if (temp.fd < 0) return Outcome::NoUnnamedFile;
    ::flock(temp.fd, LOCK_EX);
  } else if (!CreateNamed(calls, prefix, base, mode, random, temp)) {
    errorNumber = errno;
    return Outcome::NotCreated;
  }

  bool ok = true;
  if (old) {
    // An owner other than ours can only be kept by a privileged user; otherwise the file
    // becomes ours, as with any program that saves by replacing.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      const int kept = ::fchown(temp.fd, old->st_uid, old->st_gid);
      static_cast<void>(kept);
    }
  }
  if (permissions) ok = ok && ::fchmod(temp.fd, permissions->st_mode & 07777) == 0;
  try {
    ok = ok && WriteContent(calls, temp.fd, content) && calls.Fsync(temp.fd) == 0;
  } catch (...) {
    if (!temp.path.empty()) calls.Unlink(temp.path.c_str());
    ::close(temp.fd);
    throw;
  }
  int savedErrno = errno;

  if (ok && unnamed) {
    // Named only now that it is whole; the old file stays where it is until the rename.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string path = prefix + TemporaryFileName(base, RandomPart(random));
      if (calls.Link(temp.fd, path.c_str()) == 0) {
        temp.path = path;
        break;
      }
      if (errno != EEXIST) break;
    }
    if (temp.path.empty()) {
      ::close(temp.fd);
      return Outcome::NoUnnamedFile;
    }
  }

  // The lock lives as long as one descriptor of the file does: the clean-up of another save
  // must not take the finished file for a leftover before it is renamed.
  const int lockFd = ::dup(temp.fd);
  if (::close(temp.fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && calls.Rename(temp.path.c_str(), target.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok && !temp.path.empty()) calls.Unlink(temp.path.c_str());
  if (lockFd >= 0) ::close(lockFd);
  if (!ok) {
    errorNumber = savedErrno;
    return Outcome::Failed;
  }
  return Outcome::Done;
}

}  // namespace

int FileCalls::Open(const char* path, int flags, unsigned mode) {
  return ::open(path, flags, static_cast<mode_t>(mode));
}
long FileCalls::Write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int FileCalls::Fsync(int fd) { return ::fsync(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::Link(int fd, const char* to) {
  // Without the privilege for the direct way, through the descriptor's entry under /proc.
  if (::linkat(fd, "", AT_FDCWD, to, AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return -1;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}
int FileCalls::Unlink(const char* path) { return ::unlink(path); }
int FileCalls::Access(const char* path, int mode) { return ::access(path, mode); }

std::string TemporaryFileName(std::string_view fileName, std::string_view random) {
  return "." + FileNameKey(fileName, kMaxFileNameBytes - kTemporaryExtra) + "." +
         std::string(random) + ".tmp";
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error) {
  FileCalls calls;
  return WriteFileSafely(path, bytes, error, calls);
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     FileCalls& calls) {
  WriteFailure failure = WriteFailure::None;
  return WriteFileSafely(path, bytes, error, calls, failure);
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     WriteFailure& failure) {
  FileCalls calls;
  return WriteFileSafely(path, bytes, error, calls, failure);
}

namespace {

// followLinks: the user's own document may be a link to where it really lies; a backup copy
// is replaced only where it stands, and only when it is the user's.
bool WriteSafely(const std::string& path, const FileContent& content, std::string& error,
                 FileCalls& calls, WriteFailure& failure, bool followLinks,
                 const std::string& modeOf = {}) {
  // Until the temporary file is open nothing has been written: the file cannot be created.
  failure = WriteFailure::CannotCreate;
  if (path.empty()) return Fail(path, ENOENT, error);
  std::string target = path;
  int errorNumber = 0;
  if (followLinks && !ResolveTarget(path, target, errorNumber))
    return Fail(path, errorNumber, error);

  struct stat old;
  const bool exists =
      (followLinks ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old)) == 0;
  const std::string refused =
      Tr("SafeFile", "Файлът „") + path + Tr("SafeFile", "“ не може да бъде записан: ");
  if (exists && S_ISDIR(old.st_mode)) return Fail(path, EISDIR, error);
  if (exists && S_ISLNK(old.st_mode)) {
    error =
        refused + Tr("SafeFile", "на мястото му има символна връзка и тя е оставена непокътната.");
    return false;
  }
  if (exists && !S_ISREG(old.st_mode)) {
    error = refused + Tr("SafeFile", "не е обикновен файл.");
    return false;
  }
  if (exists && !followLinks && old.st_uid != ::geteuid()) {
    error = refused + Tr("SafeFile", "файлът е на потребителя „") + UserName(old.st_uid) +
            Tr("SafeFile", "“ и е оставен непокътнат.");
    return false;
  }

  // Replacing goes by the folder's permissions, so a read-only file would be overwritten
  // without this check; the user made it read-only to keep it as it is. A read-only medium
  // says so itself.
  if (exists && calls.Access(target.c_str(), W_OK) != 0) return Fail(path, errno, error);
  if (exists && (old.st_mode & 0222) == 0) return Fail(path, EACCES, error);

  RemoveLeftovers(FolderOf(target),
                  FileNameKey(FileNamePart(target), kMaxFileNameBytes - kTemporaryExtra));

  struct stat like;
  const bool hasLike =
      !modeOf.empty() && ::stat(modeOf.c_str(), &like) == 0 && S_ISREG(like.st_mode);
  std::random_device seed;
  std::mt19937 random(seed());
  Outcome outcome = WriteThrough(calls, target, content, exists ? &old : nullptr,
                                 hasLike ? &like : nullptr, true, random, errorNumber);
  if (outcome == Outcome::NoUnnamedFile)
    outcome = WriteThrough(calls, target, content, exists ? &old : nullptr,
                           hasLike ? &like : nullptr, false, random, errorNumber);
  if (outcome != Outcome::Done) {
    if (outcome != Outcome::NotCreated) failure = WriteFailure::Unfinished;
    return Fail(path, errorNumber, error);
  }
  FlushFolder(FolderOf(target));
  error.clear();
  failure = WriteFailure::None;
  return true;
}

FileContent Whole(std::string_view bytes) {
  return [bytes](ByteSink& sink) { return sink.Write(bytes); };
}

}  // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     FileCalls& calls, WriteFailure& failure) {
  return WriteSafely(path, Whole(bytes), error, calls, failure, true);
}

bool WriteFileSafely(const std::string& path, const FileContent& content, std::string& error,
                     WriteFailure& failure) {
  FileCalls calls;
  return WriteSafely(path, content, error, calls, failure, true);
}

bool WriteFileSafely(const std::string& path, const FileContent& content, std::string& error,
                     FileCalls& calls, WriteFailure& failure) {
  return WriteSafely(path, content, error, calls, failure, true);
}

bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       WriteFailure& failure) {
  FileCalls calls;
  return WriteBackupSafely(path, bytes, error, calls, failure);
}

bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       FileCalls& calls, WriteFailure& failure) {
  return WriteSafely(path, Whole(bytes), error, calls, failure, false);
}

bool WriteBackupSafely(const std::string& path, const FileContent& content, std::string& error,
                       WriteFailure& failure) {
  FileCalls calls;
  return WriteSafely(path, content, error, calls, failure, false);
}

bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       WriteFailure& failure, const std::string& documentPath) {
  FileCalls calls;
  return WriteSafely(path, Whole(bytes), error, calls, failure, false, documentPath);
}

bool WriteBackupSafely(const std::string& path, const FileContent& content, std::string& error,
                       WriteFailure& failure, const std::string& documentPath) {
  FileCalls calls;
  return WriteSafely(path, content, error, calls, failure, false, documentPath);
}

bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       FileCalls& calls, WriteFailure& failure, const std::string& documentPath) {
  return WriteSafely(path, Whole(bytes), error, calls, failure, false, documentPath);
}

}  // namespace taliro
