#pragma once
// From statement lines to the operations proposed for the register: the type by the sign,
// the currency by its code, the value in BGL by the rules of the operation editor, the
// category learnt from the register, likely duplicates marked. Then the ticked ones added in
// one change batch: one save, one undo step.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "model/translate.h"
#include "statements/core/statement_lines.h"

namespace taliro {

class CTaliroDoc;

// The category of lines that nothing was learnt for, when the import makes a new one.
inline constexpr int32_t kNewImportCategory = -1;

struct StatementChoices {
  int32_t categoryId = kNewImportCategory;
  // BGL per unit of a currency (its code as the file writes it, upper case).
  std::map<std::string, double> rates;
  // Without a rate given, a currency of the document takes its averaged rate (taliro-cli).
  bool averagedRates = false;
  // The code of lines whose file names none.
  std::string defaultCurrency = "BGL";
};

enum class LineStatus : uint8_t { New, Duplicate, Refused };

// Why a line is refused: unread, its currency's code, the want of a rate, or what is wrong with
// its amount (Sum*) or its value in BGL (Value*).
enum class Refusal : uint8_t {
  None,
  Unread,
  UnwritableCode,
  NoRate,
  SumZero,
  SumNotFinite,
  SumTooLarge,
  ValueNegative,
  ValueNotFinite,
  ValueTooLarge,
};
// Why a line is a likely duplicate.
enum class Match : uint8_t {
  None,
  RegisterReference,    // a register operation carries the same bank reference
  RegisterDescription,  // a register operation of the same type, amount, currency and text
  StatementReference,   // an earlier line of the statement has the same bank reference
};

// What the review decides for one line; what the line becomes is made on demand
// (StatementProposal::OperationOf), so a million lines cost a few bytes each here.
struct ProposedLine {
  double sumBGL = 0.0;
  int32_t categoryId = kNewImportCategory;  // or a category of the document (0 for none)
  // The register operation's id (Register*) or the index of the earlier line (Statement*).
  int32_t duplicateOf = 0;
  uint32_t currency = 0;  // index in StatementProposal::currencies
  LineStatus status = LineStatus::New;
  Refusal refusal = Refusal::None;
  Match match = Match::None;
  bool folded : 1 = false;     // a text was changed to fit Windows-1251 or the editor
  bool learnt : 1 = false;     // the category came from the register
  bool needsRate : 1 = false;  // refused only for the want of a rate
  bool duplicate : 1 = false;  // a likely duplicate, whatever else holds
  bool ticked : 1 = true;
};

struct ProposalCurrency {
  std::string fileCode;  // as the file writes it, upper case (UTF-8)
  std::string code;      // as the document holds it (Windows-1251), "BGL" for the base; empty
                         // when Windows-1251 cannot write it
  int32_t currencyId = kUnknownCurrencyId;
};

struct StatementProposal {
  StatementLines statement;  // the lines as read, one for each of `lines`
  std::vector<ProposedLine> lines;
  std::vector<ProposalCurrency> currencies;
  std::vector<std::string> newCurrencies;  // codes the document lacks (Windows-1251), in order
  std::string importCategory;              // the name a new import category gets
  // The rate a foreign currency's lines are valued at (document code), as given, not as worked
  // back from a rounded value.
  std::map<std::string, double> rates;

  // What line i becomes: date, descr, type, categoryId (maybe kNewImportCategory), sum,
  // sumBGL, notes, paid; currencyId is the document's, or kUnknownCurrencyId for a code it lacks.
  Operation OperationOf(size_t i) const;
  // The currency's code as the document holds it (Windows-1251); empty when none can be.
  const std::string& CurrencyOf(size_t i) const;
  // Why line i is refused (UTF-8); empty when it is not.
  std::string ReasonOf(size_t i) const;
  // Whether the reader read line i (its fields mean something).
  bool IsRead(size_t i) const { return lines[i].refusal != Refusal::Unread; }
};

// The lines are kept in the proposal (pass them with std::move to spare a copy).
StatementProposal ProposeOperations(const CTaliroDoc& doc, StatementLines lines,
                                    const StatementChoices& choices);

// Why line i is a likely duplicate, naming the operation or line it repeats (UTF-8); empty
// when it is not one.
std::string DuplicateReason(const CTaliroDoc& doc, const StatementProposal& proposal, size_t i);

// The form in which the import writes a bank reference into an operation's notes: "реф. "
// and the reference (Windows-1251). An operation whose notes hold a reference in this form
// (also typed by hand, anywhere in the notes) carries it; so does one whose whole notes are
// the reference, as earlier imports wrote it.
std::string ReferenceNotes(std::string_view reference);

// A rate for every line of the currency (its document code): their values in BGL again, and a
// line refused only for the want of a rate offered again.
void SetLineRate(StatementProposal& proposal, const std::string& currency, double rate);

// The foreign currencies of the proposal's lines (not BGL or EUR), document codes, in order.
std::vector<std::string> RatedCurrencies(const StatementProposal& proposal);

struct TickedTotals {
  int32_t count = 0;
  double income = 0.0;   // in BGL
  double expense = 0.0;  // in BGL
};
TickedTotals TotalsOfTicked(const StatementProposal& proposal);

struct StatementImportResult {
  int32_t added = 0;
  int32_t skipped = 0;  // not ticked
  int32_t refused = 0;
  std::vector<std::string> newCurrencies;  // created (Windows-1251)
  int32_t importCategoryId = 0;            // created, or 0
};

// The currencies ticked lines need and the document lacks.
std::vector<std::string> CurrenciesToCreate(const StatementProposal& proposal);

// Adds the ticked lines that are not refused; every one gets the same date of last change.
StatementImportResult ApplyStatement(CTaliroDoc& doc, const StatementProposal& proposal);

}  // namespace taliro

#include "model/prompter.h"

namespace taliro {

// The file dialog's filter: one entry per format and "Всички файлове (*.*)".
inline constexpr const char* kStatementFilter = QT_TRANSLATE_NOOP(
    "FileFilters",
    "Банкови извлечения (*.csv;*.ofx;*.qfx;*.qif;*.xml)|*.csv;*.ofx;*.qfx;*.qif;*.xml|"
    "CSV (*.csv)|*.csv|OFX и QFX (*.ofx;*.qfx)|*.ofx;*.qfx|QIF (*.qif)|*.qif|"
    "camt.053 (*.xml)|*.xml|Всички файлове (*.*)|*.*||");

// Asked before currencies the document lacks are created (codes in Windows-1251).
Message NewCurrenciesQuestion(const std::vector<std::string>& codes);
// The file cannot be read as its format; nothing changed.
Message StatementUnreadableMessage(const std::string& error);
Message StatementResultMessage(const StatementImportResult& result);
// A QIF file whose dates fit both orders: Yes (the default) for the day first, No for the month.
Message QifDateOrderQuestion();

}  // namespace taliro
