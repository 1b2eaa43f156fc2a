// Importing a register into another: a copy of the document into itself (every record a
// duplicate) and into an empty document, with auto-save on, so that what is measured includes
// the one save at the end of the command.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench_support.h"
#include "cli/cli.h"
#include "generator/document_generator.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"
#include "storage/document_settings.h"
#include "storage/import_document.h"

namespace taliro {
namespace {

// range(0): records; range(1): 1 = into a copy of itself with duplicates skipped, 0 = into an
// empty document.
void BM_ImportWithAutoSave(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  const bool intoItself = state.range(1) == 1;
  GeneratorOptions options;
  options.records = count;
  const DocumentData source = GenerateDocument(options);
  BenchDir dir;
  for (auto _ : state) {
    state.PauseTiming();
    MemorySettingsStore store;
    SystemClock clock;
    CTaliroDoc doc(clock);
    if (intoItself) doc.Load(source);
    QuietPrompter prompter(dir.File("home.tlr"));
    PendingUiPoster poster;
    DocumentManager manager(doc, store, prompter, poster);
    Settings(store).Set(kAutoSaveSetting, 1);
    doc.AddCurrency("XAU");  // the first change names the file
    manager.WaitForBackups();
    state.ResumeTiming();

    const ImportResult r = MergeImportedRecords(doc, source, intoItself, nullptr);
    manager.WaitForBackups();
    if (r.added + r.skipped != count) state.SkipWithError("records lost");
    if (doc.IsModified()) state.SkipWithError("not saved");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ImportWithAutoSave)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// taliro-cli import of a generated register into an empty document, the whole command: both
// files read, the records numbered where they were read, the document and its backup copy
// written. The time per record should not grow with the register.
void BM_CliImportIntoEmpty(benchmark::State& state) {
  BenchDir dir;
  const std::string source = dir.File("source.tlr");
  WriteGeneratedDocument(source, state.range(0));
  const std::string empty = SerializeDocument(DocumentData());
  const std::string dest = dir.File("dest.tlr");
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    if (!WriteFileSafely(dest, empty, error)) state.SkipWithError("no destination");
    state.ResumeTiming();
    std::istringstream in;
    std::ostringstream out, err;
    cli::CliIo io{in, out, err};
    if (cli::RunCli({"import", dest, source}, io) != 0) state.SkipWithError("the import failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CliImportIntoEmpty)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
