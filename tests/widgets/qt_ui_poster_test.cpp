/*
 * Posts a function from a second thread and checks that it waits for the main thread's event loop.
 */
#include "widgets/qt_ui_poster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

namespace taliro {
namespace {

TEST(QtUiPoster, CallsFromAnotherThreadRunOnTheUserInterfaceThread) {
  QtUiPoster poster;
  std::thread::id ranOn;
  std::thread([&] { poster.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  // A default-built id stands for no thread.
  EXPECT_EQ(ranOn, std::thread::id());  // not before the event loop runs
  QCoreApplication::processEvents();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace taliro
