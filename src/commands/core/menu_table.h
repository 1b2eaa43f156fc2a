#pragma once
// The main menu bar as one table, in the order the user sees it, so that it can be read
// against the list of commands at a glance. Texts are UTF-8 with "&" before the access
// letter and "\t" before the shortcut text.

#include <span>

#include "model/setting.h"

namespace taliro {

enum class MenuRow {
  Popup,  // opens a menu or sub-menu; its rows follow until the matching End
  End,
  Item,
  Separator,
  RecentFiles,  // stands for the recent-file list (or this text, disabled, while it is empty)
};

struct MenuEntry {
  MenuRow row;
  int id;             // 0 for popups, ends and separators
  const char* text;   // empty for ends and separators
  const char* owner;  // who handles the command
  // An option of the options menu is this row alone: its setting, its status-bar prompt and,
  // for one of a set of choices, the value it stands for. An on/off option (choice -1) flips
  // the setting (0 to 1, anything else to 0) and is checked while it is not 0; a choice writes
  // its value and is checked while the setting holds it. OptionsCommands registers the
  // commands from here and CommandString finds the prompt here.
  const IntSetting* setting = nullptr;
  const char* prompt = nullptr;
  int choice = -1;
};

std::span<const MenuEntry> MainMenuTable();

// The accelerator table: each of these works while the menus are closed. A command may have
// more than one key; the first is the one its menu text names.
struct Accelerator {
  const char* key;  // in QKeySequence's portable form
  int id;
};
std::span<const Accelerator> AcceleratorTable();

// The right-aligned item after the menus, which opens the program's web site.
const char* WebSiteCaption();

}  // namespace taliro
