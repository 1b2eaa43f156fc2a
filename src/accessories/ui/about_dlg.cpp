#include "accessories/ui/about_dlg.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "model/version.h"
#include "widgets/qt_text.h"

namespace taliro {

const char* const kMakerNotice =
    "Taliro е продукт на Velmora Software Solutions. Всички права запазени. Програмата се "
    "предоставя такава, каквато е, без каквито и да е гаранции.";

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
  setObjectName(QStringLiteral("100"));
  setModal(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("IDOK"));
  ok_->setDefault(true);
  ok_->setGeometry(
      QRect(DialogUnits(93, 164), QSize(DialogUnits(50, 14).x(), DialogUnits(50, 14).y())));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  const QPoint size = DialogUnits(240, 185);
  setFixedSize(size.x(), size.y());
}

QPoint CAboutDlg::DialogUnits(int x, int y) const {
  const QFontMetrics metrics(font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  const int baseY = metrics.height();
  return QPoint(x * baseX / 4, y * baseY / 8);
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
             QStringFromUtf8(kMakerNotice));
}

}  // namespace taliro
