/*
 * Carries out the lock commands on a document and pairs each outcome with the message to show. No
 * state is kept here: LockStateOf reads it from the document at each call, and LockMenuFor turns
 * it into captions. The commands that take a password wipe the caller's string whether or not it
 * was right, so another try needs newly typed text.
 */
#include "view/core/document_lock.h"

#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {
namespace {

Message Plain(const char* text, const char* caption) {
  return {text, caption, MsgButtons::Ok, MsgIcon::None};
}

Message WrongPassword() {
  return {Tr("DocumentLock", "Указаната парола не е валидна за този документ!"),
          Tr("DocumentLock", "Грешна парола"), MsgButtons::Ok, MsgIcon::Stop};
}

// Checks and wipes in one go, so no path keeps the typed text.
bool Check(CTaliroDoc& doc, std::string& password, CTaliroDoc::PasswordCheck mode) {
  // The result goes into a local because the password has to be read before WipeSecret destroys
  // it.
  const bool right = doc.CheckPassword(password, mode);
  WipeSecret(password);
  return right;
}

}  // namespace

LockState LockStateOf(const CTaliroDoc& doc) {
  // An empty password means unprotected whatever IsLocked says, so this test comes first.
  if (doc.Password().empty()) return LockState::Unprotected;
  return doc.IsLocked() ? LockState::Locked : LockState::Unlocked;
}

LockMenu LockMenuFor(LockState state) {
  switch (state) {
    case LockState::Unprotected:
      return {false, Tr("DocumentLock", "&Заключи\tF12"),
              Tr("DocumentLock", "Задаване на постоянна защита")};
    case LockState::Locked:
      return {true, Tr("DocumentLock", "Временно откл&ючване\tF12"),
              Tr("DocumentLock", "Премахване на постоянната защита")};
    case LockState::Unlocked:
      return {true, Tr("DocumentLock", "&Заключи\tF12"),
              Tr("DocumentLock", "Премахване на постоянната защита")};
  }
  // Reached only by a value outside the three enumerators: blank captions, unlocking disabled.
  return {};
}

LockOutcome UnlockWith(CTaliroDoc& doc, std::string& password) {
  // No other call on the document follows; the mode passed on is all that tells unlocking from
  // removing the protection. A wrong password leaves changed false, so the view is not rebuilt.
  if (!Check(doc, password, CTaliroDoc::PasswordCheck::Unlock)) return {WrongPassword(), false};
  return {Plain(TrC("DocumentLock", "Документът е временно отключен."),
                TrC("DocumentLock", "Временно достъпен!")),
          true};
}

// Asks for no password. changed is true because the view must refill its list: ApplyFilter gives a
// locked document no rows.
LockOutcome LockAgain(CTaliroDoc& doc) {
  doc.Lock();
  return {Plain(TrC("DocumentLock", "Документът беше заключен отново."),
                TrC("DocumentLock", "Заключен!")),
          true};
}

LockOutcome SetProtection(CTaliroDoc& doc, std::string& password) {
  doc.SetPassword(password);
  // Must come after SetPassword, which still needs the text.
  WipeSecret(password);
  doc.Lock();
  return {
      Plain(TrC("DocumentLock", "Документът е заключен. Запишете го, за да съхраните защитата!"),
            TrC("DocumentLock", "Успех")),
      true};
}

LockOutcome RemoveProtection(CTaliroDoc& doc, std::string& password) {
  if (!Check(doc, password, CTaliroDoc::PasswordCheck::RemovePassword))
    return {WrongPassword(), false};
  return {Plain(TrC("DocumentLock", "Документът вече не е защитен с парола."),
                TrC("DocumentLock", "Постоянно достъпен!")),
          true};
}

bool PasswordsMatch(const std::string& first, const std::string& second) { return first == second; }

Message PasswordsDifferMessage() {
  return {Tr("DocumentLock", "Двете пароли не съвпадат"), Tr("DocumentLock", "Грешка"),
          MsgButtons::Ok, MsgIcon::Stop};
}

}  // namespace taliro
