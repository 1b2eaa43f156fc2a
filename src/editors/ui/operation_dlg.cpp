/*
 * Lets the user edit one operation: its description, date, type, category, notes and a list of
 * payments. The payment being typed lives twice, in the controls and in members such as amount_,
 * rate_ and value_; ReadMembers copies controls to members, ShowMembers the other way, and a
 * handler reads first, computes, then shows. Finished payments collect in payments_, mirrored row
 * for row by the table, and reach the document when OnSave writes them in one batch. A currency
 * picked by the user gets its suggested rate late: OnCurrencyChosen marks the choice pending, and
 * SettleSoon or a button that needs the figures settles it through SettleChoice. currentRecordId_
 * tells whether the fields hold a stored payment, whose rate is then not replaced by a suggestion,
 * and rowUnderEdit_ which row an add will change.
 */
#include "editors/ui/operation_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/core/euro_entry.h"
#include "editors/core/operation_save.h"
#include "editors/core/rate_suggestion.h"
#include "editors/ui/category_chooser_dlg.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/value_unit.h"
#include "widgets/accessible_table.h"
#include "widgets/currency_combo.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"
#include "widgets/dialog_units.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {

using namespace Qt::StringLiterals;
namespace ids = operation_editor_ids;

namespace {

// Drops the time of day, which the picker cannot show; ReadMembers puts it back from date_ when it
// reads the picker.
QDate ToQDate(const DateTime& d) {
  const CivilTime c = d.Civil();
  return QDate(c.year, c.month, c.day);
}

// The add/change and clear buttons' pictures: a green plus and a red cross.
QIcon PaymentButtonIcon(bool add) {
  // The strokes end three or four pixels short of the 20-pixel edge because the pen is three wide
  // with round caps, which reach past the end points.
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(add ? QColor(0, 128, 0) : QColor(192, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  if (add) {
    p.drawLine(10, 3, 10, 17);
    p.drawLine(3, 10, 17, 10);
  } else {
    p.drawLine(4, 4, 16, 16);
    p.drawLine(16, 4, 4, 16);
  }
  return QIcon(pixmap);
}

// Tab leaves the date for the next control, as the day, month and year were one field; the
// arrow keys and the digits still move between them.
class DateField final : public QDateEdit {
 public:
  using QDateEdit::QDateEdit;

 protected:
  // QDateTimeEdit's own version walks through the day, month and year sections before it lets the
  // focus go; calling QWidget's directly skips that walk.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Each column gets its width of the table, or what its header and a wide cell need when that is
// more; when they do not all fit beside a vertical scroll bar, the widest in excess of its need
// gives way first, so the list never scrolls sideways and "платено" is read whole.
void FitPaymentColumns(QTableWidget& list) {
  // Indexed by column number. The zeros at both ends belong to the id columns, which BuildControls
  // hides, so the loops below run from the amount to the paid column and leave them at zero.
  const int wanted[7] = {0, 70, 50, 80, 70, 55, 0};
  const QString wideCell[7] = {{},
                               u"99999.99"_s,
                               u"BGL"_s,
                               u"99999.99"_s,
                               u"9.999999"_s,
                               QCoreApplication::translate("OperationDlg", "ДА"),
                               {}};
  // Room beside the text: the style's focus margin plus one on both sides, and two pixels to
  // spare. A focus margin of 2 gives 2 * (2 + 1) + 2 = 8.
  const int cellMargins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
  int widths[7] = {};
  int least[7] = {};
  for (int c = kPayColAmount; c <= kPayColPaid; ++c) {
    // The need is measured from the real header and font, so a longer translation or a larger font
    // raises it above the designed width.
    least[c] = std::max(list.horizontalHeader()->sectionSizeHint(c),
                        list.fontMetrics().horizontalAdvance(wideCell[c]) + cellMargins);
    widths[c] = std::max(wanted[c], least[c]);
  }
  // The scroll bar's width is set aside even while no bar is shown, so that a list growing past
  // its height does not start to scroll sideways. With a one-pixel frame and a 17-pixel bar, a
  // 350-pixel table leaves 331, and the designed 70 + 50 + 80 + 70 + 55 = 325 fit.
  const int available = list.width() - 2 * list.frameWidth() -
                        list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
  // Starts as the free room, negated, and ends as the number of pixels too many. Widths adding up
  // to 345 in 331 pixels give 14, so the loop below takes 14 single pixels; a zero or negative
  // result skips it.
  int over = -available;
  for (const int w : widths) over += w;
  // Taking one pixel per pass and choosing the column anew evens out the excess instead of
  // emptying one column. On a tie the leftmost column gives way, as the comparison is strict. The
  // loop ends whatever the font, since a pixel goes in every pass.
  for (; over > 0; --over) {
    int widest = kPayColAmount;
    for (int c = kPayColAmount; c <= kPayColPaid; ++c)
      if (widths[c] - least[c] > widths[widest] - least[widest]) widest = c;
    // Even the needs do not fit (a large font): the widest column gives way.
    if (widths[widest] <= least[widest])
      for (int c = kPayColAmount; c <= kPayColPaid; ++c)
        if (widths[c] > widths[widest]) widest = c;
    --widths[widest];
  }
  for (int c = 0; c < 7; ++c) list.setColumnWidth(c, widths[c]);
}

// Puts a yes/no question under the shared confirmation title. Callers go on for Yes alone, so any
// other answer leaves the payments as they were.
MsgResult Ask(Prompter& prompter, const char* text) {
  return prompter.MessageBox(text, Tr("OperationDlg", "Потвърдете!"), MsgButtons::YesNo,
                             MsgIcon::Question);
}

}  // namespace

// A recordId below 1 means a new operation. date_ starts at the clock's present moment, which a
// new operation keeps as its proposal and an existing one replaces in OnInit. The controls must
// exist before OnInit, which fills them and reads them back.
COperationDlg::COperationDlg(CTaliroDoc& doc, Prompter& prompter, SettingsStore& store,
                             DialogRunner& dialogs, int32_t masterOpId, int32_t recordId,
                             int32_t preselectedCategory, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      prompter_(prompter),
      store_(store),
      settings_(store),
      dialogs_(dialogs),
      openRecordId_(recordId),
      preselectedCategory_(preselectedCategory),
      totalsInEuro_(TotalsInEuro(settings_)),
      date_(doc.GetClock().Now()),
      currentRecordId_(recordId),
      masterOpId_(masterOpId) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("OperationDlg", "нова операция"));
  BuildControls();
  OnInit();
}

COperationDlg::~COperationDlg() = default;

// Creates the controls, lays them out and connects their signals last, so that nothing done while
// building runs a handler on controls that do not exist yet.
void COperationDlg::BuildControls() {
  // The editor's design is in pixels: each group and control keeps its size, the layouts place
  // them. A group's margins are measured from its outer edge, the title included.
  const auto group = [this](const QString& title, int w, int h, QBoxLayout* inside,
                            QMargins margins) {
    auto* g = new QGroupBox(title, this);
    g->setFixedSize(w, h);
    inside->setContentsMargins(MarginsInside(*g, margins));
    inside->setSpacing(6);
    g->setLayout(inside);
    return g;
  };
  const auto button = [](QWidget* owner, const QString& text, const char* id, int w, int h) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QString::fromLatin1(id));
    b->setFixedSize(w, h);
    // Push buttons in a QDialog are auto-default, so a focused one would take over Enter.
    // Switching that off here leaves the role to the save button, which is made the default
    // further down.
    b->setAutoDefault(false);
    return b;
  };
  const auto field = [](QWidget* owner, const char* id, int w, int h) {
    auto* f = new CNumericEdit(owner);
    f->setObjectName(QString::fromLatin1(id));
    f->setFixedSize(w, h);
    return f;
  };
  const auto label = [](QWidget* owner, const QString& text, int w, int h) {
    auto* l = new QLabel(text, owner);
    l->setFixedSize(w, h);
    return l;
  };
  const auto row = [](int spacing) {
    auto* r = new QHBoxLayout;
    r->setSpacing(spacing);
    return r;
  };

  auto* topRows = new QVBoxLayout;
  QGroupBox* top = group(QCoreApplication::translate("OperationDlg", "кратко описание:"), 668, 84,
                         topRows, {10, 22, 10, 8});
  descr_ = field(top, ids::kDescription, 648, 24);
  descr_->SetTextMode(true);
  dateEdit_ = new DateField(top);
  dateEdit_->setObjectName(QString::fromLatin1(ids::kDate));
  dateEdit_->setDisplayFormat(u"dd-MM-yyyy"_s);
  dateEdit_->setCalendarPopup(true);
  dateEdit_->setFixedSize(130, 24);
  QLabel* typeLabel =
      label(top, QCoreApplication::translate("OperationDlg", "тип операция:"), 100, 24);
  dateEdit_->setAccessibleName(QCoreApplication::translate("OperationDlg", "дата"));
  income_ = new QRadioButton(QCoreApplication::translate("OperationDlg", "приход"), top);
  income_->setObjectName(QString::fromLatin1(ids::kIncome));
  income_->setFixedSize(90, 24);
  expense_ = new QRadioButton(QCoreApplication::translate("OperationDlg", "разход"), top);
  expense_->setObjectName(QString::fromLatin1(ids::kExpense));
  expense_->setFixedSize(90, 24);
  OneTabStop({income_, expense_});
  QHBoxLayout* dateRow = row(5);
  dateRow->addWidget(dateEdit_);
  dateRow->addSpacing(25);
  dateRow->addWidget(typeLabel);
  dateRow->addWidget(income_);
  dateRow->addWidget(expense_);
  dateRow->addStretch(1);
  topRows->addWidget(descr_);
  topRows->addLayout(dateRow);
  topRows->addStretch(1);

  auto* sumRows = new QVBoxLayout;
  QGroupBox* sum = group(QCoreApplication::translate("OperationDlg", "сума:"), 290, 180, sumRows,
                         {10, 22, 10, 8});
  amountEdit_ = field(sum, ids::kAmount, 160, 24);
  amountEdit_->setAlignment(Qt::AlignRight);
  currency_ = new CCurrencyCombo(sum);
  currency_->setObjectName(QString::fromLatin1(ids::kCurrency));
  currency_->setFixedSize(104, 24);
  QLabel* rateLabel =
      label(sum, QCoreApplication::translate("OperationDlg", "курс на валута:"), 116, 20);
  rateEdit_ = field(sum, ids::kRate, 154, 24);
  rateEdit_->setAlignment(Qt::AlignRight);
  QLabel* valueLabel =
      label(sum, QCoreApplication::translate("OperationDlg", "стойност в лв:"), 116, 20);
  valueEdit_ = field(sum, ids::kValue, 154, 24);
  currency_->setAccessibleName(QCoreApplication::translate("OperationDlg", "валута"));
  rateEdit_->setAccessibleName(QCoreApplication::translate("OperationDlg", "курс на валута"));
  valueEdit_->setAccessibleName(QCoreApplication::translate("OperationDlg", "стойност в лв"));
  valueEdit_->setAlignment(Qt::AlignRight);
  addChange_ = button(sum, QString(), ids::kAddChange, 40, 34);
  addChange_->setIcon(PaymentButtonIcon(true));
  clear_ = button(sum, QString(), ids::kClear, 40, 34);
  addChange_->setAccessibleName(
      QCoreApplication::translate("OperationDlg", "добави/промени плащането"));
  clear_->setIcon(PaymentButtonIcon(false));
  clear_->setAccessibleName(QCoreApplication::translate("OperationDlg", "изчисти плащането"));
  paidBox_ = new QCheckBox(QCoreApplication::translate("OperationDlg", "изплатено?"), sum);
  paidBox_->setObjectName(QString::fromLatin1(ids::kPaid));
  paidBox_->setFixedSize(170, 24);
  QHBoxLayout* amountRow = row(6);
  amountRow->addWidget(amountEdit_);
  amountRow->addWidget(currency_);
  QHBoxLayout* rateRow = row(0);
  rateRow->addWidget(rateLabel);
  rateRow->addWidget(rateEdit_);
  QHBoxLayout* valueRow = row(0);
  valueRow->addWidget(valueLabel);
  valueRow->addWidget(valueEdit_);
  QHBoxLayout* paymentButtons = row(6);
  paymentButtons->addWidget(addChange_);
  paymentButtons->addWidget(clear_);
  paymentButtons->addSpacing(8);
  paymentButtons->addWidget(paidBox_);
  for (QHBoxLayout* r : {amountRow, rateRow, valueRow}) {
    r->addStretch(1);
    sumRows->addLayout(r);
  }
  sumRows->addSpacing(6);
  sumRows->addLayout(paymentButtons);
  sumRows->addStretch(1);

  auto* listRows = new QVBoxLayout;
  QGroupBox* list = group(QCoreApplication::translate("OperationDlg", "плащания по операцията:"),
                          370, 270, listRows, {10, 22, 10, 8});
  paymentTable_ = new ShownColumnsOnly<QTableWidget>(0, 7, list);  // the ids stay unread
  paymentTable_->setObjectName(QString::fromLatin1(ids::kPayments));
  paymentTable_->setFixedSize(350, 168);
  paymentTable_->setAccessibleName(list->title());
  paymentTable_->setHorizontalHeaderLabels(
      {u"#"_s, QCoreApplication::translate("OperationDlg", "сума"),
       QCoreApplication::translate("OperationDlg", "валута"),
       QCoreApplication::translate("OperationDlg", "сума в BGL"),
       QCoreApplication::translate("OperationDlg", "курс"),
       QCoreApplication::translate("OperationDlg", "платено"), u"inner_id"_s});
  paymentTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  paymentTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  paymentTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OneTabStop(*paymentTable_);
  paymentTable_->setShowGrid(true);
  paymentTable_->setWordWrap(false);
  paymentTable_->verticalHeader()->hide();
  // The row height follows the font rather than the pixel design: a font 16 pixels high gives rows
  // of 20.
  paymentTable_->verticalHeader()->setDefaultSectionSize(paymentTable_->fontMetrics().height() + 4);
  // Must come after the header labels and the fixed size, as it measures both.
  FitPaymentColumns(*paymentTable_);
  paymentTable_->setColumnHidden(kPayColId, true);
  paymentTable_->setColumnHidden(kPayColInner, true);
  total_ = field(list, ids::kTotal, 350, 34);
  total_->setAccessibleName(QCoreApplication::translate("OperationDlg", "обща сума в лева"));
  total_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  edit_ =
      button(list, QCoreApplication::translate("OperationDlg", "редакция"), ids::kEdit, 106, 26);
  delete_ =
      button(list, QCoreApplication::translate("OperationDlg", "изтрий"), ids::kDelete, 106, 26);
  deleteAll_ = button(list, QCoreApplication::translate("OperationDlg", "изтрий всички"),
                      ids::kDeleteAll, 126, 26);
  QHBoxLayout* rowButtons = row(6);
  for (QPushButton* b : {edit_, delete_, deleteAll_}) rowButtons->addWidget(b);
  rowButtons->addStretch(1);
  listRows->addWidget(paymentTable_);
  listRows->addWidget(total_);
  listRows->addLayout(rowButtons);
  listRows->addStretch(1);

  auto* catRow = new QHBoxLayout;
  // The margins centre the 30-pixel row in the box: 26 + 30 + 28 = 84. Across, 10 + 228 + 6 + 36 +
  // 10 = 290, the width of the sum group above it.
  QGroupBox* cat = group(QCoreApplication::translate("OperationDlg", "избрана категория:"), 290, 84,
                         catRow, {10, 26, 10, 28});
  categoryBox_ =
      new QLabel(QCoreApplication::translate("OperationDlg", "не е избрана категория"), cat);
  categoryBox_->setObjectName(QString::fromLatin1(ids::kCategoryBox));
  categoryBox_->setFixedSize(228, 30);
  categoryBox_->setAlignment(Qt::AlignCenter);
  categoryBox_->setStyleSheet(u"background-color: black; color: white;"_s);
  choose_ = button(cat, u"..."_s, ids::kChooseCategory, 36, 30);
  NameGlyphButton(*choose_, QCoreApplication::translate("OperationDlg", "избор на категория"));
  catRow->addWidget(categoryBox_);
  catRow->addWidget(choose_);
  catRow->addStretch(1);

  auto* notesRow = new QVBoxLayout;
  QGroupBox* notes = group(QCoreApplication::translate("OperationDlg", "забележка:"), 668, 56,
                           notesRow, {10, 22, 10, 10});
  notes_ = field(notes, ids::kNotes, 648, 24);
  notes_->SetTextMode(true);
  notesRow->addWidget(notes_);

  saveAndAdd_ = button(this, QCoreApplication::translate("OperationDlg", "съхрани и добави нова"),
                       ids::kSaveAndAdd, 200, 30);
  help_ = button(this, u"?"_s, ids::kHelp, 34, 30);
  NameHelpButton(*help_);
  ok_ = button(this, QCoreApplication::translate("OperationDlg", "съхрани"), ids::kOk, 76, 30);
  cancel_ =
      button(this, QCoreApplication::translate("OperationDlg", "отказ"), ids::kCancel, 74, 30);
  // Enter, when the focused control does not use it, presses this button and so saves the
  // operation.
  ok_->setDefault(true);

  auto* left = new QVBoxLayout;
  left->setSpacing(6);
  left->addWidget(sum);
  left->addWidget(cat);
  auto* middle = row(8);
  middle->addLayout(left);
  middle->addWidget(list, 0, Qt::AlignTop);
  QHBoxLayout* bottom = row(6);
  bottom->addWidget(saveAndAdd_);
  bottom->addStretch(1);
  for (QPushButton* b : {help_, ok_, cancel_}) bottom->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 10);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addSpacing(4);
  layout->addLayout(middle);
  layout->addSpacing(6);
  layout->addWidget(notes);
  layout->addSpacing(12);
  layout->addLayout(bottom);
  // The sum of the parts, to be changed along with them. Across: margins 8 + 8 and a middle row of
  // 290 + 8 + 370 = 668. Down: 6 + 84 + 4 + 270 + 6 + 56 + 12 + 30 + 10 = 478, where 270 is both
  // the payments group and the left column, 180 + 6 + 84.
  setFixedSize(684, 478);
  // The rate field takes only as many characters as it shows.
  rateEdit_->setMaxLength(
      std::max(8, (rateEdit_->width() - 8) / rateEdit_->fontMetrics().horizontalAdvance(u'0')));

  SetToolTips();
  ApplyFormColours(*this);
  // Set again after ApplyFormColours, so that the black box has the last word whatever colours the
  // form was given.
  categoryBox_->setStyleSheet(u"background-color: black; color: white;"_s);

  connect(amountEdit_, &CNumericEdit::Entered, this,
          [this] { OnFieldEntered(PaymentField::Amount); });
  connect(rateEdit_, &CNumericEdit::Entered, this, [this] { OnFieldEntered(PaymentField::Rate); });
  connect(valueEdit_, &CNumericEdit::Entered, this,
          [this] { OnFieldEntered(PaymentField::Value); });
  connect(amountEdit_, &CNumericEdit::Changed, this,
          [this] { OnFieldChanged(PaymentField::Amount); });
  connect(rateEdit_, &CNumericEdit::Changed, this, [this] { OnFieldChanged(PaymentField::Rate); });
  connect(valueEdit_, &CNumericEdit::Changed, this,
          [this] { OnFieldChanged(PaymentField::Value); });
  // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so
  // SelectCurrency never lands in OnCurrencyChosen; code that selects a currency applies its rules
  // itself.
  connect(currency_, &QComboBox::activated, this, &COperationDlg::OnCurrencyChosen);
  connect(currency_, &CCurrencyCombo::PopupHidden, this, [this] {
    OnCurrencyListClosed();
    SettleSoon();
  });
  // Lets eventFilter see the combo lose the focus, which is the moment a choice made by keys or
  // wheel counts as final.
  currency_->installEventFilter(this);
  connect(addChange_, &QPushButton::clicked, this, &COperationDlg::OnAddChange);
  connect(clear_, &QPushButton::clicked, this, &COperationDlg::OnClear);
  connect(edit_, &QPushButton::clicked, this, &COperationDlg::OnEditRow);
  connect(paymentTable_, &QTableWidget::cellDoubleClicked, this, [this] { OnEditRow(); });
  // The selection decides whether the edit and delete buttons are enabled. RefreshState also reads
  // the controls into the members, so a member changed but not yet shown would be lost when the
  // selection changes.
  connect(paymentTable_, &QTableWidget::itemSelectionChanged, this, &COperationDlg::RefreshState);
  connect(delete_, &QPushButton::clicked, this, &COperationDlg::OnDeleteRow);
  connect(deleteAll_, &QPushButton::clicked, this, &COperationDlg::OnDeleteAll);
  connect(choose_, &QPushButton::clicked, this, &COperationDlg::OnChooseCategory);
  connect(help_, &QPushButton::clicked, this,
          [] { DefaultHelpTopics().ShowTopic("help.chm::/ops_elem.htm"); });
  connect(ok_, &QPushButton::clicked, this, &COperationDlg::OnSave);
  connect(saveAndAdd_, &QPushButton::clicked, this, &COperationDlg::OnSaveAndAdd);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run once the controls are created: the table copies their pointers as they are at this
// moment.
void COperationDlg::SetToolTips() {
  const std::pair<QWidget*, QString> tips[] = {
      {descr_, QCoreApplication::translate("OperationDlg",
                                           "Укажете кратко описание за текущата операция тук ...")},
      {dateEdit_, QCoreApplication::translate("OperationDlg", "Укажете дата за тази операция ...")},
      {income_, QCoreApplication::translate("OperationDlg",
                                            "Укажете тип за тази операция: приход или разход ...")},
      {expense_, QCoreApplication::translate(
                     "OperationDlg", "Укажете тип за тази операция: приход или разход ...")},
      {amountEdit_,
       QCoreApplication::translate("OperationDlg", "Укажете сумата по това плащане ...")},
      {currency_, QCoreApplication::translate(
                      "OperationDlg",
                      "Ако не е в ЛЕВА, изберете валутата, в която е сумата по това плащане ...")},
      {rateEdit_,
       QCoreApplication::translate(
           "OperationDlg",
           "можете да укажете курс, по който е придобита валутата (ако плащането не е в лева)")},
      {valueEdit_, QCoreApplication::translate(
                       "OperationDlg",
                       "вместо да задавате курс, можете да укажете стойността на валутата в лева "
                       "(ако плащането не е в лева)")},
      {addChange_, QCoreApplication::translate("OperationDlg",
                                               "добава/променя плащане по текущата операция ...")},
      {clear_, QCoreApplication::translate(
                   "OperationDlg",
                   "изчиства данните за добавяното/променяното в момента плащане по тази "
                   "операция ...")},
      {paidBox_, QCoreApplication::translate(
                     "OperationDlg", "указва, дали е извършено това плащане по операцията ...")},
      {paymentTable_, QCoreApplication::translate(
                          "OperationDlg",
                          "Списък на плащанията по тази операция. Кликнете 2 пъти определен запис, "
                          "за да го промените...")},
      {total_,
       QCoreApplication::translate(
           "OperationDlg", "крайната сума в лева на всички плащания по текущата операция ...")},
      {edit_, QCoreApplication::translate("OperationDlg", "редакция на маркираното плащане ...")},
      {delete_,
       QCoreApplication::translate("OperationDlg", "изтриване на маркираното плащане ...")},
      {deleteAll_, QCoreApplication::translate("OperationDlg",
                                               "изтриване на всички плащания по тази операция...")},
      {categoryBox_,
       QCoreApplication::translate("OperationDlg",
                                   "изберете категория, с която ще асоциирате операцията ...")},
      {notes_, QCoreApplication::translate("OperationDlg",
                                           "Ако имате някакви забележки, включете ги тук ...")},
      {saveAndAdd_,
       QCoreApplication::translate("OperationDlg", "съхранява операцията и добавя нова...")},
      {ok_, QCoreApplication::translate("OperationDlg", "съхранява операцията ...")},
      {cancel_, QCoreApplication::translate("OperationDlg", "отказва операцията ...")},
  };
  for (const auto& [control, tip] : tips) control->setToolTip(tip);
}

// Fills the dialog once, in an order that matters. Nearly every step ends in ReadMembers, which
// overwrites the members from the controls, so the members are shown before the first such step;
// otherwise date_ would be replaced by the picker's own starting date.
void COperationDlg::OnInit() {
  // 1, 2: members into the controls; the text fields and the total.
  ShowMembers();
  total_->setReadOnly(true);
  total_->SetCaption(totalsInEuro_ ? QCoreApplication::translate("OperationDlg", "ОБЩО EUR")
                                   : QCoreApplication::translate("OperationDlg", "ОБЩО BGL"));
  // 3: the currency list, BGL first and current.
  const QString base = QStringFromCp1251(doc_.GetBaseCurrencyName());
  // The item carries the code's Windows-1251 bytes as data beside the readable text. CurrencyCode
  // and SelectCurrency work on the data, so the code needs no conversion back from the display
  // text.
  currency_->addItem(base, QByteArray::fromStdString(doc_.GetBaseCurrencyName()));
  for (const Currency& c : doc_.Currencies())
    currency_->addItem(QStringFromCp1251(c.name), QByteArray::fromStdString(c.name));
  // New payments in euro: the euro is listed before the document has it; saving adds it.
  const std::string start = NewPaymentCurrency(settings_);
  // Looked up first, so that a starting currency the document already has is not listed twice.
  if (currency_->findData(QByteArray::fromStdString(start)) < 0)
    currency_->addItem(QStringFromCp1251(start), QByteArray::fromStdString(start));
  // Sorting moves the entries, so the current currency is picked afterwards, and by code rather
  // than by position.
  currency_->model()->sort(0);
  SelectCurrency(doc_.GetBaseCurrencyName());
  // For BGL this sets rate 1 and a value equal to the amount, and locks both fields.
  OnCurrencySelected();

  if (openRecordId_ < 1) {
    // 4: a new operation.
    typeChoice_ = InitialTypeChoice(settings_);
    ShowMembers();
    if (preselectedCategory_ >= 0) {
      chosenCategory_ = preselectedCategory_;
      categoryBox_->setText(QStringFromCp1251(doc_.GetCategoryName(chosenCategory_)));
    }
    SelectCurrency(doc_.GetBaseCurrencyName());
    rateEdit_->setReadOnly(true);
    valueEdit_->setReadOnly(true);
  } else {
    // 5: an existing one, its payments loaded from the document.
    saveAndAdd_->hide();
    // Fills payments_ as well as returning the operation's own fields. The payment panel is not
    // filled from the picked record; its row is marked below, and OnEditRow loads it when the user
    // asks.
    const OperationInput opened = OpenOperation(doc_, masterOpId_, openRecordId_, payments_);
    date_ = opened.date;
    typeChoice_ = opened.typeChoice;
    chosenCategory_ = opened.categoryId;
    descr_->setText(QStringFromCp1251(opened.descr));
    notes_->setText(QStringFromCp1251(opened.notes));
    categoryBox_->setText(QStringFromCp1251(doc_.GetCategoryName(chosenCategory_)));
    // Into the controls before the rows: every refresh reads the controls back.
    ShowMembers();
    // The rows must exist before ShowRow, which places items but adds no rows.
    paymentTable_->setRowCount(static_cast<int>(payments_.Count()));
    for (int r = 0; r < paymentTable_->rowCount(); ++r) ShowRow(r);
    // 6: the row of the record the caller picked.
    for (int r = 0; r < paymentTable_->rowCount(); ++r)
      if (payments_.Rows()[static_cast<size_t>(r)].recordId == openRecordId_)
        paymentTable_->selectRow(r);
  }
  // After both branches, because the one for a new operation selects BGL and would undo it.
  if (IsEuroCode(start)) StartInEuro();
  // 7.
  ShowMembers();
  RefreshState();
  // 9: the description for a new operation, the payments for an existing one.
  if (openRecordId_ >= 1)
    paymentTable_->setFocus();
  else
    descr_->setFocus();
}

// ---------------------------------------------------------------- members and fields

std::string COperationDlg::CurrencyCode() const {
  // With nothing selected the data is invalid and the result is an empty string.
  return currency_->currentData().toByteArray().toStdString();
}

bool COperationDlg::BaseCurrencySelected() const {
  return CurrencyCode() == doc_.GetBaseCurrencyName();
}

// A code that is not listed leaves the selection as it was. The rate, value and locks are not
// touched; callers follow up with ApplyCurrency, or set them on their own as StartInEuro does.
void COperationDlg::SelectCurrency(const std::string& code) {
  const int i = currency_->findData(QByteArray::fromStdString(code));
  if (i >= 0) currency_->setCurrentIndex(i);
}

// Overwrites the members with what the controls show. A handler that has changed a member must
// therefore call ShowMembers before anything that reads again, or its change is lost. The
// description, notes and category are not part of this: Input takes the two texts straight from
// their fields.
void COperationDlg::ReadMembers() {
  amount_ = NumberOf(Utf8FromQString(amountEdit_->text()));
  rate_ = NumberOf(Utf8FromQString(rateEdit_->text()));
  value_ = NumberOf(Utf8FromQString(valueEdit_->text()));
  paid_ = paidBox_->isChecked() ? 1 : 0;
  typeChoice_ = expense_->isChecked() ? 1 : 0;
  const QDate d = dateEdit_->date();
  // A date_ of 3 May 14:35:20 with the picker moved to 5 May becomes 5 May 14:35:20.
  const CivilTime keep = date_.Civil();
  // The picker shows the day; the time of day of the date it was given stays.
  date_ = DateTime::FromCivil(d.year(), d.month(), d.day(), keep.hour, keep.minute, keep.second);
}

void COperationDlg::ShowMembers() {
  // setText makes the fields report a change. Without this flag OnFieldChanged would recalculate
  // from a mix of new and old texts and overwrite figures about to be shown.
  showing_ = true;
  amountEdit_->setText(QStringFromUtf8(MemberText(amount_)));
  rateEdit_->setText(QStringFromUtf8(MemberText(rate_)));
  valueEdit_->setText(QStringFromUtf8(MemberText(value_)));
  paidBox_->setChecked(paid_ == 1);
  (typeChoice_ == 1 ? expense_ : income_)->setChecked(true);
  dateEdit_->setDate(ToQDate(date_));
  showing_ = false;
}

// The date, type and category come from members, so ReadMembers has to run first, as OnSave does;
// the description and notes are read from their fields here.
OperationInput COperationDlg::Input() const {
  OperationInput in;
  in.date = date_;
  in.descr = Cp1251FromQString(descr_->text()).value_or(std::string());
  in.notes = Cp1251FromQString(notes_->text()).value_or(std::string());
  in.typeChoice = typeChoice_;
  in.categoryId = chosenCategory_;
  return in;
}

// ---------------------------------------------------------------- payment panel

void COperationDlg::OnFieldEntered(PaymentField field) {
  // Remembers the field the user is typing in. OnFieldChanged listens to that one alone, which
  // keeps the rate and the value from recalculating each other in circles.
  entered_ = field;
  ReadMembers();
  CNumericEdit* edit = field == PaymentField::Amount ? amountEdit_
                       : field == PaymentField::Rate ? rateEdit_
                                                     : valueEdit_;
  const double own = field == PaymentField::Amount ? amount_
                     : field == PaymentField::Rate ? rate_
                                                   : value_;
  // The field turns the emptied text into a selected "0" for the first digit to replace.
  if (own == 0.0 && !edit->isReadOnly()) edit->clear();
}

// Recalculates while the user types. It hands the three texts, not the members, to AfterTyping and
// writes back the rate and the value where they differ; the amount is never rewritten. The members
// stay behind until the next ReadMembers, which is why the handlers that use them begin with it.
void COperationDlg::OnFieldChanged(PaymentField field) {
  if (showing_ || field != entered_) return;
  const PaymentTexts before{Utf8FromQString(amountEdit_->text()),
                            Utf8FromQString(rateEdit_->text()),
                            Utf8FromQString(valueEdit_->text())};
  const PaymentTexts after = AfterTyping(field, before, BaseCurrencySelected(), currentRecordId_,
                                         IsEuroCode(CurrencyCode()));
  showing_ = true;
  // An unchanged text is not set again, since setText would move the cursor to the end in a field
  // the user may be typing in.
  if (after.rate != before.rate) rateEdit_->setText(QStringFromUtf8(after.rate));
  if (after.value != before.value) valueEdit_->setText(QStringFromUtf8(after.value));
  showing_ = false;
}

void COperationDlg::OnCurrencySelected() { ApplyCurrency(true); }

// Puts the panel into euro at the fixed rate when the dialog opens. It does not go through
// ApplyCurrency, because that returns before setting a rate while currentRecordId_ is 1 or more,
// as it still is here for an existing operation.
void COperationDlg::StartInEuro() {
  SelectCurrency(EuroName());
  rateEdit_->setReadOnly(false);
  valueEdit_->setReadOnly(false);
  valueEdit_->setEnabled(true);
  const FixedRatePayment euro = EuroPayment(amount_);
  rate_ = euro.rate;
  value_ = euro.value;
  ShowMembers();
  fieldsCurrency_ = EuroName();
  choicePending_ = false;
  // The fields hold no stored payment, even in an existing operation: the fixed rate must give
  // way when the user picks another currency.
  currentRecordId_ = 0;
}

// Brings the locks, rate and value in line with the currency now selected. BGL always gets rate 1
// and the amount as its value, so 50 gives 1 and 50. For a foreign currency the fields open, and a
// stored payment keeps its figures. chosen matters for the euro alone: true sets the fixed rate,
// false leaves the rate in the fields.
void COperationDlg::ApplyCurrency(bool chosen) {
  ReadMembers();
  // The currency the shown rate and value belong to. OnCurrencyChosen passes it to
  // RateOnCurrencyChange as the old one, so it must be updated whenever the panel is brought in
  // line.
  fieldsCurrency_ = CurrencyCode();
  // The rate is dealt with here and now, so a timer still running from SettleSoon must find
  // nothing to ask about.
  choicePending_ = false;
  if (BaseCurrencySelected()) {
    rateEdit_->setReadOnly(true);
    valueEdit_->setReadOnly(true);
    rate_ = 1.0;
    value_ = amount_;
    ShowMembers();
    return;
  }
  rateEdit_->setReadOnly(false);
  valueEdit_->setReadOnly(false);
  // Whatever shut the field for BGL before, a foreign currency opens it.
  valueEdit_->setEnabled(true);
  // The fields hold a stored payment: the rate it was saved with is not replaced by a suggestion.
  if (currentRecordId_ >= 1) return;
  if (IsEuroCode(CurrencyCode())) {
    if (chosen) {
      const FixedRatePayment euro = EuroPayment(amount_);
      rate_ = euro.rate;
      value_ = euro.value;
      ShowMembers();
    }
    return;
  }
  // Without a proposal the rate and value stay as they are.
  if (const auto proposal = SuggestRate(doc_, settings_, prompter_, CurrencyCode(), amount_)) {
    rate_ = proposal->rate;
    value_ = proposal->value;
    ShowMembers();
  }
}

// Runs when the user picks a currency. It sets what needs no question at once and leaves the
// suggestion pending, because the user may still be stepping through the list with keys or wheel
// and should not be asked at every stop.
void COperationDlg::OnCurrencyChosen() {
  ReadMembers();
  const std::string code = CurrencyCode();
  const bool base = BaseCurrencySelected();
  rateEdit_->setReadOnly(base);
  valueEdit_->setReadOnly(base);
  std::optional<RateAndValue> set;
  // For a stored payment BGL alone changes the figures: with an amount of 80 it gets rate 1 and
  // value 80, while a move to another foreign currency keeps the rate and value shown. Other
  // payments follow RateOnCurrencyChange, which may also leave them alone.
  if (currentRecordId_ < 1)
    set = RateOnCurrencyChange(fieldsCurrency_, code, amount_);
  else if (base)
    set = RateAndValue{1.0, amount_};
  if (set) {
    rate_ = set->rate;
    value_ = set->value;
    ShowMembers();
  }
  fieldsCurrency_ = code;
  choicePending_ = currentRecordId_ < 1 && SuggestsRate(code);
  // The open list closes before its choice is taken, and a choice by the keys or the wheel
  // closes no list: the closing rule follows the currency the user has chosen.
  OnCurrencyListClosed();
  // Chosen where the focus is not, with no list open: nothing more is to come.
  if (!currency_->hasFocus() && !currency_->view()->isVisible()) SettleChoice();
}

// Shuts the value field for BGL, where the value is the amount, and opens it for any other
// currency. Running it twice for one choice does no harm, which matters because both the closing
// list and OnCurrencyChosen call it.
void COperationDlg::OnCurrencyListClosed() {
  ReadMembers();
  if (BaseCurrencySelected()) {
    valueEdit_->setEnabled(false);
    value_ = amount_;
    ShowMembers();
  } else {
    valueEdit_->setEnabled(true);
  }
}

void COperationDlg::SettleSoon() {
  // Once the event that closed the list or moved the focus is over (a list closed by the mouse
  // hands over its choice only after it has closed), the mouse button is up and no other
  // window of the editor (a question, the chooser) is open: a question never cuts a click in
  // two or lies over another one.
  QTimer::singleShot(0, this, [this] {
    // Checked when the timer fires, not when it is set: meanwhile a button may have settled the
    // choice, or OnClear, OnEditRow or closing the dialog may have dropped it.
    if (!choicePending_) return;
    const QWidget* modal = QApplication::activeModalWidget();
    // The editor is itself the active modal window as a rule, so it is excluded; otherwise the
    // wait would not end. Trying again by timer every 50 milliseconds, rather than looping, lets
    // the events arrive that release the button or close the other window.
    if (QApplication::mouseButtons() != Qt::NoButton || (modal && modal != this)) {
      QTimer::singleShot(50, this, &COperationDlg::SettleSoon);
      return;
    }
    SettleChoice();
  });
}

void COperationDlg::SettleChoice() {
  if (!choicePending_) return;
  // Cleared before SuggestRate, which is given the prompter: a question on screen keeps events
  // running, and a second timer firing then must not ask again.
  choicePending_ = false;
  if (currentRecordId_ >= 1) return;
  // Read now rather than at the choice, as the amount may have been typed since and the proposed
  // value is worked out from it.
  ReadMembers();
  if (const auto proposal = SuggestRate(doc_, settings_, prompter_, CurrencyCode(), amount_)) {
    rate_ = proposal->rate;
    value_ = proposal->value;
    ShowMembers();
  }
}

// Turns the typed fields into a payment, as a new row or in place of the row under edit. A pending
// suggestion is settled first, so that the payment is not built with the rate that stood before
// it. A refused amount leaves the fields as typed for correction.
void COperationDlg::OnAddChange() {
  SettleChoice();
  ReadMembers();
  if (const auto refusal = CheckPaymentAmount(amount_, value_)) {
    prompter_.Show(*refusal);
    return;
  }
  // Remembered at once, whether or not the operation is saved (by code: the euro of a new
  // payment may not be in the document yet).
  if (!BaseCurrencySelected()) settings_.SetLastFixing(CurrencyCode(), rate_);
  const Payment payment = TypedPayment(amount_, CurrencyCode(), value_, rate_, paid_ == 1, doc_);
  // Numbers below 1 mean that no row is being edited. The new payment is shown in table row 0,
  // which relies on payments_ putting it first: the table and payments_.Rows() are matched by
  // index everywhere.
  if (rowUnderEdit_ < 1) {
    payments_.Add(payment);
    paymentTable_->insertRow(0);
    ShowRow(0);
    OnClear();
  } else if (payments_.Change(rowUnderEdit_, payment)) {
    // Before OnClear, which sets rowUnderEdit_ back to zero.
    ShowRow(payments_.IndexOf(rowUnderEdit_));
    OnClear();
  }
  RefreshState();
}

// Empties the panel for the next payment, marked as paid. The record and row numbers are reset
// before OnCurrencySelected so that ApplyCurrency treats the fields as a new payment, and
// ShowMembers comes before it because it reads the controls. With BGL the rate goes to 0 here and
// comes back as 1.
void COperationDlg::OnClear() {
  amount_ = value_ = rate_ = 0.0;
  paid_ = 1;
  currentRecordId_ = 0;
  rowUnderEdit_ = 0;
  SelectCurrency(NewPaymentCurrency(settings_));
  ShowMembers();
  OnCurrencySelected();
}

// Loads the marked payment into the panel; payments_ is not changed until OnAddChange.
// currentRecordId_ is set before ApplyCurrency, which looks at it to decide whether the rate may
// be replaced. row points into payments_ and is used to the last line, so nothing in between may
// add or delete payments.
void COperationDlg::OnEditRow() {
  const PaymentRow* row = MarkedPayment();
  if (row == nullptr) return;
  const Payment& p = row->payment;
  currentRecordId_ = row->recordId;
  amount_ = p.amount;
  value_ = p.value;
  rate_ = p.rate;
  paid_ = p.paid ? 1 : 0;
  SelectCurrency(p.currency);
  ShowMembers();
  // A row not yet stored keeps the rate it was added with, the fixed one or a typed one.
  ApplyCurrency(false);
  // From here on OnAddChange replaces this row. It is the row's number within payments_, not the
  // record id, so rows not yet stored can be edited too.
  rowUnderEdit_ = row->rowNumber;
}

void COperationDlg::OnDeleteRow() {
  if (Ask(prompter_,
          TrC("OperationDlg", "Сигурни ли сте, че желаете да изтриете маркираните записи?")) !=
      MsgResult::Yes)
    return;
  if (const PaymentRow* row = MarkedPayment()) {
    // Looked up before the deletion, after which the number is no longer found. payments_ shrinks
    // before the table does, because removing a marked row can change the selection and run
    // RefreshState, which has to count the remaining payments.
    const int index = payments_.IndexOf(row->rowNumber);
    payments_.Delete(row->rowNumber);
    paymentTable_->removeRow(index);
  }
  RefreshState();
}

void COperationDlg::OnDeleteAll() {
  if (Ask(prompter_,
          TrC("OperationDlg", "Сигурни ли сте, че желаете да изтриете всички записи?")) !=
      MsgResult::Yes)
    return;
  // Empties the working list; the stored payments stay in the document until OnSave hands the list
  // over. The list goes first for the same reason as in OnDeleteRow.
  payments_.DeleteAll();
  paymentTable_->setRowCount(0);
  RefreshState();
}

// Writes one payment into the table row of the same index, for new and changed rows alike. An
// index outside the list, such as a negative one from a failed search, is ignored.
void COperationDlg::ShowRow(int index) {
  if (index < 0 || static_cast<size_t>(index) >= payments_.Count()) return;
  const PaymentCells cells = CellsOf(payments_.Rows()[static_cast<size_t>(index)]);
  const auto put = [&](int column, const QString& text, Qt::Alignment align) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces, so showing a row
    // again leaks nothing.
    paymentTable_->setItem(index, column, item);
  };
  put(kPayColId, QStringFromUtf8(cells.recordId), Qt::AlignLeft);
  put(kPayColAmount, QStringFromUtf8(cells.amount), Qt::AlignRight);
  put(kPayColCurrency, QStringFromCp1251(cells.currency), Qt::AlignHCenter);
  put(kPayColValue, QStringFromUtf8(cells.value), Qt::AlignRight);
  put(kPayColRate, QStringFromUtf8(cells.rate), Qt::AlignRight);
  // In the interface's language.
  put(kPayColPaid,
      cells.paid == PaidText() ? QCoreApplication::translate("OperationDlg", "ДА")
                               : QCoreApplication::translate("OperationDlg", "НЕ"),
      Qt::AlignHCenter);
  put(kPayColInner, QStringFromUtf8(cells.rowNumber), Qt::AlignHCenter);
}

// Maps the marked table row to the payment of the same index, or null when none is marked. This
// holds as long as the table is never sorted by itself. The pointer is good until payments_
// changes.
const PaymentRow* COperationDlg::MarkedPayment() const {
  const QModelIndexList selected = paymentTable_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return nullptr;
  const auto row = static_cast<size_t>(selected.first().row());
  return row < payments_.Count() ? &payments_.Rows()[row] : nullptr;
}

// Brings the buttons, the category prompt and the total in line with the lists; called after any
// change to the payments or the category. It reads the controls into the members, so members must
// have been shown before.
void COperationDlg::RefreshState() {
  ReadMembers();
  // Ids below 1 count as no category, so the prompt replaces whatever text the box was given
  // before.
  if (chosenCategory_ < 1)
    categoryBox_->setText(QCoreApplication::translate("OperationDlg", "изберете категория"));
  const bool selected = !paymentTable_->selectionModel()->selectedRows().isEmpty();
  edit_->setEnabled(selected);
  delete_->setEnabled(selected);
  deleteAll_->setEnabled(payments_.Count() > 0);
  total_->setText(QStringFromUtf8(EditorTotal(payments_, totalsInEuro_)));
}

// ---------------------------------------------------------------- the dialog

void COperationDlg::TakeChosenCategory(int32_t categoryId) {
  // An id without a name in the document is ignored and the earlier category stays.
  const std::string name = doc_.GetCategoryName(categoryId);
  if (name.empty()) return;
  chosenCategory_ = categoryId;
  categoryBox_->setText(QStringFromCp1251(name));
  RefreshState();
}

void COperationDlg::OnChooseCategory() {
  // The chooser lies over the editor, as a page of it.
  CCategoryChooserDlg chooser(doc_, chosenCategory_, frameGeometry(), store_, this);
  // Closing the chooser with OK but without a named category counts as no choice.
  if (dialogs_.Run(chooser) == QDialog::Accepted && !chooser.ChosenName().empty())
    TakeChosenCategory(chooser.ChosenCategory());
}

bool COperationDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == currency_ && event->type() == QEvent::FocusOut) {
    // Not the list opening, nor another window taking the keys for a while.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) SettleSoon();
  }
  // The event is passed on, so the combo still handles its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

// accept and reject both end here, so saving, cancelling and Escape all drop a pending choice, and
// a timer still waiting cannot raise a question over a closed editor.
void COperationDlg::done(int result) {
  choicePending_ = false;
  QDialog::done(result);
}

// Checks first, then writes. A refusal, or any answer but Yes to the question, returns before the
// document is touched and leaves the editor open with its contents.
void COperationDlg::OnSave() {
  SettleChoice();
  ReadMembers();
  const OperationInput in = Input();
  if (const auto refusal = CheckOperation(in, payments_.Count())) {
    prompter_.Show(*refusal);
    return;
  }
  // A payment loaded for editing is still in the fields, and what was changed there is not in
  // payments_ until OnAddChange. Saving goes by payments_, so the user is asked before going on
  // without those changes.
  if (const auto question = ChangeModeQuestion(rowUnderEdit_)) {
    if (prompter_.Show(*question) != MsgResult::Yes) return;
  }
  // Holds the new currency and the operation together as one change, completed by Commit. The euro
  // is added before the operation is saved, so that it is already in the document when payments in
  // it are stored.
  ChangeBatch batch(doc_);
  addedEuro_ = AddEuroIfUsed(doc_, payments_);
  SaveOperation(doc_, in, masterOpId_, payments_);
  batch.Commit();
  // Placed after the commit, so that an attempt that was refused or called off does not alter the
  // remembered type.
  settings_.Set(kLastOpTypeSetting, typeChoice_);
  accept();
}

void COperationDlg::OnSaveAndAdd() {
  // Set before OnSave, because a successful save closes the dialog inside that call and the caller
  // may look at the flag as soon as it returns.
  if (currentRecordId_ < 1) addAnother_ = true;
  OnSave();
}

}  // namespace taliro
