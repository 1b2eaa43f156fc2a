#pragma once
// Every dialog of the program, each made as it opens with what it needs, for what looks at them
// all: the layout and accessibility tests and taliro-dialog-shots. A new dialog added here is
// laid out, read aloud and photographed by each of them.

#include <QDialog>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace taliro {

class CTaliroDoc;
class Clock;
class DialogRunner;
class DirFileSystem;
class Prompter;
class Settings;
class SettingsStore;
struct SortClickState;

// What the dialogs are made with; the caller owns all of it and keeps it while they are open.
struct DialogParts {
  CTaliroDoc& doc;
  SettingsStore& store;
  Settings& settings;
  Prompter& prompter;
  DialogRunner& dialogs;
  const Clock& clock;
  SortClickState& clicks;
  DirFileSystem& files;
  std::string tipsFile;
  std::string folder;  // the one the folder chooser opens in
  // The window that a chooser opening over its caller covers (screen coordinates).
  QRect caller{100, 100, 500, 450};
};

struct ProgramDialog {
  const char* name;
  bool resizable;
  std::function<std::unique_ptr<QDialog>(DialogParts&)> make;
};

// The operation editor opens the document's first operation with several payments, else its
// first operation, else a new one; the statement dialogs open a small statement of their own.
std::vector<ProgramDialog> ProgramDialogs();

}  // namespace taliro
