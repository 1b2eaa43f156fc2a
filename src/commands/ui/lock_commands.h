#pragma once
// The document lock: unlock and lock again (F12), set and remove the protection.

#include <string>

#include "commands/ui/command_context.h"

namespace taliro {

struct LockOutcome;

class LockCommands final : public CommandGroup {
 public:
  explicit LockCommands(const CommandContext& context);

 private:
  void OnLock();        // 32796
  void OnProtection();  // 32850
  // False when the dialog is cancelled.
  bool AskPassword(bool twice, std::string& password);
  void Finish(const LockOutcome& outcome);
};

}  // namespace taliro
