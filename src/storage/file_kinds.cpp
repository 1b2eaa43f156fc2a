/*
 * Tells what kind of file a path leads to and reads bytes from it under a size limit, so that a
 * special file cannot stall or flood a reader. A whole-file read opens its path through the gate,
 * which also reports whether a pipe was opened, and that flag picks the reading path. The gate
 * leaves the descriptor non-blocking, and the pipe path relies on this to learn from its first
 * read whether a writer exists. Whoever receives a descriptor from the gate must close it.
 */
#include "storage/file_kinds.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <new>

#include "model/translate.h"
#include "storage/file_format.h"
#include "storage/file_primitives.h"

namespace taliro {
namespace {

// The first version the document file ever had, and the first of the versions that are read
// as an older layout again.
constexpr double kFirstVersion = 1.0;
constexpr double kFirstUnknownOlder = 10.4;

// An empty result means an ordinary file, so callers treat a value as a reason to look closer.
std::optional<SpecialFile> KindOf(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return SpecialFile::Folder;
  if (S_ISFIFO(mode)) return SpecialFile::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return SpecialFile::Device;
  if (S_ISSOCK(mode)) return SpecialFile::Socket;
  return SpecialFile::Other;
}

}  // namespace

// The check by name comes first because merely opening a device can have effects of its own. The
// second check uses the descriptor, so it describes what was really opened, whatever the name
// points to by then. pipe is written only on success.
int OpenThroughGate(const std::string& path, PipeUse pipes, std::string& reason, bool& pipe) {
  const auto refused = [pipes](std::optional<SpecialFile> kind) {
    return kind && !(*kind == SpecialFile::Pipe && pipes == PipeUse::Read);
  };
  if (const std::optional<SpecialFile> special = SpecialFileAt(path); refused(special)) {
    reason = SpecialFileReason(*special);
    return -1;
  }
  // Opening a pipe nobody writes into must not wait for a writer.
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
  if (const std::optional<SpecialFile> special = KindOf(st.st_mode); refused(special)) {
    reason = SpecialFileReason(*special);
    ::close(fd);
    return -1;
  }
  pipe = S_ISFIFO(st.st_mode);
  return fd;
}

namespace {

int OpenOrdinary(const std::string& path, std::string& reason) {
  bool pipe = false;
  return OpenThroughGate(path, PipeUse::Refuse, reason, pipe);
}

// Up to n bytes from fd; false with errno on a read error.
bool ReadUpTo(int fd, size_t n, std::string& bytes) {
  char chunk[65536];
  // n is the total length wanted, counting what bytes already holds: with 100 bytes in it and n =
  // 101, a single byte is requested. The end of the file is not an error, so the caller must check
  // the size.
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
  // An inode number is unique only within its device, so both must match. If either path cannot be
  // examined, the answer is false.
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
  // 1.0 and 1.4 pass here on the first 8 bytes alone; 0.5, 10.4 and NaN go on to the full read
  // below.
  if (std::isfinite(version) && version >= kFirstVersion && version < kFirstUnknownOlder)
    return true;
  // Any other number is read as an older layout too; then only the whole file can tell.
  FixedAnswer convert(true);
  return ReadDocumentFile(path, convert).status == ReadStatus::Ok;
}

namespace {

void TooLarge(WholeFileRead& r, bool pipe, uint64_t limit) {
  // clear() alone would keep the capacity, so the buffer is shrunk as well before the refusal is
  // returned.
  r.bytes.clear();
  r.bytes.shrink_to_fit();
  r.status = WholeFileRead::Status::TooLarge;
  r.reason = (pipe ? Tr("FileKinds", "потокът е по-дълъг от ")
                   : Tr("FileKinds", "файлът е по-голям от ")) +
             SizeText(limit);
}

// An ordinary file: its size is known, so it is refused before a byte is read when too large
// and read straight into one buffer of that size (and on, should it have grown meanwhile).
void ReadOrdinaryFile(int fd, uint64_t limit, WholeFileRead& r) {
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    r.reason = SystemErrorReason(errno, FileAction::Open);
    return;
  }
  const auto size = static_cast<uint64_t>(std::max<off_t>(st.st_size, 0));
  if (size > limit) return TooLarge(r, false, limit);
  r.bytes.resize(static_cast<size_t>(size));
  size_t done = 0;
  while (done < r.bytes.size()) {
    const ssize_t got = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      r.bytes.clear();
      r.reason = SystemErrorReason(errno, FileAction::Open);
      return;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  // If the file shrank while being read, the unread tail of zeros is cut off here, and done !=
  // size then skips the search for more. The cap at SIZE_MAX - 1 below keeps the + 1 from wrapping
  // to 0.
  r.bytes.resize(done);
  // One byte past the limit tells a file that is too large from one that just fits.
  if (done == size &&
      !ReadUpTo(fd, static_cast<size_t>(std::min<uint64_t>(limit, SIZE_MAX - 1)) + 1, r.bytes)) {
    r.bytes.clear();
    r.reason = SystemErrorReason(errno, FileAction::Open);
    return;
  }
  if (r.bytes.size() > limit) return TooLarge(r, false, limit);
  r.status = WholeFileRead::Status::Ok;
}

void ReadPipe(int fd, uint64_t limit, WholeFileRead& r) {
  StreamBytes bytes;
  int error = 0;
  switch (ReadGatedPipe(fd, limit, bytes, error)) {
    case PipeEnd::Whole: break;
    case PipeEnd::NoWriter:
      r.reason = Tr("FileKinds", "това е канал, от който не постъпиха данни");
      return;
    case PipeEnd::TooLong: return TooLarge(r, true, limit);
    case PipeEnd::Failed: r.reason = SystemErrorReason(error, FileAction::Open); return;
  }
  // Status is set only after joining, since that allocates and may throw; ReadWholeFile then
  // replaces the result.
  r.bytes = std::move(bytes).Joined();
  r.status = WholeFileRead::Status::Ok;
}

}  // namespace

// Expects a descriptor that is still non-blocking. The first read returns 0 when nothing is there
// and no writer is connected, and EAGAIN when a writer is connected but has sent nothing yet. Only
// then is O_NONBLOCK cleared, so that ReadStream waits for further data instead of failing with
// EAGAIN.
PipeEnd ReadGatedPipe(int fd, uint64_t limit, StreamBytes& bytes, int& error) {
  error = 0;
  char first[65536];
  ssize_t got;
  do got = ::read(fd, first, sizeof first);
  while (got < 0 && errno == EINTR);
  if (got == 0) return PipeEnd::NoWriter;
  if ((got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = errno;
    return PipeEnd::Failed;
  }
  if (got > 0) bytes.Append(std::string_view(first, static_cast<size_t>(got)));
  // The first read may bring up to 65536 bytes whatever the limit, so a small limit can already be
  // exceeded here.
  if (bytes.Size() > limit) return PipeEnd::TooLong;
  switch (ReadStream(fd, limit, bytes, error)) {
    case StreamEnd::Whole: return PipeEnd::Whole;
    case StreamEnd::TooLong: return PipeEnd::TooLong;
    case StreamEnd::Failed: return PipeEnd::Failed;
  }
  return PipeEnd::Failed;
}

WholeFileRead ReadWholeFile(const std::string& path, uint64_t limit, PipeUse pipes) {
  // Starts as CannotOpen, so the failure paths need to fill in only the reason.
  WholeFileRead r;
  bool pipe = false;
  const int fd = OpenThroughGate(path, pipes, r.reason, pipe);
  if (fd < 0) return r;
  try {
    if (pipe)
      ReadPipe(fd, limit, r);
    else
      ReadOrdinaryFile(fd, limit, r);
  } catch (const std::bad_alloc&) {
    // A fresh result drops any partly read bytes; the descriptor is still closed below.
    r = WholeFileRead();
    r.reason = SystemErrorReason(ENOMEM, FileAction::Open);
  }
  ::close(fd);
  return r;
}

SmallFileRead ReadSmallFile(const std::string& path, size_t limit) {
  return ReadWholeFile(path, limit, PipeUse::Refuse);
}

}  // namespace taliro
