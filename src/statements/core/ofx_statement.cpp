/*
 * Hands the file to libofx, whose callbacks fill one OfxState while libofx_proc_file runs, then
 * turns that state into the result. Each transaction becomes one line, carrying an error text when
 * its date or amount cannot be used. The currency of the account or statement is held apart and
 * given after the parse to the readable lines that name none.
 */
#include "statements/core/ofx_statement.h"

#include <libofx/libofx.h>

#include <ctime>
#include <mutex>

#include "model/translate.h"
#include "statements/core/statement_text.h"

namespace taliro {

namespace {

struct OfxState {
  StatementRead read;
  std::string statementCurrency;
  bool statementSeen = false;
  int32_t number = 0;
};

std::string Utf8(const char* text) {
  return DecodeStatementText(Trimmed(text), TextEncoding::Detect);
}

// libofx gives the posting time as a time_t it made in local time: the day is read back so.
std::optional<DateTime> Day(time_t posted) {
  // std::tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
  std::tm parts{};
  if (!localtime_r(&posted, &parts)) return std::nullopt;
  return CheckedDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

int OnTransaction(const struct OfxTransactionData data, void* state) {
  auto& s = *static_cast<OfxState*>(state);
  StatementLine line;
  line.source = ++s.number;
  const std::string where = "STMTTRN " + std::to_string(line.source) + ": ";
  std::optional<DateTime> date;
  if (data.date_posted_valid) date = Day(data.date_posted);
  if (!date) {
    line.error = where + Tr("OfxStatement", "няма дата (DTPOSTED)");
  } else if (!data.amount_valid || !(data.amount == data.amount)) {
    // The comparison of the amount with itself fails only for a NaN, which is refused like an
    // absent amount.
    line.error = where + Tr("OfxStatement", "няма сума (TRNAMT)");
  } else {
    // For the amount below, half a cent is added away from zero because the cast cuts off the
    // fraction: 0.29 * 100 is 28.999..., which the cast alone would make 28 cents.
    line.date = *date;
    // To the cent: libofx reads the amount as a double.
    line.amount = static_cast<double>(static_cast<long long>(data.amount * 100.0 +
                                                             (data.amount < 0 ? -0.5 : 0.5))) /
                  100.0;
    if (data.name_valid) line.payee = Utf8(data.name);
    if (data.memo_valid) line.memo = Utf8(data.memo);
    if (data.fi_id_valid) line.reference = Utf8(data.fi_id);
    // The transaction's own currency goes before its account's. With neither, the field stays
    // empty for ReadOfxStatement to fill.
    if (data.currency_valid)
      line.currency = Utf8(data.currency);
    else if (data.account_ptr && data.account_ptr->currency_valid)
      line.currency = Utf8(data.account_ptr->currency);
  }
  s.read.lines.push_back(std::move(line));
  return 0;
}

int OnStatement(const struct OfxStatementData data, void* state) {
  auto& s = *static_cast<OfxState*>(state);
  s.statementSeen = true;
  // The first currency that is not empty wins, whether it comes from here or from OnAccount.
  if (data.currency_valid && s.statementCurrency.empty()) s.statementCurrency = Utf8(data.currency);
  return 0;
}

int OnAccount(const struct OfxAccountData data, void* state) {
  auto& s = *static_cast<OfxState*>(state);
  if (data.currency_valid && s.statementCurrency.empty()) s.statementCurrency = Utf8(data.currency);
  return 0;
}

// libofx keeps its message switches in globals.
std::mutex ofxLock;

}  // namespace

StatementRead ReadOfxStatement(const std::string& path) {
  const std::lock_guard<std::mutex> hold(ofxLock);
  ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = 0;
  ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = 0;
  ofx_ERROR_msg = 0;
  OfxState state;
  LibofxContextPtr context = libofx_get_new_context();
  ofx_set_transaction_cb(context, OnTransaction, &state);
  ofx_set_statement_cb(context, OnStatement, &state);
  ofx_set_account_cb(context, OnAccount, &state);
  // The callbacks write into the local state during this call, so state has to outlive the parse.
  const int status = libofx_proc_file(context, path.c_str(), OFX);
  libofx_free_context(context);
  // A failing status refuses the file only when no transaction arrived; lines already collected
  // are kept.
  if (status != 0 && state.read.lines.empty()) {
    state.read.error = Tr("OfxStatement", "файлът не може да бъде прочетен като OFX");
    return state.read;
  }
  if (!state.statementSeen && state.read.lines.empty()) {
    state.read.error = Tr("OfxStatement", "във файла няма извлечение (STMTRS или CCSTMTRS)");
    return state.read;
  }
  // Done after the parse, so the order in which libofx calls back does not matter.
  for (StatementLine& line : state.read.lines)
    if (line.error.empty() && line.currency.empty()) line.currency = state.statementCurrency;
  return state.read;
}

}  // namespace taliro
