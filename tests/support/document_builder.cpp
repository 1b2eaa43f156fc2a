/*
 * Fills a DocumentData call by call, turning the names a test uses into ids. Look-ups search only
 * what has been added so far, so currencies and categories must come before the records that name
 * them. Unpaid, Notes, Master and Modified all go through Last and so act on the newest record.
 */
#include "support/document_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/cp1251.h"
#include "model/taliro_doc.h"

namespace taliro {

DateTime Day(int year, int month, int day) { return DateTime::FromCivil(year, month, day); }

DocumentBuilder& DocumentBuilder::Currency(std::string_view code) {
  data_.currencies.emplace_back(++data_.lastCurrencyId, Cp(code));
  return *this;
}

DocumentBuilder& DocumentBuilder::Category(std::string_view name, std::string_view parent) {
  // Looked up before the new category is added, so a name can't find itself as its parent.
  const int32_t parentId = parent.empty() ? 0 : CategoryId(parent);
  data_.categories.emplace_back(++data_.lastCategoryId, Cp(name), parentId);
  return *this;
}

DocumentBuilder& DocumentBuilder::Record(DateTime date, std::string_view descr, int32_t type,
                                         std::string_view category, double sum,
                                         std::string_view currency, std::optional<double> sumBGL) {
  // Without sumBGL both amounts are the same number: 20 USD is stored as 20 and 20, so a foreign
  // record usually needs it given.
  Operation op(++data_.lastOperationId, date, Cp(descr), type,
               category.empty() ? 0 : CategoryId(category), sum, CurrencyId(currency),
               sumBGL.value_or(sum), "", kPaid, 0);
  op.lastModified = date;
  data_.operations.push_back(std::move(op));
  return *this;
}

DocumentBuilder& DocumentBuilder::Unpaid() {
  Last().paid = kUnpaid;
  return *this;
}

DocumentBuilder& DocumentBuilder::Notes(std::string_view notes) {
  Last().notes = Cp(notes);
  return *this;
}

DocumentBuilder& DocumentBuilder::Master(int32_t masterOpId) {
  Last().masterOpId = masterOpId;
  // The counter never goes down: Master(5) followed by Master(3) leaves it at 5.
  data_.lastMasterOpId = std::max(data_.lastMasterOpId, masterOpId);
  return *this;
}

DocumentBuilder& DocumentBuilder::Modified(DateTime lastModified) {
  Last().lastModified = lastModified;
  return *this;
}

int32_t DocumentBuilder::CategoryId(std::string_view name) const {
  // Stored names are already converted, so the sought name is converted too before bytes are
  // compared.
  const std::string bytes = Cp(name);
  for (const taliro::Category& c : data_.categories)
    if (c.name == bytes) return c.id;
  ADD_FAILURE() << "no category named " << name;
  return -1;
}

int32_t DocumentBuilder::CurrencyId(std::string_view code) const {
  // Answered before the search, so the base currency needs no Currency call.
  if (code == "BGL") return kBaseCurrencyId;
  const std::string bytes = Cp(code);
  for (const taliro::Currency& c : data_.currencies)
    if (c.name == bytes) return c.id;
  ADD_FAILURE() << "no currency " << code;
  return -1;
}

void DocumentBuilder::LoadInto(CTaliroDoc& doc) const {
  doc.DeleteContents();
  doc.Load(data_);
}

Operation& DocumentBuilder::Last() {
  if (data_.operations.empty()) {
    ADD_FAILURE() << "no record to change yet";
    // Gives the caller something valid to change after the failure is reported; no id is issued
    // for it.
    data_.operations.emplace_back();
  }
  return data_.operations.back();
}

}  // namespace taliro
