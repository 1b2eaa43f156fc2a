/*
 * Switches the document between unprotected, locked and unlocked, asking for a password where one
 * is needed. Menu texts and handlers both start from LockStateOf, so no state is kept here. Each
 * completed action ends in Finish, which shows its outcome message; a cancelled password dialog
 * ends the command silently.
 */
#include "commands/ui/lock_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "view/core/document_lock.h"
#include "view/ui/password_dlg.h"
#include "widgets/dialog_runner.h"

namespace taliro {

LockCommands::LockCommands(const CommandContext& context) : CommandGroup(context) {
  const CTaliroDoc* doc = &ctx_.doc;
  ctx_.router.Register(
      cmd::kLock, CommandOwner::View, [this] { OnLock(); },
      [doc](CommandState& s) {
        LockMenu menu = LockMenuFor(LockStateOf(*doc));
        s.Enable(menu.unlockEnabled);
        s.SetText(std::move(menu.unlockText));
      });
  ctx_.router.Register(
      cmd::kPermanentLock, CommandOwner::View, [this] { OnProtection(); },
      [doc](CommandState& s) { s.SetText(LockMenuFor(LockStateOf(*doc)).protectText); });
}

// Writes password only on acceptance; twice selects the mode for setting a new password instead of
// entering the existing one.
bool LockCommands::AskPassword(bool twice, std::string& password) {
  CPasswordDlg dlg(twice ? PasswordMode::Set : PasswordMode::Enter, ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(dlg) != QDialog::Accepted) return false;
  password = dlg.TakePassword();
  return true;
}

void LockCommands::Finish(const LockOutcome& outcome) { ctx_.prompter.Show(outcome.message); }

void LockCommands::OnLock() {
  switch (LockStateOf(ctx_.doc)) {
    // Without protection there is nothing to lock or unlock, so no dialog opens.
    case LockState::Unprotected: return;
    case LockState::Unlocked: Finish(LockAgain(ctx_.doc)); return;
    case LockState::Locked: {
      std::string password;
      if (AskPassword(false, password)) Finish(UnlockWith(ctx_.doc, password));
      return;
    }
  }
}

void LockCommands::OnProtection() {
  std::string password;
  if (LockStateOf(ctx_.doc) == LockState::Unprotected) {
    if (AskPassword(true, password)) Finish(SetProtection(ctx_.doc, password));
  } else {
    // Covers both Locked and Unlocked: removing the protection asks for the password even when the
    // document is already unlocked.
    if (AskPassword(false, password)) Finish(RemoveProtection(ctx_.doc, password));
  }
}

}  // namespace taliro
