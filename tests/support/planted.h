#pragma once
// What another user can leave at a name the program makes for itself (a backup copy, an in-use
// mark) in a folder both can write, and a guard for code that might wait on such a thing.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace taliro {

enum class Planted {
  Pipe,
  UnwritablePipe,  // one this user may only read: the open that falls back to reading
  LinkToFile,      // a link to the victim's file
  DanglingLink,    // a link to where the victim's file would be made
  Folder,
};

const char* ToString(Planted what);

// Puts what at path; victim is where the links lead (the victim's file is made, for
// LinkToFile, holding "the victim's notes").
void Plant(Planted what, const std::string& path, const std::string& victim);
// Whether path holds what was planted and the victim's file is as it was (or still missing).
bool LeftAsPlanted(Planted what, const std::string& path, const std::string& victim);

// Opens the writing end of the pipe at path (when a pipe is there) if the test is still running
// long after it should have ended, so a reader that waits on it wakes up: the test fails instead of
// hanging the suite. Nothing happens while the code under test behaves.
class PipeWatchdog {
 public:
  explicit PipeWatchdog(std::string path);
  ~PipeWatchdog();
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

  // True when it had to wake a reader.
  bool Fired();

 private:
  std::string path_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool fired_ = false;
  std::thread thread_;
};

}  // namespace taliro
