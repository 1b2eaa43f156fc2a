#pragma once
// Three-way merge of two copies of one register (ours and theirs) against the version both
// come from (the base), and two-way when no base is known. No Qt, no files: the window,
// taliro-cli merge and the recovery of an ended session all call this.
//
// Records, templates, categories and currencies are matched by id. Theirs never change id:
// what both sides made under one id (and differs) is kept, ours under a new id after both
// counters (a payment group under a new master number), and our new categories and currencies
// are first looked for among theirs by name (with the parent, for a category). The result
// holds ours' order with theirs' new ones after; its counters cover every id. A category or
// currency one side deleted stays while a record of the result names it. The plan's budgets
// are matched by (category, income), its occurrence records by (template, day); the base plan
// null merges the plans two-way whatever the document's base.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/document_data.h"
#include "model/plan.h"

namespace taliro {

enum class MergeSide { Ours, Theirs };

struct MergeConflict {
  enum class Kind { Operation, Category, Currency, Password, Template, Budget };
  Kind kind = Kind::Operation;
  int32_t id = 0;  // the record's id in ours (for a budget: the category id)
  // What each side holds; nullopt = deleted on that side. Only the member of `kind` is set.
  std::optional<Operation> oursOperation, theirsOperation;
  std::optional<Category> oursCategory, theirsCategory;
  std::optional<Currency> oursCurrency, theirsCurrency;
  std::optional<std::string> oursPassword, theirsPassword;
  std::optional<PlanTemplate> oursTemplate, theirsTemplate;
  std::optional<Budget> oursBudget, theirsBudget;
  MergeSide proposed = MergeSide::Ours;  // the later change; a change over a deletion
  MergeSide chosen = MergeSide::Ours;    // as the result holds it: proposed until ResolveMerge
};

// Of the operations: what the merge brings into ours, so what came from theirs.
struct MergeCounts {
  int added = 0;    // from theirs
  int changed = 0;  // from theirs
  int deleted = 0;  // by theirs (and our copies of an occurrence theirs posted too)

  friend bool operator==(const MergeCounts&, const MergeCounts&) = default;
};

struct MergeResult {
  bool related = true;  // false: no base and no record in common (not one register)
  // Some of ours got another id (a record, a payment group, a category, a currency or a
  // template): an undo history of ours no longer fits the result.
  bool renumbered = false;
  MergeCounts counts;
  std::vector<MergeConflict> conflicts;
  // The merged result with every conflict settled as its `proposed` side; ResolveMerge
  // settles them otherwise.
  DocumentData document;
  Plan plan;
};

// base null = two-way (nothing deleted; a record that differs is a conflict).
MergeResult MergeDocuments(const DocumentData* base, const DocumentData& ours,
                           const DocumentData& theirs, const Plan* basePlan = nullptr,
                           const Plan* oursPlan = nullptr, const Plan* theirsPlan = nullptr);

// The plan standing for a copy's companion that is missing: it says nothing about the plan,
// so it is taken as unchanged since the base (none known: empty, which a two-way merge never
// deletes by). An empty plan in its place would delete every template the base had.
inline Plan PlanOfCopyWithoutCompanion(const Plan* basePlan) {
  return basePlan != nullptr ? *basePlan : Plan();
}

// The merged document and plan with conflict i settled as choices[i].
void ResolveMerge(MergeResult& result, const std::vector<MergeSide>& choices);

// The common version of ours and theirs among the kept bases (file bytes, newest first), or
// nullopt when none is: the merge is then two-way. The newest version both can have come from
// by the program's own changes: no counter of either below the version's; every record of
// either at or below its record counter one the version holds, changed (if at all) no earlier
// than the version's own last change of it; and one of the records the version added since
// the older version kept still held as the version has it (a copy that never saw the version
// holds none of them), or, when none is kept or it added none, its newest record held as it
// is or deleted (not another record under its id: an edit of it is two-way). A version
// that fails is never a base: an older one, or two-way, deletes nothing it should not.
std::optional<DocumentData> FindMergeBase(const std::vector<std::string>& keptVersions,
                                          const DocumentData& ours, const DocumentData& theirs);

// The same, saying which of the kept versions it is (for the plan kept with it).
struct FoundBase {
  DocumentData document;
  size_t version = 0;  // index into keptVersions
};
std::optional<FoundBase> FindKeptBase(const std::vector<std::string>& keptVersions,
                                      const DocumentData& ours, const DocumentData& theirs);

}  // namespace taliro
