#pragma once
// "Бюджети": the category tree as a grid, with an amount per month or per year for the
// expenses and for the income of each category (with its subcategories). The amounts are kept
// in BGL and shown in the unit the main window shows (EUR where the euro display is on).

#include <QDialog>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "model/plan.h"
#include "model/value_unit.h"

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace taliro {

class CNumericEdit;
class CTaliroDoc;
class Prompter;
class SettingsStore;

namespace budgets_ids {
inline constexpr const char* kDialog = "Budgets";
inline constexpr const char* kTree = "tree";
inline constexpr const char* kExpense = "expense";
inline constexpr const char* kExpensePeriod = "expensePeriod";
inline constexpr const char* kIncome = "income";
inline constexpr const char* kIncomePeriod = "incomePeriod";
inline constexpr const char* kOk = "1";
inline constexpr const char* kCancel = "2";
inline constexpr const char* kHelp = "9";
}  // namespace budgets_ids

class CBudgetsDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 3263;
  enum Column { kCategory, kExpenseAmount, kExpenseEvery, kIncomeAmount, kIncomeEvery, kColumns };

  CBudgetsDlg(const CTaliroDoc& doc, Prompter& prompter, const std::vector<Budget>& budgets,
              ValueUnit unit, SettingsStore& store, QWidget* parent);

  // What "съхрани" accepted: every budget, those of categories the document lacks kept too.
  const std::vector<Budget>& Budgets() const { return result_; }

 private:
  using Key = std::pair<int32_t, bool>;  // category, income
  void ShowItem(QTreeWidgetItem* item);
  void OnCurrentChanged();
  // The fields into the current category's budgets; false (told) when an amount is refused.
  bool TakeFields();
  void OnSave();
  QString AmountText(const Budget& b) const;

  const CTaliroDoc& doc_;
  Prompter& prompter_;
  const ValueUnit unit_;
  std::map<Key, Budget> budgets_;
  std::vector<Budget> result_;
  QTreeWidgetItem* shown_ = nullptr;  // the item whose budgets the fields hold
  bool showing_ = false;

  QTreeWidget* tree_ = nullptr;
  QLabel* heading_ = nullptr;
  CNumericEdit* expense_ = nullptr;
  QComboBox* expensePeriod_ = nullptr;
  CNumericEdit* income_ = nullptr;
  QComboBox* incomePeriod_ = nullptr;
};

}  // namespace taliro
