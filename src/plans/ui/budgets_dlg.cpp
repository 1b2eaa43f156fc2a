/*
 * Edits a set of budgets, keyed by category and by expense or income, in a working map that the
 * tree and the fields below it both display. Selecting a row first takes the fields into the row
 * being left, then loads the new row's budgets; leaving a field or changing a period takes them as
 * well. Amounts stay in leva in the map and are converted only for display and when a new one is
 * typed. Saving takes the fields once more and copies the map to the result, so a cancelled dialog
 * leaves the result empty.
 */
#include "plans/ui/budgets_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "lists/category_tree.h"
#include "model/amounts.h"
#include "model/euro.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "widgets/category_tree_widget.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = budgets_ids;

namespace {

// A typed number as the C library reads it, whatever the locale; NaN for text that is no number.
double Number(const QString& text) {
  // Empty text counts as 0.0, which TakeFields reads as no budget. The whole trimmed text must be
  // used up: "12.5" gives 12.5, while "12.5x" or "12,5" stops early and gives NaN.
  const std::string s = text.trimmed().toStdString();
  if (s.empty()) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size() ? value : std::nan("");
}

QString PeriodText(BudgetPeriod period) {
  return period == BudgetPeriod::Year ? QCoreApplication::translate("BudgetsDlg", "година")
                                      : QCoreApplication::translate("BudgetsDlg", "месец");
}

}  // namespace

CBudgetsDlg::CBudgetsDlg(const CTaliroDoc& doc, Prompter& prompter,
                         const std::vector<Budget>& budgets, ValueUnit unit, SettingsStore& store,
                         QWidget* parent)
    : QDialog(parent), doc_(doc), prompter_(prompter), unit_(unit) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("BudgetsDlg", "бюджети"));
  // The key sorts by category, then expense before income, and OnSave hands the budgets out in
  // that order. Two budgets with one key collapse into the later one.
  for (const Budget& b : budgets) budgets_[{b.categoryId, b.income}] = b;
  const DialogUnits du(*this);
  const QString unitName = QStringFromCp1251(unit_.Name());

  auto* heading = new QLabel(
      QCoreApplication::translate(
          "BudgetsDlg", "Бюджет на категория (с подкатегориите ѝ) на месец или на година, в %1:")
          .arg(unitName),
      this);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QString::fromLatin1(ids::kTree));
  tree_->setAccessibleName(QCoreApplication::translate("BudgetsDlg", "бюджети по категории"));
  tree_->setColumnCount(kColumns);
  tree_->setHeaderLabels({QCoreApplication::translate("BudgetsDlg", "категория"),
                          QCoreApplication::translate("BudgetsDlg", "разход"),
                          QCoreApplication::translate("BudgetsDlg", "на"),
                          QCoreApplication::translate("BudgetsDlg", "приход"),
                          QCoreApplication::translate("BudgetsDlg", "на")});
  tree_->setUniformRowHeights(true);
  heading->setBuddy(tree_);
  OneTabStop(*tree_);
  AddCategoryItems(*tree_, BuildCategoryTree(doc_.Categories(), SiblingOrder::Alphabetical));
  tree_->expandAll();
  // The row texts are looked up by the category id each item carries. A budget whose category has
  // no row stays in the map unseen and is still saved.
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) ShowItem(*it);
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(kCategory, QHeaderView::Stretch);
  tree_->setColumnWidth(kExpenseAmount, du.X(50));
  tree_->setColumnWidth(kExpenseEvery, du.X(36));
  tree_->setColumnWidth(kIncomeAmount, du.X(50));
  tree_->setColumnWidth(kIncomeEvery, du.X(36));

  heading_ = new QLabel(this);
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  // Index 0 is per month and index 1 per year; OnCurrentChanged and TakeFields rely on this order.
  const auto period = [this, &du](const char* id, const QString& name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(id));
    box->setAccessibleName(name);
    box->addItems({QCoreApplication::translate("BudgetsDlg", "на месец"),
                   QCoreApplication::translate("BudgetsDlg", "на година")});
    du.Fix(box, 50, 12);
    // Wide enough for the longer period in the language shown ("per month" is longer).
    box->setFixedWidth(std::max(box->minimumWidth(), box->sizeHint().width()));
    return box;
  };
  expense_ = new CNumericEdit(this);
  expense_->setObjectName(QString::fromLatin1(ids::kExpense));
  expense_->setAlignment(Qt::AlignRight);
  du.Fix(expense_, 56, 12);
  expensePeriod_ = period(ids::kExpensePeriod, QCoreApplication::translate(
                                                   "BudgetsDlg", "период на бюджета за разходи"));
  income_ = new CNumericEdit(this);
  income_->setObjectName(QString::fromLatin1(ids::kIncome));
  income_->setAlignment(Qt::AlignRight);
  du.Fix(income_, 56, 12);
  incomePeriod_ = period(ids::kIncomePeriod,
                         QCoreApplication::translate("BudgetsDlg", "период на бюджета за приходи"));
  auto* expenseLabel =
      new QLabel(QCoreApplication::translate("BudgetsDlg", "разход (%1):").arg(unitName), this);
  expenseLabel->setBuddy(expense_);
  auto* incomeLabel =
      new QLabel(QCoreApplication::translate("BudgetsDlg", "приход (%1):").arg(unitName), this);
  incomeLabel->setBuddy(income_);
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(du.X(4));
  fields->setVerticalSpacing(du.Y(3));
  fields->addWidget(heading_, 0, 0, 1, 4);
  fields->addWidget(expenseLabel, 1, 0);
  fields->addWidget(expense_, 1, 1);
  fields->addWidget(expensePeriod_, 1, 2);
  fields->addWidget(incomeLabel, 2, 0);
  fields->addWidget(income_, 2, 1);
  fields->addWidget(incomePeriod_, 2, 2);
  fields->setColumnStretch(3, 1);
  expense_->setToolTip(QCoreApplication::translate(
      "BudgetsDlg", "Бюджет за разходите в категорията; празно или 0: без бюджет ..."));
  income_->setToolTip(QCoreApplication::translate(
      "BudgetsDlg", "Очакван приход в категорията; празно или 0: без бюджет ..."));

  auto button = [this, &du](const QString& text, const char* id, int width) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(id));
    // Qt makes a focused auto-default button the default one; switching that off keeps Enter on
    // "съхрани".
    b->setAutoDefault(false);
    du.Fix(b, width, 14);
    return b;
  };
  QPushButton* help = button(QStringLiteral("?"), ids::kHelp, 18);
  NameHelpButton(*help);
  QPushButton* ok = button(QCoreApplication::translate("BudgetsDlg", "съхрани"), ids::kOk, 50);
  ok->setDefault(true);
  QPushButton* cancel =
      button(QCoreApplication::translate("BudgetsDlg", "отказ"), ids::kCancel, 50);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(4));
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  layout->setSpacing(du.Y(4));
  layout->addWidget(heading);
  layout->addWidget(tree_, 1);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  resize(FitToScreen(*this, du.Size(340, 230)));
  setMinimumSize(size());
  setSizeGripEnabled(true);
  ApplyFormColours(*this);
  new DialogPlacement(*this, store, kTemplateId);

  connect(tree_, &QTreeWidget::currentItemChanged, this, &CBudgetsDlg::OnCurrentChanged);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { expense_->setFocus(); });
  for (CNumericEdit* field : {expense_, income_})
    connect(field, &QLineEdit::editingFinished, this, [this] { TakeFields(); });
  // Connected only after the boxes are filled, since adding the first entry changes a box's index
  // and would call TakeFields.
  for (QComboBox* box : {expensePeriod_, incomePeriod_})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { TakeFields(); });
  connect(help, &QPushButton::clicked, this,
          [] { DefaultHelpTopics().ShowTopic("help.chm::/plan_elem.htm"); });
  connect(ok, &QPushButton::clicked, this, &CBudgetsDlg::OnSave);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Selecting the first row already runs OnCurrentChanged; the call after it covers an empty tree,
  // where no signal comes and the fields must still be disabled.
  if (tree_->topLevelItemCount() > 0) tree_->setCurrentItem(tree_->topLevelItem(0));
  OnCurrentChanged();
  tree_->setFocus();
}

// The map holds leva, so the amount is converted to the shown unit here. TakeFields compares the
// typed text with this same text to tell whether the amount was edited.
QString CBudgetsDlg::AmountText(const Budget& b) const {
  return QStringFromCp1251(taliro::AmountText(unit_.FromLeva(b.amountBGL)));
}

// Writes both budgets of a category into its row. A missing budget clears its two cells, which is
// how a row empties after TakeFields erases one.
void CBudgetsDlg::ShowItem(QTreeWidgetItem* item) {
  const int32_t id = CCategoryTreeWidget::ItemId(item);
  for (const bool income : {false, true}) {
    const int amountColumn = income ? kIncomeAmount : kExpenseAmount;
    const auto found = budgets_.find({id, income});
    const bool has = found != budgets_.end();
    item->setText(amountColumn, has ? AmountText(found->second) : QString());
    item->setTextAlignment(amountColumn, Qt::AlignRight | Qt::AlignVCenter);
    // The period column directly follows its amount in the Column enum, for expenses and income
    // alike.
    item->setText(amountColumn + 1, has ? PeriodText(found->second.period) : QString());
  }
}

// Runs on a change of row and once at the end of the constructor. The old row is still in shown_,
// so its fields are taken before anything is overwritten.
void CBudgetsDlg::OnCurrentChanged() {
  if (shown_ != nullptr && !TakeFields()) {
    // The refused amount stays in its field, on its category.
    const QSignalBlocker block(tree_);
    // With the tree's signals blocked, going back does not call this method again.
    tree_->setCurrentItem(shown_);
    return;
  }
  shown_ = tree_->currentItem();
  // Setting a box's index can emit a signal that would call TakeFields while the fields are half
  // loaded: the old category's income would be stored under the new one. The flag holds that off
  // until both kinds are shown.
  showing_ = true;
  const bool any = shown_ != nullptr;
  for (QWidget* w :
       std::initializer_list<QWidget*>{expense_, expensePeriod_, income_, incomePeriod_})
    w->setEnabled(any);
  heading_->setText(any ? shown_->text(kCategory)
                        : QCoreApplication::translate("BudgetsDlg", "няма категории"));
  const int32_t id = any ? CCategoryTreeWidget::ItemId(shown_) : 0;
  const auto show = [&](bool income, CNumericEdit* field, QComboBox* box) {
    const auto found = budgets_.find({id, income});
    field->setText(any && found != budgets_.end() ? AmountText(found->second) : QString());
    box->setCurrentIndex(
        any && found != budgets_.end() && found->second.period == BudgetPeriod::Year ? 1 : 0);
  };
  show(false, expense_, expensePeriod_);
  show(true, income_, incomePeriod_);
  showing_ = false;
}

// Having nothing to take, while loading or with no row, counts as success, so that OnSave works
// with an empty tree.
bool CBudgetsDlg::TakeFields() {
  if (showing_ || shown_ == nullptr) return true;
  const int32_t id = CCategoryTreeWidget::ItemId(shown_);
  const auto take = [&](bool income, CNumericEdit* field, QComboBox* box) {
    const Key key{id, income};
    const auto found = budgets_.find(key);
    // NaN is not equal to 0.0, so unreadable text goes past the removal below and on to the amount
    // check.
    const double typed = Number(field->text());
    // Zero or nothing: no budget.
    if (typed == 0.0) {
      if (found != budgets_.end()) budgets_.erase(found);
      return true;
    }
    if (CheckPaymentSum(typed) != AmountFault::None) {
      prompter_.MessageBox(Tr("BudgetsDlg",
                              "Сумата на бюджета трябва да е число, по-голямо от 0.00 и не "
                              "по-голямо от 1000000000000.00."),
                           Tr("BudgetsDlg", "Бюджети"), MsgButtons::Ok, MsgIcon::Exclamation);
      field->setFocus();
      field->selectAll();
      return false;
    }
    Budget b = found != budgets_.end() ? found->second : Budget{id, income};
    // The period is taken from the box even when the amount is unchanged. A new amount in leva is
    // rounded to two decimals, 12.346 to 12.35; one in euro goes through EuroInLeva.
    b.period = box->currentIndex() == 1 ? BudgetPeriod::Year : BudgetPeriod::Month;
    // An amount left as it was shown keeps its leva, not a round trip through the euro.
    if (found == budgets_.end() || field->text().trimmed() != AmountText(found->second))
      b.amountBGL = unit_.InEuro() ? EuroInLeva(typed) : std::round(typed * 100.0) / 100.0;
    budgets_[key] = b;
    return true;
  };
  // The expense comes first, and a refusal there leaves the income untaken. If only the income is
  // refused, the expense is already in the map, so the row is redrawn either way.
  const bool ok = take(false, expense_, expensePeriod_) && take(true, income_, incomePeriod_);
  ShowItem(shown_);
  return ok;
}

// The fields may hold an amount not yet taken, so they are read again here; a refusal keeps the
// dialog open.
void CBudgetsDlg::OnSave() {
  if (!TakeFields()) return;
  result_.clear();
  for (const auto& [key, budget] : budgets_) result_.push_back(budget);
  accept();
}

}  // namespace taliro
