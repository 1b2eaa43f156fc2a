/*
 * Declares the dialog for the column widths and the object names its widgets are given, by which
 * they can be found from outside.
 */
#pragma once
// The widths of the printed report's columns, in millimetres (dialog 144).

#include <QDialog>
#include <array>

#include "output/core/print_fields.h"

class QLineEdit;

namespace taliro {

class Prompter;
class Settings;

namespace print_fields_ids {
inline constexpr const char* kDialog = "144";
// The fields by the setting each one edits.
inline constexpr const char* kDateWidth = "DateWidth";
inline constexpr const char* kCategoryWidth = "CatWidth";
inline constexpr const char* kTypeWidth = "TypeWidth";
inline constexpr const char* kSumWidth = "SumWidth";
inline constexpr const char* kCurrencyWidth = "CurrWidth";
inline constexpr const char* kSumBGLWidth = "SumBGLWidth";
inline constexpr const char* kDescriptionWidth = "DescrWidth";
// In kPrintFieldOrder.
inline constexpr std::array<const char*, 7> kFields = {
    kDateWidth,     kCategoryWidth, kTypeWidth,       kSumWidth,
    kCurrencyWidth, kSumBGLWidth,   kDescriptionWidth};
inline constexpr const char* kStore = "1";
inline constexpr const char* kCancel = "2";
}  // namespace print_fields_ids

// Keeps references to the settings and the prompter, so both have to outlive the dialog.
class CPrintFieldsDlg final : public QDialog {
  Q_OBJECT
 public:
  CPrintFieldsDlg(Settings& settings, Prompter& prompter, QWidget* parent = nullptr);

 private:
  // Closes the dialog only when every width is accepted.
  void OnStore();

  Settings& settings_;
  Prompter& prompter_;
  // Not owned: the widget tree deletes the fields. The size has to match kFields, which is read
  // with the same index.
  std::array<QLineEdit*, kPrintFieldOrder.size()> fields_{};
};

}  // namespace taliro
