#include "plans/core/plan_keeper.h"

namespace taliro {

PlanKeeper::PlanKeeper(DocumentManager& documents, Notice notice)
    : documents_(documents), notice_(std::move(notice)) {
  documents_.AddCompanion(this);
}

PlanKeeper::~PlanKeeper() { documents_.RemoveCompanion(this); }

// Placeholders until the companion lands.
bool PlanKeeper::Write(std::string&) { return true; }
void PlanKeeper::OnOpened(const std::string&) {}
void PlanKeeper::OnSaved(const std::string&, const std::string&, const std::string&) {}
void PlanKeeper::OnLeaving(const std::string&) { plan_ = Plan(); }

}  // namespace taliro
