#pragma once
// The editor of one recurring operation: the operation editor's fields (description, type,
// category, notes, payments with their currency, amount, rate and paid state) and the rule
// (every N days, weeks, months or years; the day of the month; the weekend rule; the first
// date; the end; posting without asking). What it needs of other features (the category
// chooser, the user's rate suggestion, the payment's check) its caller hands it.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/plan.h"
#include "model/prompter.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace taliro {

class CCurrencyCombo;
class CNumericEdit;
class CTaliroDoc;

namespace plan_template_ids {
inline constexpr const char* kDialog = "PlanTemplate";
inline constexpr const char* kDescription = "description";
inline constexpr const char* kIncome = "income";
inline constexpr const char* kExpense = "expense";
inline constexpr const char* kCategoryBox = "categoryBox";
inline constexpr const char* kChooseCategory = "chooseCategory";
inline constexpr const char* kNotes = "notes";
inline constexpr const char* kAmount = "amount";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kRate = "rate";
inline constexpr const char* kPaid = "paid";
inline constexpr const char* kAddChange = "addChange";
inline constexpr const char* kPayments = "payments";
inline constexpr const char* kEditPayment = "editPayment";
inline constexpr const char* kDeletePayment = "deletePayment";
inline constexpr const char* kInterval = "interval";
inline constexpr const char* kEvery = "every";
inline constexpr const char* kOnDay = "onDay";
inline constexpr const char* kDay = "day";
inline constexpr const char* kLastDay = "lastDay";
inline constexpr const char* kOnWeekday = "onWeekday";
inline constexpr const char* kNth = "nth";
inline constexpr const char* kWeekday = "weekday";
inline constexpr const char* kWeekend = "weekend";
inline constexpr const char* kFirst = "first";
inline constexpr const char* kEndNever = "endNever";
inline constexpr const char* kEndAfter = "endAfter";
inline constexpr const char* kTimes = "times";
inline constexpr const char* kEndOn = "endOn";
inline constexpr const char* kUntil = "until";
inline constexpr const char* kAutoPost = "autoPost";
inline constexpr const char* kOk = "1";
inline constexpr const char* kCancel = "2";
inline constexpr const char* kHelp = "9";
}  // namespace plan_template_ids

// What the editor reaches through its caller.
struct PlanTemplateServices {
  // A category chosen over the editor, given the current one; nothing on cancel.
  std::function<std::optional<int32_t>(int32_t current, QWidget& caller)> chooseCategory;
  // The user's rate suggestion for a foreign currency (code, Windows-1251) and amount, asked
  // as the settings say; nothing when none is proposed or it is declined.
  std::function<std::optional<double>(const std::string& currency, double amount)> suggestRate;
};

// The first refusal of "съхрани": the operation editor's messages, then the plan's rules'.
std::optional<Message> CheckPlanTemplate(const PlanTemplate& t, const CTaliroDoc& doc);

class CPlanTemplateDlg final : public QDialog {
  Q_OBJECT
 public:
  // t: the template to change, or a new one (id 0) as it starts.
  CPlanTemplateDlg(const CTaliroDoc& doc, Prompter& prompter, PlanTemplateServices services,
                   PlanTemplate t, QWidget* parent);
  ~CPlanTemplateDlg() override;

  // What "съхрани" accepted.
  const PlanTemplate& Template() const { return template_; }

 private:
  void BuildControls();
  void ShowTemplate();
  // The controls into a template; payments as listed.
  PlanTemplate Read() const;
  void ShowPayments();
  void ShowCategory();
  void RefreshState();
  std::string CurrencyCode() const;
  void OnCurrencyChosen();
  void OnAddChange();
  void OnEditPayment();
  void OnDeletePayment();
  void OnChooseCategory();
  void OnSave();

  const CTaliroDoc& doc_;
  Prompter& prompter_;
  PlanTemplateServices services_;
  PlanTemplate template_;
  std::vector<PlannedPayment> payments_;
  int32_t categoryId_ = 0;
  int editing_ = -1;  // the payment loaded into the fields for a change, or -1

  CNumericEdit* descr_ = nullptr;
  QRadioButton* income_ = nullptr;
  QRadioButton* expense_ = nullptr;
  QLabel* categoryBox_ = nullptr;
  QPushButton* choose_ = nullptr;
  CNumericEdit* notes_ = nullptr;
  CNumericEdit* amount_ = nullptr;
  CCurrencyCombo* currency_ = nullptr;
  CNumericEdit* rate_ = nullptr;
  QCheckBox* paid_ = nullptr;
  QPushButton* addChange_ = nullptr;
  QTreeWidget* payments_list_ = nullptr;
  QPushButton* editPayment_ = nullptr;
  QPushButton* deletePayment_ = nullptr;
  QSpinBox* interval_ = nullptr;
  QComboBox* every_ = nullptr;
  QRadioButton* onDay_ = nullptr;
  QSpinBox* day_ = nullptr;
  QRadioButton* lastDay_ = nullptr;
  QRadioButton* onWeekday_ = nullptr;
  QComboBox* nth_ = nullptr;
  QComboBox* weekday_ = nullptr;
  QComboBox* weekend_ = nullptr;
  QDateEdit* first_ = nullptr;
  QRadioButton* endNever_ = nullptr;
  QRadioButton* endAfter_ = nullptr;
  QSpinBox* times_ = nullptr;
  QRadioButton* endOn_ = nullptr;
  QDateEdit* until_ = nullptr;
  QCheckBox* autoPost_ = nullptr;
};

}  // namespace taliro
