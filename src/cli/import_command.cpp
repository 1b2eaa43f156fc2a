// taliro-cli import [--skip-duplicates] DEST SRC: the records of SRC added to DEST, as the
// desktop program's import does.
#include <ostream>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/write_document.h"
#include "model/cp1251.h"
#include "model/wipe_secret.h"
#include "storage/document_mark.h"
#include "storage/import_document.h"
#include "view/core/document_lock.h"

namespace taliro::cli {

namespace {

constexpr OptionSpec kImportOptions[] = {
    {"--skip-duplicates", "", "пропуска записите, които вече са в документа"},
};

bool Given(const CommandLine& line, std::string_view name) {
  for (const GivenOption& o : line.options)
    if (o.name == name) return true;
  return false;
}

}  // namespace

std::span<const OptionSpec> ImportOptions() { return kImportOptions; }

int ReadOtherDocument(const std::string& path, const CommandLine& line, CliIo& io,
                      bool destProtected, const char* refusedAs, ImportSource& source) {
  source = ReadImportSource(path, PipeUse::Read);
  switch (source.status) {
    case ImportSource::Status::Ok: break;
    case ImportSource::Status::NewerVersion:
      Complain(io, path + ": документът е създаден от по-нова версия на Taliro и не може да бъде " +
                       refusedAs);
      return kExitNewerVersion;
    case ImportSource::Status::Unreadable: Complain(io, source.error); return kExitUnreadable;
  }
  if (!source.IsProtected()) return kExitOk;
  // Its records must not reach another document without its password.
  if (!line.passwordStdin) {
    Complain(io, path + ": документът е защитен с парола; подайте я със --password-stdin");
    return kExitLocked;
  }
  std::string password;
  if (const int read = ReadPassword(path, io, password, !destProtected); read != kExitOk)
    return read;
  const bool opens = PasswordOpens(source.data, password);
  WipeSecret(password);
  if (!opens) {
    Complain(io, path + ": грешна парола");
    return kExitLocked;
  }
  return kExitOk;
}

int RunImport(const CommandLine& line, CliIo& io) {
  const std::string& destPath = line.operands[0];
  const std::string& srcPath = line.operands[1];
  const bool skip = Given(line, "--skip-duplicates");

  // Another program with DEST open would overwrite the import with its next save.
  DocumentMark mark;
  if (const int taken = TakeMarkForCommand(destPath, io, mark); taken != kExitOk) return taken;
  OpenedDocument dest;
  // Records reach the document: a protected one needs its password, as the desktop refuses
  // the import on a locked document.
  int code = OpenForCommand(destPath, line, io, Access::Records, dest);
  if (code != kExitOk) return code;
  if (dest.converted) {
    Complain(io, destPath + ": документът е от по-стара версия; конвертирайте го първо (convert)");
    return kExitUnreadable;
  }

  ImportSource source;
  if (const int read =
          ReadOtherDocument(srcPath, line, io, !dest.doc->Password().empty(), "импортиран", source);
      read != kExitOk)
    return read;

  // The records are written where they were read, after the document's own: neither list is
  // copied into the other.
  ForgetUnissuedPostings(destPath, *dest.doc, io);
  const ImportResult result = TakeImportedRecords(*dest.doc, source.data, skip);
  if (dest.doc->IsModified()) {
    code = WriteDocumentBack(destPath, *dest.doc, io, source.data.operations);
    if (code != kExitOk) return code;
  }
  io.out << "добавени: " << result.added << '\n' << "пропуснати: " << result.skipped << '\n';
  if (!result.treesMatch) io.out << "категория: " << Cp1251ToUtf8(result.importCategory) << '\n';
  return kExitOk;
}

}  // namespace taliro::cli
