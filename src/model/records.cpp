/*
 * Fills the stored records and compares two operations. The texts arrive by value and are moved
 * into the fields, so the parameters must not be read afterwards.
 */
#include "model/records.h"

#include <bit>
#include <utility>

namespace taliro {

// The initialisers stand in the order the struct declares its fields, not that of the parameters,
// because C++ initialises members in declaration order whatever is written here.
Operation::Operation(int32_t id_, DateTime date_, Text descr_, int32_t type_, int32_t categoryId_,
                     double sum_, int32_t currencyId_, double sumBGL_, Text notes_, int32_t paid_,
                     int32_t masterOpId_)
    : id(id_),
      type(type_),
      categoryId(categoryId_),
      currencyId(currencyId_),
      paid(paid_),
      masterOpId(masterOpId_),
      date(date_),
      sum(sum_),
      sumBGL(sumBGL_),
      descr(std::move(descr_)),
      notes(std::move(notes_)) {}

void Operation::Set(DateTime date_, Text descr_, int32_t type_, int32_t categoryId_, double sum_,
                    int32_t currencyId_, double sumBGL_, Text notes_, int32_t paid_,
                    int32_t masterOpId_) {
  date = date_;
  descr = std::move(descr_);
  type = type_;
  categoryId = categoryId_;
  sum = sum_;
  currencyId = currencyId_;
  sumBGL = sumBGL_;
  notes = std::move(notes_);
  paid = paid_;
  masterOpId = masterOpId_;
}

bool operator==(const Operation& a, const Operation& b) {
  // Compares bit patterns, so a NaN equals the same NaN and 0.0 differs from -0.0; plain == would
  // answer the other way in both cases, and a round trip could lose a sign unnoticed.
  const auto same = [](double x, double y) {
    return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
  };
  return a.id == b.id && a.date == b.date && a.descr == b.descr && a.type == b.type &&
         a.categoryId == b.categoryId && same(a.sum, b.sum) && a.currencyId == b.currencyId &&
         same(a.sumBGL, b.sumBGL) && a.lastModified == b.lastModified && a.notes == b.notes &&
         a.paid == b.paid && a.masterOpId == b.masterOpId;
}

Category::Category(int32_t id_, std::string name_, int32_t parentId_)
    : id(id_), name(std::move(name_)), parentId(parentId_) {}

Currency::Currency(int32_t id_, std::string name_) : id(id_), name(std::move(name_)) {}

}  // namespace taliro
