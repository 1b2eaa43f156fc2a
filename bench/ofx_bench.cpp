// OFX statements read from memory: 1.x's SGML and 2.x's XML at two sizes ten times apart (the
// time should grow ten times too), and files of many tags the reader does not know, with text
// and without (each of those looks like an aggregate until its parent ends). The targets: at
// least 20 MB/s, 100,000 transactions within 1 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "statements/core/ofx_statement.h"

namespace taliro {
namespace {

std::string Statement(int32_t transactions, bool xml) {
  std::string ofx = xml ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\"?>\n"
                        : "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\n"
                          "ENCODING:USASCII\nCHARSET:1252\nCOMPRESSION:NONE\n\n";
  ofx +=
      "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STMTRS><CURDEF>BGN</CURDEF>\n"
      "<BANKTRANLIST><DTSTART>20240101</DTSTART><DTEND>20241231</DTEND>\n";
  char trn[512];
  for (int32_t i = 0; i < transactions; ++i) {
    const char* form =
        xml ? "<STMTTRN>\n<TRNTYPE>%s</TRNTYPE>\n<DTPOSTED>2024%02d%02d120000[+2:EET]</DTPOSTED>\n"
              "<TRNAMT>-%d.%02d</TRNAMT>\n<FITID>%d</FITID>\n<NAME>Merchant %d</NAME>\n"
              "<MEMO>Card purchase %d</MEMO>\n</STMTTRN>\n"
            : "<STMTTRN>\n<TRNTYPE>%s\n<DTPOSTED>2024%02d%02d120000[+2:EET]\n<TRNAMT>-%d.%02d\n"
              "<FITID>%d\n<NAME>Merchant %d\n<MEMO>Card purchase %d\n</STMTTRN>\n";
    std::snprintf(trn, sizeof trn, form, i % 3 ? "POS" : "DEBIT", i % 12 + 1, i % 28 + 1, i % 5000,
                  i % 100, 100000 + i, i % 3000, i);
    ofx += trn;
  }
  ofx += "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
  return ofx;
}

void Read(benchmark::State& state, const std::string& ofx, size_t expected) {
  size_t lines = 0;
  for (auto _ : state) {
    const StatementRead read = ReadOfxStatement(ofx);
    lines = read.lines.size();
    benchmark::DoNotOptimize(read.lines.size());
  }
  if (lines != expected) state.SkipWithError("the transactions were not all read");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ofx.size()));
  state.counters["MB"] = static_cast<double>(ofx.size()) / 1e6;
}

// range(0): transactions.
void BM_ReadOfxSgml(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  Read(state, Statement(n, false), static_cast<size_t>(n));
}
BENCHMARK(BM_ReadOfxSgml)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadOfxXml(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  Read(state, Statement(n, true), static_cast<size_t>(n));
}
BENCHMARK(BM_ReadOfxXml)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): unknown tags inside one transaction; range(1): 1 when they carry text.
void BM_ReadOfxUnknownTags(benchmark::State& state) {
  std::string tags;
  const bool text = state.range(1) != 0;
  for (int64_t i = 0; i < state.range(0); ++i) tags += text ? "<X.UNKNOWN>1\n" : "<X.UNKNOWN>\n";
  const std::string ofx =
      "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
      "<BANKTRANLIST><STMTTRN><DTPOSTED>20240105<TRNAMT>-1\n" +
      tags + "</STMTTRN></BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
  Read(state, ofx, 1);
}
BENCHMARK(BM_ReadOfxUnknownTags)
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
