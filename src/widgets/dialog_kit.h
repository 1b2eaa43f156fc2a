#pragma once
// What every dialog shares: the form colours, the "?" button's help topics, and for the
// resizable ones the placement kept in "WindowPositions".

#include <QObject>
#include <QRect>
#include <optional>
#include <string>

class QAbstractButton;
class QAbstractItemView;
class QWidget;

namespace taliro {

class SettingsStore;

// RGB(120,156,192) behind the form and its static texts, black texts; edit fields and lists
// keep the platform's colours.
void ApplyFormColours(QWidget& form);

// Radio buttons of one choice are one Tab stop, the checked button (the first when none is);
// the arrow keys move within the group.
void OneTabStop(const std::vector<QAbstractButton*>& group);
// A list or table is one Tab stop too: the arrow keys move inside it, Tab, Shift+Tab and
// Ctrl+Tab leave it, also from a control shown in one of its cells (which the arrows and a click
// still reach), and with the focus and no rows it shows the focus mark over its empty area.
void OneTabStop(QAbstractItemView& list);

// A button that shows a glyph ("?", "...") is read by what it does: the name and, when it has
// none yet, the tooltip.
void NameGlyphButton(QAbstractButton& button, const QString& name);
// "помощ", the name of every "?" button.
void NameHelpButton(QAbstractButton& button);

// Opens the help page of a topic ("help.chm::/cat_elem.htm"). Without help pages nothing
// happens, as with a missing help file.
class HelpTopics {
 public:
  virtual ~HelpTopics() = default;
  virtual void ShowTopic(const std::string& topic) = 0;
};
class NullHelpTopics final : public HelpTopics {
 public:
  void ShowTopic(const std::string&) override {}
};
// The one the program uses until help pages are installed (never null).
HelpTopics& DefaultHelpTopics();
void SetDefaultHelpTopics(HelpTopics* topics);

// The settings key of a dialog's placement: "ID=0x%08lx" of its template number.
std::string PlacementKey(int templateId);
// "x y width height" as stored; nothing for a value that does not read as four numbers with a
// positive size.
std::optional<QRect> ParsePlacement(const std::string& text);
std::string FormatPlacement(const QRect& rect);
// Moves (and if need be shrinks) a rectangle into the visible area.
QRect ClampToArea(const QRect& rect, const QRect& area);

// What a window's client area may take of the available area of its screen: the room its
// frame takes is left out (the main window's frame where it is known, else a usual one).
QRect ClientArea(const QWidget& window);
// A window's design size, less where the screen's available area is smaller.
QSize FitToScreen(const QWidget& window, QSize design);

// Restores a window's normal placement when it is first shown and stores it when it is hidden.
class DialogPlacement final : public QObject {
 public:
  DialogPlacement(QWidget& window, SettingsStore& store, int templateId);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Restore();
  void Store();
  QWidget& window_;
  SettingsStore& store_;
  std::string key_;
  bool restored_ = false;
};

}  // namespace taliro
