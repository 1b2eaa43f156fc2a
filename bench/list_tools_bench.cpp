// The search and the amount filter on a long list: the rows' texts, the row tests and the
// removal of the rows that fail, which the list's model does in one pass. The baseline removes
// the same rows one at a time, as a model with only a row-removal call would.
#include <benchmark/benchmark.h>

#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/amount_filter.h"
#include "view/core/filter.h"
#include "view/core/search.h"
#include "view/ui/operation_list_model.h"

namespace taliro {
namespace {

// Every second description holds "кафе"; every tenth amount is 100.00.
std::vector<Operation> MakeRows(int count) {
  std::vector<Operation> rows;
  rows.reserve(static_cast<size_t>(count));
  const double firstDay = DateTime::FromCivil(2000, 1, 1).Value();
  for (int i = 1; i <= count; ++i) {
    const std::string descr = Cp(i % 2 ? "хляб и мляко " : "кафе с мляко ") + std::to_string(i);
    const double sum = i % 10 ? 20.0 + i % 700 : 100.0;
    rows.emplace_back(i, DateTime(firstDay + i / 30, 0), descr, 1 + i % 2, 0, sum, 0, sum,
                      Cp("бележка ") + std::to_string(i % 31), i % 2, 0);
  }
  return rows;
}

// The rows are the document's records, every one on display.
struct ListFixture {
  explicit ListFixture(int count) : doc(clock), model(doc) {
    DocumentData data;
    data.operations = MakeRows(count);
    data.lastOperationId = count;
    doc.Load(std::move(data));
    FilterState everything;
    ResetFilter(everything, doc);
    rows = ApplyFilter(doc, everything, false, FilterRows::Places);
  }
  SystemClock clock;
  CTaliroDoc doc;
  OperationListModel model;
  FilterResult rows;
};

void BM_SearchKeepingHalf(benchmark::State& state) {
  ListFixture f(static_cast<int>(state.range(0)));
  SearchOptions options;
  options.query = Cp("Кафе");
  for (auto _ : state) {
    state.PauseTiming();
    f.model.SetRows(f.rows);
    state.ResumeTiming();
    f.model.KeepRows(MatchRows(options, f.model.ColumnTexts(kColDescr),
                               f.model.ColumnTexts(kColNotes), f.model.ColumnTexts(kColCurrency)));
  }
  if (f.model.rowCount() * 2 != state.range(0)) state.SkipWithError("not half of the rows");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SearchKeepingHalf)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_AmountFilterKeepingATenth(benchmark::State& state) {
  ListFixture f(static_cast<int>(state.range(0)));
  const AmountFilter filter{100.0, 0.0, false};
  for (auto _ : state) {
    state.PauseTiming();
    f.model.SetRows(f.rows);
    state.ResumeTiming();
    f.model.KeepRows(AmountRowsKept(filter, f.model.ColumnTexts(kColSum), {}));
  }
  if (f.model.rowCount() * 10 != state.range(0)) state.SkipWithError("not a tenth of the rows");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AmountFilterKeepingATenth)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The baseline: the same search with its rows removed one by one, each removal moving every
// row after it.
void BM_SearchRemovingRowByRow(benchmark::State& state) {
  const std::vector<Operation> all = MakeRows(static_cast<int>(state.range(0)));
  SearchOptions options;
  options.query = Cp("Кафе");
  const RowSearch search(options);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Operation> rows = all;
    state.ResumeTiming();
    for (size_t r = 0; r < rows.size();) {
      if (search.Matches(rows[r].descr, rows[r].notes, "BGL"))
        ++r;
      else
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(r));
    }
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetComplexityN(state.range(0));
}
// Quadratic: 100,000 rows take about twenty seconds, so it stops at 40,000.
BENCHMARK(BM_SearchRemovingRowByRow)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace taliro
