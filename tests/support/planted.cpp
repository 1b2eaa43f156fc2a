/*
 * Puts a pipe, link or folder at a path, checks later that it is still as it was, and wakes code
 * that blocks on a pipe. LeftAsPlanted mirrors Plant case by case, so both need the same path and
 * victim. PipeWatchdog's thread shares finished_ and fired_ with the test under mutex_.
 */
#include "support/planted.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

constexpr char kVictimNotes[] = "the victim's notes";

bool IsPipe(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link that leads to a pipe is not taken for one.
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

const char* ToString(Planted what) {
  switch (what) {
    case Planted::Pipe: return "a pipe";
    case Planted::UnwritablePipe: return "a pipe this user may only read";
    case Planted::LinkToFile: return "a link to another file";
    case Planted::DanglingLink: return "a dangling link";
    case Planted::Folder: return "a folder";
  }
  return "?";
}

void Plant(Planted what, const std::string& path, const std::string& victim) {
  switch (what) {
    case Planted::Pipe:
    case Planted::UnwritablePipe:
      // The umask still applies: 0666 under a umask of 022 gives 0644.
      ASSERT_EQ(::mkfifo(path.c_str(), what == Planted::Pipe ? 0666 : 0444), 0) << path;
      break;
    case Planted::LinkToFile:
      WriteFileBytes(victim, kVictimNotes);
      fs::create_symlink(victim, path);
      break;
    case Planted::DanglingLink: fs::create_symlink(victim, path); break;
    case Planted::Folder: fs::create_directory(path); break;
  }
}

bool LeftAsPlanted(Planted what, const std::string& path, const std::string& victim) {
  // With an error code these calls report failure as a plain false instead of throwing, so a
  // vanished path counts as not left as planted.
  std::error_code ec;
  switch (what) {
    case Planted::Pipe:
    case Planted::UnwritablePipe: return IsPipe(path);
    case Planted::LinkToFile:
      return fs::is_symlink(path, ec) && fs::read_symlink(path, ec) == victim &&
             ReadFileBytes(victim) == kVictimNotes;
    case Planted::DanglingLink:
      // symlink_status looks at the name itself, so even a broken link made at victim counts as a
      // change.
      return fs::is_symlink(path, ec) && fs::read_symlink(path, ec) == victim &&
             !fs::exists(fs::symlink_status(victim, ec));
    case Planted::Folder:
      return fs::is_directory(fs::symlink_status(path, ec)) && fs::is_empty(path, ec);
  }
  return false;
}

PipeWatchdog::PipeWatchdog(std::string path) : path_(std::move(path)) {
  thread_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    // The wait releases mutex_, which lets the destructor set finished_ and end the thread early.
    if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) return;
    // Whoever waits may wait again (another attempt); keep waking until the test ends.
    while (!done_.wait_for(lock, std::chrono::milliseconds(100), [this] { return finished_; })) {
      if (!IsPipe(path_)) continue;
      // A pipe planted unwritable must be opened all the same.
      ::chmod(path_.c_str(), 0666);
      // Without a reader a non-blocking open for writing fails with ENXIO, so a valid descriptor
      // means someone had the pipe open or was waiting to open it.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        fired_ = true;
        ::close(fd);
      }
    }
  });
}

PipeWatchdog::~PipeWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_all();
  // Joined only after the lock is released; the thread has to take mutex_ again to leave its wait.
  thread_.join();
}

bool PipeWatchdog::Fired() {
  const std::lock_guard lock(mutex_);
  return fired_;
}

}  // namespace taliro
