#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "editors/core/operation_save.h"
#include "model/settings.h"
#include "storage/document_settings.h"
#include "support/block_guard.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

struct Notes {
  std::vector<std::string> heard;
  FileSettingsStore::Note Hear() {
    return [this](const std::string& text) { heard.push_back(text); };
  }
};

// As an earlier version wrote it: sections and keys escaped, quoted values, a value of another
// type kept as it is.
TEST(SettingsFile, AFileAnEarlierVersionWroteReadsBackAndKeepsWhatItDoesNotKnow) {
  TempDir tmp;
  const std::string path = tmp.File("Taliro.conf");
  WriteFileBytes(path,
                 "[%General]\nAutoSave=1\n\n"
                 "[Recent%20File%20List]\nFile1=/home/u/\\x430.tlr\n\n"
                 "[Settings]\nLastFileUsed=\"/home/u/a=b, c.tlr\"\nOpType=abc\n"
                 "LastFixing%U0415%U0412%U0420%U041E=1.95583\nWindow=@ByteArray(\\0\\x1)\n");
  FileSettingsStore store(path);
  Settings s(store);
  EXPECT_EQ(store.GetInt("General", "AutoSave", 0), 1);
  EXPECT_EQ(s.RecentFiles(), std::vector<std::string>{"/home/u/а.tlr"});
  EXPECT_EQ(s.Get(kLastFileUsedSetting), "/home/u/a=b, c.tlr");
  EXPECT_EQ(s.Get(kOpTypeSetting), 2);  // not a number: the default
  EXPECT_EQ(s.LastFixing("\xc5\xc2\xd0\xce"), "1.95583");
  s.Set(kAutoSaveSetting, 1);
  EXPECT_NE(ReadFileBytes(path).find("Window=@ByteArray(\\0\\x1)\n"), std::string::npos);
  // A change by another run is seen at the next read.
  FileSettingsStore other(path);
  Settings(other).Set(kBackupDirSetting, "/backups/");
  EXPECT_EQ(s.Get(kBackupDirSetting), "/backups/");
}

enum class AtTheName { LinkToFile, LinkToDevice, Device, Pipe, Folder };

TEST(SettingsFile, WhatIsNoOrdinaryFileOfItsOwnIsLeftAloneAndSaidOnce) {
  const bool root = ::geteuid() == 0;
  for (const AtTheName what : {AtTheName::LinkToFile, AtTheName::LinkToDevice, AtTheName::Device,
                               AtTheName::Pipe, AtTheName::Folder}) {
    SCOPED_TRACE(static_cast<int>(what));
    TempDir tmp;
    const std::string path = tmp.File("Taliro.conf");
    const std::string victim = tmp.File("victim");
    // As root a device of the test's own, never one of the machine's.
    std::string device = "/dev/null";
    if (root) {
      device = tmp.File("null");
      ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << errno;
    }
    switch (what) {
      case AtTheName::LinkToFile:
        WriteFileBytes(victim, "[Settings]\nAutoSave=1\n");
        fs::create_symlink(victim, path);
        break;
      case AtTheName::LinkToDevice: fs::create_symlink(device, path); break;
      case AtTheName::Device:
        if (!root) continue;
        ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << errno;
        break;
      case AtTheName::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
      case AtTheName::Folder: fs::create_directory(path); break;
    }
    const auto before = fs::symlink_status(path).type();
    Notes notes;
    {
      BlockGuard guard("the settings file", std::chrono::seconds(1));
      FileSettingsStore store(path, notes.Hear());
      Settings s(store);
      // A link to an ordinary file is read through; nothing else is.
      EXPECT_EQ(s.Get(kAutoSaveSetting), what == AtTheName::LinkToFile ? 1 : 0);
      s.Set(kAutoSaveSetting, 5);
      s.SetLanguage("en");
      // The values hold for the run all the same.
      EXPECT_EQ(s.Get(kAutoSaveSetting), 5);
      EXPECT_EQ(s.Language(), "en");
    }
    EXPECT_EQ(notes.heard.size(), 1u);
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    if (what == AtTheName::LinkToFile) {
      EXPECT_EQ(ReadFileBytes(victim), "[Settings]\nAutoSave=1\n");
    }
    struct stat st;
    ASSERT_EQ(::stat(device.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }
}

// A write that fails (a full disk) leaves the old file whole and is said once.
class FullDisk final : public FileCalls {
 public:
  long Write(int, const char*, size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST(SettingsFile, AFailedWriteKeepsTheOldFileAndIsSaidOnce) {
  TempDir tmp;
  const std::string path = tmp.File("conf/Taliro.conf");
  {
    FileSettingsStore store(path);
    Settings(store).Set(kAutoSaveSetting, 1);
  }
  EXPECT_EQ(ReadFileBytes(path), "[Settings]\nAutoSave=1\n");
  FullDisk full;
  Notes notes;
  FileSettingsStore store(path, notes.Hear(), full);
  Settings s(store);
  s.Set(kAutoSaveSetting, 0);
  s.Set(kAutoOpenSetting, 1);
  EXPECT_EQ(notes.heard.size(), 1u);
  EXPECT_EQ(ReadFileBytes(path), "[Settings]\nAutoSave=1\n");
}

}  // namespace
}  // namespace taliro
