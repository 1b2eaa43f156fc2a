#pragma once
// The one table from the system's error numbers to the reasons we give the user (UTF-8).
// The same number reads differently for what failed: a missing file on opening, a missing
// folder on saving.

#include <string>

namespace taliro {

enum class FileAction {
  Open,  // reading a document, a mark, a stream
  Save,  // creating or replacing a file
};

// Our own wording for the errors a save or an open meets; the system's text, after a
// Bulgarian lead, for the rest. No full stop at the end: it goes inside a sentence.
std::string SystemErrorReason(int error, FileAction action);

// What a path names when it is not an ordinary file.
enum class SpecialFile { Folder, Pipe, Device, Socket, Other };

// "това е устройство, а не обикновен файл": the same form as the reasons above.
std::string SpecialFileReason(SpecialFile kind);

}  // namespace taliro
