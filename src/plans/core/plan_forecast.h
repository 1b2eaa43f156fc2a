#pragma once
// What a forecast takes from the plan: the payment lines of the occurrences still to come, as
// plain records, for the report by category (whose feature never reads the plan's rules).

#include <string>
#include <vector>

#include "model/plan.h"
#include "model/records.h"

namespace taliro {

class CTaliroDoc;

// The payment lines of every occurrence in [from, to], in template order and then by day, as
// posting would make them (ids not given). Occurrences already skipped, or posted with their
// operations in doc, are left out: those are in the register already. A template that cannot be
// posted (its category missing, ...) is left out, as it is not posted either.
std::vector<Operation> PlannedOperations(const Plan& plan, const CTaliroDoc& doc, PlanDay from,
                                         PlanDay to);
// What a forecast to the day `to` adds: the lines from tomorrow (the document's clock) on.
std::vector<Operation> ForecastOperations(const Plan& plan, const CTaliroDoc& doc, DateTime to);

// The plan of the document at documentPath as a command without a window reads it for a report:
// a missing companion is an empty plan; one that cannot be read, names another document or is
// damaged is an empty plan too, with note (UTF-8) naming the file and the reason. A newer
// program's companion is read as far as it goes.
Plan PlanForReading(const std::string& documentPath, std::string& note);

}  // namespace taliro
