#pragma once
// Routes a command to its owner and asks the owner how its menu item and button look.
// Owners are asked in a fixed order (the view, then the document, then the frame, then the
// application) and the first one that handles the command wins. A command nobody handles is
// disabled, so the menu can list every command before its owner exists.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace taliro {

enum class CommandOwner { View, Document, Frame, App };
inline constexpr int kCommandOwnerCount = 4;

// What an update function may set; untouched fields keep the item as the menu describes it.
struct CommandState {
  bool enabled = true;
  std::optional<bool> checked;
  std::optional<std::string> text;  // UTF-8, with the "&" and "\t" of a menu text

  void Enable(bool on) { enabled = on; }
  void SetCheck(bool on) { checked = on; }
  void SetText(std::string value) { text = std::move(value); }
};

using CommandHandler = std::function<void()>;
using UpdateHandler = std::function<void(CommandState&)>;

class CommandRouter {
 public:
  // Replaces what the owner registered for the id before.
  void Register(int id, CommandOwner owner, CommandHandler run, UpdateHandler update = {});
  void Unregister(int id, CommandOwner owner);

  bool HasHandler(int id) const;
  CommandState Update(int id) const;
  // Runs the command unless nobody handles it or its update function disables it (a shortcut
  // must not run what its menu item would show disabled). False when nothing ran.
  bool Dispatch(int id);

 private:
  struct Entry {
    CommandHandler run;
    UpdateHandler update;
  };
  using Slots = std::array<std::optional<Entry>, kCommandOwnerCount>;
  const Entry* Find(int id) const;

  std::map<int, Slots> handlers_;
};

}  // namespace taliro
