#pragma once
// The widths of the printed report's columns, in millimetres (dialog 144).

#include <QDialog>
#include <array>

#include "output/core/print_fields.h"

class QLineEdit;

namespace taliro {

class Prompter;
class Settings;

inline constexpr const char* kPrintFieldsDlgName = "144";
// The fields by the setting each one edits, in kPrintFieldOrder.
inline constexpr std::array<const char*, 7> kPrintFieldNames = {
    "DateWidth", "CatWidth", "TypeWidth", "SumWidth", "CurrWidth", "SumBGLWidth", "DescrWidth"};
inline constexpr const char* kPrintFieldsOk = "IDOK";
inline constexpr const char* kPrintFieldsCancel = "IDCANCEL";

class CPrintFieldsDlg final : public QDialog {
  Q_OBJECT
 public:
  CPrintFieldsDlg(Settings& settings, Prompter& prompter, QWidget* parent = nullptr);

 private:
  void OnStore();

  Settings& settings_;
  Prompter& prompter_;
  std::array<QLineEdit*, kPrintFieldOrder.size()> fields_{};
};

}  // namespace taliro
