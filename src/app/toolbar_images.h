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
// The pictures of a disabled button: the normal strip in pale grey.
QImage DisabledToolbarStrip();
// Image index of the strips: the normal picture, the hot one for the Active mode and the
// pale one for the Disabled mode.
QIcon ToolbarIcon(int index);

}  // namespace taliro
