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

// "pid\nhost\n"; whatever else a mark holds is left unsaid.
MarkHolder ParseHolder(const std::string& text) {
  MarkHolder holder;
  const size_t end = text.find('\n');
  if (end == std::string::npos) return holder;
  holder.pid = std::strtol(text.substr(0, end).c_str(), nullptr, 10);
  const size_t hostEnd = text.find('\n', end + 1);
  if (hostEnd != std::string::npos) holder.host = text.substr(end + 1, hostEnd - end - 1);
  return holder;
}

// The holder writes its mark right after locking it; give it that moment. The owner of the
// file is the user of the program that made it.
MarkHolder ReadHolder(int fd, uid_t owner) {
  MarkHolder holder;
  for (int attempt = 0; attempt < 20; ++attempt) {
    char text[512];
    const ssize_t n = ::pread(fd, text, sizeof text, 0);
    if (n > 0) holder = ParseHolder(std::string(text, static_cast<size_t>(n)));
    if (holder.pid != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (owner != ::geteuid()) holder.user = UserName(owner);
  return holder;
}

bool IsRegularFile(int fd, struct stat& st) { return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode); }

}  // namespace

DocumentMark::DocumentMark(DocumentMark&& other) noexcept
    : fd_(other.fd_), markPath_(std::move(other.markPath_)), holder_(std::move(other.holder_)) {
  other.fd_ = -1;
  other.markPath_.clear();
}

DocumentMark& DocumentMark::operator=(DocumentMark&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    markPath_ = std::move(other.markPath_);
    holder_ = std::move(other.holder_);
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
  return ours;
}

DocumentMark::Result DocumentMark::Take(const std::string& documentPath) {
  const std::string path = MarkPathFor(documentPath);
  if (fd_ >= 0 && path == markPath_) return Result::Taken;
  Release();
  holder_ = MarkHolder();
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
    const std::string text = std::to_string(ours.pid) + "\n" + ours.host + "\n";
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
    return Result::Taken;
  }
  return Result::NoMark;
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

}  // namespace taliro
