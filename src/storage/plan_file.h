#pragma once
// The plan's companion file beside the document: "home.tlr" -> "home.tlr.plan", UTF-8 JSON
// with a format version, written with the document's safe writer and given its mode.
//
//   {"taliroPlan": 1, "document": "home.tlr", "lastTemplateId": 1,
//    "templates": [{"id": 1, "descr": "Наем", "type": "expense", "categoryId": 4,
//                   "notes": "", "payments": [{"sum": 450.0, "currencyId": 0,
//                   "currency": "BGL", "rate": 0.0, "paid": true}],
//                   "rule": {"every": "month", "interval": 1, "monthDay": "day", "day": 5,
//                            "nth": 1, "weekday": 1, "weekend": "keep",
//                            "first": "2026-01-05", "end": "never", "times": 0,
//                            "until": null},
//                   "autoPost": false, "lastModified": "2026-01-04T17:20:00"}],
//    "budgets": [{"categoryId": 7, "income": false, "period": "month", "amountBGL": 400.0}],
//    "records": [{"templateId": 1, "day": "2026-01-05", "skipped": false,
//                 "operationIds": [101]}]}
//
// Every key is read strictly: a missing one, a wrong type or a value out of range makes the
// file Damaged with a reason naming the key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/date_time.h"
#include "model/plan.h"

namespace taliro {

class FileCalls;

inline constexpr int kPlanFormatVersion = 1;
// A plan of decades of daily occurrences stays far below this.
inline constexpr uint64_t kLargestPlanFile = uint64_t{64} << 20;

std::string PlanPathFor(const std::string& documentPath);

struct PlanReadResult {
  enum class Status {
    Missing,        // no companion: an empty plan
    Ok,             // read
    Damaged,        // not JSON, not a plan, a value out of range: reason says which
    Newer,          // written by a newer program: read-only for the plan
    OtherDocument,  // names another document: not applied (plan holds what it says)
  };
  Status status = Status::Missing;
  Plan plan;
  std::string reason;  // UTF-8, for the message naming the file
};

PlanReadResult ReadPlanFile(const std::string& documentPath);

// The companion's text for a document of that file name, and the reading of such a text
// (what ReadPlanFile does with the file's bytes).
std::string PlanFileText(const Plan& plan, const std::string& documentName);
PlanReadResult ParsePlanText(std::string_view text, const std::string& documentName);

struct PlanWriting {
  // The document's "BackupDir" (empty: beside the document): the companion's .bak goes beside
  // the document's.
  std::string backupDir;
  // Names a damaged companion moved aside; the system clock's when not given.
  std::optional<DateTime> now;
  // Tests make the disk fail here.
  FileCalls* calls = nullptr;
};

struct PlanWriteResult {
  bool written = false;     // the companion holds the plan (or none is needed)
  std::string error;        // why not (UTF-8)
  std::string backupError;  // the .bak could not be written; the companion itself was
  std::string movedAside;   // where a damaged companion went before the new one was written
};

// Writes the companion (or leaves none when the plan is empty and none exists), never
// through a link, with the document's permissions; its .bak beside the document's. A damaged
// companion is renamed to "NAME.plan.damaged-YYYY-MM-DD" first; one of a newer program or of
// another document is never written over.
PlanWriteResult WritePlanFile(const std::string& documentPath, const Plan& plan,
                              const PlanWriting& how);
// The same, the .bak beside the document. False with error (UTF-8) when it could not.
bool WritePlanFile(const std::string& documentPath, const Plan& plan, std::string& error);

}  // namespace taliro
