// Kept apart: X11's headers define macros (KeyPress, None, Bool) that clash with Qt's names.
#include <QGuiApplication>

#include "app/lock_keys.h"

#if defined(TALIRO_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace taliro {

std::optional<LockKeyState> ReadLockKeysFromWindowSystem() {
#if defined(TALIRO_HAVE_X11) && QT_CONFIG(xcb)
  // Null on a platform other than xcb, such as wayland, even when X11 support is compiled in.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  const auto indicator = [display](const char* name, bool& known) {
    // True looks up existing atoms only: a name the server does not know gives 0, and the lock
    // counts as unknown.
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) {
      known = false;
      return false;
    }
    return on != False;
  };
  bool known = true;
  LockKeyState state;
  state.caps = indicator("Caps Lock", known);
  state.num = indicator("Num Lock", known);
  state.scroll = indicator("Scroll Lock", known);
  // One unknown lock discards all three, so a read state is never partly a guess.
  if (!known) return std::nullopt;
  return state;
#else
  return std::nullopt;
#endif
}

}  // namespace taliro
