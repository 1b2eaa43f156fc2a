/*
 * Gets a command from a path to a loaded document or an exit code. OpenForCommand reads the file,
 * fills the caller's OpenedDocument and, when the document is locked and the command wants its
 * records, takes the password through ReadPassword and unlocks it. TakeMarkForCommand is a
 * separate step for commands that write. Failures become one Complain line and a code, and
 * passwords are wiped on the way out whether they matched or not.
 */
#include "storage/command_opening.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "model/build_kind.h"
#include "model/cp1251.h"
#include "model/translate.h"
#include "model/wipe_secret.h"
#include "storage/file_format.h"
#include "storage/file_kinds.h"
#include "storage/system_errors.h"

namespace taliro {

void Complain(CommandIo& io, const std::string& message) {
  io.err << io.program << ": " << message << '\n';
}

std::string FormatVersion(double version) {
  // Handled first because to_chars may give a NaN a sign or a suffix.
  if (std::isnan(version)) return "nan";
  char text[64];
  // to_chars ignores the locale, so the decimal sign is a dot: 1.10 gives 1.1 and 1234567 gives
  // 1.23457e+06. Six digits with sign and exponent stay far below 64 characters, so r.ec is not
  // looked at.
  const auto r = std::to_chars(text, text + sizeof text, version, std::chars_format::general, 6);
  return std::string(text, r.ptr);
}

int TakeMarkForCommand(const std::string& path, CommandIo& io, DocumentMark& mark) {
  // Before the mark: none belongs beside a device or a pipe.
  if (const std::optional<SpecialFile> special = SpecialFileAt(path)) {
    Complain(io, path + Tr("CommandOpening", ": файлът не може да бъде записан: ") +
                     SpecialFileReason(*special));
    return kExitUnreadable;
  }
  switch (mark.Take(path)) {
    case DocumentMark::Result::Taken:
    case DocumentMark::Result::NoMark: return kExitOk;
    case DocumentMark::Result::InUse:
      Complain(io, path + Tr("CommandOpening", ": документът се използва от друга програма (") +
                       InUseHolderText(mark.Holder()) +
                       Tr("CommandOpening", "); затворете го там и опитайте отново"));
      return kExitUnreadable;
    // The command refuses without a question here, where DocumentManager::MarkFor offers to take
    // the mark over.
    case DocumentMark::Result::OpenElsewhere:
      Complain(io, path + Tr("CommandOpening", ": документът се използва от друга програма (") +
                       ElsewhereHolderText(mark.Holder(), CurrentMarkSystem().now()) +
                       Tr("CommandOpening", "); затворете го там и опитайте отново"));
      return kExitUnreadable;
    case DocumentMark::Result::CannotTell:
      Complain(io,
               path +
                   Tr("CommandOpening",
                      ": не може да се установи дали документът се използва от друга програма („") +
                   DocumentMark::MarkPathFor(path) +
                   Tr("CommandOpening", "“ не е обикновен файл); премахнете го и опитайте отново"));
      return kExitUnreadable;
    case DocumentMark::Result::Unwritable: break;
  }
  // Only Unwritable gets here. It stops a command, although DocumentManager::MarkFor accepts the
  // same result.
  Complain(
      io,
      path + Tr("CommandOpening", ": документът не е променен, защото знакът, че се използва („") +
          DocumentMark::MarkPathFor(path) + Tr("CommandOpening", "“), не може да бъде записан: ") +
          SystemErrorReason(mark.Error(), FileAction::Save));
  return kExitUnreadable;
}

namespace {

// The next line of the input, without its line break; false when it is longer than the
// bound (an endless input without a line break must not fill the memory).
bool ReadPasswordLine(std::istream& in, std::string& line) {
  line.clear();
  char c;
  while (in.get(c)) {
    if (c == '\n') break;
    // Tested before the byte is added: a line of exactly 65536 bytes passes and the next byte
    // fails. A carriage return counts too, as it is dropped only after the loop.
    if (line.size() == kLongestPasswordLine) return false;
    line += c;
  }
  // Input with CRLF line ends gives the same password; one carriage return is dropped, not
  // several. The end of the input also ends a line, so empty input gives an empty password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

int ReadPassword(const std::string& path, CommandIo& io, std::string& password, bool firstLine) {
  std::string typed;
  if (!ReadPasswordLine(io.in, typed)) {
    WipeSecret(typed);
    Complain(io, path + Tr("CommandOpening", ": паролата на ") +
                     (firstLine ? Tr("CommandOpening", "първия") : Tr("CommandOpening", "втория")) +
                     Tr("CommandOpening", " ред на стандартния вход е по-дълга от ") +
                     std::to_string(kLongestPasswordLine / 1024) + " KiB");
    return kExitLocked;
  }
  std::optional<std::string> converted = Utf8ToCp1251(typed);
  // Wiped before the result is looked at, so both ways out are covered.
  WipeSecret(typed);
  if (!converted) {
    // A text that Windows-1251 cannot express cannot match, so it is reported as a wrong password.
    Complain(io, path + Tr("CommandOpening", ": грешна парола"));
    return kExitLocked;
  }
  // Set only on success; the caller has to wipe this copy, as OpenForCommand does.
  password = *converted;
  WipeSecret(*converted);
  return kExitOk;
}

namespace {
bool leaveToProcessEnd = false;
}  // namespace

void LeaveDocumentsToTheProcessEnd() { leaveToProcessEnd = !kSanitizedBuild; }

OpenedDocument::~OpenedDocument() {
  // release() gives the document up without deleting it. Otherwise doc, declared last, is
  // destroyed first, while the clock it was made with still exists.
  if (leaveToProcessEnd) (void)doc.release();  // NOLINT(bugprone-unused-return-value)
}

int OpenForCommand(const std::string& path, bool passwordStdin, CommandIo& io, Access access,
                   OpenedDocument& opened) {
  FixedAnswer convert(true);
  ReadResult read = ReadDocumentFile(path, convert, io.documentPipes, io.streamLimit);
  switch (read.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::NewerVersion:
      Complain(
          io,
          path +
              Tr("CommandOpening", ": документът е създаден от по-нова версия на Taliro (версия ") +
              FormatVersion(read.version) + Tr("CommandOpening", ") и не може да бъде отворен"));
      return kExitNewerVersion;
    case ReadStatus::CannotOpen:
    case ReadStatus::Damaged:
    case ReadStatus::ConversionRefused:
      // A reader's error is printed as it stands; path is put only before the fallback text.
      Complain(io, read.error.empty()
                       ? path + Tr("CommandOpening", ": файлът не може да бъде прочетен")
                       : read.error);
      return kExitUnreadable;
  }
  opened.version = read.version;
  opened.converted = read.converted;
  // Must come before the document is made, since its constructor is handed this clock.
  if (io.clock) opened.clock = io.clock;
  opened.doc = std::make_unique<CTaliroDoc>(*opened.clock);
  opened.doc->Load(std::move(read.data));
  // With Access::Summary a protected document is returned still locked. The password failures
  // below also leave it loaded and locked in opened, so callers must go by the exit code.
  if (access == Access::Summary || !opened.doc->IsLocked()) return kExitOk;

  if (!passwordStdin) {
    Complain(io, path + Tr("CommandOpening",
                           ": документът е защитен с парола; подайте я със --password-stdin"));
    return kExitLocked;
  }
  std::string password;
  if (const int code = ReadPassword(path, io, password); code != kExitOk) return code;
  const bool right = opened.doc->CheckPassword(password, CTaliroDoc::PasswordCheck::Unlock);
  WipeSecret(password);
  if (!right) {
    Complain(io, path + Tr("CommandOpening", ": грешна парола"));
    return kExitLocked;
  }
  return kExitOk;
}

}  // namespace taliro
