#include "accessories/ui/about_dlg.h"

#include <QCoreApplication>

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/translate.h"
#include "model/version.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

const char* const kMakerNotice = QT_TRANSLATE_NOOP(
    "AboutDlg",
    "Taliro е продукт на Velmora Software Solutions. Всички права запазени. Програмата се "
    "предоставя такава, каквато е, без каквито и да е гаранции.");

namespace {

// A font height counts the whole line (the cell), as the box was drawn with; Qt's pixel size
// is the smaller em, so it is scaled down until the line is the height asked for.
QFont ArialCell(int cellHeight, int weight) {
  QFont font(QStringLiteral("Arial"));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setPixelSize(cellHeight);
  const int line = QFontMetrics(font).height();
  if (line > cellHeight) font.setPixelSize(std::max(1, cellHeight * cellHeight / line));
  return font;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QString::fromLatin1(about_ids::kDialog));
  setModal(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  const DialogUnits du(*this);
  setFixedSize(du.Size(240, 185));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QString::fromLatin1(about_ids::kOk));
  ok_->setDefault(true);
  du.Fix(ok_, 50, 14);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // The texts above the button are painted; the layout only places the button.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(93, 164, 0, 0));
  layout->addWidget(ok_, 0, Qt::AlignLeft | Qt::AlignTop);
  // The notice is painted down to the button: place it before anything is drawn.
  layout->activate();
}

void CAboutDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect client = rect();
  p.fillRect(client, Qt::black);

  p.setFont(ArialCell(48, 700));
  p.setPen(QColor(255, 255, 0));
  p.drawText(client.adjusted(0, 15, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("Taliro"));

  p.setFont(font());
  p.setPen(Qt::white);
  p.drawText(client.adjusted(0, 60, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             QStringFromUtf8(kAboutVersionLines));

  p.setFont(ArialCell(14, 400));
  const QRect notice(5, 170, client.width() - 10, std::max(0, ok_->geometry().top() - 4 - 170));
  p.drawText(notice, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             QCoreApplication::translate("AboutDlg", kMakerNotice));
}

}  // namespace taliro
