#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>

#include "widgets/focus_mark_style.h"

int main(int argc, char** argv) {
  // Never the user's settings: QSettings writes under a folder that dies with the run.
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  QTemporaryDir cacheHome;  // and never the user's cache (the documents' kept bases)
  QTemporaryDir dataHome;   // nor the user's data (an untitled document's recovery copy)
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  taliro::UseFocusMarks();  // the program's look
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
