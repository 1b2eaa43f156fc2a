#pragma once
// The filter by amount: a value, a tolerance and whether the value in BGL counts too. Nothing
// is remembered: it always opens with 0, 0 and the box off.

#include <QDialog>

#include "view/core/amount_filter.h"

class QCheckBox;

namespace taliro {

class CNumericEdit;
class Prompter;

namespace amount_filter_ids {
inline constexpr const char* kDialog = "147";
inline constexpr const char* kAmount = "1068";
inline constexpr const char* kTolerance = "1069";
inline constexpr const char* kWithBGL = "1070";
inline constexpr const char* kOk = "1";
inline constexpr const char* kCancel = "2";
}  // namespace amount_filter_ids

class CAmountFilterDlg final : public QDialog {
  Q_OBJECT
 public:
  CAmountFilterDlg(Prompter& prompter, QWidget* parent);

  // After OK.
  const AmountFilter& Filter() const { return filter_; }

 private:
  void OnOk();

  Prompter& prompter_;
  AmountFilter filter_;
  CNumericEdit* amount_ = nullptr;
  CNumericEdit* tolerance_ = nullptr;
  QCheckBox* withBGL_ = nullptr;
};

}  // namespace taliro
