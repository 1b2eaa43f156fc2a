#pragma once
// The state of the caps, num and scroll lock keys for the status-bar indicators. Qt has no
// call for it: on X11 it is read from the keyboard extension's indicators; elsewhere the
// presses of the lock keys are counted from the moment the program started, with every lock
// assumed off at start.

#include <QObject>
#include <optional>

namespace taliro {

struct LockKeyState {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  bool operator==(const LockKeyState&) const = default;
};

// Nothing when the window system cannot tell.
std::optional<LockKeyState> ReadLockKeysFromWindowSystem();

// Watches the application's key and focus events and says when the state may have changed.
class LockKeyWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit LockKeyWatcher(QObject* parent = nullptr);
  LockKeyState State() const { return state_; }
  // True when the state comes from the window system rather than from counting presses.
  bool FromWindowSystem() const { return fromWindowSystem_; }

 signals:
  void Changed(taliro::LockKeyState state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reread();
  void Set(LockKeyState state);

  LockKeyState state_;
  bool fromWindowSystem_ = false;
};

}  // namespace taliro
