/*
 * Shows one tip at a time over a hand-painted panel and leaves the choice of tip to a TipOfTheDay.
 * The constructor builds the widgets first and creates that object last, because its answers fill
 * the check box, the Next button and the label. Creating it and moving to the next tip can each
 * leave a message, which is taken and shown before the label gets its text. The bulb and heading
 * are painted rather than being widgets, so the label's margins have to keep clear of them.
 */
#include "accessories/ui/tip_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessories/core/tips_reader.h"
#include "model/prompter.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// The panel: white, the bulb in its top-left corner and the heading beside it.
class TipPanel final : public QFrame {
 public:
  explicit TipPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }

 protected:
  // Fills, then paints the bulb and the heading, and leaves the frame to QFrame at the end so that
  // the white fill doesn't cover it.
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QPixmap bulb = LightBulbPicture();
    p.drawPixmap(0, 0, bulb);
    QFont heading = font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    p.setFont(heading);
    p.setPen(Qt::black);
    // The bulb is 40 pixels wide, so the heading starts at x = 48, the same left edge as the tip
    // below. It is centred over the bulb's 53 pixels of height.
    p.drawText(QRect(bulb.width() + 8, 0, width() - bulb.width() - 8, bulb.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QCoreApplication::translate("TipsReader", kTipHeading));
    // Qt allows one active painter per widget, and QFrame::paintEvent opens its own, so this one
    // has to end first.
    p.end();
    QFrame::paintEvent(event);
  }
};

}  // namespace

QPixmap LightBulbPicture() {
  QPixmap picture(40, 53);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Rays, the glass, the glow inside, the screw base.
  p.setPen(QPen(QColor(240, 190, 40), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(20, 1, 20, 5);
  p.drawLine(5, 8, 8, 11);
  p.drawLine(35, 8, 32, 11);
  p.drawLine(1, 22, 5, 22);
  p.drawLine(35, 22, 39, 22);
  QPainterPath glass;
  // The outline runs from the left of the neck (14, 36) up to the top (20, 8) and down to the
  // right of the neck (26, 36). It mirrors about x = 20, so a point moved on one side needs its
  // partner moved too.
  glass.moveTo(14, 36);
  glass.cubicTo(14, 30, 7, 28, 7, 21);
  glass.cubicTo(7, 13, 13, 8, 20, 8);
  glass.cubicTo(27, 8, 33, 13, 33, 21);
  glass.cubicTo(33, 28, 26, 30, 26, 36);
  glass.closeSubpath();
  // Centred left of and above the middle of the glass, so the light seems to fall from there. Past
  // the radius of 16 the outer colour simply continues.
  QRadialGradient glow(17, 18, 16);
  glow.setColorAt(0, QColor(255, 255, 210));
  glow.setColorAt(1, QColor(255, 214, 60));
  p.setBrush(glow);
  p.setPen(QPen(QColor(150, 110, 20), 1.2));
  p.drawPath(glass);
  p.setPen(QPen(QColor(190, 120, 20), 1));
  p.drawLine(QPointF(17, 35), QPointF(18.5, 24));
  p.drawLine(QPointF(23, 35), QPointF(21.5, 24));
  p.setBrush(QColor(160, 160, 168));
  p.setPen(QPen(QColor(90, 90, 96), 1));
  // Bands 4 pixels high at y = 37, 41 and 45 end at 49, where the ellipse below begins; that one
  // ends at 52.5, just inside the 53-pixel picture.
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(13.5, 37 + i * 4, 13, 4), 1.5, 1.5);
  p.setBrush(QColor(70, 70, 76));
  p.drawEllipse(QRectF(17, 49, 6, 3.5));
  return picture;
}

CTipDlg::CTipDlg(SettingsStore& store, Prompter& prompter, const std::string& tipsPath,
                 QWidget* parent)
    : QDialog(parent), settings_(store), prompter_(prompter) {
  setObjectName(QString::fromLatin1(tip_ids::kDialog));
  setWindowTitle(QCoreApplication::translate("TipDlg", "Съвет на деня"));
  const DialogUnits du(*this);
  setFixedSize(du.Size(231, 164));

  auto* panel = new TipPanel(this);
  panel->setObjectName(QString::fromLatin1(tip_ids::kPanel));
  tip_ = new QLabel(panel);
  tip_->setObjectName(QString::fromLatin1(tip_ids::kTip));
  tip_->setWordWrap(true);
  tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tip_->setAutoFillBackground(true);
  QPalette white = tip_->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  tip_->setPalette(white);
  // In pixels from the panel's edge: the tip starts below the painted bulb and heading.
  auto* inside = new QVBoxLayout(panel);
  const int frame = panel->frameWidth();
  // The layout works inside the frame, so the frame's width is taken off to keep the distances
  // measured from the panel's edge. With a frame of 1 the margins are 47 and 59, and the tip still
  // starts at (48, 60), 7 pixels below the bulb.
  inside->setContentsMargins(48 - frame, 60 - frame, 9 - frame, 7 - frame);
  inside->addWidget(tip_);

  startUp_ = new QCheckBox(QCoreApplication::translate("TipDlg", "&показвай съветите"), this);
  startUp_->setObjectName(QString::fromLatin1(tip_ids::kShowAtStartUp));
  next_ = new QPushButton(QCoreApplication::translate("TipDlg", "&Следващия"), this);
  next_->setObjectName(QString::fromLatin1(tip_ids::kNext));
  du.Fix(next_, 50, 14);
  auto* close = new QPushButton(QCoreApplication::translate("TipDlg", "&Затвори"), this);
  close->setObjectName(QString::fromLatin1(tip_ids::kClose));
  du.Fix(close, 50, 14);
  close->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(7));
  buttons->addWidget(startUp_);
  buttons->addStretch(1);
  buttons->addWidget(next_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 9));
  layout->setSpacing(du.Y(9));
  layout->addWidget(panel, 1);
  layout->addLayout(buttons);
  connect(next_, &QPushButton::clicked, this, &CTipDlg::OnNext);
  connect(close, &QPushButton::clicked, this, &CTipDlg::OnClose);
  ApplyFormColours(*this);

  tips_ = std::make_unique<TipOfTheDay>(settings_, tipsPath);
  // Runs inside the constructor, so a message appears before the dialog itself is on screen.
  if (const auto message = tips_->TakeMessage()) prompter_.Show(*message);
  startUp_->setChecked(tips_->ShowAtStartUp());
  next_->setEnabled(tips_->HasFile());
  tip_->setText(QStringFromCp1251(tips_->Tip()));
}

// Defined here because the header only declares TipOfTheDay, and unique_ptr needs the complete
// type to delete it.
CTipDlg::~CTipDlg() = default;

QString CTipDlg::TipText() const { return tip_->text(); }

void CTipDlg::OnNext() {
  tips_->Next();
  if (const auto message = tips_->TakeMessage()) prompter_.Show(*message);
  tip_->setText(QStringFromCp1251(tips_->Tip()));
}

void CTipDlg::OnClose() {
  // The check box is read only here; ticking it changes nothing until this button is pressed.
  tips_->Close(startUp_->isChecked());
  accept();
}

}  // namespace taliro
