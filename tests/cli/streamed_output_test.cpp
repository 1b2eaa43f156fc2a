// The commands that print rows write them one at a time; what they print must stay byte for
// byte what the whole output built at once gave. The expected files were written by the
// commands before they streamed: a generated register and a small one of awkward texts and
// figures (tabs, quotes, line breaks, control characters, formulas, "—" amounts, dates outside
// the calendar, unknown categories and currencies).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace taliro::cli {
namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(TALIRO_CLI_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
  const char* name;
  std::vector<std::string> args;
};

const Case kCases[] = {
    {"totals", {"totals"}},
    {"csv", {"totals", "--csv"}},
    {"dump", {"dump"}},
    {"currencies", {"currencies"}},
    {"search",
     {"totals", "--search", "р", "--search-mode", "or", "--in", "description,notes", "--amount",
      "12.5", "--tolerance", "100", "--with-bgl"}},
    {"search-csv", {"totals", "--csv", "--search", "е", "--phrase", "--type", "expense"}},
    {"currency", {"totals", "--currency", "USD", "--paid", "paid"}},
};

TEST(StreamedOutput, IsByteForByteWhatTheCommandsPrintedBefore) {
  for (const char* document : {"generated", "odd"}) {
    for (const Case& c : kCases) {
      std::vector<std::string> args = c.args;
      args.push_back(std::string(TALIRO_CLI_GOLDEN_DIR) + "/" + document + ".tlr");
      const Outcome r = Cli(args);
      const std::string name = std::string(document) + "-" + c.name;
      EXPECT_EQ(r.code, kExitOk) << name << ": " << r.err;
      EXPECT_TRUE(r.out == Golden(name + ".out")) << name;
    }
  }
}

}  // namespace
}  // namespace taliro::cli
