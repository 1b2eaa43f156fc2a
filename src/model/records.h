#pragma once
// The three stored record kinds. Strings are Windows-1251 bytes, compared byte by byte; an
// operation's texts are Text, because a register holds two per operation.

#include <cstdint>
#include <string>

#include "model/date_time.h"
#include "model/text.h"

namespace taliro {

inline constexpr int32_t kIncome = 1;
inline constexpr int32_t kExpense = 2;
inline constexpr int32_t kPaid = 1;  // any other value is unpaid
inline constexpr int32_t kUnpaid = 0;
inline constexpr int32_t kBaseCurrencyId = 0;
// What a currency look-up by name answers for a code no currency has.
inline constexpr int32_t kUnknownCurrencyId = -1;

// One payment line; the payments of one operation share masterOpId > 0. The fields are not in
// the file's order so that they pack tighter: a register holds a million of these.
struct Operation {
  int32_t id = 0;
  int32_t type = 0;
  int32_t categoryId = 0;
  int32_t currencyId = 0;
  int32_t paid = 0;
  int32_t masterOpId = 0;
  DateTime date;
  DateTime lastModified;
  double sum = 0.0;
  double sumBGL = 0.0;
  Text descr;
  Text notes;

  Operation() = default;
  // lastModified stays at 0.0 valid; the caller sets it.
  Operation(int32_t id, DateTime date, Text descr, int32_t type, int32_t categoryId, double sum,
            int32_t currencyId, double sumBGL, Text notes, int32_t paid, int32_t masterOpId);

  // Every field but id and lastModified.
  void Set(DateTime date, Text descr, int32_t type, int32_t categoryId, double sum,
           int32_t currencyId, double sumBGL, Text notes, int32_t paid, int32_t masterOpId);

  bool IsIncome() const { return type == kIncome; }
  bool IsPaid() const { return paid == kPaid; }

  // Every field equal (floats and dates bit-exact): for round trips, not a rule of the program.
  friend bool operator==(const Operation&, const Operation&);
};

struct Category {
  int32_t id = 0;
  std::string name;
  int32_t parentId = 0;  // 0 = top level

  Category() = default;
  Category(int32_t id, std::string name, int32_t parentId);
  void Set(std::string newName) { name = std::move(newName); }

  friend bool operator==(const Category&, const Category&) = default;
};

struct Currency {
  int32_t id = 0;  // never 0: 0 is the base currency, which is never stored
  std::string name;

  Currency() = default;
  Currency(int32_t id, std::string name);
  void Set(std::string newName) { name = std::move(newName); }

  friend bool operator==(const Currency&, const Currency&) = default;
};

}  // namespace taliro
