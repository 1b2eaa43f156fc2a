#include "widgets/dialog_kit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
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
  std::vector<QPointer<QAbstractButton>> buttons(group.begin(), group.end());
  const auto follow = [buttons] {
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* b : buttons)
      if (b && (!stop || (b->isChecked() && !stop->isChecked()))) stop = b;
    for (QAbstractButton* b : buttons)
      if (b) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
  };
  for (QAbstractButton* b : group) QObject::connect(b, &QAbstractButton::toggled, b, follow);
  follow();
}

HelpTopics& DefaultHelpTopics() {
  static NullHelpTopics none;
  return g_helpTopics ? *g_helpTopics : none;
}

void SetDefaultHelpTopics(HelpTopics* topics) { g_helpTopics = topics; }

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
  if (in >> rest) return std::nullopt;
  return QRect(x, y, w, h);
}

std::string FormatPlacement(const QRect& rect) {
  std::ostringstream out;
  out << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height();
  return out.str();
}

QRect ClampToArea(const QRect& rect, const QRect& area) {
  QRect r(rect.topLeft(), rect.size().boundedTo(area.size()));
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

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
  restored_ = true;
  const auto stored = ParsePlacement(store_.GetString(kPlacementSection, key_, ""));
  if (!stored) return;
  const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
  QRect rect = *stored;
  if (screen) rect = ClampToArea(rect, screen->availableGeometry());
  rect.setSize(rect.size().expandedTo(window_.minimumSize()));
  if (window_.isMaximized()) {
    window_.setGeometry(rect);
    window_.showMaximized();
  } else {
    window_.setGeometry(rect);
  }
}

void DialogPlacement::Store() {
  const QRect normal = window_.isMaximized() ? window_.normalGeometry() : window_.geometry();
  if (normal.isValid()) store_.SetString(kPlacementSection, key_, FormatPlacement(normal));
}

}  // namespace taliro
