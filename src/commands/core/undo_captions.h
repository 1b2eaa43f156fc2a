#pragma once
// The texts of the undo and redo items, naming what they would take back or do again. UTF-8,
// with the access letters of the plain items, which no other item of the Edit menu uses.

#include <string>

#include "model/undo_history.h"

namespace taliro {

// "Отм&ени изтриването\tCtrl+Z"; the plain "Отм&ени\tCtrl+Z" when there is nothing to undo.
std::string UndoMenuText(bool available, UndoKind kind);
std::string RedoMenuText(bool available, UndoKind kind);
// What a step did, as the object of "отмени" / "възстанови": "изтриването".
const char* UndoKindNoun(UndoKind kind);

}  // namespace taliro
