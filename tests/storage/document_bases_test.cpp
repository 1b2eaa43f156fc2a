#include "storage/document_bases.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace taliro {
namespace {

using Versions = std::vector<std::string>;

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Every version file in the folder, set to a time of change seconds after the epoch, so the
// test says which is the oldest without waiting.
void Age(const std::string& folder, const std::string& name, int seconds) {
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder + "/" + name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

std::vector<std::string> VersionFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      if (name.size() == 18 && (name.ends_with(".1") || name.ends_with(".2")))
        names.push_back(name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DocumentBases, KeepsTheLastTwoVersionsOfEachDocumentPrivately) {
  TempDir dir;
  const std::string folder = dir.File("cache/taliro/bases");
  DocumentBases bases(folder);
  const std::string home = dir.File("home.tlr");
  const std::string work = dir.File("work.tlr");
  WriteFileBytes(home, "");
  std::string error;
  ASSERT_TRUE(bases.Keep(home, "one", error)) << error;
  WriteFileBytes(home + ".plan", "{\"taliroPlan\": 1}");  // the plan of that moment goes along
  ASSERT_TRUE(bases.Keep(home, "two", error)) << error;
  ASSERT_TRUE(bases.Keep(home, "two", error)) << error;  // the same again: no new version
  EXPECT_EQ(bases.Versions(home), (Versions{"two", "one"}));
  const std::vector<KeptVersion> kept = bases.KeptVersions(home);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0].hadPlan);
  EXPECT_EQ(kept[0].plan, "{\"taliroPlan\": 1}");
  EXPECT_FALSE(kept[1].hadPlan);
  ASSERT_TRUE(bases.Keep(home, "three", error)) << error;
  EXPECT_EQ(bases.Versions(home), (Versions{"three", "two"}));
  ASSERT_TRUE(bases.Keep(work, "other", error)) << error;
  EXPECT_EQ(bases.Versions(work), Versions{"other"});
  EXPECT_EQ(bases.Versions(dir.File("none.tlr")), Versions{});
  // The key is the full path: a relative name of the same file finds the same versions.
  char here[PATH_MAX];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
  EXPECT_EQ(bases.Versions("home.tlr"), (Versions{"three", "two"}));
  ASSERT_EQ(::chdir(here), 0);

  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(dir.File("cache/taliro")), 0700u);
  const std::vector<std::string> files = VersionFiles(folder);
  ASSERT_EQ(files.size(), 3u);
  for (const std::string& f : files) EXPECT_EQ(ModeOf(folder + "/" + f), 0600u) << f;
}

TEST(DocumentBases, TheBoundRemovesTheOldestVersionsFirst) {
  TempDir dir;
  const std::string folder = dir.File("bases");
  const std::string a = dir.File("a.tlr"), b = dir.File("b.tlr");
  const std::string header = "taliro-base 1\n" + a + "\nplan -\n";  // as long as b's
  DocumentBases bases(folder, 3 * (header.size() + 10));
  std::string error;
  ASSERT_TRUE(bases.Keep(a, "a-version1", error)) << error;
  ASSERT_TRUE(bases.Keep(a, "a-version2", error)) << error;
  for (const std::string& f : VersionFiles(folder)) Age(folder, f, f.ends_with(".2") ? 100 : 200);
  ASSERT_TRUE(bases.Keep(b, "b-version1", error)) << error;
  EXPECT_EQ(bases.Versions(a), (Versions{"a-version2", "a-version1"}));  // three fit
  ASSERT_TRUE(bases.Keep(b, "b-version2", error)) << error;
  EXPECT_EQ(bases.Versions(a), Versions{"a-version2"});  // the oldest went
  EXPECT_EQ(bases.Versions(b), (Versions{"b-version2", "b-version1"}));
  // A version larger than the whole bound is not kept, and nothing else goes for it.
  EXPECT_FALSE(bases.Keep(a, std::string(200, 'x'), error));
  EXPECT_NE(error.find("по-голям"), std::string::npos) << error;
  EXPECT_EQ(bases.Versions(b), (Versions{"b-version2", "b-version1"}));
}

TEST(DocumentBases, LinksAndForeignFilesInTheFolderAreNeverFollowedNorTaken) {
  TempDir dir;
  const std::string folder = dir.File("bases");
  DocumentBases bases(folder, 1000);
  const std::string home = dir.File("home.tlr");
  std::string error;
  ASSERT_TRUE(bases.Keep(home, "mine", error)) << error;
  const std::string newest = folder + "/" + VersionFiles(folder)[0];
  const std::string target = dir.File("elsewhere");
  WriteFileBytes(target, "taliro-base 1\n" + home + "\nplanted");
  ASSERT_EQ(::unlink(newest.c_str()), 0);
  ASSERT_EQ(::symlink(target.c_str(), newest.c_str()), 0);
  EXPECT_EQ(bases.Versions(home), Versions{});  // a link is not read
  ASSERT_TRUE(bases.Keep(home, "again", error)) << error;
  EXPECT_EQ(ReadFileBytes(target), "taliro-base 1\n" + home + "\nplanted");
  EXPECT_EQ(bases.Versions(home), Versions{"again"});

  // A version that names another document (as a clash of hashes would) is not this one's.
  WriteFileBytes(newest, "taliro-base 1\n/other/doc.tlr\nforeign");
  EXPECT_EQ(bases.Versions(home), Versions{});
  // A file of another name is neither counted nor removed.
  WriteFileBytes(folder + "/notes.txt", std::string(5000, 'n'));
  ASSERT_TRUE(bases.Keep(home, "kept", error)) << error;
  EXPECT_EQ(ReadFileBytes(folder + "/notes.txt").size(), 5000u);
  EXPECT_EQ(bases.Versions(home)[0], "kept");

  // The folder itself as a link is refused.
  const std::string real = dir.File("real");
  ASSERT_EQ(::mkdir(real.c_str(), 0700), 0);
  ASSERT_EQ(::symlink(real.c_str(), dir.File("linked").c_str()), 0);
  DocumentBases linked(dir.File("linked"));
  EXPECT_FALSE(linked.Keep(home, "x", error));
  EXPECT_NE(error.find("символна връзка"), std::string::npos) << error;
}

TEST(DocumentBases, AnUnwritableCacheIsReportedAndNothingIsKept) {
  TempDir dir;
  WriteFileBytes(dir.File("cache"), "a file where the cache folder should be");
  DocumentBases bases(dir.File("cache/taliro/bases"));
  std::string error;
  EXPECT_FALSE(bases.Keep(dir.File("home.tlr"), "x", error));
  EXPECT_NE(error.find("Основата за сливане не е запазена"), std::string::npos) << error;
  EXPECT_EQ(bases.Versions(dir.File("home.tlr")), Versions{});
  DocumentBases nowhere("");
  EXPECT_FALSE(nowhere.Keep(dir.File("home.tlr"), "x", error));
  EXPECT_EQ(nowhere.Versions(dir.File("home.tlr")), Versions{});
}

TEST(DocumentBases, TheFolderFollowsTheCacheSetting) {
  const char* const xdg = std::getenv("XDG_CACHE_HOME");
  const std::string saved = xdg ? xdg : "";
  ::setenv("XDG_CACHE_HOME", "/c", 1);
  EXPECT_EQ(DefaultBasesFolder(), "/c/taliro/bases");
  ::setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored, as the standard says
  const char* const home = std::getenv("HOME");
  if (home && *home == '/') {
    EXPECT_EQ(DefaultBasesFolder(), std::string(home) + "/.cache/taliro/bases");
  }
  if (xdg)
    ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace taliro
