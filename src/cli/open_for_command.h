#pragma once
// taliro-cli's side of opening a document for a command: the rules live in the storage layer,
// which the desktop program's modes without a window share.

#include <string>

#include "cli/command.h"
#include "storage/command_opening.h"
#include "storage/import_document.h"

namespace taliro::cli {

using taliro::Access;
using taliro::FormatVersion;
using taliro::kLongestPasswordLine;
using taliro::OpenedDocument;
using taliro::ReadPassword;
using taliro::TakeMarkForCommand;

// --password-stdin of the command line says where the password comes from.
inline int OpenForCommand(const std::string& path, const CommandLine& line, CliIo& io,
                          Access access, OpenedDocument& opened) {
  return taliro::OpenForCommand(path, line.passwordStdin, io, access, opened);
}

// The other document of import and merge, read whole beside DEST: kExitOk with it in source
// (its password checked when it has one: after DEST's line when DEST is protected too), or the
// exit code after one line on stderr. refusedAs ends the newer-version message ("импортиран").
int ReadOtherDocument(const std::string& path, const CommandLine& line, CliIo& io,
                      bool destProtected, const char* refusedAs, ImportSource& source);

}  // namespace taliro::cli
