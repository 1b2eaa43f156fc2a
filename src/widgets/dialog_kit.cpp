/*
 * Gives dialogs their shared colours, Tab behaviour, help lookup and remembered placement. The Tab
 * helpers leave work behind on the widgets: a button group recomputes its stop on toggles, and a
 * list gets an event filter that also watches the controls in its cells. Placement runs from the
 * window's first Show, which parses, clamps and applies the stored rectangle, to Hide, which
 * formats and stores the current one. The help topics are one process-wide pointer with a
 * do-nothing fallback.
 */
#include "widgets/dialog_kit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "model/settings_store.h"

namespace taliro {

namespace {
constexpr const char* kPlacementSection = "WindowPositions";
HelpTopics* g_helpTopics = nullptr;
}  // namespace

void ApplyFormColours(QWidget& form) {
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, QColor(120, 156, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  form.setPalette(palette);
  form.setAutoFillBackground(true);
  // Children inherit the palette: give the fields back the platform's own.
  const QPalette platform = QGuiApplication::palette();
  // The fields are looked up now, so call this after the form's controls exist; one added later is
  // not reached.
  for (QWidget* field : form.findChildren<QLineEdit*>()) field->setPalette(platform);
  for (QWidget* list : form.findChildren<QAbstractItemView*>()) list->setPalette(platform);
}

void NameGlyphButton(QAbstractButton& button, const QString& name) {
  button.setAccessibleName(name);
  if (button.toolTip().isEmpty()) button.setToolTip(name);
}

void NameHelpButton(QAbstractButton& button) {
  NameGlyphButton(button, QCoreApplication::translate("DialogKit", "помощ"));
}

void OneTabStop(const std::vector<QAbstractButton*>& group) {
  // The lambda outlives this call and may run after a button is destroyed; a QPointer then reads
  // as null and is skipped.
  std::vector<QPointer<QAbstractButton>> buttons(group.begin(), group.end());
  const auto follow = [buttons] {
    QAbstractButton* stop = nullptr;
    // Starts with the first live button and gives way only to a checked one: with the third of
    // three checked, the stop moves from the first to the third.
    for (QAbstractButton* b : buttons)
      if (b && (!stop || (b->isChecked() && !stop->isChecked()))) stop = b;
    for (QAbstractButton* b : buttons)
      if (b) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
  };
  // A switch toggles two buttons, but each run works from the current states, so the order of the
  // signals does not matter.
  for (QAbstractButton* b : group) QObject::connect(b, &QAbstractButton::toggled, b, follow);
  follow();
}

namespace {

// Lies over the list's viewport and draws the focus mark there while the list has the focus
// and no rows; the viewport repaints on every change of either, and this with it.
class EmptyListMark final : public QWidget {
 public:
  explicit EmptyListMark(QAbstractItemView& list) : QWidget(&list), list_(list) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QAbstractItemModel* model = list_.model();
    if (!list_.hasFocus() || (model && model->rowCount(list_.rootIndex()) > 0)) return;
    // The dotted frame the program's push buttons show with the focus.
    QPainter painter(this);
    painter.setPen(QPen(list_.palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence -3: at width
    // 100 the frame covers columns 2 to 97, two pixels clear on both sides.
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }

 private:
  QAbstractItemView& list_;
};

bool IsTab(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !(key.modifiers() & Qt::AltModifier);
}

// Owned by its list, as is the mark, so both go away with it.
class ListTabStop final : public QObject {
 public:
  explicit ListTabStop(QAbstractItemView& list)
      : QObject(&list), list_(list), mark_(new EmptyListMark(list)) {
    list_.setTabKeyNavigation(false);
    list_.installEventFilter(this);
    list_.viewport()->installEventFilter(this);
    // Controls already in cells are taken over here, later ones through ChildAdded.
    for (QObject* child : list_.viewport()->children()) Adopt(child);
    mark_->setGeometry(list_.viewport()->geometry());
    // The mark is a sibling of the viewport, so it must be raised above it and follow its
    // geometry.
    mark_->raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* viewport = list_.viewport();
    if (watched == viewport) {
      if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        mark_->setGeometry(viewport->geometry());
      if (event->type() == QEvent::ChildAdded) Adopt(static_cast<QChildEvent*>(event)->child());
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Qt takes a plain Tab out of the list itself; Ctrl+Tab and a Tab from a cell's control
    // are for this filter.
    if (!IsTab(key) || (watched == &list_ && !(key.modifiers() & Qt::ControlModifier)))
      return false;
    // Ctrl+Tab goes forward; Backtab, or Tab with Shift, goes back.
    Leave(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return true;
  }

 private:
  // A control in a cell: no Tab stop of its own.
  void Adopt(QObject* child) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == mark_) return;
    // Only the Tab bit is cleared, so a StrongFocus control still takes the focus by click.
    if (widget->focusPolicy() & Qt::TabFocus)
      widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
    widget->installEventFilter(this);
  }

  // Moves the focus to the list first, so that the step starts there and not at the cell's
  // control. The key sent carries no Ctrl, so this object's own filter lets it through to the list
  // instead of calling Leave again.
  void Leave(bool forward) {
    if (QApplication::focusWidget() != &list_) list_.setFocus(Qt::OtherFocusReason);
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(&list_, &tab);
  }

  QAbstractItemView& list_;
  EmptyListMark* mark_;
};

}  // namespace

void OneTabStop(QAbstractItemView& list) { new ListTabStop(list); }

HelpTopics& DefaultHelpTopics() {
  static NullHelpTopics none;
  return g_helpTopics ? *g_helpTopics : none;
}

// Only the pointer is kept: the object must outlive its use, and null brings back the fallback.
void SetDefaultHelpTopics(HelpTopics* topics) { g_helpTopics = topics; }

// Template number 258 gives "ID=0x00000102".
std::string PlacementKey(int templateId) {
  char key[32];
  std::snprintf(key, sizeof key, "ID=0x%08lx", static_cast<unsigned long>(templateId));
  return key;
}

std::optional<QRect> ParsePlacement(const std::string& text) {
  std::istringstream in(text);
  int x = 0, y = 0, w = 0, h = 0;
  if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
  std::string rest;
  // Anything but blanks after the fourth number refuses the whole value. Negative x and y are
  // accepted.
  if (in >> rest) return std::nullopt;
  return QRect(x, y, w, h);
}

std::string FormatPlacement(const QRect& rect) {
  std::ostringstream out;
  out << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height();
  return out.str();
}

// Shrinking first guarantees that moving is enough. In an area of 1000x800 at 0,0, a 300x900
// rectangle at 900,-50 becomes 300x800, moves left to x 700 and then down to y 0.
QRect ClampToArea(const QRect& rect, const QRect& area) {
  QRect r(rect.topLeft(), rect.size().boundedTo(area.size()));
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

QRect ClientArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  // Before a window is first shown its own frame is unknown: the main window's is a guess, but
  // a maximized one has no border, so no less than a usual frame.
  const int title = window.fontMetrics().height() + 10;
  QMargins frame(4, title, 4, 4);
  // The first other visible plain window supplies the frame; each side keeps the larger of its
  // border and the guess, so a side measured as 0 stays at 4.
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible() || other->windowType() != Qt::Window) continue;
    const QRect outer = other->frameGeometry(), inner = other->geometry();
    frame = QMargins(std::max(frame.left(), inner.left() - outer.left()),
                     std::max(frame.top(), inner.top() - outer.top()),
                     std::max(frame.right(), outer.right() - inner.right()),
                     std::max(frame.bottom(), outer.bottom() - inner.bottom()));
    break;
  }
  return screen->availableGeometry().marginsRemoved(frame);
}

QSize FitToScreen(const QWidget& window, QSize design) {
  const QRect area = ClientArea(window);
  // Without a screen the area is invalid and the design size stands. Width and height are limited
  // separately: 900x700 in an area of 800x760 gives 800x700.
  return area.isValid() ? design.boundedTo(area.size()) : design;
}

// Parented to the window, so the window reference holds; the store must outlive the window,
// because Hide still writes to it.
DialogPlacement::DialogPlacement(QWidget& window, SettingsStore& store, int templateId)
    : QObject(&window), window_(window), store_(store), key_(PlacementKey(templateId)) {
  window_.installEventFilter(this);
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Show && !restored_) Restore();
    if (event->type() == QEvent::Hide) Store();
  }
  return QObject::eventFilter(watched, event);
}

void DialogPlacement::Restore() {
  // Set before anything else, so a Show arriving while the geometry is applied cannot start a
  // second restore.
  restored_ = true;
  const auto stored = ParsePlacement(store_.GetString(kPlacementSection, key_, ""));
  if (!stored) return;
  const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
  QRect rect = *stored;
  if (screen) rect = ClampToArea(rect, ClientArea(window_));
  // Comes after the clamp, so the window's minimum size wins even over the screen area.
  rect.setSize(rect.size().expandedTo(window_.minimumSize()));
  if (window_.isMaximized()) {
    // Sets the normal rectangle before maximizing again, so that leaving the maximized state has
    // it to return to.
    window_.setGeometry(rect);
    window_.showMaximized();
  } else {
    window_.setGeometry(rect);
  }
}

void DialogPlacement::Store() {
  // A maximized window stores the size it would return to, not the full-screen one; an invalid
  // rectangle leaves the earlier value in place.
  const QRect normal = window_.isMaximized() ? window_.normalGeometry() : window_.geometry();
  if (normal.isValid()) store_.SetString(kPlacementSection, key_, FormatPlacement(normal));
}

}  // namespace taliro
