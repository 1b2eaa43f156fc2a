#pragma once
// Writing a changed document back for a command: the file safely, then its backup copy beside
// it (the desktop program's "BackupDir" is a setting of the desktop; the command has none).
// Both are made piece by piece as they are written, so the file never lies in memory whole.

#include <span>
#include <string>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "model/records.h"
#include "storage/document_mark.h"
#include "storage/safe_file.h"

namespace taliro {
class CTaliroDoc;
}

namespace taliro::cli {

// The document of the command's last operand opened for a command that writes it back: its
// mark taken first, an older version refused (convert it first).
int OpenForWriting(const CommandLine& line, CliIo& io, DocumentMark& mark, OpenedDocument& opened);

// kExitOk, or kExitUnreadable after one line on stderr. A failed backup is told but does not
// fail the command: the document itself is written. more: records that go after the
// document's own (an import's, see TakeImportedRecords).
// The version written is kept as the document's base for a later merge (DocumentBases).
int WriteDocumentBack(const std::string& path, CTaliroDoc& doc, CliIo& io,
                      std::span<const Operation> more = {});

// Keeps what a command wrote at path as its base in the user's cache; one line on stderr when
// it cannot, and the command goes on.
void KeepAsBase(const std::string& path, const FileContent& content, CliIo& io);

}  // namespace taliro::cli
