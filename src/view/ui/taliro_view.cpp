/*
 * Shows a document's operations as a filtered list in date order, beside a panel that edits the
 * filter and shows the sums. The handlers write a choice into state_ or the settings and call
 * RefreshList, which first lets UpdateList patch the rows from the document's journal of changes
 * and otherwise filters the whole document again. listed_ holds what the rows on screen were made
 * from (journal moment, filter, unit, sums) and decides whether patching is possible. Changes made
 * elsewhere come in through FollowDocument. OnInitialUpdate has to run for a newly opened
 * document, as it sets the filter, column types and widths the refresh builds on.
 */
#include "view/ui/taliro_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "lists/category_tree.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/value_unit.h"
#include "view/core/currency_entries.h"
#include "view/core/filter.h"
#include "view/ui/operation_list_model.h"
#include "widgets/button_images.h"
#include "widgets/category_tree_widget.h"
#include "widgets/currency_combo.h"
#include "widgets/date_picker.h"
#include "widgets/dialog_kit.h"
#include "widgets/qt_text.h"
#include "widgets/sortable_list.h"

namespace taliro {

namespace ids = view_ids;
namespace {

const QColor kFormColour(120, 156, 192);
constexpr int kLeftPanelWidth = 236;
// Kept small because the tree is the one group in the left column with a stretch: on a low screen
// it gives up its height before the others are squeezed.
constexpr int kTreeMinimumHeight = 30;
constexpr int kChosenListHeight = 44;
const QColor kBalanceRed(255, 0, 0);
const QColor kBalanceGreen(0, 128, 0);

// Marked here for the translation tools and translated when OnInitialUpdate shows it; a constant
// set at program start would be too early for a translator.
constexpr const char* kLockedOnOpen = QT_TRANSLATE_NOOP(
    "TaliroView",
    "Този документ е защитен с парола. Изберете \"Отключване\" от менюто \"Настройки\", за да "
    "го отключите.");

// Gives back the same pointer with its own type, so that a widget can be created, named and
// assigned in one expression.
template <typename W>
W* Named(W* widget, const char* id) {
  widget->setObjectName(QString::fromLatin1(id));
  return widget;
}

QGroupBox* Group(const char* id, const char* caption) {
  return Named(new QGroupBox(QStringFromUtf8(caption)), id);
}

// The panel has to fit a laptop's screen with the toolbar on two rows: its groups keep
// their frames close to their controls.
template <typename L>
L* Tight(L* layout) {
  layout->setContentsMargins(6, 0, 6, 3);
  layout->setSpacing(3);
  return layout;
}

// A date outside the civil range becomes an invalid QDate, which WritePanel tests before it
// touches a picker.
QDate ToQDate(const DateTime& date) {
  const CivilTime c = date.Civil();
  return c.inRange ? QDate(c.year, c.month, c.day) : QDate();
}

DateTime FromQDate(const QDate& date) {
  return DateTime::FromCivil(date.year(), date.month(), date.day());
}

CDatePicker* MakeDatePicker(const char* id) {
  auto* picker = Named(new CDatePicker, id);
  picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
  picker->setCalendarPopup(true);
  // QDateEdit by itself does not go below the year 1752, so a filter date before that could not be
  // shown without this minimum.
  picker->setMinimumDate(QDate(100, 1, 1));
  picker->setMaximumDate(QDate(9999, 12, 31));
  return picker;
}

QLabel* MakeTotal(const char* id) {
  auto* label = Named(new QLabel, id);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A label does not paint its Window colour unless told to; without this neither the black here
  // nor the red and green of the balance would appear.
  label->setAutoFillBackground(true);
  label->setMinimumWidth(120);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

// Edit fields and lists keep the platform's colours: the form's white text would otherwise
// reach their branch marks and arrows. Every role is set, so nothing is inherited.
void KeepPlatformColours(QWidget* widget) {
  const QPalette platform = QApplication::palette(widget);
  // Built role by role because setBrush marks each role as set, and that mark is what stops
  // inheritance from the form. A platform palette handed over whole need not carry the marks.
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(g, r, platform.brush(g, r));
    }
  widget->setPalette(palette);
}

// Two groups of controls side by side, or the second under the first where the width holds
// them only without their captions.
class TwoGroupRow final : public QBoxLayout {
 public:
  TwoGroupRow(QLayout* first, QLayout* second) : QBoxLayout(LeftToRight), first_(first) {
    // The second group has the stretch, so the spare width goes to it while the two stand side by
    // side.
    addLayout(first, 0);
    addLayout(second, 1);
    second_ = second;
  }
  void setGeometry(const QRect& rect) override {
    // The hints count the buttons with their captions. With hints of 300 and 150 and a spacing of
    // 4, a width of 454 keeps one row and 453 puts the second group below.
    const int both = first_->sizeHint().width() + spacing() + second_->sizeHint().width();
    const Direction wanted = rect.width() >= both ? LeftToRight : TopToBottom;
    // The direction is set only when it differs: setDirection invalidates the layout, and doing
    // that on each pass would keep asking for another.
    if (direction() != wanted) setDirection(wanted);
    QBoxLayout::setGeometry(rect);
  }

 private:
  QLayout* first_;
  QLayout* second_ = nullptr;
};

// A button that drops its caption, keeping its picture, when the row has no room for both.
class CollapsingButton final : public QPushButton {
 public:
  CollapsingButton(const QIcon& icon, const QString& caption)
      : QPushButton(icon, caption), caption_(caption) {
    // Preferred lets the layout squeeze the button below its size hint, down to minimumSizeHint,
    // which is the size of the picture alone.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  // Measured from caption_, not from the text now shown. Otherwise a button that had dropped its
  // caption would ask for the small size and not get the room to show it again.
  QSize sizeHint() const override { return Hint(caption_); }
  QSize minimumSizeHint() const override { return Hint(QString()); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QPushButton::resizeEvent(event);
    // The test uses the full caption's width, so it gives the same answer whichever text is shown.
    // setText is skipped when nothing changes, because it asks for a new layout.
    const QString shown = width() >= Hint(caption_).width() ? caption_ : QString();
    if (text() != shown) setText(shown);
  }

 private:
  // As QPushButton measures itself, for either text.
  QSize Hint(const QString& text) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text;
    int w = 0;
    int h = 0;
    if (!icon().isNull()) {
      w = option.iconSize.width() + 4;
      h = option.iconSize.height();
    }
    // Empty text is measured as "XXXX" to have some size to go by. It counts only where there is
    // no icon; with one, the icon alone gives the size of the collapsed button.
    const QSize textSize =
        fontMetrics().size(Qt::TextShowMnemonic, text.isEmpty() ? QStringLiteral("XXXX") : text);
    if (!text.isEmpty() || w == 0) w += textSize.width();
    if (!text.isEmpty() || h == 0) h = std::max(h, textSize.height());
    option.rect.setSize(QSize(w, h));
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(w, h), this);
  }

  QString caption_;
};

}  // namespace

// The list's row header, hidden: rows that come and go in a layout change of the model are
// counted here at once (see OperationListModel::BeginRowChanges).
class RowHeader final : public QHeaderView {
 public:
  explicit RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
  // From the model's row count before the change: the sections are added or removed at the
  // end only. QHeaderView's own recount, also the one its posted layout would run, walks every
  // section for the hidden ones, and this header hides none; once the count is right, that
  // recount finds nothing to do.
  void CountSections(int before) {
    // With 10 rows before and 12 now, sections 10 to 11 are set up. With 12 before and 10 now, the
    // clamp gives 9, and the range 9 to 9 cuts the header down to 10 sections.
    const int rows = model() != nullptr ? model()->rowCount(rootIndex()) : 0;
    if (rows == before) return;
    if (rows == 0)
      initializeSections();
    else
      initializeSections(std::clamp(before, 0, rows - 1), rows - 1);
  }
};

namespace {

// Starts from the label's own palette, so the white text set by MakeTotal stays.
void SetTotalBackground(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, colour);
  label->setPalette(palette);
}

}  // namespace

CTaliroView::CTaliroView(CTaliroDoc& doc, SettingsStore& store, Prompter& prompter,
                         const Clock& clock, SortClickState& typedSortClicks, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      settings_(store),
      prompter_(prompter),
      clock_(clock),
      typedSortClicks_(typedSortClicks) {
  setObjectName(QString::fromLatin1(ids::kView));
  // The controls are built before they are connected: filling the type selector and checking the
  // first radio button send change signals, and their handlers would refresh a view that is still
  // half built.
  BuildControls();
  ConnectControls();
  // Listening starts last, since FollowDocument writes into the controls and the model.
  following_ = doc_.Listen([this](const DocumentChange& change) { FollowDocument(change); });
}

CTaliroView::~CTaliroView() = default;

void CTaliroView::BuildControls() {
  // The form's own colour with white texts; edit fields, lists and buttons keep their own.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kFormColour);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  // Tips appear even while the window is not the active one.
  setAttribute(Qt::WA_AlwaysShowToolTips);

  // --- left: the filter panel
  auto* dateGroup = Group(ids::kPeriodGroup, TrC("TaliroView", "за периода от ... до ..."));
  dateFrom_ = MakeDatePicker(ids::kDateFrom);
  dateTo_ = MakeDatePicker(ids::kDateTo);
  auto* dateRow = Tight(new QHBoxLayout(dateGroup));
  dateRow->addWidget(dateFrom_);
  dateRow->addWidget(dateTo_);

  auto* typeGroup = Group(ids::kTypeGroup, TrC("TaliroView", "тип"));
  typeCombo_ = Named(new QComboBox, ids::kType);
  typeCombo_->addItems({QCoreApplication::translate("TaliroView", "приходи и разходи"),
                        QCoreApplication::translate("TaliroView", "приходи"),
                        QCoreApplication::translate("TaliroView", "разходи")});
  Tight(new QVBoxLayout(typeGroup))->addWidget(typeCombo_);

  auto* categoryGroup = Group(ids::kCategoryGroup, TrC("TaliroView", "категории"));
  tree_ = Named(new QTreeWidget, ids::kCategoryTree);
  tree_->setHeaderHidden(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setMinimumHeight(kTreeMinimumHeight);
  OneTabStop(*tree_);
  Tight(new QVBoxLayout(categoryGroup))->addWidget(tree_);

  auto* chosenGroup = Group(ids::kChosenGroup, TrC("TaliroView", "избрани категории"));
  chosenList_ = Named(new QTreeWidget, ids::kChosenList);
  // One column: the id goes with the name as its data, where no screen reader reads it.
  chosenList_->setColumnCount(1);
  chosenList_->setHeaderHidden(true);
  chosenList_->setRootIsDecorated(false);
  chosenList_->setSelectionMode(QAbstractItemView::SingleSelection);
  chosenList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  OneTabStop(*chosenList_);
  chosenList_->setFixedHeight(kChosenListHeight);
  // An item view gets its mouse events on the viewport and its keys on the view itself. That is
  // why this filter sits on the viewport and the one for the operation list sits on the list.
  chosenList_->viewport()->installEventFilter(this);
  includeSubBox_ =
      Named(new QCheckBox(QCoreApplication::translate("TaliroView", "включи и подкатегориите")),
            ids::kIncludeSubcategories);
  removeButton_ = Named(
      new QPushButton(RemoveChosenIcon(), QCoreApplication::translate("TaliroView", "према&хни")),
      ids::kRemoveChosen);
  clearButton_ = Named(new QPushButton(ClearChosenIcon(),
                                       QCoreApplication::translate("TaliroView", "покажи вси&чки")),
                       ids::kShowAll);
  auto* chosenButtons = new QHBoxLayout;
  chosenButtons->setSpacing(3);
  chosenButtons->addWidget(removeButton_);
  chosenButtons->addWidget(clearButton_);
  auto* chosenBox = Tight(new QVBoxLayout(chosenGroup));
  chosenBox->addWidget(chosenList_);
  chosenBox->addWidget(includeSubBox_);
  chosenBox->addLayout(chosenButtons);

  auto* currencyGroup = Group(ids::kCurrencyGroup, TrC("TaliroView", "филтриране по валута:"));
  currencyCombo_ = Named(new CCurrencyCombo, ids::kCurrency);
  // The panel has a fixed width and the entries come from the document; with this policy a long
  // entry does not widen the selector.
  currencyCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Tight(new QVBoxLayout(currencyGroup))->addWidget(currencyCombo_);

  auto* totalsGroup = Group(ids::kTotalsGroup, TrC("TaliroView", "суми"));
  incomeText_ = MakeTotal(ids::kIncome);
  expenseText_ = MakeTotal(ids::kExpense);
  balanceText_ = MakeTotal(ids::kBalance);
  SetTotalBackground(balanceText_, kBalanceGreen);
  auto* totals = Tight(new QGridLayout(totalsGroup));
  totals->setVerticalSpacing(2);
  totals->addWidget(
      Named(new QLabel(QCoreApplication::translate("TaliroView", "приходи:")), ids::kIncomeLabel),
      0, 0);
  totals->addWidget(incomeText_, 0, 1);
  totals->addWidget(
      Named(new QLabel(QCoreApplication::translate("TaliroView", "разходи:")), ids::kExpenseLabel),
      1, 0);
  totals->addWidget(expenseText_, 1, 1);
  totals->addWidget(
      Named(new QLabel(QCoreApplication::translate("TaliroView", "баланс:")), ids::kBalanceLabel),
      2, 0);
  totals->addWidget(balanceText_, 2, 1);
  totals->setColumnStretch(1, 1);

  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  left->addWidget(dateGroup);
  left->addWidget(typeGroup);
  left->addWidget(categoryGroup, 1);
  left->addWidget(chosenGroup);
  left->addWidget(currencyGroup);
  left->addWidget(totalsGroup);
  auto* leftPanel = new QWidget;
  leftPanel->setLayout(left);
  left->setContentsMargins(0, 0, 0, 0);
  leftPanel->setFixedWidth(kLeftPanelWidth);

  // --- right: the operation list
  auto* listGroup = Group(ids::kListGroup, TrC("TaliroView", "операции"));
  list_ = Named(new CSortableList, ids::kList);
  model_ = new OperationListModel(doc_, this);
  list_->SetSortableModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setShowGrid(true);
  list_->setWordWrap(false);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTextElideMode(Qt::ElideRight);
  rowHeader_ = new RowHeader(list_);
  // The header is put in before it is configured: the settings below go to whichever header the
  // list has at that moment, and replacing it later would lose them.
  list_->setVerticalHeader(rowHeader_);
  list_->verticalHeader()->hide();
  // One fixed height for the rows, so that no row has to be measured by its contents.
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
  list_->horizontalHeader()->setMinimumSectionSize(12);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setSortIndicatorShown(false);
  list_->installEventFilter(this);  // Enter on a row
  Tight(new QVBoxLayout(listGroup))->addWidget(list_);

  paidGroup_ = new QButtonGroup(this);
  auto* paidRow = new QHBoxLayout;
  paidRow->setSpacing(4);
  const char* paidIds[] = {ids::kAllPaidStates, ids::kPaidOnly, ids::kUnpaidOnly};
  const char* paidTexts[] = {TrC("TaliroView", "всички операции"),
                             TrC("TaliroView", "само платените"),
                             TrC("TaliroView", "само неплатените")};
  // The button ids 0, 1 and 2 are the values of state_.paidChoice: OnPaidChanged stores the id as
  // it comes and WritePanel looks the button up by it. Reordering the buttons changes what a
  // stored filter means.
  for (int i = 0; i < 3; ++i) {
    auto* radio = Named(new QRadioButton(QStringFromUtf8(paidTexts[i])), paidIds[i]);
    paidGroup_->addButton(radio, i);
    paidRow->addWidget(radio);
  }
  paidGroup_->button(0)->setChecked(true);
  paidRow->addStretch(1);
  auto* filterRow = new QHBoxLayout;
  filterRow->setSpacing(4);
  filterRow->addStretch(1);
  resetButton_ = Named(
      new CollapsingButton(NoFilterIcon(), QCoreApplication::translate("TaliroView", "без филтър")),
      ids::kNoFilter);
  saveFilterButton_ = Named(new QPushButton(SaveFilterIcon(), QString()), ids::kSaveFilter);
  loadFilterButton_ = Named(new QPushButton(LoadFilterIcon(), QString()), ids::kLoadFilter);
  // Disabled until SetFilterFileCommands supplies something for them to run.
  saveFilterButton_->setEnabled(false);
  loadFilterButton_->setEnabled(false);
  filterRow->addWidget(resetButton_);
  filterRow->addWidget(saveFilterButton_);
  filterRow->addWidget(loadFilterButton_);
  auto* bottom = new TwoGroupRow(paidRow, filterRow);
  // TwoGroupRow adds this spacing to the two hints when it decides between one row and two.
  bottom->setSpacing(4);

  auto* right = new QVBoxLayout;
  right->addWidget(listGroup, 1);
  right->addLayout(bottom);

  auto* form = new QHBoxLayout(this);
  form->setContentsMargins(3, 3, 3, 3);
  form->setSpacing(6);
  form->addWidget(leftPanel);
  form->addLayout(right, 1);

  const std::pair<QWidget*, const char*> tips[] = {
      {dateFrom_, TrC("TaliroView",
                      "Позволява указването на долна граница за времеви период при филтриране...")},
      {dateTo_, TrC("TaliroView",
                    "Позволява указването на горна граница за времеви период при филтриране...")},
      {tree_,
       TrC("TaliroView",
           "Маркирайте категория и натиснете F2, за да я включите в списъка на избраните ...")},
      {clearButton_, TrC("TaliroView", "Премахва избора на категория при филтриране...")},
      {list_,
       TrC("TaliroView", "Съдържа списъка на всички данни отговарящи на зададените критерии")},
      {incomeText_,
       TrC("TaliroView", "Показва крайната сума от приходи за указания период и категория...")},
      {expenseText_,
       TrC("TaliroView", "Показва крайната сума от разходи за указания период и категория...")},
      {balanceText_,
       TrC("TaliroView", "Показва баланса, изчислен при изваждането на разходите от приходите...")},
      {typeCombo_, TrC("TaliroView", "Изберете режим на визуализиране на данните по тип ...")},
      {removeButton_,
       TrC("TaliroView", "Премахва маркираната категория от списъка на избраните категории ...")},
      {chosenList_, TrC("TaliroView",
                        "Списък на избраните категории, по които ще се филтрира тази справка ...")},
      {resetButton_, TrC("TaliroView", "изчистване на всички установени филтри ...")},
      {includeSubBox_,
       TrC("TaliroView",
           "указва, дали програмата да визуализира и данните за подкатегориите на избраните "
           "категории.")},
      {saveFilterButton_, TrC("TaliroView", "Записва текущия филтър във външен файл ...")},
      {loadFilterButton_, TrC("TaliroView", "Зарежда филтри от външен файл ...")},
  };
  for (const auto& [widget, text] : tips) widget->setToolTip(QStringFromUtf8(text));
  // What a screen reader calls each control: a group's title is no name of its own, and a
  // picture says nothing.
  const std::pair<QWidget*, const char*> names[] = {
      {dateFrom_, TrC("TaliroView", "начало на периода")},
      {dateTo_, TrC("TaliroView", "край на периода")},
      {typeCombo_, TrC("TaliroView", "тип")},
      {tree_, TrC("TaliroView", "категории")},
      {chosenList_, TrC("TaliroView", "избрани категории")},
      {currencyCombo_, TrC("TaliroView", "филтриране по валута")},
      {list_, TrC("TaliroView", "операции")},
      {resetButton_, TrC("TaliroView", "без филтър")},
      {saveFilterButton_, TrC("TaliroView", "запиши филтъра във файл")},
      {loadFilterButton_, TrC("TaliroView", "зареди филтър от файл")},
  };
  for (const auto& [widget, text] : names) widget->setAccessibleName(QStringFromUtf8(text));
  chosenList_->setHeaderLabels({QStringFromUtf8(TrC("TaliroView", "категория"))});

  for (QWidget* field : std::initializer_list<QWidget*>{dateFrom_, dateTo_, typeCombo_, tree_,
                                                        chosenList_, currencyCombo_, list_})
    KeepPlatformColours(field);
}

void CTaliroView::ConnectControls() {
  connect(dateFrom_, &CDatePicker::DateCommitted, this, &CTaliroView::OnDateFromChanged);
  connect(dateTo_, &CDatePicker::DateCommitted, this, &CTaliroView::OnDateToChanged);
  connect(typeCombo_, &QComboBox::currentIndexChanged, this, &CTaliroView::OnTypeChanged);
  // The entries are read anew each time the list opens, so they follow the document's currencies
  // without a refresh of the view.
  connect(currencyCombo_, &CCurrencyCombo::PopupAboutToShow, this, &CTaliroView::FillCurrencyCombo);
  connect(currencyCombo_, &CCurrencyCombo::PopupHidden, this, &CTaliroView::OnCurrencyPopupHidden);
  connect(currencyCombo_, &QComboBox::currentIndexChanged, this, &CTaliroView::OnCurrencyChanged);
  connect(paidGroup_, &QButtonGroup::idToggled, this, &CTaliroView::OnPaidChanged);
  // clicked, unlike toggled, is not sent by setChecked. The code that sets this box from the
  // settings or a stored filter therefore does not start a second refresh.
  connect(includeSubBox_, &QCheckBox::clicked, this, &CTaliroView::OnIncludeSubcategoriesClicked);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CTaliroView::OnTreeDoubleClicked);
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, &CTaliroView::SelectionChanged);
  connect(chosenList_, &QTreeWidget::itemSelectionChanged, this, &CTaliroView::UpdateChosenButtons);
  connect(removeButton_, &QPushButton::clicked, this, &CTaliroView::RemoveFirstMarkedChosen);
  connect(clearButton_, &QPushButton::clicked, this, &CTaliroView::OnClearChosen);
  connect(resetButton_, &QPushButton::clicked, this, &CTaliroView::OnResetFilter);
  connect(saveFilterButton_, &QPushButton::clicked, this, &CTaliroView::OnSaveFilterClicked);
  connect(loadFilterButton_, &QPushButton::clicked, this, &CTaliroView::OnLoadFilterClicked);
  // Needs the model to be in place already: giving a view a model also gives it a new selection
  // model, and a connection to the earlier one would hear nothing.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CTaliroView::SelectionChanged);
  connect(list_, &QAbstractItemView::doubleClicked, this, &CTaliroView::EditRequested);
}

// --- initial update and refresh

void CTaliroView::OnInitialUpdate() {
  if (doc_.IsLocked())
    prompter_.MessageBox(Translated("TaliroView", kLockedOnOpen), Tr("TaliroView", "Защита"),
                         MsgButtons::Ok, MsgIcon::Exclamation);
  // If the hook opens a file, the nested run completes first; this run then goes on and fills the
  // view again from the document that is current by then.
  if (!firstInitialUpdateDone_) {
    // Set first: opening the last file runs this whole procedure again for that file.
    firstInitialUpdateDone_ = true;
    if (autoOpenHook_) autoOpenHook_();
  }
  includeSubBox_->setChecked(IncludeSubcategories(settings_));
  tree_->clear();
  chosenList_->clear();
  // The names are kept by category id, and the same id can mean another category in the next
  // document.
  chosenNames_.clear();

  std::vector<SortColumnType> types;
  for (int c = 0; c < kOpColumnCount; ++c) types.push_back(OperationColumn(c).type);
  list_->SetTypedMode(std::move(types), typedSortClicks_);

  // The filter state comes before RefreshList, which reads it for the rows and writes it into the
  // panel.
  InitialFilterState(state_, doc_, settings_);
  ApplyColumnWidths();
  RebuildCategoryTree();
  RefreshList();
}

void CTaliroView::RefreshList() {
  // Painting is off while rows and sums change, so no mixture of old rows and new sums reaches the
  // screen.
  list_->setUpdatesEnabled(false);
  if (!UpdateList()) {
    const bool includeSubcategories = IncludeSubcategories(settings_);
    FilterResult result = ApplyFilter(doc_, state_, includeSubcategories, FilterRows::Places,
                                      ValueUnit::Shown(doc_, settings_));
    model_->SetRows(result);
    // For a locked document the rows are not marked as a valid basis, so the first refresh after
    // unlocking filters everything again.
    listed_.valid = !doc_.IsLocked();
    // The next UpdateList reads the journal from this moment on. It has to match the rows just
    // set, or changes would be missed or applied twice.
    listed_.moment = doc_.RecordChanges().Now();
    listed_.state = state_;
    listed_.includeSubcategories = includeSubcategories;
    listed_.euro = result.unit.InEuro();
    // The model has been given the rows by now; listed_ keeps the result for its sums and texts,
    // so the list of places is not kept along with them.
    result.places = {};
    listed_.totals = std::move(result);
  }
  // Renewed on both paths: FollowCatalogue compares these two counts to tell whether records
  // changed since the last refresh.
  listed_.told = doc_.RecordChanges().Told();
  listed_.places = doc_.OperationPlacesCount();
  ShowTotals(listed_.totals);
  list_->setUpdatesEnabled(true);
  list_->horizontalHeader()->setSortIndicatorShown(false);
  // The list is shown sorted by its date column, ascending. ApplyFilter already hands the rows
  // over in exactly that stable order (a test holds the two together), so sorting them again
  // would only cost time on a large register.
  MarkLastRow();
  WritePanel();
  // Sent explicitly because the selection model may have nothing to report, as with an empty list,
  // where MarkLastRow returns at once.
  emit SelectionChanged();
}

namespace {

// Decides whether the listed rows may be reused. A field added to FilterState has to be compared
// here too, or changing it would leave the old rows standing. The subcategory choice lives in the
// settings and is compared by the callers.
bool SameFilter(const FilterState& a, const FilterState& b) {
  return a.dateFrom == b.dateFrom && a.dateTo == b.dateTo && a.typeChoice == b.typeChoice &&
         a.chosenCategories == b.chosenCategories && a.currencyChoice == b.currencyChoice &&
         a.paidChoice == b.paidChoice;
}

}  // namespace

// Patches the listed rows from the journal instead of filtering the whole document. It takes the
// changed records out by their former values, puts them in by their present ones, and carries the
// sums along. False asks the caller for a full refresh; that may come after the model was already
// altered, which does no harm because the refresh sets the rows anew.
bool CTaliroView::UpdateList() {
  if (!listed_.valid || doc_.IsLocked() || model_->RefreshRows() == nullptr) return false;
  // Amounts are taken out of the sums and added one by one, which gives the right result only
  // while the sums are exact.
  if (!listed_.totals.incomeSum.Exact() || !listed_.totals.expenseSum.Exact()) return false;
  const bool includeSubcategories = IncludeSubcategories(settings_);
  const ValueUnit unit = ValueUnit::Shown(doc_, settings_);
  // A different filter, subcategory choice or unit can affect records the journal does not
  // mention.
  if (includeSubcategories != listed_.includeSubcategories || unit.InEuro() != listed_.euro ||
      !SameFilter(state_, listed_.state))
    return false;
  size_t count = 0;
  const RecordChange* changes = doc_.RecordChanges().Since(listed_.moment, count);
  if (changes == nullptr) return false;
  // Records put back between others first (the undo of a deletion): the rows take their new
  // places, and the changes after are told in those.
  size_t first = 0;
  std::vector<size_t> opened;  // each slot less the slots opened before it: where it went in
  while (first < count && changes[first].kind == RecordChange::kOpened) {
    opened.push_back(changes[first].slot - first);
    ++first;
  }
  changes += first;
  count -= first;
  // Holes closed at the end (what a command that deleted leaves): the slots of the changes
  // before are from before the closing, the document's places from after it.
  std::vector<size_t> holes;
  // count is about to shrink to the changes before the closings; told keeps the old end, so the
  // closings are the entries from count up to told.
  const size_t told = count;
  while (count > 0 && changes[count - 1].kind == RecordChange::kClosed) --count;
  for (size_t i = count; i < told; ++i) holes.push_back(changes[i].slot);
  // Turns a slot from before the closing into the document's present place by subtracting the
  // holes below it. With holes at 2 and 5, slot 4 becomes 3 and slot 7 becomes 5. The binary
  // search needs the holes in ascending order.
  const auto now = [&holes](size_t slot) {
    return slot -
           static_cast<size_t>(std::lower_bound(holes.begin(), holes.end(), slot) - holes.begin());
  };
  // A record changed twice has no one former value to take out.
  std::vector<const RecordChange*> changed;
  changed.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const RecordChange::Kind kind = changes[i].kind;
    // A closing or opening in the middle would leave the changes on its two sides counted in
    // different numberings, which one mapping cannot reconcile.
    if (kind == RecordChange::kClosed || kind == RecordChange::kOpened) return false;
    changed.push_back(changes + i);
  }
  if (!opened.empty() && !holes.empty()) return false;
  // Ordered by slot, so that two changes of one record become neighbours for the check below and
  // changeAt can search by halves.
  std::sort(changed.begin(), changed.end(),
            [](const RecordChange* a, const RecordChange* b) { return a->slot < b->slot; });
  for (size_t i = 1; i < changed.size(); ++i)
    if (changed[i]->slot == changed[i - 1]->slot) return false;
  const auto changeAt = [&changed](size_t slot) -> const RecordChange* {
    const auto it = std::lower_bound(changed.begin(), changed.end(), slot,
                                     [](const RecordChange* c, size_t s) { return c->slot < s; });
    return it != changed.end() && (*it)->slot == slot ? *it : nullptr;
  };

  if (!opened.empty())
    model_->Renumber([&opened](size_t slot) {
      // Slots 3 and 5 opened give {3, 4} in opened. A row listed at 3 has one entry at or below it
      // and moves to 4; one at 4 has two and moves to 6; one at 2 stays. After this the model's
      // places and the journal's slots use the same numbering.
      return slot + static_cast<size_t>(std::upper_bound(opened.begin(), opened.end(), slot) -
                                        opened.begin());
    });
  // SortDayOf gives no day for a record the filter leaves out, so one call answers both whether a
  // record is listed and where.
  const RecordFilter filter(doc_, state_, includeSubcategories, unit);
  using Key = std::pair<int64_t, uint32_t>;
  // A row's place in the list, while the changed records are still listed as they were.
  const auto listedKey = [&](uint32_t place) -> Key {
    // The rows still stand in the order of the former values. A changed record is therefore looked
    // up by what it was before, while an unchanged one is read from the document.
    const RecordChange* c = changeAt(place);
    const Operation* op = c != nullptr && c->kind != RecordChange::kAppended
                              ? &c->before
                              : doc_.OperationAt(now(place));
    const std::optional<int64_t> day = op != nullptr ? filter.SortDayOf(*op) : std::nullopt;
    return {day.value_or(INT64_MIN), place};
  };
  // A reference to the model's rows, not a copy: rowOf below has to search them as the removals
  // and insertions leave them.
  const std::vector<OperationRows::Row>& places = *model_->RefreshRows();
  // Worked on as copies. listed_ keeps its old sums until the whole update has succeeded.
  ExactSum income = listed_.totals.incomeSum;
  ExactSum expense = listed_.totals.expenseSum;
  std::vector<size_t> gone;
  // Records changed in place that keep their row (most edits, every mark paid).
  std::vector<const RecordChange*> staying;
  for (const RecordChange* c : changed) {
    if (c->kind == RecordChange::kAppended) continue;
    const std::optional<int64_t> day = filter.SortDayOf(c->before);
    // A record that was not listed has no row or amount to take out; if it passes the filter now,
    // the insertion loop below picks it up.
    if (!day) continue;
    const auto slot = static_cast<uint32_t>(c->slot);
    const auto it = std::lower_bound(
        places.begin(), places.end(), Key{*day, slot},
        [&](const OperationRows::Row& row, const Key& key) { return listedKey(row.place) < key; });
    // The row is not where its former value puts it, so the list and the journal do not agree, and
    // patching would remove the wrong row.
    if (it == places.end() || it->place != slot) return false;
    (c->before.type == kIncome ? income : expense).Subtract(filter.Amount(c->before));
    if (c->kind == RecordChange::kRewritten) {
      const Operation* after = doc_.OperationAt(now(c->slot));
      // Same day and same slot mean the same position, so the row can stay. Its old amount has
      // already been subtracted; the new one is added in the loop over staying.
      if (after != nullptr && filter.SortDayOf(*after) == day) {
        staying.push_back(c);
        continue;
      }
    }
    // An index into the list as it is before the first removal; nothing is taken out until the
    // search for all changed records is over.
    gone.push_back(static_cast<size_t>(it - places.begin()));
  }

  // From here on the list follows the changes. The marks go first: the rows marked when the
  // list is refilled are set below (MarkLastRow), and a layout change would follow every
  // marked cell.
  if (list_->selectionModel()->hasSelection()) list_->selectionModel()->clearSelection();
  // Highest row first, so that a removal does not shift the rows still to go. With rows 2 and 7,
  // removing 2 first would leave the other one at 6.
  std::sort(gone.rbegin(), gone.rend());
  // After the descending sort the last entry is the smallest, so this asks whether row 0 is among
  // the rows that go.
  if (gone.empty() || gone.back() != 0) model_->BeginRowChanges();
  for (const size_t row : gone) model_->RemoveRow(row);
  // The counterpart of listedKey for the time after the removals: the rows left are either
  // unchanged or have kept their day, so the document's present values order them correctly.
  const auto key = [&](uint32_t place) -> Key {
    const Operation* op = doc_.OperationAt(now(place));
    const std::optional<int64_t> day = op != nullptr ? filter.SortDayOf(*op) : std::nullopt;
    return {day.value_or(INT64_MIN), place};
  };
  // For a listed record this is its row; for one not yet listed it is the row to insert at. Equal
  // days are ordered by place.
  const auto rowOf = [&](const Key& k) {
    return static_cast<size_t>(std::lower_bound(places.begin(), places.end(), k,
                                                [&](const OperationRows::Row& row, const Key& at) {
                                                  return key(row.place) < at;
                                                }) -
                               places.begin());
  };
  for (const RecordChange* c : changed) {
    if (c->kind == RecordChange::kRemoved) continue;
    // Such a record still has its row, and inserting it would list it twice.
    if (std::find(staying.begin(), staying.end(), c) != staying.end()) continue;
    const Operation* op = doc_.OperationAt(now(c->slot));
    if (op == nullptr) continue;
    const std::optional<int64_t> day = filter.SortDayOf(*op);
    if (!day) continue;
    const auto slot = static_cast<uint32_t>(c->slot);
    // The slot is still in the numbering from before the closing, like the other rows; Renumber
    // below converts them together.
    model_->InsertRow(rowOf(Key{*day, slot}), {slot, op->id});
    (op->type == kIncome ? income : expense).Add(filter.Amount(*op));
  }
  // The model hands back its row count from before the changes, which the header needs to know
  // where to add or cut sections.
  rowHeader_->CountSections(model_->EndRowChanges());
  // Adds the new amounts of the rows that stayed. With income at 200, a record edited from 50 to
  // 70 went down to 150 above and comes up to 220 here.
  for (const RecordChange* c : staying) {
    const Operation& op = *doc_.OperationAt(now(c->slot));
    (op.type == kIncome ? income : expense).Add(filter.Amount(op));
    model_->RowChanged(rowOf(key(static_cast<uint32_t>(c->slot))));
  }
  // Past what exact sums can follow (an intermediate overflow): a full refresh instead.
  if (!income.Exact() || !expense.Exact()) return false;
  // Not before this point: the searches above compare places with slots from before the closing,
  // and now() must be applied to each place once.
  if (!holes.empty()) model_->Renumber(now);
  rowHeader_->CountSections(model_->Settle());
  // Past the last return of false, so listed_ moves on only together with rows and sums that are
  // complete.
  listed_.moment = doc_.RecordChanges().Now();
  listed_.totals.incomeSum = std::move(income);
  listed_.totals.expenseSum = std::move(expense);
  WriteTotals(listed_.totals);
  return true;
}

void CTaliroView::FollowDocument(const DocumentChange& change) {
  // Another document: the initial update that follows it starts the view again.
  if (change.replaced || markingPaid_) return;
  // Before either kind of refresh, because FollowCatalogue and RefreshList do not touch the tree.
  if (change.categories) RebuildCategoryTree();
  // A change of the lock or password takes the full way even if no record changed, since the lock
  // decides what may be shown.
  const bool catalogueOnly = !change.records && !change.password && !change.lock;
  if (catalogueOnly && FollowCatalogue(change)) return;
  RefreshList();
}

bool CTaliroView::FollowCatalogue(const DocumentChange& change) {
  // The journal cannot tell records changed since a category or a currency did; the counts
  // say whether any did.
  if (!listed_.valid || doc_.IsLocked() || doc_.RecordChanges().Told() != listed_.told ||
      doc_.OperationPlacesCount() != listed_.places)
    return false;
  if (IncludeSubcategories(settings_) != listed_.includeSubcategories ||
      ValueUnit::Shown(doc_, settings_).InEuro() != listed_.euro ||
      !SameFilter(state_, listed_.state))
    return false;
  // The chosen categories' subcategories, and the currency chosen by its code, are read from
  // the catalogue; so is the euro of the values in euro.
  if (change.categories && !state_.chosenCategories.empty()) return false;
  const std::string& choice = state_.currencyChoice;
  const bool oneCurrency =
      !choice.empty() && choice != AllCurrenciesEntry() && choice != doc_.GetBaseCurrencyName();
  // A single currency other than the base one can match different records after a change to the
  // currencies. An empty choice, the entry for all currencies and the base currency do not stop
  // the shortcut here.
  if (change.currencies && (oneCurrency || listed_.euro)) return false;
  // No record changed since the last refresh, so the journal up to now holds nothing the rows are
  // missing.
  listed_.moment = doc_.RecordChanges().Now();
  // Only the texts are drawn again. The rows stay, and with them the user's marks and place in the
  // list, which a refresh would move to the last row.
  model_->TextsChanged();
  WritePanel();
  return true;
}

std::vector<int> CTaliroView::MarkRowsPaid(const std::vector<int>& rows) {
  // Sets the flag for the length of the call and clears it on any way out, an exception included.
  // While it is set, FollowDocument ignores the document's messages; a flag left standing would
  // stop the view from following it at all.
  struct Marking {
    explicit Marking(bool& flag) : flag_(flag) { flag_ = true; }
    ~Marking() { flag_ = false; }
    bool& flag_;
  } marking(markingPaid_);
  return model_->MarkRowsPaid(doc_, rows);
}

void CTaliroView::ShowTotals(const FilterResult& result) {
  ShowTotals(TotalsTexts{result.incomeText, result.expenseText, result.balanceText});
}

void CTaliroView::ShowTotals(const TotalsTexts& totals) {
  // A locked document reveals no sums either.
  const bool locked = doc_.IsLocked();
  incomeText_->setText(locked ? QString() : QStringFromCp1251(totals.incomeText));
  expenseText_->setText(locked ? QString() : QStringFromCp1251(totals.expenseText));
  const QString balance = locked ? QString() : QStringFromCp1251(totals.balanceText);
  balanceText_->setText(balance);
  // The colour goes by the minus sign in the shown text, so a balance of zero and the empty text
  // of a locked document are both green.
  SetTotalBackground(balanceText_,
                     balance.contains(QLatin1Char('-')) ? kBalanceRed : kBalanceGreen);
}

void CTaliroView::MarkLastRow() {
  const int rows = model_->rowCount();
  if (rows == 0) return;
  // The current cell is put in the date column because the two id columns are hidden; the Rows
  // flag extends the mark over the whole row.
  list_->selectionModel()->setCurrentIndex(
      model_->index(rows - 1, kColDate),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->ScrollToRow(rows - 1);
}

void CTaliroView::RebuildCategoryTree() {
  // Clearing also drops the marked category, so MarkedCategoryId has nothing to return until the
  // user marks one again.
  tree_->clear();
  AddCategoryItems(*tree_, BuildCategoryTree(doc_.Categories()));
}

void CTaliroView::WritePanel() {
  {
    const QDate from = ToQDate(state_.dateFrom);
    const QDate to = ToQDate(state_.dateTo);
    // A date the picker cannot hold leaves it at the date it showed before; the filter state is
    // not altered.
    if (from.isValid()) dateFrom_->SetDateQuietly(from);
    if (to.isValid()) dateTo_->SetDateQuietly(to);
  }
  {
    // Without the block, setting the selector would run OnTypeChanged, which refreshes the list
    // and comes back here.
    const QSignalBlocker block(typeCombo_);
    typeCombo_->setCurrentIndex(state_.typeChoice >= 0 && state_.typeChoice <= 2 ? state_.typeChoice
                                                                                 : 0);
  }
  FillCurrencyCombo();
  FillChosenList();
  {
    // idToggled is sent by the group, so blocking the group silences the handler while the radio
    // buttons still switch.
    const QSignalBlocker block(paidGroup_);
    const int paid = state_.paidChoice >= 0 && state_.paidChoice <= 2 ? state_.paidChoice : 0;
    paidGroup_->button(paid)->setChecked(true);
  }
}

ShownPanel CTaliroView::Panel() const {
  // Read from the controls, not from state_, so it gives what is on screen, including the blank
  // sums of a locked document.
  return {Utf8FromQString(typeCombo_->currentText()),
          FromQDate(dateFrom_->date()),
          FromQDate(dateTo_->date()),
          Utf8FromQString(currencyCombo_->currentText()),
          Utf8FromQString(incomeText_->text()),
          Utf8FromQString(expenseText_->text()),
          Utf8FromQString(balanceText_->text())};
}

void CTaliroView::FillCurrencyCombo() {
  // Clearing and refilling move the current entry, and each move would otherwise reach
  // OnCurrencyChanged and overwrite the chosen currency.
  const QSignalBlocker block(currencyCombo_);
  currencyCombo_->clear();
  // The state keeps the entry in BGL; the selector names the unit the totals are shown in.
  const ValueUnit unit = ValueUnit::Shown(doc_, settings_);
  for (const std::string& entry : CurrencyEntries(doc_, state_.currencyChoice))
    currencyCombo_->addItem(QStringFromCp1251(ShownCurrencyChoice(entry, unit)));
  // If the choice is not among the entries, findText gives -1 and the selector shows no text.
  // OnCurrencyPopupHidden recognises that state.
  currencyCombo_->setCurrentIndex(
      currencyCombo_->findText(QStringFromCp1251(ShownCurrencyChoice(state_.currencyChoice, unit)),
                               Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CTaliroView::FillChosenList() {
  const QSignalBlocker block(chosenList_);
  // The mark is remembered by category id, not by row, because rows shift when a category before
  // it is removed.
  QTreeWidgetItem* marked = chosenList_->selectedItems().value(0);
  const int markedId = marked != nullptr ? marked->data(0, Qt::UserRole).toInt() : 0;
  const bool hadMark = marked != nullptr;
  chosenList_->clear();
  QList<QTreeWidgetItem*> items;
  for (const int32_t id : state_.chosenCategories) {
    std::string name;
    // A category that is gone from the document can still be in the filter. It is then shown under
    // the name remembered when it was chosen, or with an empty name if it was not chosen from the
    // tree.
    if (doc_.FindCategory(id) != nullptr)
      name = doc_.GetCategoryName(id);
    else if (const auto known = chosenNames_.find(id); known != chosenNames_.end())
      name = known->second;
    auto* item = new QTreeWidgetItem({QStringFromCp1251(name)});
    item->setData(0, Qt::UserRole, id);
    items.push_back(item);
  }
  chosenList_->addTopLevelItems(items);
  if (hadMark)
    for (QTreeWidgetItem* item : items)
      if (item->data(0, Qt::UserRole).toInt() == markedId) {
        item->setSelected(true);
        chosenList_->setCurrentItem(item);
        break;
      }
  // Called directly because the block above also holds back the selection signal that normally
  // leads here.
  UpdateChosenButtons();
}

void CTaliroView::UpdateChosenButtons() {
  removeButton_->setEnabled(!chosenList_->selectedItems().isEmpty());
  clearButton_->setEnabled(chosenList_->topLevelItemCount() > 0);
}

// --- commands

void CTaliroView::OnRefresh() { RefreshList(); }

void CTaliroView::OnResetFilter() {
  ResetFilter(state_, doc_);
  RefreshList();
}

void CTaliroView::OnShowToday() {
  SetToday(state_, clock_);
  RefreshList();
}

void CTaliroView::OnChooseCategory() {
  QTreeWidgetItem* item = tree_->selectedItems().value(0);
  if (item == nullptr) {
    prompter_.MessageBox(Tr("TaliroView", "Не сте избрали категория от списъка на категориите!"),
                         Tr("TaliroView", "Липсва селекция"), MsgButtons::Ok, MsgIcon::Stop);
    return;
  }
  const int32_t id = item->data(0, Qt::UserRole).toInt();
  // On false the refresh is skipped and no name is remembered.
  if (!ChooseCategory(state_, id)) return;
  // Remembered for FillChosenList, in case the category leaves the document while the filter still
  // holds its id.
  chosenNames_[id] = Cp1251FromQString(item->text(0)).value_or(std::string());
  RefreshList();
}

void CTaliroView::OnToggleIncludeSubcategories() {
  const int value = settings_.Get(kShowDataForSubCategoriesSetting) == 0 ? 1 : 0;
  settings_.Set(kShowDataForSubCategoriesSetting, value);
  // Does not send clicked, so the one refresh below is the only one.
  includeSubBox_->setChecked(value == 1);
  RefreshList();
}

void CTaliroView::OnToggleShowInEuro() {
  // UpdateList compares the unit with the one the rows were made in, so the switch leads to a full
  // refresh with new sums.
  settings_.Set(kShowInEuroSetting, settings_.Get(kShowInEuroSetting) == 0 ? 1 : 0);
  RefreshList();
}

bool CTaliroView::IsShowInEuroChecked() const { return settings_.Get(kShowInEuroSetting) != 0; }

bool CTaliroView::IsIncludeSubcategoriesChecked() const {
  return settings_.Get(kShowDataForSubCategoriesSetting) != 0;
}

void CTaliroView::OnToggleColumn(int column) {
  // The index counts from the date column, not from the list's first column; ApplyColumnWidths
  // adds the offset.
  if (column < 0 || column >= kColumnCount) return;
  const auto which = static_cast<Column>(column);
  settings_.SetColumnVisible(which, settings_.ColumnVisible(which) == 0 ? 1 : 0);
  // Hiding a column changes neither rows nor sums, so the list is not refreshed.
  ApplyColumnWidths();
}

void CTaliroView::OnShowAllColumns() {
  settings_.ShowAllColumns();
  ApplyColumnWidths();
}

bool CTaliroView::IsColumnShown(int column) const {
  if (column < 0 || column >= kColumnCount) return false;
  return settings_.ColumnVisible(static_cast<Column>(column)) != 0;
}

void CTaliroView::ApplyColumnWidths() {
  // The id columns stay hidden whatever the settings say; they lie outside the range the loop
  // below covers.
  list_->setColumnHidden(kColId, true);
  list_->setColumnHidden(kColMasterId, true);
  const auto visible = settings_.ColumnVisibility();
  for (int i = 0; i < kColumnCount; ++i) {
    const int column = kColDate + i;
    const bool shown = visible[static_cast<size_t>(i)] != 0;
    list_->setColumnHidden(column, !shown);
    // Sets the default width for every shown column on each call, so a width the user dragged is
    // lost when any column is switched.
    if (shown) list_->setColumnWidth(column, DefaultColumnWidth(column));
  }
}

int CTaliroView::DefaultColumnWidth(int column) const {
  // The widths were chosen for a narrower font than most desktops have: they grow with the
  // list's font so that the tightest of them, the date, still shows its whole text.
  const int margins = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
  const int dateText = list_->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000"));
  const double dateWidth = OperationColumn(kColDate).width;
  // If the date column is meant to be 60 wide and its text with margins needs 80, the scale is
  // 1.33 and a column of 90 becomes 120. The lower bound of 1 keeps a narrower font from shrinking
  // the columns.
  const double scale = std::max(1.0, (dateText + margins) / dateWidth);
  return static_cast<int>(std::lround(OperationColumn(column).width * scale));
}

std::optional<int32_t> CTaliroView::MarkedCategoryId() const {
  const QTreeWidgetItem* item = tree_->selectedItems().value(0);
  if (item == nullptr) return std::nullopt;
  return item->data(0, Qt::UserRole).toInt();
}

std::vector<MarkedRow> CTaliroView::MarkedRows() const {
  std::vector<int> rows;
  for (const QItemSelectionRange& range : list_->selectionModel()->selection())
    for (int r = range.top(); r <= range.bottom(); ++r) rows.push_back(r);
  std::sort(rows.begin(), rows.end());
  // A selection can hold several ranges that cross the same row in different columns, in any
  // order. Sorting and dropping repeats gives each marked row once, from the top down.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<MarkedRow> marked;
  marked.reserve(rows.size());
  for (const int r : rows) marked.push_back({r, model_->RecordId(r), model_->MasterOpId(r)});
  return marked;
}

int CTaliroView::RowCount() const { return model_->rowCount(); }

void CTaliroView::KeepRows(const std::vector<bool>& keep) {
  // One flag per listed row is required; a vector made for another state of the list is ignored.
  if (keep.size() != static_cast<size_t>(model_->rowCount())) return;
  std::vector<bool> marked(keep.size());
  for (const QItemSelectionRange& range : list_->selectionModel()->selection())
    for (int r = range.top(); r <= range.bottom(); ++r) marked[static_cast<size_t>(r)] = true;
  std::vector<bool> stillMarked;
  stillMarked.reserve(keep.size());
  // Carries the marks over to the new row numbers. Keeping rows 0 and 2 of three, with 1 and 2
  // marked, gives {false, true}: old row 2 is now row 1.
  for (size_t r = 0; r < keep.size(); ++r)
    if (keep[r]) stillMarked.push_back(marked[r]);
  list_->setUpdatesEnabled(false);
  model_->KeepRows(keep);
  // After the model has dropped its rows, since the marks are in the new numbering.
  MarkRows(stillMarked);
  list_->setUpdatesEnabled(true);
}

void CTaliroView::MarkRows(const std::vector<bool>& marks) {
  // One selection of runs of rows: selecting row by row would cost a pass per row.
  QItemSelection selection;
  // The shorter of the two lengths counts, so surplus marks are ignored and rows without a mark
  // stay unmarked.
  const int rows = std::min(model_->rowCount(), static_cast<int>(marks.size()));
  for (int r = 0; r < rows;) {
    if (!marks[static_cast<size_t>(r)]) {
      ++r;
      continue;
    }
    // Marks of 0, 1, 1, 0, 1 give two runs, rows 1 to 2 and row 4. After the inner loop r stands
    // on the first row past the run.
    const int first = r;
    while (r < rows && marks[static_cast<size_t>(r)]) ++r;
    selection.select(model_->index(first, 0), model_->index(r - 1, kOpColumnCount - 1));
  }
  // Replaces the earlier selection, so marks that are all false clear it.
  list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  emit SelectionChanged();
}

void CTaliroView::SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
void CTaliroView::ApplyStoredFilter(const StoredFilter& filter) {
  state_ = filter.state;
  const int include = filter.includeSubcategories == 1 ? 1 : 0;
  // Written before the refresh, which takes the subcategory choice from the settings and not from
  // the check box. Any stored value other than 1 counts as off.
  settings_.Set(kShowDataForSubCategoriesSetting, include);
  includeSubBox_->setChecked(include == 1);
  RefreshList();
}

StoredFilter CTaliroView::CurrentStoredFilter() const {
  return {state_, includeSubBox_->isChecked() ? 1 : 0};
}

void CTaliroView::SetFilterFileCommands(std::function<void()> save, std::function<void()> load) {
  saveFilter_ = std::move(save);
  loadFilter_ = std::move(load);
  // An empty function disables its button.
  saveFilterButton_->setEnabled(static_cast<bool>(saveFilter_));
  loadFilterButton_->setEnabled(static_cast<bool>(loadFilter_));
}

void CTaliroView::contextMenuEvent(QContextMenuEvent* event) {
  if (contextMenu_ != nullptr) contextMenu_->exec(event->globalPos());
}

bool CTaliroView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on a row does what a double click on it does.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter on the number pad carries the keypad modifier, which the mask above ignores; with
    // Ctrl, Shift or Alt the key goes on to the list. Returning true keeps the list from handling
    // the same key as well.
    if (enter && plain && list_->currentIndex().isValid()) {
      emit EditRequested();
      return true;
    }
  }
  if (watched == chosenList_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // The first click of the two has already marked the row under the mouse, so the marked row is
    // the one asked about.
    if (!chosenList_->selectedItems().isEmpty() &&
        prompter_.MessageBox(
            Tr("TaliroView", "Сигурни сте, че желаете да премахнете избраната категория?"),
            Tr("TaliroView", "Потвърдете"), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes)
      RemoveFirstMarkedChosen();
    // The double click ends here even when nothing is marked or the answer is no.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// --- the controls

void CTaliroView::OnDateFromChanged() {
  state_.dateFrom = FromQDate(dateFrom_->date());
  RefreshList();
}

void CTaliroView::OnDateToChanged() {
  state_.dateTo = FromQDate(dateTo_->date());
  RefreshList();
}

void CTaliroView::OnTypeChanged(int index) {
  state_.typeChoice = index >= 0 && index <= 2 ? index : 0;
  RefreshList();
}

void CTaliroView::OnCurrencyChanged(int index) {
  // The entry shown may name another unit than the state keeps, so its text is translated back,
  // the reverse of what FillCurrencyCombo does.
  state_.currencyChoice =
      index < 0
          ? std::string()
          : ChoiceOfShownEntry(Cp1251FromQString(currencyCombo_->itemText(index)).value_or(""),
                               ValueUnit::Shown(doc_, settings_));
  RefreshList();
}

void CTaliroView::OnCurrencyPopupHidden() {
  // An empty text means the list was closed without a choice while no entry matched; the filter
  // then falls back to the base currency.
  if (!currencyCombo_->currentText().isEmpty()) return;
  state_.currencyChoice = doc_.GetBaseCurrencyName();
  RefreshList();
}

void CTaliroView::OnPaidChanged(int choice, bool checked) {
  // One click makes the group report two buttons, the one going off and the one going on. Only the
  // second carries the new choice.
  if (!checked) return;
  state_.paidChoice = choice;
  RefreshList();
}

void CTaliroView::OnIncludeSubcategoriesClicked(bool checked) {
  // Stored first, because RefreshList reads the setting and not the box.
  settings_.Set(kShowDataForSubCategoriesSetting, checked ? 1 : 0);
  RefreshList();
}

void CTaliroView::OnTreeDoubleClicked() {
  // A setting decides what a double click does: add the category to the filter, or ask for a new
  // operation in it.
  if (settings_.AddOnDblClick() == 0)
    OnChooseCategory();
  else
    emit AddInCategoryRequested();
}

void CTaliroView::RemoveFirstMarkedChosen() {
  QTreeWidgetItem* item = chosenList_->selectedItems().value(0);
  if (item == nullptr) return;
  // The row number serves as the index into state_.chosenCategories because FillChosenList adds
  // one row per id in the same order. Sorting the list or leaving out an id there would remove the
  // wrong category here.
  RemoveChosenCategoryAt(state_, static_cast<size_t>(chosenList_->indexOfTopLevelItem(item)));
  RefreshList();
}

void CTaliroView::OnSaveFilterClicked() {
  if (saveFilter_) saveFilter_();
}

void CTaliroView::OnLoadFilterClicked() {
  if (loadFilter_) loadFilter_();
}

void CTaliroView::OnClearChosen() {
  // The check box for subcategories keeps its state; with no category chosen, the changed filter
  // makes RefreshList filter the document again.
  state_.chosenCategories.clear();
  RefreshList();
}

}  // namespace taliro
