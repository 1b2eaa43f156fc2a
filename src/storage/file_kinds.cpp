#include "storage/file_kinds.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>

#include "storage/file_format.h"
#include "storage/file_primitives.h"

namespace taliro {
namespace {

// The first version the document file ever had, and the first of the versions that are read
// as an older layout again.
constexpr double kFirstVersion = 1.0;
constexpr double kFirstUnknownOlder = 10.4;

std::optional<SpecialFile> KindOf(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return SpecialFile::Folder;
  if (S_ISFIFO(mode)) return SpecialFile::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return SpecialFile::Device;
  if (S_ISSOCK(mode)) return SpecialFile::Socket;
  return SpecialFile::Other;
}

// The file open for reading, refused before opening when it is not an ordinary one, and
// checked again once open (it may have been replaced in between).
int OpenOrdinary(const std::string& path, std::string& reason) {
  if (const std::optional<SpecialFile> special = SpecialFileAt(path)) {
    reason = SpecialFileReason(*special);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = SystemErrorReason(errno, FileAction::Open);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    reason = SystemErrorReason(errno, FileAction::Open);
    ::close(fd);
    return -1;
  }
  if (const std::optional<SpecialFile> special = KindOf(st.st_mode)) {
    reason = SpecialFileReason(*special);
    ::close(fd);
    return -1;
  }
  return fd;
}

// Up to n bytes from fd; false with errno on a read error.
bool ReadUpTo(int fd, size_t n, std::string& bytes) {
  char chunk[65536];
  while (bytes.size() < n) {
    const size_t want = std::min(sizeof chunk, n - bytes.size());
    const ssize_t got = ::read(fd, chunk, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

}  // namespace

std::optional<SpecialFile> SpecialFileAt(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return KindOf(st.st_mode);
}

bool NamesSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool HoldsTaliroDocument(const std::string& path) {
  std::string reason;
  const int fd = OpenOrdinary(path, reason);
  if (fd < 0) return false;
  std::string head;
  const bool read = ReadUpTo(fd, kDoubleSize, head);
  ::close(fd);
  if (!read || head.size() < kDoubleSize) return false;
  const double version = LoadDouble(head.data());
  if (std::isfinite(version) && version >= kFirstVersion && version < kFirstUnknownOlder)
    return true;
  // Any other number is read as an older layout too; then only the whole file can tell.
  FixedAnswer convert(true);
  return ReadDocumentFile(path, convert).status == ReadStatus::Ok;
}

SmallFileRead ReadSmallFile(const std::string& path, size_t limit) {
  SmallFileRead r;
  const int fd = OpenOrdinary(path, r.reason);
  if (fd < 0) return r;
  try {
    // One byte past the limit tells a file that is too large from one that just fits.
    const bool ok = ReadUpTo(fd, limit + 1, r.bytes);
    const int error = errno;
    ::close(fd);
    if (!ok) {
      r.bytes.clear();
      r.reason = SystemErrorReason(error, FileAction::Open);
      return r;
    }
  } catch (const std::bad_alloc&) {
    ::close(fd);
    r.bytes.clear();
    r.reason = SystemErrorReason(ENOMEM, FileAction::Open);
    return r;
  }
  if (r.bytes.size() > limit) {
    r.bytes.clear();
    r.status = SmallFileRead::Status::TooLarge;
    return r;
  }
  r.status = SmallFileRead::Status::Ok;
  return r;
}

}  // namespace taliro
