/*
 * Asks for the name of a currency, either a new one or one being renamed, and leaves the document
 * alone: the caller reads the name after OK and applies it. Typed letters become capitals at once,
 * and saving is possible only while the field holds text. The stored name changes only in OnSave,
 * so after a cancel it is still the initial one.
 */
#include "editors/ui/new_currency_dlg.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/cp1251.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {
// Works character by character and never changes the length, which lets OnNameEdited put the
// cursor back by its number: "usd1" becomes "USD1".
QString CapitalsOf(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    const QChar upper = c.toUpper();
    // A capital the code page lacks (the micro sign's) would make a code it cannot store.
    if (upper != c && CodePointToCp1251(upper.unicode())) c = upper;
  }
  return result;
}

CNewCurrencyDlg::CNewCurrencyDlg(const std::string& initialName, QWidget* parent,
                                 const std::string& suggestion)
    : QDialog(parent), name_(initialName) {
  setObjectName(QString::fromLatin1(new_currency_ids::kDialog));
  setWindowTitle(QStringFromUtf8(initialName.empty() ? Tr("NewCurrencyDlg", "Нова валута")
                                                     : Tr("NewCurrencyDlg", "Промяна")));

  auto* group =
      new QGroupBox(QCoreApplication::translate("NewCurrencyDlg", "укажете наименование:"));
  nameField_ = new CNumericEdit;
  nameField_->SetTextMode(true);
  nameField_->setObjectName(QString::fromLatin1(new_currency_ids::kName));
  nameField_->setAlignment(Qt::AlignHCenter);
  // The suggestion counts only when there is no initial name. All of the text is selected, so
  // typing replaces it.
  nameField_->setText(QStringFromCp1251(initialName.empty() ? suggestion : initialName));
  nameField_->selectAll();
  (new QVBoxLayout(group))->addWidget(nameField_);

  save_ = new QPushButton(QCoreApplication::translate("NewCurrencyDlg", "&съхрани"));
  save_->setObjectName(QString::fromLatin1(new_currency_ids::kSave));
  save_->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("NewCurrencyDlg", "&отказ"));
  cancel->setObjectName(QString::fromLatin1(new_currency_ids::kCancel));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
  setMinimumWidth(DialogUnits(*this).X(150));

  connect(nameField_, &CNumericEdit::textEdited, this, &CNewCurrencyDlg::OnNameEdited);
  connect(nameField_, &CNumericEdit::textChanged, this, &CNewCurrencyDlg::UpdateSaveButton);
  connect(save_, &QPushButton::clicked, this, &CNewCurrencyDlg::OnSave);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyFormColours(*this);
  // The field was filled before textChanged was connected, so the button's first state has to be
  // set by hand.
  UpdateSaveButton();
}

void CNewCurrencyDlg::OnNameEdited() {
  const QString text = nameField_->text();
  const QString capitals = CapitalsOf(text);
  // Leaving early keeps the undo history and the selection, which setText would discard.
  if (capitals == text) return;
  const int cursor = nameField_->cursorPosition();
  // setText emits textChanged but not textEdited, so this handler does not call itself. It also
  // moves the cursor to the end: after an "s" typed into "UD" gives "UsD" with the cursor at 2,
  // the next line returns it to 2.
  nameField_->setText(capitals);
  nameField_->setCursorPosition(cursor);
}

void CNewCurrencyDlg::UpdateSaveButton() { save_->setEnabled(!nameField_->text().isEmpty()); }

void CNewCurrencyDlg::OnSave() {
  // In plain-text mode the field takes only what the code page holds: this cannot fail.
  name_ = Cp1251FromQString(nameField_->text()).value_or(std::string());
  accept();
}

}  // namespace taliro
