// The recovery copy of unsaved changes, at the sizes of the file benchmarks: what a refresh
// costs the window (the document's bytes made on its thread, as BM_Serialize), what it costs
// the writer's thread (the header's hash and the safe write of header and bytes), and what the
// next open pays to read the copy back (its hash checked and the document parsed).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench_support.h"
#include "model/clock.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "storage/recovery_copy.h"
#include "storage/recovery_keeper.h"
#include "storage/safe_file.h"

namespace taliro {
namespace {

struct Sample {
  std::string bytes;  // the document's
  BenchDir dir;
};

Sample& SampleOf(int64_t records) {
  static std::map<int64_t, std::unique_ptr<Sample>> samples;
  auto& sample = samples[records];
  if (!sample) {
    sample = std::make_unique<Sample>();
    const std::string path = sample->dir.File("doc.tlr");
    WriteGeneratedDocument(path, records);
    FixedAnswer yes(true);
    sample->bytes = SerializeDocument(ReadDocumentFile(path, yes).data);
  }
  return *sample;
}

void Sized(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  state.SetComplexityN(state.range(0));
}

// The writer thread's part of a refresh.
void BM_RecoveryWrite(benchmark::State& state) {
  Sample& sample = SampleOf(state.range(0));
  const std::string path = sample.dir.File(".doc.tlr.recovered");
  const std::string document = sample.dir.File("doc.tlr");
  RecoveryHeader header;
  header.written = DateTime::FromCivil(2026, 3, 1, 12);
  header.baseHash = 1;
  for (auto _ : state) {
    const std::string head = RecoveryHeaderText(header, sample.bytes);
    const FileContent content = [&](ByteSink& sink) {
      return sink.Write(head) && sink.Write(sample.bytes);
    };
    std::string error;
    WriteFailure failure = WriteFailure::None;
    if (!RecoveryKeeper::WriteSafely(path, content, error, failure, document))
      state.SkipWithError(error.c_str());
  }
  Sized(state, sample.bytes.size());
}

// The next open: the copy read, checked and parsed.
void BM_RecoveryRead(benchmark::State& state) {
  Sample& sample = SampleOf(state.range(0));
  const std::string path = sample.dir.File(".doc.tlr.recovered.read");
  RecoveryHeader header;
  header.written = DateTime::FromCivil(2026, 3, 1, 12);
  std::string error;
  if (!WriteFileSafely(path, RecoveryCopyBytes(header, sample.bytes), error))
    state.SkipWithError(error.c_str());
  for (auto _ : state) {
    const RecoveryCopy copy = ReadRecoveryCopy(path);
    if (copy.status != RecoveryCopy::Status::Ok) state.SkipWithError(copy.error.c_str());
    benchmark::DoNotOptimize(copy.data.operations.size());
  }
  Sized(state, sample.bytes.size());
}

#define TALIRO_RECOVERY_SIZES         \
  ->Arg(10'000)                       \
      ->Arg(100'000)                  \
      ->Arg(1'000'000)                \
      ->Unit(benchmark::kMillisecond) \
      ->UseRealTime()                 \
      ->Complexity(benchmark::oN)

BENCHMARK(BM_RecoveryWrite) TALIRO_RECOVERY_SIZES;
BENCHMARK(BM_RecoveryRead) TALIRO_RECOVERY_SIZES;

}  // namespace
}  // namespace taliro
