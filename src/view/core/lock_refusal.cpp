/*
 * Stands before a command that needs an unlocked document: an unlocked one passes without a
 * message, a locked one brings up a stop box naming F12.
 */
#include "view/core/lock_refusal.h"

#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {

Message LockRefusal() {
  return {Tr("LockRefusal", "Този документ е защитен с парола. Натиснете F12, за да го отключите!"),
          Tr("LockRefusal", "Заключен"), MsgButtons::Ok, MsgIcon::Stop};
}

bool RefuseIfLocked(const CTaliroDoc& doc, Prompter& prompter) {
  if (!doc.IsLocked()) return false;
  prompter.Show(LockRefusal());
  return true;
}

}  // namespace taliro
