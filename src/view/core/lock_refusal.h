#pragma once
// The refusal of every command that changes or reveals records while the document is locked.

#include "model/prompter.h"

namespace taliro {

class CTaliroDoc;

Message LockRefusal();

// Shows the refusal and answers true when the document is locked: the caller then stops.
bool RefuseIfLocked(const CTaliroDoc& doc, Prompter& prompter);

}  // namespace taliro
