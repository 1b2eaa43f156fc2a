#pragma once
// taliro-cli's argument handling and its table of commands.

#include <string>
#include <vector>

#include "cli/command.h"

namespace taliro::cli {

// args without the program's name.
int RunCli(const std::vector<std::string>& args, CliIo& io);

}  // namespace taliro::cli
