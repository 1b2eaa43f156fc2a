#pragma once
// The about box: a black borderless box with the product name, the version lines and the
// maker's notice, closed by its one button.

#include <QDialog>

class QPushButton;

namespace taliro {

extern const char* const kMakerNotice;

class CAboutDlg final : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Dialog units of the box's font, the way its layout was measured.
  QPoint DialogUnits(int x, int y) const;

  QPushButton* ok_ = nullptr;
};

}  // namespace taliro
