/*
 * Hands each call to the event loop of the thread that owns context_.
 */
#include "widgets/qt_ui_poster.h"

#include <QMetaObject>

namespace taliro {

void QtUiPoster::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(&context_, std::move(call), Qt::QueuedConnection);
}

}  // namespace taliro
