#pragma once
// The band along the top of the frame holding the toolbar: flat captioned buttons of one
// size behind a gripper. When the window is narrower than the buttons, they wrap onto
// further rows instead of hiding in an overflow menu.

#include <QWidget>
#include <vector>

class QAction;
class QToolButton;

namespace taliro {

class FlowLayout;

class ToolbarBand final : public QWidget {
  Q_OBJECT
 public:
  explicit ToolbarBand(QWidget* parent = nullptr);

  // Adds a button for the action; the action's text is the caption, its icon the image.
  QToolButton* AddButton(QAction* action);
  // Gives every button the size of the widest caption (within the width limits).
  void EqualizeButtons();
  int RowCount() const;
  const std::vector<QToolButton*>& Buttons() const { return buttons_; }

  static constexpr int kMinButtonWidth = 20;
  static constexpr int kMaxButtonWidth = 150;
  static constexpr int kGripperWidth = 10;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FlowLayout* flow_ = nullptr;
  std::vector<QToolButton*> buttons_;
};

}  // namespace taliro
