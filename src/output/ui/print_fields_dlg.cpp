/*
 * Shows one text field for each column width and stores them together. The constructor fills the
 * fields from LoadPrintFields; OnStore collects the texts, has CheckPrintFields judge them and
 * only then lets ApplyPrintFields change the settings. Cancelling goes straight to reject and
 * changes nothing. One index stands for the same width in the captions, the object names, the
 * loaded texts and fields_.
 */
#include "output/ui/print_fields_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/prompter.h"
#include "model/settings.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// In the order of print_fields_ids::kFields, with the description last. ReportColumn has it
// fourth, so its values cannot serve as indexes here.
constexpr std::array<const char*, 7> kGroupCaptions = {
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "дата"),
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "категория"),
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "тип"),
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "сума"),
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "валута"),
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "сума BGL"),
    QT_TRANSLATE_NOOP("PrintFieldsDlg", "описание")};

}  // namespace

CPrintFieldsDlg::CPrintFieldsDlg(Settings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter) {
  setObjectName(QString::fromLatin1(print_fields_ids::kDialog));
  setWindowTitle(QCoreApplication::translate("PrintFieldsDlg",
                                             "Настройка на полетата в отпечатаните справки"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* explanation =
      new QLabel(QCoreApplication::translate(
                     "PrintFieldsDlg",
                     "моля, укажете широчина в милиметри за всяко поле от отпечатаните справки"),
                 this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);

  auto* grid = new QGridLayout;
  const PrintFieldTexts texts = LoadPrintFields(settings_);
  for (size_t i = 0; i < fields_.size(); ++i) {
    auto* group =
        new QGroupBox(QCoreApplication::translate("PrintFieldsDlg", kGroupCaptions[i]), this);
    auto* inGroup = new QHBoxLayout(group);
    // The field takes any text, without a validator; a wrong width is noticed only on storing.
    auto* field = new QLineEdit(QStringFromUtf8(texts[i]), group);
    field->setObjectName(QString::fromLatin1(print_fields_ids::kFields[i]));
    field->setAlignment(Qt::AlignRight);
    inGroup->addWidget(field);
    fields_[i] = field;
    // Two groups to a row: index 3 goes to row 1, column 1, and the last, index 6, stands alone in
    // row 3.
    grid->addWidget(group, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* store = new QPushButton(QCoreApplication::translate("PrintFieldsDlg", "Съхрани"), this);
  store->setObjectName(QString::fromLatin1(print_fields_ids::kStore));
  // Enter in a field stores.
  store->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("PrintFieldsDlg", "Отказ"), this);
  cancel->setObjectName(QString::fromLatin1(print_fields_ids::kCancel));
  buttons->addWidget(store);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(store, &QPushButton::clicked, this, &CPrintFieldsDlg::OnStore);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyFormColours(*this);
  // Numbers are shown in blue, as in every number field of the program.
  for (QLineEdit* field : fields_) {
    // Starts from the palette left by ApplyFormColours and changes only the text colour, so this
    // loop has to come after that call.
    QPalette blue = field->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    field->setPalette(blue);
  }
}

void CPrintFieldsDlg::OnStore() {
  PrintFieldTexts texts;
  for (size_t i = 0; i < fields_.size(); ++i) texts[i] = Utf8FromQString(fields_[i]->text());
  // A refusal names the message and the field's index. The dialog stays open with that field's
  // text selected, ready to be typed over, and the settings are as before.
  if (const std::optional<PrintFieldsRefusal> refusal = CheckPrintFields(texts)) {
    prompter_.Show(refusal->message);
    fields_[refusal->field]->setFocus();
    fields_[refusal->field]->selectAll();
    return;
  }
  // Reached only when all the texts have passed, so the widths are never applied in part.
  ApplyPrintFields(settings_, texts);
  accept();
}

}  // namespace taliro
