/*
 * Builds one column's cell texts, one per row and in row order, through MakeCellText.
 */
#include "view/core/column_texts.h"

#include "lists/row_texts.h"

namespace taliro {

std::vector<std::string> OperationColumnTexts(const CTaliroDoc& doc,
                                              const std::vector<Operation>& rows, int column) {
  std::vector<std::string> texts;
  // A column out of range gives an empty vector, not one blank per row.
  if (column < 0 || column >= kOpColumnCount) return texts;
  texts.reserve(rows.size());
  for (const Operation& op : rows) texts.push_back(MakeCellText(doc, op, column));
  return texts;
}

}  // namespace taliro
