/*
 * Pins the wording SystemErrorReason gives for errno values, both for opening and for saving. One
 * test holds a table of exact texts; the other takes an error that is not in the table and checks
 * the general fallback.
 */
#include "storage/system_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace taliro {
namespace {

TEST(SystemErrorReason, EachErrorInOurWordsForWhatFailed) {
  // Both texts are spelled out even where they agree, so a wording that starts to depend on the
  // action is noticed. ENOENT shows why the action matters: opening reports a missing file, saving
  // a missing folder.
  struct Case {
    int error;
    const char* open;
    const char* save;
  } cases[] = {
      {ENOSPC, "няма място на диска", "няма място на диска"},
      {EDQUOT, "квотата на диска е изчерпана", "квотата на диска е изчерпана"},
      {EACCES, "няма права за четене", "няма права за запис"},
      {EPERM, "няма права за четене", "няма права за запис"},
      {EROFS, "носителят е само за четене", "носителят е само за четене"},
      {ENAMETOOLONG, "името на файла е твърде дълго", "името на файла е твърде дълго"},
      {ENOENT, "няма такъв файл", "папката не съществува"},
      {ENOTDIR, "част от пътя не е папка", "част от пътя не е папка"},
      {EISDIR, "това е папка, а не файл", "това е папка, а не файл"},
      {ELOOP, "твърде много символни връзки", "твърде много символни връзки"},
      {EXDEV, "файлът е на друга файлова система",
       "временният файл и документът са на различни файлови системи"},
      {EIO, "грешка при четене от диска", "грешка при запис на диска"},
      {EMFILE, "програмата има твърде много отворени файлове",
       "програмата има твърде много отворени файлове"},
  };
  for (const Case& c : cases) {
    // Names the error in a failure message; the compared texts alone would not tell EACCES from
    // EPERM.
    SCOPED_TRACE(std::strerror(c.error));
    EXPECT_EQ(SystemErrorReason(c.error, FileAction::Open), c.open);
    EXPECT_EQ(SystemErrorReason(c.error, FileAction::Save), c.save);
  }
}

TEST(SystemErrorReason, AnyOtherErrorGivesTheSystemsTextAfterOurLead) {
  const std::string reason = SystemErrorReason(ETXTBSY, FileAction::Save);
  // rfind from position 0 can match only at the very start.
  EXPECT_EQ(reason.rfind("системна грешка ", 0), 0u) << reason;
  EXPECT_NE(reason.find(std::strerror(ETXTBSY)), std::string::npos) << reason;
}

}  // namespace
}  // namespace taliro
