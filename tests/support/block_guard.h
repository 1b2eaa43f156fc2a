#pragma once
// For steps that must return at once and would otherwise wait for ever when faulty (reading a
// pipe or /proc/kmsg): past the bound the test program ends with a message, so the fault fails
// its own test instead of hanging the run. A step that returns costs no waiting.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace taliro {

class BlockGuard {
 public:
  explicit BlockGuard(std::string what, std::chrono::seconds bound = std::chrono::seconds(60))
      : what_(std::move(what)), bound_(bound), watcher_([this] { Watch(); }) {}
  ~BlockGuard() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    doneChanged_.notify_one();
    watcher_.join();
  }
  BlockGuard(const BlockGuard&) = delete;
  BlockGuard& operator=(const BlockGuard&) = delete;

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (doneChanged_.wait_for(lock, bound_, [this] { return done_; })) return;
    std::fprintf(stderr, "blocked: %s\n", what_.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }

  std::string what_;
  std::chrono::seconds bound_;
  std::mutex mutex_;
  std::condition_variable doneChanged_;
  bool done_ = false;
  std::thread watcher_;  // last: it starts once the rest is ready
};

}  // namespace taliro
