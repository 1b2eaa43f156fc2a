#pragma once
// Merging another copy of the open register: the File menu's "Слей с друго копие ...", and the
// conflict copies sync programs leave beside a document, offered as it opens.

#include <memory>
#include <optional>
#include <string>

#include "commands/ui/command_context.h"
#include "model/plan.h"
#include "storage/document_manager.h"
#include "storage/ui_poster.h"

namespace taliro {

class PlanKeeper;
struct MergePlans;

// The plans of a merge of the copy at copyPath into the open document: ours the keeper's,
// theirs the copy's companion (copyPath + ".plan"), base the plan kept with the document's base
// (none: two-way). A companion that is missing, or the very plan the keeper holds (the window's
// own write), says nothing of theirs: the plan is left as ours. The merged plan is written
// beside the document through the keeper before the document takes its merge.
class CopyPlans {
 public:
  // copyLastOperationId: the copy's last issued id; its companion's postings above it never
  // reached the copy and are forgotten, so that none of the copy's own ids passes for one.
  CopyPlans(PlanKeeper* keeper, Prompter& prompter, const std::string& copyPath,
            int32_t copyLastOperationId, std::optional<Plan> basePlan);
  CopyPlans(const CopyPlans&) = delete;
  CopyPlans& operator=(const CopyPlans&) = delete;

  // Empty (no plans merged) without a keeper, while its plan is read-only, or when the copy's
  // companion cannot be read.
  MergePlans Sides();
  // Why the copy's companion was not merged (UTF-8, for the status bar), or empty.
  const std::string& Note() const { return note_; }

 private:
  bool Keep(const Plan& merged);

  PlanKeeper* keeper_;
  Prompter& prompter_;
  std::optional<Plan> base_;
  Plan theirs_;
  bool merged_ = false;
  std::string note_;
};

class MergeCommands final : public CommandGroup {
 public:
  // plans: the open document's plan, merged with the copy's companion when it has one.
  explicit MergeCommands(const CommandContext& context, PlanKeeper* plans = nullptr);

  // Reads the copy at path and merges it into the document: a copy that cannot be read, one of
  // a newer version or one whose password is not given changes nothing (the user is told).
  // The copy is left where it is. True when merged.
  bool MergeCopy(const std::string& path);

 private:
  void OnMergeCopy();

  PlanKeeper* plans_;
};

// Asks about each conflict copy beside the document that opened, unless the user said not to
// ask about it again or it was merged; "Слей" merges it as the menu item would, once a locked
// document is unlocked. Asked once the opening is over (through poster), over the window, while
// that document is still the one open.
class ConflictCopyOffer final : public DocumentCompanion {
 public:
  ConflictCopyOffer(const CommandContext& context, MergeCommands& merge, UiPoster& poster);

  void OnOpened(const std::string& path) override;
  // The questions themselves, at once.
  void Offer(const std::string& path);

 private:
  bool UnlockedForMerge();

  CommandContext ctx_;
  MergeCommands& merge_;
  UiPoster& poster_;
  // The posted offers ask it, in case the offer is gone by then.
  std::shared_ptr<ConflictCopyOffer*> self_ = std::make_shared<ConflictCopyOffer*>(this);
};

}  // namespace taliro
