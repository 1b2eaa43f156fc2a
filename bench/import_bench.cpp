// Importing a register into another: a copy of the document into itself (every record a
// duplicate) and into an empty document, with auto-save on, so that what is measured includes
// the one save at the end of the command.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"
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
    CTaliroDoc doc(store, clock);
    if (intoItself) doc.Load(source);
    QuietPrompter prompter(dir.File("home.tlr"));
    PendingUiPoster poster;
    DocumentManager manager(doc, prompter, poster);
    doc.GetSettings().SetAutoSave(1);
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

}  // namespace
}  // namespace taliro
