#pragma once
// The password dialog. Set mode ("Заключване") asks twice and accepts only two equal texts,
// an empty one too; enter mode ("Отключване") asks once. The password is handed over once
// and the fields are emptied then; it is never shown or logged.

#include <QDialog>
#include <string>

class QPushButton;

namespace taliro {

class CNumericEdit;
class Prompter;

namespace password_ids {
inline constexpr const char* kDialog = "138";
inline constexpr const char* kPassword = "1001";
inline constexpr const char* kRepeat = "1002";
inline constexpr const char* kOk = "1";
inline constexpr const char* kCancel = "2";
}  // namespace password_ids

enum class PasswordMode {
  Set,    // protecting a document: two fields that must agree
  Enter,  // unlocking, removing the protection, opening a protected file: one field
};

class CPasswordDlg final : public QDialog {
  Q_OBJECT
 public:
  CPasswordDlg(PasswordMode mode, Prompter& prompter, QWidget* parent);
  ~CPasswordDlg() override;

  // After OK: the text of the first field (Windows-1251). The dialog keeps no copy; the
  // caller wipes it once checked (WipeSecret).
  std::string TakePassword();

 private:
  void OnOk();
  void ClearFields();

  PasswordMode mode_;
  Prompter& prompter_;
  std::string password_;
  CNumericEdit* first_ = nullptr;
  CNumericEdit* second_ = nullptr;
};

}  // namespace taliro
