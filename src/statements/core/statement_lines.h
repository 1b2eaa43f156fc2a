#pragma once
// What every statement reader gives: the lines of the statement in the file's order, each
// with what the bank says of one movement, or the reason the line could not be read.
// Texts are UTF-8 here; they become document text only when lines become operations.

#include <cstdint>
#include <string>
#include <vector>

#include "model/date_time.h"

namespace taliro {

struct StatementLine {
  // Where the line stands: the line of the file (CSV, QIF) or the number of the entry
  // (OFX's STMTTRN, camt.053's Ntry), counted from 1.
  int32_t source = 0;
  DateTime date;
  double amount = 0.0;   // a credit above 0, a debit below
  std::string currency;  // the ISO code the file gives, or empty
  std::string payee;     // the payee or counterparty
  std::string memo;
  std::string reference;  // the bank's own reference, where the format has one
  // The bank's own name of the kind of movement (OFX's TRNTYPE, camt.053's bank transaction
  // code, a CSV's type column), where the format has one; a line without text is named by it.
  std::string kind;
  // Why the line cannot be imported (with where it stands); the fields above then mean nothing.
  std::string error;
  // What the reader doubts of a line it read (with where it stands), for the review to show;
  // the line is imported as read.
  std::string warning;
};

struct StatementRead {
  std::vector<StatementLine> lines;
  // Why the file as a whole cannot be read as the format, naming the line or element where
  // reading stopped; empty when it was read.
  std::string error;
  // What the reader had to assume of the file as a whole, in one line for the user; empty
  // when the file told everything.
  std::string note;
  bool Ok() const { return error.empty(); }
};

enum class StatementFormat { Auto, Csv, Ofx, Qif, Camt053 };

}  // namespace taliro
