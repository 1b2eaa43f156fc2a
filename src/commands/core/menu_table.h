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
  // An on/off option of the options menu is this row alone: the setting its item flips (0 to
  // 1, anything else to 0) and is checked by (not 0), and its status-bar prompt. Its commands
  // are registered from here (OptionsCommands) and CommandString finds the prompt here.
  const IntSetting* toggle = nullptr;
  const char* prompt = nullptr;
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
