#pragma once
// taliro-cli's side of opening a document for a command: the rules live in the storage layer,
// which the desktop program's modes without a window share.

#include <string>

#include "cli/command.h"
#include "storage/command_opening.h"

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

}  // namespace taliro::cli
