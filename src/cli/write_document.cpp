/*
 * Turns the whole document into bytes before touching the disk, then writes the document file and,
 * only once that has succeeded, its backup from the same bytes.
 */
#include "cli/write_document.h"

#include <stdexcept>

#include "model/taliro_doc.h"
#include "storage/backup_writer.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro::cli {

int WriteDocumentBack(const std::string& path, CTaliroDoc& doc, CliIo& io) {
  std::string bytes;
  try {
    // A document too large for the format ends the command here, with the old file untouched.
    bytes = SerializeDocument(doc.Data());
  } catch (const std::length_error&) {
    Complain(io, path + ": документът е твърде голям за формата на файла и не е записан");
    return kExitUnreadable;
  }
  std::string error;
  if (!WriteFileSafely(path, bytes, error)) {
    Complain(io, error);
    return kExitUnreadable;
  }
  const std::string backup = BackupPath(path, "");
  WriteFailure failure = WriteFailure::None;
  if (!WriteBackupSafely(backup, bytes, error, failure))
    Complain(io, "резервното копие не е записано: " + error);
  return kExitOk;
}

}  // namespace taliro::cli
