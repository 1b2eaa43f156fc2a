/*
 * Writes settings through one store and reads them through a second on the same file, so the
 * values must come from the file; the default store is checked by where its file appears.
 */
#include "widgets/qt_settings_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/settings.h"

namespace taliro {
namespace {

TEST(QtSettingsStore, ValuesSurviveANewStoreAndBadIntsReadAsDefault) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Taliro.conf"));
  {
    QtSettingsStore store(path);
    Settings s(store);
    s.SetAutoSave(1);
    // An equals sign and Cyrillic letters, both of which a key=value file must carry unharmed.
    s.SetLastFileUsed("/home/u/файл=1.tlr");
    s.SetColumnVisible(Column::Notes, 0);
    // Goes past Settings to put text where OpType expects a number; it then reads as 2.
    store.SetString("Settings", "OpType", "abc");
  }
  QtSettingsStore store(path);
  Settings s(store);
  EXPECT_EQ(s.AutoSave(), 1);
  EXPECT_EQ(s.LastFileUsed(), "/home/u/файл=1.tlr");
  EXPECT_EQ(s.ColumnVisible(Column::Notes), 0);
  EXPECT_EQ(s.OpType(), 2);
  EXPECT_EQ(s.AutoOpen(), 0);
}

TEST(QtSettingsStore, UserStoreLivesUnderTheMakersName) {
  // The test main points XDG_CONFIG_HOME at a temporary folder, never the user's.
  QtSettingsStore store;
  store.SetInt("Settings", "AutoOpen", 1);
  const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") +
                           QStringLiteral("/Velmora Software Solutions/Taliro.conf");
  // Checked while the store still exists, so the value must already be written out.
  EXPECT_TRUE(QFile::exists(expected)) << expected.toStdString();
}

}  // namespace
}  // namespace taliro
