// The main view's refresh and header-click sort on generated registers (the documents of the
// file benchmarks: the generator's descriptions, notes, categories and currencies), every
// record on display. The list keeps places, not records: OperationRows is what its model
// holds, so these are the list's own costs without the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "lists/row_texts.h"
#include "lists/sort_keys.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"
#include "view/core/operation_rows.h"

namespace taliro {
namespace {

struct Register {
  explicit Register(int count) : doc(clock) {
    GeneratorOptions options;
    options.records = count;
    options.seed = 7;
    options.firstYear = 1990;
    options.days = count / 8 + 1;
    doc.Load(GenerateDocument(options));
    ResetFilter(everything, doc);
  }
  SystemClock clock;
  CTaliroDoc doc;
  FilterState everything;
};

// One register per size for the whole run: making a million records takes longer than what
// is measured.
Register& RegisterOf(int count) {
  static std::map<int, std::unique_ptr<Register>> made;
  auto& r = made[count];
  if (!r) r = std::make_unique<Register>(count);
  return *r;
}

const SortColumnType kTypes[kOpColumnCount] = {
    SortColumnType::Decimal, SortColumnType::Decimal, SortColumnType::Date,
    SortColumnType::Text,    SortColumnType::Text,    SortColumnType::Text,
    SortColumnType::Decimal, SortColumnType::Text,    SortColumnType::Decimal,
    SortColumnType::Text,    SortColumnType::Date,    SortColumnType::Text};

// One refresh of the list: the filter (its rows come in the list's date order), the rows'
// places taken over, and the texts of the rows a window shows (the rest are made only when
// scrolled to). list_MB is what the list holds afterwards.
void BM_RefreshEveryRecord(benchmark::State& state) {
  Register& reg = RegisterOf(static_cast<int>(state.range(0)));
  OperationRows rows(reg.doc);
  for (auto _ : state) {
    rows.Assign(ApplyFilter(reg.doc, reg.everything, false, FilterRows::Places));
    for (size_t r = rows.Count() - std::min<size_t>(rows.Count(), 40); r < rows.Count(); ++r)
      benchmark::DoNotOptimize(rows.Texts(r));
  }
  rows.Clear();
  const size_t before = HeapInUse();
  rows.Assign(ApplyFilter(reg.doc, reg.everything, false, FilterRows::Places));
  state.counters["rows"] = static_cast<double>(rows.Count());
  state.counters["list_MB"] = static_cast<double>(HeapInUse() - before) / 1e6;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshEveryRecord)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The same refresh the way the list did it before it kept places: a copy of every record.
void BM_RefreshCopyingEveryRecord(benchmark::State& state) {
  Register& reg = RegisterOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    FilterResult result = ApplyFilter(reg.doc, reg.everything, false);
    benchmark::DoNotOptimize(result.rows.data());
  }
  const size_t before = HeapInUse();
  {
    const FilterResult result = ApplyFilter(reg.doc, reg.everything, false);
    state.counters["list_MB"] = static_cast<double>(HeapInUse() - before) / 1e6;
  }
}
BENCHMARK(BM_RefreshCopyingEveryRecord)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// A click on a header with every record on display: the column's keys in one pass, the sort
// of the row indices, the rows moved.
void BM_HeaderClickSort(benchmark::State& state) {
  Register& reg = RegisterOf(static_cast<int>(state.range(0)));
  const int column = static_cast<int>(state.range(1));
  OperationRows rows(reg.doc);
  rows.Assign(ApplyFilter(reg.doc, reg.everything, false, FilterRows::Places));
  bool ascending = true;
  for (auto _ : state) {
    rows.Permute(rows.SortOrder(column, kTypes[column], ascending));
    ascending = !ascending;
  }
}
BENCHMARK(BM_HeaderClickSort)
    ->ArgNames({"rows", "column"})
    ->ArgsProduct({{100'000, 1'000'000}, {kColDate, kColDescr, kColCategory, kColSum}})
    ->Unit(benchmark::kMillisecond);

// The same click on the description the way the list sorted before it kept places: a copy of
// every text of the column, a lower-case copy of each as its key, a stable sort of the pairs.
void BM_HeaderClickSortOfCopiedTexts(benchmark::State& state) {
  Register& reg = RegisterOf(static_cast<int>(state.range(0)));
  OperationRows rows(reg.doc);
  rows.Assign(ApplyFilter(reg.doc, reg.everything, false, FilterRows::Places));
  for (auto _ : state) {
    std::vector<std::string> texts;
    texts.reserve(rows.Count());
    for (size_t r = 0; r < rows.Count(); ++r) texts.push_back(rows.CellText(r, kColDescr));
    std::vector<std::pair<std::string, size_t>> keyed;
    keyed.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) keyed.emplace_back(LowerCp1251(texts[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(keyed.data());
  }
}
BENCHMARK(BM_HeaderClickSortOfCopiedTexts)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
