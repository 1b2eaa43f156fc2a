/*
 * Keeps one cached lock-key state and emits Changed only when a new value differs from it. The
 * constructor asks the window system once, and the answer settles for the watcher's lifetime
 * whether later events re-read the state or flip one lock per press. An event filter on the whole
 * application drives both ways, and both end in Set.
 */
#include "app/lock_keys.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace taliro {

LockKeyWatcher::LockKeyWatcher(QObject* parent) : QObject(parent) {
  if (const auto state = ReadLockKeysFromWindowSystem()) {
    fromWindowSystem_ = true;
    state_ = *state;
  }
  if (qApp) qApp->installEventFilter(this);
}

void LockKeyWatcher::Set(LockKeyState state) {
  if (state == state_) return;
  state_ = state;
  emit Changed(state_);
}

void LockKeyWatcher::Reread() {
  if (!fromWindowSystem_) return;
  // A failed read keeps the last known state; counting does not take over.
  if (const auto state = ReadLockKeysFromWindowSystem()) Set(*state);
}

bool LockKeyWatcher::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Every key event passes several objects; the window's own delivery is enough.
      if (!watched->isWindowType()) break;
      const auto* key = static_cast<QKeyEvent*>(event);
      const int code = key->key();
      if (code != Qt::Key_CapsLock && code != Qt::Key_NumLock && code != Qt::Key_ScrollLock) break;
      if (fromWindowSystem_) {
        Reread();
      } else if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        // Repeats of a held key are left out: caps off, then one long press, gives on, however
        // many repeats arrive.
        LockKeyState next = state_;
        if (code == Qt::Key_CapsLock) next.caps = !next.caps;
        if (code == Qt::Key_NumLock) next.num = !next.num;
        if (code == Qt::Key_ScrollLock) next.scroll = !next.scroll;
        Set(next);
      }
      break;
    }
    case QEvent::ApplicationActivate:
    case QEvent::WindowActivate:
      // The keys may have been pressed in another program meanwhile.
      Reread();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace taliro
