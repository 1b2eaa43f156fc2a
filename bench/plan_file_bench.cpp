// Opening a document of a million records with its plan (200 templates, 50 budgets, two years
// of postings) against opening it without one: the plan's part (reading the companion and
// checking that its postings' operations are in the document) must stay within 5 % of the
// document's own reading. Also the companion alone, the due occurrences at open and the
// companion's writing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
constexpr int kPostingsEach = 24;

PlanDay Day(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day).DayNumber();
}

// A household's mix of rules, texts and currencies over the document's categories, each with
// two years of postings whose operations the document holds.
Plan MakePlan(const CTaliroDoc& doc) {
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
    for (int k = 0; k < kPostingsEach; ++k) {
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
    plan_ = MakePlan(doc);
    std::string error;
    const PlanReadResult back =
        WritePlanFile(document_, plan_, error) ? ReadPlanFile(document_) : PlanReadResult{};
    if (back.status != PlanReadResult::Status::Ok) {
      std::fprintf(stderr, "the plan: %s%s\n", error.c_str(), back.reason.c_str());
      std::abort();
    }
  }
  const std::string& Document() const { return document_; }
  const Plan& ThePlan() const { return plan_; }

 private:
  BenchDir dir_;
  std::string document_ = dir_.File("plan.tlr");
  Plan plan_;
};

Files& TheFiles() {
  static Files files;
  return files;
}

// One opening as the window does it, with or without the plan's part; the document's freeing
// is outside the clock.
void Open(benchmark::State& state, bool withPlan) {
  const std::string& path = TheFiles().Document();
  const SystemClock clock;
  FixedAnswer yes(true);
  size_t records = 0;
  for (auto _ : state) {
    auto doc = std::make_unique<CTaliroDoc>(clock);
    ReadResult r = ReadDocumentFile(path, yes);
    if (r.status != ReadStatus::Ok) state.SkipWithError(r.error.c_str());
    doc->Load(std::move(r.data));
    // Kept while the document is open: its freeing is not the opening's either.
    PlanReadResult plan;
    if (withPlan) {
      plan = ReadPlanFile(path);
      ForgetRecordsWithoutOperations(plan.plan, *doc);
      records = plan.plan.records.size();
      benchmark::DoNotOptimize(plan.plan.templates.data());
    }
    benchmark::DoNotOptimize(doc->Operations().begin());
    state.PauseTiming();
    plan = PlanReadResult();
    doc.reset();
    std::free(std::malloc(size_t{1} << 20));
    state.ResumeTiming();
  }
  state.counters["plan_records"] = static_cast<double>(records);
}

void BM_OpenWithoutPlan(benchmark::State& state) { Open(state, false); }
void BM_OpenWithPlan(benchmark::State& state) { Open(state, true); }
BENCHMARK(BM_OpenWithoutPlan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_OpenWithPlan)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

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
