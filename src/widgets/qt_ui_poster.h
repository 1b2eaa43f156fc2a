#pragma once
// Posts calls into the Qt event loop of the user-interface thread.

#include <QObject>

#include "storage/ui_poster.h"

namespace taliro {

class QtUiPoster final : public UiPoster {
 public:
  // Create it on the user-interface thread. Calls still queued when it is destroyed are
  // dropped.
  QtUiPoster() = default;
  void Post(std::function<void()> call) override;

 private:
  QObject context_;
};

}  // namespace taliro
