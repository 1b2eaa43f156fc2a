// Merging two copies of a large register that went apart by a few thousand changes: the core's
// merge alone, finding the base among the kept versions, and taliro-cli merge as a whole (both
// files and the base read, the result and its backup written).
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench_support.h"
#include "cli/cli.h"
#include "generator/document_generator.h"
#include "storage/document_bases.h"
#include "sync/core/document_merge.h"

namespace taliro {
namespace {

struct Copies {
  DocumentData base, ours, theirs;
};

// differences spread over the register: a third changed (some on both sides), a third added on
// both (colliding ids, so ours are renumbered), a third deleted.
Copies MakeCopies(int32_t records, int32_t differences) {
  GeneratorOptions options;
  options.records = records;
  options.seed = 7;
  options.firstYear = 1990;
  options.days = records / 8 + 1;
  Copies c;
  c.base = GenerateDocument(options);
  c.ours = c.base;
  c.theirs = c.base;
  const int32_t third = differences / 3;
  const size_t step = c.base.operations.size() / static_cast<size_t>(third + 1);
  const DateTime later(c.base.operations.back().lastModified.Value() + 1, 0);
  for (int32_t k = 0; k < third; ++k) {
    const size_t i = step * static_cast<size_t>(k) + 1;
    Operation& mine = c.ours.operations[i];
    mine.sum += 1;
    mine.lastModified = later;
    if (k % 4 == 0) {
      Operation& yours = c.theirs.operations[i];
      yours.sum += 2;
      yours.lastModified = DateTime(later.Value() + 1, 0);
    }
    Operation& theirsOnly = c.theirs.operations[i + 2];
    theirsOnly.notes = "changed there";
    theirsOnly.lastModified = later;
  }
  for (DocumentData* side : {&c.ours, &c.theirs})
    for (int32_t k = 0; k < third; ++k) {
      Operation op = side->operations[static_cast<size_t>(k)];
      op.id = ++side->lastOperationId;
      op.masterOpId = 0;
      op.descr = side == &c.ours ? "added here" : "added there";
      op.lastModified = later;
      side->operations.push_back(op);
    }
  std::vector<bool> gone(c.theirs.operations.size(), false);
  for (int32_t k = 0; k < third; ++k) gone[step * static_cast<size_t>(k) + 3] = true;
  size_t to = 0;
  for (size_t i = 0; i < c.theirs.operations.size(); ++i)
    if (!gone[i]) c.theirs.operations[to++] = c.theirs.operations[i];
  c.theirs.operations.resize(to);
  return c;
}

// range(0): records; range(1): differences.
void BM_MergeDocuments(benchmark::State& state) {
  const Copies c =
      MakeCopies(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  size_t conflicts = 0;
  double heap = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    MergeResult r = MergeDocuments(&c.base, c.ours, c.theirs);
    heap = static_cast<double>(HeapInUse() - before) / (1 << 20);
    conflicts = r.conflicts.size();
    if (!r.renumbered) state.SkipWithError("nothing renumbered");
    benchmark::DoNotOptimize(r.document.operations.data());
    state.PauseTiming();
    r = MergeResult();  // freeing a million records is not the merge's cost
    state.ResumeTiming();
  }
  state.counters["conflicts"] = static_cast<double>(conflicts);
  state.counters["result_MiB"] = heap;  // the merged document's records, their texts shared
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeDocuments)
    ->Args({100'000, 3'000})
    ->Args({1'000'000, 3'000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Two kept versions of the file (bytes), the newer one not a base the other side came from.
void BM_FindMergeBase(benchmark::State& state) {
  const Copies c = MakeCopies(static_cast<int32_t>(state.range(0)), 3'000);
  DocumentData newer = c.ours;  // ours as kept: theirs never had its additions
  const std::vector<std::string> kept = {SerializeDocument(newer), SerializeDocument(c.base)};
  for (auto _ : state) {
    const std::optional<DocumentData> base = FindMergeBase(kept, c.ours, c.theirs);
    if (!base || base->operations.size() != c.base.operations.size())
      state.SkipWithError("the base was not found");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindMergeBase)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// taliro-cli merge --base of two 1M-record copies, the whole command.
void BM_CliMerge(benchmark::State& state) {
  const Copies c = MakeCopies(static_cast<int32_t>(state.range(0)), 3'000);
  BenchDir dir;
  const std::string base = dir.File("base.tlr"), dest = dir.File("home.tlr");
  const std::string other = dir.File("other.tlr");
  std::string error;
  const std::string oursBytes = SerializeDocument(c.ours);
  if (!WriteFileSafely(base, SerializeDocument(c.base), error) ||
      !WriteFileSafely(other, SerializeDocument(c.theirs), error))
    std::abort();
  setenv("XDG_CACHE_HOME", dir.File("cache").c_str(), 1);
  for (auto _ : state) {
    state.PauseTiming();
    if (!WriteFileSafely(dest, oursBytes, error)) std::abort();
    state.ResumeTiming();
    std::istringstream in;
    std::ostringstream out, err;
    cli::CliIo io{in, out, err};
    if (cli::RunCli({"merge", "--base", base, dest, other}, io) != 0)
      state.SkipWithError(err.str().c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CliMerge)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeping a version of a 1M-record register as its base: range(0) 1 = the same bytes again
// (compared and left), 0 = new bytes each time (compared, the old one moved aside, the new one
// written safely).
void BM_KeepBase(benchmark::State& state) {
  const Copies c = MakeCopies(1'000'000, 3'000);
  const std::string ours = SerializeDocument(c.ours), theirs = SerializeDocument(c.theirs);
  BenchDir dir;
  DocumentBases bases(dir.File("bases"));
  std::string error;
  bool flip = false;
  for (auto _ : state) {
    flip = state.range(0) == 0 && !flip;
    if (!bases.Keep(dir.File("home.tlr"), flip ? theirs : ours, error))
      state.SkipWithError(error.c_str());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ours.size()));
}
BENCHMARK(BM_KeepBase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace taliro
