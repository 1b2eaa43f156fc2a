// Saving: a full save of a very large register (main file and backup copy), and auto-save
// after every single change, where what counts is how long the user waits per change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>

#include "bench_support.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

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
  CTaliroDoc doc(clock);
  doc.Load(MakeRegister(count));
  QuietPrompter prompter(path);
  PendingUiPoster poster;
  DocumentManager manager(doc, store, prompter, poster);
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

// taliro-cli's way of writing a changed document back: the file and its backup copy each made
// piece by piece as they are written. extra_heap_MB is the most the heap held above the
// document's own while writing (sampled at each piece), where the full save holds a copy of
// the file (file_MB) for both.
void BM_StreamedSaveWithBackup(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchDir dir;
  const std::string path = dir.File("home.tlr");
  const DocumentData data = MakeRegister(count);
  size_t base = 0;
  size_t most = 0;
  class Sampling final : public ByteSink {
   public:
    Sampling(ByteSink& to, size_t& most) : to_(to), most_(most) {}
    bool Write(std::string_view bytes) override {
      most_ = std::max(most_, HeapInUse());
      return to_.Write(bytes);
    }

   private:
    ByteSink& to_;
    size_t& most_;
  };
  const FileContent content = [&](ByteSink& sink) {
    Sampling sampling(sink, most);
    return WriteDocumentFile(data, sampling);
  };
  for (auto _ : state) {
    base = HeapInUse();
    most = base;
    std::string error;
    WriteFailure failure = WriteFailure::None;
    if (!WriteFileSafely(path, content, error, failure) ||
        !WriteBackupSafely(path + ".bak", content, error, failure))
      state.SkipWithError("save failed");
  }
  state.counters["extra_heap_MB"] = static_cast<double>(most - base) / 1e6;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_StreamedSaveWithBackup)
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
  CTaliroDoc doc(clock);
  doc.Load(MakeRegister(count));
  QuietPrompter prompter(dir.File("home.tlr"));
  PendingUiPoster poster;
  DocumentManager manager(doc, store, prompter, poster);
  Settings(store).Set(kAutoSaveSetting, 1);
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
