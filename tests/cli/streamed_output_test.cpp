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
#include <utility>
#include <vector>

#include "cli/output_writer.h"
#include "cli/row_writer.h"
#include "cli/run_cli.h"
#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "view/core/filter.h"
#include "view/core/list_request.h"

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

// A long list's rows are made in blocks on several threads: whatever the blocks and threads,
// the bytes are those of one thread.
TEST(StreamedOutput, RowsMadeOnSeveralThreadsComeOutAsOnOne) {
  for (const char* document : {"generated", "odd"}) {
    FixedAnswer convert(true);
    ReadResult read =
        ReadDocumentFile(std::string(TALIRO_CLI_GOLDEN_DIR) + "/" + document + ".tlr", convert);
    ASSERT_EQ(read.status, ReadStatus::Ok) << document;
    FixedClock clock(DateTime::FromCivil(2024, 1, 1));
    CTaliroDoc doc(clock);
    doc.Load(std::move(read.data));
    FilterState all;
    ResetFilter(all, doc);
    const ListOutcome list = FilteredList(doc, all, false);
    const auto rowAt = [&](size_t i) -> const Operation& { return list.Shown(doc, i); };
    for (const RowWriter::Form form : {RowWriter::Form::Tabs, RowWriter::Form::Csv}) {
      const auto written = [&](RowThreads threads, bool& unshown) {
        std::ostringstream text;
        {
          OutputWriter out(text);
          unshown = WriteRows(out, doc, ValueUnit(), form, list.shown.size(), rowAt, threads);
        }
        return text.str();
      };
      bool oneUnshown = false;
      const std::string one = written({1, 4096}, oneUnshown);
      EXPECT_FALSE(one.empty());
      for (const RowThreads threads : {RowThreads{3, 2}, RowThreads{4, 1}, RowThreads{2, 7}}) {
        SCOPED_TRACE(std::string(document) + ", " + std::to_string(threads.threads) +
                     " threads, blocks of " + std::to_string(threads.blockRows));
        bool unshown = false;
        EXPECT_TRUE(written(threads, unshown) == one);
        EXPECT_EQ(unshown, oneUnshown);
      }
    }
  }
}

// The threads may be the first to look up the document's categories and currencies, which
// build their indexes then (under ThreadSanitizer in tools/test.sh).
TEST(StreamedOutput, RowsOfAFreshDocumentMadeOnSeveralThreads) {
  FixedAnswer convert(true);
  ReadResult read =
      ReadDocumentFile(std::string(TALIRO_CLI_GOLDEN_DIR) + "/generated.tlr", convert);
  ASSERT_EQ(read.status, ReadStatus::Ok);
  FixedClock clock(DateTime::FromCivil(2024, 1, 1));
  CTaliroDoc doc(clock);
  doc.Load(std::move(read.data));
  const auto rows = doc.Operations();
  const auto written = [&](RowThreads threads) {
    std::ostringstream text;
    {
      OutputWriter out(text);
      WriteRows(
          out, doc, ValueUnit(), RowWriter::Form::Tabs, rows.size(),
          [&](size_t i) -> const Operation& { return rows[i]; }, threads);
    }
    return text.str();
  };
  const std::string threaded = written({4, 1});
  EXPECT_FALSE(threaded.empty());
  EXPECT_TRUE(threaded == written({1, 4096}));
}

}  // namespace
}  // namespace taliro::cli
