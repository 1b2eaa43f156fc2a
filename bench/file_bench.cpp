// Opening and saving documents against the plain cost of reading and writing their bytes.
//
// Each size is measured in the same run: Open (read and parse into a document; OpenFresh the
// same into memory never used before),
// ReadBaseline (read() through a reused 1 MiB buffer), Save (serialize and replace the file
// safely) and WriteBaseline (write() and fsync() of the same bytes). Open also reports the
// loaded document's heap use per byte of file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

class BenchFiles {
 public:
  // The document file of this many records, made once per run.
  const std::string& Document(int64_t records) {
    auto& path = documents_[records];
    if (path.empty()) {
      path = dir_.File("doc_" + std::to_string(records) + ".tlr");
      WriteGeneratedDocument(path, records);
    }
    return path;
  }
  std::string Scratch(const char* name) const { return dir_.File(name); }

 private:
  BenchDir dir_;
  std::map<int64_t, std::string> documents_;
};

BenchFiles& Files() {
  static BenchFiles files;
  return files;
}

std::string ReadAll(const std::string& path) {
  FixedAnswer yes(true);
  return SerializeDocument(ReadDocumentFile(path, yes).data);
}

void SetSize(benchmark::State& state, uint64_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  state.SetComplexityN(state.range(0));
}

// Closing the previous document is not part of opening the next one. glibc merges the chunks
// a close frees at its next large request, so one is made before the clock runs again. Fresh
// also hands the freed memory back to the system, as for the first document after start-up.
void Open(benchmark::State& state, bool fresh) {
  const std::string& path = Files().Document(state.range(0));
  const uint64_t bytes = fs::file_size(path);
  SystemClock clock;
  FixedAnswer yes(true);
  {
    malloc_trim(0);
    const size_t before = HeapInUse();
    CTaliroDoc doc(clock);
    doc.Load(ReadDocumentFile(path, yes).data);
    state.counters["memory_per_file_byte"] =
        static_cast<double>(HeapInUse() - before) / static_cast<double>(bytes);
  }
  for (auto _ : state) {
    auto doc = std::make_unique<CTaliroDoc>(clock);
    ReadResult r = ReadDocumentFile(path, yes);
    if (r.status != ReadStatus::Ok) state.SkipWithError(r.error.c_str());
    doc->Load(std::move(r.data));
    benchmark::DoNotOptimize(doc->Operations().begin());
    state.PauseTiming();
    doc.reset();
    std::free(std::malloc(size_t{1} << 20));
    if (fresh) malloc_trim(0);
    state.ResumeTiming();
  }
  SetSize(state, bytes);
}

void BM_Open(benchmark::State& state) { Open(state, false); }
void BM_OpenFresh(benchmark::State& state) { Open(state, true); }

void BM_ReadBaseline(benchmark::State& state) {
  const std::string& path = Files().Document(state.range(0));
  const uint64_t bytes = fs::file_size(path);
  std::vector<char> buffer(size_t{1} << 20);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    ssize_t n;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) benchmark::DoNotOptimize(n);
    ::close(fd);
  }
  SetSize(state, bytes);
}

void BM_Save(benchmark::State& state) {
  const std::string& path = Files().Document(state.range(0));
  const uint64_t bytes = fs::file_size(path);
  SystemClock clock;
  FixedAnswer yes(true);
  CTaliroDoc doc(clock);
  doc.Load(ReadDocumentFile(path, yes).data);
  const std::string target = Files().Scratch("save.tlr");
  for (auto _ : state) {
    std::string error;
    if (!WriteFileSafely(target, SerializeDocument(doc.Data()), error))
      state.SkipWithError(error.c_str());
  }
  SetSize(state, bytes);
}

// The bytes alone, without the disk.
void BM_Serialize(benchmark::State& state) {
  const std::string& path = Files().Document(state.range(0));
  const uint64_t bytes = fs::file_size(path);
  SystemClock clock;
  FixedAnswer yes(true);
  CTaliroDoc doc(clock);
  doc.Load(ReadDocumentFile(path, yes).data);
  for (auto _ : state) benchmark::DoNotOptimize(SerializeDocument(doc.Data()));
  SetSize(state, bytes);
}

void BM_WriteBaseline(benchmark::State& state) {
  const std::string bytes = ReadAll(Files().Document(state.range(0)));
  const std::string target = Files().Scratch("write.tlr");
  for (auto _ : state) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
  }
  SetSize(state, bytes.size());
}

#define TALIRO_FILE_SIZES             \
  ->Arg(10'000)                       \
      ->Arg(100'000)                  \
      ->Arg(1'000'000)                \
      ->Unit(benchmark::kMillisecond) \
      ->UseRealTime()                 \
      ->Complexity(benchmark::oN)

BENCHMARK(BM_Open) TALIRO_FILE_SIZES;
BENCHMARK(BM_OpenFresh) TALIRO_FILE_SIZES;
BENCHMARK(BM_ReadBaseline) TALIRO_FILE_SIZES;
BENCHMARK(BM_Save) TALIRO_FILE_SIZES;
BENCHMARK(BM_Serialize) TALIRO_FILE_SIZES;
BENCHMARK(BM_WriteBaseline) TALIRO_FILE_SIZES;

}  // namespace
}  // namespace taliro
