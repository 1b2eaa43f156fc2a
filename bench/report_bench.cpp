// The printed report's layout: every page of a long list, its rows' texts made as the pages
// need them, the way taliro --print-pdf lays out a register.
#include <benchmark/benchmark.h>

#include "generator/document_generator.h"
#include "lists/row_texts.h"
#include "model/taliro_doc.h"
#include "output/core/report_layout.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

// Adapts a filter result to the row source the layout reads from, holding no texts itself, so the
// cost of making them falls inside the timed loop.
class ResultRows final : public ReportRows {
 public:
  ResultRows(const CTaliroDoc& doc, const std::vector<Operation>& rows) : doc_(doc), rows_(rows) {}
  size_t Count() const override { return rows_.size(); }
  // Builds the texts anew on each call and keeps nothing; index is not checked and must be below
  // Count().
  RowTexts Row(size_t index) const override { return MakeRowTexts(doc_, rows_[index]); }

 private:
  // Both are references, so the document and the row vector must outlive this object and the
  // vector must not be reallocated meanwhile.
  const CTaliroDoc& doc_;
  const std::vector<Operation>& rows_;
};

void BM_ReportLayout(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GeneratorOptions options;
  options.records = count;
  options.days = 366;
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(GenerateDocument(options));
  FilterState filter;
  ResetFilter(filter, doc);
  const FilterResult result = ApplyFilter(doc, filter, false);
  const ResultRows rows(doc, result.rows);
  ReportHeading heading;
  heading.typeChoice = "приходи и разходи";
  heading.currencyChoice = ":: ВСИЧКИ ВАЛУТИ В BGL ::";
  const ReportFrame frame{2029, 2900, 37, false};
  const int rpp = RowsPerPage(false);
  // The same rpp goes to the page count and to each layout call, so both split the rows alike.
  const int pages = PageCount(rows.Count(), rpp);
  for (auto _ : state) {
    // Page numbers start at 1, so the last page is pages itself.
    for (int n = 1; n <= pages; ++n)
      benchmark::DoNotOptimize(LayoutReportPage(heading, rows, rows.Count(), kDefaultReportWidths,
                                                frame, rpp, n, pages));
  }
  // Pages are per iteration; the flag multiplies by iterations and divides by time: 200 pages over
  // 5 iterations in 2 s gives 500.
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.SetComplexityN(count);
}
BENCHMARK(BM_ReportLayout)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace taliro
