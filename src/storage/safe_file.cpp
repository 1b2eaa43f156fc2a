#include "storage/safe_file.h"

// The one place of the core that talks to the system directly: nothing standard flushes a
// file or a folder to the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

namespace taliro {
namespace {

constexpr int kMaxLinkHops = 40;
constexpr size_t kMaxWriteChunk = size_t{1} << 30;

std::string Reason(int error) {
  switch (error) {
    case ENOSPC: return "няма място на диска";
    case EDQUOT: return "квотата на диска е изчерпана";
    case EACCES:
    case EPERM: return "няма права за запис";
    case EROFS: return "носителят е само за четене";
    case ENOENT: return "папката не съществува";
    case ENOTDIR: return "част от пътя не е папка";
    case EISDIR: return "това е папка, а не файл";
    case ELOOP: return "твърде много символни връзки";
    case EIO: return "грешка на диска";
    default: return std::strerror(error);
  }
}

bool Fail(const std::string& path, int errorNumber, std::string& error) {
  error = "Файлът „" + path + "“ не може да бъде записан: " + Reason(errorNumber) + ".";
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

// A new file beside the target, readable by nobody the old file did not allow.
int CreateTemporary(FileCalls& calls, const std::string& target, mode_t mode,
                    std::string& tempPath) {
  const size_t slash = target.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::random_device seed;
  std::mt19937 random(seed());
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(8, 'x');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    tempPath = prefix + "." + base + "." + suffix + ".tmp";
    const int fd = calls.Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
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

// A lost folder entry after a power cut is the system's business once the data is on disk;
// some file systems cannot flush a folder at all, so a failure here is not the save's.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int FileCalls::Open(const char* path, int flags, unsigned mode) {
  return ::open(path, flags, static_cast<mode_t>(mode));
}
long FileCalls::Write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int FileCalls::Fsync(int fd) { return ::fsync(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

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

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     FileCalls& calls, WriteFailure& failure) {
  // Until the temporary file is open nothing has been written: the file cannot be created.
  failure = WriteFailure::CannotCreate;
  if (path.empty()) return Fail(path, ENOENT, error);
  std::string target;
  int errorNumber = 0;
  if (!ResolveTarget(path, target, errorNumber)) return Fail(path, errorNumber, error);

  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Fail(path, EISDIR, error);
  if (exists && !S_ISREG(old.st_mode)) {
    error = "Файлът „" + path + "“ не може да бъде записан: не е обикновен файл.";
    return false;
  }

  // Replacing goes by the folder's permissions, so a read-only file would be overwritten
  // without this check; the user made it read-only to keep it as it is.
  if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    return Fail(path, EACCES, error);

  const mode_t mode = exists ? (old.st_mode & 0666) : 0666;
  std::string temp;
  const int fd = CreateTemporary(calls, target, mode, temp);
  if (fd < 0) return Fail(path, errno, error);
  failure = WriteFailure::Unfinished;

  bool ok = true;
  if (exists) {
    // An owner other than ours can only be kept by a privileged user; otherwise the file
    // becomes ours, as with any program that saves by replacing.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      const int kept = ::fchown(fd, old.st_uid, old.st_gid);
      static_cast<void>(kept);
    }
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  }
  ok = ok && WriteAll(calls, fd, bytes) && calls.Fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && calls.Rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return Fail(path, savedErrno, error);
  }
  FlushFolder(FolderOf(target));
  error.clear();
  failure = WriteFailure::None;
  return true;
}

}  // namespace taliro
