#include "cli/cli.h"

#include <ostream>
#include <string_view>

namespace taliro::cli {
namespace {

struct Command {
  std::string_view name;
  std::string_view operands;
  std::string_view summary;
  size_t operandCount;
  int (*run)(const CommandLine&, CliIo&);
};

// A new command is one line here and one file beside this one.
constexpr Command kCommands[] = {
    {"check", "ФАЙЛ", "проверява документа и казва версията и броя на записите", 1, RunCheck},
    {"dump", "ФАЙЛ", "извежда целия документ като JSON", 1, RunDump},
    {"convert", "ВХОД ИЗХОД", "записва документа във версия 1.4", 2, RunConvert},
};

void Usage(std::ostream& out) {
  out << "Употреба: taliro-cli [--password-stdin] КОМАНДА ...\n"
         "          taliro-cli --help\n\nКоманди:\n";
  for (const Command& c : kCommands)
    out << "  " << c.name << ' ' << c.operands << "\n      " << c.summary << '\n';
  out << "\n  --password-stdin  паролата на защитен документ се чете от първия ред на\n"
         "                    стандартния вход\n\n"
         "Изход: 0 готово, 1 файлът не може да бъде прочетен или записан, 2 грешна употреба,\n"
         "3 документът е от по-нова версия, 4 документът е защитен и паролата липсва или е "
         "грешна.\n";
}

int UsageError(CliIo& io, const std::string& message) {
  Complain(io, message);
  Usage(io.err);
  return kExitUsage;
}

}  // namespace

void Complain(CliIo& io, const std::string& message) {
  io.err << "taliro-cli: " << message << '\n';
}

int RunCli(const std::vector<std::string>& args, CliIo& io) {
  CommandLine line;
  std::vector<std::string> words;
  bool optionsEnd = false;
  for (const std::string& arg : args) {
    if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        optionsEnd = true;
      } else if (arg == "--help" || arg == "-h") {
        Usage(io.out);
        return kExitOk;
      } else if (arg == "--password-stdin") {
        line.passwordStdin = true;
      } else {
        return UsageError(io, "непозната опция " + arg);
      }
      continue;
    }
    words.push_back(arg);
  }
  if (words.empty()) return UsageError(io, "липсва команда");
  for (const Command& c : kCommands) {
    if (words[0] != c.name) continue;
    line.operands.assign(words.begin() + 1, words.end());
    if (line.operands.size() != c.operandCount)
      return UsageError(io, std::string(c.name) + " иска " + std::string(c.operands));
    return c.run(line, io);
  }
  return UsageError(io, "непозната команда " + words[0]);
}

}  // namespace taliro::cli
