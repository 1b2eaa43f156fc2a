#pragma once
// Writing a changed document back for a command: the file safely, then its backup copy beside
// it (the desktop program's "BackupDir" is a setting of the desktop; the command has none).
// Both are made piece by piece as they are written, so the file never lies in memory whole.

#include <span>
#include <string>

#include "cli/command.h"
#include "model/records.h"

namespace taliro {
class CTaliroDoc;
}

namespace taliro::cli {

// kExitOk, or kExitUnreadable after one line on stderr. A failed backup is told but does not
// fail the command: the document itself is written. more: records that go after the
// document's own (an import's, see TakeImportedRecords).
int WriteDocumentBack(const std::string& path, CTaliroDoc& doc, CliIo& io,
                      std::span<const Operation> more = {});

}  // namespace taliro::cli
