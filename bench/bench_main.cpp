#include <benchmark/benchmark.h>

#include "storage/memory_settings.h"

// The programs' own allocator settings, so that reopening is measured as they do it.
int main(int argc, char** argv) {
  taliro::TuneMemoryForDocuments();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
