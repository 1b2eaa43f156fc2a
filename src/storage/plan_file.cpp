#include "storage/plan_file.h"

namespace taliro {

std::string PlanPathFor(const std::string& documentPath) { return documentPath + ".plan"; }

// Placeholder until the companion's reader and writer land.
PlanReadResult ReadPlanFile(const std::string&) { return {}; }
bool WritePlanFile(const std::string&, const Plan&, std::string&) { return true; }

}  // namespace taliro
