/*
 * Builds a small fixed-size question box with an icon, the offer's text and three buttons, each
 * ending the dialog with a different result for the caller to act on. Keeping the copy for later
 * is what Enter, Escape and closing the window lead to, so neither restoring nor discarding
 * happens by a careless key press.
 */
#include "sync/ui/recovery_offer_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = recovery_offer_ids;

RecoveryOfferDlg::RecoveryOfferDlg(const std::string& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QStringLiteral("Taliro"));
  const DialogUnits du(*this);

  // This and the widgets below are made without a parent; they become the dialog's children once
  // their rows are added to its main layout, and are deleted with it.
  auto* icon = new QLabel;
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(side));
  icon->setAlignment(Qt::AlignTop);
  auto* label = new QLabel(QStringFromUtf8(text));
  label->setObjectName(QString::fromLatin1(ids::kText));
  // A file name in it is no markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A wrapping label can shrink to a narrow column, and the dialog takes its size from its
  // contents, so the width needs a lower bound.
  label->setMinimumWidth(du.X(200));
  auto* message = new QHBoxLayout;
  message->setSpacing(du.X(8));
  message->addWidget(icon);
  message->addWidget(label, 1);

  // Captions come in marked by QT_TRANSLATE_NOOP, which only makes them known to the translation
  // tools; the lookup happens here and must use the same context name.
  const auto button = [](const char* id, const char* caption) {
    auto* b = new QPushButton(QApplication::translate("RecoveryOfferDlg", caption));
    b->setObjectName(QString::fromLatin1(id));
    return b;
  };
  QPushButton* restore = button(ids::kRestore, QT_TRANSLATE_NOOP("RecoveryOfferDlg", "Възстанови"));
  QPushButton* later = button(ids::kLater, QT_TRANSLATE_NOOP("RecoveryOfferDlg", "По-късно"));
  QPushButton* discard =
      button(ids::kDiscard, QT_TRANSLATE_NOOP("RecoveryOfferDlg", "Изхвърли промените"));
  later->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(restore);
  buttons->addWidget(later);
  buttons->addWidget(discard);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  layout->setSpacing(du.Y(7));
  layout->addLayout(message, 1);
  layout->addLayout(buttons);
  // The dialog follows the size its contents ask for and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(restore, &QPushButton::clicked, this, &QDialog::accept);
  connect(later, &QPushButton::clicked, this, &QDialog::reject);
  // accept and reject serve the other two buttons, so the third answer needs a result code of its
  // own.
  connect(discard, &QPushButton::clicked, this, [this] { done(kDiscard); });
  ApplyFormColours(*this);
  // With the focus here as well, Space also picks the answer that changes nothing.
  later->setFocus();
}

}  // namespace taliro
