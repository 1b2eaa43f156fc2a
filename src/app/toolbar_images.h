#pragma once
// The toolbar's pictures: two strips of thirteen 20 x 20 images, the normal one and the hot
// one shown while the pointer is over a button. Drawn by the program itself.

#include <QIcon>
#include <QImage>

namespace taliro {

inline constexpr int kToolbarImageSize = 20;
inline constexpr int kToolbarImageCount = 13;

// 260 x 20, transparent where nothing is drawn.
QImage ToolbarStrip(bool hot);
// Image index of both strips: the normal picture, and the hot one for the Active mode.
QIcon ToolbarIcon(int index);

}  // namespace taliro
