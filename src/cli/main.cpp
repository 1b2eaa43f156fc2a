#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  taliro::cli::CliIo io{std::cin, std::cout, std::cerr};
  const int code = taliro::cli::RunCli(args, io);
  std::cout.flush();
  return std::cout.good() ? code : taliro::cli::kExitUnreadable;
}
