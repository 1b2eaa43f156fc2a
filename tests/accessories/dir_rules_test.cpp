/*
 * Exercises the directory chooser's path rules without a window: completion, navigation, the
 * checks of a typed path with their messages, and the reading of mount tables. The fixture builds
 * a real temporary tree and reaches it through InjectingFs, which forwards to the real file system
 * except where a failure was set. Questions are answered by a scripted prompter, which is filled
 * before a check and verified after it. The mount tests feed fixed text to the parser, apart from
 * one that asks the running machine.
 */
#include "accessories/core/dir_rules.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "support/block_guard.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

// The real file system with failures put in: a creation that fails on a mount of a given
// kind, and a directory that cannot be entered (root enters everything).
class InjectingFs final : public DirFileSystem {
 public:
  PathKind Kind(const std::string& path) const override {
    // Trailing slashes are cut so that "locked/" matches the stored "locked"; a lone "/" is kept.
    // The match is on the whole path, so entries below the folder are still answered by the real
    // file system.
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (!noAccess.empty() && p == noAccess) return PathKind::NoAccess;
    return real.Kind(path);
  }
  bool MakeDirs(const std::string& path) override {
    // An injected failure returns before the disk is touched, so nothing is left half created.
    return failCreation ? false : real.MakeDirs(path);
  }
  std::vector<DirEntry> List(const std::string& dir) const override { return real.List(dir); }
  DriveKind DriveKindOf(const std::string& existingPath) const override {
    // Notes which path was asked about, so a test can check that the question concerned an
    // existing folder.
    lastDriveQuery = existingPath;
    return driveKind;
  }

  // Public, so that a test can look at the disk past the injected failures.
  PosixDirFileSystem real;
  bool failCreation = false;
  DriveKind driveKind = DriveKind::Other;
  std::string noAccess;
  // Mutable because DriveKindOf is const and still has to record its argument.
  mutable std::string lastDriveQuery;
};

class DirRulesTest : public testing::Test {
 protected:
  DirRulesTest() : root_(dir_.Path() + "/") {
    // mkdir creates one level at a time, so "Music" has to come before "Music/Rock".
    for (const char* d : {"Program Files", "Pictures", "Music", "Music/Rock", "locked"})
      mkdir((root_ + d).c_str(), 0755);
    WriteFileBytes(root_ + "notes.txt", "x");
    // The target "gone" is not created, which makes the link a broken one and lets "gone" serve as
    // the missing folder in the tests.
    EXPECT_EQ(symlink((root_ + "gone").c_str(), (root_ + "dangling").c_str()), 0);
    // Written without a final slash, the form that Kind compares with.
    fs_.noAccess = root_ + "locked";
  }

  TempDir dir_;
  std::string root_;  // the shown folder
  InjectingFs fs_;
};

TEST_F(DirRulesTest, CompletesAUniquePrefixAsItIsOnDisk) {
  struct Case {
    const char* name;
    std::string typed;
    std::optional<std::string> text;  // nothing: no completion
    size_t selectFrom = 0;
  };
  // In the completed rows selectFrom equals the length of the typed text, so the selection covers
  // just the added part: "Music/R" has 7 bytes, which leaves "ock" selected.
  const std::vector<Case> cases = {
      {"a unique prefix", "Prog", "Program Files", 4},
      {"an absolute path", root_ + "Mu", root_ + "Music", root_.size() + 2},
      {"below a typed directory", "Music/R", "Music/Rock", 7},
      {"two match", "P", std::nullopt},
      {"a prefix of another case", "prog", std::nullopt},
      {"the whole name already", "Music", std::nullopt},
      {"a file does not count", "no", std::nullopt},
      {"ending with the separator", "Music/", std::nullopt},
      {"nothing below", "Program Files/x", std::nullopt},
      {"in a missing directory", "gone/a", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Completion> got = Complete(fs_, root_, c.typed);
    // An assertion rather than an expectation, because the lines below dereference both values.
    ASSERT_EQ(got.has_value(), c.text.has_value());
    if (!got) continue;
    EXPECT_EQ(got->text, *c.text);
    EXPECT_EQ(got->selectFrom, c.selectFrom);
  }
}

TEST_F(DirRulesTest, ATypedPathEndingWithTheSeparatorNavigates) {
  EXPECT_EQ(NavigationTarget(fs_, root_, "Music/"), root_ + "Music/");
  // The path is normalized before it is returned: "Rock/.." cancels out and leaves "Music/".
  EXPECT_EQ(NavigationTarget(fs_, root_, root_ + "Music/Rock/../"), root_ + "Music/");
  EXPECT_EQ(NavigationTarget(fs_, root_, "Music"), std::nullopt);
  EXPECT_EQ(NavigationTarget(fs_, root_, "gone/"), std::nullopt);
  // A final slash is not enough; the path before it must be a directory.
  EXPECT_EQ(NavigationTarget(fs_, root_, "notes.txt/"), std::nullopt);
  // Of these texts the plain relative one is kept. Absolute paths, "../" and an empty text are
  // not.
  EXPECT_TRUE(KeepTypedAfterNavigation("Music/", root_ + "Music/"));
  EXPECT_FALSE(KeepTypedAfterNavigation(root_ + "Music/", root_ + "Music/"));
  EXPECT_FALSE(KeepTypedAfterNavigation(root_ + "Music", root_ + "Music/"));
  EXPECT_FALSE(KeepTypedAfterNavigation("../", root_));
  EXPECT_FALSE(KeepTypedAfterNavigation("", root_));
}

TEST_F(DirRulesTest, OpenAndEnterCheckInTheirOrder) {
  // The language follows the trigger: Open asks in Bulgarian, Enter in English. The typed text
  // goes in front of either ending.
  const std::string bg = "\nТази директория не съществува.\n\nЖелаете ли да бъде създадена?";
  const std::string en = "\nThis folder does not exist.\n\nDo you want to create it?";
  struct Asked {
    std::string text;
    MsgButtons buttons;
    MsgResult answer;
  };
  // One typed path, the messages expected in their order with the answers given, and the resulting
  // folder. An empty chosen means that the path was refused.
  struct Case {
    const char* name;
    std::string typed;
    Trigger trigger;
    std::vector<Asked> asked;
    std::optional<std::string> chosen;
    bool failCreation = false;
    DriveKind drive = DriveKind::Other;
  };
  const auto ok = [](std::string text) {
    return Asked{std::move(text), MsgButtons::Ok, MsgResult::Ok};
  };
  // Longer than the 4096 bytes that Linux allows for a path.
  const std::string tooLong(5000, 'x');
  // The rows share one tree, and folders created by a Yes stay there. A new row that expects a
  // missing folder therefore needs a name that no earlier row creates.
  const std::vector<Case> cases = {
      {"empty: the shown folder", "", Trigger::Open, {}, root_},
      {"the root", "/", Trigger::Open, {}, "/"},
      {"an existing directory", "Music", Trigger::Open, {}, root_ + "Music/"},
      {"with the separator", root_ + "Music/", Trigger::Open, {}, root_ + "Music/"},
      {"lexically normal",
       root_ + "Music/./Rock/../../Pictures",
       Trigger::Open,
       {},
       root_ + "Pictures/"},
      {"a file", "notes.txt", Trigger::Open, {ok("notes.txt\nТова е файл, не директория.")}, {}},
      {"a file on the way",
       "notes.txt/a",
       Trigger::Open,
       {ok("notes.txt/a\nЧаст от пътя е файл, не директория.")},
       {}},
      {"a broken link",
       "dangling",
       Trigger::Open,
       {ok("dangling\nТова е връзка, която не води до директория.")},
       {}},
      {"a folder that cannot be entered",
       "locked",
       Trigger::Open,
       {ok("locked\nНямате права за достъп до тази директория.")},
       {}},
      {"too long", tooLong, Trigger::Open, {ok(tooLong + "\nПътят е твърде дълъг.")}, {}},
      {"not UTF-8", "a\xff", Trigger::Open, {ok("a\xff\nТова не е валидна директория.")}, {}},
      {"missing, Open asks in Bulgarian and creates every level",
       "new/a/b",
       Trigger::Open,
       {{"new/a/b" + bg, MsgButtons::YesNo, MsgResult::Yes}},
       root_ + "new/a/b/"},
      {"missing, Enter asks in English",
       "other",
       Trigger::Enter,
       {{"other" + en, MsgButtons::YesNo, MsgResult::Yes}},
       root_ + "other/"},
      {"missing, No", "not", Trigger::Open, {{"not" + bg, MsgButtons::YesNo, MsgResult::No}}, {}},
      {"creation refused",
       "ro/x",
       Trigger::Open,
       {{"ro/x" + bg, MsgButtons::YesNo, MsgResult::Yes},
        ok("Нямате права за\nсъздаване на тази директория.")},
       {},
       true,
       DriveKind::Other},
      {"creation refused on a network",
       "net",
       Trigger::Enter,
       {{"net" + en, MsgButtons::YesNo, MsgResult::Yes},
        ok("Нямате права за създаване на директория\nв тази мрежа.")},
       {},
       true,
       DriveKind::Network},
      {"creation refused on a removable medium",
       "usb",
       Trigger::Open,
       {{"usb" + bg, MsgButtons::YesNo, MsgResult::Yes},
        ok("Не можете да създадете тази директория.\nМедията е защитена от запис.")},
       {},
       true,
       DriveKind::Removable},
      {"creation refused on an optical disc",
       "cd",
       Trigger::Open,
       {{"cd" + bg, MsgButtons::YesNo, MsgResult::Yes},
        ok("Не можете да създадете тази директория,\nзащото CD-ROM устройството позволява "
           "само четене.")},
       {},
       true,
       DriveKind::CdRom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each row, so a failure injected for one does not carry over to the next.
    fs_.failCreation = c.failCreation;
    fs_.driveKind = c.drive;
    // A new prompter for each row ties a message that did not come to the row that expected it.
    ScriptedPrompter prompter;
    for (const Asked& a : c.asked)
      prompter.ExpectMessage(a.text, "", a.buttons, MsgIcon::None, a.answer);
    EXPECT_EQ(CheckTypedPath(fs_, prompter, root_, c.typed, c.trigger), c.chosen);
    prompter.VerifyDone();
    if (c.chosen) {
      // Asks the real file system, so the chosen folder must exist on disk and not merely be
      // returned.
      EXPECT_EQ(fs_.real.Kind(*c.chosen), PathKind::Directory);
    }
  }
  EXPECT_EQ(fs_.real.Kind(root_ + "not"), PathKind::Missing);
  // The mount asked about is the one of the nearest existing parent.
  EXPECT_EQ(fs_.lastDriveQuery, root_);
}

// Compares name and kind together, so a file listed as a directory counts as absent.
bool Lists(const std::vector<DirEntry>& entries, const std::string& name, bool directory) {
  return std::find(entries.begin(), entries.end(), DirEntry{name, directory}) != entries.end();
}

// Completion, navigation and the checks open directories only: a pipe without a writer, or
// /proc/kmsg, would otherwise hold them for ever, and any other opening of a file shows in the
// folder's inotify events.
TEST_F(DirRulesTest, NothingButDirectoriesIsOpened) {
  ASSERT_EQ(mkfifo((root_ + "pipe").c_str(), 0644), 0);
  // Non-blocking, so that the read at the end returns at once even if no event was recorded.
  const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(events, 0);
  // Placed after the tree is built, so the fixture's own writing of notes.txt is not reported. The
  // watch covers the folder and its direct entries, not what lies deeper.
  ASSERT_GE(inotify_add_watch(events, root_.c_str(), IN_OPEN), 0);
  PosixDirFileSystem& fs = fs_.real;
  {
    // The inner block ends the guard before the events are read, so it covers just the calls under
    // test.
    const BlockGuard guard("the directory rules on a pipe or /proc");
    const std::vector<DirEntry> here = fs.List(root_);
    EXPECT_TRUE(Lists(here, "pipe", false));
    EXPECT_TRUE(Lists(here, "notes.txt", false));
    EXPECT_TRUE(Lists(here, "Music", true));
    // A link that leads nowhere is still listed, as something other than a directory.
    EXPECT_TRUE(Lists(here, "dangling", false));
    EXPECT_TRUE(fs.List(root_ + "pipe").empty());
    EXPECT_EQ(fs.Kind(root_ + "pipe"), PathKind::File);
    // Names are compared with case, so "Pictures" does not match and the pipe is the one
    // candidate.
    EXPECT_EQ(Complete(fs, root_, "pi"), std::nullopt);
    EXPECT_EQ(Complete(fs, root_, "pipe/a"), std::nullopt);
    EXPECT_EQ(NavigationTarget(fs, root_, "pipe/"), std::nullopt);
    ScriptedPrompter prompter;
    prompter.ExpectMessage("pipe\nТова е файл, не директория.", "", MsgButtons::Ok, MsgIcon::None,
                           MsgResult::Ok);
    EXPECT_EQ(CheckTypedPath(fs, prompter, root_, "pipe", Trigger::Open), std::nullopt);
    prompter.VerifyDone();

    EXPECT_EQ(NavigationTarget(fs, root_, "/proc/"), "/proc/");
    const std::vector<DirEntry> proc = fs.List("/proc");
    EXPECT_TRUE(Lists(proc, "self", true));  // a link to a directory
    EXPECT_EQ(Complete(fs, "/proc/", "sel")->text, "self");
    // Goes through whatever files this machine has in /proc and puts each through completion,
    // navigation and the check.
    for (const DirEntry& e : proc) {
      if (e.directory) continue;
      SCOPED_TRACE(e.name);
      // Drops the last byte of the name, for instance "version" to "versio". A directory may
      // happen to fit the shortened name, so a completion is allowed as long as it leads to a
      // directory.
      if (const auto c = Complete(fs, "/proc/", e.name.substr(0, e.name.size() - 1))) {
        EXPECT_EQ(fs.Kind("/proc/" + c->text), PathKind::Directory);
      }
      EXPECT_EQ(NavigationTarget(fs, "/proc/", e.name + "/"), std::nullopt);
      ScriptedPrompter quiet;
      // The wording is left open because the files in /proc differ in kind and access; the name
      // and a single Ok button are required.
      quiet.ExpectMessageContaining(e.name, "", MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
      EXPECT_EQ(CheckTypedPath(fs, quiet, "/proc/", e.name, Trigger::Enter), std::nullopt);
    }
  }
  char buffer[4096];
  const ssize_t n = read(events, buffer, sizeof buffer);
  // One read can return several events of different lengths. When there were none it returns -1
  // and the loop does not run.
  for (ssize_t at = 0; at < n;) {
    const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
    // The kernel sets IN_ISDIR when the opened object is a directory. An event about the watched
    // folder itself has no name, so len is tested before the name is printed.
    EXPECT_TRUE(e->mask & IN_ISDIR) << "opened: " << (e->len ? e->name : "");
    // Each record is the fixed header followed by len bytes of name, padding included.
    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
  }
  close(events);
}

TEST(MountTable, ReadsBothFormsAndFindsTheHoldingMount) {
  // In this form the mount point is the fifth field and the file system type follows the lone
  // dash. A space inside a path is written as \040, its octal code.
  const std::string mountinfo =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "30 22 0:25 / /home rw,nosuid shared:2 - ext4 /dev/sda2 rw\n"
      "31 30 0:40 / /home/me/net\\040share rw - cifs //srv/share rw\n"
      "32 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n"
      "33 22 8:17 / /media/stick rw - vfat /dev/sdb1 rw\n"
      "34 22 0:50 / /mnt/remote rw - fuse.sshfs me@host: rw\n";
  const std::vector<MountEntry> mounts = ParseMountTable(mountinfo);
  ASSERT_EQ(mounts.size(), 6u);
  EXPECT_EQ(mounts[2].mountPoint, "/home/me/net share");
  EXPECT_TRUE(mounts[3].readOnly);
  struct Case {
    const char* path;
    const char* mountPoint;
    bool removable;
    DriveKind kind;
  };
  // The deepest mount point that holds the path wins, compared by whole components: "/homework"
  // begins with the letters of "/home" but belongs to "/". Whether a device is removable is passed
  // in separately.
  for (const Case& c :
       {Case{"/home/me/net share/a", "/home/me/net share", false, DriveKind::Network},
        Case{"/home/me/net", "/home", false, DriveKind::Other},
        Case{"/home", "/home", false, DriveKind::Other},
        Case{"/homework", "/", false, DriveKind::Other},
        Case{"/media/cd/x", "/media/cd", false, DriveKind::CdRom},
        Case{"/media/stick/a/b", "/media/stick", true, DriveKind::Removable},
        Case{"/mnt/remote/x", "/mnt/remote", false, DriveKind::Network}}) {
    SCOPED_TRACE(c.path);
    const MountEntry* m = MountHolding(mounts, c.path);
    // Stops the test on a null result, since the next lines dereference it.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mountPoint, c.mountPoint);
    EXPECT_EQ(DriveKindOfMount(*m, c.removable), c.kind);
  }
  // The shorter form has device, mount point, type and options in that order. "ro" has to be found
  // within the comma-separated options "ro,vers=4".
  const std::vector<MountEntry> plain =
      ParseMountTable("/dev/sda1 / ext4 rw 0 0\nserver:/x /srv/nfs nfs4 ro,vers=4 0 0\n");
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(DriveKindOfMount(*MountHolding(plain, "/srv/nfs/a"), false), DriveKind::Network);
  EXPECT_TRUE(plain[1].readOnly);
  // With no mounts at all there is nothing to return, not even for an absolute path.
  EXPECT_EQ(MountHolding({}, "/a"), nullptr);
}

TEST(MountTable, TheRealOneAnswersForTheTemporaryFolder) {
  TempDir dir;
  PosixDirFileSystem fs;
  // Whatever this machine has, the question is answered without failing.
  const DriveKind kind = fs.DriveKindOf(dir.Path());
  EXPECT_TRUE(kind == DriveKind::Other || kind == DriveKind::Removable ||
              kind == DriveKind::Network || kind == DriveKind::CdRom);
}

TEST(DirPaths, FoldersAreAbsoluteAndNormal) {
  // The "." is dropped and "b/.." cancels out, which leaves "/a/c" with the final slash added.
  EXPECT_EQ(AsFolder("/a/./b/../c"), "/a/c/");
  EXPECT_EQ(AsFolder("/a/b/"), "/a/b/");
  // The parent of the root is the root itself, and the slash is not doubled.
  EXPECT_EQ(AsFolder("/.."), "/");
  // Two dots climb just when they are the whole component; "..x" is an ordinary name.
  EXPECT_EQ(AsFolder("/..x"), "/..x/");
  // The folder already ends with a slash, so a relative name is appended directly, while an
  // absolute one replaces the folder.
  EXPECT_EQ(ResolveTyped("/home/", "a"), "/home/a");
  EXPECT_EQ(ResolveTyped("/home/", "/etc"), "/etc");
}

TEST(DirPaths, ARealCreationFailureIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere; the injected failure covers it";
  TempDir dir;
  // Without write permission on the folder, even the first level "a" cannot be created.
  ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
  PosixDirFileSystem fs;
  EXPECT_FALSE(fs.MakeDirs(dir.Path() + "/a/b"));
  // Gives the write permission back before the TempDir is destroyed.
  chmod(dir.Path().c_str(), 0755);
}

}  // namespace
}  // namespace taliro
