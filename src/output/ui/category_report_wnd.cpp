/*
 * Shows the category report in a window that is not modal, with its grid, its chart and the ways
 * to export it. A change of a choice leads to Rebuild, which gathers the controls and the main
 * window's choices into a request, builds report_ and fills the grid and the chart from it.
 * Saving, printing and drilling down then work from that stored report_, not from the controls.
 * InputsMark condenses the outside inputs into a number, so DocumentMayHaveChanged can skip
 * needless rebuilding. The owner supplies the callbacks through the setters and triggers the first
 * build.
 */
#include "output/ui/category_report_wnd.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/amounts.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/value_unit.h"
#include "output/ui/category_report_print.h"
#include "output/ui/report_chart_painter.h"
#include "storage/safe_file.h"
#include "widgets/date_picker.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Column 0 of a grid item holds the index of its report row under this role, which is how DrillAt
// gets from an item back to the report.
constexpr int kRowRole = Qt::UserRole + 1;

QDate QDateOf(const DateTime& date) {
  const CivilTime c = date.Civil();
  return QDate(c.year, c.month, c.day);
}

// The picker's day without a time of day, the counterpart of QDateOf, which drops the time.
DateTime DayOf(const QDate& date) {
  return DateTime::FromCivil(date.year(), date.month(), date.day());
}

// FNV-1a over what the report reads.
class Mark {
 public:
  // Feeds the eight bytes from the lowest up, by shifts, so the result does not depend on the
  // machine's byte order.
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFF;
      hash_ *= 1099511628211ull;
    }
  }
  void Add(std::string_view bytes) {
    // The length goes in before the bytes, so neighbouring names cannot run together: "ab", "c"
    // and "a", "bc" give different input.
    Add(bytes.size());
    for (const char c : bytes) {
      // Through unsigned char, because a Windows-1251 letter above 127 may be negative as a char
      // and would then flip the upper bits of the hash too.
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 1099511628211ull;
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

// Creates the controls, sets this year as the period and connects the signals last, so that the
// initial values start no rebuild. No report is built here: report_ stays empty until the first
// Rebuild, and the handlers that need it return early until then.
CCategoryReportWnd::CCategoryReportWnd(const CTaliroDoc& doc, Prompter& prompter,
                                       SettingsStore& store, QWidget* parent)
    : QDialog(parent), doc_(doc), settings_(store), prompter_(prompter) {
  setObjectName(QString::fromLatin1(category_report_ids::kDialog));
  setWindowTitle(QCoreApplication::translate("CategoryReportWnd", "Справка по категории"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  setSizeGripEnabled(true);
  setModal(false);
  const DialogUnits du(*this);

  auto* choices = new QGridLayout;
  choices->setHorizontalSpacing(du.X(4));
  const auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };

  from_ = new CDatePicker(this);
  from_->setObjectName(QString::fromLatin1(category_report_ids::kFrom));
  to_ = new CDatePicker(this);
  to_->setObjectName(QString::fromLatin1(category_report_ids::kTo));
  for (CDatePicker* picker : {from_, to_}) {
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    picker->setCalendarPopup(true);
  }
  quick_ = new QComboBox(this);
  quick_->setObjectName(QString::fromLatin1(category_report_ids::kQuick));
  // The position of an item is cast to QuickPeriod, so the order here must follow that enum. The
  // same holds for the column, type and chart kind boxes below and their enums.
  for (const char* text : {QT_TRANSLATE_NOOP("CategoryReportWnd", "този месец"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "миналия месец"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "тази година"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "миналата година"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "последните 12 месеца"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "от началото")})
    quick_->addItem(QCoreApplication::translate("CategoryReportWnd", text));
  quick_->setAccessibleName(
      QCoreApplication::translate("CategoryReportWnd", "бърз избор на периода"));
  columns_ = new QComboBox(this);
  columns_->setObjectName(QString::fromLatin1(category_report_ids::kColumns));
  for (const char* text : {QT_TRANSLATE_NOOP("CategoryReportWnd", "по месеци"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "по тримесечия"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "по години"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "за целия период")})
    columns_->addItem(QCoreApplication::translate("CategoryReportWnd", text));
  type_ = new QComboBox(this);
  type_->setObjectName(QString::fromLatin1(category_report_ids::kType));
  for (const char* text : {QT_TRANSLATE_NOOP("CategoryReportWnd", "разходи"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "приходи"),
                           QT_TRANSLATE_NOOP("CategoryReportWnd", "приходи − разходи")})
    type_->addItem(QCoreApplication::translate("CategoryReportWnd", text));
  depth_ = new QSpinBox(this);
  depth_->setObjectName(QString::fromLatin1(category_report_ids::kDepth));
  // 0 is the minimum and is therefore shown as the special text; Rebuild then leaves the request's
  // depth unset. 1 to 9 are real depths.
  depth_->setRange(0, 9);
  depth_->setSpecialValueText(QCoreApplication::translate("CategoryReportWnd", "всички"));
  depth_->setValue(0);

  choices->addWidget(label(QCoreApplication::translate("CategoryReportWnd", "от:"), from_), 0, 0);
  choices->addWidget(from_, 0, 1);
  choices->addWidget(label(QCoreApplication::translate("CategoryReportWnd", "до:"), to_), 0, 2);
  choices->addWidget(to_, 0, 3);
  choices->addWidget(quick_, 0, 4);
  choices->addWidget(label(QCoreApplication::translate("CategoryReportWnd", "колони:"), columns_),
                     1, 0);
  choices->addWidget(columns_, 1, 1);
  choices->addWidget(label(QCoreApplication::translate("CategoryReportWnd", "тип:"), type_), 1, 2);
  choices->addWidget(type_, 1, 3);
  // The forecast reaches to a day of the coming twelve months.
  forecast_ = new QCheckBox(QCoreApplication::translate("CategoryReportWnd", "прогноза до:"), this);
  forecast_->setObjectName(QString::fromLatin1(category_report_ids::kForecast));
  forecastTo_ = new CDatePicker(this);
  forecastTo_->setObjectName(QString::fromLatin1(category_report_ids::kForecastTo));
  forecastTo_->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
  forecastTo_->setCalendarPopup(true);
  forecastTo_->setAccessibleName(
      QCoreApplication::translate("CategoryReportWnd", "последният ден на прогнозата"));
  {
    const DateTime today = doc_.GetClock().Now();
    const QDate tomorrow = QDateOf(today).addDays(1);
    // The earliest choice is tomorrow, since a forecast ending today would have no coming day in
    // it. The latest day is also the initial one.
    forecastTo_->setDateRange(tomorrow, QDateOf(ForecastLimit(today)));
    forecastTo_->SetDateQuietly(QDateOf(ForecastLimit(today)));
  }
  // Matches the unticked box; the toggled handler below switches it together with the ordinary end
  // date.
  forecastTo_->setEnabled(false);
  auto* depthRow = new QHBoxLayout;
  depthRow->addWidget(label(QCoreApplication::translate("CategoryReportWnd", "нива:"), depth_));
  depthRow->addWidget(depth_);
  depthRow->addStretch(1);
  choices->addLayout(depthRow, 1, 4);
  choices->setColumnStretch(5, 1);

  choices_ = new QLabel(this);
  choices_->setObjectName(QString::fromLatin1(category_report_ids::kChoices));

  grid_ = new QTreeWidget(this);
  grid_->setObjectName(QString::fromLatin1(category_report_ids::kGrid));
  grid_->setAccessibleName(
      QCoreApplication::translate("CategoryReportWnd", "справка по категории"));
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setUniformRowHeights(true);
  grid_->setAlternatingRowColors(true);
  // Enter on a cell is caught in eventFilter, which does there what a double click does.
  grid_->installEventFilter(this);

  // The chart under the grid, its kind and its picture file beside it.
  auto* chartPanel = new QWidget(this);
  chartKind_ = new QComboBox(chartPanel);
  chartKind_->setObjectName(QString::fromLatin1(category_report_ids::kChartKind));
  chartKind_->addItem(QCoreApplication::translate("CategoryReportWnd", "дялове"));
  chartKind_->addItem(QCoreApplication::translate("CategoryReportWnd", "тенденция"));
  chartKind_->setAccessibleName(
      QCoreApplication::translate("CategoryReportWnd", "вид на диаграмата"));
  auto* savePicture = new QPushButton(
      QCoreApplication::translate("CategoryReportWnd", "Запиши като картина ..."), chartPanel);
  savePicture->setObjectName(QString::fromLatin1(category_report_ids::kSavePicture));
  // In a QDialog a push button is an auto-default button unless told otherwise, and Enter in
  // another control could press it. The other buttons of this window are set the same way.
  savePicture->setAutoDefault(false);
  chart_ = new ReportChartArea(chartPanel);
  chart_->setObjectName(QString::fromLatin1(category_report_ids::kChart));
  chart_->setMinimumHeight(du.Y(40));
  auto* chartBar = new QHBoxLayout;
  chartBar->addWidget(
      label(QCoreApplication::translate("CategoryReportWnd", "диаграма:"), chartKind_));
  chartBar->addWidget(chartKind_);
  chartBar->addStretch(1);
  chartBar->addWidget(savePicture);
  auto* chartLayout = new QVBoxLayout(chartPanel);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addLayout(chartBar);
  chartLayout->addWidget(chart_, 1);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  // Neither the grid nor the chart can be dragged down to nothing; extra height is shared between
  // them 3 to 2.
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(grid_);
  splitter->addWidget(chartPanel);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  note_ = new QLabel(this);
  note_->setObjectName(QString::fromLatin1(category_report_ids::kNote));
  note_->setWordWrap(true);

  auto* close = new QPushButton(QCoreApplication::translate("CategoryReportWnd", "Затвори"), this);
  close->setObjectName(QString::fromLatin1(category_report_ids::kClose));
  close->setAutoDefault(false);

  exportCsv_ = new QPushButton(
      QCoreApplication::translate("CategoryReportWnd", "Експорт на справката в CSV ..."), this);
  exportCsv_->setObjectName(QString::fromLatin1(category_report_ids::kExportCsv));
  exportCsv_->setAutoDefault(false);
  // Stays disabled until SetCsvFieldRule brings a rule, as the export cannot format its fields
  // without one. The print button waits for SetPrintPages in the same way.
  exportCsv_->setEnabled(false);

  auto* savePdf = new QPushButton(
      QCoreApplication::translate("CategoryReportWnd", "Запиши като PDF ..."), this);
  savePdf->setObjectName(QString::fromLatin1(category_report_ids::kSavePdf));
  savePdf->setAutoDefault(false);

  printButton_ =
      new QPushButton(QCoreApplication::translate("CategoryReportWnd", "Печат ..."), this);
  printButton_->setObjectName(QString::fromLatin1(category_report_ids::kPrint));
  printButton_->setAutoDefault(false);
  printButton_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(printButton_);
  buttons->addWidget(savePdf);
  buttons->addWidget(exportCsv_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 5, 7, 7));
  layout->setSpacing(du.Y(4));
  layout->addLayout(choices);
  auto* choicesRow = new QHBoxLayout;
  choicesRow->addWidget(choices_, 1);
  choicesRow->addWidget(forecast_);
  choicesRow->addWidget(forecastTo_);
  layout->addLayout(choicesRow);
  layout->addWidget(splitter, 1);
  layout->addWidget(note_);
  layout->addLayout(buttons);

  // It opens at a size that fits the area an 800 × 600 screen leaves (the frame's title bar and
  // borders take their part too), and never gets smaller.
  QSize size = du.Size(400, 300);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  resize(size);
  setMinimumSize(size);
  ApplyFormColours(*this);
  new DialogPlacement(*this, store, category_report_ids::kTemplate);

  DateTime from, to;
  QuickPeriodDays(QuickPeriod::ThisYear, doc_, from, to);
  from_->SetDateQuietly(QDateOf(from));
  to_->SetDateQuietly(QDateOf(to));
  quick_->setCurrentIndex(static_cast<int>(QuickPeriod::ThisYear));

  connect(from_, &CDatePicker::DateCommitted, this, &CCategoryReportWnd::Rebuild);
  connect(to_, &CDatePicker::DateCommitted, this, &CCategoryReportWnd::Rebuild);
  // Unlike currentIndexChanged, activated comes from the user's choice alone and also when the
  // same item is picked again, which puts the period's dates back after they were edited by hand.
  connect(quick_, &QComboBox::activated, this, &CCategoryReportWnd::OnQuickChosen);
  connect(columns_, &QComboBox::currentIndexChanged, this, &CCategoryReportWnd::Rebuild);
  connect(type_, &QComboBox::currentIndexChanged, this, &CCategoryReportWnd::Rebuild);
  connect(depth_, &QSpinBox::valueChanged, this, &CCategoryReportWnd::Rebuild);
  // While the forecast is on, its own end date takes the place of the ordinary one, so one of the
  // two pickers is enabled at a time.
  connect(forecast_, &QCheckBox::toggled, this, [this](bool on) {
    forecastTo_->setEnabled(on);
    to_->setEnabled(!on);
    Rebuild();
  });
  connect(forecastTo_, &CDatePicker::DateCommitted, this, &CCategoryReportWnd::Rebuild);
  connect(grid_, &QTreeWidget::itemDoubleClicked, this, &CCategoryReportWnd::DrillAt);
  // Another kind of chart is drawn from the same report, so nothing is rebuilt.
  connect(chartKind_, &QComboBox::currentIndexChanged, this,
          [this](int index) { chart_->SetKind(static_cast<ReportChartKind>(index)); });
  connect(savePicture, &QPushButton::clicked, this, &CCategoryReportWnd::OnSavePicture);
  connect(exportCsv_, &QPushButton::clicked, this, &CCategoryReportWnd::OnExportCsv);
  connect(savePdf, &QPushButton::clicked, this, &CCategoryReportWnd::OnSavePdf);
  connect(printButton_, &QPushButton::clicked, this, &CCategoryReportWnd::OnPrint);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

CCategoryReportWnd::~CCategoryReportWnd() = default;

// The function is kept and asked again at each mark and each rebuild, so it must stay callable
// while the window lives. Setting it does not rebuild; without it a default ReportMainChoices
// applies.
void CCategoryReportWnd::SetMainChoices(std::function<ReportMainChoices()> choices) {
  mainChoices_ = std::move(choices);
}

// Asked during Rebuild with the finished request. Without it the report is built from empty plan
// inputs.
void CCategoryReportWnd::SetPlanInputs(PlanInputs inputs) { planInputs_ = std::move(inputs); }

// A null rule switches the export off again, and OnExportCsv checks for it too.
void CCategoryReportWnd::SetCsvFieldRule(CsvFieldRule rule) {
  csvField_ = rule;
  exportCsv_->setEnabled(rule != nullptr);
}

// UTF-8 text for the note under the grid, shown by FillGrid when the report is locked.
void CCategoryReportWnd::SetLockedText(const std::string& text) { lockedText_ = text; }

// Covers what comes from outside this window: the document, the display unit and the main window's
// choices. The window's own controls are left out because their signals call Rebuild themselves.
// An input added to Rebuild from outside belongs here as well, or its change would go unnoticed.
uint64_t CCategoryReportWnd::InputsMark() const {
  Mark mark;
  mark.Add(doc_.RecordChanges().Now());
  mark.Add(doc_.OperationPlacesCount());
  mark.Add(doc_.IsLocked() ? 1 : 0);
  mark.Add(ValueUnit::Shown(doc_, settings_).InEuro() ? 1 : 0);
  for (const Category& c : doc_.Categories()) {
    // The id takes the upper 32 bits and the parent the lower: id 3 under parent 1 gives
    // 0x300000001. The casts to uint32_t keep a negative parent from spreading its sign over the
    // id.
    mark.Add(static_cast<uint64_t>(static_cast<uint32_t>(c.id)) << 32 |
             static_cast<uint32_t>(c.parentId));
    mark.Add(c.name);
  }
  for (const Currency& c : doc_.Currencies()) {
    mark.Add(static_cast<uint64_t>(static_cast<uint32_t>(c.id)));
    mark.Add(c.name);
  }
  if (mainChoices_) {
    const ReportMainChoices main = mainChoices_();
    // Shifted by one so that no currency gives 0 while currency id 0 gives 1. The addition is done
    // in 64 bits and cannot wrap.
    mark.Add(main.currencyId ? static_cast<uint64_t>(static_cast<uint32_t>(*main.currencyId)) + 1
                             : 0);
    mark.Add(static_cast<uint64_t>(main.paidChoice));
  }
  return mark.Value();
}

// Cheap enough to call on mere suspicion: an equal mark leaves the grid, its selection and its
// scroll position alone. Before the first build builtFor_ is empty, so the first call builds.
void CCategoryReportWnd::DocumentMayHaveChanged() {
  if (builtFor_ && *builtFor_ == InputsMark()) return;
  Rebuild();
}

// Both dates are set quietly and followed by one Rebuild, so no report is built for a half-changed
// period.
void CCategoryReportWnd::OnQuickChosen(int index) {
  DateTime from, to;
  QuickPeriodDays(static_cast<QuickPeriod>(index), doc_, from, to);
  from_->SetDateQuietly(QDateOf(from));
  to_->SetDateQuietly(QDateOf(to));
  Rebuild();
}

// Replaces report_ with one for the present choices, then the chart and the grid. When the report
// cannot be built, report_ is left empty, the grid is cleared and the note gives the reason; the
// saving and printing handlers then do nothing.
void CCategoryReportWnd::Rebuild() {
  // Stored before building, so a failed build counts as done too and is not repeated by
  // DocumentMayHaveChanged until an input changes.
  builtFor_ = InputsMark();
  ReportRequest request;
  request.from = DayOf(from_->date());
  request.to = DayOf(to_->date());
  request.columns = static_cast<ReportColumns>(columns_->currentIndex());
  request.type = static_cast<ReportType>(type_->currentIndex());
  if (depth_->value() > 0) request.depth = depth_->value();
  if (forecast_->isChecked()) {
    // The forecast's end is the period's; a day the clock has passed since is no forecast.
    request.forecast = true;
    // The end is held at the start or later: with a period from 1 June and a forecast day of 30
    // May, the report covers 1 June alone.
    request.to = std::max(DayOf(forecastTo_->date()), request.from);
  }
  ReportMainChoices main;
  if (mainChoices_) main = mainChoices_();
  request.currencyId = main.currencyId;
  request.paidChoice = main.paidChoice;
  // The same unit that InputsMark looks at, so switching the display between currencies makes the
  // mark differ.
  request.unit = ValueUnit::Shown(doc_, settings_);
  // The currency and paid filters come from the main window and cannot be changed here, so this
  // line tells the user which ones apply.
  choices_->setText(
      QCoreApplication::translate("CategoryReportWnd", "валута: %1; %2")
          .arg(main.currencyText.empty()
                   ? QCoreApplication::translate("CategoryReportWnd", "всички валути в %1")
                         .arg(QStringFromCp1251(request.unit.Name()))
                   : QStringFromCp1251(main.currencyText),
               main.paidChoice == 1
                   ? QCoreApplication::translate("CategoryReportWnd", "само платените")
               : main.paidChoice == 2
                   ? QCoreApplication::translate("CategoryReportWnd", "само неплатените")
                   : QCoreApplication::translate("CategoryReportWnd", "всички операции")));
  std::string reason;
  // The chart is given the address of the value inside report_. It is detached before that value
  // is replaced, and attached again once a new one exists.
  chart_->SetReport(nullptr);
  const ReportPlanInputs plan = planInputs_ ? planInputs_(request) : ReportPlanInputs();
  report_ = BuildCategoryReport(doc_, request, false, plan, reason);
  if (report_) chart_->SetReport(&*report_);
  if (!report_) {
    grid_->clear();
    note_->setText(QStringFromUtf8(reason));
    return;
  }
  FillGrid();
}

// Needs a value in report_. The columns are the category, the figures, the monthly average and the
// share: with 4 figures they are 0, 1 to 4, 5 and 6. Thus figure c stands in grid column c + 1, a
// shift that DrillAt undoes.
void CCategoryReportWnd::FillGrid() {
  // Painting is held back while the items are added; each way out of this method has to switch it
  // on again.
  grid_->setUpdatesEnabled(false);
  grid_->clear();
  const CategoryReport& report = *report_;
  // A locked report shows the bare category heading and the owner's text, with no rows, so there
  // is nothing to drill into.
  if (report.locked) {
    grid_->setColumnCount(1);
    grid_->setHeaderLabels({QCoreApplication::translate("CategoryReportWnd", "категория")});
    note_->setText(QStringFromUtf8(lockedText_));
    grid_->setUpdatesEnabled(true);
    return;
  }
  const std::vector<ReportFigureColumn> figures = ReportFigureColumns(report);
  const int figureCount = static_cast<int>(figures.size());
  QStringList head{QCoreApplication::translate("CategoryReportWnd", "категория")};
  for (const ReportFigureColumn& f : figures)
    head << QStringFromUtf8(ReportFigureHead(report, f, "\n"));
  head << QCoreApplication::translate("CategoryReportWnd", "средно на месец")
       << QCoreApplication::translate("CategoryReportWnd", "дял %");
  grid_->setColumnCount(static_cast<int>(head.size()));
  grid_->setHeaderLabels(head);
  QFont italicHead = grid_->headerItem()->font(0);
  italicHead.setItalic(true);
  for (int c = 1; c < head.size(); ++c) {
    grid_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (c <= figureCount && ReportFigureForecast(report, figures[static_cast<size_t>(c - 1)]))
      grid_->headerItem()->setFont(c, italicHead);
  }

  // Items by report row, so that a child finds its parent's item. This needs a parent to stand
  // before its children in report.rows; the slot of a later row is still null.
  std::vector<QTreeWidgetItem*> items(report.rows.size(), nullptr);
  const QBrush negative(QColor(192, 0, 0));
  const QString overspentWords =
      QCoreApplication::translate("CategoryReportWnd", "превишен бюджет");
  const auto figure = [&](QTreeWidgetItem* item, int column, const std::string& text,
                          bool overspent) {
    item->setText(column, QStringFromUtf8(text));
    item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // The sign is read from the finished text, so the colour agrees with what is displayed. An
    // overspent figure turns red even when it is positive.
    if (overspent || (!text.empty() && text[0] == '-')) item->setForeground(column, negative);
    // The colour says nothing to a screen reader, so the accessible text carries the words as
    // well.
    if (overspent)
      item->setData(column, Qt::AccessibleTextRole,
                    QStringFromUtf8(text) + QStringLiteral(", ") + overspentWords);
  };
  const auto italicForecast = [&](QTreeWidgetItem* item) {
    for (int c = 0; c < figureCount; ++c) {
      if (!ReportFigureForecast(report, figures[static_cast<size_t>(c)])) continue;
      // Starts from the font the item already has, so a forecast figure in the total row stays
      // bold and becomes italic too.
      QFont font = item->font(c + 1);
      font.setItalic(true);
      item->setFont(c + 1, font);
    }
  };
  for (size_t i = 0; i < report.rows.size(); ++i) {
    const ReportRow& row = report.rows[i];
    auto* item = row.parent >= 0 ? new QTreeWidgetItem(items[static_cast<size_t>(row.parent)])
                                 : new QTreeWidgetItem(grid_);
    items[i] = item;
    item->setData(0, kRowRole, static_cast<qulonglong>(i));
    item->setText(0, QStringFromCp1251(row.name));
    item->setToolTip(0, QStringFromUtf8(CellTooltip(report, i, std::nullopt)));
    for (int c = 0; c < figureCount; ++c) {
      const ReportFigureColumn& f = figures[static_cast<size_t>(c)];
      figure(item, c + 1, ReportFigureText(row, f), ReportFigureOverspent(row, f));
      item->setToolTip(c + 1, QStringFromUtf8(f.figure == ReportFigure::Cell
                                                  ? CellTooltip(report, i, f.column)
                                                  : BudgetTooltip(report, i, f.column)));
    }
    figure(item, figureCount + 1, AmountText(row.average), false);
    figure(item, figureCount + 2, ShareText(row.share), false);
    for (const int c : {figureCount + 1, figureCount + 2})
      item->setToolTip(c, QStringFromUtf8(CellTooltip(report, i, std::nullopt)));
    // The total is bold and a Missing row italic, across the category, the figures, the average
    // and the share, hence figureCount + 3 columns.
    if (row.kind == ReportRowKind::Total || row.kind == ReportRowKind::Missing) {
      QFont font = item->font(0);
      font.setBold(row.kind == ReportRowKind::Total);
      font.setItalic(row.kind == ReportRowKind::Missing);
      for (int c = 0; c < figureCount + 3; ++c) item->setFont(c, font);
    }
    // Must follow the fonts set above, which would otherwise overwrite the italics of the forecast
    // columns.
    italicForecast(item);
  }
  if (!report.balance.empty() && !report.rows.empty()) {
    auto* item = new QTreeWidgetItem(grid_);
    // One past the last row's index, so the balance line cannot be mistaken for a category row
    // when DrillAt reads it.
    item->setData(0, kRowRole, static_cast<qulonglong>(report.rows.size()));
    item->setText(0, QStringFromUtf8(BalanceRowName()));
    item->setToolTip(0, QCoreApplication::translate(
                            "CategoryReportWnd",
                            "приходите минус разходите на целия регистър до края на колоната, "
                            "с планираните операции след днес"));
    for (int c = 0; c < figureCount; ++c)
      figure(item, c + 1, ReportBalanceText(report, figures[static_cast<size_t>(c)]), false);
    italicForecast(item);
  }
  // Opened before the widths are measured, so that the indented child rows count towards them.
  grid_->expandAll();
  for (int c = 0; c < grid_->columnCount(); ++c) grid_->resizeColumnToContents(c);
  note_->setText(report.rows.empty() ? QStringFromUtf8(EmptyReportNote())
                                     : QCoreApplication::translate(
                                           "CategoryReportWnd",
                                           "суми в %1, средно за %2 месеца; двоен щрак или Enter "
                                           "върху клетка показва операциите ѝ в списъка")
                                           .arg(QStringFromCp1251(report.label))
                                           .arg(report.months));
  grid_->setUpdatesEnabled(true);
}

// Serves both the double click and Enter. A figure column gives the drill its period column: grid
// column 1 is figures[0]. The category, average and share columns give none, so the drill is asked
// for the row as a whole. The signal is sent just when DrillOf returns something.
void CCategoryReportWnd::DrillAt(QTreeWidgetItem* item, int column) {
  if (item == nullptr || !report_) return;
  const size_t row = item->data(0, kRowRole).toULongLong();
  const std::vector<ReportFigureColumn> figures = ReportFigureColumns(*report_);
  const std::optional<size_t> at = column >= 1 && column <= static_cast<int>(figures.size())
                                       ? figures[static_cast<size_t>(column - 1)].column
                                       : std::nullopt;
  // The window does not touch the list itself; whoever is connected to the signal shows the
  // operations.
  if (const std::optional<ReportDrill> drill = DrillOf(*report_, row, at))
    emit DrillRequested(*drill);
}

// The picture takes the chart kind and the pixel size now on screen, so enlarging the window gives
// a larger file. Without a report, with a locked one or without a chosen path nothing is written.
void CCategoryReportWnd::OnSavePicture() {
  if (!report_ || report_->locked) return;
  const auto path = prompter_.AskSaveFile(
      Tr("CategoryReportWnd", "Картини PNG (*.png)|*.png|Всички файлове (*.*)|*.*||"), "png",
      "report.png");
  if (!path) return;
  std::string error;
  if (!SaveReportChartPng(*report_, chart_->Kind(), chart_->contentsRect().size(), *path, error))
    prompter_.MessageBox(
        Tr("CategoryReportWnd", "Картината не може да бъде записана в ") + *path + ": " + error, "",
        MsgButtons::Ok, MsgIcon::Exclamation);
}

// Writes the stored report, so the file holds the rows and the choices that the grid was last
// built with.
void CCategoryReportWnd::OnExportCsv() {
  if (!report_ || report_->locked || csvField_ == nullptr) return;
  const auto path = prompter_.AskSaveFile(
      Tr("CategoryReportWnd", "Файлове CSV (*.csv)|*.csv|Всички файлове (*.*)|*.*||"), "csv",
      "report.csv");
  if (!path) return;
  std::string error;
  if (!WriteFileSafely(*path, ReportCsv(*report_, csvField_), error))
    prompter_.MessageBox(Tr("CategoryReportWnd", "Справката не е записана.\n") + error, "",
                         MsgButtons::Ok, MsgIcon::Exclamation);
}

// Asked whenever a heading is made, so a document saved under another name later gives its new
// path.
void CCategoryReportWnd::SetDocumentPath(std::function<std::string()> path) {
  documentPath_ = std::move(path);
}

// Reads report_ without checking it, so callers make sure first that there is a report. The time
// is the document clock's at the moment of the call.
CategoryReportHeading CCategoryReportWnd::Heading() const {
  CategoryReportHeading heading;
  heading.choices = ReportChoicesLine(*report_);
  heading.path = documentPath_ ? documentPath_() : std::string();
  heading.printedAt = doc_.GetClock().Now();
  return heading;
}

// An empty function disables the button again. The printing itself is the owner's: this window
// hands over the report, the chart kind and the heading.
void CCategoryReportWnd::SetPrintPages(PrintPages print) {
  print_ = std::move(print);
  printButton_->setEnabled(static_cast<bool>(print_));
}

void CCategoryReportWnd::OnPrint() {
  if (!report_ || report_->locked || !print_) return;
  print_(*report_, chart_->Kind(), Heading());
}

// The PDF is finished in memory before the chosen file is touched, so a failure in painting leaves
// an existing file as it was. Failures in painting and in writing share one message.
void CCategoryReportWnd::OnSavePdf() {
  if (!report_ || report_->locked) return;
  const auto path = prompter_.AskSaveFile(
      Tr("CategoryReportWnd", "Файлове PDF (*.pdf)|*.pdf|Всички файлове (*.*)|*.*||"), "pdf",
      "report.pdf");
  if (!path) return;
  const CategoryReportHeading heading = Heading();
  QByteArray bytes;
  QString failure;
  std::string error;
  if (!CategoryReportPdf(*report_, chart_->Kind(), heading, bytes, failure))
    error = Utf8FromQString(failure);
  else
    WriteFileSafely(*path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                    error);
  if (!error.empty())
    prompter_.MessageBox(Tr("CategoryReportWnd", "Справката не е записана.\n") + error, "",
                         MsgButtons::Ok, MsgIcon::Exclamation);
}

// Takes Return and the keypad's Enter from the grid and returns true, so that neither the tree nor
// the dialog handles the key as well. Other keys and other widgets go on to QDialog.
bool CCategoryReportWnd::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      DrillAt(grid_->currentItem(), grid_->currentColumn());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace taliro
