/*
 * Posted calls collect in a vector under a mutex; RunPending swaps them out in batches and runs
 * them unlocked until none are left.
 */
#include "storage/ui_poster.h"

namespace taliro {

void PendingUiPoster::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

size_t PendingUiPoster::RunPending() {
  size_t ran = 0;
  for (;;) {
    std::vector<std::function<void()>> batch;
    {
      const std::lock_guard lock(mutex_);
      batch.swap(calls_);
    }
    if (batch.empty()) return ran;
    // The lock is already released, so a call may Post without deadlock; the next turn picks that
    // up.
    for (auto& call : batch) call();
    ran += batch.size();
  }
}

size_t PendingUiPoster::Pending() const {
  const std::lock_guard lock(mutex_);
  return calls_.size();
}

}  // namespace taliro
