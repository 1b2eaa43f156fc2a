// The settings file stays the one QSettings reads and writes: what earlier versions kept reads
// back, and what is written now reads in them.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "model/settings.h"
#include "settings/settings_file.h"
#include "statements/core/csv_statement.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Texts that need every kind of escape: quotes, separators, spaces at the ends, control
// characters followed by hex digits, Cyrillic, a character beyond 16 bits, a leading "@".
const std::vector<std::string> kTexts = {
    "",
    "plain",
    "/home/u/файл=1.tlr",
    "a, b; c",
    " spaced ",
    "q\"uo\\te",
    "tab\tand\nline",
    "\x01"
    "abc",
    "€ и 😀",
    "@at",
    "\x1f"
    "0F",
    "LastFixing",
};

// Keys Qt escapes: a space, Cyrillic, a slash inside a key.
const std::vector<std::string> kKeys = {"AutoSave", "LastFixingЕВРО", "with space", "a.b-c_d"};

QString Key(const std::string& section, const std::string& key) {
  return QStringFromUtf8(section) + QLatin1Char('/') + QStringFromUtf8(key);
}

TEST(SettingsFileWithQt, WhatQSettingsWroteReadsBackAndTheOtherWayRound) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Taliro.conf"));
  const std::vector<std::string> sections = {"Settings", "Recent File List", "General",
                                             "ColStatus"};
  {
    QSettings qt(path, QSettings::IniFormat);
    for (const std::string& section : sections)
      for (size_t k = 0; k < kKeys.size(); ++k)
        qt.setValue(Key(section, kKeys[k]), QStringFromUtf8(kTexts[k % kTexts.size()]));
    for (size_t t = 0; t < kTexts.size(); ++t)
      qt.setValue(Key("Texts", "T" + std::to_string(t)), QStringFromUtf8(kTexts[t]));
    qt.setValue(QStringLiteral("Settings/OpType"), 7);
  }
  FileSettingsStore ours(Utf8FromQString(path));
  for (const std::string& section : sections)
    for (size_t k = 0; k < kKeys.size(); ++k)
      EXPECT_EQ(ours.GetString(section, kKeys[k], "?"), kTexts[k % kTexts.size()])
          << section << "/" << kKeys[k];
  for (size_t t = 0; t < kTexts.size(); ++t)
    EXPECT_EQ(ours.GetString("Texts", "T" + std::to_string(t), "?"), kTexts[t]) << t;
  EXPECT_EQ(ours.GetInt("Settings", "OpType", 0), 7);

  // Written by us, over what QSettings wrote and into a new file: QSettings reads it all.
  CsvMapping m;
  m.delimiter = ';';
  m.skipLines = 3;
  m.descriptionColumns = {2, 5};
  SaveCsvProfile(ours, "Банка; ДСК = лична", m);
  for (size_t t = 0; t < kTexts.size(); ++t)
    ours.SetString("Ours", "T" + std::to_string(t), kTexts[t] + "!");
  Settings(ours).SetLastFixing("\xc5\xc2\xd0\xce", 1.95583);
  QSettings qt(path, QSettings::IniFormat);
  for (size_t t = 0; t < kTexts.size(); ++t) {
    EXPECT_EQ(Utf8FromQString(qt.value(Key("Texts", "T" + std::to_string(t))).toString()),
              kTexts[t]);
    EXPECT_EQ(Utf8FromQString(qt.value(Key("Ours", "T" + std::to_string(t))).toString()),
              kTexts[t] + "!");
  }
  EXPECT_EQ(qt.value(QStringLiteral("Settings/OpType")).toInt(), 7);
  const std::string fixing = ours.GetString("Settings", "LastFixingЕВРО", "");
  EXPECT_FALSE(fixing.empty());
  EXPECT_EQ(Utf8FromQString(qt.value(QStringFromUtf8("Settings/LastFixingЕВРО")).toString()),
            fixing);
  // And the profile QSettings holds is the one taliro-cli reads.
  FileSettingsStore again(Utf8FromQString(path));
  EXPECT_EQ(LoadCsvProfile(again, "Банка; ДСК = лична"), m);
}

}  // namespace
}  // namespace taliro
