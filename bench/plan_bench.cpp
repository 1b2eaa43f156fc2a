// The rule engine: every occurrence of 200 templates over 20 years (the forecast's and the
// list's worst case), and the occurrences of one month of the same templates started 20 years
// ago (what opening a document asks), which must not walk the years before.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/plan.h"

namespace taliro {
namespace {

PlanDay Day(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day).DayNumber();
}

// A household's mix: mostly monthly bills on a day, some on the last day or an n-th weekday,
// weekly and every-few-days ones, yearly ones; a third moved off weekends.
std::vector<PlanRule> Templates() {
  std::vector<PlanRule> rules;
  for (int i = 0; i < 200; ++i) {
    PlanRule r;
    r.first = Day(2006, 1 + i % 12, 1 + i % 28);
    r.weekend = static_cast<PlanWeekend>(i % 3);
    switch (i % 10) {
      case 0:
        r.every = PlanEvery::Day;
        r.interval = 1 + i % 4;
        break;
      case 1:
        r.every = PlanEvery::Week;
        r.interval = 1 + i % 2;
        break;
      case 2:
        r.every = PlanEvery::Year;
        r.day = 1 + i % 31;
        break;
      case 3: r.monthDay = PlanMonthDay::LastDay; break;
      case 4:
        r.monthDay = PlanMonthDay::NthWeekday;
        r.nth = i % 5 == 4 ? -1 : 1 + i % 4;
        r.weekday = 1 + i % 7;
        break;
      default:
        r.day = 1 + i % 31;
        r.interval = 1 + i % 3;
        break;
    }
    rules.push_back(r);
  }
  return rules;
}

void BM_PlanOccurrences20Years(benchmark::State& state) {
  const std::vector<PlanRule> rules = Templates();
  const PlanDay from = Day(2006, 1, 1), to = Day(2025, 12, 31);
  size_t count = 0;
  for (auto _ : state) {
    count = 0;
    for (const PlanRule& r : rules) count += PlanOccurrences(r, from, to).size();
    benchmark::DoNotOptimize(count);
  }
  state.counters["occurrences"] = static_cast<double>(count);
}
BENCHMARK(BM_PlanOccurrences20Years)->Unit(benchmark::kMillisecond);

void BM_PlanOccurrencesOneMonthAfter20Years(benchmark::State& state) {
  const std::vector<PlanRule> rules = Templates();
  const PlanDay from = Day(2026, 1, 1), to = Day(2026, 1, 31);
  for (auto _ : state) {
    size_t count = 0;
    for (const PlanRule& r : rules) count += PlanOccurrences(r, from, to).size();
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_PlanOccurrencesOneMonthAfter20Years)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taliro
