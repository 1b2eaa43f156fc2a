#include "view/core/document_lock.h"

#include "model/taliro_doc.h"

namespace taliro {
namespace {

Message Plain(const char* text, const char* caption) {
  return {text, caption, MsgButtons::Ok, MsgIcon::None};
}

Message WrongPassword() {
  return {"Указаната парола не е валидна за този документ!", "Грешна парола", MsgButtons::Ok,
          MsgIcon::Stop};
}

// Checks and wipes in one go, so no path keeps the typed text.
bool Check(CTaliroDoc& doc, std::string& password, CTaliroDoc::PasswordCheck mode) {
  const bool right = doc.CheckPassword(password, mode);
  WipeSecret(password);
  return right;
}

}  // namespace

LockState LockStateOf(const CTaliroDoc& doc) {
  if (doc.Password().empty()) return LockState::Unprotected;
  return doc.IsLocked() ? LockState::Locked : LockState::Unlocked;
}

LockMenu LockMenuFor(LockState state) {
  switch (state) {
    case LockState::Unprotected: return {false, "&Заключи\tF12", "Задаване на постоянна защита"};
    case LockState::Locked:
      return {true, "Временно откл&ючване\tF12", "Премахване на постоянната защита"};
    case LockState::Unlocked: return {true, "&Заключи\tF12", "Премахване на постоянната защита"};
  }
  return {};
}

LockOutcome UnlockWith(CTaliroDoc& doc, std::string& password) {
  if (!Check(doc, password, CTaliroDoc::PasswordCheck::Unlock)) return {WrongPassword(), false};
  return {Plain("Документът е временно отключен.", "Временно достъпен!"), true};
}

LockOutcome LockAgain(CTaliroDoc& doc) {
  doc.Lock();
  return {Plain("Документът беше заключен отново.", "Заключен!"), true};
}

LockOutcome SetProtection(CTaliroDoc& doc, std::string& password) {
  doc.SetPassword(password);
  WipeSecret(password);
  doc.Lock();
  return {Plain("Документът е заключен. Запишете го, за да съхраните защитата!", "Успех"), true};
}

LockOutcome RemoveProtection(CTaliroDoc& doc, std::string& password) {
  if (!Check(doc, password, CTaliroDoc::PasswordCheck::RemovePassword))
    return {WrongPassword(), false};
  return {Plain("Документът вече не е защитен с парола.", "Постоянно достъпен!"), true};
}

bool PasswordsMatch(const std::string& first, const std::string& second) { return first == second; }

Message PasswordsDifferMessage() {
  return {"Двете пароли не съвпадат", "Грешка", MsgButtons::Ok, MsgIcon::Stop};
}

}  // namespace taliro
