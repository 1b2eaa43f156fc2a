#pragma once
// Whether a look-up's cache is built. The const look-ups build theirs when first asked, and
// threads may share a const document: the first of them builds while the others wait, and each
// then reads what it built. Changes, which never meet a reader, drop or keep it up.

#include <atomic>
#include <mutex>

namespace taliro {

class BuiltOnce {
 public:
  BuiltOnce() = default;
  BuiltOnce(const BuiltOnce&) = delete;
  BuiltOnce& operator=(const BuiltOnce&) = delete;

  // Runs build unless the cache is built.
  template <class Build>
  void Ensure(const Build& build) const {
    if (built_.load(std::memory_order_acquire)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (built_.load(std::memory_order_relaxed)) return;
    build();
    built_.store(true, std::memory_order_release);
  }
  // For the changes.
  bool Built() const { return built_.load(std::memory_order_relaxed); }
  void Drop() { built_.store(false, std::memory_order_relaxed); }

 private:
  mutable std::mutex mutex_;
  mutable std::atomic<bool> built_{false};
};

}  // namespace taliro
