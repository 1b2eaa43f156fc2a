#pragma once
// What every taliro-cli command gets and returns.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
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
  // The name a complaint starts with: the desktop program's print modes share the opening.
  std::string_view program = "taliro-cli";
  // How much of a pipe or a device is read as a document (tests make it small).
  uint64_t streamLimit = uint64_t{1} << 30;
};

// An option of one command, for the usage text and for the reading of the command line.
struct OptionSpec {
  std::string_view name;   // with the leading "--"
  std::string_view value;  // the value's placeholder; empty for a flag
  std::string_view help;
};

struct GivenOption {
  std::string name;
  std::string value;  // empty for a flag
};

struct CommandLine {
  std::vector<std::string> operands;  // after the command's name
  std::vector<GivenOption> options;   // the command's own options, in the order given
  bool passwordStdin = false;
};

// One line on stderr, the program's name and ": " first.
void Complain(CliIo& io, const std::string& message);
// The complaint, then the usage text; returns kExitUsage.
int UsageError(CliIo& io, const std::string& message);

// The commands; each returns an exit code. Their operands are counted before they run.
int RunCheck(const CommandLine& line, CliIo& io);
int RunDump(const CommandLine& line, CliIo& io);
int RunConvert(const CommandLine& line, CliIo& io);
int RunTotals(const CommandLine& line, CliIo& io);
int RunCurrencies(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> TotalsOptions();
int RunAdd(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> AddOptions();
int RunImport(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> ImportOptions();

}  // namespace taliro::cli
