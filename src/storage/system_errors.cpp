/*
 * Turns an errno value, or the kind of a non-regular file, into a translated phrase that callers
 * put inside their own sentence. Errors are looked up in a constant table holding one phrase for
 * opening and one for saving, and a number without a row falls back to the system's own
 * description. Nothing here reads errno, so the caller must pass a value it saved before another
 * call could change it.
 */
#include "storage/system_errors.h"
#include "model/translate.h"

#include <cerrno>
#include <cstring>

namespace taliro {
namespace {

// Both phrases must be filled in, even when they are the same, because the lookup hands the chosen
// one on without testing for null.
struct Wording {
  int error;
  const char* open;
  const char* save;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it unchanged, so the
// table can be constexpr and the text is translated at each lookup. The context in every row has
// to stay the one SystemErrorReason passes to Translated.
constexpr Wording kWordings[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SystemErrors", "няма място на диска"),
     QT_TRANSLATE_NOOP("SystemErrors", "няма място на диска")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemErrors", "квотата на диска е изчерпана"),
     QT_TRANSLATE_NOOP("SystemErrors", "квотата на диска е изчерпана")},
    {EACCES, QT_TRANSLATE_NOOP("SystemErrors", "няма права за четене"),
     QT_TRANSLATE_NOOP("SystemErrors", "няма права за запис")},
    {EPERM, QT_TRANSLATE_NOOP("SystemErrors", "няма права за четене"),
     QT_TRANSLATE_NOOP("SystemErrors", "няма права за запис")},
    {EROFS, QT_TRANSLATE_NOOP("SystemErrors", "носителят е само за четене"),
     QT_TRANSLATE_NOOP("SystemErrors", "носителят е само за четене")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemErrors", "името на файла е твърде дълго"),
     QT_TRANSLATE_NOOP("SystemErrors", "името на файла е твърде дълго")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemErrors", "няма такъв файл"),
     QT_TRANSLATE_NOOP("SystemErrors", "папката не съществува")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemErrors", "част от пътя не е папка"),
     QT_TRANSLATE_NOOP("SystemErrors", "част от пътя не е папка")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemErrors", "това е папка, а не файл"),
     QT_TRANSLATE_NOOP("SystemErrors", "това е папка, а не файл")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemErrors", "твърде много символни връзки"),
     QT_TRANSLATE_NOOP("SystemErrors", "твърде много символни връзки")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemErrors", "файлът е на друга файлова система"),
     QT_TRANSLATE_NOOP("SystemErrors",
                       "временният файл и документът са на различни файлови системи")},
    {EIO, QT_TRANSLATE_NOOP("SystemErrors", "грешка при четене от диска"),
     QT_TRANSLATE_NOOP("SystemErrors", "грешка при запис на диска")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemErrors", "програмата има твърде много отворени файлове"),
     QT_TRANSLATE_NOOP("SystemErrors", "програмата има твърде много отворени файлове")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemErrors", "системата има твърде много отворени файлове"),
     QT_TRANSLATE_NOOP("SystemErrors", "системата има твърде много отворени файлове")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemErrors", "файлът е по-голям от разрешеното"),
     QT_TRANSLATE_NOOP("SystemErrors", "файлът би станал по-голям от разрешеното")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemErrors", "файлът е зает от системата"),
     QT_TRANSLATE_NOOP("SystemErrors", "файлът е зает от системата")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemErrors", "няма такова устройство или никой не чете от канала"),
     QT_TRANSLATE_NOOP("SystemErrors", "няма такова устройство или никой не чете от канала")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemErrors", "няма такова устройство"),
     QT_TRANSLATE_NOOP("SystemErrors", "няма такова устройство")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemErrors", "няма достатъчно памет"),
     QT_TRANSLATE_NOOP("SystemErrors", "няма достатъчно памет")},
};

}  // namespace

std::string SystemErrorReason(int error, FileAction action) {
  // The first row with the number wins, so a second row for it would never be reached. EACCES, for
  // example, gives "няма права за четене" for Open and "няма права за запис" for Save.
  for (const Wording& w : kWordings)
    if (w.error == error)
      return Translated("SystemErrors", action == FileAction::Open ? w.open : w.save);
  // EINVAL has no row, so on Linux it comes out as "системна грешка 22 (...)" with the strerror
  // text in the brackets; the number stays readable whatever language that text is in.
  return std::string(Tr("SystemErrors", "системна грешка ")) + std::to_string(error) + " (" +
         std::strerror(error) + ")";
}

std::string SpecialFileReason(SpecialFile kind) {
  switch (kind) {
    // Same words as the EISDIR row, so a folder reads alike whether it was found by its type or by
    // a failed call; change both together.
    case SpecialFile::Folder: return Tr("SystemErrors", "това е папка, а не файл");
    case SpecialFile::Pipe: return Tr("SystemErrors", "това е именуван канал, а не обикновен файл");
    case SpecialFile::Device: return Tr("SystemErrors", "това е устройство, а не обикновен файл");
    case SpecialFile::Socket:
      return Tr("SystemErrors", "това е гнездо за връзка между програми, а не обикновен файл");
    // Leaves the switch for the general phrase below, which also serves a value outside the
    // enumeration. With no default label, compilers can warn when a new kind is not handled.
    case SpecialFile::Other: break;
  }
  return Tr("SystemErrors", "това не е обикновен файл");
}

}  // namespace taliro
