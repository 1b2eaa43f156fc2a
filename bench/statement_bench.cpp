// A bank statement read, matched against a large register and proposed for review: the CSV
// reader, the categories learnt and the likely duplicates, all in one pass over each side.
// The target: 100,000 lines against 1,000,000 records within 1 s.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "generator/document_generator.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "statements/core/csv_statement.h"
#include "statements/core/statement_file.h"
#include "statements/core/statement_import.h"
#ifdef TALIRO_BENCH_UI
#include "statements/ui/statement_review_dlg.h"
#endif

namespace taliro {
namespace {

// A statement of the register's own period: every tenth line repeats a record of the register
// (a likely duplicate), the rest are new payees and amounts.
std::string Statement(const DocumentData& data, int32_t lines) {
  std::string csv = "Дата;Сума;Получател;Референция;Валута\n";
  char row[256];
  for (int32_t i = 0; i < lines; ++i) {
    if (i % 10 == 0 && !data.operations.empty()) {
      const Operation& op = data.operations[static_cast<size_t>(i) * 7 % data.operations.size()];
      const CivilTime t = op.date.Civil();
      std::string currency = "BGN";
      for (const Currency& c : data.currencies)
        if (c.id == op.currencyId) currency = Cp1251ToUtf8(c.name);
      std::snprintf(row, sizeof row, "%02d.%02d.%04d;%s%.2f;%s;R%d;%s\n", t.day, t.month, t.year,
                    op.type == kIncome ? "" : "-", op.sum, Cp1251ToUtf8(op.descr).c_str(), i,
                    currency.c_str());
    } else {
      std::snprintf(row, sizeof row, "%02d.%02d.2024;-%d.%02d;Търговец %d;R%d;BGN\n", i % 28 + 1,
                    i % 12 + 1, i % 5000, i % 100, i % 3000, i);
    }
    csv += row;
  }
  return csv;
}

CsvMapping Mapping() {
  CsvMapping m;
  m.amountColumn = 2;
  m.descriptionColumns = {3};
  m.notesColumn = 4;
  m.currencyColumn = 5;
  return m;
}

// range(0): statement lines; range(1): records of the register.
void BM_StatementIntoRegister(benchmark::State& state) {
  GeneratorOptions options;
  options.records = static_cast<int32_t>(state.range(1));
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(GenerateDocument(options));
  const std::string csv = Statement(doc.Data(), static_cast<int32_t>(state.range(0)));
  const CsvMapping mapping = Mapping();
  size_t duplicates = 0;
  for (auto _ : state) {
    StatementRead read = ReadCsvStatement(csv, mapping);
    const StatementProposal proposal = ProposeOperations(doc, std::move(read.lines), {});
    duplicates = 0;
    for (const ProposedLine& p : proposal.lines) duplicates += p.duplicate ? 1 : 0;
    benchmark::DoNotOptimize(proposal.lines.data());
  }
  if (state.range(1) > 0 && duplicates < static_cast<size_t>(state.range(0)) / 10)
    state.SkipWithError("the repeated records were not found");
  state.counters["duplicates"] = static_cast<double>(duplicates);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StatementIntoRegister)
    ->Args({100'000, 1'000'000})
    ->Args({10'000, 100'000})
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef TALIRO_BENCH_UI
// The same, and the review's list model made and its first screen of cells shown: what the
// user waits for between choosing the file and seeing the review.
void BM_StatementShownForReview(benchmark::State& state) {
  GeneratorOptions options;
  options.records = static_cast<int32_t>(state.range(1));
  SystemClock clock;
  CTaliroDoc doc(clock);
  doc.Load(GenerateDocument(options));
  const std::string csv = Statement(doc.Data(), static_cast<int32_t>(state.range(0)));
  const CsvMapping mapping = Mapping();
  for (auto _ : state) {
    StatementProposal proposal = ProposeOperations(doc, ReadCsvStatement(csv, mapping).lines, {});
    const TickedTotals totals = TotalsOfTicked(proposal);
    StatementReviewModel model(doc, proposal, nullptr);
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < model.columnCount(); ++column)
        benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::DisplayRole));
    benchmark::DoNotOptimize(totals.count);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StatementShownForReview)
    ->Args({100'000, 1'000'000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// A statement of a million lines read alone: one pass, bytes per second.
void BM_ReadLargeCsvStatement(benchmark::State& state) {
  const std::string csv = Statement(DocumentData(), static_cast<int32_t>(state.range(0)));
  const CsvMapping mapping = Mapping();
  for (auto _ : state) {
    const StatementRead read = ReadCsvStatement(csv, mapping);
    benchmark::DoNotOptimize(read.lines.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(csv.size()));
}
BENCHMARK(BM_ReadLargeCsvStatement)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A statement of n lines in one of the formats the window reads from its own buffer, each
// line a purchase with a payee, a memo and the bank's reference.
std::string StatementIn(StatementFormat format, int32_t n) {
  std::string out;
  char row[512];
  if (format == StatementFormat::Csv) return Statement(DocumentData(), n);
  if (format == StatementFormat::Qif) out = "!Type:Bank\n";
  if (format == StatementFormat::Camt053)
    out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document "
        "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt>\n";
  for (int32_t i = 0; i < n; ++i) {
    const int day = i % 28 + 1, month = i % 12 + 1, units = i % 5000, cents = i % 100;
    if (format == StatementFormat::Qif)
      std::snprintf(row, sizeof row,
                    "D%02d/%02d/2024\nT-%d.%02d\nPТърговец %d\nMпокупка с карта\nNR%d\n^\n", day,
                    month, units, cents, i % 3000, i);
    else
      std::snprintf(row, sizeof row,
                    "<Ntry><Amt Ccy=\"BGN\">%d.%02d</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>"
                    "2024-%02d-%02d</Dt></BookgDt><AcctSvcrRef>R%d</AcctSvcrRef><NtryDtls><TxDtls>"
                    "<RltdPties><Cdtr><Nm>Търговец %d</Nm></Cdtr></RltdPties><RmtInf><Ustrd>"
                    "покупка с карта</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n",
                    units, cents, month, day, i, i % 3000);
    out += row;
  }
  if (format == StatementFormat::Camt053) out += "</Stmt></BkToCstmrStmt></Document>\n";
  return out;
}

// Every reader on its format's statement of 100,000 and 1,000,000 lines, from the buffer the
// file gate reads: bytes per second (the target: 20 MB/s each), and ten times the lines in
// ten times the time. range(0): the format; range(1): lines.
void BM_ReadStatementFormat(benchmark::State& state) {
  const auto format = static_cast<StatementFormat>(state.range(0));
  StatementFile file;
  file.path = "statement";
  file.bytes = StatementIn(format, static_cast<int32_t>(state.range(1)));
  StatementOptions options;
  options.format = format;
  options.csv = Mapping();
  size_t lines = 0;
  for (auto _ : state) {
    const StatementRead read = ReadStatement(file, options);
    lines = read.lines.size();
    benchmark::DoNotOptimize(read.lines.size());
  }
  if (lines != static_cast<size_t>(state.range(1))) state.SkipWithError("lines were lost");
  state.SetLabel(StatementFormatName(format));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.bytes.size()));
  state.counters["file_MB"] = static_cast<double>(file.bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadStatementFormat)
    ->ArgsProduct({{int(StatementFormat::Csv), int(StatementFormat::Qif),
                    int(StatementFormat::Camt053)},
                   {100'000, 1'000'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The file gate alone on a statement of 1,000,000 CSV lines: the file read once, whole.
void BM_StatementFileGate(benchmark::State& state) {
  const BenchDir dir;
  const std::string path = dir.File("statement.csv");
  const std::string csv = Statement(DocumentData(), 1'000'000);
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(csv.data(), 1, csv.size(), f);
    std::fclose(f);
  }
  for (auto _ : state) {
    const StatementFile file = OpenStatementFile(path, StatementSource::Window);
    if (!file.Ok()) state.SkipWithError(file.error.c_str());
    benchmark::DoNotOptimize(file.bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(csv.size()));
}
BENCHMARK(BM_StatementFileGate)->Unit(benchmark::kMillisecond)->UseRealTime();

// A bank's export of about 100 bytes a line: two description columns, a reference and the
// currency, as the memory figures of the README take it.
std::string HundredByteLines(int32_t lines) {
  std::string csv = "Дата;Сума;Получател;Основание;Референция;Валута\n";
  csv.reserve(static_cast<size_t>(lines) * 100);
  char row[256];
  for (int32_t i = 0; i < lines; ++i) {
    std::snprintf(row, sizeof row,
                  "%02d.%02d.2024;-%d.%02d;Търговец %d;Плащане с карта на ПОС %d;R%d;BGN\n",
                  i % 28 + 1, i % 12 + 1, i % 5000, i % 100, i % 3000, i % 9000, i);
    csv += row;
  }
  return csv;
}

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024.0;
  return 0.0;
}

// The memory a statement takes beside its file's bytes: the read lines as they are held
// (lines_MB), and the most the process held above what it held before, while reading (the
// reader's decoded copy of the file and the lines) and proposing (the lines, the proposal and
// the matching's indexes). The file itself is the benchmark's string, held before: the bound of
// three times the file is file_MB + peak_MB <= 3 * file_MB.
void BM_StatementMemory(benchmark::State& state) {
  const std::string csv = HundredByteLines(static_cast<int32_t>(state.range(0)));
  CsvMapping m = Mapping();
  m.descriptionColumns = {3, 4};
  m.notesColumn = 5;
  m.currencyColumn = 6;
  SystemClock clock;
  CTaliroDoc doc(clock);
  double lines = 0.0, reading = 0.0, proposing = 0.0, proposal = 0.0;
  for (auto _ : state) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from now on
    const double before = StatusBytes("VmRSS");
    StatementRead read = ReadCsvStatement(csv, m);
    lines = static_cast<double>(read.lines.BytesHeld());
    reading = StatusBytes("VmHWM") - before;
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const StatementProposal p = ProposeOperations(doc, std::move(read.lines), {});
    proposal =
        static_cast<double>(p.statement.BytesHeld() + p.lines.capacity() * sizeof(ProposedLine));
    proposing = StatusBytes("VmHWM") - before;
    benchmark::DoNotOptimize(p.lines.data());
  }
  state.counters["file_MB"] = static_cast<double>(csv.size()) / 1e6;
  state.counters["lines_MB"] = lines / 1e6;
  state.counters["proposal_MB"] = proposal / 1e6;
  state.counters["reading_MB"] = reading / 1e6;
  state.counters["proposing_MB"] = proposing / 1e6;
  state.counters["with_file_x"] = (static_cast<double>(csv.size()) + std::max(reading, proposing)) /
                                  static_cast<double>(csv.size());
}
BENCHMARK(BM_StatementMemory)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
