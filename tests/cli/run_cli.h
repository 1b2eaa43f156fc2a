#pragma once
// Runs taliro-cli in the test's own process with a given standard input.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace taliro::cli {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

inline Outcome Cli(const std::vector<std::string>& args, const std::string& input = "",
                   uint64_t streamLimit = uint64_t{1} << 30, const Clock* clock = nullptr) {
  std::istringstream in(input);
  std::ostringstream out, err;
  CliIo io{in, out, err};
  io.streamLimit = streamLimit;
  io.clock = clock;
  const int code = RunCli(args, io);
  return {code, out.str(), err.str()};
}

}  // namespace taliro::cli
