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
    {"budget set", "ОПЦИИ ФАЙЛ",
     "задава бюджет на категория за месец или година (в плана на документа, ФАЙЛ.plan)", 1,
     RunBudgetSet, BudgetSetOptions, 0},
    {"budget remove", "ОПЦИИ ФАЙЛ", "премахва бюджета на категория от плана", 1, RunBudgetRemove,
     BudgetRemoveOptions, 0},
    {"budget show", "[ОПЦИИ] ФАЙЛ",
     "извежда бюджетите срещу изпълнението им по месеци или години: бюджет, изпълнение, остатък, "
     "% изп.",
     1, RunBudgetShow, BudgetShowOptions},
    {"add", "ОПЦИИ ФАЙЛ", "добавя една операция с плащанията ѝ (записва файла и .bak)", 1, RunAdd,
     AddOptions, 0},
    {"currencies", "[ОПЦИИ] ФАЙЛ", "извежда редовете на валутната каса", 1, RunCurrencies,
     CurrenciesOptions},
    {"import", "[ОПЦИИ] ЦЕЛ ИЗТОЧНИК", "добавя записите на ИЗТОЧНИК към документа ЦЕЛ", 2,
     RunImport, ImportOptions, 2},
    {"import-statement", "[ОПЦИИ] ЦЕЛ ФАЙЛ",
     "добавя редовете на банково извлечение (CSV, OFX, QIF, camt.053) към документа ЦЕЛ", 2,
     RunImportStatement, ImportStatementOptions, 2},
    // A command of two words ("plan add") is found by both; the first alone names none.
    {"plan add", "ОПЦИИ ФАЙЛ",
     "добавя повтаряща се операция към плана на документа (ФАЙЛ.plan) и извежда номера ѝ", 1,
     RunPlanAdd, PlanAddOptions, 0},
    {"plan remove", "НОМЕР ФАЙЛ", "премахва повтарящата се операция с този номер от плана", 2,
     RunPlanRemove, nullptr, 0},
    {"plan list", "[ОПЦИИ] ФАЙЛ",
     "извежда повтарящите се операции: номер, следваща дата, правило, описание, сума, валута", 1,
     RunPlanList, PlanListOptions},
    {"plan due", "[ОПЦИИ] ФАЙЛ", "извежда дължимите планирани операции, които не са записани", 1,
     RunPlanDue, PlanDueOptions},
    {"plan post", "[ОПЦИИ] ФАЙЛ",
     "записва дължимите планирани операции в документа (записва ФАЙЛ.plan, после файла и .bak)", 1,
     RunPlanPost, PlanPostOptions, 0},
    {"merge", "[ОПЦИИ] ЦЕЛ ДРУГО",
     "слива ДРУГО, копие на същия документ, в ЦЕЛ (записва файла и .bak)", 2, RunMerge,
     MergeOptions, 2},
};

std::span<const OptionSpec> OptionsOf(const Command& c) {
  return c.options != nullptr ? c.options() : std::span<const OptionSpec>();
}

const Command* FindCommand(std::string_view name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// The second words of the commands name starts ("add, remove" for "plan"), or "".
std::string SecondWords(std::string_view name) {
  std::string out;
  for (const Command& c : kCommands)
    if (c.name.size() > name.size() + 1 && c.name.substr(0, name.size()) == name &&
        c.name[name.size()] == ' ')
      out += (out.empty() ? "" : ", ") + std::string(c.name.substr(name.size() + 1));
  return out;
}

std::string UnknownCommand(const std::string& name) {
  const std::string second = SecondWords(name);
  if (!second.empty()) return name + " иска една от командите " + second;
  return "непозната команда " + name;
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
  if (words.size() == 1) {
    Usage(io.out);
    return kExitOk;
  }
  std::string name = words[1];
  if (words.size() == 3) name += " " + words[2];
  const Command* command = words.size() <= 3 ? FindCommand(name) : nullptr;
  if (command == nullptr &&
      (words.size() > 3 || (words.size() == 3 && SecondWords(words[1]).empty())))
    return UsageError(io, "help иска най-много една команда");
  if (command == nullptr) return UsageError(io, UnknownCommand(name));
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
  size_t nameWords = 1;
  bool optionsEnd = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        optionsEnd = true;
      } else if (arg == "--help" || arg == "-h") {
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
        GivenOption given{arg.substr(0, equals), ""};
        const OptionSpec* spec = nullptr;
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
          given.value = args[++i];
        } else {
          return UsageError(io, "опцията " + given.name + " иска " + std::string(spec->value));
        }
        line.options.push_back(std::move(given));
      }
      continue;
    }
    if (words.empty()) {
      command = FindCommand(arg);
    } else if (words.size() == 1 && command == nullptr) {
      command = FindCommand(words[0] + " " + arg);
      if (command != nullptr) nameWords = 2;
    }
    words.push_back(arg);
  }
  if (words.empty()) return UsageError(io, "липсва команда");
  if (words[0] == "help") return RunHelp(words, io);
  if (command == nullptr) return UsageError(io, UnknownCommand(words[0]));
  line.operands.assign(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
  if (line.operands.size() != command->operandCount)
    return UsageError(io, std::string(command->name) + " иска " + std::string(command->operands));
  // "-" reads standard input, with the bounds of any pipe; a file to write it cannot be.
  for (size_t i = 0; i < line.operands.size(); ++i) {
    if (line.operands[i] != "-") continue;
    if ((command->readOperands >> i & 1) == 0)
      return UsageError(io, "„-“ (стандартният вход) не може да бъде записан");
    if (line.passwordStdin)
      return UsageError(io, "„-“ и --password-stdin четат един и същ стандартен вход");
    line.operands[i] = "/dev/stdin";
  }
  return command->run(line, io);
}

}  // namespace taliro::cli
