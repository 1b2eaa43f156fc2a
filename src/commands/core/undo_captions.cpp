#include "commands/core/undo_captions.h"

namespace taliro {

const char* UndoKindNoun(UndoKind kind) {
  switch (kind) {
    case UndoKind::Auto: return "";
    case UndoKind::Add: return "добавянето";
    case UndoKind::Change: return "промяната";
    case UndoKind::Delete: return "изтриването";
    case UndoKind::MarkPaid: return "отбелязването като изплатени";
    case UndoKind::Import: return "импортирането";
    case UndoKind::StatementImport: return "импортирането на извлечението";
    case UndoKind::Categories: return "промяната в категориите";
    case UndoKind::Currencies: return "промяната във валутите";
    case UndoKind::SetProtection: return "заключването с парола";
    case UndoKind::RemoveProtection: return "премахването на паролата";
  }
  return "";
}

namespace {

std::string Text(const char* verb, bool available, UndoKind kind, const char* key) {
  std::string text = verb;
  if (available && kind != UndoKind::Auto) text += std::string(" ") + UndoKindNoun(kind);
  return text + "\t" + key;
}

}  // namespace

std::string UndoMenuText(bool available, UndoKind kind) {
  return Text("Отм&ени", available, kind, "Ctrl+Z");
}

std::string RedoMenuText(bool available, UndoKind kind) {
  return Text("Възс&танови", available, kind, "Ctrl+Y");
}

}  // namespace taliro
