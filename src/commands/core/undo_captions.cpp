/*
 * Builds the menu texts of undo and redo from a translated verb, the noun of the step when there
 * is one to name, and the shortcut after a tab. QT_TRANSLATE_NOOP only marks the literals for
 * extraction; the lookup happens in MenuText under the same "UndoCaptions" context, so the marks
 * and the lookups must keep that name in common.
 */
#include "commands/core/undo_captions.h"

#include "model/translate.h"

namespace taliro {

const char* UndoKindNoun(UndoKind kind) {
  switch (kind) {
    // Empty because MenuText leaves the noun out for this kind and shows the plain verb.
    case UndoKind::Auto: return "";
    case UndoKind::Add: return QT_TRANSLATE_NOOP("UndoCaptions", "добавянето");
    case UndoKind::Change: return QT_TRANSLATE_NOOP("UndoCaptions", "промяната");
    case UndoKind::Delete: return QT_TRANSLATE_NOOP("UndoCaptions", "изтриването");
    case UndoKind::MarkPaid:
      return QT_TRANSLATE_NOOP("UndoCaptions", "отбелязването като изплатени");
    case UndoKind::Import: return QT_TRANSLATE_NOOP("UndoCaptions", "импортирането");
    case UndoKind::StatementImport:
      return QT_TRANSLATE_NOOP("UndoCaptions", "импортирането на извлечението");
    case UndoKind::Categories: return QT_TRANSLATE_NOOP("UndoCaptions", "промяната в категориите");
    case UndoKind::Currencies: return QT_TRANSLATE_NOOP("UndoCaptions", "промяната във валутите");
    case UndoKind::SetProtection: return QT_TRANSLATE_NOOP("UndoCaptions", "заключването с парола");
    case UndoKind::RemoveProtection:
      return QT_TRANSLATE_NOOP("UndoCaptions", "премахването на паролата");
    case UndoKind::PlanPosting:
      return QT_TRANSLATE_NOOP("UndoCaptions", "записването на планираните операции");
    case UndoKind::Merge: return QT_TRANSLATE_NOOP("UndoCaptions", "сливането");
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // when a new kind lacks its case.
  return "";
}

namespace {

// For example, true with UndoKind::Import and the redo verb gives, untranslated, "Възс&танови
// импортирането\tCtrl+Y".
std::string MenuText(const char* verb, bool available, UndoKind kind, const char* key) {
  std::string text = Translated("UndoCaptions", verb);
  if (available && kind != UndoKind::Auto)
    text += " " + Translated("UndoCaptions", UndoKindNoun(kind));
  return text + "\t" + key;
}

}  // namespace

std::string UndoMenuText(bool available, UndoKind kind) {
  return MenuText(QT_TRANSLATE_NOOP("UndoCaptions", "Отм&ени"), available, kind, "Ctrl+Z");
}

std::string RedoMenuText(bool available, UndoKind kind) {
  return MenuText(QT_TRANSLATE_NOOP("UndoCaptions", "Възс&танови"), available, kind, "Ctrl+Y");
}

}  // namespace taliro
