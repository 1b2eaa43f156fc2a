// The settings file stays the one QSettings reads and writes: what earlier versions kept reads
// back, and what is written now reads in them.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <random>

#include "model/settings.h"
#include "settings/settings_file.h"
#include "statements/core/csv_statement.h"
#include "support/temp_dir.h"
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

// Texts and keys made of the characters every escape is about, in every order: each side reads
// what the other wrote.
TEST(SettingsFileWithQt, MixedTextsAndKeysPassBothWays) {
  const std::vector<std::string> pieces = {"\x01", "\x1f", "\t", "\n", "\\", "\"", ";", ",",
                                           "=",    " ",    "@",  "0",  "a",  "F",  "/", "%",
                                           "%U",   "я",    "é",  "€",  "😀",  "[",  "]"};
  std::mt19937 random(7);
  std::vector<std::pair<std::string, std::string>> values;
  for (int i = 0; i < 300; ++i) {
    std::string key = "K" + std::to_string(i), text;
    for (int n = static_cast<int>(random() % 6); n > 0; --n)
      key += pieces[random() % pieces.size()];
    // A key Qt keeps: no "/" at its end and no "//" (they name groups).
    while (!key.empty() && key.back() == '/') key.pop_back();
    for (size_t at; (at = key.find("//")) != std::string::npos;) key.erase(at, 1);
    for (int n = static_cast<int>(random() % 8); n > 0; --n)
      text += pieces[random() % pieces.size()];
    values.emplace_back(key, text);
  }
  QTemporaryDir dir;
  const QString ours = dir.filePath(QStringLiteral("ours.conf"));
  const QString theirs = dir.filePath(QStringLiteral("theirs.conf"));
  {
    // The store's text at once, rather than one safe write per value.
    IniText ini;
    QSettings qt(theirs, QSettings::IniFormat);
    for (const auto& [key, text] : values) {
      ini.SetValue("Mixed", key, text);
      qt.setValue(Key("Mixed", key), QStringFromUtf8(text));
    }
    WriteFileBytes(Utf8FromQString(ours), ini.Serialized());
  }
  QSettings qt(ours, QSettings::IniFormat);
  FileSettingsStore store(Utf8FromQString(theirs));
  for (const auto& [key, text] : values) {
    EXPECT_EQ(Utf8FromQString(qt.value(Key("Mixed", key)).toString()), text) << key;
    EXPECT_EQ(store.GetString("Mixed", key, "?"), text) << key;
  }
}

}  // namespace
}  // namespace taliro
