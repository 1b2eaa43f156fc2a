#pragma once
// Asks for a currency code, for a new currency or a rename ("Промяна"). Letters typed turn
// into capitals; "&съхрани" is enabled while the field is not empty and closes without checks:
// the desk words every refusal.

#include <QDialog>
#include <string>

class QPushButton;

namespace taliro {

class CNumericEdit;

namespace new_currency_ids {
inline constexpr const char* kDialog = "NewCurrency";
inline constexpr const char* kName = "name";
inline constexpr const char* kSave = "1";
inline constexpr const char* kCancel = "2";
}  // namespace new_currency_ids

class CNewCurrencyDlg final : public QDialog {
  Q_OBJECT
 public:
  // initialName (Windows-1251): empty for a new currency, the current code for a rename. A new
  // currency's field may start with a suggestion, marked so that typing replaces it.
  CNewCurrencyDlg(const std::string& initialName, QWidget* parent,
                  const std::string& suggestion = {});

  // After OK: the code typed (Windows-1251).
  const std::string& Name() const { return name_; }

 private:
  void OnNameEdited();
  void UpdateSaveButton();
  void OnSave();

  CNumericEdit* nameField_ = nullptr;
  QPushButton* save_ = nullptr;
  std::string name_;
};

// Capitals of the letters the code page holds in both cases, Cyrillic included; every other
// character stays as it is.
QString CapitalsOf(const QString& text);

}  // namespace taliro
