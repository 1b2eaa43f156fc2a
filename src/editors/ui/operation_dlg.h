#pragma once
// The operation editor: description, date, type, category, notes and the payments of one
// operation, new or existing. It writes into the document itself when saved, and the document
// tells the windows that show it. Its rules live in editors/core; this is the window that
// feeds them the fields' texts. The payments are a PaymentList of numbers, which the table
// only shows.

#include <QDialog>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/core/operation_save.h"
#include "editors/core/payment_list.h"
#include "model/date_time.h"
#include "model/settings.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace taliro {

class CCurrencyCombo;
class CNumericEdit;
class CTaliroDoc;
class DialogRunner;
class Prompter;
class SettingsStore;

// Object names of the dialog and its controls.
namespace operation_editor_ids {
inline constexpr const char* kDialog = "OperationEditor";
inline constexpr const char* kDescription = "description";
inline constexpr const char* kDate = "date";
inline constexpr const char* kIncome = "income";
inline constexpr const char* kExpense = "expense";
inline constexpr const char* kAmount = "amount";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kRate = "rate";
inline constexpr const char* kValue = "value";
inline constexpr const char* kAddChange = "addChange";
inline constexpr const char* kClear = "clear";
inline constexpr const char* kPaid = "paid";
inline constexpr const char* kPayments = "payments";
inline constexpr const char* kTotal = "total";
inline constexpr const char* kEdit = "edit";
inline constexpr const char* kDelete = "delete";
inline constexpr const char* kDeleteAll = "deleteAll";
inline constexpr const char* kCategoryBox = "categoryBox";
inline constexpr const char* kChooseCategory = "chooseCategory";
inline constexpr const char* kNotes = "notes";
inline constexpr const char* kSaveAndAdd = "saveAndAdd";
inline constexpr const char* kHelp = "9";
inline constexpr const char* kOk = "1";
inline constexpr const char* kCancel = "2";
}  // namespace operation_editor_ids

// Payment list columns.
enum PaymentColumn {
  kPayColId,
  kPayColAmount,
  kPayColCurrency,
  kPayColValue,
  kPayColRate,
  kPayColPaid,
  kPayColInner
};

class COperationDlg final : public QDialog {
  Q_OBJECT
 public:
  // masterOpId and recordId of the operation to change (0 and 0 for a new one); a preselected
  // category of 0 or more becomes the category of a new operation.
  COperationDlg(CTaliroDoc& doc, Prompter& prompter, SettingsStore& store, DialogRunner& dialogs,
                int32_t masterOpId, int32_t recordId, int32_t preselectedCategory, QWidget* parent);
  ~COperationDlg() override;

  // Set by "съхрани и добави нова": the caller opens a fresh editor.
  bool AddAnother() const { return addAnother_; }

  // For tests and the chooser's caller.
  int32_t ChosenCategory() const { return chosenCategory_; }
  int32_t RowUnderEdit() const { return rowUnderEdit_; }
  int32_t CurrentRecordId() const { return currentRecordId_; }
  const CPaymentRowList& Tracker() const { return payments_.Tracker(); }
  // The save added the currency EUR to the document for a payment in euro.
  bool AddedEuro() const { return addedEuro_; }
  // The category the "..." button would set (what the chooser ended with).
  void TakeChosenCategory(int32_t categoryId);

 private:
  void BuildControls();
  void SetToolTips();
  void OnInit();

  // Members from the controls and back.
  void ReadMembers();
  void ShowMembers();
  std::string CurrencyCode() const;  // Windows-1251
  bool BaseCurrencySelected() const;
  void SelectCurrency(const std::string& code);

  // Payment panel.
  void OnFieldEntered(PaymentField field);
  void OnFieldChanged(PaymentField field);
  void OnCurrencySelected();
  // The fields of a new payment in euro, whatever payment they held before.
  void StartInEuro();
  // The currency-selection rule, whole, for a currency the editor selects itself. chosen: a
  // new payment in euro takes the fixed rate (a row loaded for change keeps its own).
  void ApplyCurrency(bool chosen);
  // Each change by the user (mouse, keys or wheel) sets the rate by the currency's own rule at
  // once; the rate suggestion waits until the choice settles: the list closed or the focus
  // gone from the field.
  void OnCurrencyChosen();
  void OnCurrencyListClosed();
  void SettleSoon();
  void SettleChoice();
  void OnAddChange();
  void OnClear();
  void OnEditRow();
  void OnDeleteRow();
  void OnDeleteAll();
  // The table row of the payment at this place of payments_ (the same place) shows it.
  void ShowRow(int index);
  // The payment of the first marked row of the table; null when none is marked.
  const PaymentRow* MarkedPayment() const;
  void RefreshState();

  // Dialog.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void OnChooseCategory();
  void OnSave();
  void OnSaveAndAdd();
  OperationInput Input() const;

  CTaliroDoc& doc_;
  Prompter& prompter_;
  SettingsStore& store_;
  Settings settings_;
  DialogRunner& dialogs_;
  const int32_t openRecordId_;
  const int32_t preselectedCategory_;
  // "ОБЩО EUR": the setting for new payments in euro, as it was when the editor opened.
  const bool totalsInEuro_;

  // Members.
  DateTime date_;
  double amount_ = 0.0;
  double value_ = 0.0;
  double rate_ = 0.0;
  int paid_ = 1;
  int typeChoice_ = 0;
  PaymentField entered_ = PaymentField::None;
  bool addAnother_ = false;
  int32_t chosenCategory_ = 0;
  int32_t currentRecordId_ = 0;
  int32_t masterOpId_ = 0;
  int32_t rowUnderEdit_ = 0;
  PaymentList payments_;
  // While the dialog writes members into the fields, the fields' rules stay quiet.
  bool showing_ = false;
  // The currency whose rule set the rate in the field, and whether the suggestion still waits
  // for the user's choice to settle.
  std::string fieldsCurrency_;
  bool choicePending_ = false;
  bool addedEuro_ = false;

  CNumericEdit* descr_ = nullptr;
  QDateEdit* dateEdit_ = nullptr;
  QRadioButton* income_ = nullptr;
  QRadioButton* expense_ = nullptr;
  CNumericEdit* amountEdit_ = nullptr;
  CCurrencyCombo* currency_ = nullptr;
  CNumericEdit* rateEdit_ = nullptr;
  CNumericEdit* valueEdit_ = nullptr;
  QPushButton* addChange_ = nullptr;
  QPushButton* clear_ = nullptr;
  QCheckBox* paidBox_ = nullptr;
  QTableWidget* paymentTable_ = nullptr;
  CNumericEdit* total_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* deleteAll_ = nullptr;
  QLabel* categoryBox_ = nullptr;
  QPushButton* choose_ = nullptr;
  CNumericEdit* notes_ = nullptr;
  QPushButton* saveAndAdd_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace taliro
