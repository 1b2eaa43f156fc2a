/*
 * Turns one operation into the Windows-1251 texts of its list row. MakeCellText picks the text by
 * column, looking up category and currency names in the document, and MakeRowTexts calls it for
 * each column in turn. ShownCellText works later, on a finished text: it recognises the type and
 * paid cells by comparing them with the same Bulgarian strings that built them, so it needs the
 * text before translation.
 */
#include "lists/row_texts.h"

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// Converted on the first call and kept until the program ends, which lets PaidText hand out a
// reference.
const std::string& Yes() {
  static const std::string text = Cp("да");
  return text;
}

const std::string& No() {
  static const std::string text = Cp("не");
  return text;
}

// One level up only, however deep the tree. A parent id that names no category is shown as
// no parent rather than as an empty name before the separator.
std::string CategoryText(const CTaliroDoc& doc, int32_t categoryId) {
  const Category* category = doc.FindCategory(categoryId);
  if (category == nullptr) return {};
  if (category->parentId == 0) return category->name;
  const Category* parent = doc.FindCategory(category->parentId);
  if (parent == nullptr) return category->name;
  return parent->name + " :: " + category->name;
}

}  // namespace

std::string MakeCellText(const CTaliroDoc& doc, const Operation& op, int column,
                         const ValueUnit& unit) {
  switch (column) {
    case kColId: return std::to_string(op.id);
    case kColMasterId: return std::to_string(op.masterOpId);
    case kColDate: return FormatDate(op.date);
    case kColDescr: return op.descr.str();
    case kColType:
      // A type that is neither of the two leaves the cell empty, and ShownCellText passes that
      // through unchanged.
      if (op.type == kIncome) return IncomeLetter();
      if (op.type == kExpense) return ExpenseLetter();
      return {};
    case kColCategory: return CategoryText(doc, op.categoryId);
    case kColSum: return AmountText(op.sum);
    case kColCurrency: return doc.GetCurrencyName(op.currencyId);
    // Only this column depends on unit; kColSum formats op.sum whatever the unit.
    case kColSumBGL: return AmountText(unit.Of(op));
    case kColNotes: return op.notes.str();
    case kColLastModified: return LastModifiedText(op);
    case kColPaid: return PaidText(op.IsPaid());
    default: return {};
  }
}

const std::string& PaidText(bool paid) { return paid ? Yes() : No(); }

RowTexts MakeRowTexts(const CTaliroDoc& doc, const Operation& op, const ValueUnit& unit) {
  RowTexts texts;
  // Relies on OpColumn running from 0 without gaps; a column added there without a case in
  // MakeCellText comes out empty.
  for (int c = 0; c < kOpColumnCount; ++c)
    texts[static_cast<size_t>(c)] = MakeCellText(doc, op, c, unit);
  return texts;
}

std::string ShownCellText(int column, const std::string& text) {
  if (column == kColType) {
    if (text == IncomeLetter()) return Cp(Tr("RowTexts", "П"));
    if (text == ExpenseLetter()) return Cp(Tr("RowTexts", "Р"));
  } else if (column == kColPaid) {
    if (text == Yes()) return Cp(Tr("RowTexts", "да"));
    if (text == No()) return Cp(Tr("RowTexts", "не"));
  }
  return text;
}

}  // namespace taliro
