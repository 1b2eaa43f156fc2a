/*
 * Signals before the list opens and after it has closed.
 */
#include "widgets/currency_combo.h"

namespace taliro {

void CCurrencyCombo::showPopup() {
  emit PopupAboutToShow();
  QComboBox::showPopup();
}

void CCurrencyCombo::hidePopup() {
  QComboBox::hidePopup();
  emit PopupHidden();
}

}  // namespace taliro
