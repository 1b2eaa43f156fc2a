/*
 * Turns the argument list into one command's run. RunCli walks the arguments once, sorting them
 * into words and options; the first word selects a row of kCommands, and that row's option table
 * decides which later options are accepted. It then checks the operand count, replaces "-" with
 * the standard input's path and calls the row's function, whose exit code it returns. The usage
 * texts are printed from the same table, so they follow it without separate upkeep. A mistake in
 * the arguments ends in UsageError before a command has run.
 */
#include "cli/cli.h"

#include <ostream>
#include <string_view>

#include "model/version.h"

namespace taliro::cli {
namespace {

struct Command {
  std::string_view name;
  std::string_view operands;
  std::string_view summary;
  size_t operandCount;
  int (*run)(const CommandLine&, CliIo&);
  std::span<const OptionSpec> (*options)() = nullptr;
  // The operands the command only reads, as bits (1 the first): "-" there is standard input.
  unsigned readOperands = 1;
};

// A new command is one line here and one file beside this one.
constexpr Command kCommands[] = {
    {"check", "ФАЙЛ", "проверява документа и казва версията и броя на записите", 1, RunCheck},
    {"dump", "ФАЙЛ", "извежда целия документ като JSON", 1, RunDump},
    {"convert", "ВХОД ИЗХОД", "записва документа във версия 1.4", 2, RunConvert, nullptr, 1},
    {"totals", "[ОПЦИИ] ФАЙЛ", "извежда операциите, които филтърът пропуска, и сумите им", 1,
     RunTotals, TotalsOptions},
    {"report", "[ОПЦИИ] ФАЙЛ",
     "извежда сумите по категории и по месеци, тримесечия или години, със средното и дела", 1,
     RunReport, ReportOptions},
    {"add", "ОПЦИИ ФАЙЛ", "добавя една операция с плащанията ѝ (записва файла и .bak)", 1, RunAdd,
     AddOptions, 0},
    {"currencies", "[ОПЦИИ] ФАЙЛ", "извежда редовете на валутната каса", 1, RunCurrencies,
     CurrenciesOptions},
    {"import", "[ОПЦИИ] ЦЕЛ ИЗТОЧНИК", "добавя записите на ИЗТОЧНИК към документа ЦЕЛ", 2,
     RunImport, ImportOptions, 2},
    {"import-statement", "[ОПЦИИ] ЦЕЛ ФАЙЛ",
     "добавя редовете на банково извлечение (CSV, OFX, QIF, camt.053) към документа ЦЕЛ", 2,
     RunImportStatement, ImportStatementOptions, 2},
    {"merge", "[ОПЦИИ] ЦЕЛ ДРУГО",
     "слива ДРУГО, копие на същия документ, в ЦЕЛ (записва файла и .bak)", 2, RunMerge,
     MergeOptions, 2},
};

std::span<const OptionSpec> OptionsOf(const Command& c) {
  return c.options != nullptr ? c.options() : std::span<const OptionSpec>();
}

// Null for an unknown name. "help" has no row here, so RunCli must handle it before it treats null
// as an error.
const Command* FindCommand(std::string_view name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

void CommandUsage(std::ostream& out, const Command& c) {
  out << "  " << c.name << ' ' << c.operands << "\n      " << c.summary << '\n';
  for (const OptionSpec& o : OptionsOf(c)) {
    std::string head = std::string(o.name);
    if (!o.value.empty()) head += " " + std::string(o.value);
    out << "      " << head << "\n          " << o.help << '\n';
  }
}

void Usage(std::ostream& out) {
  out << "Употреба: taliro-cli [--password-stdin] КОМАНДА ...\n"
         "          taliro-cli help [КОМАНДА]\n"
         "          taliro-cli --help | --version\n\nКоманди:\n";
  for (const Command& c : kCommands) CommandUsage(out, c);
  out << "\n  --password-stdin  паролата на защитен документ се чете от първия ред на\n"
         "                    стандартния вход\n\n"
         "Изход: 0 готово, 1 файлът не може да бъде прочетен или записан, 2 грешна употреба,\n"
         "3 документът е от по-нова версия, 4 документът е защитен и паролата липсва или е "
         "грешна.\n";
}

}  // namespace

// What was wrong stays on the screen: the whole usage text would scroll it away.
int UsageError(CliIo& io, const std::string& message) {
  Complain(io, message);
  io.err << "Вижте „taliro-cli --help“.\n";
  return kExitUsage;
}

namespace {

// "help" alone is the whole usage text; "help COMMAND" that command's.
int RunHelp(const std::vector<std::string>& words, CliIo& io) {
  // words[0] is "help" itself, so one word means no command was named.
  if (words.size() == 1) {
    Usage(io.out);
    return kExitOk;
  }
  if (words.size() > 2) return UsageError(io, "help иска най-много една команда");
  const Command* command = FindCommand(words[1]);
  if (command == nullptr) return UsageError(io, "непозната команда " + words[1]);
  io.out << "Употреба: taliro-cli [--password-stdin] " << command->name << ' ' << command->operands
         << "\n\n";
  CommandUsage(io.out, *command);
  return kExitOk;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, CliIo& io) {
  CommandLine line;
  std::vector<std::string> words;
  const Command* command = nullptr;
  bool optionsEnd = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" has size 1 and goes on as an operand. After "--" a word with a leading dash does
    // too, so a file called "-x" can be named.
    if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        optionsEnd = true;
      } else if (arg == "--help" || arg == "-h") {
        // Acts at once, whatever words came before it; a wrong option earlier in the line has
        // already returned its error.
        Usage(io.out);
        return kExitOk;
      } else if (arg == "--version" || arg == "-V") {
        io.out << "taliro-cli " << kReleaseName << '\n';
        return kExitOk;
      } else if (arg == "--password-stdin") {
        line.passwordStdin = true;
      } else {
        // The command's own options follow its name, as "--name value" or "--name=value".
        const size_t equals = arg.find('=');
        // Without "=" the position is npos and substr takes the whole argument. Only the first "="
        // splits: "--rate=USD=1.8" gives the name "--rate" and the value "USD=1.8".
        GivenOption given{arg.substr(0, equals), ""};
        const OptionSpec* spec = nullptr;
        // Until the first word is read command is null, so a command's own option placed before
        // its name is refused as unknown.
        if (command != nullptr)
          for (const OptionSpec& o : OptionsOf(*command))
            if (o.name == given.name) spec = &o;
        if (spec == nullptr) return UsageError(io, "непозната опция " + arg);
        if (spec->value.empty()) {
          if (equals != std::string::npos)
            return UsageError(io, "опцията " + given.name + " не приема стойност");
        } else if (equals != std::string::npos) {
          given.value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
          // The next argument is taken as it stands, even with a leading dash, and the increment
          // keeps the loop from reading it again.
          given.value = args[++i];
        } else {
          return UsageError(io, "опцията " + given.name + " иска " + std::string(spec->value));
        }
        line.options.push_back(std::move(given));
      }
      continue;
    }
    // Only the first word is looked up. A null result is not reported here, since "help" also
    // gives null; the checks after the loop tell them apart.
    if (words.empty()) command = FindCommand(arg);
    words.push_back(arg);
  }
  if (words.empty()) return UsageError(io, "липсва команда");
  if (words[0] == "help") return RunHelp(words, io);
  if (command == nullptr) return UsageError(io, "непозната команда " + words[0]);
  line.operands.assign(words.begin() + 1, words.end());
  if (line.operands.size() != command->operandCount)
    return UsageError(io, std::string(command->name) + " иска " + std::string(command->operands));
  // "-" reads standard input, with the bounds of any pipe; a file to write it cannot be.
  for (size_t i = 0; i < line.operands.size(); ++i) {
    if (line.operands[i] != "-") continue;
    // Bit i stands for operand i. For convert the mask is 1, so operand 0 may be "-" and operand 1
    // may not; for import it is 2 (binary 10), so only the source may; for add it is 0, so none
    // may.
    if ((command->readOperands >> i & 1) == 0)
      return UsageError(io, "„-“ (стандартният вход) не може да бъде записан");
    if (line.passwordStdin)
      return UsageError(io, "„-“ и --password-stdin четат един и същ стандартен вход");
    // From here the command sees an ordinary path and needs no case of its own for "-".
    line.operands[i] = "/dev/stdin";
  }
  return command->run(line, io);
}

}  // namespace taliro::cli
