#pragma once
// Writing a changed document back for a command: the file safely, then its backup copy beside
// it (the desktop program's "BackupDir" is a setting of the desktop; the command has none).

#include <string>

#include "cli/command.h"

namespace taliro {
class CTaliroDoc;
}

namespace taliro::cli {

// kExitOk, or kExitUnreadable after one line on stderr. A failed backup is told but does not
// fail the command: the document itself is written.
int WriteDocumentBack(const std::string& path, CTaliroDoc& doc, CliIo& io);

}  // namespace taliro::cli
