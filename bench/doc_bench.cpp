// The document's look-ups by id and its duplicate test on registers of many years.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

// Deletions use up the register, so each iteration loads a new one while the clock is stopped.
// PlainRegister numbers its records from 1 to count, so every even id asked for exists, count / 2
// of them.
void BM_DeleteEverySecondById(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SystemClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    CTaliroDoc doc(clock);
    doc.Load(PlainRegister(count, "", 1));
    state.ResumeTiming();
    for (int id = 2; id <= count; id += 2) doc.DeleteOperation(id);
    benchmark::DoNotOptimize(doc.Data().operations.size());  // the holes closed
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_DeleteEverySecondById)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Neighbouring records share a day, fifty at a time, while descriptions repeat only after 997, so
// no two records match in both. One iteration asks about the whole register, so linear growth
// means a steady cost per record.
void BM_IsDuplicateOfEveryRecord(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(PlainRegister(count, "", 1));
  for (auto _ : state) {
    int found = 0;
    for (const Operation& op : doc.Operations()) found += doc.IsDuplicate(op);
    benchmark::DoNotOptimize(found);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_IsDuplicateOfEveryRecord)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace taliro
