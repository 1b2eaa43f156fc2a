/*
 * Builds the dialog that asks for an amount, a tolerance and whether the value in BGL is searched
 * too. The constructor lays out the fields and connects the buttons. OnOk turns both texts into
 * numbers, then either stores a complete filter and accepts, or shows a message and leaves the
 * dialog open.
 */
#include "view/ui/amount_filter_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/prompter.h"
#include "widgets/button_images.h"
#include "widgets/dialog_kit.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

namespace ids = amount_filter_ids;

CNumericEdit* NumberField(const char* id) {
  // Made without a parent; the layout it is added to hands it to its group box, which then owns
  // it.
  auto* field = new CNumericEdit;
  field->setObjectName(QString::fromLatin1(id));
  field->setText(QStringLiteral("0"));
  field->setAlignment(Qt::AlignRight);
  return field;
}

QPushButton* PictureButton(const QIcon& icon, const char* id) {
  auto* button = new QPushButton(icon, QString());
  button->setObjectName(QString::fromLatin1(id));
  button->setIconSize(QSize(24, 24));
  button->setMinimumSize(64, 34);
  return button;
}

}  // namespace

CAmountFilterDlg::CAmountFilterDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("AmountFilterDlg", "филтриране по сума"));

  auto* amountGroup =
      new QGroupBox(QCoreApplication::translate("AmountFilterDlg", "суми в размер на:"));
  amount_ = NumberField(ids::kAmount);
  (new QVBoxLayout(amountGroup))->addWidget(amount_);
  auto* toleranceGroup =
      new QGroupBox(QCoreApplication::translate("AmountFilterDlg", "толеранс ±"));
  tolerance_ = NumberField(ids::kTolerance);
  (new QVBoxLayout(toleranceGroup))->addWidget(tolerance_);
  auto* fields = new QHBoxLayout;
  fields->addWidget(amountGroup);
  fields->addWidget(toleranceGroup);

  withBGL_ = new QCheckBox(
      QCoreApplication::translate("AmountFilterDlg", "търси и в левовата равностойност"));
  withBGL_->setObjectName(QString::fromLatin1(ids::kWithBGL));

  QPushButton* ok = PictureButton(ApplyGreenIcon(), ids::kOk);
  ok->setDefault(true);
  // The button shows only a picture, so this name is what a screen reader has to announce; the
  // tooltip repeats it for the mouse.
  ok->setAccessibleName(QCoreApplication::translate("AmountFilterDlg", "филтрирай"));
  ok->setToolTip(ok->accessibleName());
  QPushButton* cancel = PictureButton(ClearChosenIcon(), ids::kCancel);
  cancel->setAccessibleName(QCoreApplication::translate("AmountFilterDlg", "отказ"));
  cancel->setToolTip(cancel->accessibleName());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  // Installing the layout on the dialog makes the group boxes, the check box and the buttons its
  // children, so they are deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(withBGL_);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &CAmountFilterDlg::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyFormColours(*this);
}

void CAmountFilterDlg::OnOk() {
  // Only a pasted text can be something other than a number; the field keeps it to be mended.
  AmountFilter filter;
  // The amount comes first, so when both texts are bad the message is about the amount and the
  // focus goes there.
  for (const auto& [field, value] :
       {std::pair{amount_, &filter.amount}, std::pair{tolerance_, &filter.tolerance}}) {
    const std::optional<double> number = ReadNumberField(Utf8FromQString(field->text()));
    if (!number) {
      prompter_.Show(NotANumberMessage());
      field->setFocus();
      field->selectAll();
      // Returning without accept keeps the dialog open, with the bad text selected so that typing
      // replaces it.
      return;
    }
    *value = *number;
  }
  filter.withBGL = withBGL_->isChecked();
  // Stored before accept, because whoever reacts to the acceptance reads Filter().
  filter_ = filter;
  accept();
}

}  // namespace taliro
