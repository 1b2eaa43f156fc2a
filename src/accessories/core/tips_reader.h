#pragma once
// The tip of the day without its window: the tips file (one tip a line, Windows-1251), the
// place of the next tip kept in the settings across runs, and the start-up choice.

#include <cstdio>
#include <optional>
#include <string>

#include "model/prompter.h"
#include "model/setting.h"
#include "model/settings.h"
#include "model/translate.h"

namespace taliro {

inline constexpr const char* kTipsFileName = "tips.txt";
// The tip's settings: 0 shows a tip at start-up; where the next tip is looked for; the time of
// the file that place is in (another file starts at its first tip).
inline constexpr IntSetting kTipStartUp{"Tip", "StartUp", 0};
inline constexpr IntSetting kTipFilePos{"Tip", "FilePos", 0};
inline constexpr TextSetting kTipTimeStamp{"Tip", "TimeStamp", ""};
// A tips file is a few pages of text; anything larger is not read.
inline constexpr size_t kTipsFileLimit = size_t{16} << 20;
// Strings 105, 107, 108 and 109.
inline constexpr const char* kTipCommandPrompt = "Показва съвет на деня";
inline constexpr const char* kTipHeading = QT_TRANSLATE_NOOP("TipsReader", "Знаете ли, че ...");
inline constexpr const char* kTipsFileMissing =
    QT_TRANSLATE_NOOP("TipsReader", "Файлът със съветите не съществува в указаната директория!");
inline constexpr const char* kTipsFileUnreadable =
    QT_TRANSLATE_NOOP("TipsReader", "Има проблем с четенето на файла със съветите.");
// Shown when the file holds only comments and empty lines.
inline constexpr const char* kTipsFileWithoutTips =
    QT_TRANSLATE_NOOP("TipsReader", "Файлът със съветите не съдържа нито един съвет.");

// The file's time as the C library's classic text ("Wed Jun 30 21:49:08 1993") without the line
// feed. It is the time of the last change: what matters is whether the file is another one
// since the last run, and a file rewritten in place keeps its creation time but not its lines.
// Empty when the file has no time to read.
std::string TipsFileStamp(const std::string& path);

class TipOfTheDay {
 public:
  // Reads the settings and the file: the first tip at the stored place, or the reason there
  // is none (the tip text then says it).
  TipOfTheDay(Settings& settings, const std::string& path);
  // Stores the place of the next tip and closes the file.
  ~TipOfTheDay();
  TipOfTheDay(const TipOfTheDay&) = delete;
  TipOfTheDay& operator=(const TipOfTheDay&) = delete;

  bool HasFile() const { return file_ != nullptr; }
  // The tip as read, Windows-1251, its line feed included.
  const std::string& Tip() const { return tip_; }
  bool ShowAtStartUp() const { return startUp_; }
  // Message 109, when the stored place could not be reached or the file could not be read
  // again from its start; the dialog shows it once.
  std::optional<Message> TakeMessage();

  void Next();
  // "&Затвори" with the check box as the user left it.
  void Close(bool showAtStartUp);

 private:
  bool ReadTip();

  Settings& settings_;
  std::string bytes_;  // the file's, which file_ reads
  std::FILE* file_ = nullptr;
  std::string tip_;
  bool startUp_ = true;
  std::optional<Message> message_;
};

}  // namespace taliro
