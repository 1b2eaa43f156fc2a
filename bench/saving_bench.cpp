// Saving: a full save of a very large register (main file and backup copy), and auto-save
// after every single change, where what counts is how long the user waits per change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench_support.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"

namespace taliro {
namespace {

DocumentData MakeRegister(int count) {
  DocumentData data;
  for (int i = 1; i <= 40; ++i) data.categories.emplace_back(i, "category " + std::to_string(i), 0);
  data.currencies.emplace_back(1, "USD");
  data.operations.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    Operation op(i, DateTime(40000.0 + i / 50, 0), "descr " + std::to_string(i % 997), 1 + i % 2,
                 1 + i % 40, i % 1000 / 10.0, i % 3 == 0 ? 1 : 0, i % 1000 / 10.0,
                 i % 5 == 0 ? "notes " + std::to_string(i) : "", i % 4 == 0 ? 0 : 1, 0);
    op.lastModified = DateTime(40000.5 + i / 50, 0);
    data.operations.push_back(std::move(op));
  }
  data.lastCategoryId = 40;
  data.lastCurrencyId = 1;
  data.lastOperationId = count;
  return data;
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_FullSaveWithBackup(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchDir dir;
  const std::string path = dir.File("home.tlr");
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(store, clock);
  doc.Load(MakeRegister(count));
  QuietPrompter prompter(path);
  PendingUiPoster poster;
  DocumentManager manager(doc, prompter, poster);
  double uiSeconds = 0;
  for (auto _ : state) {
    doc.SetModifiedFlag(true);
    const auto start = std::chrono::steady_clock::now();
    if (!manager.OnSaveDocument(path)) state.SkipWithError("save failed");
    uiSeconds += Seconds(std::chrono::steady_clock::now() - start);
    manager.WaitForBackups();
  }
  state.counters["ui_ms"] =
      benchmark::Counter(uiSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_FullSaveWithBackup)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One iteration is one change; the time is what the user-interface thread spends on it
// (the backup copies are written meanwhile on their own thread).
void BM_AutoSavePerChange(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchDir dir;
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(store, clock);
  doc.Load(MakeRegister(count));
  QuietPrompter prompter(dir.File("home.tlr"));
  PendingUiPoster poster;
  DocumentManager manager(doc, prompter, poster);
  doc.GetSettings().SetAutoSave(1);
  doc.AddCurrency("EUR");  // the first change asks for the name
  int32_t id = 1;
  for (auto _ : state) {
    doc.MarkPaid(id);
    id = id % count + 1;
  }
  manager.WaitForBackups();
  if (doc.IsModified()) state.SkipWithError("a change was not saved");
}
BENCHMARK(BM_AutoSavePerChange)
    ->Arg(100'000)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
