/*
 * Checks the copies that keep unsaved changes across the end of a session: their format, their
 * names, and when the keeper writes and removes them. The first tests wrap a serialized document
 * in a header with RecoveryCopyBytes, parse it again, and work out paths on a real folder. The
 * keeper tests then join a document, its manager and a RecoveryKeeper on a clock moved by hand: a
 * change asks for a refresh, Refresh writes once enough time has passed, and saving or dropping
 * the changes removes the copy. The manager may still be busy with a copy after Refresh returns,
 * so tests call WaitForBackups before they look at the disk.
 */
#include "storage/recovery_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "model/clock.h"
#include "model/cp1251.h"
#include "storage/document_manager.h"
#include "storage/file_format.h"
#include "storage/memory_settings.h"
#include "storage/recovery_keeper.h"
#include "support/document_builder.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

const DateTime kNoon = DateTime::FromCivil(2024, 3, 15, 12, 5);

// The saved state the tests start from. It has one category, so each added one shows in the counts
// below: 2 after the first, 3 after the second.
DocumentData Register() {
  return DocumentBuilder()
      .Currency("USD")
      .Category("Храна")
      .Record(Day(2024, 3, 1), "Хляб", kExpense, "Храна", 2.5)
      .Build();
}

bool Exists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link counts as existing even if it leads nowhere.
  return ::lstat(path.c_str(), &st) == 0;
}

TEST(RecoveryCopy, ReadsBackWhatWasWritten) {
  RecoveryHeader header;
  header.written = kNoon;
  header.host = "laptop";
  header.baseHash = 0x0123456789abcdefull;
  header.baseSize = 77;
  const RecoveryCopy copy =
      ParseRecoveryCopy(RecoveryCopyBytes(header, SerializeDocument(Register())));
  ASSERT_EQ(copy.status, RecoveryCopy::Status::Ok) << copy.error;
  EXPECT_EQ(copy.data, Register());
  // The time need not come back bit for bit. The unit is a day, so 1e-8 allows a little under a
  // millisecond.
  EXPECT_NEAR(copy.header.written.Value(), kNoon.Value(), 1e-8);
  EXPECT_EQ(copy.header.host, "laptop");
  EXPECT_EQ(copy.header.baseHash, header.baseHash);
  EXPECT_EQ(copy.header.baseSize, 77u);
  EXPECT_EQ(RecoveryTimeText(copy.header.written), "15-03-2024 12:05");

  // A copy may have no base version. That must read back as no value, not as a hash of zero, which
  // could pass for a real one.
  header.baseHash.reset();
  EXPECT_FALSE(ParseRecoveryCopy(RecoveryCopyBytes(header, SerializeDocument(Register())))
                   .header.baseHash.has_value());
}

// Whatever is wrong with it, a copy is damaged and gives no document: never half of one.
TEST(RecoveryCopy, DamagedCopiesAreNeverTaken) {
  RecoveryHeader header;
  header.written = kNoon;
  const std::string document = SerializeDocument(Register());
  const std::string whole = RecoveryCopyBytes(header, document);
  // The document is the last part of the copy, so the difference in size is the length of the
  // header and the place where the document begins.
  const size_t body = whole.size() - document.size();
  std::string changed = whole;
  // Flips one bit in the middle of the document. The length stays right, so only a check of the
  // content can find it.
  changed[body + document.size() / 2] ^= 0x20;
  std::string noSize = whole;
  // The replacement is as long as the original, so nothing else moves and just the line's name is
  // unknown.
  noSize.replace(noSize.find("size "), 4, "sise");
  RecoveryHeader garbageHeader = header;
  // The header is made for exactly this text and agrees with it. The copy therefore passes the
  // header's checks and must fail when the document itself is parsed.
  const std::string garbage = RecoveryCopyBytes(garbageHeader, "not a document at all");
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "не е копие за възстановяване"},
      {"a document itself", document, "не е копие за възстановяване"},
      {"cut short", whole.substr(0, whole.size() - 10), "копието е непълно"},
      {"header only", whole.substr(0, body), "копието е непълно"},
      {"a byte changed", changed, "променено след записа"},
      {"a line missing", noSize, "не е копие за възстановяване"},
      {"no document inside", garbage, ""},
  };
  for (const Case& c : cases) {
    const RecoveryCopy copy = ParseRecoveryCopy(c.bytes);
    EXPECT_EQ(copy.status, RecoveryCopy::Status::Damaged) << c.name;
    EXPECT_NE(copy.error.find(c.reason), std::string::npos) << c.name << ": " << copy.error;
    // The last case expects "", which find locates in any string, so the check above passes for
    // any message. This one makes sure that there is a message at all.
    EXPECT_FALSE(copy.error.empty()) << c.name;
    // The data must equal a default document, so nothing read before the fault gets through.
    EXPECT_EQ(copy.data, DocumentData()) << c.name;
  }
}

TEST(RecoveryCopy, NamesBesideTheDocumentAndInTheDataFolder) {
  TempDir dir;
  const std::string document = dir.File("home.tlr");
  WriteFileBytes(document, "x");
  EXPECT_EQ(RecoveryPathFor(document), dir.File(".home.tlr.recovered"));
  // Number 3 is added at the end; the first copy has no number.
  EXPECT_EQ(RecoveryPathFor(document, 3), dir.File(".home.tlr.recovered-3"));
  // Beside the file a link leads to, as the in-use mark is.
  ::mkdir(dir.File("real").c_str(), 0700);
  WriteFileBytes(dir.File("real/home.tlr"), "x");
  ASSERT_EQ(::symlink(dir.File("real/home.tlr").c_str(), dir.File("link.tlr").c_str()), 0);
  EXPECT_EQ(RecoveryPathFor(dir.File("link.tlr")), dir.File("real/.home.tlr.recovered"));
  // A name as long as a name may be still leaves room for the copy's, set aside or not.
  const std::string longName = dir.File(std::string(251, 'a') + ".tlr");
  const std::string longCopy = RecoveryPathFor(longName, kMaxRecoveryCopies) + ".damaged-9";
  // What is subtracted is the folder's path and the slash after it, which leaves the length of the
  // name alone.
  EXPECT_LE(longCopy.size() - dir.Path().size() - 1, 255u);
  EXPECT_EQ(UntitledRecoveryPath(dir.File("data")), dir.File("data/untitled.tlr.recovered"));
  // In the data folder, two documents of one name stay apart.
  const std::string inData = RecoveryPathInDataFolder(document, dir.File("data"));
  // Something that depends on the document's whole path follows the dash, so home.tlr from another
  // folder gets another name, as the check below the next shows.
  EXPECT_TRUE(inData.starts_with(dir.File("data/home.tlr-"))) << inData;
  EXPECT_TRUE(inData.ends_with(".recovered")) << inData;
  EXPECT_NE(inData, RecoveryPathInDataFolder(dir.File("real/home.tlr"), dir.File("data")));

  EXPECT_EQ(FreeRecoveryPath(document, ""), dir.File(".home.tlr.recovered"));
  // The second copy is created before the first, yet the list below has them in the order of their
  // numbers. With both names taken, the next free one is 3.
  WriteFileBytes(dir.File(".home.tlr.recovered-2"), "x");
  WriteFileBytes(dir.File(".home.tlr.recovered"), "x");
  EXPECT_EQ(FreeRecoveryPath(document, ""), dir.File(".home.tlr.recovered-3"));
  EXPECT_EQ(ExistingRecoveryCopies(document, ""),
            (std::vector<std::string>{dir.File(".home.tlr.recovered"),
                                      dir.File(".home.tlr.recovered-2")}));

  std::string aside, error;
  ASSERT_TRUE(SetRecoveryCopyAside(dir.File(".home.tlr.recovered"), aside, error)) << error;
  EXPECT_EQ(aside, dir.File(".home.tlr.recovered.damaged"));
  WriteFileBytes(dir.File(".home.tlr.recovered"), "y");
  // The name ".damaged" is in use since the first call, so this copy gets "-2" and the earlier one
  // keeps its contents.
  ASSERT_TRUE(SetRecoveryCopyAside(dir.File(".home.tlr.recovered"), aside, error)) << error;
  EXPECT_EQ(aside, dir.File(".home.tlr.recovered.damaged-2"));
  EXPECT_EQ(ReadFileBytes(dir.File(".home.tlr.recovered.damaged")), "x");
}

// ------------------------------------------------------------------ the keeper

class RecordingListener : public DocumentListener {
 public:
  // Keeps the notes meant for the status bar, so a test can check both that one came and that none
  // did.
  void OnStatusNote(const std::string& text) override { notes.push_back(text); }
  std::vector<std::string> notes;
};

// The members are public because the cases further down reach them through a RecoveryKeeperTest
// reference. From a test's derived class, protected members could not be used that way.
class RecoveryKeeperTest : public testing::Test {
 public:
  RecoveryKeeperTest() : clock(kNoon), doc(clock) {
    // The manager is built here in the body, once the members it takes exist; as an optional it
    // needs no value before that.
    manager.emplace(doc, store, prompter, poster);
    manager->AddListener(&listener);
    path = dir.File("home.tlr");
    WriteFileBytes(path, SerializeDocument(Register()));
    ::chmod(path.c_str(), 0600);
  }

  // A test can pass its own write function to make writing fail. There is no real timer: the
  // seconds the keeper asks for are stored in asked, and the test moves the clock and calls
  // Refresh itself. Calling this again first destroys the previous keeper, with all that its end
  // does to the copy.
  void MakeKeeper(RecoveryKeeper::WriteFn write = RecoveryKeeper::WriteSafely) {
    keeper.emplace(doc, *manager, clock, poster, dir.File("data"), std::move(write));
    keeper->SetSchedule([this](int seconds) { asked.push_back(seconds); });
  }

  void Pass(int seconds) {
    // A DateTime counts days, so the seconds are divided by 86400; 70 seconds add about 0.00081.
    clock.Set(DateTime(clock.Now().Value() + seconds / 86400.0, DateTime::kValid));
  }

  // The copy as the next open reads it.
  RecoveryCopy Copy(const std::string& at) {
    // Without this wait the read could come before the refresh's copy is on the disk.
    manager->WaitForBackups();
    return ReadRecoveryCopy(at);
  }

  FixedClock clock;
  CTaliroDoc doc;
  MemorySettingsStore store;
  ScriptedPrompter prompter;
  PendingUiPoster poster;
  TempDir dir;
  RecordingListener listener;
  std::optional<DocumentManager> manager;
  // Declared after the manager it is given, so it is destroyed before it.
  std::optional<RecoveryKeeper> keeper;
  std::vector<int> asked;
  std::string path;
};

// A change is in the copy at most two minutes later, and the copy is written at most every
// two minutes however many changes come.
TEST_F(RecoveryKeeperTest, RefreshesAtMostEveryTwoMinutes) {
  MakeKeeper();
  ASSERT_TRUE(manager->Open(path));
  const std::string copyPath = dir.File(".home.tlr.recovered");
  EXPECT_TRUE(asked.empty());  // nothing unsaved, nothing to write

  doc.AddCategory(Cp("Сметки"), 0);
  doc.AddCategory(Cp("Кола"), 0);
  // Two changes lead to one request, for the full time counted from the first.
  EXPECT_EQ(asked, std::vector<int>{kRecoveryRefreshSeconds});
  Pass(70);
  keeper->Refresh();  // a timer that fires early asks again for the rest
  // 70 of the 120 seconds have passed, so 50 are left. The early call writes nothing, as the next
  // check shows.
  EXPECT_EQ(asked.back(), 50);
  EXPECT_EQ(Copy(copyPath).status, RecoveryCopy::Status::Missing);
  Pass(50);
  keeper->Refresh();
  RecoveryCopy copy = Copy(copyPath);
  ASSERT_EQ(copy.status, RecoveryCopy::Status::Ok) << copy.error;
  EXPECT_EQ(copy.data, doc.Data());
  EXPECT_NEAR(copy.header.written.Value(), clock.Now().Value(), 1e-8);
  // It names the version the window read, so that its merge finds it.
  const std::string read = ReadFileBytes(path);
  // The hash and the size are those of the file as it was opened, not of the changed document.
  EXPECT_EQ(copy.header.baseHash, ContentHash(read));
  EXPECT_EQ(copy.header.baseSize, read.size());
  struct stat st;
  ASSERT_EQ(::stat(copyPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);   // the document's mode
  EXPECT_EQ(ReadFileBytes(path), read);  // the document itself is never written

  // The next change waits two minutes again, from itself.
  Pass(5);
  asked.clear();
  doc.AddCategory(Cp("Дом"), 0);
  // The change comes 5 seconds after the last copy and still asks for the whole 120, not for the
  // 115 left since that copy.
  EXPECT_EQ(asked, std::vector<int>{kRecoveryRefreshSeconds});
  Pass(119);
  keeper->Refresh();
  // After 119 seconds the copy is still the old one with three categories: Храна, Сметки and Кола.
  // The fourth, Дом, gets in with the second that follows.
  EXPECT_EQ(Copy(copyPath).data.categories.size(), 3u);
  Pass(1);
  keeper->Refresh();
  EXPECT_EQ(Copy(copyPath).data, doc.Data());
  EXPECT_TRUE(listener.notes.empty());
}

// Saved or given up, the changes need no copy; only a session that ends keeps it.
TEST_F(RecoveryKeeperTest, TheCopyGoesWithTheChangesUnlessTheSessionEnds) {
  const std::string copyPath = dir.File(".home.tlr.recovered");
  struct Case {
    const char* name;
    // What is done to the unsaved changes after a first copy exists. It runs on the fixture it is
    // given, and the copy is expected to remain only where kept is true.
    std::function<void(RecoveryKeeperTest&)> then;
    bool kept;
  } cases[] = {
      {"saved", [](RecoveryKeeperTest& t) { EXPECT_TRUE(t.manager->Save()); }, false},
      {"left for a new document",
       [](RecoveryKeeperTest& t) {
         t.prompter.ExpectMessageContaining("модифициран", "", MsgButtons::YesNoCancel,
                                            MsgIcon::Question, MsgResult::No);
         EXPECT_TRUE(t.manager->New());
       },
       false},
      {"the program's ordinary end", [](RecoveryKeeperTest& t) { t.keeper.reset(); }, false},
      {"the session ends",
       [](RecoveryKeeperTest& t) {
         std::string error;
         // Ending the session has to come before the keeper is destroyed. Destroying it alone is
         // the ordinary end of the program, and that removes the copy.
         EXPECT_TRUE(t.keeper->EndSession(error)) << error;
         t.keeper.reset();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeKeeper();
    ASSERT_TRUE(manager->Open(path));
    doc.AddCategory(Cp("Сметки"), 0);
    Pass(kRecoveryRefreshSeconds);
    keeper->Refresh();
    manager->WaitForBackups();
    ASSERT_TRUE(Exists(copyPath));
    // Added after the refresh, so the copy on the disk is one change behind. The kept copy must
    // have three categories, which proves that the end of a session writes once more without
    // waiting for the two minutes.
    doc.AddCategory(Cp("Кола"), 0);
    c.then(*this);
    // Removing a copy may be pending as well, so the wait is needed here too.
    manager->WaitForBackups();
    EXPECT_EQ(Exists(copyPath), c.kept);
    if (c.kept) {
      EXPECT_EQ(ReadRecoveryCopy(copyPath).data.categories.size(), 3u);
    }
    keeper.reset();
    // Prepares the next case in the same folder. With the flag cleared, opening the file again
    // asks no question about unsaved changes, and the file is written anew because the saved case
    // has changed it.
    doc.SetModifiedFlag(false);
    ::unlink(copyPath.c_str());
    WriteFileBytes(path, SerializeDocument(Register()));
  }
}

TEST_F(RecoveryKeeperTest, TheEndWithoutUnsavedChangesLeavesNoCopy) {
  MakeKeeper();
  ASSERT_TRUE(manager->Open(path));
  std::string error;
  // With nothing to keep, ending the session counts as a success and writes no file.
  EXPECT_TRUE(keeper->EndSession(error));
  EXPECT_FALSE(Exists(dir.File(".home.tlr.recovered")));
}

// A copy kept for later is an earlier session's: this one writes its own beside it and removes
// only its own.
TEST_F(RecoveryKeeperTest, AnEarlierCopyIsNeverOverwritten) {
  RecoveryHeader header;
  header.written = kNoon;
  const std::string earlier = RecoveryCopyBytes(header, SerializeDocument(Register()));
  WriteFileBytes(dir.File(".home.tlr.recovered"), earlier);
  MakeKeeper();
  ASSERT_TRUE(manager->Open(path));
  // Read before the keeper has written anything, so the list holds just the copy the test has
  // placed there.
  EXPECT_EQ(keeper->EarlierCopies(path), std::vector<std::string>{dir.File(".home.tlr.recovered")});
  doc.AddCategory(Cp("Сметки"), 0);
  std::string error;
  Pass(kRecoveryRefreshSeconds);
  keeper->Refresh();
  manager->WaitForBackups();
  // The first name belongs to the earlier copy, so this session takes the next free number.
  EXPECT_EQ(keeper->OwnPath(), dir.File(".home.tlr.recovered-2"));
  EXPECT_EQ(ReadRecoveryCopy(dir.File(".home.tlr.recovered-2")).data, doc.Data());
  // The session's own copy is on the disk by now but is left out, so the user is never offered the
  // changes of the window that is open.
  EXPECT_EQ(keeper->EarlierCopies(path), std::vector<std::string>{dir.File(".home.tlr.recovered")});
  // Saving makes this session's copy needless and removes it. The earlier one was not part of what
  // was saved and must stay byte for byte the same.
  EXPECT_TRUE(manager->Save());
  manager->WaitForBackups();
  EXPECT_FALSE(Exists(dir.File(".home.tlr.recovered-2")));
  EXPECT_EQ(ReadFileBytes(dir.File(".home.tlr.recovered")), earlier);
}

TEST_F(RecoveryKeeperTest, AnUntitledDocumentsCopyGoesToThePrivateDataFolder) {
  MakeKeeper();
  doc.AddCategory(Cp("Сметки"), 0);
  std::string error;
  // The copy can be read as soon as EndSession returns; unlike after Refresh, no wait is needed.
  ASSERT_TRUE(keeper->EndSession(error)) << error;
  const RecoveryCopy copy = ReadRecoveryCopy(dir.File("data/untitled.tlr.recovered"));
  ASSERT_EQ(copy.status, RecoveryCopy::Status::Ok) << copy.error;
  EXPECT_EQ(copy.data, doc.Data());
  // The document was never read from a file, so there is no version for the copy to name.
  EXPECT_FALSE(copy.header.baseHash.has_value());
  struct stat st;
  ASSERT_EQ(::stat(dir.File("data").c_str(), &st), 0);
  // The test does not create the data folder. It comes into being with the copy and is open to its
  // owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A document in a folder that takes no file of ours (a read-only share): its copy goes to the
// data folder, named after it, and its next open finds it there.
TEST_F(RecoveryKeeperTest, AReadOnlyFoldersCopyGoesToTheDataFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  ASSERT_EQ(::mkdir(dir.File("share").c_str(), 0700), 0);
  const std::string shared = dir.File("share/home.tlr");
  WriteFileBytes(shared, SerializeDocument(Register()));
  // The folder can be listed and entered, but no file can be created in it. The last line of the
  // test gives the right to write back, which deleting the folder's contents needs.
  ASSERT_EQ(::chmod(dir.File("share").c_str(), 0500), 0);
  MakeKeeper();
  ASSERT_TRUE(manager->Open(shared));
  doc.AddCategory(Cp("Сметки"), 0);
  std::string error;
  ASSERT_TRUE(keeper->EndSession(error)) << error;
  const std::string copy = RecoveryPathInDataFolder(shared, dir.File("data"));
  EXPECT_EQ(keeper->OwnPath(), copy);
  EXPECT_EQ(ReadRecoveryCopy(copy).data, doc.Data());
  // A search for the document's copies looks in the data folder too, which is how the next open
  // finds this one.
  EXPECT_EQ(ExistingRecoveryCopies(shared, dir.File("data")), std::vector<std::string>{copy});
  ::chmod(dir.File("share").c_str(), 0700);
}

// A full disk: the refresh says so in the status bar and the window goes on; the end of a
// session says why to its caller.
TEST_F(RecoveryKeeperTest, ACopyThatCannotBeWrittenIsSaid) {
  // Stands in for the real write function and fails every time with a fixed message, without
  // touching the disk.
  MakeKeeper([](const std::string&, const FileContent&, std::string& error, WriteFailure& failure,
                const std::string&) {
    error = "няма място на диска";
    failure = WriteFailure::Unfinished;
    return false;
  });
  ASSERT_TRUE(manager->Open(path));
  doc.AddCategory(Cp("Сметки"), 0);
  Pass(kRecoveryRefreshSeconds);
  keeper->Refresh();
  manager->WaitForBackups();
  // The note is not delivered until the poster runs its pending work, which is why the listener is
  // checked after this line. Exactly one is waiting.
  EXPECT_EQ(poster.RunPending(), 1u);
  EXPECT_EQ(listener.notes, std::vector<std::string>{
                                "Копието за възстановяване не е записано: няма място на диска"});
  std::string error;
  EXPECT_FALSE(keeper->EndSession(error));
  // Here the bare reason goes back to the caller, without the sentence the status bar puts before
  // it.
  EXPECT_EQ(error, "няма място на диска");
  EXPECT_FALSE(Exists(dir.File(".home.tlr.recovered")));
}

}  // namespace
}  // namespace taliro
