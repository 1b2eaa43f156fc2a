#pragma once
// A drop-down list that says when it opens and closes, so its owner can rebuild the entries
// just before they are shown.

#include <QComboBox>

namespace taliro {

class CCurrencyCombo final : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
  void hidePopup() override;

 signals:
  void PopupAboutToShow();
  void PopupHidden();
};

}  // namespace taliro
