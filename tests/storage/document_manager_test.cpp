/*
 * Runs DocumentManager through saving, opening, auto-save, backups and the in-use mark against
 * real files in temporary folders. The fixture supplies the document, the settings and a prompter
 * whose answers are scripted: a test first states the dialogs it expects, then calls the manager,
 * then compares the document, the path name and the bytes on disk. Backup copies are written on
 * another thread, so a test calls WaitForBackups before it reads them, and the report of a failed
 * copy arrives only when poster.RunPending runs it. Where a write has to fail or be delayed,
 * UseFiles rebuilds the manager with other file functions.
 */
#include "storage/document_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>

#include "model/cp1251.h"
#include "storage/document_settings.h"
#include "support/other_program.h"
#include "support/planted.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

const char kSaveQuestion[] =
    "Текущия документ е бил модифициран. Желаете ли да съхраните промените?";
const char kConvertQuestion[] =
    "Текущият документ е бил създаден с по-стара версия на Taliro!\nЖелаете ли автоматично "
    "конвертиране?\n\nВАЖНО!!!\nНяма да бъде възможно отварянето на същия файл с\nпо-стари "
    "версии на Taliro.\nНаправете си копие на данните!";
const char kNewerVersion[] =
    "Този документ е създаден от по-нова версия на Taliro и не може да бъде отворен.\nНатиснете "
    "OK за изход от програмата...";
const char kCannotContinue[] =
    "Програмата не може да продължи работа с текущия формат!\nНатиснете ОК за изход ...";

// Copies the four bytes as they lie in memory, so the result has the byte order of the machine
// running the test.
std::string Int32(int32_t v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

// The header of a file of version v with one currency (USD) and no other records, laid out as
// a file of that version holds it.
std::string OneCurrencyFile(double v) {
  // Version 1.4 gives 45 bytes: 8 for the version, 1 for the password byte, 24 for six integers, 4
  // for lastMasterOpId, 4 for one more integer and 4 for the name with the byte before it. Version
  // 1.2 has no lastMasterOpId and gives 41.
  std::string out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  out += '\0';  // no password
  out += Int32(1) + Int32(0) + Int32(0) + Int32(1) + Int32(0) + Int32(0);
  if (v == 1.4) out += Int32(0);  // lastMasterOpId
  // The escape \x03 ends before U because U is no hexadecimal digit; a name such as EUR would lose
  // its E to the escape and need a split literal.
  out += Int32(1) + "\x03USD";
  return out;
}

class CountingListener : public DocumentListener {
 public:
  void OnDocumentReplaced() override { ++replaced; }
  void OnTitleChanged() override { ++titles; }
  int replaced = 0;
  int titles = 0;
};

// manager is the last member and so is destroyed first, while the document, store, prompter and
// poster it was built with still exist. It is optional so that a test can end it and build another
// on the same document and settings, as a new run of the program would.
class DocumentManagerTest : public testing::Test {
 protected:
  DocumentManagerTest() : clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0)), doc(clock) {
    manager.emplace(doc, store, prompter, poster);
  }

  // The old manager goes before the new one is built, so the two are not attached to doc at the
  // same time. The new one starts without a path name. Functions not set in files keep their
  // defaults, so a test replaces just the one it is about.
  void UseFiles(DocumentFiles files) {
    manager.reset();
    manager.emplace(doc, store, prompter, poster, std::move(files));
  }

  // A document saved under name and then changed once.
  std::string SavedAndChanged(const std::string& name) {
    // On return the file holds the currency alone, while the category exists only in memory; that
    // difference is what a later save, or the save question, works on. The save made here also
    // starts a backup, which may still be running.
    const std::string path = dir.File(name);
    doc.AddCurrency("USD");
    prompter.ExpectSaveFile(path, kDocumentFilter);
    EXPECT_TRUE(manager->SaveAs());
    doc.AddCategory(Cp("Храна"), 0);
    EXPECT_TRUE(doc.IsModified());
    return path;
  }

  std::string Serialized() { return SerializeDocument(doc.Data()); }

  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
  TempDir dir;
  ScriptedPrompter prompter;
  PendingUiPoster poster;
  std::optional<DocumentManager> manager;
};

// ---------------------------------------------------------------- the save question

TEST_F(DocumentManagerTest, EveryAnswerOfTheSaveQuestion) {
  enum class Doc { Titled, Untitled };
  // Each row is one way through the question. newGoesOn is what New must return, and dialogPicks
  // counts only where dialogShown is set.
  struct Case {
    const char* name;
    Doc start;
    MsgResult answer;
    bool dialogShown;
    bool dialogPicks;  // a name, or Cancel
    bool writeFails;
    bool newGoesOn;
  } cases[] = {
      {"Yes saves to the path", Doc::Titled, MsgResult::Yes, false, false, false, true},
      {"Yes asks an untitled document for a name", Doc::Untitled, MsgResult::Yes, true, true, false,
       true},
      {"Yes, then Cancel in the save dialog", Doc::Untitled, MsgResult::Yes, true, false, false,
       false},
      {"Yes, and the save fails", Doc::Titled, MsgResult::Yes, false, false, true, false},
      {"No drops the changes", Doc::Titled, MsgResult::No, false, false, false, true},
      {"Cancel keeps everything", Doc::Titled, MsgResult::Cancel, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const std::string path = caseDir.File("home.tlr");
    std::atomic<bool> failWrites = false;  // read by the backup thread too
    DocumentFiles files;
    files.write = [&](const std::string& p, std::string_view bytes, std::string& error) {
      // Fails just the document's own file. The backup goes to path + ".bak", which does not
      // match, so the copy started by the set-up can still be written and adds no message.
      if (failWrites && p == path) {
        error = "Файлът „" + p + "“ не може да бъде записан: няма място на диска.";
        return false;
      }
      return WriteFileSafely(p, bytes, error);
    };
    UseFiles(files);
    // The rows share one document, and a row may leave contents behind, as Cancel does, so it is
    // emptied first.
    doc.DeleteContents();
    if (c.start == Doc::Titled) {
      prompter.ExpectSaveFile(path);
      ASSERT_TRUE(manager->SaveAs());
    }
    const std::string before = ReadFileBytes(path);
    doc.AddCurrency("EUR");
    const std::string changed = Serialized();
    // Set after the first save, which has to succeed even in the row whose second write fails.
    failWrites = c.writeFails;

    prompter.ExpectMessage(kSaveQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question, c.answer);
    if (c.dialogShown) prompter.ExpectSaveFile(c.dialogPicks ? std::optional(path) : std::nullopt);
    if (c.writeFails)
      prompter.ExpectMessage("Файлът „" + path +
                                 "“ не може да бъде записан: няма място на диска.\nДокументът "
                                 "не е записан; предишното съдържание на файла е непокътнато.",
                             "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    EXPECT_EQ(manager->New(), c.newGoesOn);
    prompter.VerifyDone();
    // files.write refers to failWrites and path, locals of this turn of the loop, and the backup
    // thread may still be using them, so it has to finish before the turn ends.
    manager->WaitForBackups();

    // New goes on after No as well, but then nothing is written: saved is false for that row and
    // the file must equal before. With Yes and a failed or cancelled save newGoesOn is false, and
    // the old bytes are expected too.
    const bool saved = c.answer == MsgResult::Yes && c.newGoesOn;
    EXPECT_EQ(ReadFileBytes(path), saved ? changed : before);
    if (c.newGoesOn) {
      EXPECT_TRUE(doc.Currencies().empty());
      EXPECT_FALSE(doc.IsModified());
      EXPECT_EQ(manager->WindowCaption(), "Taliro - Неозаглавен");
    } else {
      EXPECT_EQ(Serialized(), changed);  // the document as it was
      EXPECT_TRUE(doc.IsModified());
      EXPECT_EQ(manager->PathName(), c.start == Doc::Titled ? path : "");
    }
  }
}

TEST_F(DocumentManagerTest, ClosingAsksOnlyWhenModified) {
  EXPECT_TRUE(manager->CanClose());
  doc.AddCurrency("USD");
  prompter.ExpectMessage(kSaveQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question,
                         MsgResult::Cancel);
  EXPECT_FALSE(manager->CanClose());
}

TEST_F(DocumentManagerTest, DeletingAllOperationsWithAutoSaveAsksTheQuestion) {
  const std::string path = SavedAndChanged("home.tlr");
  ASSERT_TRUE(manager->Save());
  Settings(store).Set(kAutoSaveSetting, 1);
  prompter.ExpectMessage(kSaveQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question,
                         MsgResult::Yes);
  // The question is raised inside this call although auto-save is on, and Yes saves to the path
  // the document already has, with no file dialog.
  doc.DeleteAllOperations();
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(ReadFileBytes(path), Serialized());
}

// ---------------------------------------------------------------- auto-save

TEST_F(DocumentManagerTest, AutoSaveAsksAnUntitledDocumentForANameAtEveryChangeUntilItHasOne) {
  Settings(store).Set(kAutoSaveSetting, 1);
  const std::string path = dir.File("home.tlr");
  // No name stands for Cancel in the dialog: the change stays in the document, unsaved, and the
  // next change asks again.
  prompter.ExpectSaveFile(std::nullopt, kDocumentFilter);
  doc.AddCurrency("USD");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(manager->PathName(), "");
  prompter.VerifyDone();

  prompter.ExpectSaveFile(path, kDocumentFilter);
  doc.AddCurrency("EUR");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(manager->WindowCaption(), "Taliro - home.tlr");
  EXPECT_EQ(manager->RecentFiles(), std::vector<std::string>{path});
  EXPECT_EQ(Settings(store).Get(kLastFileUsedSetting), path);

  doc.AddCurrency("GBP");  // now saved without a word
  EXPECT_FALSE(doc.IsModified());
  // Two saves started a backup, after EUR and after GBP; once both are dealt with, the copy must
  // hold the later state.
  manager->WaitForBackups();
  EXPECT_EQ(ReadFileBytes(path), Serialized());
  EXPECT_EQ(ReadFileBytes(path + ".bak"), Serialized());
}

// ---------------------------------------------------------------- backup copies

TEST_F(DocumentManagerTest, TheBackupHoldsTheBytesOfTheMainFile) {
  TempDir backups;
  struct Case {
    std::string backupDir;
    std::string bak;
  } cases[] = {
      {"", dir.File("home.tlr.bak")},
      {backups.Path() + "/", backups.File("home.tlr.bak")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backupDir);
    Settings(store).Set(kBackupDirSetting, c.backupDir);
    doc.AddCurrency("C" + std::to_string(doc.LastCurrencyId()));
    // The second turn saves over the document's own file, so only the place of the copy differs.
    // The folder in the table ends in a slash because none is added to it.
    prompter.ExpectSaveFile(dir.File("home.tlr"));
    ASSERT_TRUE(manager->SaveAs());
    manager->WaitForBackups();
    const std::string main = ReadFileBytes(dir.File("home.tlr"));
    EXPECT_EQ(main, Serialized());
    EXPECT_EQ(ReadFileBytes(c.bak), main);
  }
}

TEST_F(DocumentManagerTest, AChangeRightAfterASaveDoesNotReachThatSavesBackup) {
  std::promise<void> release;
  // A shared_future can be copied along with the lambda that holds it, and once released it lets
  // later waits through at once. Should an ASSERT end the test early, destroying the promise also
  // makes it ready, so the writer is not left waiting.
  std::shared_future<void> released = release.get_future().share();
  DocumentFiles files;
  files.backupWrite = [released](const std::string& p, std::string_view bytes, std::string& error,
                                 WriteFailure& failure, const std::string&) {
    released.wait();
    return WriteFileSafely(p, bytes, error, failure);
  };
  UseFiles(files);
  const std::string path = SavedAndChanged("home.tlr");
  ASSERT_TRUE(manager->Save());
  // Save has written the main file when it returns; only the backup is still held back, so these
  // are the bytes the copy must get.
  const std::string atSave = ReadFileBytes(path);
  doc.AddCurrency("EUR");  // while the backup thread still holds its bytes
  doc.SetPassword("тайна");
  // Has to come before WaitForBackups, which would otherwise wait for a write that waits for this.
  release.set_value();
  manager->WaitForBackups();
  EXPECT_EQ(ReadFileBytes(path + ".bak"), atSave);
  // Shows that the later changes do alter the bytes; without that the comparison above would prove
  // nothing.
  EXPECT_NE(atSave, Serialized());
}

TEST_F(DocumentManagerTest, TwoQuickSavesLeaveOneWholeBackupOfTheLatest) {
  const std::string path = SavedAndChanged("home.tlr");
  ASSERT_TRUE(manager->Save());
  doc.AddCurrency("EUR");
  ASSERT_TRUE(manager->Save());
  manager->WaitForBackups();
  const std::string bak = ReadFileBytes(path + ".bak");
  EXPECT_EQ(bak, ReadFileBytes(path));
  FixedAnswer no(false);
  const ReadResult back = ReadDocument(bak, no);
  ASSERT_EQ(back.status, ReadStatus::Ok) << back.error;
  EXPECT_EQ(back.data, doc.Data());
}

TEST_F(DocumentManagerTest, ABackupThatFailsOnTheWayIsToldOnTheUserInterfaceThread) {
  std::atomic<bool> diskFull = false;  // read by the backup thread
  DocumentFiles files;
  files.backupWrite = [&diskFull](const std::string& p, std::string_view bytes, std::string& error,
                                  WriteFailure& failure, const std::string&) {
    if (!diskFull) return WriteFileSafely(p, bytes, error, failure);
    error = "Файлът „" + p + "“ не може да бъде записан: няма място на диска.";
    failure = WriteFailure::Unfinished;
    return false;
  };
  UseFiles(files);
  const std::string path = SavedAndChanged("home.tlr");
  // Lets the backup of the first save finish while writes still succeed; if it ran after the
  // switch, it would fail too and could add a message of its own.
  manager->WaitForBackups();
  diskFull = true;
  // The number of prompts so far. It must be the same after the backup has failed, because the
  // failure is only posted and waits for RunPending.
  const size_t shown = prompter.History().size();
  ASSERT_TRUE(manager->Save());
  manager->WaitForBackups();
  EXPECT_FALSE(doc.IsModified());  // the main save is not the backup's business
  EXPECT_EQ(prompter.History().size(), shown);
  prompter.ExpectMessage("Резервното копие не е записано.\nФайлът „" + path +
                             ".bak“ не може да бъде записан: няма място на диска.",
                         "", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  EXPECT_EQ(poster.RunPending(), 1u);
}

// A copy whose file cannot be created says so in the status bar only, whatever the cause.
TEST_F(DocumentManagerTest, ABackupThatCannotBeCreatedLeavesOnlyANote) {
  class Notes : public DocumentListener {
   public:
    void OnStatusNote(const std::string& text) override { notes.push_back(text); }
    std::vector<std::string> notes;
  } listener;
  manager->AddListener(&listener);
  const std::string path = SavedAndChanged("home.tlr");
  manager->WaitForBackups();
  // Uses up whatever the set-up posted, so that the count of 1 in the loop belongs to the save
  // made there.
  poster.RunPending();
  const std::string planted = "на мястото му има символна връзка и тя е оставена непокътната";
  struct Case {
    const char* name;
    std::string backupDir;
    std::string cause;
    std::optional<Planted> link = std::nullopt;  // another user's, at the copy's name
  } cases[] = {
      {"the folder is gone", dir.File("unplugged/"), "папката не съществува"},
      {"a folder stands in the copy's place", "", "това е папка, а не файл"},
      {"a read-only copy is kept as it is", "", "няма права за запис"},
      {"a link to another file is not followed", "", planted, Planted::LinkToFile},
      {"a dangling link is not followed", "", planted, Planted::DanglingLink},
  };
  const std::string victim = dir.File("notes.txt");
  int change = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(store).Set(kBackupDirSetting, c.backupDir);
    const std::string bak = BackupPath(path, c.backupDir);
    // Clears what an earlier backup or row left at this name. For a link this removes the link and
    // not its target, and a path that does not exist is no error, as in the first row, where the
    // folder is missing.
    std::filesystem::remove_all(bak);
    std::filesystem::remove(victim);
    // The expected cause also picks the set-up, so the texts compared here and below must stay the
    // same as those in the table.
    if (c.cause == "това е папка, а не файл") std::filesystem::create_directory(bak);
    if (c.cause == "няма права за запис") {
      WriteFileBytes(bak, "old copy");
      std::filesystem::permissions(bak, std::filesystem::perms::owner_read);
    }
    if (c.link) Plant(*c.link, bak, victim);
    listener.notes.clear();
    doc.AddCurrency("C" + std::to_string(++change));
    ASSERT_TRUE(manager->Save());
    manager->WaitForBackups();
    EXPECT_EQ(poster.RunPending(), 1u);  // no message box: the prompter expects none
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(listener.notes.size(), 1u);
    EXPECT_EQ(listener.notes[0], "Резервното копие не е записано: " + c.cause + " (" + bak + ").");
    if (c.link) {
      EXPECT_TRUE(LeftAsPlanted(*c.link, bak, victim));
    }
    EXPECT_EQ(ReadFileBytes(path), Serialized());
    std::filesystem::remove_all(bak);
  }
  // listener is a local and dies at the end of this body, before the fixture's manager, which must
  // not keep a pointer to it.
  manager->RemoveListener(&listener);
}

// ---------------------------------------------------------------- failed saves

TEST_F(DocumentManagerTest, AFailedSaveAsKeepsTheOldNameAndTheModifiedFlag) {
  const std::string path = SavedAndChanged("home.tlr");
  const std::string elsewhere = dir.File("no-such-folder/other.tlr");
  prompter.ExpectSaveFile(elsewhere);
  prompter.ExpectMessageContaining("Файлът „" + elsewhere + "“ не може да бъде записан", "",
                                   MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->SaveAs());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(manager->PathName(), path);
  EXPECT_EQ(manager->RecentFiles(), std::vector<std::string>{path});
}

// ---------------------------------------------------------------- opening

TEST_F(DocumentManagerTest, OpeningTakesTheFileAndItsName) {
  const std::string path = SavedAndChanged("home.tlr");
  ASSERT_TRUE(manager->Save());
  const DocumentData saved = doc.Data();
  ASSERT_TRUE(manager->New());
  // Attached after New, so the counts cover the opening alone: one replacement, and at least one
  // title change, whose exact number is left open.
  CountingListener listener;
  manager->AddListener(&listener);
  prompter.ExpectOpenFile(path, kDocumentFilter);
  ASSERT_TRUE(manager->Open());
  EXPECT_EQ(doc.Data(), saved);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(manager->WindowCaption(), "Taliro - home.tlr");
  EXPECT_EQ(listener.replaced, 1);
  EXPECT_GE(listener.titles, 1);
  manager->RemoveListener(&listener);
  prompter.ExpectOpenFile(std::nullopt);
  EXPECT_FALSE(manager->Open());
  EXPECT_EQ(manager->PathName(), path);
}

TEST_F(DocumentManagerTest, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas) {
  const std::string path = SavedAndChanged("home.tlr");
  const DocumentData before = doc.Data();
  const std::string missing = dir.File("missing.tlr");
  // The question comes before the file is tried. No permits the changes to be dropped, yet they
  // must survive when the file cannot even be opened, so after the failure the document is still
  // modified and named as before.
  prompter.ExpectMessage(kSaveQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question,
                         MsgResult::No);
  prompter.ExpectMessageContaining("Файлът „" + missing + "“ не може да бъде отворен", "",
                                   MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->Open(missing));
  EXPECT_EQ(doc.Data(), before);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(manager->PathName(), path);
}

TEST_F(DocumentManagerTest, ADamagedFileLeavesAnEmptyUntitledDocument) {
  const std::string damaged = dir.File("damaged.tlr");
  const std::string whole = OneCurrencyFile(1.4);
  // Cuts 45 bytes to 43, so the file breaks off after the first letter of USD. It can be opened
  // and its beginning is whole, and in this case the old document is not kept, unlike with a
  // missing file.
  WriteFileBytes(damaged, whole.substr(0, whole.size() - 2));
  SavedAndChanged("home.tlr");
  prompter.ExpectMessage(kSaveQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question,
                         MsgResult::No);
  prompter.ExpectMessageContaining("Файлът „" + damaged +
                                       "“ не може да бъде отворен.\nФайлът е "
                                       "непълен или повреден",
                                   "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->Open(damaged));
  EXPECT_TRUE(doc.Currencies().empty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(manager->PathName(), "");
  EXPECT_FALSE(manager->QuitRequested());
}

TEST_F(DocumentManagerTest, NewerAndOlderVersions) {
  struct Case {
    const char* name;
    double version;
    std::optional<MsgResult> convert;  // the conversion question's answer, when asked
    const char* endMessage;            // shown before the program ends
  } cases[] = {
      {"a newer version ends the program", 2.0, std::nullopt, kNewerVersion},
      {"an older version answered No ends the program", 1.2, MsgResult::No, kCannotContinue},
      {"an older version answered Yes opens", 1.2, MsgResult::Yes, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.DeleteContents();
    // Without this the emptied document could count as modified, and Open would put a save
    // question that no row scripts.
    doc.SetModifiedFlag(false);
    // The first two rows end with QuitRequested true, so the row that follows needs a manager on
    // which nothing has asked to quit.
    manager.emplace(doc, store, prompter, poster);
    const std::string path = dir.File("old.tlr");
    WriteFileBytes(path, OneCurrencyFile(c.version));
    if (c.convert)
      prompter.ExpectMessage(kConvertQuestion, "конвертиране?", MsgButtons::YesNo,
                             MsgIcon::Exclamation, *c.convert);
    if (c.endMessage)
      prompter.ExpectMessage(c.endMessage, "Taliro", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
    EXPECT_EQ(manager->Open(path), c.endMessage == nullptr);
    prompter.VerifyDone();
    EXPECT_EQ(manager->QuitRequested(), c.endMessage != nullptr);
    EXPECT_FALSE(doc.IsModified());  // a converted file is not marked modified either
    if (c.endMessage) {
      EXPECT_TRUE(doc.Currencies().empty());
      EXPECT_EQ(manager->PathName(), "");
      EXPECT_TRUE(manager->CanClose());  // quitting asks nothing more
    } else {
      ASSERT_EQ(doc.Currencies().size(), 1u);
      EXPECT_EQ(manager->PathName(), path);
      // A file of version 1.2 has no lastMasterOpId field, as OneCurrencyFile shows, so the value
      // must come out as 0.
      EXPECT_EQ(doc.LastMasterOpId(), 0);
    }
  }
}

TEST_F(DocumentManagerTest, TheRecentFileListKeepsFourMostRecentFirst) {
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) {
    paths.push_back(dir.File("f" + std::to_string(i) + ".tlr"));
    WriteFileBytes(paths.back(), OneCurrencyFile(1.4));
    ASSERT_TRUE(manager->Open(paths.back()));
  }
  // After f0 to f4 the list is f4, f3, f2, f1, with f0 dropped. Opening f2 again moves it to the
  // front and does not add it twice: f2, f4, f3, f1.
  ASSERT_TRUE(manager->Open(paths[2]));
  EXPECT_EQ(manager->RecentFiles(),
            (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
  EXPECT_EQ(Settings(store).RecentFiles(), manager->RecentFiles());

  // A file that no longer opens leaves the list.
  std::filesystem::remove(paths[3]);
  prompter.ExpectMessageContaining(paths[3], "", MsgButtons::Ok, MsgIcon::Exclamation,
                                   MsgResult::Ok);
  EXPECT_FALSE(manager->Open(paths[3]));
  // f3 goes and the list shrinks to three; f0, dropped earlier, does not return.
  EXPECT_EQ(manager->RecentFiles(), (std::vector<std::string>{paths[2], paths[4], paths[1]}));
}

TEST_F(DocumentManagerTest, ARelativePathIsRememberedInFull) {
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  WriteFileBytes("rel.tlr", OneCurrencyFile(1.4));
  const bool opened = manager->Open("rel.tlr");
  // Goes back before the ASSERT, whose early return would otherwise leave the whole test process
  // in the temporary folder.
  std::filesystem::current_path(old);
  ASSERT_TRUE(opened);
  EXPECT_EQ(manager->PathName(), dir.File("rel.tlr"));
  EXPECT_EQ(Settings(store).Get(kLastFileUsedSetting), dir.File("rel.tlr"));
}

// ---------------------------------------------------------------- opening at start-up

TEST_F(DocumentManagerTest, AutoOpenOfAMissingLastFile) {
  const std::string missing = dir.File("deleted.tlr");
  Settings(store).Set(kAutoOpenSetting, 1);
  Settings(store).Set(kLastFileUsedSetting, missing);
  prompter.ExpectMessageContaining("Файлът „" + missing + "“ не може да бъде отворен", "",
                                   MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->AutoOpenLastFile());
  EXPECT_FALSE(manager->AutoOpenLastFile());  // once per run: no second message
  prompter.VerifyDone();
  EXPECT_EQ(manager->WindowCaption(), "Taliro - Неозаглавен");
  EXPECT_FALSE(manager->QuitRequested());

  doc.AddCurrency("USD");
  // A cancelled dialog is enough here, since the point is the name it suggests: the untitled one,
  // and not that of the file that failed to open.
  prompter.ExpectSaveFile(std::nullopt, kDocumentFilter);
  EXPECT_FALSE(manager->Save());
  EXPECT_EQ(prompter.History().back().suggestedName, "Неозаглавен");
}

TEST_F(DocumentManagerTest, AutoOpenOpensTheLastFileOnlyWhenSwitchedOn) {
  const std::string path = dir.File("last.tlr");
  WriteFileBytes(path, OneCurrencyFile(1.4));
  Settings(store).Set(kLastFileUsedSetting, path);
  EXPECT_FALSE(manager->AutoOpenLastFile());  // "AutoOpen" is 0
  EXPECT_EQ(manager->PathName(), "");

  Settings(store).Set(kAutoOpenSetting, 1);
  // The test before shows that a second call on one manager does not try again, so the old manager
  // might not show the effect of the setting.
  manager.emplace(doc, store, prompter, poster);  // the next run
  EXPECT_TRUE(manager->AutoOpenLastFile());
  EXPECT_EQ(manager->PathName(), path);
  EXPECT_EQ(manager->RecentFiles(), std::vector<std::string>{path});
  EXPECT_EQ(doc.Currencies().size(), 1u);
}

// ---------------------------------------------------------------- in use

TEST_F(DocumentManagerTest, TheOpenDocumentIsMarkedInUseUntilNew) {
  const std::string path = SavedAndChanged("home.tlr");
  const std::string mark = dir.File(".home.tlr.in-use");
  EXPECT_TRUE(std::filesystem::exists(mark));
  EXPECT_EQ(manager->Mark().MarkPath(), mark);
  // Save As moves the mark to the new file.
  const std::string other = dir.File("other.tlr");
  prompter.ExpectSaveFile(other);
  ASSERT_TRUE(manager->SaveAs());
  EXPECT_FALSE(std::filesystem::exists(mark));
  EXPECT_TRUE(std::filesystem::exists(dir.File(".other.tlr.in-use")));
  // Its own document again (the command line's file, then the automatic opening).
  ASSERT_TRUE(manager->Open(other));
  ASSERT_TRUE(manager->Open(other));
  EXPECT_TRUE(manager->Mark().Held());
  ASSERT_TRUE(manager->New());
  EXPECT_FALSE(manager->Mark().Held());
  EXPECT_FALSE(std::filesystem::exists(dir.File(".other.tlr.in-use")));
  // Makes the mark at the first name again, so that the last check sees the manager's destruction
  // remove it.
  ASSERT_TRUE(manager->Open(path));
  manager.reset();
  EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(DocumentManagerTest, ADocumentAnotherProgramHasOpenIsNeitherOpenedNorSavedOver) {
  const std::string path = SavedAndChanged("home.tlr");
  ASSERT_TRUE(manager->Save());
  const std::string theirs = dir.File("theirs.tlr");
  WriteFileBytes(theirs, OneCurrencyFile(1.4));
  // The document is held by another process on this same computer; hence the message must carry
  // that process's number but our own host name. The beginning of the text is shared by both
  // refusals, for opening and for saving over.
  OtherProgram other(theirs);
  ASSERT_TRUE(other.Taken());
  const std::string refusal = "Документът „" + theirs + "“ се използва от друга програма (процес " +
                              std::to_string(other.Pid()) + " на компютъра „" +
                              DocumentMark::Ours().host + "“) и ";
  const DocumentData before = doc.Data();

  prompter.ExpectMessage(refusal +
                             "не може да бъде отворен.\nЗатворете го в другата програма и "
                             "опитайте отново.",
                         "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->Open(theirs));
  EXPECT_EQ(doc.Data(), before);
  EXPECT_EQ(manager->PathName(), path);

  prompter.ExpectSaveFile(theirs);
  prompter.ExpectMessageContaining(refusal + "не може да бъде записан на негово място.", "",
                                   MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->SaveAs());
  EXPECT_EQ(ReadFileBytes(theirs), OneCurrencyFile(1.4));
  EXPECT_EQ(manager->PathName(), path);

  // Once that program has ended, its mark is taken over without a word.
  other.Kill();
  // The process that held the document is gone, so it opens with no question scripted, and the
  // mark is then held by this manager.
  ASSERT_TRUE(manager->Open(theirs));
  EXPECT_EQ(manager->Mark().MarkPath(), dir.File(".theirs.tlr.in-use"));
}

// Something at the mark's name that is no mark cannot say whether the document is open
// elsewhere: the user is asked, No is the default, and the thing is left as it is.
TEST_F(DocumentManagerTest, WhatStandsAtTheMarksPlaceIsAskedAbout) {
  for (const Planted what : {Planted::Pipe, Planted::UnwritablePipe, Planted::LinkToFile,
                             Planted::DanglingLink, Planted::Folder}) {
    SCOPED_TRACE(ToString(what));
    TempDir caseDir;
    const std::string path = caseDir.File("home.tlr");
    WriteFileBytes(path, OneCurrencyFile(1.4));
    const std::string markPath = caseDir.File(".home.tlr.in-use");
    const std::string victim = caseDir.File("notes.txt");
    Plant(what, markPath, victim);
    const std::string question = "Не може да се установи дали документът „" + path +
                                 "“ се използва от друга програма: „" + markPath +
                                 "“ не е обикновен файл.\nАко и друга програма го променя, "
                                 "промените на едната ще бъдат загубени.\n";
    ASSERT_TRUE(manager->New());
    {
      // Opening a pipe can block until its other end is opened, which would hang the test; the
      // watchdog covers both attempts, and Fired tells whether one of them got stuck.
      PipeWatchdog watchdog(markPath);
      prompter.ExpectMessage(question + "Желаете ли все пак да отворите документа?", "",
                             MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation, MsgResult::No);
      EXPECT_FALSE(manager->Open(path));
      EXPECT_EQ(manager->PathName(), "");
      EXPECT_TRUE(doc.Currencies().empty());

      prompter.ExpectMessage(question + "Желаете ли все пак да отворите документа?", "",
                             MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation, MsgResult::Yes);
      EXPECT_TRUE(manager->Open(path));
      EXPECT_FALSE(watchdog.Fired()) << "waited on the pipe";
    }
    EXPECT_EQ(manager->PathName(), path);
    EXPECT_EQ(doc.Currencies().size(), 1u);
    // The document was opened on the user's word, without a mark: the planted thing has the name
    // and is not replaced.
    EXPECT_FALSE(manager->Mark().Held());
    EXPECT_TRUE(LeftAsPlanted(what, markPath, victim));
    prompter.VerifyDone();
  }
}

TEST_F(DocumentManagerTest, SavingAsOverADocumentWhoseMarkCannotTellAsksFirst) {
  const std::string path = SavedAndChanged("home.tlr");
  const std::string theirs = dir.File("theirs.tlr");
  WriteFileBytes(theirs, "theirs");
  // A folder at the mark's name gives no answer as to who has the document open, so SaveAs has to
  // ask before it writes.
  std::filesystem::create_directory(dir.File(".theirs.tlr.in-use"));
  const std::string question = "Не може да се установи дали документът „" + theirs +
                               "“ се използва от друга програма: „" +
                               dir.File(".theirs.tlr.in-use") +
                               "“ не е обикновен файл.\nАко и друга програма го променя, "
                               "промените на едната ще бъдат загубени.\nЖелаете ли все пак да "
                               "го запишете на негово място?";
  prompter.ExpectSaveFile(theirs);
  prompter.ExpectMessage(question, "", MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation,
                         MsgResult::No);
  // No gives up the whole SaveAs: the file there, the old path name and the modified flag all
  // stay.
  EXPECT_FALSE(manager->SaveAs());
  EXPECT_EQ(ReadFileBytes(theirs), "theirs");
  EXPECT_EQ(manager->PathName(), path);
  EXPECT_TRUE(doc.IsModified());

  prompter.ExpectSaveFile(theirs);
  prompter.ExpectMessage(question, "", MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation,
                         MsgResult::Yes);
  EXPECT_TRUE(manager->SaveAs());
  EXPECT_EQ(ReadFileBytes(theirs), Serialized());
  EXPECT_EQ(manager->PathName(), theirs);
  EXPECT_FALSE(manager->Mark().Held());
  EXPECT_TRUE(std::filesystem::is_directory(dir.File(".theirs.tlr.in-use")));
}

TEST_F(DocumentManagerTest, WhatIsNoDocumentFileIsRefusedAtOnce) {
  SavedAndChanged("home.tlr");
  ASSERT_TRUE(manager->Save());
  const std::string fifo = dir.File("pipe.tlr");
  // A plain open of a pipe for reading blocks while it has no writer, so the refusal has to come
  // without such an open.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  prompter.ExpectMessage(
      "Файлът „" + fifo + "“ не може да бъде отворен.\nТова не е обикновен файл.", "",
      MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->Open(fifo));
  // A name that reached us with bytes that are no UTF-8.
  const std::string mangled = dir.File("\xEF\xBF\xBDsmetki.tlr");
  // The bytes EF BF BD are the UTF-8 form of U+FFFD, the sign decoders put for what they cannot
  // read. No file of this name is created here: the message is about the name alone.
  prompter.ExpectMessageContaining("Името на файла съдържа байтове, които не са текст в UTF-8", "",
                                   MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  EXPECT_FALSE(manager->Open(mangled));
  EXPECT_EQ(manager->PathName(), dir.File("home.tlr"));
}

}  // namespace
}  // namespace taliro
