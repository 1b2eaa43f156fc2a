#pragma once
// Merging another copy of the open register: the File menu's "Слей с друго копие ...", and the
// conflict copies sync programs leave beside a document, offered as it opens.

#include <memory>
#include <string>

#include "commands/ui/command_context.h"
#include "model/plan.h"
#include "storage/document_manager.h"
#include "storage/ui_poster.h"

namespace taliro {

class PlanKeeper;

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
  // The merged plan written beside the document before the document takes its merge.
  bool KeepPlan(const Plan& merged);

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
