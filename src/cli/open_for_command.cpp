/*
 * Reads a document for a command and turns each failure into a complaint and an exit code.
 * OpenForCommand moves the data it read into a new document held by the caller's OpenedDocument,
 * then, for access beyond Summary, unlocks a protected one with a single line from the input.
 */
#include "cli/open_for_command.h"

#include <charconv>
#include <cmath>
#include <istream>

#include "model/cp1251.h"
#include "storage/file_format.h"

namespace taliro::cli {

// Six significant digits without trailing zeros, so 1.39999998 gives "1.4".
std::string FormatVersion(double version) {
  if (std::isnan(version)) return "nan";
  char text[64];
  const auto r = std::to_chars(text, text + sizeof text, version, std::chars_format::general, 6);
  return std::string(text, r.ptr);
}

int OpenForCommand(const std::string& path, const CommandLine& line, CliIo& io, Access access,
                   OpenedDocument& opened) {
  FixedAnswer convert(true);
  ReadResult read = ReadDocumentFile(path, convert);
  switch (read.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::NewerVersion:
      Complain(io, path + ": документът е създаден от по-нова версия на Taliro (версия " +
                       FormatVersion(read.version) + ") и не може да бъде отворен");
      return kExitNewerVersion;
    case ReadStatus::CannotOpen:
    case ReadStatus::Damaged:
    case ReadStatus::ConversionRefused:
      Complain(io, read.error.empty() ? path + ": файлът не може да бъде прочетен" : read.error);
      return kExitUnreadable;
  }
  opened.version = read.version;
  opened.converted = read.converted;
  opened.doc = std::make_unique<CTaliroDoc>(opened.store, opened.clock);
  opened.doc->Load(std::move(read.data));
  // With Summary access a protected document is returned still locked, without asking for a
  // password.
  if (access == Access::Summary || !opened.doc->IsLocked()) return kExitOk;

  if (!line.passwordStdin) {
    Complain(io, path + ": документът е защитен с парола; подайте я със --password-stdin");
    return kExitLocked;
  }
  std::string typed;
  std::getline(io.in, typed);
  // getline leaves the '\r' of a Windows line ending, which would make a right password fail.
  if (!typed.empty() && typed.back() == '\r') typed.pop_back();
  const std::optional<std::string> password = Utf8ToCp1251(typed);
  // The check takes Windows-1251, so a password with no form in it counts as wrong.
  if (!password || !opened.doc->CheckPassword(*password, CTaliroDoc::PasswordCheck::Unlock)) {
    Complain(io, path + ": грешна парола");
    return kExitLocked;
  }
  return kExitOk;
}

}  // namespace taliro::cli
