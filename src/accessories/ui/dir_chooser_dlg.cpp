/*
 * Lets the user pick a directory by typing, by walking a list or by going up, with files shown
 * only when the filter asks for them. Keys in the field, Enter, "Open", list activation and the up
 * button each work out a target folder and hand it to Navigate, which sets folder_ and refreshes
 * the list, the label and the field together. Questions and refusals come from CheckTypedPath,
 * which returns nothing when the dialog must stay as it is. The filter handler keeps the name
 * patterns that FillList applies to files.
 */
#include "accessories/ui/dir_chooser_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <algorithm>

#include "accessories/core/dir_rules.h"
#include "model/tokenizer.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kIsDirectoryRole = Qt::UserRole + 1;

// The first entry is the one in force at start, so the directories-only pair must stay first. A
// translation has to keep the bars and the patterns, since FilterEntries splits the translated
// text.
constexpr const char* kOwnFilters =
    QT_TRANSLATE_NOOP("DirChooserDlg", "Показвай само директории|.|Всички файлове (*.*)|*.*||");

// "name|pattern|name|pattern||" into its pairs; "*.*" means every file, "." none.
std::vector<std::pair<std::string, std::string>> FilterEntries(const std::string& list) {
  std::vector<std::pair<std::string, std::string>> entries;
  size_t from = 0;
  while (from < list.size()) {
    const size_t bar = list.find('|', from);
    // An empty name ends the list: after the last pair, from stands on the second of the two
    // closing bars, so bar == from.
    if (bar == std::string::npos || bar == from) break;
    const size_t next = list.find('|', bar + 1);
    // A last pair whose pattern has no closing bar is dropped.
    if (next == std::string::npos) break;
    entries.emplace_back(list.substr(from, bar - from), list.substr(bar + 1, next - bar - 1));
    from = next + 1;
  }
  return entries;
}

}  // namespace

void CDirField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The event ends here: QLineEdit does not see it and it does not travel on to the dialog, so
    // one press gives one EnterPressed.
    event->accept();
    emit EnterPressed();
    return;
  }
  // Kept to tell afterwards whether the key changed anything, for example Backspace in an empty
  // field.
  const QString before = text();
  QLineEdit::keyPressEvent(event);
  const bool edits = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                     (!event->text().isEmpty() && event->text().front().isPrint());
  // Emitted after the base class has applied the key, so a slot reads the new text. Delete is
  // reported even when the text stayed the same.
  if (edits && (text() != before || event->key() == Qt::Key_Delete)) emit KeyApplied(event->key());
}

void CDirField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Only Tab selects the whole text; otherwise typing goes on at the end of the folder.
  if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
    // setFocus() without a reason counts as Qt::OtherFocusReason, so the focus Navigate gives also
    // ends up here, with the cursor after the last character.
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
  }
}

CDirChooserDlg::CDirChooserDlg(const std::string& initialFolder, const std::string& extraFilter,
                               DirFileSystem& fs, Prompter& prompter, QWidget* parent)
    : QDialog(parent), fs_(fs), prompter_(prompter) {
  setObjectName(QString::fromLatin1(dir_chooser_ids::kDialog));
  setWindowTitle(
      QCoreApplication::translate("DirChooserDlg", "Изберете директория с двойно кликване ..."));
  BuildControls();
  // A caller's filter follows the directories-only entry and must have the same "name|pattern|"
  // form.
  const std::string filters =
      extraFilter.empty()
          ? Translated("DirChooserDlg", kOwnFilters)
          : std::string(Tr("DirChooserDlg", "Показвай само директории|.|")) + extraFilter;
  for (const auto& [name, pattern] : FilterEntries(filters)) {
    filter_->addItem(QStringFromUtf8(name));
    patterns_.push_back(pattern);
  }
  // This call is needed although the signal is already connected: the first addItem selects entry
  // 0 while patterns_ is still empty, so the handler returned without doing anything. folder_ is
  // empty too, so no list is filled yet.
  OnFilterChanged(0);
  std::string start = initialFolder.empty() ? Utf8FromQString(QDir::homePath()) : initialFolder;
  // A start folder that is missing, a file or not accessible is replaced by its nearest existing
  // parent instead of being refused.
  if (fs_.Kind(start) != PathKind::Directory)
    start = NearestExistingDirectory(fs_, AsFolder(start));
  Navigate(start);
  // Without an initial folder the home directory is shown but the field stays empty; an empty text
  // chooses the shown folder.
  if (initialFolder.empty()) field_->clear();
}

void CDirChooserDlg::BuildControls() {
  const DialogUnits du(*this);
  setFixedSize(du.Size(280, 190));

  auto* lookIn = new QLabel(QCoreApplication::translate("DirChooserDlg", "Търси в:"), this);
  lookIn->setFixedWidth(du.X(36));
  shown_ = new QLabel(this);
  shown_->setObjectName(QString::fromLatin1(dir_chooser_ids::kShown));
  shown_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  shown_->setFixedHeight(du.Y(13));
  shown_->setMinimumWidth(0);
  // The label's size hint is ignored, so a long path is cut off instead of pushing the up button
  // out of its place.
  shown_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* up = new QToolButton(this);
  up->setObjectName(QString::fromLatin1(dir_chooser_ids::kUp));
  up->setText(QStringLiteral("↑"));
  up->setToolTip(QCoreApplication::translate("DirChooserDlg", "Една директория нагоре"));
  up->setAccessibleName(up->toolTip());
  du.Fix(up, 17, 13);

  model_ = new QStandardItemModel(this);
  list_ = new QListView(this);
  list_->setObjectName(QString::fromLatin1(dir_chooser_ids::kList));
  list_->setModel(model_);
  list_->setViewMode(QListView::ListMode);
  list_->setFlow(QListView::TopToBottom);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setFixedHeight(du.Y(110));
  list_->setAccessibleName(
      QCoreApplication::translate("DirChooserDlg", "Съдържание на директорията"));

  auto* fieldLabel = new QLabel(QCoreApplication::translate("DirChooserDlg", "Директория:"), this);
  field_ = new CDirField(this);
  field_->setObjectName(QString::fromLatin1(dir_chooser_ids::kField));
  field_->setFixedHeight(du.Y(13));
  fieldLabel->setBuddy(field_);
  auto* filterLabel =
      new QLabel(QCoreApplication::translate("DirChooserDlg", "Файлове от тип:"), this);
  filter_ = new QComboBox(this);
  filter_->setObjectName(QString::fromLatin1(dir_chooser_ids::kFilter));
  filter_->setFixedHeight(du.Y(13));
  filterLabel->setBuddy(filter_);

  open_ = new QPushButton(QStringLiteral("Open"), this);
  open_->setObjectName(QString::fromLatin1(dir_chooser_ids::kOpen));
  open_->setDefault(true);
  du.Fix(open_, 50, 14);
  // "Open" is the dialog's own button; Cancel is the platform's, which says "Отказ" in every
  // file dialog of the program.
  auto* cancel = new QPushButton(QCoreApplication::translate("DirChooserDlg", "Отказ"), this);
  cancel->setObjectName(QString::fromLatin1(dir_chooser_ids::kCancel));
  // Without this the button would become the default one whenever it had the focus, taking that
  // role from "Open".
  cancel->setAutoDefault(false);
  du.Fix(cancel, 50, 14);

  auto* top = new QHBoxLayout;
  top->setSpacing(0);
  top->addWidget(lookIn);
  top->addSpacing(du.X(2));
  top->addWidget(shown_, 1);
  top->addSpacing(du.X(5));
  top->addWidget(up);
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(du.X(3));
  fields->setVerticalSpacing(du.Y(5));
  fields->setColumnMinimumWidth(0, du.X(60));
  fields->addWidget(fieldLabel, 0, 0);
  fields->addWidget(field_, 0, 1);
  fields->addWidget(filterLabel, 1, 0);
  fields->addWidget(filter_, 1, 1);
  fields->addItem(new QSpacerItem(du.X(1), 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 2);
  fields->addWidget(open_, 0, 3);
  fields->addWidget(cancel, 1, 3);
  fields->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 6, 7, 17));
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addSpacing(du.Y(5));
  layout->addWidget(list_);
  layout->addSpacing(du.Y(6));
  layout->addLayout(fields);
  layout->addStretch(1);

  // Each call places its second widget right after its first, so the pairs must be chained in this
  // order; the filter comes last although it stands above Cancel's end of the row.
  setTabOrder(list_, field_);
  setTabOrder(field_, open_);
  setTabOrder(open_, cancel);
  setTabOrder(cancel, filter_);

  connect(field_, &CDirField::EnterPressed, this, &CDirChooserDlg::OnEnter);
  connect(field_, &CDirField::KeyApplied, this, &CDirChooserDlg::OnFieldKey);
  connect(open_, &QPushButton::clicked, this, &CDirChooserDlg::OnOpen);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QAbstractItemView::activated, this, &CDirChooserDlg::OnActivated);
  connect(up, &QToolButton::clicked, this, &CDirChooserDlg::OnUp);
  connect(filter_, &QComboBox::currentIndexChanged, this, &CDirChooserDlg::OnFilterChanged);
}

void CDirChooserDlg::keyPressEvent(QKeyEvent* event) {
  // Enter never closes: only a click (or Space) on "Open" does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (focusWidget() == open_) OnOpen();
    // Swallowed, because QDialog would answer Enter by clicking the default button, which is
    // "Open".
    return;
  }
  QDialog::keyPressEvent(event);
}

std::string CDirChooserDlg::FieldText() const { return Utf8FromQString(field_->text()); }

void CDirChooserDlg::Navigate(const std::string& folder) {
  // AsFolder makes the path normal and ends it with "/". OnUp and OnActivated rely on that slash,
  // and FillList reads folder_, so this comes first.
  folder_ = AsFolder(folder);
  const QString path = QStringFromUtf8(folder_);
  FillList();
  shown_->setText(path);
  // Setting the text from code does not emit KeyApplied, which comes from key presses, so Navigate
  // does not call itself through OnFieldKey.
  field_->setText(path);
  field_->setCursorPosition(static_cast<int>(field_->text().size()));
  field_->setFocus();
}

// Runs after each reported key. A text that names a folder moves the dialog at once; otherwise a
// unique directory name may complete what was typed. Moving also happens on deletion: Backspace
// turning "/a/b" into "/a/" enters "/a/" if it exists.
void CDirChooserDlg::OnFieldKey(int key) {
  const std::string typed = FieldText();
  if (const auto target =
          typed == "/" ? std::optional<std::string>("/") : NavigationTarget(fs_, folder_, typed)) {
    Navigate(*target);
    // Navigate has overwritten the field with the normal form of the folder, so the user's own
    // spelling is put back where the rule asks for it.
    if (KeepTypedAfterNavigation(typed, FieldText())) field_->setText(QStringFromUtf8(typed));
    return;
  }
  // Completing after a deletion would bring back the characters just removed.
  if (key == Qt::Key_Delete || key == Qt::Key_Backspace) return;
  if (typed.empty() || typed.back() == '/') return;
  // The completion is appended at the end, so it is offered only while the cursor is there.
  if (field_->cursorPosition() != static_cast<int>(field_->text().size())) return;
  const std::optional<Completion> completion = Complete(fs_, folder_, typed);
  if (!completion) return;
  // selectFrom counts UTF-8 bytes but setSelection counts QChars, so the prefix is converted and
  // measured. For "/Сн" completed to "/Снимки" it is 5 bytes but 3 QChars, and the 4 after them
  // are selected, to be replaced by the next character typed.
  const QString start = QStringFromUtf8(completion->text.substr(0, completion->selectFrom));
  const QString whole = QStringFromUtf8(completion->text);
  field_->setText(whole);
  field_->setSelection(static_cast<int>(start.size()),
                       static_cast<int>(whole.size() - start.size()));
}

void CDirChooserDlg::OnEnter() {
  const std::optional<std::string> dir =
      CheckTypedPath(fs_, prompter_, folder_, FieldText(), Trigger::Enter);
  // Enter only moves the dialog; accept() is left to OnOpen.
  if (dir) Navigate(*dir);
  field_->setFocus();
}

void CDirChooserDlg::OnOpen() {
  const std::optional<std::string> dir =
      CheckTypedPath(fs_, prompter_, folder_, FieldText(), Trigger::Open);
  if (!dir) {
    field_->setFocus();
    return;
  }
  // Done before accept(), so folder_ already holds the checked folder when the dialog closes.
  Navigate(*dir);
  accept();
}

void CDirChooserDlg::OnActivated(const QModelIndex& index) {
  // A file is never chosen; a directory is entered.
  if (!index.data(kIsDirectoryRole).toBool()) return;
  // folder_ ends with "/", so the name is simply appended. The result passes the same check as a
  // typed path, as the directory may have vanished or be closed to the user since it was listed.
  const std::string path = folder_ + Utf8FromQString(index.data(kNameRole).toString());
  if (const auto dir = CheckTypedPath(fs_, prompter_, folder_, path, Trigger::Enter))
    Navigate(*dir);
}

void CDirChooserDlg::OnUp() {
  // The root has no parent; the steps below would turn it into an empty path.
  if (folder_ == "/") return;
  std::string parent = folder_.substr(0, folder_.size() - 1);
  // "/a/c/" has become "/a/c"; erasing after the last "/" leaves "/a/". From "/a/" the result is
  // "/".
  parent.erase(parent.rfind('/') + 1);
  Navigate(parent);
}

void CDirChooserDlg::OnFilterChanged(int index) {
  // The index is -1 when nothing is selected, and it can run ahead of patterns_ while the
  // constructor adds the entries.
  if (index < 0 || static_cast<size_t>(index) >= patterns_.size()) return;
  const std::string& pattern = patterns_[static_cast<size_t>(index)];
  namePatterns_.clear();
  // For "." the patterns stay empty, which FillList takes as "no files".
  if (pattern != ".") {
    Tokenizer tokens(pattern, ";");
    // "*.*" becomes "*", because as a wildcard it would miss names without a dot, such as
    // "README".
    for (std::string p; tokens.NextToken(p);)
      namePatterns_ << (p == "*.*" ? QStringLiteral("*") : QStringFromUtf8(p));
  }
  if (!folder_.empty()) FillList();
}

void CDirChooserDlg::FillList() {
  struct Row {
    QString name;
    bool directory;
  };
  std::vector<Row> rows;
  for (const DirEntry& e : fs_.List(folder_)) {
    if (e.name.empty() || e.name[0] == '.') continue;  // hidden, as in file dialogs
    const QString name = QStringFromUtf8(e.name);
    // Directories pass whatever the filter is, so the user can always walk on; files need a
    // matching pattern.
    if (!e.directory && (namePatterns_.isEmpty() || !QDir::match(namePatterns_, name))) continue;
    rows.push_back({name, e.directory});
  }
  // List gives no order: directories go first, then names without regard to case. Names that
  // differ only in case compare equal, so their order is not fixed.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.directory != b.directory) return a.directory;
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  // The generic icons: one per kind, without looking into any file.
  const QFileIconProvider icons;
  const QIcon folderIcon = icons.icon(QAbstractFileIconProvider::Folder);
  const QIcon fileIcon = icons.icon(QAbstractFileIconProvider::File);
  // Deletes the old items. A folder that cannot be read gives no rows and so leaves the list
  // empty.
  model_->clear();
  for (const Row& r : rows) {
    auto* item = new QStandardItem(r.directory ? folderIcon : fileIcon, r.name);
    item->setData(r.name, kNameRole);
    item->setData(r.directory, kIsDirectoryRole);
    // The model takes ownership of the item.
    model_->appendRow(item);
  }
}

}  // namespace taliro
