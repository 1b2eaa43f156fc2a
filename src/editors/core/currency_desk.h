#pragma once
// The currency desk's rules: its rows as the list shows them, their order, and what each of
// new, rename and delete refuses with. The desk dialog and `taliro-cli currencies` both take
// their rows from here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lists/sort_keys.h"
#include "model/prompter.h"
#include "model/value_unit.h"

namespace taliro {

class CTaliroDoc;

enum DeskColumn {
  kDeskColId = 0,
  kDeskColCode,
  kDeskColBalance,
  kDeskColAverageValue,
  kDeskColAverageRate,
  kDeskColCount,
  kDeskColIncome,
  kDeskColExpense,
  kDeskColumnCount
};

struct DeskColumnInfo {
  const char* header;  // UTF-8
  int width;           // pixels; 0 hidden
  bool rightAligned;
  SortColumnType type;
};
const DeskColumnInfo& DeskColumnAt(int column);
// The header of a column (UTF-8); the average value's names the unit it is shown in.
std::string DeskColumnHeader(int column, const ValueUnit& unit = {});

// One row: the eight cell texts (Windows-1251) and the currency it shows.
struct CurrencyDeskRow {
  int32_t id = 0;
  std::array<std::string, kDeskColumnCount> texts;
};

// A currency's row from its statistics; id 0 is BGL. In euro every average value is shown in
// euro (the euro's own being its balance, BGL's its balance at the fixed rate); the balances
// and the rates stay as they are.
CurrencyDeskRow MakeDeskRow(const CTaliroDoc& doc, int32_t currencyId, const ValueUnit& unit = {});
// The rows in the order the desk fills its list: BGL first, then each currency of the
// document in document order, each inserted at the top.
std::vector<CurrencyDeskRow> DeskRowsInFillOrder(const CTaliroDoc& doc, const ValueUnit& unit = {});
// The order the list's sort on the code column gives: the rows by code case-insensitively,
// then that whole range again byte by byte, so the final order is case-sensitive. Row i of the
// result is rows[order[i]].
std::vector<size_t> DeskSortOrder(const std::vector<std::string>& codes);
// The rows as the desk shows them when it opens.
std::vector<CurrencyDeskRow> SortedDeskRows(const CTaliroDoc& doc, const ValueUnit& unit = {});
// What the name field of "нова валута" starts with: "EUR" while the document has no euro, so
// a register can start in euro with one click; else nothing.
std::string SuggestedNewCurrency(const CTaliroDoc& doc);
// The row of a currency just added: nothing counted yet.
CurrencyDeskRow NewCurrencyRow(int32_t id, const std::string& code);

// The actions. Each answers the refusal to show, or nothing when the document has changed.
// New currency, after the name dialog's OK.
std::optional<Message> AddDeskCurrency(CTaliroDoc& doc, const std::string& name);
// Rename, before the name dialog opens: the base currency keeps its code.
std::optional<Message> RefuseRenameOf(const std::string& code);
// Rename, after the name dialog's OK.
std::optional<Message> RenameDeskCurrency(CTaliroDoc& doc, int32_t id, const std::string& name);
// Delete: the question comes first; then, after Yes, the refusals.
Message DeleteCurrencyQuestion();
std::optional<Message> DeleteDeskCurrency(CTaliroDoc& doc, int32_t id, const std::string& code);

}  // namespace taliro
