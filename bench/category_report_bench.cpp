// The report by category on a register of 1,000,000 payments over ten years, 120 columns by
// month: the report itself as the window builds it, and taliro-cli report against taliro-cli
// totals of the same filter (the expense of the whole document), each run in the process on the
// same file. `cells` is the grid the report holds, whatever the number of records.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench_support.h"
#include "cli/cli.h"
#include "generator/document_generator.h"
#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "output/core/category_report.h"

#ifdef TALIRO_BENCH_UI
#include <QApplication>
#include <QDate>

#include "output/ui/category_report_wnd.h"
#include "output/ui/report_chart_painter.h"
#include "widgets/date_picker.h"
#endif

namespace taliro {
namespace {

GeneratorOptions TenYears(int64_t records) {
  GeneratorOptions options;
  options.records = static_cast<int32_t>(records);
  options.seed = 7;
  options.firstYear = 2015;
  options.days = 3653;
  return options;
}

const std::string& TenYearFile(int64_t records) {
  static BenchDir dir;
  static std::string path;
  if (path.empty()) {
    path = dir.File("report_" + std::to_string(records) + ".tlr");
    std::string error;
    if (!WriteFileSafely(path, SerializeDocument(GenerateDocument(TenYears(records))), error))
      std::abort();
  }
  return path;
}

class Discard final : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

void RunCommand(benchmark::State& state, std::vector<std::string> args) {
  args.push_back(TenYearFile(state.range(0)));
  for (auto _ : state) {
    Discard buffer;
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    cli::CliIo io{in, out, err};
    if (cli::RunCli(args, io) != 0) state.SkipWithError("the command failed");
  }
}

void BM_CliReportByMonth(benchmark::State& state) {
  RunCommand(state, {"report", "--type", "expense", "--from", "01-01-2015", "--to", "31-12-2024"});
}
void BM_CliTotalsOfTheReportsFilter(benchmark::State& state) {
  RunCommand(state, {"totals", "--type", "expense", "--from", "01-01-2015", "--to", "31-12-2024"});
}

// The report alone on a loaded document, as the window makes it at each change.
void BM_CategoryReportByMonth(benchmark::State& state) {
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(GenerateDocument(TenYears(state.range(0))));
  ReportRequest request;
  request.from = DateTime::FromCivil(2015, 1, 1);
  request.to = DateTime::FromCivil(2024, 12, 31);
  request.type = static_cast<ReportType>(state.range(1));
  size_t cells = 0;
  for (auto _ : state) {
    std::string reason;
    const std::optional<CategoryReport> report = BuildCategoryReport(doc, request, false, reason);
    if (!report) state.SkipWithError("the report failed");
    cells = report->rows.size() * (report->columns.size() + 1);
    benchmark::DoNotOptimize(report);
  }
  state.SetItemsProcessed(state.iterations() * doc.GetOperationCount());
  state.counters["cells"] = static_cast<double>(cells);
}

// The same report to the forecast's limit, 145 columns, without the plan (range(1) 0) and with
// 50 budgets (monthly and yearly) and a forecast of 200 monthly payments (1): what the budgets'
// months and the planned lines add to the one pass.
void BM_CategoryReportWithPlan(benchmark::State& state) {
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(GenerateDocument(TenYears(state.range(0))));
  ReportRequest request;
  request.from = DateTime::FromCivil(2015, 1, 1);
  request.to = ForecastLimit(clock.Now());
  ReportPlanInputs plan;
  if (state.range(1) == 1) {
    request.forecast = true;
    int n = 0;
    for (const Category& c : doc.Categories()) {
      if (n == 50) break;
      plan.budgets.push_back(
          {c.id, false, n++ % 2 ? BudgetPeriod::Month : BudgetPeriod::Year, 100.0 * n});
    }
    const CivilTime today = clock.Now().Civil();
    for (int t = 0; t < 200; ++t)
      for (int m = 1; m <= 13; ++m) {
        Operation op;
        const int month = today.month - 1 + m;
        op.date = DateTime::FromCivil(today.year + month / 12, month % 12 + 1, 1 + t % 28);
        op.type = kExpense;
        op.categoryId = doc.Categories()[static_cast<size_t>(t) % doc.Categories().size()].id;
        op.sum = op.sumBGL = 10.0 + t;
        op.paid = kPaid;
        plan.planned.push_back(op);
      }
  }
  for (auto _ : state) {
    std::string reason;
    const std::optional<CategoryReport> report =
        BuildCategoryReport(doc, request, false, plan, reason);
    if (!report) state.SkipWithError("the report failed");
    benchmark::DoNotOptimize(report);
  }
  state.SetItemsProcessed(state.iterations() * doc.GetOperationCount());
  state.counters["budgets"] = static_cast<double>(plan.budgets.size());
}

#ifdef TALIRO_BENCH_UI
QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "taliro_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// The window's whole rebuild on the same register: the report, its grid of about 30 rows by 123
// columns and the chart's layout as it is painted.
void BM_CategoryReportWindow(benchmark::State& state) {
  App();
  MemorySettingsStore store;
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(GenerateDocument(TenYears(state.range(0))));
  QuietPrompter prompter("");
  CCategoryReportWnd window(doc, prompter, store, nullptr);
  namespace ids = category_report_ids;
  window.findChild<CDatePicker*>(QString::fromLatin1(ids::kFrom))
      ->SetDateQuietly(QDate(2015, 1, 1));
  window.findChild<CDatePicker*>(QString::fromLatin1(ids::kTo))
      ->SetDateQuietly(QDate(2024, 12, 31));
  window.show();
  for (auto _ : state) {
    window.Rebuild();
    window.Chart()->repaint();
  }
  state.counters["rows"] = static_cast<double>(window.Report()->rows.size());
}
BENCHMARK(BM_CategoryReportWindow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK(BM_CliReportByMonth)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CliTotalsOfTheReportsFilter)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CategoryReportWithPlan)
    ->ArgsProduct({{1'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// range(1): the type, 0 expense, 2 both.
BENCHMARK(BM_CategoryReportByMonth)
    ->ArgsProduct({{1'000'000}, {0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
