#pragma once
// Hands work from a worker thread to the user-interface thread: only that thread may show
// a message. The desktop program queues the call into its event loop; tests and the
// command-line program run the pending calls when they choose.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace taliro {

class UiPoster {
 public:
  virtual ~UiPoster() = default;
  // Callable from any thread; the call runs later on the user-interface thread.
  virtual void Post(std::function<void()> call) = 0;
};

// Keeps posted calls until RunPending, which the owner calls on its own thread.
class PendingUiPoster final : public UiPoster {
 public:
  void Post(std::function<void()> call) override;
  // Runs every call posted so far (and any those post in turn); returns how many ran.
  size_t RunPending();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace taliro
