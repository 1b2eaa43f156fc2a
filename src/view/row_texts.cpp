#include "view/row_texts.h"

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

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

RowTexts MakeRowTexts(const CTaliroDoc& doc, const Operation& op) {
  RowTexts texts;
  texts[kColId] = std::to_string(op.id);
  texts[kColMasterId] = std::to_string(op.masterOpId);
  texts[kColDate] = FormatDate(op.date);
  texts[kColDescr] = op.descr;
  if (op.type == kIncome)
    texts[kColType] = IncomeLetter();
  else if (op.type == kExpense)
    texts[kColType] = ExpenseLetter();
  texts[kColCategory] = CategoryText(doc, op.categoryId);
  texts[kColSum] = FormatMoney(op.sum);
  texts[kColCurrency] = doc.GetCurrencyName(op.currencyId);
  texts[kColSumBGL] = FormatMoney(op.sumBGL);
  texts[kColNotes] = op.notes;
  texts[kColLastModified] = LastModifiedText(op);
  texts[kColPaid] = op.paid == 1 ? Yes() : No();
  return texts;
}

}  // namespace taliro
