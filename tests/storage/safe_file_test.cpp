/*
 * Checks that a save is all or nothing: the name ends up holding either the complete new contents
 * or the untouched old ones. The tests save real files in a temporary folder and read the result
 * back from disk. Disk errors and a process dying midway are played by objects derived from
 * FileCalls, which pass calls on to the real ones apart from those they spoil. Other cases rely on
 * real conditions such as permissions, symbolic links and names at the length limit. Refusals are
 * checked by a fragment of the message, and often by WriteFailure, which separates a file that
 * could not be created from one left unfinished.
 */
#include "storage/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "support/planted.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

// Fails one kind of call the way a full or broken disk does.
class FailingCalls : public FileCalls {
 public:
  enum What { kOpen, kWrite, kFsync, kRename, kAccess };
  // error is the errno that the failing call reports. writeAllowed matters for kWrite alone: that
  // many bytes in total are let through before writes start to fail, and 0 fails the very first
  // one.
  FailingCalls(What what, int error, size_t writeAllowed = 0)
      : what_(what), error_(error), writeAllowed_(writeAllowed) {}

  // With kOpen every open fails, not just the first, so a second attempt with other flags meets
  // the same error.
  int Open(const char* path, int flags, unsigned mode) override {
    if (what_ != kOpen) return FileCalls::Open(path, flags, mode);
    errno = error_;
    return -1;
  }
  long Write(int fd, const char* data, size_t size) override {
    if (what_ != kWrite) return FileCalls::Write(fd, data, size);
    if (writeAllowed_ == 0) {
      errno = error_;
      return -1;
    }
    // With 5000 allowed and a request for 20000, 5000 bytes are passed on and the caller sees a
    // short count, as on a disk that is filling up. The allowance is then 0 and the next call
    // fails, so a writer meets the error only if it carries on after a short count.
    const size_t n = std::min(size, writeAllowed_);
    writeAllowed_ -= n;
    return FileCalls::Write(fd, data, n);
  }
  int Fsync(int fd) override {
    if (what_ != kFsync) return FileCalls::Fsync(fd);
    errno = error_;
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    if (what_ != kRename) return FileCalls::Rename(from, to);
    errno = error_;
    return -1;
  }
  int Access(const char* path, int mode) override {
    if (what_ != kAccess) return FileCalls::Access(path, mode);
    errno = error_;
    return -1;
  }

 private:
  What what_;
  int error_;
  size_t writeAllowed_;
};

// A save that dies at one of its calls: nothing after that reaches the disk, and it cleans
// nothing up. Optionally on a file system without unnamed temporary files.
class KilledSave : public FileCalls {
 public:
  enum When { kNever, kMidWrite, kBeforeRename };
  KilledSave(When when, bool unnamedFiles) : when_(when), unnamedFiles_(unnamedFiles) {}

  int Open(const char* path, int flags, unsigned mode) override {
    // O_TMPFILE contains the bits of O_DIRECTORY, so the whole mask is compared; a test for any
    // common bit would also refuse a plain open of a folder.
    if (!unnamedFiles_ && (flags & O_TMPFILE) == O_TMPFILE) {
      errno = EOPNOTSUPP;
      return -1;
    }
    return FileCalls::Open(path, flags, mode);
  }
  long Write(int fd, const char* data, size_t size) override {
    if (when_ != kMidWrite) return FileCalls::Write(fd, data, size);
    // The first write stores half of its bytes, e.g. 10000 of 20000, and marks the save as dead;
    // later writes fail. What is on disk is then a truncated file.
    if (!dead_) {
      dead_ = true;
      return FileCalls::Write(fd, data, size / 2);
    }
    errno = EIO;
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    if (when_ != kBeforeRename) return FileCalls::Rename(from, to);
    dead_ = true;
    errno = EIO;
    return -1;
  }
  // Once dead, success is reported but the file stays, because a killed process could not have
  // tidied up. The save's own clean-up code still runs, and this keeps it from having an effect.
  int Unlink(const char* path) override { return dead_ ? 0 : FileCalls::Unlink(path); }

 private:
  When when_;
  bool unnamedFiles_;
  bool dead_ = false;
};

// Gives each test its own folder and the means to inspect it. TearDown runs before the members are
// destroyed, so the permissions are back by the time tmp goes away.
class SafeFile : public testing::Test {
 protected:
  // A test may take the folder's write permission away; the folder must stay removable.
  void TearDown() override { fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add); }
  // Lists the folder itself, not its subfolders. Names starting with a dot are included, so a
  // forgotten temporary file shows up in the comparison.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  // stat follows symbolic links, so for a link this is the mode of its target. The mask drops the
  // file type and keeps the permission bits with setuid, setgid and sticky.
  static mode_t Mode(const fs::path& path) {
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
  TempDir tmp;
  // Must stay below tmp: members are initialised in order of declaration, and this one takes its
  // value from tmp.
  const fs::path dir{tmp.Path()};
};

TEST_F(SafeFile, ReplacesTheFileAndKeepsItsPermissions) {
  const fs::path path = dir / "doc.tlr";
  WriteFileBytes(path.string(), "old contents");
  ::chmod(path.c_str(), 0640);
  // A successful save has to clear the text left by an earlier failure, hence the non-empty start.
  std::string error = "stale";
  ASSERT_TRUE(WriteFileSafely(path.string(), "new", error)) << error;
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(ReadFileBytes(path.string()), "new");
  EXPECT_EQ(Mode(path), 0640u);
  EXPECT_EQ(Names(), std::set<std::string>{"doc.tlr"});
}

TEST_F(SafeFile, NewFileFollowsTheUmask) {
  // The umask belongs to the whole process, so it is put back before the first ASSERT, which could
  // leave the test early. A new file asks for 0666, and 0666 without 022 is the 0644 expected
  // below.
  const mode_t mask = ::umask(022);
  std::string error;
  const fs::path path = dir / "new.tlr";
  const bool ok = WriteFileSafely(path.string(), std::string(100000, 'x'), error);
  ::umask(mask);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ReadFileBytes(path.string()), std::string(100000, 'x'));
  EXPECT_EQ(Mode(path), 0644u);
}

// A private document keeps a private copy, whatever the umask or an older copy's mode.
TEST_F(SafeFile, ABackupTakesTheDocumentsPermissions) {
  const fs::path doc = dir / "home.tlr";
  const fs::path bak = dir / "home.tlr.bak";
  WriteFileBytes(doc.string(), "doc");
  struct Case {
    mode_t document;
    int backup;  // the old copy's mode, -1 for none
  } cases[] = {{0600, -1}, {0600, 0644}, {0600, 0666}, {0640, 0600}, {0644, 0600}};
  const mode_t mask = ::umask(022);
  for (const Case& c : cases) {
    // The modes appear in decimal in the trace: 0600 reads as 384 and 0644 as 420.
    SCOPED_TRACE(std::to_string(c.document) + " " + std::to_string(c.backup));
    ::chmod(doc.c_str(), c.document);
    fs::remove(bak);
    if (c.backup >= 0) {
      WriteFileBytes(bak.string(), "old");
      ::chmod(bak.c_str(), static_cast<mode_t>(c.backup));
    }
    std::string error;
    WriteFailure failure = WriteFailure::None;
    // EXPECT and not ASSERT, so that a failing case still reaches the line that restores the
    // umask. The last argument names the file whose permissions the copy takes.
    EXPECT_TRUE(WriteBackupSafely(bak.string(), "copy", error, failure, doc.string())) << error;
    EXPECT_EQ(Mode(bak), c.document);
    EXPECT_EQ(ReadFileBytes(bak.string()), "copy");
  }
  ::umask(mask);
}

TEST_F(SafeFile, SymbolicLinkKeepsPointingAtItsTarget) {
  fs::create_directories(dir / "real");
  WriteFileBytes((dir / "real" / "doc.tlr").string(), "old");
  // A relative target is resolved from the folder of the link. chain.tlr leads through link.tlr to
  // real/doc.tlr, while dangling.tlr names a file that the save has to create.
  fs::create_symlink("real/doc.tlr", dir / "link.tlr");
  fs::create_symlink("link.tlr", dir / "chain.tlr");
  fs::create_symlink("real/later.tlr", dir / "dangling.tlr");
  std::string error;
  ASSERT_TRUE(WriteFileSafely((dir / "chain.tlr").string(), "new", error)) << error;
  ASSERT_TRUE(WriteFileSafely((dir / "dangling.tlr").string(), "born", error)) << error;
  // Renaming a temporary file onto the link's own name would turn the link into a regular file and
  // leave the target old, so both the links and the targets are checked.
  EXPECT_TRUE(fs::is_symlink(dir / "link.tlr"));
  EXPECT_EQ(fs::read_symlink(dir / "link.tlr"), "real/doc.tlr");
  EXPECT_EQ(fs::read_symlink(dir / "chain.tlr"), "link.tlr");
  EXPECT_EQ(ReadFileBytes((dir / "real" / "doc.tlr").string()), "new");
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.tlr"));
  EXPECT_EQ(ReadFileBytes((dir / "real" / "later.tlr").string()), "born");
}

// A backup copy in a folder that others write too (sticky, as such folders are): whatever
// another user put at its name stays as it is, and so does what a link there leads to.
TEST_F(SafeFile, ABackupReplacesOnlyTheUsersOwnRegularFile) {
  enum class There { Nothing, OwnCopy, OthersCopy, PlantedThing };
  struct Case {
    const char* name;
    There there;
    // Read only for PlantedThing. The row with another user's copy names a pipe merely to reach
    // the reason field after it.
    Planted planted = Planted::Pipe;
    const char* reason = nullptr;  // nothing: written
  } cases[] = {
      {"no copy yet", There::Nothing},
      {"the user's own copy", There::OwnCopy},
      {"a link to another file", There::PlantedThing, Planted::LinkToFile, "символна връзка"},
      {"a dangling link", There::PlantedThing, Planted::DanglingLink, "символна връзка"},
      {"a pipe", There::PlantedThing, Planted::Pipe, "не е обикновен файл"},
      {"another user's copy", There::OthersCopy, Planted::Pipe, "е на потребителя „nobody“"},
  };
  const fs::path shared = dir / "shared";
  fs::create_directory(shared);
  // Set by chmod because the mode given at creation is cut by the umask, while chmod applies the
  // bits as they are.
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::string victim = (dir / "notes.txt").string();
  const std::string bak = (shared / "home.tlr.bak").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the superuser can give a file away.
    if (c.there == There::OthersCopy && ::geteuid() != 0) continue;
    // Removes a link itself and not what it leads to, so the victim is removed separately. Each
    // case thus starts from an empty folder.
    fs::remove(bak);
    fs::remove(victim);
    switch (c.there) {
      case There::Nothing: break;
      case There::OwnCopy: WriteFileBytes(bak, "old"); break;
      case There::OthersCopy:
        WriteFileBytes(bak, "theirs");
        ASSERT_EQ(::chown(bak.c_str(), 65534, 65534), 0);
        break;
      case There::PlantedThing: Plant(c.planted, bak, victim); break;
    }
    std::string error;
    WriteFailure failure = WriteFailure::None;
    const bool written = WriteBackupSafely(bak, "copy", error, failure);
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(shared)) names.insert(e.path().filename().string());
    // Holds for written and refused cases alike: no temporary file stays, and a refused save has
    // not removed what stood at the name.
    EXPECT_EQ(names, std::set<std::string>{"home.tlr.bak"});
    if (c.reason == nullptr) {
      EXPECT_TRUE(written) << error;
      EXPECT_EQ(ReadFileBytes(bak), "copy");
      continue;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(failure, WriteFailure::CannotCreate);
    // rfind from position 0 can match only at the very start, so this tests that the message
    // begins with the path.
    EXPECT_EQ(error.rfind("Файлът „" + bak + "“ не може да бъде записан: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    if (c.there == There::PlantedThing) {
      EXPECT_TRUE(LeftAsPlanted(c.planted, bak, victim));
    } else {
      EXPECT_EQ(ReadFileBytes(bak), "theirs");
    }
  }
}

TEST_F(SafeFile, FailureLeavesTheOldFileWholeAndNoTemporary) {
  struct Case {
    const char* name;
    // Held by value and changed by use, since the write allowance runs down. That is why the loop
    // below takes each case by non-const reference.
    FailingCalls calls;
    const char* reason;
    // The same reason can come with either value: EACCES on open means nothing was created, while
    // EACCES on rename comes after the contents were written.
    WriteFailure failure;
  } cases[] = {
      {"read-only folder", FailingCalls(FailingCalls::kOpen, EACCES), "няма права за запис",
       WriteFailure::CannotCreate},
      {"read-only medium", FailingCalls(FailingCalls::kOpen, EROFS), "само за четене",
       WriteFailure::CannotCreate},
      {"disk full at once", FailingCalls(FailingCalls::kWrite, ENOSPC), "няма място на диска",
       WriteFailure::Unfinished},
      {"disk full midway", FailingCalls(FailingCalls::kWrite, ENOSPC, 5000), "няма място на диска",
       WriteFailure::Unfinished},
      {"quota", FailingCalls(FailingCalls::kWrite, EDQUOT, 1), "квотата", WriteFailure::Unfinished},
      {"flush fails", FailingCalls(FailingCalls::kFsync, EIO), "грешка при запис на диска",
       WriteFailure::Unfinished},
      {"rename fails", FailingCalls(FailingCalls::kRename, EACCES), "няма права за запис",
       WriteFailure::Unfinished},
      {"across file systems", FailingCalls(FailingCalls::kRename, EXDEV),
       "различни файлови системи", WriteFailure::Unfinished},
      {"file on a read-only medium", FailingCalls(FailingCalls::kAccess, EROFS),
       "носителят е само за четене", WriteFailure::CannotCreate},
  };
  const fs::path path = dir / "doc.tlr";
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path.string(), "the old document");
    std::string error;
    WriteFailure failure = WriteFailure::None;
    // 20000 bytes exceed the largest allowance of 5000, so the write cases are certain to run into
    // their error.
    EXPECT_FALSE(WriteFileSafely(path.string(), std::string(20000, 'n'), error, c.calls, failure));
    EXPECT_EQ(failure, c.failure);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(path.string()), "the old document");
    EXPECT_EQ(Names(), std::set<std::string>{"doc.tlr"});
  }
}

// A file made while it is written: its pieces arrive whole, and a content that gives up, throws
// or meets a full disk after some of its bytes reached the temporary file leaves the old file.
TEST_F(SafeFile, AStreamedFileIsWholeOrNotThere) {
  const fs::path path = dir / "doc.tlr";
  const std::string big(3 << 20, 'b');
  // The numbers with their commas take 13890 bytes, the large block 3145728 and the ending 3, so
  // both many tiny pieces and one huge piece pass through the sink. The numbers alone already
  // exceed the 5000 bytes that diskFull lets through.
  const FileContent pieces = [&big](ByteSink& sink) {
    for (int i = 0; i < 3000; ++i)
      if (!sink.Write(std::to_string(i) + ",")) return false;
    return sink.Write(big) && sink.Write("end");
  };
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += std::to_string(i) + ",";
  expected += big + "end";
  std::string error;
  WriteFailure failure = WriteFailure::None;
  ASSERT_TRUE(WriteFileSafely(path.string(), pieces, error, failure)) << error;
  // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of 3 MB.
  EXPECT_TRUE(ReadFileBytes(path.string()) == expected);

  const FileContent givesUp = [&big](ByteSink& sink) { return sink.Write(big) && false; };
  // The return type is spelled out because a body without a return statement would be deduced as
  // void.
  const FileContent throws = [&big](ByteSink& sink) -> bool {
    sink.Write(big);
    throw std::length_error("too long");
  };
  FileCalls calls;
  FailingCalls diskFull(FailingCalls::kWrite, ENOSPC, 5000);
  struct Case {
    const char* name;
    // References, so that the check below can recognise the throwing case by the address of its
    // content. The objects must outlive the array.
    const FileContent& content;
    FileCalls& calls;
  } cases[] = {
      {"gives up", givesUp, calls}, {"throws", throws, calls}, {"disk full", pieces, diskFull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path.string(), "the old document");
    bool thrown = false;
    try {
      EXPECT_FALSE(WriteFileSafely(path.string(), c.content, error, c.calls, failure));
      EXPECT_EQ(failure, WriteFailure::Unfinished);
    } catch (const std::length_error&) {
      thrown = true;
    }
    // The exception has to reach the caller unchanged, and only for the throwing content; the old
    // file and the clean folder are required either way.
    EXPECT_EQ(thrown, &c.content == &throws);
    EXPECT_EQ(ReadFileBytes(path.string()), "the old document");
    EXPECT_EQ(Names(), std::set<std::string>{"doc.tlr"});
  }
}

TEST_F(SafeFile, UnwritablePlacesAreRefused) {
  WriteFileBytes((dir / "file").string(), "x");
  fs::create_directories(dir / "folder");
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir / "missing" / "doc.tlr", "папката не съществува"},
      {dir / "file" / "doc.tlr", "част от пътя не е папка"},
      {dir / "folder", "това е папка"},
  };
  // Copied into a vector because the /proc case is added only where that folder exists.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // A folder that is there but takes no files answers "no such file".
  if (fs::is_directory("/proc/self")) all.push_back({"/proc/doc.tlr", "в папката не могат"});
  for (const Case& c : all) {
    std::string error;
    WriteFailure failure = WriteFailure::None;
    EXPECT_FALSE(WriteFileSafely(c.path.string(), "new", error, failure));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Nothing was written: the file could not even be created.
    EXPECT_EQ(failure, WriteFailure::CannotCreate) << c.path;
  }
  EXPECT_EQ(ReadFileBytes((dir / "file").string()), "x");
}

TEST_F(SafeFile, ReadOnlyFileStaysAsItIs) {
  const fs::path path = dir / "doc.tlr";
  WriteFileBytes(path.string(), "old");
  ::chmod(path.c_str(), 0444);
  std::string error;
  // Replacing a file by rename needs write permission on the folder alone, so mode 0444 would not
  // stop it by itself; the refusal has to come from looking at the file.
  EXPECT_FALSE(WriteFileSafely(path.string(), "new", error));
  EXPECT_NE(error.find("няма права за запис"), std::string::npos) << error;
  EXPECT_EQ(ReadFileBytes(path.string()), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"doc.tlr"});
}

TEST_F(SafeFile, ReadOnlyFolderIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const fs::path path = dir / "doc.tlr";
  WriteFileBytes(path.string(), "old");
  // Read and search stay allowed, so the old file can still be read back below, but no entry can
  // be created. TearDown returns the write permission.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path.string(), "new", error));
  EXPECT_NE(error.find("няма права за запис"), std::string::npos) << error;
  EXPECT_EQ(ReadFileBytes(path.string()), "old");
}

TEST_F(SafeFile, KilledSaveLeavesNothingWhereUnnamedFilesExist) {
  const fs::path path = dir / "doc.tlr";
  WriteFileBytes(path.string(), "the old document");
  // An unnamed file disappears with its last descriptor, so nothing is left although Unlink does
  // nothing after the kill. The test folder must be on a file system that supports O_TMPFILE.
  KilledSave killed(KilledSave::kMidWrite, true);
  std::string error;
  EXPECT_FALSE(WriteFileSafely(path.string(), std::string(20000, 'n'), error, killed));
  EXPECT_EQ(ReadFileBytes(path.string()), "the old document");
  EXPECT_EQ(Names(), std::set<std::string>{"doc.tlr"});
}

TEST_F(SafeFile, NextSaveRemovesWhatKilledSavesLeft) {
  const fs::path path = dir / "doc.tlr";
  WriteFileBytes(path.string(), "the old document");
  // Leftovers of other files and a temporary file that a live writer holds stay.
  WriteFileBytes((dir / "other.tlr").string(), "other");
  const std::string othersLeftover = (dir / TemporaryFileName("other.tlr", "abcd1234")).string();
  WriteFileBytes(othersLeftover, "other's leftover");
  const std::string held = (dir / TemporaryFileName("doc.tlr", "live0000")).string();
  WriteFileBytes(held, "being written");
  const int heldFd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(heldFd, 0);
  // An flock lock belongs to the open file description, so it also conflicts with another open of
  // the same file in this process. The descriptor therefore plays a second live writer and must
  // stay open through both cases.
  ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);
  const std::set<std::string> kept = {"doc.tlr", "other.tlr",
                                      fs::path(othersLeftover).filename().string(),
                                      fs::path(held).filename().string()};

  struct Case {
    const char* name;
    KilledSave killed;
  } cases[] = {
      {"finished, killed before the rename", KilledSave(KilledSave::kBeforeRename, true)},
      {"named file, killed halfway", KilledSave(KilledSave::kMidWrite, false)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(path.string(), std::string(20000, 'n'), error, c.killed));
    EXPECT_EQ(ReadFileBytes(path.string()), "the old document");
    std::set<std::string> leftovers;
    for (const std::string& name : Names())
      if (!kept.contains(name)) leftovers.insert(name);
    // ASSERT, because the next line dereferences begin(). The length comparison shows that the
    // varying part of the name has eight characters.
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers.begin()->size(), TemporaryFileName("doc.tlr", "abcdefgh").size());

    // An ordinary save now removes the leftover of doc.tlr, but neither the locked file nor the
    // one belonging to other.tlr.
    ASSERT_TRUE(WriteFileSafely(path.string(), c.name, error)) << error;
    EXPECT_EQ(Names(), kept);
    EXPECT_EQ(ReadFileBytes(path.string()), c.name);
    WriteFileBytes(path.string(), "the old document");
  }
  ::close(heldFd);
}

TEST_F(SafeFile, LongestNamesSave) {
  // A temporary name adds 14 bytes: two dots, eight characters and ".tmp". 241 + 14 = 255 just
  // fits, 242 + 14 = 256 does not and needs shortening; 255 is the longest name itself.
  for (const size_t length : {size_t{241}, size_t{242}, size_t{250}, size_t{255}}) {
    SCOPED_TRACE(length);
    const fs::path path = dir / (std::string(length - 4, 'a') + ".tlr");
    std::string error;
    ASSERT_TRUE(WriteFileSafely(path.string(), "first", error)) << error;
    // Nothing is killed here; the object serves to refuse unnamed files, so the second save has to
    // open its temporary file by name.
    KilledSave named(KilledSave::kNever, false);
    ASSERT_TRUE(WriteFileSafely(path.string(), "second", error, named)) << error;
    EXPECT_EQ(ReadFileBytes(path.string()), "second");
    fs::remove(path);
  }
  // Cyrillic takes two bytes a letter: the name is never cut inside one.
  std::string cyrillic;
  while (cyrillic.size() < 250) cyrillic += "б";
  const std::string temporary = TemporaryFileName(cyrillic, "abcdefgh");
  EXPECT_LE(temporary.size(), 255u);
  // The tilde marks the cut. Half a letter before it would keep "б~" from being found, and the
  // positions would differ; a name without a tilde fails as well.
  EXPECT_EQ(temporary.find("б~"), temporary.find('~') - 2);
  std::string error;
  EXPECT_TRUE(WriteFileSafely((dir / cyrillic).string(), "x", error)) << error;
  // A name too long for any file system is refused with the reason.
  EXPECT_FALSE(WriteFileSafely((dir / std::string(256, 'a')).string(), "x", error));
  EXPECT_NE(error.find("името на файла е твърде дълго"), std::string::npos) << error;
}

TEST(TemporaryFileName, FitsAFileNameAndKeepsLongNamesApart) {
  for (size_t length = 1; length <= 255; ++length)
    EXPECT_LE(TemporaryFileName(std::string(length, 'x'), "abcdefgh").size(), 255u) << length;
  EXPECT_EQ(TemporaryFileName("doc.tlr", "abcdefgh"), ".doc.tlr.abcdefgh.tmp");
  // Both names have 251 bytes and are too long to be kept whole, and they differ only in the last
  // one. Cutting the end off would make them equal, so the result has to depend on the part that
  // is lost.
  EXPECT_NE(TemporaryFileName(std::string(250, 'x') + "1", "abcdefgh"),
            TemporaryFileName(std::string(250, 'x') + "2", "abcdefgh"));
}

}  // namespace
}  // namespace taliro
