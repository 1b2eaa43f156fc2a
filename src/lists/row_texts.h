#pragma once
// The twelve cell texts of one row of the operation list, as the list, the search, the amount
// filter and the report read them (Windows-1251).

#include <array>
#include <string>

#include "model/records.h"
#include "model/value_unit.h"

namespace taliro {

class CTaliroDoc;

enum OpColumn {
  kColId = 0,
  kColMasterId,
  kColDate,
  kColDescr,
  kColType,
  kColCategory,
  kColSum,
  kColCurrency,
  kColSumBGL,
  kColNotes,
  kColLastModified,
  kColPaid,
  kOpColumnCount
};

using RowTexts = std::array<std::string, kOpColumnCount>;

// The value column (8) is in the unit given: leva as stored, or euro.
RowTexts MakeRowTexts(const CTaliroDoc& doc, const Operation& op, const ValueUnit& unit = {});
// One of the twelve (OpColumn); empty for any other column. A sort needs one column of every
// row, and making all twelve texts to keep one would cost ten times as much.
std::string MakeCellText(const CTaliroDoc& doc, const Operation& op, int column,
                         const ValueUnit& unit = {});
// The paid cell's "да" or "не".
const std::string& PaidText(bool paid);
// A cell as the interface shows it: the type letter ("П", "Р") and the paid state ("да", "не")
// in the interface's language, any other text as it is. Sorting, searching, the CSV and
// taliro-cli keep the Bulgarian texts.
std::string ShownCellText(int column, const std::string& text);

}  // namespace taliro
