// The main view's refresh and header-click sort on registers of many years.
#include <benchmark/benchmark.h>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/column_texts.h"
#include "view/core/filter.h"
#include "view/core/row_texts.h"
#include "view/core/sort_keys.h"

namespace taliro {
namespace {

// Records over about fifty years, out of date order the way years of editing leave them.
DocumentData MakeRegister(int count) {
  DocumentData data;
  data.currencies = {{1, "EUR"}, {2, "USD"}};
  for (int i = 1; i <= 40; ++i)
    data.categories.emplace_back(i, Cp("Категория ") + std::to_string(i), i > 10 ? i % 10 : 0);
  data.operations.reserve(static_cast<size_t>(count));
  const double firstDay = DateTime::FromCivil(1980, 1, 1).Value();
  for (int i = 1; i <= count; ++i) {
    const double day = firstDay + (i * 7919L) % 18000;
    Operation op(i, DateTime(day + (i % 86400) / 86400.0, 0),
                 Cp(i % 3 ? "Покупка " : "заплата ") + std::to_string(i % 997), 1 + i % 2,
                 1 + i % 40, (i % 10000) / 7.0, i % 3, (i % 10000) / 3.5, "", i % 2, 0);
    op.lastModified = DateTime(day + 1.25, 0);
    data.operations.push_back(std::move(op));
  }
  data.lastOperationId = count;
  data.lastCategoryId = 40;
  data.lastCurrencyId = 2;
  return data;
}

FilterState EverythingShown(const CTaliroDoc& doc) {
  FilterState state;
  ResetFilter(state, doc);
  return state;
}

// What one refresh of the list costs: the filter (its rows come in the list's date order)
// and the texts of the rows a window shows (the rest are made only when scrolled to).
void BM_RefreshEveryRecord(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(store, clock);
  doc.Load(MakeRegister(count));
  const FilterState filter = EverythingShown(doc);
  for (auto _ : state) {
    FilterResult result = ApplyFilter(doc, filter, false);
    const std::vector<Operation>& rows = result.rows;
    for (size_t r = rows.size() - std::min<size_t>(rows.size(), 40); r < rows.size(); ++r)
      benchmark::DoNotOptimize(MakeRowTexts(doc, rows[r]));
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_RefreshEveryRecord)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A click on a header: the column's texts, their keys, the stable sort.
void BM_HeaderClickSort(benchmark::State& state) {
  const int count = 100'000;
  const int column = static_cast<int>(state.range(0));
  const SortColumnType types[kOpColumnCount] = {
      SortColumnType::Decimal, SortColumnType::Decimal, SortColumnType::Date,
      SortColumnType::Text,    SortColumnType::Text,    SortColumnType::Text,
      SortColumnType::Decimal, SortColumnType::Text,    SortColumnType::Decimal,
      SortColumnType::Text,    SortColumnType::Date,    SortColumnType::Text};
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(store, clock);
  doc.Load(MakeRegister(count));
  const FilterResult result = ApplyFilter(doc, EverythingShown(doc), false);
  for (auto _ : state) {
    const auto order =
        TypedSortOrder(OperationColumnTexts(doc, result.rows, column), types[column], true);
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_HeaderClickSort)
    ->ArgName("column")
    ->Arg(kColDate)
    ->Arg(kColDescr)
    ->Arg(kColSum)
    ->Arg(kColLastModified)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
