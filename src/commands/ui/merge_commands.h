#pragma once
// Merging another copy of the open register: the File menu's "Слей с друго копие ...", and the
// conflict copies sync programs leave beside a document, offered as it opens.

#include <string>

#include "commands/ui/command_context.h"
#include "storage/document_manager.h"

namespace taliro {

class MergeCommands final : public CommandGroup {
 public:
  explicit MergeCommands(const CommandContext& context);

  // Reads the copy at path and merges it into the document: a copy that cannot be read, one of
  // a newer version or one whose password is not given changes nothing (the user is told).
  // The copy is left where it is. True when merged.
  bool MergeCopy(const std::string& path);

 private:
  void OnMergeCopy();
};

// Asks about each conflict copy beside the document that opened, unless the user said not to
// ask about it again; "Слей" merges it as the menu item would, once a locked document is
// unlocked.
class ConflictCopyOffer final : public DocumentCompanion {
 public:
  ConflictCopyOffer(const CommandContext& context, MergeCommands& merge);

  void OnOpened(const std::string& path) override;

 private:
  bool UnlockedForMerge();

  CommandContext ctx_;
  MergeCommands& merge_;
};

}  // namespace taliro
