/*
 * Runs TipOfTheDay over small files in a temporary folder and compares the tips, the message and
 * the settings it leaves. One reader hands over to the next only through the settings: the place
 * in the file, the file's stamp and the start-up flag. They must therefore be written before a
 * reader is built, and the stamp decides whether the stored place still counts. Further tests
 * cover the form of the stamp, files that are not ordinary ones and the installed tips.
 */
#include "accessories/core/tips_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/cp1251.h"
#include "support/block_guard.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

// What the settings hold before the reader opens the file. The defaults mean: show at start-up,
// begin at byte 0, file unchanged.
struct Start {
  int startUp = 0;
  // A byte offset, not a line number.
  int filePos = 0;
  bool sameStamp = true;  // "TimeStamp" holds the file's stamp
};

struct Row {
  const char* name;
  std::string file;  // nothing written when empty and missing is set
  bool missing = false;
  Start start;
  int nexts = 0;
  // Holds nexts + 1 entries, as the tip at opening counts too.
  std::vector<std::string> tips;  // the first tip, then one after each "&Следващия"
  bool message = false;           // message 109 at opening
};

TEST(TipsReader, Reading) {
  // Tips are compared as the file's Windows-1251 bytes, so the program's own texts are converted
  // to match.
  const std::string empty = Cp(kTipsFileWithoutTips);
  const std::string nofile = Cp(kTipsFileMissing);
  // In "a\nb\nc\n" the place 2 is the start of "b\n", so that tip comes first; with another stamp
  // the 2 is dropped and "a\n" comes. A read takes at most 999 bytes, so 1200 letters and a line
  // feed arrive as 999 letters, then 201 and the line feed.
  const Row rows[] = {
      {"the only tip on the third line, again and again",
       "; comment\n\nthird\n ; not a tip\n",
       false,
       {},
       3,
       {"third\n", "third\n", "third\n", "third\n"}},
      {"comments, blanks, tabs and empty lines skipped; in order, then round again",
       "a\n;b\n c\n\td\n\ne\n",
       false,
       {},
       2,
       {"a\n", "e\n", "a\n"}},
      {"CRLF lines read like LF lines",
       "; x\r\n\r\none\r\ntwo\r\n",
       false,
       {},
       2,
       {"one\n", "two\n", "one\n"}},
      {"the last line without a line feed", "a\nb", false, {}, 1, {"a\n", "b"}},
      {"the stored place is where the next tip is looked for",
       "a\nb\nc\n",
       false,
       {0, 2, true},
       1,
       {"b\n", "c\n"}},
      {"a newer file starts at its first tip", "a\nb\nc\n", false, {0, 2, false}, 0, {"a\n"}},
      {"a place past the end goes round", "a\nb\n", false, {0, 100, true}, 0, {"a\n"}},
      {"no tip line at all ends the search", ";a\n\n ;b\n", false, {}, 2, {empty, empty, empty}},
      {"an empty file", "", false, {}, 1, {empty, empty}},
      {"no file: string 108", "", true, {}, 1, {nofile, nofile}},
      {"an unreachable place: message 109 and no tip", "a\n", false, {0, -4, true}, 0, {""}, true},
      {"a line longer than a read comes in pieces",
       std::string(1200, 'x') + "\n",
       false,
       {},
       1,
       {std::string(999, 'x'), std::string(201, 'x') + "\n"}},
  };
  for (const Row& r : rows) {
    // Folder, store and reader are new for every row, so no place or stamp leaks into the next
    // one.
    TempDir dir;
    const std::string path = dir.File("tips.txt");
    if (!r.missing) WriteFileBytes(path, r.file);
    MemorySettingsStore store;
    Settings settings(store);
    kTipStartUp.Write(settings.Store(), r.start.startUp);
    kTipFilePos.Write(settings.Store(), r.start.filePos);
    kTipTimeStamp.Write(settings.Store(),
                        r.start.sameStamp ? TipsFileStamp(path) : "Mon Jan  1 00:00:00 2001");
    TipOfTheDay tips(settings, path);
    EXPECT_EQ(tips.HasFile(), !r.missing) << r.name;
    EXPECT_EQ(tips.TakeMessage().has_value(), r.message) << r.name;
    std::vector<std::string> seen = {tips.Tip()};
    for (int i = 0; i < r.nexts; ++i) {
      tips.Next();
      seen.push_back(tips.Tip());
    }
    EXPECT_EQ(seen, r.tips) << r.name;
  }
}

TEST(TipsReader, SettingsAtTheEnd) {
  TempDir dir;
  const std::string path = dir.File("tips.txt");
  WriteFileBytes(path, "a\nb\n");
  MemorySettingsStore store;
  Settings settings(store);
  {
    TipOfTheDay tips(settings, path);
    EXPECT_TRUE(tips.ShowAtStartUp());
    // The stamp is already stored when the reader is built, before Close.
    EXPECT_EQ(kTipTimeStamp.Read(settings.Store()), TipsFileStamp(path));  // stored as seen
    // false is stored as 1, because the setting says whether tips are turned off.
    tips.Close(false);
  }
  EXPECT_EQ(kTipStartUp.Read(settings.Store()), 1);
  EXPECT_EQ(kTipFilePos.Read(settings.Store()), 2);  // after "a\n"

  // Closed with the window's box: the place is kept, the start-up choice is not touched.
  {
    TipOfTheDay tips(settings, path);
    EXPECT_FALSE(tips.ShowAtStartUp());
    EXPECT_EQ(tips.Tip(), "b\n");
  }
  EXPECT_EQ(kTipStartUp.Read(settings.Store()), 1);
  // Without Close the reader still stores its place when it is destroyed. After "b\n" that is 4,
  // the end of the file, which is why the next reader goes round to "a\n".
  EXPECT_EQ(kTipFilePos.Read(settings.Store()), 4);
  {
    TipOfTheDay tips(settings, path);
    EXPECT_EQ(tips.Tip(), "a\n");
    tips.Close(true);
  }
  EXPECT_EQ(kTipStartUp.Read(settings.Store()), 0);
}

TEST(TipsReader, TheStampIsTheClassicDateWithoutItsLineFeed) {
  TempDir dir;
  const std::string path = dir.File("tips.txt");
  WriteFileBytes(path, "a\n");
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  const std::string stamp = TipsFileStamp(path);
  // "Wed Jun 30 21:49:08 1993"
  ASSERT_EQ(stamp.size(), 24u) << stamp;
  // The weekday takes positions 0 to 2 and the hour 11 and 12, so a blank stands at 3 and a colon
  // at 13.
  EXPECT_EQ(stamp[3], ' ');
  EXPECT_EQ(stamp[13], ':');
  EXPECT_NE(stamp.back(), '\n');
  // A missing file gives an empty stamp, not an error.
  EXPECT_EQ(TipsFileStamp(dir.File("none.txt")), "");
}

// The tips file is found, not named: a pipe nobody writes into, a folder or a device at its
// name reads at once as no file.
TEST(TipsReader, ATipsFileThatIsNoOrdinaryFileIsRefusedAtOnce) {
  TempDir dir;
  const std::string path = dir.File("tips.txt");
  for (const char* what : {"pipe", "folder", "device"}) {
    SCOPED_TRACE(what);
    if (what == std::string("pipe"))
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else if (what == std::string("folder"))
      std::filesystem::create_directory(path);
    else
      std::filesystem::create_symlink("/dev/zero", path);
    MemorySettingsStore store;
    Settings settings(store);
    // Declared before the reader, so it covers opening the file and, as locals are destroyed in
    // reverse order, closing the reader too.
    BlockGuard guard("the tips file", std::chrono::seconds(1));
    TipOfTheDay tips(settings, path);
    EXPECT_FALSE(tips.HasFile());
    // The next kind is made under the same name, so the name has to be free.
    std::filesystem::remove(path);
  }
}

TEST(TipsReader, TheInstalledTipsAreManyAndInWindows1251) {
  const std::string path = std::string(TALIRO_RESOURCES_DIR) + "/tips.txt";
  const std::string bytes = ReadFileBytes(path);
  ASSERT_FALSE(bytes.empty());
  // The literal is UTF-8, so the file's bytes are converted before the search.
  EXPECT_TRUE(Cp1251ToUtf8(bytes).find("операция") != std::string::npos);
  MemorySettingsStore store;
  Settings settings(store);
  TipOfTheDay tips(settings, path);
  std::vector<std::string> seen;
  // Next goes round without end, so the walk stops when the first tip comes back. The limit of 100
  // ends it if that never happens.
  for (int i = 0; i < 100 && (seen.empty() || tips.Tip() != seen.front()); ++i) {
    seen.push_back(tips.Tip());
    tips.Next();
  }
  EXPECT_GE(seen.size(), 30u);
  for (const std::string& tip : seen) EXPECT_LT(tip.size(), 1000u) << tip;
}

}  // namespace
}  // namespace taliro
