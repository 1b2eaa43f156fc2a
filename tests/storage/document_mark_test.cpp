/*
 * Checks that a program claims a document by a small mark file beside it, so that a second program
 * can learn who has it open. Take answers with a Result: on Taken the object holds the mark until
 * it is released or another mark is moved into it, and on InUse Holder describes the other
 * program. OtherProgram plays that second process, which the tests kill to leave a stale mark
 * behind. The remaining tests put obstacles in the way: unwritable folders, other things at the
 * mark's name, a file size limit and very long names.
 */
#include "storage/document_mark.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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
  EXPECT_EQ(ReadFileBytes(mark.MarkPath()), std::to_string(ours.pid) + "\n" + ours.host + "\n");
  // Its own document again, also through a link to it: still ours.
  fs::create_symlink("doc.tlr", tmp.File("link.tlr"));
  // The link is resolved before the mark's name is formed. Otherwise link.tlr would get a mark of
  // its own, and one document could be opened twice under two names.
  EXPECT_EQ(mark.Take(tmp.File("link.tlr")), DocumentMark::Result::Taken);
  EXPECT_EQ(mark.MarkPath(), tmp.File(".doc.tlr.in-use"));

  // Moving to another document gives the first one back.
  DocumentMark other;
  // new.tlr does not exist yet: a document can be claimed before its first save.
  ASSERT_EQ(other.Take(tmp.File("new.tlr")), DocumentMark::Result::Taken);
  // Move assignment must release the mark held so far before it takes over the other one, or
  // .doc.tlr.in-use would stay with nobody to remove it.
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
