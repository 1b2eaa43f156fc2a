/*
 * Opens a command's last operand for rewriting and later writes the changed document back.
 * OpenForWriting takes the mark, then opens; WriteDocumentBack checks the size, writes the file,
 * then the backup, then keeps the base, all from one content function that makes the bytes from
 * the records.
 */
#include "cli/write_document.h"

#include <stdexcept>

#include "model/taliro_doc.h"
#include "storage/backup_writer.h"
#include "storage/document_bases.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro::cli {

int OpenForWriting(const CommandLine& line, CliIo& io, DocumentMark& mark, OpenedDocument& opened) {
  const std::string& path = line.operands.back();
  if (const int code = TakeMarkForCommand(path, io, mark); code != kExitOk) return code;
  if (const int code = OpenForCommand(path, line, io, Access::Records, opened); code != kExitOk)
    return code;
  if (opened.converted) {
    Complain(io, path + ": документът е от версия " + FormatVersion(opened.version) +
                     "; преобразувайте го първо с taliro-cli convert");
    return kExitUnreadable;
  }
  return kExitOk;
}

int WriteDocumentBack(const std::string& path, CTaliroDoc& doc, CliIo& io,
                      std::span<const Operation> more) {
  const DocumentData& data = doc.Data();
  try {
    // Called for its std::length_error alone; the result is dropped. Checking before
    // WriteFileSafely means a document too large leaves the file at path as it was.
    DocumentFileSize(data, more);
  } catch (const std::length_error&) {
    Complain(io, path + ": документът е твърде голям за формата на файла и не е записан");
    return kExitUnreadable;
  }
  // The backup copy is made again from the records, which nothing changes meanwhile.
  const FileContent content = [&](ByteSink& sink) { return WriteDocumentFile(data, sink, more); };
  std::string error;
  WriteFailure failure = WriteFailure::None;
  if (!WriteFileSafely(path, content, error, failure)) {
    Complain(io, error);
    return kExitUnreadable;
  }
  // The document is already written here, so a failure is only reported and the base is kept all
  // the same.
  if (!WriteBackupSafely(BackupPath(path, ""), content, error, failure, path))
    Complain(io, "резервното копие не е записано: " + error);
  KeepAsBase(path, content, io);
  return kExitOk;
}

void KeepAsBase(const std::string& path, const FileContent& content, CliIo& io) {
  std::string error;
  if (!DocumentBases().Keep(path, content, error)) Complain(io, error);
}

}  // namespace taliro::cli
