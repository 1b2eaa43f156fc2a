#pragma once
// The import of a bank statement: the file, the mapping step for CSV, the review, and the
// ticked lines added as one change batch.

#include "commands/ui/command_context.h"

namespace taliro {

class StatementCommands final : public CommandGroup {
 public:
  explicit StatementCommands(const CommandContext& context);

 private:
  void OnImportStatement();
};

}  // namespace taliro
