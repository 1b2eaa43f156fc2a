#pragma once
// The plan's companion file beside the document: "home.tlr" -> "home.tlr.plan", UTF-8 JSON
// with a format version, written with the document's safe writer and given its mode.

#include <string>

#include "model/plan.h"

namespace taliro {

std::string PlanPathFor(const std::string& documentPath);

struct PlanReadResult {
  enum class Status {
    Missing,        // no companion: an empty plan
    Ok,             // read
    Damaged,        // not JSON, not a plan, a value out of range: reason says which
    Newer,          // written by a newer program: read-only for the plan
    OtherDocument,  // names another document: not applied
  };
  Status status = Status::Missing;
  Plan plan;
  std::string reason;  // UTF-8, for the message naming the file
};

PlanReadResult ReadPlanFile(const std::string& documentPath);
// Writes the companion (or leaves none when the plan is empty and none exists); its .bak
// beside the document's. False with error (UTF-8) when it could not.
bool WritePlanFile(const std::string& documentPath, const Plan& plan, std::string& error);

}  // namespace taliro
