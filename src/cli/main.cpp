#include <iostream>

#include "cli/cli.h"
#include "storage/memory_settings.h"

int main(int argc, char** argv) {
  // A closed document's memory is kept for the next one instead of faulted in again.
  taliro::TuneMemoryForDocuments();
  std::vector<std::string> args(argv + 1, argv + argc);
  taliro::cli::CliIo io{std::cin, std::cout, std::cerr};
  const int code = taliro::cli::RunCli(args, io);
  std::cout.flush();
  return std::cout.good() ? code : taliro::cli::kExitUnreadable;
}
