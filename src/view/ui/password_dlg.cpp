/*
 * Asks for a password, in Set mode twice, and holds the accepted bytes until the caller collects
 * them. The constructor builds the form; OK runs OnOk, which reads the fields through Bytes,
 * compares the two in Set mode, and then either reports a difference and stays open or stores the
 * text and accepts. TakePassword belongs after that acceptance, since password_ is filled nowhere
 * else. Text held in between is wiped as soon as the next step has it.
 */
#include "view/ui/password_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/prompter.h"
#include "model/translate.h"
#include "view/core/document_lock.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/numeric_edit.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

namespace ids = password_ids;

// The field has no parent yet: it gets its owner when the grid it is put into becomes part of the
// dialog's layout.
CNumericEdit* MaskedField(const char* id) {
  auto* field = new CNumericEdit;
  field->SetTextMode(true);  // what a document can store, nothing else
  field->setObjectName(QString::fromLatin1(id));
  field->setEchoMode(QLineEdit::Password);
  return field;
}

// The field's text as the document would get it; the copy Qt handed over is overwritten.
std::string Bytes(const CNumericEdit* field) {
  QString text = field->text();
  std::optional<std::string> bytes = Cp1251FromQString(text);  // text mode holds only these
  // After the conversion, since the fill replaces the characters the conversion reads.
  text.fill(QChar(u'\0'));
  return bytes ? std::move(*bytes) : std::string();
}

}  // namespace

CPasswordDlg::CPasswordDlg(PasswordMode mode, Prompter& prompter, QWidget* parent)
    : QDialog(parent), mode_(mode), prompter_(prompter) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QStringFromUtf8(mode == PasswordMode::Set ? Tr("PasswordDlg", "Заключване")
                                                           : Tr("PasswordDlg", "Отключване")));

  first_ = MaskedField(ids::kPassword);
  second_ = MaskedField(ids::kRepeat);
  // In Enter mode the second field stays visible but disabled, and OnOk does not read it.
  second_->setEnabled(mode == PasswordMode::Set);
  first_->setAccessibleName(QCoreApplication::translate("PasswordDlg", "укажете парола"));
  second_->setAccessibleName(QCoreApplication::translate("PasswordDlg", "повторете паролата"));
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QCoreApplication::translate("PasswordDlg", "укажете парола:")), 0,
                    0);
  fields->addWidget(first_, 0, 1);
  fields->addWidget(new QLabel(QCoreApplication::translate("PasswordDlg", "повторете паролата:")),
                    1, 0);
  fields->addWidget(second_, 1, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QString::fromLatin1(ids::kOk));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("PasswordDlg", "отказ"));
  cancel->setObjectName(QString::fromLatin1(ids::kCancel));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(DialogUnits(*this).X(184));

  connect(ok, &QPushButton::clicked, this, &CPasswordDlg::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel, Escape and closing the window all end in rejected, so one connection empties the
  // fields for the three of them.
  connect(this, &QDialog::rejected, this, &CPasswordDlg::ClearFields);
  ApplyFormColours(*this);
}

CPasswordDlg::~CPasswordDlg() { WipeSecret(password_); }

std::string CPasswordDlg::TakePassword() {
  // A copy, not a move: the member keeps its bytes, so the wipe that follows has them to
  // overwrite.
  std::string taken(password_);
  WipeSecret(password_);
  return taken;
}

void CPasswordDlg::OnOk() {
  std::string first = Bytes(first_);
  if (mode_ == PasswordMode::Set) {
    std::string second = Bytes(second_);
    const bool same = PasswordsMatch(first, second);
    WipeSecret(second);
    if (!same) {
      // Leaving without accept keeps the dialog open with both fields as typed, and password_ is
      // not touched.
      WipeSecret(first);
      prompter_.Show(PasswordsDifferMessage());
      return;
    }
  }
  // Accepting does not send rejected, so the fields have to be cleared here as well.
  ClearFields();
  password_.assign(first);
  WipeSecret(first);
  accept();
}

void CPasswordDlg::ClearFields() {
  first_->clear();
  second_->clear();
}

}  // namespace taliro
