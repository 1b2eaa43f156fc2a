#pragma once
// The eleven buttons of the toolbar, left to right. Captions are UTF-8.

#include <span>

namespace taliro {

struct ToolbarButton {
  int image;  // index into the image strips
  int id;     // the command it runs
  const char* caption;
};

std::span<const ToolbarButton> ToolbarTable();

}  // namespace taliro
