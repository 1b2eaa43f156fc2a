#pragma once
// A menu that tells which item is highlighted, disabled ones included: a disabled item's
// prompt still says what the command would do. Qt highlights disabled items only when the
// style allows it, and then tells nobody, so the menu watches its own highlight.

#include <QMenu>
#include <QProxyStyle>

namespace taliro {

// Lets the highlight rest on disabled menu items.
class MenuStyle final : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

class PromptMenu final : public QMenu {
  Q_OBJECT
 public:
  // style: shared by every menu of the window, owned by it.
  PromptMenu(const QString& title, QStyle* style, QWidget* parent);

 signals:
  // The highlighted item changed; nullptr when none is (a separator, the pointer outside).
  void Highlighted(QAction* action);

 protected:
  bool event(QEvent* event) override;

 private:
  QAction* highlighted_ = nullptr;
};

}  // namespace taliro
