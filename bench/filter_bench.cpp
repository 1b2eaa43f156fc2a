// The main view's refresh on registers far larger than a household keeps: the filter against
// a bare copy of every record (the least a refresh can cost), and the cell texts of its rows.
#include <benchmark/benchmark.h>

#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

constexpr int kTop = 10;
constexpr int kCategoryCount = kTop * 7;  // 10 top, 30 children, 30 grandchildren
constexpr int kDays = 3650;

// Ten years of entries, mostly in date order, every tenth entered three days late.
DocumentData MakeData(int count) {
  DocumentData data;
  for (int i = 1; i <= kTop; ++i)
    data.categories.emplace_back(i, Cp("Раздел ") + std::to_string(i), 0);
  // Ids follow on from the top level: 11 to 40, dealt round the ten parents, so category 1 gets
  // 11, 21 and 31.
  for (int i = 1; i <= 3 * kTop; ++i)
    data.categories.emplace_back(kTop + i, Cp("Група ") + std::to_string(i), 1 + (i - 1) % kTop);
  // Ids 41 to 70, one under each child: 41 goes under 11, 51 under 21. A top category with all
  // below it is thus seven categories.
  for (int i = 1; i <= 3 * kTop; ++i)
    data.categories.emplace_back(4 * kTop + i, Cp("Вид ") + std::to_string(i), kTop + i);
  data.lastCategoryId = kCategoryCount;
  data.currencies = {{1, "USD"}, {2, "EUR"}};
  data.lastCurrencyId = 2;
  const DateTime start = DateTime::FromCivil(2010, 1, 1);
  const std::string descr = Cp("Покупка в магазина № ");
  const std::string note = Cp("платено с карта");
  data.operations.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    // The product is taken in 64 bits because 1,000,000 * 3650 does not fit in 32. Every tenth
    // record is moved back three days, which breaks the date order and puts the earliest ones
    // before the start: i = 10 of a million gives day -3.
    const int day = static_cast<int>(int64_t{i} * kDays / count) - (i % 10 == 0 ? 3 : 0);
    const double date = start.Value() + day + (i % 24) / 24.0;
    // Every fifth record is in a foreign currency, 2 and 1 in turn: i = 5 gives 2, i = 10 gives 1.
    // The others have 0, and their sum is used unconverted.
    const int currency = i % 5 == 0 ? 1 + i % 2 : 0;
    const double sum = (i % 1000) / 10.0 + 1.0;
    // The remainders vary the fields independently of chance, so each run measures the same data.
    // Categories run through 1 to 70, and every fourth record has paid set to 0.
    Operation op(i, DateTime(date, 0), descr + std::to_string(i % 997), 1 + (i % 3 == 0),
                 1 + i % kCategoryCount, sum, currency, currency == 0 ? sum : sum * 1.95583,
                 i % 7 == 0 ? note : std::string(), i % 4 != 0, 0);
    op.lastModified = DateTime(date + 0.5, 0);
    data.operations.push_back(std::move(op));
  }
  data.lastOperationId = count;
  return data;
}

// The clock must stay declared before doc, which is constructed from it. Its fixed date keeps the
// current day out of the results.
struct Fixture {
  explicit Fixture(int count) : clock(DateTime::FromCivil(2020, 6, 1)), doc(clock) {
    doc.Load(MakeData(count));
  }
  FixedClock clock;
  CTaliroDoc doc;
};

// The first call builds both sizes, so callers fetch the fixture before their timed loop. Any
// count other than 100,000 gets the large one; a new size needs its own document here.
Fixture& FixtureOf(int count) {
  // One document per size for the whole run: building a million records takes longer than
  // the thing measured.
  static Fixture small(100'000);
  static Fixture large(1'000'000);
  return count == 100'000 ? small : large;
}

FilterState WholeRange(const CTaliroDoc& doc) {
  FilterState state;
  ResetFilter(state, doc);
  return state;
}

// The reserve keeps regrowth of the vector out of the time, leaving one allocation for the rows
// and the copies themselves.
void BM_CopyEveryRecord(benchmark::State& state) {
  const CTaliroDoc& doc = FixtureOf(static_cast<int>(state.range(0))).doc;
  for (auto _ : state) {
    const OperationRange ops = doc.Operations();
    std::vector<Operation> rows;
    rows.reserve(ops.size());
    for (const Operation& op : ops) rows.push_back(op);
    benchmark::DoNotOptimize(rows.data());
  }
}

// Callers prepare the filter beforehand, so only ApplyFilter and the release of its result are
// timed. The rows counter shows how many records passed, which helps in comparing the filters.
void RunFilter(benchmark::State& state, const FilterState& filter, bool subcategories) {
  const CTaliroDoc& doc = FixtureOf(static_cast<int>(state.range(0))).doc;
  size_t rows = 0;
  for (auto _ : state) {
    const FilterResult result = ApplyFilter(doc, filter, subcategories);
    rows = result.rows.size();
    benchmark::DoNotOptimize(result.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_ApplyFilterNoRestriction(benchmark::State& state) {
  const CTaliroDoc& doc = FixtureOf(static_cast<int>(state.range(0))).doc;
  RunFilter(state, WholeRange(doc), false);
}

// March is 31 of the 3650 days, so about 8,500 of a million records are dated in it.
void BM_ApplyFilterOneMonth(benchmark::State& state) {
  FilterState filter = WholeRange(FixtureOf(static_cast<int>(state.range(0))).doc);
  filter.dateFrom = DateTime::FromCivil(2015, 3, 1);
  filter.dateTo = DateTime::FromCivil(2015, 3, 31);
  RunFilter(state, filter, false);
}

void BM_ApplyFilterFiveCategoriesWithSubcategories(benchmark::State& state) {
  FilterState filter = WholeRange(FixtureOf(static_cast<int>(state.range(0))).doc);
  // These five top categories and all below them make 35 of the 70, so about half the records are
  // filed there.
  for (const int32_t id : {1, 3, 5, 7, 9}) ChooseCategory(filter, id);
  RunFilter(state, filter, true);
}

void BM_MakeRowTexts(benchmark::State& state) {
  const CTaliroDoc& doc = FixtureOf(static_cast<int>(state.range(0))).doc;
  const OperationRange ops = doc.Operations();
  for (auto _ : state) {
    std::vector<RowTexts> texts;
    texts.reserve(ops.size());
    for (const Operation& op : ops) texts.push_back(MakeRowTexts(doc, op));
    benchmark::DoNotOptimize(texts.data());
  }
}

BENCHMARK(BM_CopyEveryRecord)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyFilterNoRestriction)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyFilterOneMonth)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyFilterFiveCategoriesWithSubcategories)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeRowTexts)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
