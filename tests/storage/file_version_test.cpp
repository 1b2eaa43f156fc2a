#include "storage/file_version.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

// What a check finds after each thing that can happen to a file a window read.
TEST(FileVersion, ACheckTellsAChangeFromATouchAndFromACopyOfTheSameBytes) {
  TempDir tmp;
  const std::string path = tmp.File("home.tlr");
  WriteFileBytes(path, "version 1");
  FileVersion known;
  ASSERT_TRUE(VersionOfFile(path, "version 1", known));
  EXPECT_EQ(CheckFileVersion(path, known, 1024).kind, DiskState::Kind::Same);

  // Touched, then replaced by a copy of the same bytes: still the same version, known anew.
  const struct timeval later[2] = {{2'000'000'000, 0}, {2'000'000'000, 0}};
  ASSERT_EQ(::utimes(path.c_str(), later), 0);
  DiskState touched = CheckFileVersion(path, known, 1024);
  EXPECT_EQ(touched.kind, DiskState::Kind::Same);
  EXPECT_NE(touched.version, known);
  WriteFileBytes(tmp.File("copy"), "version 1");
  fs::rename(tmp.File("copy"), path);
  DiskState copied = CheckFileVersion(path, touched.version, 1024);
  EXPECT_EQ(copied.kind, DiskState::Kind::Same);
  EXPECT_NE(copied.version.inode, touched.version.inode);

  // Written in place with as many bytes: the bytes are read and compared.
  WriteFileBytes(path, "version 2");
  DiskState changed = CheckFileVersion(path, copied.version, 1024);
  EXPECT_EQ(changed.kind, DiskState::Kind::Changed);
  EXPECT_EQ(changed.bytes, "version 2");

  fs::remove(path);
  fs::create_directory(path);
  DiskState folder = CheckFileVersion(path, changed.version, 1024);
  EXPECT_EQ(folder.kind, DiskState::Kind::Unreadable);
  EXPECT_FALSE(folder.reason.empty());
  fs::remove(path);
  EXPECT_EQ(CheckFileVersion(path, changed.version, 1024).kind, DiskState::Kind::Vanished);
}

}  // namespace
}  // namespace taliro
