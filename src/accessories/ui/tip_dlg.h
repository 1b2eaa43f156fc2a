#pragma once
// The tip of the day (dialog 104): a white panel with the light bulb and "Знаете ли, че ...",
// the tip, the start-up check box, "&Следващия" and "&Затвори". The rules are TipOfTheDay's.

#include <QDialog>
#include <QFrame>
#include <memory>
#include <string>

#include "model/settings.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace taliro {

class Prompter;
class TipOfTheDay;

namespace tip_ids {
inline constexpr const char* kDialog = "104";
inline constexpr const char* kPanel = "1000";
inline constexpr const char* kShowAtStartUp = "1001";
inline constexpr const char* kNext = "1002";
inline constexpr const char* kTip = "1004";
inline constexpr const char* kClose = "1";
}  // namespace tip_ids

// Bitmap 103: our own light bulb, 40 x 53 pixels.
QPixmap LightBulbPicture();

class CTipDlg final : public QDialog {
  Q_OBJECT
 public:
  CTipDlg(SettingsStore& store, Prompter& prompter, const std::string& tipsPath, QWidget* parent);
  ~CTipDlg() override;

  QString TipText() const;

 private:
  void OnNext();
  void OnClose();

  Settings settings_;
  Prompter& prompter_;
  std::unique_ptr<TipOfTheDay> tips_;
  QLabel* tip_ = nullptr;
  QCheckBox* startUp_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace taliro
