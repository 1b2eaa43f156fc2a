/*
 * Lists due occurrences of planned operations as ticked rows and reports which are ticked and
 * which button was pressed. The constructor reads the plan and the document to fill the rows and
 * keeps neither; it stores only the list of occurrences. Row i stands for entry i of that list,
 * and Ticked depends on this to turn check marks back into occurrences. Choose records the answer
 * before closing, while a rejected dialog leaves it at Later.
 */
#include "plans/ui/due_plan_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "model/amounts.h"
#include "model/date_time.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "plans/core/plan_posting.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = due_plan_ids;

namespace {

// Day before month, zero-padded: 5 March 2024 reads 05-03-2024. The day number goes to DateTime as
// a whole number, with no time part.
QString DayText(PlanDay day) {
  const CivilTime c = DateTime(static_cast<double>(day), DateTime::kValid).Civil();
  return QString::asprintf("%02d-%02d-%04d", c.day, c.month, c.year);
}

}  // namespace

CDuePlanDlg::CDuePlanDlg(const CTaliroDoc& doc, const Plan& plan, std::vector<DueOccurrence> due,
                         ValueUnit unit, SettingsStore& store, QWidget* parent)
    : QDialog(parent), due_(std::move(due)) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("DuePlanDlg", "планирани операции за записване"));
  const DialogUnits du(*this);

  auto* heading = new QLabel(
      QCoreApplication::translate("DuePlanDlg",
                                  "Настъпи датата на тези планирани операции; отметнатите ще "
                                  "бъдат записани:"),
      this);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QString::fromLatin1(ids::kList));
  list_->setAccessibleName(
      QCoreApplication::translate("DuePlanDlg", "планирани операции с настъпила дата"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setColumnCount(kColumnCount);
  list_->setHeaderLabels({QCoreApplication::translate("DuePlanDlg", "дата"),
                          QCoreApplication::translate("DuePlanDlg", "описание"),
                          QCoreApplication::translate("DuePlanDlg", "сума"),
                          QCoreApplication::translate("DuePlanDlg", "категория")});
  heading->setBuddy(list_);
  OneTabStop(*list_);
  for (const DueOccurrence& occurrence : due_) {
    const PlanTemplate* t = plan.FindTemplate(occurrence.templateId);
    auto* item = new QTreeWidgetItem(list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The check mark sits in the date column, where Ticked looks for it, and starts set so that
    // posting the whole list takes one click.
    item->setCheckState(kDate, Qt::Checked);
    item->setText(kDate, DayText(occurrence.day));
    // An occurrence whose template is not found keeps its row, with the date only; leaving the row
    // out would shift those after it against due_.
    if (t == nullptr) continue;
    item->setText(kDescription, QStringFromCp1251(t->descr));
    // One occurrence can give several operations, so the amount is their sum in the shown unit:
    // two worth 20 and 5 show 25.
    double total = 0.0;
    for (const Operation& op : OperationsForOccurrence(*t, occurrence.day, doc))
      total += unit.Of(op);
    item->setText(kAmount, QStringFromCp1251(AmountText(total) + " " + unit.Name()));
    item->setTextAlignment(kAmount, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(kCategory, QStringFromCp1251(doc.GetCategoryName(t->categoryId)));
  }
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  // The description takes what the others leave, so that no row scrolls sideways.
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(kDate, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(kDescription, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(kAmount, QHeaderView::ResizeToContents);
  list_->setColumnWidth(kCategory, du.X(80));

  auto button = [this, &du](const QString& text, const char* id) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(id));
    // Switched off so that a focused button does not take over as the default; Enter stays with
    // "Запиши".
    b->setAutoDefault(false);
    du.Fix(b, 50, 14);
    return b;
  };
  QPushButton* help = button(QStringLiteral("?"), ids::kHelp);
  // Replaces the width of 50 that the lambda has just set.
  du.Fix(help, 18, 14);
  NameHelpButton(*help);
  QPushButton* post = button(QCoreApplication::translate("DuePlanDlg", "Запиши"), ids::kPost);
  post->setDefault(true);
  post->setToolTip(QCoreApplication::translate(
      "DuePlanDlg", "Записва отметнатите операции в регистъра (една стъпка за отмяна) ..."));
  QPushButton* skip = button(QCoreApplication::translate("DuePlanDlg", "Пропусни"), ids::kSkip);
  skip->setToolTip(QCoreApplication::translate(
      "DuePlanDlg",
      "Отбелязва отметнатите операции като пропуснати: няма да се предлагат отново ..."));
  QPushButton* later = button(QCoreApplication::translate("DuePlanDlg", "По-късно"), ids::kLater);
  later->setToolTip(QCoreApplication::translate(
      "DuePlanDlg", "Нищо не се записва; операциите ще бъдат предложени отново следващия път ..."));

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(4));
  buttons->addWidget(help);
  buttons->addStretch(1);
  for (QPushButton* b : {post, skip, later}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  layout->setSpacing(du.Y(4));
  layout->addWidget(heading);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(du.Size(320, 170));
  // The opening size is also the smallest, so the window can grow but not shrink below it.
  setMinimumSize(size());
  setSizeGripEnabled(true);
  ApplyFormColours(*this);
  new DialogPlacement(*this, store, kTemplateId);

  connect(post, &QPushButton::clicked, this, [this] { Choose(Choice::Post); });
  connect(skip, &QPushButton::clicked, this, [this] { Choose(Choice::Skip); });
  // Rejecting does not touch choice_, so this button, like Esc, leaves Later for the caller to
  // read.
  connect(later, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [] { DefaultHelpTopics().ShowTopic("help.chm::/plan_elem.htm"); });
  list_->setFocus();
}

// Rows are not sorted or removed after the constructor, so a row's index still matches due_. The
// result may be empty even when the choice is to post or skip.
std::vector<DueOccurrence> CDuePlanDlg::Ticked() const {
  std::vector<DueOccurrence> ticked;
  for (int i = 0; i < list_->topLevelItemCount() && static_cast<size_t>(i) < due_.size(); ++i)
    if (list_->topLevelItem(i)->checkState(kDate) == Qt::Checked)
      ticked.push_back(due_[static_cast<size_t>(i)]);
  return ticked;
}

// The choice is stored first, because accept ends the dialog and the caller may then read Chosen.
void CDuePlanDlg::Choose(Choice choice) {
  choice_ = choice;
  accept();
}

}  // namespace taliro
