#include "storage/document_mark.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "support/file_size_limit.h"
#include "support/other_program.h"
#include "support/planted.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

TEST(DocumentMark, HeldWhileTakenAndGoneWhenReleased) {
  TempDir tmp;
  const std::string doc = tmp.File("doc.tlr");
  WriteFileBytes(doc, "x");
  DocumentMark mark;
  ASSERT_EQ(mark.Take(doc), DocumentMark::Result::Taken);
  EXPECT_EQ(mark.MarkPath(), tmp.File(".doc.tlr.in-use"));
  const MarkHolder ours = DocumentMark::Ours();
  // What older versions read comes first, as they wrote it.
  EXPECT_TRUE(
      ReadFileBytes(mark.MarkPath())
          .starts_with(std::to_string(ours.pid) + "\n" + ours.host + "\n" + ours.machine + "\n"));
  // Its own document again, also through a link to it: still ours.
  fs::create_symlink("doc.tlr", tmp.File("link.tlr"));
  EXPECT_EQ(mark.Take(tmp.File("link.tlr")), DocumentMark::Result::Taken);
  EXPECT_EQ(mark.MarkPath(), tmp.File(".doc.tlr.in-use"));

  // Moving to another document gives the first one back.
  DocumentMark other;
  ASSERT_EQ(other.Take(tmp.File("new.tlr")), DocumentMark::Result::Taken);
  mark = std::move(other);
  EXPECT_FALSE(fs::exists(tmp.File(".doc.tlr.in-use")));
  EXPECT_EQ(mark.MarkPath(), tmp.File(".new.tlr.in-use"));
  mark.Release();
  EXPECT_FALSE(mark.Held());
  EXPECT_FALSE(fs::exists(tmp.File(".new.tlr.in-use")));
}

TEST(DocumentMark, AnotherProgramsDocumentIsInUseUntilItEnds) {
  TempDir tmp;
  const std::string doc = tmp.File("doc.tlr");
  OtherProgram other(doc);
  ASSERT_TRUE(other.Taken());

  DocumentMark mark;
  ASSERT_EQ(mark.Take(doc), DocumentMark::Result::InUse);
  EXPECT_EQ(mark.Holder().pid, other.Pid());
  EXPECT_EQ(mark.Holder().host, DocumentMark::Ours().host);
  EXPECT_EQ(InUseHolderText(mark.Holder()), "процес " + std::to_string(other.Pid()) +
                                                " на компютъра „" + DocumentMark::Ours().host +
                                                "“");
  EXPECT_FALSE(mark.Held());

  // Killed: its mark stays behind and is taken over without a word.
  other.Kill();
  // The file still exists though its program is dead, so existence alone must not count as in use.
  ASSERT_TRUE(fs::exists(tmp.File(".doc.tlr.in-use")));
  ASSERT_EQ(mark.Take(doc), DocumentMark::Result::Taken);
  // The newline belongs to the comparison: for pid 12 it takes "12\n", which a mark of pid 123
  // would not match.
  EXPECT_EQ(ReadFileBytes(mark.MarkPath()).substr(0, std::to_string(::getpid()).size() + 1),
            std::to_string(::getpid()) + "\n");
}

// This machine and its clock as the marks see them, for one test.
class PinnedMarkSystem {
 public:
  PinnedMarkSystem()
      : previous_(
            SetMarkSystem({[] { return std::string("our-machine"); }, [this] { return now; }})) {}
  ~PinnedMarkSystem() { SetMarkSystem(previous_); }
  PinnedMarkSystem(const PinnedMarkSystem&) = delete;
  PinnedMarkSystem& operator=(const PinnedMarkSystem&) = delete;

  int64_t now = 1'800'000'000;

 private:
  MarkSystem previous_;
};

TEST(DocumentMark, AnotherMachinesMarkIsInUseWhileFreshAndTakenOverWhenOld) {
  struct Case {
    const char* name;
    std::string text;  // the mark a sync program brought (or one left on this machine)
    DocumentMark::Result result;
    bool takenFrom;
  };
  PinnedMarkSystem system;
  const std::string now = std::to_string(system.now);
  const auto ago = [&](int64_t seconds) { return std::to_string(system.now - seconds); };
  const std::vector<Case> cases = {
      {"fresh", "77\nlaptop\nlaptop-id\n" + ago(9 * 60 + 59) + "\n",
       DocumentMark::Result::OpenElsewhere, false},
      {"its clock ahead of ours", "77\nlaptop\nlaptop-id\n" + ago(-5 * 60) + "\n",
       DocumentMark::Result::OpenElsewhere, false},
      {"ten minutes old", "77\nlaptop\nlaptop-id\n" + ago(10 * 60) + "\n",
       DocumentMark::Result::Taken, true},
      // Left by a program of this machine that ended: flock() says it is free.
      {"this machine's, fresh", "77\nlaptop\nour-machine\n" + now + "\n",
       DocumentMark::Result::Taken, false},
      // An older version names no machine, and marked only this machine's documents.
      {"an older version's", "77\nlaptop\n", DocumentMark::Result::Taken, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    const std::string doc = tmp.File("doc.tlr");
    WriteFileBytes(doc, "x");
    WriteFileBytes(tmp.File(".doc.tlr.in-use"), c.text);
    DocumentMark mark;
    ASSERT_EQ(mark.Take(doc), c.result);
    EXPECT_EQ(mark.TakenFrom().has_value(), c.takenFrom);
    if (c.result == DocumentMark::Result::OpenElsewhere) {
      EXPECT_FALSE(mark.Held());
      EXPECT_EQ(ReadFileBytes(tmp.File(".doc.tlr.in-use")), c.text) << "left as it was";
      EXPECT_EQ(mark.Holder().host, "laptop");
      // The user said to open it all the same.
      ASSERT_EQ(mark.TakeOver(doc), DocumentMark::Result::Taken);
      EXPECT_EQ(mark.TakenFrom()->host, "laptop");
    } else if (c.takenFrom) {
      EXPECT_EQ(ElsewhereHolderText(*mark.TakenFrom(), system.now),
                "процес 77 на компютъра „laptop“, преди 10 мин.");
    }
    EXPECT_EQ(ParseMarkText(ReadFileBytes(mark.MarkPath())).machine, "our-machine");
  }

  // How long ago, as the question says it.
  MarkHolder laptop{
      .pid = 77, .host = "laptop", .user = "", .machine = "laptop-id", .changed = system.now};
  EXPECT_EQ(ElsewhereHolderText(laptop, system.now + 59),
            "процес 77 на компютъра „laptop“, преди по-малко от минута");
  EXPECT_EQ(ElsewhereHolderText(laptop, system.now + 3 * 60 + 5),
            "процес 77 на компютъра „laptop“, преди 3 мин.");
}

TEST(DocumentMark, ARefreshWritesTheTimeAndSeesAnotherMachinesMarkTakeItsPlace) {
  PinnedMarkSystem system;
  TempDir tmp;
  const std::string doc = tmp.File("doc.tlr");
  const std::string markPath = tmp.File(".doc.tlr.in-use");
  WriteFileBytes(doc, "x");
  DocumentMark mark;
  ASSERT_EQ(mark.Take(doc), DocumentMark::Result::Taken);
  system.now += 60;
  EXPECT_EQ(mark.Refresh(), DocumentMark::Watch::Ours);
  EXPECT_EQ(ParseMarkText(ReadFileBytes(markPath)).changed, system.now);
  EXPECT_EQ(ParseMarkText(ReadFileBytes(markPath)).pid, DocumentMark::Ours().pid);

  // The laptop opened it all the same, and a sync program put its mark in place of ours, the
  // way such programs do: a new file renamed over the old one. Even an old one: we saw it come.
  const std::string theirs = "77\nlaptop\nlaptop-id\n" + std::to_string(system.now - 3600) + "\n";
  WriteFileBytes(tmp.File("incoming"), theirs);
  fs::rename(tmp.File("incoming"), markPath);
  EXPECT_EQ(mark.Refresh(), DocumentMark::Watch::Elsewhere);
  EXPECT_EQ(mark.Holder().host, "laptop");
  EXPECT_EQ(ReadFileBytes(markPath), theirs) << "theirs is left as it is";
  mark.Release();
  EXPECT_EQ(ReadFileBytes(markPath), theirs) << "and not removed with ours";

  // The laptop closed it, its mark's removal came: ours is made again.
  ASSERT_EQ(mark.TakeOver(doc), DocumentMark::Result::Taken);
  fs::remove(markPath);
  EXPECT_EQ(mark.Refresh(), DocumentMark::Watch::Ours);
  EXPECT_EQ(ParseMarkText(ReadFileBytes(markPath)).machine, "our-machine");
  mark.Release();
  EXPECT_FALSE(fs::exists(markPath));
  EXPECT_EQ(mark.Refresh(), DocumentMark::Watch::None);
}

TEST(DocumentMark, NoMarkWhereNoneCanBeMade) {
  TempDir tmp;
  DocumentMark mark;
  EXPECT_EQ(mark.Take(tmp.File("missing/doc.tlr")), DocumentMark::Result::NoMark);
  EXPECT_FALSE(mark.Held());
  // The superuser may write regardless of permission bits, so this half would fail for root.
  if (::geteuid() != 0) {
    fs::create_directories(tmp.File("ro"));
    WriteFileBytes(tmp.File("ro/doc.tlr"), "x");
    fs::permissions(tmp.File("ro"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(mark.Take(tmp.File("ro/doc.tlr")), DocumentMark::Result::NoMark);
    // Write permission comes back because the files in the folder cannot be removed without it.
    fs::permissions(tmp.File("ro"), fs::perms::owner_all);
  }
}

// Nothing at the mark's name but a regular file can say whether the document is open: the
// answer is neither "ours" nor "none possible", and the thing is left as it is.
TEST(DocumentMark, WhatIsNoMarkFileAtItsNameCannotTell) {
  for (const Planted what : {Planted::Pipe, Planted::UnwritablePipe, Planted::LinkToFile,
                             Planted::DanglingLink, Planted::Folder}) {
    SCOPED_TRACE(ToString(what));
    TempDir tmp;
    const std::string doc = tmp.File("doc.tlr");
    WriteFileBytes(doc, "x");
    const std::string markPath = tmp.File(".doc.tlr.in-use");
    Plant(what, markPath, tmp.File("notes.txt"));
    DocumentMark mark;
    {
      // Opening a pipe can block until its other end is opened, so the watchdog guards the call
      // and is asked while still in scope.
      PipeWatchdog watchdog(markPath);
      EXPECT_EQ(mark.Take(doc), DocumentMark::Result::CannotTell);
      EXPECT_FALSE(watchdog.Fired()) << "waited on the pipe";
    }
    EXPECT_FALSE(mark.Held());
    // Releasing after a failed Take must not delete what stands at the mark's name, as the next
    // check shows.
    mark.Release();
    EXPECT_TRUE(LeftAsPlanted(what, markPath, tmp.File("notes.txt")));
  }
}

TEST(DocumentMark, AnotherUsersProgramIsNamedWithItsUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can start another user's program";
  const struct passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
  TempDir tmp;
  // The other user has to create a mark in this folder, hence write permission for all users.
  ASSERT_EQ(::chmod(tmp.Path().c_str(), 01777), 0);
  const std::string doc = tmp.File("doc.tlr");
  OtherProgram other(doc, nobody->pw_uid, nobody->pw_gid);
  ASSERT_TRUE(other.Taken());

  DocumentMark mark;
  ASSERT_EQ(mark.Take(doc), DocumentMark::Result::InUse);
  EXPECT_EQ(mark.Holder().user, "nobody");
  EXPECT_EQ(InUseHolderText(mark.Holder()), "процес " + std::to_string(other.Pid()) +
                                                " на потребителя „nobody“ на компютъра „" +
                                                DocumentMark::Ours().host + "“");
  // Once it has ended, the mark it left becomes ours, so that it names our user.
  other.Kill();
  ASSERT_EQ(mark.Take(doc), DocumentMark::Result::Taken);
  struct stat st;
  ASSERT_EQ(::stat(mark.MarkPath().c_str(), &st), 0);
  // Rewriting the old file's text would keep its owner, so this holds only if the takeover changes
  // the owner too.
  EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(DocumentMark, AMarkThatCannotBeWrittenIsNoneAndLeavesNothing) {
  TempDir tmp;
  const std::string doc = tmp.File("doc.tlr");
  WriteFileBytes(doc, "x");
  DocumentMark mark;
  {
    // With a limit of 0 bytes an empty file can be created but its first byte fails with EFBIG, so
    // a half-made mark has to be cleaned up.
    const FileSizeLimit full(0);
    EXPECT_EQ(mark.Take(doc), DocumentMark::Result::Unwritable);
  }
  EXPECT_EQ(mark.Error(), EFBIG);
  EXPECT_FALSE(mark.Held());
  EXPECT_FALSE(fs::exists(tmp.File(".doc.tlr.in-use")));
  EXPECT_EQ(mark.Take(doc), DocumentMark::Result::Taken);
}

TEST(DocumentMark, EveryLegalNameHasAMarkThatFits) {
  TempDir tmp;
  // The dot and ".in-use" add 8 characters: 247 gives exactly 255, the longest file name allowed,
  // while 248 would give 256 and needs a shortened mark name.
  for (const size_t length : {size_t{1}, size_t{247}, size_t{248}, size_t{250}, size_t{255}}) {
    SCOPED_TRACE(length);
    DocumentMark mark;
    ASSERT_EQ(mark.Take(tmp.File(std::string(length, 'd'))), DocumentMark::Result::Taken);
    EXPECT_LE(fs::path(mark.MarkPath()).filename().string().size(), 255u);
  }
  // These names differ only in their 255th character, so shortening by cutting off the end would
  // give two documents one mark.
  EXPECT_NE(DocumentMark::MarkPathFor(tmp.File(std::string(254, 'd') + "1")),
            DocumentMark::MarkPathFor(tmp.File(std::string(254, 'd') + "2")));
}

}  // namespace
}  // namespace taliro
