#pragma once
// A document for a test in a few lines: currencies, categories and records by name, ids issued
// in order from 1 and the counters set as the program would have left them.
//
//   const DocumentData data = DocumentBuilder()
//       .Currency("USD")
//       .Category("Храна")
//       .Category("Месо", "Храна")
//       .Record(Day(2024, 3, 1), "Пържоли", kExpense, "Месо", 20, "USD", 39.12)
//       .Unpaid()
//       .Build();
//
// Names and texts are UTF-8 as written in the test and stored as Windows-1251. A file's oddities
// (loops, lost parents, repeated ids) are no builder's business: such tests spell out their data.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/document_data.h"
#include "model/records.h"

namespace taliro {

class CTaliroDoc;

// Midnight of a day.
DateTime Day(int year, int month, int day);

class DocumentBuilder {
 public:
  DocumentBuilder& Currency(std::string_view code);
  // Under the category named parent (the first of that name), or at the top level for "".
  DocumentBuilder& Category(std::string_view name, std::string_view parent = "");
  // One paid record standing alone; category by name ("" = none, id 0), currency by code ("BGL"
  // = the base currency). sumBGL defaults to sum. lastModified is the record's date.
  DocumentBuilder& Record(DateTime date, std::string_view descr, int32_t type,
                          std::string_view category, double sum, std::string_view currency = "BGL",
                          std::optional<double> sumBGL = std::nullopt);
  // Change the record added last.
  DocumentBuilder& Unpaid();
  DocumentBuilder& Notes(std::string_view notes);
  // A payment of a multi-payment operation: the master number also raises lastMasterOpId.
  DocumentBuilder& Master(int32_t masterOpId);
  DocumentBuilder& Modified(DateTime lastModified);

  // Ids by name, for expectations (a failed look-up fails the test and gives -1).
  int32_t CategoryId(std::string_view name) const;
  int32_t CurrencyId(std::string_view code) const;

  const DocumentData& Build() const { return data_; }
  // Clears the document and loads the data, as opening a file does.
  void LoadInto(CTaliroDoc& doc) const;

 private:
  Operation& Last();

  DocumentData data_;
};

}  // namespace taliro
