#pragma once
// The document lock: the three states, the menu captions that go with them, and each step of
// the lock commands with the message it ends with. Typed passwords are wiped once used.

#include <string>

#include "model/prompter.h"
#include "model/wipe_secret.h"

namespace taliro {

class CTaliroDoc;

enum class LockState { Unprotected, Locked, Unlocked };
LockState LockStateOf(const CTaliroDoc& doc);

struct LockMenu {
  bool unlockEnabled = false;  // 32796
  std::string unlockText;      // UTF-8, with "&" and "\t"
  std::string protectText;     // 32850
};
LockMenu LockMenuFor(LockState state);

// What a lock command did: the message to show, and whether the view must rebuild its tree
// and refill its list.
struct LockOutcome {
  Message message;
  bool changed = false;
};

// 32796 on a locked document, after the password dialog's OK (the password is wiped).
LockOutcome UnlockWith(CTaliroDoc& doc, std::string& password);
// 32796 on an unlocked document. The document and its modified flag stay as they are.
LockOutcome LockAgain(CTaliroDoc& doc);
// 32850 on an unprotected document, after OK: protects it and locks it.
LockOutcome SetProtection(CTaliroDoc& doc, std::string& password);
// 32850 on a protected document, locked or not, after OK.
LockOutcome RemoveProtection(CTaliroDoc& doc, std::string& password);

// The set mode's check of the two fields, byte by byte.
bool PasswordsMatch(const std::string& first, const std::string& second);
Message PasswordsDifferMessage();

}  // namespace taliro
