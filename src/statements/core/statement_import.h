#pragma once
// From statement lines to the operations proposed for the register: the type by the sign,
// the currency by its code, the value in BGL by the rules of the operation editor, the
// category learnt from the register, likely duplicates marked. Then the ticked ones added in
// one change batch: one save, one undo step.

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "model/translate.h"

#include "model/records.h"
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

enum class LineStatus { New, Duplicate, Refused };

struct ProposedLine {
  StatementLine line;
  // date, descr, type, categoryId (maybe kNewImportCategory), sum, sumBGL, notes, paid;
  // currencyId is the document's, or kUnknownCurrencyId for a code it lacks.
  Operation op;
  std::string currency;    // the code as the document holds it (Windows-1251); "BGL" for the base
  bool folded = false;     // a text was changed to fit Windows-1251
  bool learnt = false;     // the category came from the register
  bool needsRate = false;  // refused only for the want of a rate
  bool duplicate = false;  // a likely duplicate, whatever else holds
  LineStatus status = LineStatus::New;
  std::string reason;  // why it is refused (UTF-8)
  bool ticked = true;
};

struct StatementProposal {
  std::vector<ProposedLine> lines;
  std::vector<std::string> newCurrencies;  // codes the document lacks (Windows-1251), in order
  std::string importCategory;              // the name a new import category gets
  // The rate a foreign currency's lines are valued at (document code), as given, not as worked
  // back from a rounded value.
  std::map<std::string, double> rates;
};

StatementProposal ProposeOperations(const CTaliroDoc& doc, const std::vector<StatementLine>& lines,
                                    const StatementChoices& choices);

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
