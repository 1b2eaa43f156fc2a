/*
 * Shows the plan's templates one per row and lets the user add, change, delete or post them. A row
 * carries its template's id, and the actions on a row read that id and look the template up anew
 * in the plan source. Adding, changing and deleting go through ChangePlan, with the editor working
 * on a copy; posting hands the due occurrences to PostOccurrences and then notifies the plan
 * source. An action that goes through ends in Fill, which rebuilds the list and restores the
 * selection by id.
 */
#include "plans/ui/plan_list_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/amounts.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "plans/core/plan_changes.h"
#include "plans/core/plan_posting.h"
#include "plans/core/plan_words.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = plan_list_ids;

namespace {

QString DayText(PlanDay day) {
  const CivilTime c = DateTime(static_cast<double>(day), DateTime::kValid).Civil();
  return QString::asprintf("%02d-%02d-%04d", c.day, c.month, c.year);
}

// The template's payments as one figure: the sum in its one currency, else what they are worth
// in the unit shown, as they would be posted on day.
QString AmountOf(const PlanTemplate& t, const CTaliroDoc& doc, const ValueUnit& unit, PlanDay day) {
  // A template without payments shows no amount; the check also has to precede front(), which
  // needs a non-empty list.
  if (t.payments.empty()) return {};
  const std::string& code = t.payments.front().currencyCode;
  double sum = 0.0;
  // Adding the raw figures makes sense only in one currency: 20 and 5, both in EUR, give 25 EUR. A
  // mix drops this sum and adds up the worth of the operations instead.
  bool one = true;
  for (const PlannedPayment& p : t.payments) {
    sum += p.sum;
    one = one && p.currencyCode == code;
  }
  if (one) return QStringFromCp1251(AmountText(sum) + " " + code);
  const std::vector<Operation> ops = OperationsForOccurrence(t, day, doc);
  if (ops.empty()) return QStringFromCp1251(UnshownAmountText());
  double worth = 0.0;
  for (const Operation& op : ops) worth += unit.Of(op);
  return QStringFromCp1251(AmountText(worth) + " " + unit.Name());
}

}  // namespace

// Finds the day to show as next: a due occurrence wins, else the first day after today. Today
// itself can therefore only come from the due list. Empty when the rule gives no day in the span
// searched.
std::optional<PlanDay> NextPlanDay(const PlanTemplate& t, const std::vector<DueOccurrence>& due,
                                   PlanDay today) {
  for (const DueOccurrence& d : due)
    if (d.templateId == t.id) return d.day;
  // A year at a time, so that a daily rule does not list a decade of days.
  for (PlanDay from = today + 1; from <= today + 366 * 30; from += 366) {
    // Each window covers 366 days, both ends included, and the next starts the day after: today +
    // 1 to today + 366, then from today + 367. There are at most thirty windows, about thirty
    // years.
    const std::vector<PlanDay> days = PlanOccurrences(t.rule, from, from + 365);
    if (!days.empty()) return days.front();
    // With the end date before this window, later windows would be empty too, so the search stops
    // early.
    if (t.rule.end == PlanEnd::OnDate && t.rule.until < from) break;
  }
  return std::nullopt;
}

CPlanListDlg::CPlanListDlg(CTaliroDoc& doc, PlanSource& plan, Prompter& prompter,
                           DialogRunner& dialogs, PlanTemplateServices services, ValueUnit unit,
                           PlanDay today, SettingsStore& store, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      plan_(plan),
      prompter_(prompter),
      dialogs_(dialogs),
      services_(std::move(services)),
      unit_(unit),
      today_(today) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("PlanListDlg", "планирани операции"));
  const DialogUnits du(*this);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QString::fromLatin1(ids::kList));
  list_->setAccessibleName(QCoreApplication::translate("PlanListDlg", "планирани операции"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({QCoreApplication::translate("PlanListDlg", "описание"),
                          QCoreApplication::translate("PlanListDlg", "повторение"),
                          QCoreApplication::translate("PlanListDlg", "следваща дата"),
                          QCoreApplication::translate("PlanListDlg", "сума")});
  list_->setColumnWidth(kDescription, du.X(90));
  list_->setColumnWidth(kRule, du.X(110));
  list_->setColumnWidth(kNext, du.X(58));
  OneTabStop(*list_);

  auto button = [this, &du](const QString& text, const char* id, int width) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(id));
    // No button is auto-default and none is made the default, so Enter in the list does not press
    // one.
    b->setAutoDefault(false);
    du.Fix(b, width, 14);
    return b;
  };
  QPushButton* add = button(QCoreApplication::translate("PlanListDlg", "&нова ..."), ids::kAdd, 50);
  add->setToolTip(QCoreApplication::translate("PlanListDlg", "Нова повтаряща се операция ..."));
  change_ = button(QCoreApplication::translate("PlanListDlg", "&промяна ..."), ids::kChange, 50);
  change_->setToolTip(QCoreApplication::translate(
      "PlanListDlg", "Промяна на маркираната повтаряща се операция ..."));
  delete_ = button(QCoreApplication::translate("PlanListDlg", "&изтрий"), ids::kDelete, 50);
  delete_->setToolTip(QCoreApplication::translate(
      "PlanListDlg", "Изтрива маркираната повтаряща се операция; записаното остава ..."));
  postNow_ = button(QCoreApplication::translate("PlanListDlg", "&Запиши сега"), ids::kPostNow, 60);
  postNow_->setToolTip(QCoreApplication::translate(
      "PlanListDlg",
      "Записва в регистъра операциите на маркирания план, чиято дата е настъпила ..."));
  QPushButton* help = button(QStringLiteral("?"), ids::kHelp, 18);
  NameHelpButton(*help);
  QPushButton* close =
      button(QCoreApplication::translate("PlanListDlg", "изхо&д"), ids::kClose, 50);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(4));
  for (QPushButton* b : {add, change_, delete_, postNow_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  layout->setSpacing(du.Y(4));
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(FitToScreen(*this, du.Size(340, 180)));
  setMinimumSize(size());
  setSizeGripEnabled(true);
  ApplyFormColours(*this);
  new DialogPlacement(*this, store, kTemplateId);

  connect(add, &QPushButton::clicked, this, &CPlanListDlg::OnAdd);
  connect(change_, &QPushButton::clicked, this, &CPlanListDlg::OnChange);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CPlanListDlg::OnChange);
  connect(delete_, &QPushButton::clicked, this, &CPlanListDlg::OnDelete);
  connect(postNow_, &QPushButton::clicked, this, &CPlanListDlg::OnPostNow);
  connect(list_, &QTreeWidget::currentItemChanged, this, &CPlanListDlg::RefreshState);
  connect(help, &QPushButton::clicked, this,
          [] { DefaultHelpTopics().ShowTopic("help.chm::/plan_elem.htm"); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  Fill(0);
  list_->setFocus();
}

// Rebuilds the rows from the plan as it is now, so it has to run after a change. The row with
// currentId becomes current; when none matches, as after a deletion, the first row does.
void CPlanListDlg::Fill(int32_t currentId) {
  list_->clear();
  const Plan& plan = plan_.Current();
  // Worked out once for the whole plan; NextPlanDay picks each template's own entry from it.
  const std::vector<DueOccurrence> due = DueOccurrences(plan, doc_, today_);
  for (const PlanTemplate& t : plan.templates) {
    auto* item = new QTreeWidgetItem(list_);
    // The id travels with the row under Qt::UserRole; CurrentId reads it back from the same column
    // and role.
    item->setData(kDescription, Qt::UserRole, t.id);
    item->setText(kDescription, QStringFromCp1251(t.descr));
    item->setText(kRule, QStringFromUtf8(PlanRuleWords(t.rule)));
    const std::string problem = PostingProblem(t, doc_);
    const std::optional<PlanDay> next = NextPlanDay(t, due, today_);
    // Not posted until mended: the row says so, and why.
    item->setText(kNext, !problem.empty()
                             ? QCoreApplication::translate("PlanListDlg", "не се записва")
                         : next ? DayText(*next)
                                : QCoreApplication::translate("PlanListDlg", "приключил"));
    if (!problem.empty()) {
      for (int c = 0; c < kColumns; ++c) item->setToolTip(c, QStringFromUtf8(problem));
    } else {
      // A rule with its weekend and its end is longer than its column.
      item->setToolTip(kRule, item->text(kRule));
    }
    // Valued as of the next day, or today when there is none, since the operations for mixed
    // currencies are built for a given day.
    item->setText(kAmount, AmountOf(t, doc_, unit_, next.value_or(today_)));
    item->setTextAlignment(kAmount, Qt::AlignRight | Qt::AlignVCenter);
    if (t.id == currentId) list_->setCurrentItem(item);
  }
  if (list_->currentItem() == nullptr && list_->topLevelItemCount() > 0)
    list_->setCurrentItem(list_->topLevelItem(0));
  // Called outright, because an empty list may bring no change of current item and the buttons
  // must still be disabled.
  RefreshState();
}

std::optional<int32_t> CPlanListDlg::CurrentId() const {
  const QTreeWidgetItem* item = list_->currentItem();
  if (item == nullptr) return std::nullopt;
  return item->data(kDescription, Qt::UserRole).toInt();
}

void CPlanListDlg::RefreshState() {
  const bool any = CurrentId().has_value();
  for (QPushButton* b : {change_, delete_, postNow_}) b->setEnabled(any);
}

// Runs the editor on t and writes the result back only on acceptance; a cancelled edit leaves t as
// it was, and the callers stop there.
bool CPlanListDlg::Edit(PlanTemplate& t) {
  CPlanTemplateDlg editor(doc_, prompter_, services_, t, this);
  if (dialogs_.Run(editor) != QDialog::Accepted) return false;
  t = editor.Template();
  return true;
}

void CPlanListDlg::OnAdd() {
  PlanTemplate t;
  t.type = kExpense;
  t.rule.first = today_;
  // Starts the new rule on today's day of the month: opened on the 17th, it proposes day 17.
  t.rule.day = DateTime(static_cast<double>(today_), DateTime::kValid).Day();
  if (!Edit(t)) return;
  t.lastModified = doc_.GetClock().Now();
  int32_t id = 0;
  const auto refusal = ChangePlan(plan_, [&t, &id](Plan& plan) {
    // The id is drawn from the very plan being changed and also kept outside, so that Fill can
    // select the new row. If this step does not run, it stays 0.
    id = t.id = NextTemplateId(plan);
    plan.templates.push_back(t);
  });
  if (refusal) prompter_.Show(*refusal);
  Fill(id);
}

void CPlanListDlg::OnChange() {
  const std::optional<int32_t> id = CurrentId();
  if (!id) return;
  const PlanTemplate* found = plan_.Current().FindTemplate(*id);
  if (found == nullptr) return;
  // A copy, so that editing does not touch the plan's own template; the result goes back through
  // ChangePlan.
  PlanTemplate t = *found;
  if (!Edit(t)) return;
  t.lastModified = doc_.GetClock().Now();
  // The template is found again by id inside the change, not through the earlier pointer into
  // Current. With no match nothing is replaced.
  const auto refusal = ChangePlan(plan_, [&t](Plan& plan) {
    for (PlanTemplate& kept : plan.templates)
      if (kept.id == t.id) kept = t;
  });
  if (refusal) prompter_.Show(*refusal);
  Fill(*id);
}

void CPlanListDlg::OnDelete() {
  const std::optional<int32_t> id = CurrentId();
  if (!id) return;
  if (prompter_.MessageBox(
          Tr("PlanListDlg",
             "Сигурни ли сте, че желаете да изтриете тази повтаряща се операция? Вече "
             "записаните операции остават в регистъра."),
          Tr("PlanListDlg", "Потвърдете"), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
    return;
  const auto refusal = ChangePlan(plan_, [id](Plan& plan) {
    std::erase_if(plan.templates, [id](const PlanTemplate& t) { return t.id == *id; });
    // The occurrence records go with their template; left behind, they would name one that no
    // longer exists.
    std::erase_if(plan.records,
                  [id](const PlanOccurrenceRecord& r) { return r.templateId == *id; });
  });
  if (refusal) prompter_.Show(*refusal);
  Fill(0);
}

void CPlanListDlg::OnPostNow() {
  const std::optional<int32_t> id = CurrentId();
  if (!id) return;
  // Posting does not go through ChangePlan, so a read-only plan is turned away here, before
  // PostOccurrences is called.
  if (const std::string reason = plan_.ReadOnlyReason(); !reason.empty()) {
    prompter_.Show(ReadOnlyPlanMessage(reason));
    return;
  }
  const PlanTemplate* t = plan_.Current().FindTemplate(*id);
  if (t == nullptr) return;
  std::vector<DueOccurrence> due = DueOccurrences(plan_.Current(), doc_, today_);
  // The due list covers the whole plan; only the marked template's entries are to be posted.
  std::erase_if(due, [id](const DueOccurrence& d) { return d.templateId != *id; });
  if (due.empty()) {
    // An empty list has two explanations: a template that cannot be posted, whose problem is shown
    // as a warning, or one with no due day, which is plain information.
    const std::string problem = PostingProblem(*t, doc_);
    prompter_.MessageBox(
        problem.empty() ? Tr("PlanListDlg", "Няма операции от този план, чиято дата е настъпила.")
                        : problem,
        "", MsgButtons::Ok, problem.empty() ? MsgIcon::Information : MsgIcon::Exclamation);
    return;
  }
  const PostOutcome outcome = PostOccurrences(plan_.Current(), doc_, due, plan_.Writer());
  // Called whether or not posting reported an error. The error and the count are then checked
  // separately, so both can be reported, and posted_ is tested first because it may be unset.
  plan_.Changed();
  if (!outcome.error.empty()) prompter_.Show(PostingNotDoneMessage(outcome.error));
  if (outcome.posted > 0 && posted_) posted_(outcome.posted);
  Fill(*id);
}

}  // namespace taliro
