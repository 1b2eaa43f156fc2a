// The window's watch on its file, on a register of a million records: the check at every focus
// and before every save when nothing changed (a stat), the check that finds the file replaced
// (read whole and hashed), and the hash each save and opening adds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "storage/file_format.h"
#include "storage/file_version.h"
#include "storage/safe_file.h"

namespace taliro {
namespace {

struct WatchedFile {
  explicit WatchedFile(int records) {
    GeneratorOptions options;
    options.records = records;
    bytes = SerializeDocument(GenerateDocument(options));
    std::string error;
    if (!WriteFileSafely(path, bytes, error) || !VersionOfFile(path, bytes, version)) std::abort();
  }
  BenchDir dir;
  std::string path = dir.File("home.tlr");
  std::string bytes;
  FileVersion version;
};

void BM_WatchCheckUnchanged(benchmark::State& state) {
  WatchedFile file(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (CheckFileVersion(file.path, file.version, kMaxStreamBytes).kind != DiskState::Kind::Same)
      state.SkipWithError("seen as changed");
  state.counters["file_MB"] = static_cast<double>(file.bytes.size()) / 1e6;
}
BENCHMARK(BM_WatchCheckUnchanged)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// Replaced by rename with other bytes, as a sync program does: read whole and hashed.
void BM_WatchCheckReplaced(benchmark::State& state) {
  WatchedFile file(static_cast<int>(state.range(0)));
  FileVersion other = file.version;
  other.inode += 1;
  other.hash += 1;
  for (auto _ : state)
    if (CheckFileVersion(file.path, other, kMaxStreamBytes).kind != DiskState::Kind::Changed)
      state.SkipWithError("not seen as changed");
  state.counters["file_MB"] = static_cast<double>(file.bytes.size()) / 1e6;
}
BENCHMARK(BM_WatchCheckReplaced)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What a save adds to the user's wait: the version of the bytes just written.
void BM_WatchVersionOfSavedBytes(benchmark::State& state) {
  WatchedFile file(static_cast<int>(state.range(0)));
  FileVersion version;
  for (auto _ : state) benchmark::DoNotOptimize(VersionOfFile(file.path, file.bytes, version));
  state.counters["file_MB"] = static_cast<double>(file.bytes.size()) / 1e6;
}
BENCHMARK(BM_WatchVersionOfSavedBytes)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
