/*
 * Lets the user say how a CSV statement is to be read, showing its first records under one role
 * drop-down per column. The widgets hold the state: ShowMapping writes a CsvMapping into them,
 * whether guessed from the file or loaded from a profile, and Mapping reads one back for saving
 * and for the checks in OnOk. A change of delimiter, encoding or skipped lines rebuilds the
 * preview, and the chosen roles are carried over by column number. Whether the decimal mark was
 * chosen or merely found in the amounts is tracked apart from the check box, since an unchosen
 * mark is left out of the mapping.
 */
#include "statements/ui/statement_mapping_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/prompter.h"
#include "model/settings_store.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace {

constexpr int kPreviewLines = 20;
// A position here is cast to ColumnRole and back when roles are shown and read, so the order must
// stay that of the enum.
constexpr const char* kRoleNames[] = {"—",
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Дата"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Сума"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Дебит"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Кредит"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Описание"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Валута"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Референция"),
                                      QT_TRANSLATE_NOOP("StatementMappingDlg", "Получател")};

// Turns the mapping's column numbers (from 1) into one role per column (from 0): amountColumn 2
// and descriptionColumns {3} give roles[1] Amount and roles[2] Description. Numbers below 1 or
// beyond columns are ignored, so a 0 leaves its role unassigned.
std::vector<ColumnRole> RolesOf(const CsvMapping& m, size_t columns) {
  std::vector<ColumnRole> roles(columns, ColumnRole::None);
  auto set = [&](int column, ColumnRole role) {
    if (column >= 1 && static_cast<size_t>(column) <= columns)
      roles[static_cast<size_t>(column) - 1] = role;
  };
  // Descriptions go first because a later set overwrites an earlier one: a column listed both as
  // description and as, say, payee is shown as payee.
  for (const int c : m.descriptionColumns) set(c, ColumnRole::Description);
  set(m.dateColumn, ColumnRole::Date);
  set(m.amountColumn, ColumnRole::Amount);
  set(m.debitColumn, ColumnRole::Debit);
  set(m.creditColumn, ColumnRole::Credit);
  set(m.currencyColumn, ColumnRole::Currency);
  set(m.notesColumn, ColumnRole::Notes);
  set(m.payeeColumn, ColumnRole::Payee);
  return roles;
}

}  // namespace

CStatementMappingDlg::CStatementMappingDlg(std::string bytes, SettingsStore& store,
                                           Prompter& prompter, QWidget* parent)
    : QDialog(parent), bytes_(std::move(bytes)), store_(store), prompter_(prompter) {
  namespace ids = statement_mapping_ids;
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("StatementMappingDlg", "Колони на извлечението"));
  auto* layout = new QVBoxLayout(this);

  auto* profileRow = new QHBoxLayout();
  auto* profileLabel =
      new QLabel(QCoreApplication::translate("StatementMappingDlg", "Профил:"), this);
  profileRow->addWidget(profileLabel);
  profile_ = new QComboBox(this);
  profile_->setObjectName(QString::fromLatin1(ids::kProfile));
  profileLabel->setBuddy(profile_);
  // Item 0 is no profile, and OnProfileChosen passes over it. The items after it carry the profile
  // names as their text, which is also the key they are loaded by.
  profile_->addItem(QCoreApplication::translate("StatementMappingDlg", "(нов)"));
  for (const std::string& name : CsvProfileNames(store_)) profile_->addItem(QStringFromUtf8(name));
  profileRow->addWidget(profile_, 1);
  profileName_ = new QLineEdit(this);
  profileName_->setObjectName(QString::fromLatin1(ids::kProfileName));
  profileName_->setPlaceholderText(
      QCoreApplication::translate("StatementMappingDlg", "име на профила"));
  // The field has no label of its own, so its placeholder serves as the name for screen readers
  // too.
  profileName_->setAccessibleName(profileName_->placeholderText());
  profileRow->addWidget(profileName_, 1);
  auto* save =
      new QPushButton(QCoreApplication::translate("StatementMappingDlg", "&Запиши профила"), this);
  save->setObjectName(QString::fromLatin1(ids::kSaveProfile));
  profileRow->addWidget(save);
  layout->addLayout(profileRow);

  auto* form = new QFormLayout();
  delimiter_ = new QComboBox(this);
  delimiter_->setObjectName(QString::fromLatin1(ids::kDelimiter));
  // The character code travels as item data, so the visible text can be translated freely; Mapping
  // and RefreshPreview cast the data back to char.
  delimiter_->addItem(QCoreApplication::translate("StatementMappingDlg", "; (точка и запетая)"),
                      QVariant(int(';')));
  delimiter_->addItem(QCoreApplication::translate("StatementMappingDlg", ", (запетая)"),
                      QVariant(int(',')));
  delimiter_->addItem(QCoreApplication::translate("StatementMappingDlg", "табулация"),
                      QVariant(int('\t')));
  form->addRow(QCoreApplication::translate("StatementMappingDlg", "Разделител:"), delimiter_);
  encoding_ = new QComboBox(this);
  encoding_->setObjectName(QString::fromLatin1(ids::kEncoding));
  // Detect has no item here: ShowMapping settles it to a concrete encoding before looking up the
  // data.
  encoding_->addItem(QStringLiteral("UTF-8"), QVariant(int(TextEncoding::Utf8)));
  encoding_->addItem(QStringLiteral("Windows-1251"), QVariant(int(TextEncoding::Cp1251)));
  encoding_->addItem(QStringLiteral("Windows-1252"), QVariant(int(TextEncoding::Cp1252)));
  encoding_->addItem(QStringLiteral("ISO-8859-1"), QVariant(int(TextEncoding::Latin1)));
  form->addRow(QCoreApplication::translate("StatementMappingDlg", "Кодировка:"), encoding_);
  skipLines_ = new QSpinBox(this);
  skipLines_->setObjectName(QString::fromLatin1(ids::kSkipLines));
  skipLines_->setRange(0, 1000);
  form->addRow(QCoreApplication::translate("StatementMappingDlg", "Пропусни редове в началото:"),
               skipLines_);
  header_ = new QCheckBox(
      QCoreApplication::translate("StatementMappingDlg", "Първият ред са заглавия"), this);
  header_->setObjectName(QString::fromLatin1(ids::kHeader));
  form->addRow(QString(), header_);
  dateForm_ = new QComboBox(this);
  dateForm_->setObjectName(QString::fromLatin1(ids::kDateForm));
  // Filled in enum order without item data, so the index itself is the DateForm: index 3 is Iso.
  // ShowMapping and Mapping both rely on this.
  for (int k = 0; k < kDateFormCount; ++k)
    dateForm_->addItem(QString::fromLatin1(DateFormName(static_cast<DateForm>(k))));
  form->addRow(QCoreApplication::translate("StatementMappingDlg", "Вид на датата:"), dateForm_);
  decimalComma_ =
      new QCheckBox(QCoreApplication::translate("StatementMappingDlg", "Десетична запетая"), this);
  decimalComma_->setObjectName(QString::fromLatin1(ids::kDecimalComma));
  form->addRow(QString(), decimalComma_);
  layout->addLayout(form);

  preview_ = new QTableWidget(this);
  preview_->setObjectName(QString::fromLatin1(ids::kPreview));
  preview_->setAccessibleName(
      QCoreApplication::translate("StatementMappingDlg", "Първите редове на извлечението"));
  // The cells are there to be looked at; the role drop-downs in the first row are widgets and
  // still work.
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OneTabStop(*preview_);
  layout->addWidget(preview_, 1);

  auto* buttons = new QHBoxLayout();
  auto* help = new QPushButton(QStringLiteral("?"), this);
  help->setObjectName(QString::fromLatin1(ids::kHelp));
  help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("???")) + 8);
  NameHelpButton(*help);
  connect(help, &QPushButton::clicked, this, &CStatementMappingDlg::OnHelp);
  buttons->addWidget(help);
  buttons->addStretch(1);
  auto* ok = new QPushButton(QCoreApplication::translate("StatementMappingDlg", "Напред"), this);
  ok->setObjectName(QString::fromLatin1(ids::kOk));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("StatementMappingDlg", "Отказ"), this);
  cancel->setObjectName(QString::fromLatin1(ids::kCancel));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // What the file shows: its encoding and delimiter, a header line, the columns its header
  // names (else the usual ones); the decimal mark is left to the amounts.
  CsvMapping guess;
  // The encoding comes first, because the delimiter is sought in the decoded text and the header
  // is read with both. The column numbers are set before ProposeCsvColumns so that they remain
  // where it proposes nothing else.
  guess.encoding = DetectEncoding(bytes_);
  guess.delimiter = DetectDelimiter(DecodeStatementText(bytes_, guess.encoding));
  guess.amountColumn = 2;
  guess.descriptionColumns = {3};
  ProposeCsvColumns(CsvHeader(bytes_, guess), guess);
  ShowMapping(guess);

  // Connected after the first ShowMapping, which fills the preview itself. The header box and the
  // date form are left unconnected because the preview shows raw fields and depends on neither.
  connect(profile_, &QComboBox::currentIndexChanged, this, &CStatementMappingDlg::OnProfileChosen);
  connect(save, &QPushButton::clicked, this, &CStatementMappingDlg::OnSaveProfile);
  connect(ok, &QPushButton::clicked, this, &CStatementMappingDlg::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(delimiter_, &QComboBox::currentIndexChanged, this, &CStatementMappingDlg::RefreshPreview);
  connect(encoding_, &QComboBox::currentIndexChanged, this, &CStatementMappingDlg::RefreshPreview);
  connect(skipLines_, &QSpinBox::valueChanged, this, &CStatementMappingDlg::RefreshPreview);
  // clicked, not toggled: setChecked from ShowMapping or OnOk does not emit it, so a mark found by
  // the program is not taken for the user's choice.
  connect(decimalComma_, &QCheckBox::clicked, this, [this] { markChosen_ = true; });
  ApplyFormColours(*this);
  resize(FitToScreen(*this, DialogUnits(*this).Size(460, 320)));
  new DialogPlacement(*this, store_, kTemplateId);
}

void CStatementMappingDlg::OnHelp() { DefaultHelpTopics().ShowTopic("help.chm::/statements.htm"); }

// Fills the widgets from a mapping and draws the preview once. showing_ holds RefreshPreview back
// while the widgets change one after another; otherwise it would run on half-set values and use up
// the pending roles too soon.
void CStatementMappingDlg::ShowMapping(const CsvMapping& m) {
  showing_ = true;
  // A delimiter of 0 is shown as a semicolon, and so is one the list lacks, since findData then
  // gives -1 and the first item is taken.
  const int delimiter = delimiter_->findData(QVariant(int(m.delimiter == 0 ? ';' : m.delimiter)));
  delimiter_->setCurrentIndex(delimiter < 0 ? 0 : delimiter);
  const TextEncoding encoding =
      m.encoding == TextEncoding::Detect ? DetectEncoding(bytes_) : m.encoding;
  encoding_->setCurrentIndex(encoding_->findData(QVariant(int(encoding))));
  skipLines_->setValue(m.skipLines);
  header_->setChecked(m.header);
  dateForm_->setCurrentIndex(static_cast<int>(m.dateForm));
  // A mapping without a decimal mark leaves markChosen_ false; the box then shows what the amounts
  // suggest, unticked when they settle nothing, and OnOk looks again.
  markChosen_ = m.decimalComma.has_value();
  if (m.decimalComma) {
    decimalComma_->setChecked(*m.decimalComma);
  } else {
    // The copy carries the settled encoding, so the amounts are read in the same code page as the
    // one shown.
    CsvMapping shown = m;
    shown.encoding = encoding;
    decimalComma_->setChecked(FindCsvDecimalMark(bytes_, shown).comma.value_or(false));
  }
  // The number of columns is not known until the text is split, so roles are prepared for 256;
  // RefreshPreview takes as many as there are columns and leaves any beyond that without a role.
  pendingRoles_ = RolesOf(m, 256);
  showing_ = false;
  RefreshPreview();
}

// Rebuilds the table from the current delimiter, encoding and skipped lines. Roles come from
// pendingRoles_ when ShowMapping has just set them, otherwise from the drop-downs on screen, which
// must be read before they are deleted below. A column that had no drop-down before starts without
// a role.
void CStatementMappingDlg::RefreshPreview() {
  if (showing_) return;
  if (pendingRoles_.empty())
    for (const QComboBox* role : roles_)
      pendingRoles_.push_back(static_cast<ColumnRole>(role->currentIndex()));
  const auto encoding = static_cast<TextEncoding>(encoding_->currentData().toInt());
  const std::string text = DecodeStatementText(bytes_, encoding);
  size_t start = 0;
  // Skips lines of the decoded text, not CSV records, so a line break inside a quoted field counts
  // as well. When the file has fewer lines, start reaches the end and nothing is left to split.
  for (int skipped = 0; skipped < skipLines_->value() && start < text.size(); ++skipped) {
    const size_t end = text.find('\n', start);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  const char delimiter = static_cast<char>(delimiter_->currentData().toInt());
  const CsvTable table = SplitCsv(std::string_view(text).substr(start), delimiter, kPreviewLines);
  size_t columns = 0;
  // The longest record sets the width: records of 3, 5 and 4 fields give 5 columns, and the
  // shorter ones leave their last cells empty.
  for (const CsvRecord& r : table.records) columns = std::max(columns, r.fields.size());
  // At once, not later: the new drop-downs take the same names.
  for (QComboBox* role : roles_) delete role;
  roles_.clear();
  preview_->clear();
  preview_->setColumnCount(static_cast<int>(columns));
  // One row more than the records: row 0 holds the role drop-downs, so record r stands on row r +
  // 1.
  preview_->setRowCount(static_cast<int>(table.records.size()) + 1);
  for (size_t c = 0; c < columns; ++c) {
    auto* role = new QComboBox(preview_);
    role->setObjectName(QString::fromLatin1(statement_mapping_ids::kRolePrefix) +
                        QString::number(c + 1));
    for (const char* name : kRoleNames)
      role->addItem(QCoreApplication::translate("StatementMappingDlg", name));
    if (c < pendingRoles_.size()) role->setCurrentIndex(static_cast<int>(pendingRoles_[c]));
    preview_->setCellWidget(0, static_cast<int>(c), role);
    // Every role readable in the drop-down.
    preview_->setColumnWidth(
        static_cast<int>(c),
        std::max(preview_->columnWidth(static_cast<int>(c)), role->sizeHint().width()));
    roles_.push_back(role);
  }
  for (size_t r = 0; r < table.records.size(); ++r)
    for (size_t c = 0; c < table.records[r].fields.size(); ++c)
      preview_->setItem(static_cast<int>(r) + 1, static_cast<int>(c),
                        new QTableWidgetItem(QStringFromUtf8(table.records[r].fields[c])));
  // Emptied so that the next refresh reads the drop-downs again, with whatever the user has
  // changed in them since.
  pendingRoles_.clear();
}

// Reads the widgets back into a mapping. Columns are numbered from 1: Date, Amount, Description,
// Description gives dateColumn 1, amountColumn 2 and descriptionColumns ending in 3, 4.
// Descriptions add up from left to right; for any other role given to two columns, the rightmost
// one counts.
CsvMapping CStatementMappingDlg::Mapping() const {
  CsvMapping m;
  m.delimiter = static_cast<char>(delimiter_->currentData().toInt());
  m.encoding = static_cast<TextEncoding>(encoding_->currentData().toInt());
  m.skipLines = skipLines_->value();
  m.header = header_->isChecked();
  m.dateForm = static_cast<DateForm>(dateForm_->currentIndex());
  // Left unset unless chosen, so a profile saved from here does not fix a mark that was merely
  // found in this one file.
  if (markChosen_) m.decimalComma = decimalComma_->isChecked();
  // Cleared so that a default of CsvMapping cannot stand in for a date column the user has not
  // marked.
  m.dateColumn = 0;
  for (size_t c = 0; c < roles_.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    switch (static_cast<ColumnRole>(roles_[c]->currentIndex())) {
      case ColumnRole::None: break;
      case ColumnRole::Date: m.dateColumn = column; break;
      case ColumnRole::Amount: m.amountColumn = column; break;
      case ColumnRole::Debit: m.debitColumn = column; break;
      case ColumnRole::Credit: m.creditColumn = column; break;
      case ColumnRole::Description: m.descriptionColumns.push_back(column); break;
      case ColumnRole::Currency: m.currencyColumn = column; break;
      case ColumnRole::Notes: m.notesColumn = column; break;
      case ColumnRole::Payee: m.payeeColumn = column; break;
    }
  }
  return m;
}

// Choosing the first item, or having no selection (-1), leaves the widgets as they are, and so
// does a profile that cannot be loaded.
void CStatementMappingDlg::OnProfileChosen(int index) {
  if (index <= 0) return;
  const std::string name = Utf8FromQString(profile_->itemText(index));
  if (const auto m = LoadCsvProfile(store_, name)) {
    profileName_->setText(profile_->itemText(index));
    ShowMapping(*m);
  }
}

// Stores the current widgets under the trimmed name. The name field decides, not the selected
// profile, so editing the name of a loaded profile saves under the new one.
void CStatementMappingDlg::OnSaveProfile() {
  const QString name = profileName_->text().trimmed();
  if (name.isEmpty()) {
    prompter_.Show({Tr("StatementMappingDlg", "Въведете име на профила."),
                    Tr("StatementMappingDlg", "Профил"), MsgButtons::Ok, MsgIcon::Exclamation});
    return;
  }
  SaveCsvProfile(store_, Utf8FromQString(name), Mapping());
  if (profile_->findText(name) < 0) {
    // Selecting the new item would otherwise call OnProfileChosen, which would load the profile
    // just saved and fill the widgets again.
    const QSignalBlocker quiet(profile_);
    profile_->addItem(name);
    profile_->setCurrentIndex(profile_->count() - 1);
  }
}

// Closes the dialog once the columns pass the check and the decimal mark needs no answer. The
// columns are checked first, because the search for the mark uses the mapping they give.
void CStatementMappingDlg::OnOk() {
  if (const auto wrong = CheckCsvMapping(Mapping())) {
    prompter_.Show({Tr("StatementMappingDlg", "Колоните не са указани: ") + *wrong + ".",
                    Tr("StatementMappingDlg", "Колони на извлечението"), MsgButtons::Ok,
                    MsgIcon::Exclamation});
    return;
  }
  if (!markChosen_) {
    const CsvDecimalMark mark = FindCsvDecimalMark(bytes_, Mapping());
    if (mark.Ambiguous()) {
      const MsgResult answer = prompter_.Show(CsvDecimalMarkQuestion(mark));
      // Cancel returns to the dialog with nothing changed, and the question comes again at the
      // next attempt.
      if (answer == MsgResult::Cancel) return;
      decimalComma_->setChecked(answer == MsgResult::Yes);
      // Marks the answer as a choice, so that Mapping carries it from now on; Yes means a comma,
      // any other answer but Cancel a point.
      markChosen_ = true;
    } else if (mark.comma) {
      // A mark the amounts settle themselves is shown in the box but not marked as chosen, so
      // Mapping still leaves it open.
      decimalComma_->setChecked(*mark.comma);
    }
  }
  accept();
}

}  // namespace taliro
