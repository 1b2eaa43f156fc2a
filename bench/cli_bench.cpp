// taliro-cli's commands that print every row, run in the process on a generated document
// against the same run's `check` of it (open and count only): what printing costs on top of
// opening. The output goes to a stream that drops it; `out_MB` is how much was printed.
#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench_support.h"
#include "cli/cli.h"
#include "cli/output_writer.h"
#include "cli/row_writer.h"
#include "generator/document_generator.h"
#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro {
namespace {

const std::string& Document(int64_t records) {
  static BenchDir dir;
  static std::map<int64_t, std::string> paths;
  std::string& path = paths[records];
  if (path.empty()) {
    path = dir.File("cli_" + std::to_string(records) + ".tlr");
    WriteGeneratedDocument(path, records);
  }
  return path;
}

// Counts what it is given and keeps nothing.
class CountingBuffer final : public std::streambuf {
 public:
  size_t count = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++count;
    return traits_type::not_eof(c);
  }
};

void RunCommand(benchmark::State& state, std::vector<std::string> args) {
  args.push_back(Document(state.range(0)));
  size_t printed = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    cli::CliIo io{in, out, err};
    if (cli::RunCli(args, io) != 0) state.SkipWithError("the command failed");
    printed = buffer.count;
  }
  state.counters["out_MB"] = static_cast<double>(printed) / 1e6;
}

void BM_CliCheck(benchmark::State& state) { RunCommand(state, {"check"}); }
void BM_CliTotalsCsv(benchmark::State& state) { RunCommand(state, {"totals", "--csv"}); }
void BM_CliTotals(benchmark::State& state) { RunCommand(state, {"totals"}); }
void BM_CliDump(benchmark::State& state) { RunCommand(state, {"dump"}); }

// What totals does after the document is open and the filter has run: every row written into
// the output, in document order (the generated rows come by day, as the list shows them).
// range(1): 1 = CSV, 0 = tab-separated.
void BM_CliRowWriting(benchmark::State& state) {
  FixedAnswer no(false);
  ReadResult read = ReadDocumentFile(Document(state.range(0)), no);
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(std::move(read.data));
  const auto form = state.range(1) == 1 ? cli::RowWriter::Form::Csv : cli::RowWriter::Form::Tabs;
  size_t printed = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    {
      cli::OutputWriter writer(out);
      cli::RowWriter rows(doc, ValueUnit(), form);
      for (const Operation& op : doc.Operations()) rows.Write(writer, op);
    }
    printed = buffer.count;
  }
  state.SetItemsProcessed(state.iterations() * doc.GetOperationCount());
  state.counters["out_MB"] = static_cast<double>(printed) / 1e6;
}

#define TALIRO_CLI_SIZES \
  ->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_CliCheck) TALIRO_CLI_SIZES;
BENCHMARK(BM_CliTotalsCsv) TALIRO_CLI_SIZES;
BENCHMARK(BM_CliTotals) TALIRO_CLI_SIZES;
BENCHMARK(BM_CliDump) TALIRO_CLI_SIZES;
BENCHMARK(BM_CliRowWriting)
    ->ArgsProduct({{1'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
