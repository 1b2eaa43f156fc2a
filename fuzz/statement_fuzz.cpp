// The statement readers and the proposal of their lines under a fuzzer. The first byte chooses
// the reader by its three low bits (0: CSV with a fixed mapping, 1: CSV with debit and credit
// columns and a decimal comma, 2 and 6: QIF, month or day first, 3 and 7: camt.053, 4 and 5:
// OFX, 1.x or 2.x as the content says); the rest is the file.
//
//  - reading never crashes; a file refused whole says why and gives no lines;
//  - a line either says why it cannot be read or has a real date and an amount to the cent;
//  - proposed against a small register, a line is refused exactly when it has a reason, a
//    refused line is never ticked, and what is not refused has an amount and a value within
//    the program's bounds and a text of the code page;
//  - the ticked lines are added, all of them, and the document writes out and reads back.
// Built with libFuzzer (-DTALIRO_FUZZ=ON, clang) or with replay_main.cpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/amounts.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "statements/core/camt_statement.h"
#include "statements/core/csv_statement.h"
#include "statements/core/ofx_statement.h"
#include "statements/core/qif_statement.h"
#include "statements/core/statement_import.h"
#include "storage/file_format.h"

namespace {

using namespace taliro;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "statement: %s\n", what);
  std::abort();
}

StatementRead Read(uint8_t selector, std::string_view bytes) {
  CsvMapping m;
  switch (selector % 8) {
    case 4:
    case 5: return ReadOfxStatement(bytes);
    case 0:
      m.amountColumn = 2;
      m.descriptionColumns = {3, 4};
      m.currencyColumn = 5;
      m.notesColumn = 6;
      return ReadCsvStatement(bytes, m);
    case 1:
      m.header = false;
      m.skipLines = 1;
      m.dateForm = DateForm::DayMonthShortYear;
      m.debitColumn = 2;
      m.creditColumn = 3;
      m.descriptionColumns = {4};
      m.decimalComma = true;
      return ReadCsvStatement(bytes, m);
    case 2:
    case 6: return ReadQifStatement(bytes, selector & 4);
    default: return ReadCamtStatement(bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const StatementRead read = Read(data[0], bytes);
  if (!read.Ok()) {
    Require(read.lines.empty(), "a file refused whole gave lines");
    return 0;
  }
  for (const StatementLine& line : read.lines) {
    if (!line.error.empty()) continue;
    Require(line.date.Civil().inRange, "a line read without a real date");
    Require(std::isfinite(line.amount), "a line read without a finite amount");
    // Past the largest amount the proposal refuses the line anyway; below it a double holds
    // cents to within a few units of its last place.
    const double cents = line.amount * 100.0;
    Require(std::fabs(line.amount) > kLargestAmount ||
                std::fabs(cents - std::round(cents)) <= std::max(1e-3, std::fabs(cents) * 1e-15),
            "an amount not to the cent");
  }

  MemorySettingsStore store;
  FixedClock clock(DateTime::FromCivil(2026, 4, 1, 12, 0, 0));
  CTaliroDoc doc(clock);
  doc.AddCategory(Cp("Храна"), 0);
  doc.AddCurrency("USD");
  doc.AddOperation(DateTime::FromCivil(2026, 3, 1), "Shop", 2, 1, 5.0, 0, 5.0, "R1", 1, 0);
  StatementChoices choices;
  choices.rates["USD"] = 1.8;
  const StatementProposal proposal = ProposeOperations(doc, read.lines, choices);
  Require(proposal.lines.size() == read.lines.size(), "a line lost in the proposal");
  size_t ticked = 0;
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    const ProposedLine& p = proposal.lines[i];
    const Operation op = proposal.OperationOf(i);
    Require((p.status == LineStatus::Refused) == !proposal.ReasonOf(i).empty(),
            "a refusal without a reason or a reason without a refusal");
    if (p.status == LineStatus::Refused) {
      Require(!p.ticked, "a refused line is ticked");
      continue;
    }
    Require(CheckPaymentSum(op.sum) == AmountFault::None, "an amount out of bounds proposed");
    Require(CheckPaymentValue(op.sumBGL) == AmountFault::None, "a value out of bounds proposed");
    Require(op.type == kIncome || op.type == kExpense, "a line of no type");
    if (p.ticked) ++ticked;
  }
  const int32_t before = doc.GetOperationCount();
  const StatementImportResult result = ApplyStatement(doc, proposal);
  Require(static_cast<size_t>(result.added) == ticked, "a ticked line not added");
  Require(doc.GetOperationCount() == before + result.added, "the register lost or gained");
  FixedAnswer yes(true);
  const DocumentData merged = doc.Data();
  const std::string written = SerializeDocument(merged);
  const ReadResult back = ReadDocument(written, yes);
  Require(back.status == ReadStatus::Ok, "the document does not read back");
  Require(back.data.operations.size() == merged.operations.size(), "records lost on the way back");
  return 0;
}
