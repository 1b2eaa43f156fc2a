/*
 * Shows one plan template in a form, lets the user alter it and hands it back only if it passes
 * the checks. The constructor builds the controls, then fills them once from template_; while the
 * form is open the payments live in payments_ and the category in categoryId_, and the list and
 * the category box are redrawn from these. Saving gathers everything into a fresh template through
 * Read, checks it, and only then replaces template_ and closes. Template texts and currency codes
 * are in code page 1251 and are converted on the way to and from the controls.
 */
#include "plans/ui/plan_template_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <charconv>
#include <cstdio>

#include "model/amounts.h"
#include "model/euro.h"
#include "model/operation_checks.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/value_unit.h"
#include "plans/core/plan_rules.h"
#include "plans/core/plan_words.h"
#include "widgets/currency_combo.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = plan_template_ids;

namespace {

// A plan day is a whole day number; it goes through DateTime to year, month and day, as QDate
// counts days from another start. QDateToDay is the way back, and the two must stay inverse, or
// opening and saving a template would shift its dates.
QDate DayToQDate(PlanDay day) {
  const CivilTime c = DateTime(static_cast<double>(day), DateTime::kValid).Civil();
  return QDate(c.year, c.month, c.day);
}

PlanDay QDateToDay(const QDate& d) {
  return DateTime::FromCivil(d.year(), d.month(), d.day()).DayNumber();
}

// A typed number as the C library reads it, whatever the locale; 0 when none starts the text.
double Number(const QString& text) {
  // from_chars reads as far as the text is a number and ignores the rest, so "12.5 x" gives 12.5.
  // It takes only a point as the decimal sign, and neither spaces nor a plus in front, hence the
  // trim. Blank text and a value too large for a double both end in the error branch as 0.
  const std::string s = text.trimmed().toStdString();
  double value = 0.0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() ? value : 0.0;
}

// The dialog's radio buttons share one parent: each choice is a group of its own, one Tab stop.
void Exclusive(const std::vector<QAbstractButton*>& buttons) {
  // The list must not be empty, as the parent of its first button owns the group. Without separate
  // groups Qt would treat all radio buttons under one parent as a single choice, and picking an
  // end for the rule would clear the choice of the day in the month.
  auto* group = new QButtonGroup(buttons.front()->parent());
  for (QAbstractButton* b : buttons) group->addButton(b);
  OneTabStop(buttons);
}

// asprintf writes a decimal point in every locale, so Number can read back what is put in a field
// here. NumberText(2.5, 6) gives "2.500000".
QString NumberText(double value, int decimals) {
  return QString::asprintf("%.*f", decimals, value);
}

bool IsEuro(const std::string& code) { return code == EuroName(); }

}  // namespace

// The first refusal wins and nothing means the template may be saved. The operation's own fields
// come first, then each payment's amount, and last the problems PlanTemplateProblem finds against
// the document, whose empty text stands for no problem.
std::optional<Message> CheckPlanTemplate(const PlanTemplate& t, const CTaliroDoc& doc) {
  if (auto refusal = CheckOperationFields(t.descr, t.categoryId, t.payments.size())) return refusal;
  for (const PlannedPayment& p : t.payments)
    if (auto refusal = CheckPaymentAmount(p.sum, p.sum)) return refusal;
  const std::string problem = PlanTemplateProblem(t, doc);
  if (problem.empty()) return std::nullopt;
  return Message{problem, "", MsgButtons::Ok, MsgIcon::Stop};
}

// The template is taken by value, so the form works on its own copy and the caller's stays as it
// was when the user cancels. An id of 0 marks a template not yet stored and only changes the title
// here. The controls must exist before ShowTemplate fills them.
CPlanTemplateDlg::CPlanTemplateDlg(const CTaliroDoc& doc, Prompter& prompter,
                                   PlanTemplateServices services, PlanTemplate t, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      prompter_(prompter),
      services_(std::move(services)),
      template_(std::move(t)) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(template_.id == 0
                     ? QCoreApplication::translate("PlanTemplateDlg", "нова повтаряща се операция")
                     : QCoreApplication::translate("PlanTemplateDlg", "повтаряща се операция"));
  BuildControls();
  ShowTemplate();
}

CPlanTemplateDlg::~CPlanTemplateDlg() = default;

// Creates every control with the dialog as parent; the layouts then move each into its group box.
// Values come later, in ShowTemplate, except for the ranges and the fixed choices. The handlers
// that touch many controls are connected at the end, when all pointers are set.
void CPlanTemplateDlg::BuildControls() {
  const DialogUnits du(*this);
  const auto named = [](QWidget* w, const char* id) {
    w->setObjectName(QString::fromLatin1(id));
    return w;
  };
  const auto button = [this, &du](const QString& text, const char* id, int width) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(id));
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
    // take over Enter. With this off, Enter stays with the save button, made the default further
    // down.
    b->setAutoDefault(false);
    du.Fix(b, width, 14);
    return b;
  };
  // The buddy ties the text to its field, which also gives the field a name for screen readers.
  // Controls without such a label, or whose label says too little, get setAccessibleName instead.
  const auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  // The range also guards what is set from code: setValue pulls a number outside it to the nearer
  // limit, so Read can never return an interval of 0 or a day of 32.
  const auto spin = [this, &du](const char* id, int least, int most, int width) {
    auto* s = new QSpinBox(this);
    s->setObjectName(QString::fromLatin1(id));
    s->setRange(least, most);
    du.Fix(s, width, 12);
    return s;
  };
  const auto date = [this, &du](const char* id) {
    auto* d = new QDateEdit(this);
    d->setObjectName(QString::fromLatin1(id));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    du.Fix(d, 60, 12);
    return d;
  };

  // --- the operation
  auto* operation = new QGroupBox(QCoreApplication::translate("PlanTemplateDlg", "операция"), this);
  auto* og = new QGridLayout(operation);
  og->setContentsMargins(du.InGroup(*operation, 7, 11, 7, 5));
  og->setHorizontalSpacing(du.X(4));
  og->setVerticalSpacing(du.Y(3));
  descr_ = new CNumericEdit(this);
  named(descr_, ids::kDescription);
  descr_->SetTextMode(true);
  descr_->setFixedHeight(du.Y(12));
  og->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "описание:"), descr_), 0, 0);
  og->addWidget(descr_, 0, 1, 1, 5);
  income_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "приход"), this);
  named(income_, ids::kIncome);
  expense_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "разход"), this);
  named(expense_, ids::kExpense);
  Exclusive({income_, expense_});
  auto* typeLabel = new QLabel(QCoreApplication::translate("PlanTemplateDlg", "тип:"), this);
  og->addWidget(typeLabel, 1, 0);
  og->addWidget(income_, 1, 1);
  og->addWidget(expense_, 1, 2);
  categoryBox_ = new QLabel(this);
  named(categoryBox_, ids::kCategoryBox);
  categoryBox_->setAlignment(Qt::AlignCenter);
  categoryBox_->setFixedHeight(du.Y(12));
  categoryBox_->setMinimumWidth(du.X(100));
  choose_ = button(QStringLiteral("..."), ids::kChooseCategory, 16);
  // button() has already fixed the height at 14 units; this second call lowers it to 12, the
  // height of the category box beside it.
  du.Fix(choose_, 16, 12);
  NameGlyphButton(*choose_, QCoreApplication::translate("PlanTemplateDlg", "избор на категория"));
  og->addWidget(new QLabel(QCoreApplication::translate("PlanTemplateDlg", "категория:"), this), 1,
                3);
  og->addWidget(categoryBox_, 1, 4);
  og->addWidget(choose_, 1, 5);
  notes_ = new CNumericEdit(this);
  named(notes_, ids::kNotes);
  notes_->SetTextMode(true);
  notes_->setFixedHeight(du.Y(12));
  og->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "забележка:"), notes_), 2, 0);
  og->addWidget(notes_, 2, 1, 1, 5);
  og->setColumnStretch(4, 1);

  // --- the payments
  auto* payments = new QGroupBox(QCoreApplication::translate("PlanTemplateDlg", "плащания"), this);
  auto* pv = new QVBoxLayout(payments);
  pv->setContentsMargins(du.InGroup(*payments, 7, 11, 7, 5));
  pv->setSpacing(du.Y(3));
  amount_ = new CNumericEdit(this);
  named(amount_, ids::kAmount);
  amount_->setAlignment(Qt::AlignRight);
  du.Fix(amount_, 50, 12);
  // The combo stays empty until ShowTemplate, which needs the document and the template's payments
  // to know the codes to offer.
  currency_ = new CCurrencyCombo(this);
  named(currency_, ids::kCurrency);
  currency_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "валута"));
  du.Fix(currency_, 36, 12);
  rate_ = new CNumericEdit(this);
  named(rate_, ids::kRate);
  rate_->setAlignment(Qt::AlignRight);
  du.Fix(rate_, 44, 12);
  paid_ = new QCheckBox(QCoreApplication::translate("PlanTemplateDlg", "изплатено"), this);
  named(paid_, ids::kPaid);
  addChange_ =
      button(QCoreApplication::translate("PlanTemplateDlg", "добави"), ids::kAddChange, 44);
  auto* entry = new QHBoxLayout;
  entry->setSpacing(du.X(3));
  entry->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "сума:"), amount_));
  entry->addWidget(amount_);
  entry->addWidget(currency_);
  entry->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "курс:"), rate_));
  entry->addWidget(rate_);
  entry->addWidget(paid_);
  entry->addStretch(1);
  entry->addWidget(addChange_);
  pv->addLayout(entry);
  // Rows are made in the order of payments_ and are not sorted, so a row's index is also the
  // payment's index. Editing and deleting rely on this; sorting the list would make them hit the
  // wrong payment.
  payments_list_ = new QTreeWidget(this);
  named(payments_list_, ids::kPayments);
  payments_list_->setAccessibleName(
      QCoreApplication::translate("PlanTemplateDlg", "плащания по операцията"));
  payments_list_->setRootIsDecorated(false);
  payments_list_->setUniformRowHeights(true);
  payments_list_->setHeaderLabels({QCoreApplication::translate("PlanTemplateDlg", "сума"),
                                   QCoreApplication::translate("PlanTemplateDlg", "валута"),
                                   QCoreApplication::translate("PlanTemplateDlg", "курс"),
                                   QCoreApplication::translate("PlanTemplateDlg", "платено")});
  payments_list_->setFixedHeight(du.Y(40));
  OneTabStop(*payments_list_);
  editPayment_ =
      button(QCoreApplication::translate("PlanTemplateDlg", "редакция"), ids::kEditPayment, 44);
  deletePayment_ =
      button(QCoreApplication::translate("PlanTemplateDlg", "изтрий"), ids::kDeletePayment, 44);
  auto* listRow = new QHBoxLayout;
  listRow->setSpacing(du.X(4));
  listRow->addWidget(payments_list_, 1);
  auto* listButtons = new QVBoxLayout;
  listButtons->setSpacing(du.Y(3));
  listButtons->addWidget(editPayment_);
  listButtons->addWidget(deletePayment_);
  listButtons->addStretch(1);
  listRow->addLayout(listButtons);
  pv->addLayout(listRow);

  // --- the rule
  auto* rule = new QGroupBox(QCoreApplication::translate("PlanTemplateDlg", "повторение"), this);
  auto* rg = new QGridLayout(rule);
  rg->setContentsMargins(du.InGroup(*rule, 7, 11, 7, 5));
  rg->setHorizontalSpacing(du.X(4));
  rg->setVerticalSpacing(du.Y(3));
  interval_ = spin(ids::kInterval, 1, 999, 30);
  interval_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "през колко"));
  every_ = new QComboBox(this);
  named(every_, ids::kEvery);
  every_->setAccessibleName(
      QCoreApplication::translate("PlanTemplateDlg", "мярка на повторението"));
  // The items must follow the values of PlanEvery, since ShowTemplate and Read cast between the
  // index and the enum. Months and years must also stay last: RefreshState takes every index from
  // Month on as a rule that has a day in the month.
  every_->addItems({QCoreApplication::translate("PlanTemplateDlg", "дни"),
                    QCoreApplication::translate("PlanTemplateDlg", "седмици"),
                    QCoreApplication::translate("PlanTemplateDlg", "месеца"),
                    QCoreApplication::translate("PlanTemplateDlg", "години")});
  auto* everyRow = new QHBoxLayout;
  everyRow->addWidget(interval_);
  everyRow->addWidget(every_);
  everyRow->addStretch(1);
  rg->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "всеки:"), interval_), 0, 0);
  rg->addLayout(everyRow, 0, 1, 1, 3);

  onDay_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "на"), this);
  named(onDay_, ids::kOnDay);
  onDay_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "на число от месеца"));
  day_ = spin(ids::kDay, 1, 31, 26);
  day_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "число от месеца"));
  // The ordinal's ending follows the day: "1-во число", "5-о число".
  const auto daySuffix = [this] {
    const QString ordinal = QStringFromUtf8(PlanDayOrdinal(day_->value()));
    const QString digits = QString::number(day_->value());
    // Only what follows the digits in the ordinal goes into the suffix, because the spin box
    // writes the number itself. For 5 the ordinal "5-о" leaves "-о". If the digits are not found,
    // the suffix is just the word for the date.
    const qsizetype at = ordinal.indexOf(digits);
    day_->setSuffix((at < 0 ? QString() : ordinal.mid(at + digits.size())) +
                    QCoreApplication::translate("PlanTemplateDlg", " число"));
  };
  // Called once by hand: the box already stands at 1 from its range, and setting a template's day
  // of 1 would not emit valueChanged, so the suffix would stay empty.
  daySuffix();
  connect(day_, &QSpinBox::valueChanged, this, daySuffix);
  // Replaces the width of 26 given by spin, as the suffix has to fit inside the box too.
  du.Fix(day_, 60, 12);
  lastDay_ =
      new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "на последния ден"), this);
  named(lastDay_, ids::kLastDay);
  onWeekday_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "на"), this);
  named(onWeekday_, ids::kOnWeekday);
  onWeekday_->setAccessibleName(
      QCoreApplication::translate("PlanTemplateDlg", "на ден от седмицата"));
  nth_ = new QComboBox(this);
  named(nth_, ids::kNth);
  nth_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "кой поред"));
  // The first four items stand for 1 to 4 and the fifth for -1, the last such weekday in the
  // month. ShowTemplate and Read both know the index 4, so an item added before it needs a change
  // in both.
  nth_->addItems({QCoreApplication::translate("PlanTemplateDlg", "първия"),
                  QCoreApplication::translate("PlanTemplateDlg", "втория"),
                  QCoreApplication::translate("PlanTemplateDlg", "третия"),
                  QCoreApplication::translate("PlanTemplateDlg", "четвъртия"),
                  QCoreApplication::translate("PlanTemplateDlg", "последния")});
  weekday_ = new QComboBox(this);
  named(weekday_, ids::kWeekday);
  weekday_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "ден от седмицата"));
  // Monday comes first, so the index plus one is the rule's weekday: Monday is 1 and Sunday 7.
  weekday_->addItems({QCoreApplication::translate("PlanTemplateDlg", "понеделник"),
                      QCoreApplication::translate("PlanTemplateDlg", "вторник"),
                      QCoreApplication::translate("PlanTemplateDlg", "сряда"),
                      QCoreApplication::translate("PlanTemplateDlg", "четвъртък"),
                      QCoreApplication::translate("PlanTemplateDlg", "петък"),
                      QCoreApplication::translate("PlanTemplateDlg", "събота"),
                      QCoreApplication::translate("PlanTemplateDlg", "неделя")});
  Exclusive({onDay_, lastDay_, onWeekday_});
  auto* dayRow = new QHBoxLayout;
  dayRow->setSpacing(du.X(3));
  dayRow->addWidget(onDay_);
  dayRow->addWidget(day_);
  dayRow->addSpacing(du.X(10));
  dayRow->addWidget(lastDay_);
  dayRow->addStretch(1);
  auto* weekdayRow = new QHBoxLayout;
  weekdayRow->setSpacing(du.X(3));
  weekdayRow->addWidget(onWeekday_);
  weekdayRow->addWidget(nth_);
  weekdayRow->addWidget(weekday_);
  weekdayRow->addStretch(1);
  auto* monthDay = new QVBoxLayout;
  monthDay->setSpacing(du.Y(3));
  monthDay->addLayout(dayRow);
  monthDay->addLayout(weekdayRow);
  rg->addWidget(new QLabel(QCoreApplication::translate("PlanTemplateDlg", "в месеца:"), this), 1, 0,
                Qt::AlignTop);
  rg->addLayout(monthDay, 1, 1, 1, 3);

  weekend_ = new QComboBox(this);
  named(weekend_, ids::kWeekend);
  // The order is that of PlanWeekend, as the index is cast to it and back.
  weekend_->addItems({QCoreApplication::translate("PlanTemplateDlg", "остава в почивния ден"),
                      QCoreApplication::translate("PlanTemplateDlg", "в петъка преди него"),
                      QCoreApplication::translate("PlanTemplateDlg", "в понеделника след него")});
  rg->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "в почивен ден:"), weekend_),
                2, 0);
  rg->addWidget(weekend_, 2, 1, 1, 2, Qt::AlignLeft);

  first_ = date(ids::kFirst);
  rg->addWidget(label(QCoreApplication::translate("PlanTemplateDlg", "от дата:"), first_), 3, 0);
  rg->addWidget(first_, 3, 1, Qt::AlignLeft);

  endNever_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "без край"), this);
  named(endNever_, ids::kEndNever);
  endAfter_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "след"), this);
  named(endAfter_, ids::kEndAfter);
  endAfter_->setAccessibleName(
      QCoreApplication::translate("PlanTemplateDlg", "край след брой пъти"));
  times_ = spin(ids::kTimes, 1, 9999, 34);
  times_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "брой пъти"));
  // The singular is used for 1 alone. As with the day, it runs once by hand, since a value of 1
  // set later would not change the box and so would not trigger it.
  const auto timesSuffix = [this] {
    times_->setSuffix(times_->value() == 1
                          ? QCoreApplication::translate("PlanTemplateDlg", " път")
                          : QCoreApplication::translate("PlanTemplateDlg", " пъти"));
  };
  timesSuffix();
  connect(times_, &QSpinBox::valueChanged, this, timesSuffix);
  du.Fix(times_, 54, 12);
  endOn_ = new QRadioButton(QCoreApplication::translate("PlanTemplateDlg", "на"), this);
  named(endOn_, ids::kEndOn);
  endOn_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "край на дата"));
  until_ = date(ids::kUntil);
  until_->setAccessibleName(QCoreApplication::translate("PlanTemplateDlg", "последна дата"));
  Exclusive({endNever_, endAfter_, endOn_});
  auto* endRow = new QHBoxLayout;
  endRow->setSpacing(du.X(3));
  endRow->addWidget(endNever_);
  endRow->addSpacing(du.X(6));
  endRow->addWidget(endAfter_);
  endRow->addWidget(times_);
  endRow->addSpacing(du.X(6));
  endRow->addWidget(endOn_);
  endRow->addWidget(until_);
  endRow->addStretch(1);
  rg->addWidget(new QLabel(QCoreApplication::translate("PlanTemplateDlg", "край:"), this), 4, 0);
  rg->addLayout(endRow, 4, 1, 1, 3);
  autoPost_ = new QCheckBox(
      QCoreApplication::translate("PlanTemplateDlg", "записвай без питане, когато настъпи датата"),
      this);
  named(autoPost_, ids::kAutoPost);
  rg->addWidget(autoPost_, 5, 1, 1, 3);
  rg->setColumnStretch(3, 1);

  QPushButton* help = button(QStringLiteral("?"), ids::kHelp, 18);
  NameHelpButton(*help);
  QPushButton* ok = button(QCoreApplication::translate("PlanTemplateDlg", "съхрани"), ids::kOk, 50);
  // Enter saves, as no other button here is auto-default.
  ok->setDefault(true);
  QPushButton* cancel =
      button(QCoreApplication::translate("PlanTemplateDlg", "отказ"), ids::kCancel, 50);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(4));
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 5, 7, 7));
  layout->setSpacing(du.Y(4));
  layout->addWidget(operation);
  layout->addWidget(payments);
  layout->addWidget(rule);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setFixedSize(FitToScreen(*this, du.Size(330, 280)));

  descr_->setToolTip(QCoreApplication::translate(
      "PlanTemplateDlg", "Кратко описание на операцията, както ще бъде записана ..."));
  rate_->setToolTip(QCoreApplication::translate(
      "PlanTemplateDlg",
      "Курс на валутата; празно или 0: при записването се взема средният курс на валутата в "
      "документа (за EUR фиксираният) ..."));
  autoPost_->setToolTip(QCoreApplication::translate(
      "PlanTemplateDlg",
      "Операцията се записва при отварянето на документа без да бъдете питани ..."));
  ApplyFormColours(*this);
  categoryBox_->setStyleSheet(QStringLiteral("background-color: black; color: white;"));

  // activated comes only from the user's own choice, not from setCurrentIndex. OnEditPayment can
  // therefore select a payment's currency without its stored rate being replaced by a suggested
  // one, and ShowTemplate has to call the handler itself.
  connect(currency_, &QComboBox::activated, this, &CPlanTemplateDlg::OnCurrencyChosen);
  connect(addChange_, &QPushButton::clicked, this, &CPlanTemplateDlg::OnAddChange);
  connect(editPayment_, &QPushButton::clicked, this, &CPlanTemplateDlg::OnEditPayment);
  connect(payments_list_, &QTreeWidget::itemDoubleClicked, this, &CPlanTemplateDlg::OnEditPayment);
  connect(payments_list_, &QTreeWidget::itemSelectionChanged, this,
          &CPlanTemplateDlg::RefreshState);
  connect(deletePayment_, &QPushButton::clicked, this, &CPlanTemplateDlg::OnDeletePayment);
  connect(choose_, &QPushButton::clicked, this, &CPlanTemplateDlg::OnChooseCategory);
  // Changing a choice emits toggled for both the button left and the one picked, so RefreshState
  // runs twice; it does no harm, as it works out everything anew each time.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{onDay_, lastDay_, onWeekday_,
                                                                    endNever_, endAfter_, endOn_})
    connect(b, &QAbstractButton::toggled, this, &CPlanTemplateDlg::RefreshState);
  connect(every_, &QComboBox::currentIndexChanged, this, &CPlanTemplateDlg::RefreshState);
  connect(help, &QPushButton::clicked, this,
          [] { DefaultHelpTopics().ShowTopic("help.chm::/plan_elem.htm"); });
  // Goes to OnSave and not straight to accept, so that the dialog stays open when the template is
  // refused.
  connect(ok, &QPushButton::clicked, this, &CPlanTemplateDlg::OnSave);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Meant to run once, after BuildControls: the currencies are appended to the combo, and a second
// run would list them twice. Setting values fires some of the connected handlers midway, which is
// harmless because the closing RefreshState sets the final state.
void CPlanTemplateDlg::ShowTemplate() {
  const PlanTemplate& t = template_;
  descr_->setText(QStringFromCp1251(t.descr));
  notes_->setText(QStringFromCp1251(t.notes));
  // Setting the text leaves the cursor at its end, and a long text would show only its tail; this
  // brings the beginning into view.
  descr_->setCursorPosition(0);
  notes_->setCursorPosition(0);
  (t.type == kIncome ? income_ : expense_)->setChecked(true);
  categoryId_ = t.categoryId;
  ShowCategory();

  // The base currency goes first, so index 0 below selects it. Each item shows the name in Unicode
  // but keeps the original bytes as its data; codes are searched and read by these bytes, with no
  // conversion back. The euro is added only if neither the base nor the document's currencies
  // brought it.
  currency_->addItem(QStringFromCp1251(doc_.GetBaseCurrencyName()),
                     QByteArray::fromStdString(doc_.GetBaseCurrencyName()));
  for (const Currency& c : doc_.Currencies())
    currency_->addItem(QStringFromCp1251(c.name), QByteArray::fromStdString(c.name));
  if (currency_->findData(QByteArray::fromStdString(EuroName())) < 0)
    currency_->addItem(QStringFromCp1251(EuroName()), QByteArray::fromStdString(EuroName()));
  // A template may keep a currency the document no longer has: it is shown, not posted.
  for (const PlannedPayment& p : t.payments)
    if (currency_->findData(QByteArray::fromStdString(p.currencyCode)) < 0)
      currency_->addItem(QStringFromCp1251(p.currencyCode),
                         QByteArray::fromStdString(p.currencyCode));
  currency_->setCurrentIndex(0);
  paid_->setChecked(true);
  // Zero means no amount is waiting in the entry row; OnSave looks for anything else when the list
  // is empty.
  amount_->setText(QStringLiteral("0"));
  payments_ = t.payments;
  ShowPayments();

  const PlanRule& r = t.rule;
  interval_->setValue(std::max(1, r.interval));
  every_->setCurrentIndex(static_cast<int>(r.every));
  // The three calls compare one value, so at most one button is turned on, and the group turns the
  // others off. The end of the rule is set the same way below.
  onDay_->setChecked(r.monthDay == PlanMonthDay::OnDay);
  lastDay_->setChecked(r.monthDay == PlanMonthDay::LastDay);
  onWeekday_->setChecked(r.monthDay == PlanMonthDay::NthWeekday);
  day_->setValue(std::clamp(r.day, 1, 31));
  // Position 3 selects index 2 and -1 selects index 4. Any other stored number is first brought
  // into range, so 0 is shown as the first; the weekday is treated likewise.
  nth_->setCurrentIndex(r.nth == -1 ? 4 : std::clamp(r.nth, 1, 4) - 1);
  weekday_->setCurrentIndex(std::clamp(r.weekday, 1, 7) - 1);
  weekend_->setCurrentIndex(static_cast<int>(r.weekend));
  first_->setDate(DayToQDate(r.first));
  endNever_->setChecked(r.end == PlanEnd::Never);
  endAfter_->setChecked(r.end == PlanEnd::AfterTimes);
  endOn_->setChecked(r.end == PlanEnd::OnDate);
  times_->setValue(std::max(1, r.times));
  // Without an end date the rule's until holds 0, which is no useful date to show, so the field
  // starts from the rule's first day. Read writes until only when the end is on a date, so this
  // proposal does not slip into the template.
  until_->setDate(DayToQDate(r.end == PlanEnd::OnDate ? r.until : r.first));
  autoPost_->setChecked(t.autoPost);
  // Needed because selecting index 0 from code does not emit activated; it puts the rate field in
  // the state for the base currency, blank and read-only. RefreshState follows because controls
  // whose value did not change sent no signal.
  OnCurrencyChosen();
  RefreshState();
  descr_->setFocus();
}

// Starts from template_ so that what has no control here, such as the id, is carried over. It
// changes nothing in the dialog, and the result is not yet checked.
PlanTemplate CPlanTemplateDlg::Read() const {
  PlanTemplate t = template_;
  t.descr = Cp1251FromQString(descr_->text()).value_or(std::string());
  t.notes = Cp1251FromQString(notes_->text()).value_or(std::string());
  t.type = expense_->isChecked() ? kExpense : kIncome;
  t.categoryId = categoryId_;
  t.payments = payments_;
  PlanRule& r = t.rule;
  r.interval = interval_->value();
  r.every = static_cast<PlanEvery>(every_->currentIndex());
  // The day choices are read even when the rule counts days or weeks and their controls are
  // disabled. They keep their values in the template, so they are still there if the rule is later
  // turned monthly.
  r.monthDay = lastDay_->isChecked()     ? PlanMonthDay::LastDay
               : onWeekday_->isChecked() ? PlanMonthDay::NthWeekday
                                         : PlanMonthDay::OnDay;
  r.day = day_->value();
  // The reverse of ShowTemplate: index 0 becomes 1, index 3 becomes 4 and index 4 becomes -1.
  r.nth = nth_->currentIndex() == 4 ? -1 : nth_->currentIndex() + 1;
  r.weekday = weekday_->currentIndex() + 1;
  r.weekend = static_cast<PlanWeekend>(weekend_->currentIndex());
  r.first = QDateToDay(first_->date());
  r.end = endAfter_->isChecked() ? PlanEnd::AfterTimes
          : endOn_->isChecked()  ? PlanEnd::OnDate
                                 : PlanEnd::Never;
  // Only the field that belongs to the chosen end is kept and the other is zeroed. An end after 12
  // times gives times 12 and until 0; a rule without an end gives 0 for both, whatever the
  // disabled fields show.
  r.times = r.end == PlanEnd::AfterTimes ? times_->value() : 0;
  r.until = r.end == PlanEnd::OnDate ? QDateToDay(until_->date()) : 0;
  t.autoPost = autoPost_->isChecked();
  return t;
}

// Three cases: no category chosen yet (id 0 or less), an id for which the document gives no name,
// shown as missing, and a known category, shown by name. Call it after each change of categoryId_.
void CPlanTemplateDlg::ShowCategory() {
  const std::string name = categoryId_ > 0 ? doc_.GetCategoryName(categoryId_) : std::string();
  if (categoryId_ > 0 && name.empty())
    categoryBox_->setText(QCoreApplication::translate("PlanTemplateDlg", "липсваща категория"));
  else
    categoryBox_->setText(name.empty()
                              ? QCoreApplication::translate("PlanTemplateDlg", "изберете категория")
                              : QStringFromCp1251(name));
}

// Rebuilds all rows from payments_, so it must follow each change there. Clearing also drops the
// selection, which is why callers run RefreshState afterwards to turn off the edit and delete
// buttons.
void CPlanTemplateDlg::ShowPayments() {
  payments_list_->clear();
  for (const PlannedPayment& p : payments_) {
    auto* item = new QTreeWidgetItem(payments_list_);
    item->setText(0, NumberText(p.sum, 2));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(1, QStringFromCp1251(p.currencyCode));
    const bool base = p.currencyCode == doc_.GetBaseCurrencyName();
    // The first case that fits wins: the base currency needs no rate, a rate of the payment's own
    // is shown with six decimals, a euro payment without one shows the fixed rate, and any other
    // says that the average will be taken when posting.
    item->setText(2, base           ? QString()
                     : p.rate > 0.0 ? NumberText(p.rate, 6)
                     : IsEuro(p.currencyCode)
                         ? NumberText(kLevaPerEuro, 5)
                         : QCoreApplication::translate("PlanTemplateDlg", "среден"));
    item->setText(3, p.paid ? QCoreApplication::translate("PlanTemplateDlg", "ДА")
                            : QCoreApplication::translate("PlanTemplateDlg", "НЕ"));
  }
}

// Works out what is enabled from the controls and editing_ alone, keeping no state of its own, so
// it may be called at any time after BuildControls and as often as needed.
void CPlanTemplateDlg::RefreshState() {
  // True for months and years alike, as both rules need a day in the month.
  const bool monthly = every_->currentIndex() >= static_cast<int>(PlanEvery::Month);
  for (QWidget* w : std::initializer_list<QWidget*>{onDay_, lastDay_, onWeekday_})
    w->setEnabled(monthly);
  // Both conditions are needed: a disabled radio button stays checked, so a rule in weeks would
  // otherwise leave the day field open.
  day_->setEnabled(monthly && onDay_->isChecked());
  nth_->setEnabled(monthly && onWeekday_->isChecked());
  weekday_->setEnabled(monthly && onWeekday_->isChecked());
  times_->setEnabled(endAfter_->isChecked());
  until_->setEnabled(endOn_->isChecked());
  const bool marked = !payments_list_->selectedItems().isEmpty();
  editPayment_->setEnabled(marked);
  deletePayment_->setEnabled(marked);
  addChange_->setText(editing_ >= 0 ? QCoreApplication::translate("PlanTemplateDlg", "промени")
                                    : QCoreApplication::translate("PlanTemplateDlg", "добави"));
}

// Returns the bytes kept with the item and not the shown text, so the code compares equal to those
// in the document. With nothing selected it is empty.
std::string CPlanTemplateDlg::CurrencyCode() const {
  return currency_->currentData().toByteArray().toStdString();
}

// The rate can be typed only for a currency that is neither the base nor the euro. For such a
// currency the field is cleared first, so the previous one's rate cannot linger, and then filled
// if the service suggests a rate for the code and the amount typed so far. With no suggestion it
// stays blank.
void CPlanTemplateDlg::OnCurrencyChosen() {
  const std::string code = CurrencyCode();
  const bool base = code == doc_.GetBaseCurrencyName();
  rate_->setReadOnly(base || IsEuro(code));
  if (base) {
    rate_->setText(QString());
    return;
  }
  if (IsEuro(code)) {
    rate_->setText(NumberText(kLevaPerEuro, 5));
    return;
  }
  rate_->setText(QString());
  if (services_.suggestRate)
    if (const auto rate = services_.suggestRate(code, Number(amount_->text())))
      rate_->setText(NumberText(*rate, 6));
}

void CPlanTemplateDlg::OnAddChange() {
  const double amount = Number(amount_->text());
  // A refusal returns before anything is changed: the typed values stay for correction, and a
  // payment being edited is still the one that will be replaced.
  if (const auto refusal = CheckPaymentAmount(amount, amount)) {
    prompter_.Show(*refusal);
    return;
  }
  PlannedPayment p;
  p.sum = amount;
  p.currencyCode = CurrencyCode();
  // The code must be filled in first, as PlannedCurrencyId works from the payment itself. When it
  // finds no id the payment is still kept, marked with kUnknownCurrencyId.
  p.currencyId = p.currencyCode == doc_.GetBaseCurrencyName() ? kBaseCurrencyId : -1;
  p.currencyId = PlannedCurrencyId(p, doc_).value_or(kUnknownCurrencyId);
  // The euro's own rate is the fixed one, kept as 0 so that the law's rounding applies.
  const double rate = Number(rate_->text());
  // A blank, unreadable or negative rate becomes 0 as well, so typing -2 for a foreign currency
  // stores 0 and the list shows the average.
  p.rate = (p.currencyId == kBaseCurrencyId || IsEuro(p.currencyCode)) ? 0.0 : std::max(0.0, rate);
  p.paid = paid_->isChecked();
  // editing_ is the index of the payment loaded by OnEditPayment, or -1 when adding. The change
  // keeps its place in the list; otherwise the payment goes to the end.
  if (editing_ >= 0 && static_cast<size_t>(editing_) < payments_.size())
    payments_[static_cast<size_t>(editing_)] = p;
  else
    payments_.push_back(p);
  // Ends the edit, so the next press adds a new payment. Only the amount is reset; currency, rate
  // and the paid mark stay as they are for the next one.
  editing_ = -1;
  amount_->setText(QStringLiteral("0"));
  ShowPayments();
  RefreshState();
}

// Copies the marked payment into the entry row and remembers its index. The payment stays in
// payments_ unchanged until OnAddChange replaces it, so leaving the edit unfinished loses nothing.
void CPlanTemplateDlg::OnEditPayment() {
  const QList<QTreeWidgetItem*> marked = payments_list_->selectedItems();
  if (marked.isEmpty()) return;
  editing_ = payments_list_->indexOfTopLevelItem(marked.first());
  if (editing_ < 0 || static_cast<size_t>(editing_) >= payments_.size()) return;
  const PlannedPayment& p = payments_[static_cast<size_t>(editing_)];
  amount_->setText(NumberText(p.sum, 2));
  // The code is normally found, since ShowTemplate also added the currencies that only the
  // template's payments use.
  const int i = currency_->findData(QByteArray::fromStdString(p.currencyCode));
  if (i >= 0) currency_->setCurrentIndex(i);
  const bool base = p.currencyCode == doc_.GetBaseCurrencyName();
  // Selecting the currency above did not run OnCurrencyChosen, so the rate field is set here, with
  // the payment's own rate in place of a suggested one. A foreign payment stored with 0 shows
  // blank, which is stored as 0 again.
  rate_->setReadOnly(base || IsEuro(p.currencyCode));
  rate_->setText(base                     ? QString()
                 : IsEuro(p.currencyCode) ? NumberText(kLevaPerEuro, 5)
                 : p.rate > 0.0           ? NumberText(p.rate, 6)
                                          : QString());
  paid_->setChecked(p.paid);
  RefreshState();
  amount_->setFocus();
}

void CPlanTemplateDlg::OnDeletePayment() {
  const QList<QTreeWidgetItem*> marked = payments_list_->selectedItems();
  if (marked.isEmpty()) return;
  const int index = payments_list_->indexOfTopLevelItem(marked.first());
  if (index < 0 || static_cast<size_t>(index) >= payments_.size()) return;
  payments_.erase(payments_.begin() + index);
  // Any edit under way is dropped because the indexes after the deleted row move down. With row 2
  // being edited and row 0 deleted, index 2 would point to another payment or past the end.
  editing_ = -1;
  ShowPayments();
  RefreshState();
}

void CPlanTemplateDlg::OnChooseCategory() {
  // The service is optional, and without it the button does nothing. A chooser that returns
  // nothing leaves the present category as it is.
  if (!services_.chooseCategory) return;
  if (const auto chosen = services_.chooseCategory(categoryId_, *this)) {
    categoryId_ = *chosen;
    ShowCategory();
  }
}

void CPlanTemplateDlg::OnSave() {
  // A payment typed but not yet added is what the user meant to keep.
  if (payments_.empty() && Number(amount_->text()) != 0.0) {
    // OnAddChange shows its own refusal, so a list that is still empty afterwards means the amount
    // was refused; the save stops there without a second message.
    OnAddChange();
    if (payments_.empty()) return;
  }
  // The checks run on the collected copy. template_ is replaced only once they pass, so after a
  // refusal or a cancel it still holds what the dialog was opened with.
  const PlanTemplate t = Read();
  if (const auto refusal = CheckPlanTemplate(t, doc_)) {
    prompter_.Show(*refusal);
    return;
  }
  template_ = t;
  accept();
}

}  // namespace taliro
