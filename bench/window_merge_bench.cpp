// The window's side of a merge of a large register: the document taking the merged copy (a few
// thousand records changed, added and deleted) as one step, and undoing that step; and the
// window keeping what it opened as the base of a later merge.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "model/clock.h"
#include "model/taliro_doc.h"
#include "storage/document_bases.h"
#include "sync/core/base_keeper.h"

namespace taliro {
namespace {

// range(0): records; range(1): records that differ, a third each rewritten, added, deleted.
DocumentData Merged(const DocumentData& ours, int32_t differences) {
  DocumentData merged = ours;
  const int32_t third = differences / 3;
  const size_t step = ours.operations.size() / static_cast<size_t>(third + 1);
  const DateTime later(ours.operations.back().lastModified.Value() + 1, 0);
  for (int32_t k = 0; k < third; ++k) {
    Operation& changed = merged.operations[step * static_cast<size_t>(k) + 1];
    changed.sum += 1;
    changed.lastModified = later;
    Operation added = ours.operations[static_cast<size_t>(k)];
    added.id = ++merged.lastOperationId;
    added.masterOpId = 0;
    added.lastModified = later;
    merged.operations.push_back(added);
  }
  std::vector<bool> gone(merged.operations.size(), false);
  for (int32_t k = 0; k < third; ++k) gone[step * static_cast<size_t>(k) + 2] = true;
  size_t to = 0;
  for (size_t i = 0; i < merged.operations.size(); ++i)
    if (!gone[i]) merged.operations[to++] = merged.operations[i];
  merged.operations.resize(to);
  return merged;
}

void BM_TakeMergedContents(benchmark::State& state) {
  GeneratorOptions options;
  options.records = static_cast<int32_t>(state.range(0));
  options.seed = 7;
  options.firstYear = 1990;
  options.days = options.records / 8 + 1;
  const DocumentData ours = GenerateDocument(options);
  const DocumentData merged = Merged(ours, static_cast<int32_t>(state.range(1)));
  const FixedClock clock(DateTime::FromCivil(2026, 3, 1));
  double undoMs = 0;
  double stepMiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto owned = std::make_unique<CTaliroDoc>(clock);
    CTaliroDoc& doc = *owned;
    doc.Load(ours);
    state.ResumeTiming();
    const size_t before = HeapInUse();
    {
      ChangeBatch batch(doc, UndoKind::Merge);
      doc.TakeContents(merged);
      batch.Commit();
    }
    stepMiB = static_cast<double>(HeapInUse() - before) / (1 << 20);
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    if (!doc.Undo()) state.SkipWithError("the step did not undo");
    undoMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    owned.reset();
    state.ResumeTiming();
  }
  state.counters["undo_ms"] = undoMs;
  state.counters["step_MiB"] = stepMiB;
}
BENCHMARK(BM_TakeMergedContents)
    ->Args({1'000'000, 3'000})
    ->Args({1'000'000, 300'000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window keeping a 1M-record register it opened as the base of a later merge, written from
// the document straight into the cache: range(0) 1 = the version kept last time (compared and
// left, as at most openings), 0 = another one each time.
void BM_BaseKeptAtOpening(benchmark::State& state) {
  GeneratorOptions options;
  options.records = 1'000'000;
  options.seed = 7;
  options.days = options.records / 8 + 1;
  const DocumentData one = GenerateDocument(options);
  const DocumentData other = Merged(one, 3'000);
  const FixedClock clock(DateTime::FromCivil(2026, 3, 1));
  CTaliroDoc first(clock), second(clock);
  first.Load(one);
  second.Load(other);
  BenchDir dir;
  int told = 0;
  DocumentBases bases(dir.File("bases"));
  BaseKeeper keepFirst(first, bases, [&told](const std::string&) { ++told; });
  BaseKeeper keepSecond(second, bases, [&told](const std::string&) { ++told; });
  const std::string path = dir.File("home.tlr");
  bool flip = false;
  for (auto _ : state) {
    flip = state.range(0) == 0 && !flip;
    (flip ? keepSecond : keepFirst).OnOpened(path);
  }
  if (told != 0) state.SkipWithError("a base was not kept");
}
BENCHMARK(BM_BaseKeptAtOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace taliro
