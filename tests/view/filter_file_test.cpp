/*
 * Tests saving a filter to a file and reading it back: the round trip, the exact byte layout, and
 * the refusal of damaged or foreign input. ParseFilter is fed bytes directly, while ReadFilterFile
 * is also tried on paths that are not ordinary files. Those reads run in a child process, because
 * opening a pipe or reading an endless device could hang the whole run.
 */
#include "view/core/filter_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "model/cp1251.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

// The fields get values that differ from one another where they can, and the categories are out of
// order, so that a swap or a sort would show.
StoredFilter Sample() {
  StoredFilter f;
  f.state.dateFrom = DateTime::FromCivil(2024, 1, 1);
  f.state.dateTo = DateTime::FromCivil(2024, 12, 31, 23, 59, 59);
  f.state.typeChoice = 2;
  f.state.chosenCategories = {7, 3, 12};
  f.state.currencyChoice = "USD";
  f.state.paidChoice = 1;
  f.includeSubcategories = 1;
  return f;
}

void ExpectSame(const StoredFilter& a, const StoredFilter& b) {
  EXPECT_EQ(a.state.dateFrom.Value(), b.state.dateFrom.Value());
  EXPECT_EQ(a.state.dateTo.Value(), b.state.dateTo.Value());
  EXPECT_EQ(a.state.typeChoice, b.state.typeChoice);
  EXPECT_EQ(a.state.chosenCategories, b.state.chosenCategories);
  EXPECT_EQ(a.state.currencyChoice, b.state.currencyChoice);
  EXPECT_EQ(a.state.paidChoice, b.state.paidChoice);
  EXPECT_EQ(a.includeSubcategories, b.includeSubcategories);
}

TEST(FilterFile, RoundTripsThroughAFile) {
  TempDir dir;
  std::string error;
  for (StoredFilter f : {Sample(), StoredFilter{}}) {
    // A filter with no categories gets the entry for all currencies as its currency text.
    if (f.state.chosenCategories.empty()) f.state.currencyChoice = AllCurrenciesEntry();
    ASSERT_TRUE(WriteFilterFile(dir.File("f.tfl"), f, error)) << error;
    const FilterReadResult r = ReadFilterFile(dir.File("f.tfl"));
    ASSERT_TRUE(r.ok) << r.error;
    ExpectSame(r.filter, f);
  }
}

TEST(FilterFile, ANoCategoryFilterEndsWithTheIncludeValueTheCurrencyTextAndZero) {
  StoredFilter f;
  f.state.currencyChoice = AllCurrenciesEntry();
  const std::string bytes = SerializeFilter(f);
  // head: magic (1 + 12), version, N = 0, two dates, type
  const size_t head = 13 + 4 + 4 + 12 + 12 + 4;
  // After the 49 bytes of head come the include value (4), one length byte, the currency text and
  // a closing zero (4).
  ASSERT_EQ(bytes.size(), head + 4 + 1 + AllCurrenciesEntry().size() + 4);
  // N starts at 17, after 13 bytes of magic and 4 of version.
  EXPECT_EQ(bytes.substr(17, 4), std::string(4, '\0'));
  EXPECT_EQ(bytes.substr(head + 5, AllCurrenciesEntry().size()), AllCurrenciesEntry());
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
}

TEST(FilterFile, EveryTruncationAndForeignFileIsRefusedWithTheFileName) {
  const std::string bytes = SerializeFilter(Sample());
  // Each cut stops short of the full length, from an empty file to one lacking only its last byte.
  for (size_t n = 0; n < bytes.size(); ++n) {
    const FilterReadResult r = ParseFilter(bytes.substr(0, n), "/tmp/f.tfl");
    EXPECT_FALSE(r.ok) << n;
    EXPECT_NE(r.error.find("/tmp/f.tfl"), std::string::npos);
  }
  // The length byte 12 and the rest of the file stay right; only the last letter of the magic is
  // wrong.
  EXPECT_FALSE(ParseFilter(std::string("\x0cTaliroFilteX") + bytes.substr(13), "x").ok);
  std::string huge = bytes;
  // The sample has N = 3; this makes it at least 127, whichever byte order is used.
  huge[17] = '\x7f';  // N far beyond the bytes left
  EXPECT_FALSE(ParseFilter(huge, "x").ok);
  EXPECT_FALSE(ReadFilterFile("/nonexistent/f.tfl").ok);
}

// ReadFilterFile in a child process, so that a read that waits fails the test instead of
// holding up the suite: the child ends after 20 s whatever it does. The error, or "ok".
std::string ReadInChild(const std::string& path) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::alarm(20);
    const FilterReadResult r = ReadFilterFile(path);
    const std::string said = r.ok ? "ok" : r.error;
    // The child must end here with _exit: if it returned, it would carry on with the parent's
    // tests and remove the parent's folder.
    const ssize_t written = ::write(channel[1], said.data(), said.size());
    ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  ::close(channel[1]);
  // The parent closed its own write end above; otherwise read would never report the end. Reading
  // comes before waitpid, so the child cannot block on a full pipe.
  std::string said;
  char chunk[512];
  for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
    said.append(chunk, static_cast<size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child stopped by the alarm dies from a signal and has not exited normally.
  if (!WIFEXITED(status)) return "the reading did not end";
  return said;
}

TEST(FilterFile, APipeADeviceOrAFolderIsRefusedAtOnce) {
  TempDir dir;
  const std::string pipe = dir.File("pipe.tfl");
  // Nobody writes to this pipe, so a plain blocking open for reading would wait forever.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = dir.File("folder.tfl");
  std::filesystem::create_directory(folder);
  const struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {pipe, "това е именуван канал, а не обикновен файл"},
      {"/dev/zero", "това е устройство, а не обикновен файл"},
      {folder, "това е папка, а не файл"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ReadInChild(c.path), "Филтърът не може да бъде зареден от \"" + c.path +
                                       "\": файлът не може да бъде отворен: " + c.reason + ".");
  }
  // An ordinary file read through the same child shows that the refusals come from the kind of
  // file.
  std::string error;
  ASSERT_TRUE(WriteFilterFile(dir.File("f.tfl"), Sample(), error)) << error;
  EXPECT_EQ(ReadInChild(dir.File("f.tfl")), "ok");
}

}  // namespace
}  // namespace taliro
