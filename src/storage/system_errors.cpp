#include "storage/system_errors.h"

#include <cerrno>
#include <cstring>

namespace taliro {
namespace {

struct Wording {
  int error;
  const char* open;
  const char* save;
};

constexpr Wording kWordings[] = {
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
    {ENFILE, "системата има твърде много отворени файлове",
     "системата има твърде много отворени файлове"},
    {EFBIG, "файлът е по-голям от разрешеното", "файлът би станал по-голям от разрешеното"},
    {EBUSY, "файлът е зает от системата", "файлът е зает от системата"},
    {ENXIO, "няма такова устройство или никой не чете от канала",
     "няма такова устройство или никой не чете от канала"},
    {ENODEV, "няма такова устройство", "няма такова устройство"},
    {ENOMEM, "няма достатъчно памет", "няма достатъчно памет"},
};

}  // namespace

std::string SystemErrorReason(int error, FileAction action) {
  for (const Wording& w : kWordings)
    if (w.error == error) return action == FileAction::Open ? w.open : w.save;
  return std::string("системна грешка ") + std::to_string(error) + " (" + std::strerror(error) +
         ")";
}

std::string SpecialFileReason(SpecialFile kind) {
  switch (kind) {
    case SpecialFile::Folder: return "това е папка, а не файл";
    case SpecialFile::Pipe: return "това е именуван канал, а не обикновен файл";
    case SpecialFile::Device: return "това е устройство, а не обикновен файл";
    case SpecialFile::Socket: return "това е гнездо за връзка между програми, а не обикновен файл";
    case SpecialFile::Other: break;
  }
  return "това не е обикновен файл";
}

}  // namespace taliro
