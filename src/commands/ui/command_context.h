#pragma once
// What a group of commands works with. Everything is owned elsewhere (by the application); a
// group keeps these references and registers its commands with the router when it is made.

#include "model/settings.h"

class QWidget;

namespace taliro {

class CTaliroDoc;
class CTaliroView;
class Clock;
class CommandRouter;
class DialogRunner;
class DocumentManager;
class Prompter;
struct SortClickState;

struct CommandContext {
  CTaliroDoc& doc;
  DocumentManager& documents;
  Prompter& prompter;
  DialogRunner& dialogs;
  SettingsStore& store;
  const Clock& clock;
  CommandRouter& router;
  CTaliroView& view;
  SortClickState& typedSortClicks;  // for every list a dialog sorts by its columns' types
  QWidget* window;                  // the parent of the dialogs the commands open
};

// A group of commands: registers its ids, handlers and update functions in its constructor.
class CommandGroup {
 public:
  explicit CommandGroup(const CommandContext& context) : ctx_(context), settings_(context.store) {}
  virtual ~CommandGroup() = default;
  CommandGroup(const CommandGroup&) = delete;
  CommandGroup& operator=(const CommandGroup&) = delete;

 protected:
  CommandContext ctx_;
  Settings settings_;  // over ctx_.store
};

}  // namespace taliro
