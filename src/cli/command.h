#pragma once
// What every taliro-cli command gets and returns.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/command_opening.h"

namespace taliro::cli {

// The exit codes, the streams and the complaint are the desktop program's modes' too.
using taliro::Complain;
using taliro::ExitCode;
using taliro::kExitLocked;
using taliro::kExitNewerVersion;
using taliro::kExitOk;
using taliro::kExitUnreadable;
using taliro::kExitUsage;
using CliIo = taliro::CommandIo;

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

// The complaint, then the usage text; returns kExitUsage.
int UsageError(CliIo& io, const std::string& message);

// The commands; each returns an exit code. Their operands are counted before they run.
int RunCheck(const CommandLine& line, CliIo& io);
int RunDump(const CommandLine& line, CliIo& io);
int RunConvert(const CommandLine& line, CliIo& io);
int RunTotals(const CommandLine& line, CliIo& io);
int RunCurrencies(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> CurrenciesOptions();
std::span<const OptionSpec> TotalsOptions();
int RunReport(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> ReportOptions();
int RunBudgetSet(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> BudgetSetOptions();
int RunBudgetRemove(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> BudgetRemoveOptions();
int RunBudgetShow(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> BudgetShowOptions();
int RunAdd(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> AddOptions();
int RunImport(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> ImportOptions();
int RunImportStatement(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> ImportStatementOptions();
int RunPlanAdd(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> PlanAddOptions();
int RunPlanRemove(const CommandLine& line, CliIo& io);
int RunPlanList(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> PlanListOptions();
int RunPlanDue(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> PlanDueOptions();
int RunPlanPost(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> PlanPostOptions();
// For a command that adds operations without the plan: drops from FILE.plan the postings that
// name ids the document never issued (their document was not written), before this command
// issues those ids to operations of its own that would then pass for the postings.
void ForgetUnissuedPostings(const std::string& path, const CTaliroDoc& doc, CliIo& io);
int RunMerge(const CommandLine& line, CliIo& io);
std::span<const OptionSpec> MergeOptions();

}  // namespace taliro::cli
