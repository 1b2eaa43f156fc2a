#pragma once
// The about box: a black borderless box with the product name, the version lines and the
// maker's notice, closed by its one button.

#include <QDialog>

class QPushButton;

namespace taliro {

extern const char* const kMakerNotice;

namespace about_ids {
inline constexpr const char* kDialog = "100";
inline constexpr const char* kOk = "1";
}  // namespace about_ids

class CAboutDlg final : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPushButton* ok_ = nullptr;
};

}  // namespace taliro
