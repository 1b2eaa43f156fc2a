#include "storage/document_mark.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "model/translate.h"
#include "storage/file_kinds.h"
#include "storage/sibling_names.h"
#include "storage/user_names.h"

namespace taliro {
namespace {

constexpr char kMarkSuffix[] = ".in-use";
constexpr size_t kMarkExtra = 1 + sizeof kMarkSuffix - 1;
constexpr int kTakeAttempts = 10;

std::string RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened, named;
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string Line(const std::string& text, size_t& at) {
  const size_t end = text.find('\n', at);
  if (end == std::string::npos) {
    at = text.size();
    return {};
  }
  std::string line = text.substr(at, end - at);
  at = end + 1;
  return line;
}

MarkSystem& SystemSlot() {
  static MarkSystem system = RealMarkSystem();
  return system;
}

// Another machine's mark; one that names no machine is of an older version, which marks only
// its own machine's documents.
bool OfAnotherMachine(const MarkHolder& holder, const std::string& ourMachine) {
  return !holder.machine.empty() && holder.machine != ourMachine;
}

std::string MarkTextBeforeTime(const MarkHolder& holder) {
  return std::to_string(holder.pid) + "\n" + holder.host + "\n" + holder.machine + "\n";
}

MarkHolder ReadMarkAt(const std::string& path) {
  const SmallFileRead read = ReadSmallFile(path, 4096);
  return read.status == WholeFileRead::Status::Ok ? ParseMarkText(read.bytes) : MarkHolder();
}

// The holder writes its mark right after locking it; give it that moment. The owner of the
// file is the user of the program that made it.
MarkHolder ReadHolder(int fd, uid_t owner) {
  MarkHolder holder;
  for (int attempt = 0; attempt < 20; ++attempt) {
    char text[512];
    const ssize_t n = ::pread(fd, text, sizeof text, 0);
    if (n > 0) holder = ParseMarkText(std::string(text, static_cast<size_t>(n)));
    if (holder.pid != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (owner != ::geteuid()) holder.user = UserName(owner);
  return holder;
}

bool IsRegularFile(int fd, struct stat& st) { return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode); }

}  // namespace

MarkSystem RealMarkSystem() {
  MarkSystem system;
  system.machineId = [] {
    static const std::string id = [] {
      const SmallFileRead read = ReadSmallFile("/etc/machine-id", 256);
      if (read.status != WholeFileRead::Status::Ok) return std::string();
      std::string text = read.bytes;
      while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
      // Anything but one short line is no machine id.
      return text.find_first_of("\n\r") == std::string::npos ? text : std::string();
    }();
    return id;
  };
  system.now = [] {
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
  };
  return system;
}

const MarkSystem& CurrentMarkSystem() { return SystemSlot(); }

MarkSystem SetMarkSystem(MarkSystem system) {
  std::swap(SystemSlot(), system);
  return system;
}

std::string MarkText(const MarkHolder& holder) {
  return MarkTextBeforeTime(holder) + std::to_string(holder.changed) + "\n";
}

MarkHolder ParseMarkText(const std::string& text) {
  MarkHolder holder;
  if (text.find('\n') == std::string::npos) return holder;
  size_t at = 0;
  const std::string pid = Line(text, at);
  holder.pid = std::strtol(pid.c_str(), nullptr, 10);
  holder.host = Line(text, at);
  holder.machine = Line(text, at);
  holder.changed = std::strtoll(Line(text, at).c_str(), nullptr, 10);
  return holder;
}

DocumentMark::DocumentMark(DocumentMark&& other) noexcept
    : fd_(other.fd_),
      markPath_(std::move(other.markPath_)),
      documentPath_(std::move(other.documentPath_)),
      written_(std::move(other.written_)),
      holder_(std::move(other.holder_)),
      takenFrom_(std::move(other.takenFrom_)) {
  other.fd_ = -1;
  other.markPath_.clear();
}

DocumentMark& DocumentMark::operator=(DocumentMark&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    markPath_ = std::move(other.markPath_);
    documentPath_ = std::move(other.documentPath_);
    written_ = std::move(other.written_);
    holder_ = std::move(other.holder_);
    takenFrom_ = std::move(other.takenFrom_);
    other.fd_ = -1;
    other.markPath_.clear();
  }
  return *this;
}

std::string DocumentMark::MarkPathFor(const std::string& documentPath) {
  std::string real = RealPath(documentPath);
  if (real.empty()) {
    // Not there yet: its folder's real place and its own name.
    const std::string folder(FolderPart(documentPath));
    const std::string realFolder = RealPath(folder.empty() ? "." : folder);
    const std::string name(FileNamePart(documentPath));
    real = realFolder.empty() ? documentPath : (realFolder == "/" ? "" : realFolder) + "/" + name;
  }
  return std::string(FolderPart(real)) + "." +
         FileNameKey(FileNamePart(real), kMaxFileNameBytes - kMarkExtra) + kMarkSuffix;
}

MarkHolder DocumentMark::Ours() {
  MarkHolder ours;
  ours.pid = static_cast<long>(::getpid());
  char host[HOST_NAME_MAX + 1] = {};
  if (::gethostname(host, sizeof host - 1) == 0) ours.host = host;
  const MarkSystem& system = CurrentMarkSystem();
  ours.machine = system.machineId();
  ours.changed = system.now();
  return ours;
}

DocumentMark::Result DocumentMark::Take(const std::string& documentPath) {
  return TakeMark(documentPath, false);
}

DocumentMark::Result DocumentMark::TakeOver(const std::string& documentPath) {
  return TakeMark(documentPath, true);
}

DocumentMark::Result DocumentMark::TakeMark(const std::string& documentPath, bool overElsewhere) {
  const std::string path = MarkPathFor(documentPath);
  if (fd_ >= 0 && path == markPath_) return Result::Taken;
  Release();
  holder_ = MarkHolder();
  takenFrom_.reset();
  error_ = 0;
  for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
    // Never through a link, and never waiting on a pipe or a device at that name.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // Another user's mark can still be read to say who holds it.
    if (fd < 0 && errno == EACCES)
      fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == ENOSPC || errno == EDQUOT)) {
      error_ = errno;
      return Result::Unwritable;
    }
    struct stat st;
    if (fd < 0) {
      // A link or a folder there fails the open; only a missing folder or a refusing one means
      // that no mark can be made.
      return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? Result::CannotTell
                                                                     : Result::NoMark;
    }
    if (!IsRegularFile(fd, st)) {
      ::close(fd);
      return Result::CannotTell;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      if (held) holder_ = ReadHolder(fd, st.st_uid);
      ::close(fd);
      return held ? Result::InUse : Result::NoMark;
    }
    // Its holder may have removed it between our open and our lock; then ours is no mark.
    if (!SameFile(fd, path)) {
      ::close(fd);
      continue;
    }
    // A mark another user's program left behind, taken over where that is allowed: it becomes
    // ours, so that it names our user.
    if (st.st_uid != ::geteuid()) {
      const int owned = ::fchown(fd, ::geteuid(), ::getegid());
      static_cast<void>(owned);
    }
    const MarkHolder ours = Ours();
    // Unlocked, yet maybe another machine's: a sync program brought it, and flock() cannot
    // tell whether that machine still has the document open. Its time of change can.
    if (st.st_size > 0) {
      MarkHolder left = ReadHolder(fd, st.st_uid);
      if (OfAnotherMachine(left, ours.machine)) {
        if (left.changed == 0) left.changed = static_cast<int64_t>(st.st_mtime);
        if (ours.changed - left.changed < kElsewhereFreshSeconds && !overElsewhere) {
          holder_ = std::move(left);
          ::close(fd);
          return Result::OpenElsewhere;
        }
        takenFrom_ = std::move(left);
      }
    }
    const std::string text = MarkText(ours);
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDWR) {
      // Another user's mark left behind: ours cannot be made here.
      ::close(fd);
      return Result::NoMark;
    }
    errno = 0;
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
      // A short write says no more than that the disk is full.
      error_ = errno != 0 ? errno : ENOSPC;
      // An empty mark would tell nobody who holds the document.
      if (SameFile(fd, path)) ::unlink(path.c_str());
      ::close(fd);
      return Result::Unwritable;
    }
    fd_ = fd;
    markPath_ = path;
    documentPath_ = documentPath;
    written_ = MarkTextBeforeTime(ours);
    return Result::Taken;
  }
  return Result::NoMark;
}

DocumentMark::Watch DocumentMark::Refresh() {
  if (fd_ < 0) return Watch::None;
  const std::string ourMachine = CurrentMarkSystem().machineId();
  struct stat named;
  if (::lstat(markPath_.c_str(), &named) == 0) {
    // Read from the name: a sync program replaces a file rather than write into it.
    const MarkHolder there = ReadMarkAt(markPath_);
    if (OfAnotherMachine(there, ourMachine)) {
      holder_ = there;
      if (holder_.changed == 0) holder_.changed = static_cast<int64_t>(named.st_mtime);
      return Watch::Elsewhere;
    }
    if (SameFile(fd_, markPath_)) {
      const std::string text = written_ + std::to_string(CurrentMarkSystem().now()) + "\n";
      // Written over in place and cut after: a reader never finds it empty.
      if (::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
        const int cut = ::ftruncate(fd_, static_cast<off_t>(text.size()));
        static_cast<void>(cut);
      }
      return Watch::Ours;
    }
    // Our own mark again, brought back by a sync program: held once more below. Another
    // program of this machine has the document now otherwise: it is left to it.
    if (there.pid != Ours().pid) return Watch::None;
  }
  // Gone (a sync program carried another machine's release here), or a copy of ours.
  const std::string documentPath = documentPath_;
  ::close(fd_);
  fd_ = -1;
  markPath_.clear();
  switch (TakeMark(documentPath, false)) {
    case Result::Taken: return Watch::Ours;
    case Result::OpenElsewhere: return Watch::Elsewhere;
    default: return Watch::None;
  }
}

void DocumentMark::Release() {
  if (fd_ < 0) return;
  // Removed while still locked, so nobody can take a file that is on its way out.
  if (SameFile(fd_, markPath_)) ::unlink(markPath_.c_str());
  ::close(fd_);
  fd_ = -1;
  markPath_.clear();
}

std::string InUseHolderText(const MarkHolder& holder) {
  std::string text = holder.pid > 0 ? Tr("DocumentMark", "процес ") + std::to_string(holder.pid)
                                    : Tr("DocumentMark", "друг процес");
  if (!holder.user.empty())
    text += Tr("DocumentMark", " на потребителя „") + holder.user + Tr("DocumentMark", "“");
  if (!holder.host.empty())
    text += Tr("DocumentMark", " на компютъра „") + holder.host + Tr("DocumentMark", "“");
  return text;
}

std::string ElsewhereHolderText(const MarkHolder& holder, int64_t now) {
  std::string text = InUseHolderText(holder);
  if (holder.changed == 0) return text;
  const int64_t minutes = (now - holder.changed) / 60;
  return text + (minutes < 1 ? Tr("DocumentMark", ", преди по-малко от минута")
                             : Tr("DocumentMark", ", преди ") + std::to_string(minutes) +
                                   Tr("DocumentMark", " мин."));
}

}  // namespace taliro
