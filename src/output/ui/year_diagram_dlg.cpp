/*
 * Shows one year's income and expense by month as a chart, steps through the years and saves the
 * chart as a PNG. The first showing, the generate button, a step to another year and the refresh
 * button all go through Regenerate, which computes the figures or keeps those held and then gives
 * ChartArea a chart or clears it. ChartArea holds the chart and an image rendered from it, and
 * painting copies the image while its size still fits. After a resize it shows a hint instead,
 * until a new chart is set.
 */
#include "output/ui/year_diagram_dlg.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/clock.h"
#include "model/prompter.h"
#include "model/translate.h"
#include "output/core/year_diagram.h"
#include "output/ui/chart_painter.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace {
// These are only marked for translation here; the lookup happens where they are used, under the
// same context name.
constexpr const char* kSavePictureText =
    QT_TRANSLATE_NOOP("YearDiagramDlg", "Запиши като картина ...");
// Descriptions and patterns alternate between bars, so a translation must keep the bars and the
// patterns.
constexpr const char* kPictureFilter =
    QT_TRANSLATE_NOOP("YearDiagramDlg", "Картини PNG (*.png)|*.png|Всички файлове (*.*)|*.*||");
}  // namespace

ChartArea::ChartArea(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Renders at once at the present size, so a chart set after a resize also takes the hint away.
void ChartArea::SetChart(CChartCtrl chart) {
  chart_ = std::move(chart);
  Render();
  update();
}

// With neither chart nor picture, paintEvent draws just the frame, without the hint.
void ChartArea::ClearChart() {
  chart_.reset();
  picture_ = QImage();
  update();
}

bool ChartArea::PictureCurrent() const {
  // A null image has size 0 by 0 and would match an area of that size, hence the separate test.
  return chart_ && !picture_.isNull() && picture_.size() == ChartSize();
}

void ChartArea::Render() {
  if (!chart_ || ChartSize().isEmpty()) {
    picture_ = QImage();
    return;
  }
  picture_ = RenderChart(*chart_, ChartSize());
}

void ChartArea::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // Until a picture has been on screen the size may still be settling (the dialog opens
  // maximized): draw again at the final size rather than greet the user with the hint.
  if (chart_ && !pictureShown_ && !PictureCurrent()) Render();
  QPainter painter(this);
  const QRect inside = contentsRect();
  if (PictureCurrent()) {
    painter.drawImage(inside.topLeft(), picture_);
    // From now on a change of size no longer renders by itself in paintEvent; it brings up the
    // hint.
    pictureShown_ = true;
  } else if (chart_) {
    painter.setPen(Qt::black);
    painter.drawText(inside.adjusted(10, 10, -10, -10),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QCoreApplication::translate("YearDiagram", kDiagramRefreshHint));
  }
}

CYearDiagramDlg::CYearDiagramDlg(const CTaliroDoc& doc, Prompter& prompter, SettingsStore& store,
                                 const Clock& clock, QWidget* parent)
    : QDialog(parent), doc_(doc), settings_(store), prompter_(prompter) {
  setObjectName(QString::fromLatin1(diagram_ids::kDialog));
  setWindowTitle(QCoreApplication::translate("YearDiagramDlg",
                                             "Диаграма на приходите и разходите по месеци ..."));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setSizeGripEnabled(true);
  const DialogUnits du(*this);

  area_ = new ChartArea(this);
  area_->setObjectName(QString::fromLatin1(diagram_ids::kChartArea));

  auto* label =
      new QLabel(QCoreApplication::translate("YearDiagramDlg", "Генерирай диаграма за: "), this);
  label->setObjectName(QString::fromLatin1(diagram_ids::kYearLabel));
  du.Fix(label, 90, 10);

  yearField_ = new QLineEdit(this);
  yearField_->setObjectName(QString::fromLatin1(diagram_ids::kYearField));
  // The year changes through steps only, so the field holds a number that OnGenerate can read
  // back.
  yearField_->setReadOnly(true);
  yearField_->setAlignment(Qt::AlignCenter);
  du.Fix(yearField_, 28, 13);
  // The dialog sees the field's key presses first and takes Up and Down as steps.
  yearField_->installEventFilter(this);
  label->setBuddy(yearField_);

  // The up-down control: two arrows beside the field, which the arrow keys also step.
  auto* upDown = new QWidget(this);
  upDown->setObjectName(QString::fromLatin1(diagram_ids::kUpDown));
  du.Fix(upDown, 10, 13);
  up_ = new QToolButton(upDown);
  up_->setObjectName(QString::fromLatin1(diagram_ids::kUp));
  up_->setArrowType(Qt::UpArrow);
  up_->setAccessibleName(QCoreApplication::translate("YearDiagramDlg", "следващата година"));
  up_->setToolTip(up_->accessibleName());
  // While an arrow is held down, each repeat is a click and so a full step with new figures.
  up_->setAutoRepeat(true);
  down_ = new QToolButton(upDown);
  down_->setObjectName(QString::fromLatin1(diagram_ids::kDown));
  down_->setArrowType(Qt::DownArrow);
  down_->setAccessibleName(QCoreApplication::translate("YearDiagramDlg", "предишната година"));
  down_->setToolTip(down_->accessibleName());
  down_->setAutoRepeat(true);
  auto* arrows = new QVBoxLayout(upDown);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  for (QToolButton* arrow : {up_, down_}) {
    // Ignoring the size hints lets the two arrows share the small fixed height equally.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    arrows->addWidget(arrow);
  }
  connect(up_, &QToolButton::clicked, this, [this] { OnStep(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { OnStep(-1); });

  auto* generate =
      new QPushButton(QCoreApplication::translate("YearDiagramDlg", "генерирай диаграма"), this);
  generate->setObjectName(QString::fromLatin1(diagram_ids::kGenerate));
  du.Fix(generate, 86, 15);
  connect(generate, &QPushButton::clicked, this, &CYearDiagramDlg::OnGenerate);

  auto* refresh = new QPushButton(QCoreApplication::translate("YearDiagramDlg", "обнови"), this);
  refresh->setObjectName(QString::fromLatin1(diagram_ids::kRefresh));
  du.Fix(refresh, 38, 15);
  connect(refresh, &QPushButton::clicked, this, &CYearDiagramDlg::OnRefresh);

  auto* exit = new QPushButton(QCoreApplication::translate("YearDiagramDlg", "изход"), this);
  exit->setObjectName(QString::fromLatin1(diagram_ids::kExit));
  du.Fix(exit, 42, 15);
  // Enter closes the dialog unless another button has the focus.
  exit->setDefault(true);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);

  // The chart area takes all the window grows by; the bottom row keeps its height.
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(0);
  bottom->addWidget(label);
  bottom->addSpacing(du.X(2));
  bottom->addWidget(yearField_);
  bottom->addWidget(upDown);
  bottom->addSpacing(du.X(5));
  bottom->addWidget(generate);
  bottom->addSpacing(du.X(4));
  bottom->addWidget(refresh);
  bottom->addStretch(1);
  bottom->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 8));
  layout->setSpacing(du.Y(4));
  layout->addWidget(area_, 1);
  layout->addLayout(bottom);
  resize(du.Size(390, 271));
  // size() is still the design size just set. Placement and maximizing come later, as they may
  // change it and the minimum would follow.
  setMinimumSize(size());
  ApplyFormColours(*this);
  new DialogPlacement(*this, store, diagram_ids::kTemplate);
  setWindowState(windowState() | Qt::WindowMaximized);

  // Brings the area's context menu event to eventFilter, which builds the menu.
  area_->installEventFilter(this);
  // Today's year, even outside the up-down control's range.
  year_ = clock.Now().Year();
  ShowYear();
}

void CYearDiagramDlg::ShowYear() { yearField_->setText(QString::number(year_)); }

void CYearDiagramDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first showing generates; showing the dialog again keeps the chart. The flag is set
  // before Regenerate, which may open a message box and let further events in.
  if (!generatedOnce_) {
    generatedOnce_ = true;
    Regenerate(true);
  }
}

// Returning true stops the event there, so the field and the chart area do not handle it as well;
// the rest goes to QDialog.
bool CYearDiagramDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == yearField_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      OnStep(key == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  if (watched == area_ && event->type() == QEvent::ContextMenu) {
    // The bottom row has no room left for a button of its own at the design size.
    QMenu menu(this);
    QAction* save = menu.addAction(QStringFromUtf8(Translated("YearDiagramDlg", kSavePictureText)));
    save->setObjectName(QString::fromLatin1(diagram_ids::kSavePicture));
    // There is no chart after a refusal, so there is nothing to save.
    save->setEnabled(area_->Chart() != nullptr);
    connect(save, &QAction::triggered, this, &CYearDiagramDlg::OnSavePicture);
    // exec returns once the menu is closed, so the menu may live on the stack and the save runs
    // before it is gone.
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// With compute the figures are read from the document again; without it those in stats_ are drawn
// once more at the area's present size.
void CYearDiagramDlg::Regenerate(bool compute) {
  // A document without operations leaves the figures as they were.
  if (compute) {
    // The unit is kept with the figures, so a refresh after a change of settings still labels them
    // with the unit they were computed in.
    statsUnit_ = ValueUnit::Shown(doc_, settings_);
    doc_.GetYearStats(year_, stats_, statsUnit_);
  }
  if (const auto refusal = YearChartRefusal(year_, stats_)) {
    area_->ClearChart();
    // A refresh that is refused clears the area silently; the user was told when the figures were
    // computed.
    if (compute) prompter_.MessageBox(*refusal, "", MsgButtons::Ok, MsgIcon::Stop);
    return;
  }
  area_->SetChart(BuildYearChart(year_, stats_, statsUnit_));
}

void CYearDiagramDlg::OnGenerate() {
  // The field only ever shows the year; read back, it is the same number.
  bool ok = false;
  const int shown = yearField_->text().toInt(&ok);
  if (ok) year_ = shown;
  Regenerate(true);
}

void CYearDiagramDlg::OnStep(int delta) {
  const int next = StepDiagramYear(year_, delta);
  // When StepDiagramYear gives the same year back, nothing is computed or drawn again.
  if (next == year_) return;
  year_ = next;
  ShowYear();
  Regenerate(true);
}

void CYearDiagramDlg::OnRefresh() { Regenerate(false); }

// The file is rendered from the chart at the area's present size, not copied from the picture on
// screen, so it can be saved even while the hint is showing.
void CYearDiagramDlg::OnSavePicture() {
  const CChartCtrl* chart = area_->Chart();
  if (!chart) return;
  // The proposed name carries the year, as in diagram-2024.png. Without a path nothing is written
  // and no message appears.
  const auto path = prompter_.AskSaveFile(Translated("YearDiagramDlg", kPictureFilter), "png",
                                          "diagram-" + std::to_string(year_) + ".png");
  if (!path) return;
  std::string error;
  if (!SaveChartPng(*chart, area_->ChartSize(), *path, error))
    prompter_.MessageBox(
        Tr("YearDiagramDlg", "Картината не може да бъде записана в ") + *path + ": " + error, "",
        MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace taliro
