// The commands that change many records at once: deleting every row on display and marking
// every row paid, with and without auto-save. Each is one batch of changes, so with auto-save
// the file is written once at the end instead of once per record.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"
#include "storage/document_settings.h"
#include "view/core/filter.h"
#include "view/core/operation_rows.h"
#include "view/core/record_actions.h"

namespace taliro {
namespace {

// Every row of the list is one of these records; a quarter are unpaid.
DocumentData Rows(int count) {
  DocumentData data;
  for (int i = 1; i <= 40; ++i) data.categories.emplace_back(i, "category " + std::to_string(i), 0);
  data.operations.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    Operation op(i, DateTime(40000.0 + i / 50, 0), "descr " + std::to_string(i % 997), 1 + i % 2,
                 1 + i % 40, i % 1000 / 10.0, 0, i % 1000 / 10.0, "", i % 4 == 0 ? 0 : 1, 0);
    op.lastModified = DateTime(40000.5 + i / 50, 0);
    data.operations.push_back(std::move(op));
  }
  data.lastCategoryId = 40;
  data.lastOperationId = count;
  return data;
}

enum class Action { DeleteShown, MarkAllPaid };

void Run(benchmark::State& state, Action action) {
  const int count = static_cast<int>(state.range(0));
  const bool autoSave = state.range(1) != 0;
  BenchDir dir;
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(clock);
  QuietPrompter prompter(dir.File("home.tlr"));
  PendingUiPoster poster;
  DocumentManager manager(doc, store, prompter, poster);
  Settings(store).Set(kAutoSaveSetting, autoSave ? 1 : 0);
  const DocumentData data = Rows(count);
  for (auto _ : state) {
    state.PauseTiming();
    manager.WaitForBackups();
    doc.DeleteContents();
    doc.Load(data);
    doc.SetModifiedFlag(false);
    // What the list shows: the rows and, for the marking, every one marked.
    OperationRows rows(doc);
    FilterState everything;
    ResetFilter(everything, doc);
    rows.Assign(ApplyFilter(doc, everything, false, FilterRows::Places));
    std::vector<int32_t> ids;
    std::vector<int> marked;
    for (size_t i = 0; i < rows.Count(); ++i) {
      ids.push_back(rows.RecordId(i));
      marked.push_back(static_cast<int>(i));
    }
    state.ResumeTiming();
    if (action == Action::DeleteShown)
      DeleteRecords(doc, ids);
    else
      benchmark::DoNotOptimize(MarkRowsPaid(doc, rows, marked));
  }
  manager.WaitForBackups();
  if (autoSave && doc.IsModified()) state.SkipWithError("the change was not saved");
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_DeleteAllShown(benchmark::State& state) { Run(state, Action::DeleteShown); }
void BM_MarkAllPaid(benchmark::State& state) { Run(state, Action::MarkAllPaid); }

// rows, auto-save
BENCHMARK(BM_DeleteAllShown)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->ArgNames({"rows", "autosave"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MarkAllPaid)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->ArgNames({"rows", "autosave"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
