#pragma once
// What every taliro-cli command gets and returns.

#include <iosfwd>
#include <string>
#include <vector>

namespace taliro::cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitUnreadable = 1,  // cannot be read, damaged, or cannot be written
  kExitUsage = 2,
  kExitNewerVersion = 3,
  kExitLocked = 4,  // protected and the password was not given or is wrong
};

struct CliIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

struct CommandLine {
  std::vector<std::string> operands;  // after the command's name
  bool passwordStdin = false;
};

// One line on stderr, "taliro-cli: " first.
void Complain(CliIo& io, const std::string& message);

// The commands; each returns an exit code. Their operands are counted before they run.
int RunCheck(const CommandLine& line, CliIo& io);
int RunDump(const CommandLine& line, CliIo& io);
int RunConvert(const CommandLine& line, CliIo& io);

}  // namespace taliro::cli
