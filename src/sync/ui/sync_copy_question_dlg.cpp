/*
 * Asks the user what to do with a synchronisation copy of the open document, and does no merging
 * itself. The constructor builds the whole window: icon and text on top, three buttons below, then
 * colours and focus. Each button ends the dialog with its own result code, from which the code
 * running it learns the answer. Two use QDialog's own accept and reject, while the third needs
 * OnNever because its code is not a standard one.
 */
#include "sync/ui/sync_copy_question_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace ids = sync_copy_question_ids;

CSyncCopyQuestionDlg::CSyncCopyQuestionDlg(const std::string& copyName, const std::string& program,
                                           QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QStringLiteral("Taliro"));
  const DialogUnits du(*this);

  auto* icon = new QLabel(this);
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(side, side));
  icon->setAlignment(Qt::AlignTop);
  // Both names go in through one two-argument arg call, which fills the markers in a single pass.
  // A copy whose file name itself contains "%2" is therefore shown as it is, which two chained
  // calls would not ensure.
  auto* text = new QLabel(
      QCoreApplication::translate(
          "SyncCopyQuestion",
          "Намерено е копие от синхронизация „%1“ (%2): в него може да има промени, "
          "записани на другия компютър.\n\nДа бъде ли слято с отворения документ? Копието "
          "остава на мястото си.")
          .arg(QStringFromUtf8(copyName), QStringFromUtf8(program)),
      this);
  text->setObjectName(QString::fromLatin1(ids::kText));
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setMinimumWidth(du.X(220));
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(text, 1);

  auto* merge = new QPushButton(QCoreApplication::translate("SyncCopyQuestion", "&Слей"), this);
  merge->setObjectName(QString::fromLatin1(ids::kMerge));
  merge->setDefault(true);
  auto* later = new QPushButton(QCoreApplication::translate("SyncCopyQuestion", "По-&късно"), this);
  later->setObjectName(QString::fromLatin1(ids::kLater));
  auto* never = new QPushButton(
      QCoreApplication::translate("SyncCopyQuestion", "&Не питай за това копие"), this);
  never->setObjectName(QString::fromLatin1(ids::kNever));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(merge);
  buttons->addWidget(later);
  buttons->addWidget(never);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  layout->setSpacing(du.Y(7));
  layout->addLayout(top);
  layout->addLayout(buttons);
  // The window follows its layout's size hint and cannot be resized by hand, so longer
  // translations still get the room they need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(merge, &QPushButton::clicked, this, &QDialog::accept);
  // Escape and the close box also end in reject, so leaving without a choice counts as "later".
  connect(later, &QPushButton::clicked, this, &QDialog::reject);
  connect(never, &QPushButton::clicked, this, &CSyncCopyQuestionDlg::OnNever);
  ApplyFormColours(*this);
  merge->setFocus();
}

// done closes the dialog with 2, which cannot be confused with Rejected (0) or Accepted (1).
void CSyncCopyQuestionDlg::OnNever() { done(kNeverAnswer); }

}  // namespace taliro
