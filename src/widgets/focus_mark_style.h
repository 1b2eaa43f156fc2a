#pragma once
// The program's style: the platform's own, with one thing added. A push button with the
// keyboard focus shows a dotted frame inside its edge, picture buttons included; Fusion marks
// it only with an outline that looks like the default button's.

#include <QProxyStyle>

namespace taliro {

class FocusMarkStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

// Before the first widget is made.
void UseFocusMarks();

}  // namespace taliro
