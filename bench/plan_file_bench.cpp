// Opening a document of a million records with its plan (200 templates, 50 budgets, two years
// of postings) against opening it without one: the plan's part (reading the companion and
// checking that its postings' operations are in the document) must stay within 5 % of the
// document's own reading. Also the companion alone, the due occurrences at open and the
// companion's writing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "plans/core/plan_posting.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"

namespace taliro {
namespace {

constexpr int64_t kRecords = 1000000;
constexpr int kTemplates = 200;
constexpr int kBudgets = 50;
// Two years of monthly postings of every template, unless a benchmark asks for other.
constexpr int kPostingsEach = 24;

PlanDay Day(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day).DayNumber();
}

// A household's mix of rules, texts and currencies over the document's categories, each with
// two years of postings whose operations the document holds.
Plan MakePlan(const CTaliroDoc& doc, int postingsEach) {
  Plan plan;
  plan.documentName = "plan.tlr";
  const std::vector<Category>& categories = doc.Categories();
  const int32_t usd = doc.GetCurrencyId("USD");
  for (int i = 0; i < kTemplates; ++i) {
    PlanTemplate t;
    t.id = i + 1;
    t.descr = Cp("Сметка за ") + std::to_string(i);
    t.type = i % 7 == 0 ? kIncome : kExpense;
    t.categoryId = categories[static_cast<size_t>(i) % categories.size()].id;
    t.notes = i % 3 == 0 ? Cp("по договор") : "";
    t.payments = {{10.0 + i, kBaseCurrencyId, Cp("BGL"), 0.0, true}};
    if (i % 10 == 9 && usd > 0) t.payments.push_back({5.0 + i, usd, "USD", 1.71, i % 2 == 0});
    PlanRule& r = t.rule;
    r.first = Day(2024, 1 + i % 12, 1 + i % 28);
    r.weekend = static_cast<PlanWeekend>(i % 3);
    switch (i % 10) {
      case 0: r.every = PlanEvery::Week; break;
      case 1: r.every = PlanEvery::Year; break;
      case 2: r.monthDay = PlanMonthDay::LastDay; break;
      case 3:
        r.monthDay = PlanMonthDay::NthWeekday;
        r.nth = i % 5 == 4 ? -1 : 1 + i % 4;
        r.weekday = 1 + i % 7;
        break;
      default: r.day = 1 + i % 28; break;
    }
    t.lastModified = DateTime::FromCivil(2024, 1, 1, 12, 0, 0);
    plan.templates.push_back(std::move(t));
    for (int k = 0; k < postingsEach; ++k) {
      PlanOccurrenceRecord record{i + 1, Day(2024, 1 + k % 12, 1) + 366 * (k / 12), false, {}};
      const int32_t id =
          static_cast<int32_t>((int64_t{i} * 4999 + int64_t{k} * 40009) % kRecords + 1);
      record.operationIds = {id};
      if (plan.templates.back().payments.size() > 1) record.operationIds.push_back(id + 1);
      plan.records.push_back(std::move(record));
    }
  }
  plan.lastTemplateId = kTemplates;
  for (int i = 0; i < kBudgets; ++i)
    plan.budgets.push_back({categories[static_cast<size_t>(i) % categories.size()].id,
                            static_cast<size_t>(i) >= categories.size(),
                            i % 4 == 0 ? BudgetPeriod::Year : BudgetPeriod::Month,
                            100.0 * (i + 1)});
  return plan;
}

class Files {
 public:
  Files() {
    WriteGeneratedDocument(document_, kRecords);
    const SystemClock clock;
    CTaliroDoc doc(clock);
    FixedAnswer yes(true);
    doc.Load(ReadDocumentFile(document_, yes).data);
    for (const int postings : {0, 12, kPostingsEach}) plans_[postings] = MakePlan(doc, postings);
  }
  // The document, its companion holding the plan of that many postings per template.
  const std::string& Document(int postingsEach = kPostingsEach) {
    if (written_ != postingsEach) {
      std::string error;
      const PlanReadResult back = WritePlanFile(document_, plans_[postingsEach], error)
                                      ? ReadPlanFile(document_)
                                      : PlanReadResult{};
      if (back.status != PlanReadResult::Status::Ok) {
        std::fprintf(stderr, "the plan: %s%s\n", error.c_str(), back.reason.c_str());
        std::abort();
      }
      written_ = postingsEach;
    }
    return document_;
  }
  const Plan& ThePlan() { return plans_[kPostingsEach]; }

 private:
  BenchDir dir_;
  std::string document_ = dir_.File("plan.tlr");
  std::map<int, Plan> plans_;
  int written_ = -1;
};

Files& TheFiles() {
  static Files files;
  return files;
}

// One opening as the window does it, with or without the plan's part; ms of it. The plan stays
// with the document until both are freed, outside the time: freeing is not the opening's.
double OpenOnce(const std::string& path, bool withPlan, size_t& records) {
  const SystemClock clock;
  FixedAnswer yes(true);
  const auto start = std::chrono::steady_clock::now();
  auto doc = std::make_unique<CTaliroDoc>(clock);
  ReadResult r = ReadDocumentFile(path, yes);
  if (r.status != ReadStatus::Ok) std::abort();
  doc->Load(std::move(r.data));
  PlanReadResult plan;
  if (withPlan) {
    plan = ReadPlanFile(path);
    if (plan.status != PlanReadResult::Status::Ok) std::abort();
    ForgetRecordsWithoutOperations(plan.plan, *doc);
    records = plan.plan.records.size();
  }
  benchmark::DoNotOptimize(doc->Operations().begin());
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  plan = PlanReadResult();
  doc.reset();
  std::free(std::malloc(size_t{1} << 20));
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Both openings in turn, so that the machine's drift touches them alike; the time reported is
// the opening with the plan, the counters the medians of both and the plan's share.
void BM_OpenWithAndWithoutPlan(benchmark::State& state) {
  const std::string& path = TheFiles().Document(static_cast<int>(state.range(0)));
  std::vector<double> without, with;
  size_t records = 0;
  for (auto _ : state) {
    without.push_back(OpenOnce(path, false, records));
    const double ms = OpenOnce(path, true, records);
    with.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  const double a = Median(without), b = Median(with);
  state.counters["without_ms"] = a;
  state.counters["with_ms"] = b;
  state.counters["plan_share_pct"] = a > 0.0 ? (b - a) / a * 100.0 : 0.0;
  state.counters["plan_records"] = static_cast<double>(records);
}
BENCHMARK(BM_OpenWithAndWithoutPlan)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40)
    ->Arg(kPostingsEach)
    ->Arg(12)
    ->Arg(0);

// The plan's part alone, over a document already open.
void BM_PlanAtOpen(benchmark::State& state) {
  const std::string& path = TheFiles().Document();
  const SystemClock clock;
  FixedAnswer yes(true);
  CTaliroDoc doc(clock);
  doc.Load(ReadDocumentFile(path, yes).data);
  for (auto _ : state) {
    PlanReadResult plan = ReadPlanFile(path);
    ForgetRecordsWithoutOperations(plan.plan, doc);
    benchmark::DoNotOptimize(plan.plan.records.data());
    state.PauseTiming();
    plan = PlanReadResult();
    state.ResumeTiming();
  }
  state.counters["companion_kB"] =
      static_cast<double>(std::filesystem::file_size(PlanPathFor(path))) / 1e3;
}
BENCHMARK(BM_PlanAtOpen)->Unit(benchmark::kMillisecond);

// What the due dialog asks at open: two years of occurrences of every template, less the
// postings.
void BM_DueAtOpen(benchmark::State& state) {
  const std::string& path = TheFiles().Document();
  const SystemClock clock;
  FixedAnswer yes(true);
  CTaliroDoc doc(clock);
  doc.Load(ReadDocumentFile(path, yes).data);
  const Plan& plan = TheFiles().ThePlan();
  size_t due = 0;
  for (auto _ : state) {
    due = DueOccurrences(plan, doc, Day(2026, 1, 31)).size();
    benchmark::DoNotOptimize(due);
  }
  state.counters["due"] = static_cast<double>(due);
}
BENCHMARK(BM_DueAtOpen)->Unit(benchmark::kMillisecond);

void BM_WritePlanFile(benchmark::State& state) {
  const std::string& path = TheFiles().Document();
  const Plan& plan = TheFiles().ThePlan();
  for (auto _ : state) {
    std::string error;
    if (!WritePlanFile(path, plan, error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_WritePlanFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
namespace taliro {
namespace {

// The companion's text alone, read and checked, as a share of the opening above.
void BM_ParsePlanText(benchmark::State& state) {
  const std::string text = PlanFileText(TheFiles().ThePlan(), "plan.tlr");
  for (auto _ : state) {
    PlanReadResult read = ParsePlanText(text, "plan.tlr");
    benchmark::DoNotOptimize(read.plan.records.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParsePlanText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
