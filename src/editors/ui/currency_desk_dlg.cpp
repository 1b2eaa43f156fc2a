/*
 * Lists the currencies with their figures and lets the user add, rename and delete them. The
 * constructor builds the controls and then fills the model once from the document. After that each
 * command changes the document first and, unless the change is refused, patches just the one row
 * concerned, so the figures of the other rows stay as they were at opening. A refusal comes back
 * as a message for the prompter and leaves the list untouched. Rename and delete take their row
 * from the list's selection.
 */
#include "editors/ui/currency_desk_dlg.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/core/currency_desk.h"
#include "editors/ui/currency_desk_model.h"
#include "editors/ui/new_currency_dlg.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_text.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

namespace ids = currency_desk_ids;

// The opening size in pixels, also the smallest; the list takes what the window grows by.
constexpr int kMinWidth = 640;
constexpr int kHeight = 300;
// Also used as the width of the help button, which makes it square.
constexpr int kButtonHeight = 28;

// tip may be null, as for the help button, and then no tool tip is set here. Auto-default is
// switched off so that Enter in the list does not press a button.
QPushButton* MakeButton(QWidget* parent, const char* text, const char* id, const char* tip,
                        int width) {
  auto* button = new QPushButton(QStringFromUtf8(text), parent);
  button->setObjectName(QString::fromLatin1(id));
  if (tip != nullptr) button->setToolTip(QStringFromUtf8(tip));
  button->setFixedSize(width, kButtonHeight);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CCurrencyDeskDlg::CCurrencyDeskDlg(CTaliroDoc& doc, Prompter& prompter, SettingsStore& store,
                                   DialogRunner& dialogs, SortClickState& typedSortClicks,
                                   QWidget* parent)
    : QDialog(parent), doc_(doc), settings_(store), prompter_(prompter), dialogs_(dialogs) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("CurrencyDeskDlg", "валутна каса"));
  setSizeGripEnabled(true);
  BuildControls(typedSortClicks);
  ApplyFormColours(*this);
  new DialogPlacement(*this, store, ids::kTemplate);
  // Needs the model and the list made by BuildControls. UpdateButtons follows to give rename and
  // delete their first state.
  Fill();
  UpdateButtons();
}

void CCurrencyDeskDlg::BuildControls(SortClickState& typedSortClicks) {
  list_ = new CSortableList(this);
  list_->setObjectName(QString::fromLatin1(ids::kList));
  list_->setAccessibleName(windowTitle());
  model_ = new CurrencyDeskModel(this);
  list_->SetSortableModel(model_);
  std::vector<SortColumnType> types;
  // One type per column, the hidden id column included, so that a position in the vector equals
  // the column number.
  for (int c = 0; c < kDeskColumnCount; ++c) types.push_back(DeskColumnAt(c).type);
  list_->SetTypedMode(std::move(types), typedSortClicks);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->setWordWrap(false);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setMinimumSectionSize(12);
  list_->setColumnHidden(kDeskColId, true);
  // The widths were made for a narrower font: a header never shows cut off.
  const QFontMetrics header = list_->horizontalHeader()->fontMetrics();
  int columns = 0;
  for (int c = kDeskColCode; c < kDeskColumnCount; ++c) {
    // Takes the larger of the column's set width and its translated header plus 14 pixels: a set
    // width of 60 with a header text 70 pixels wide gives 84.
    const int columnWidth =
        std::max(DeskColumnAt(c).width, header.horizontalAdvance(QCoreApplication::translate(
                                            "CurrencyDesk", DeskColumnAt(c).header)) +
                                            14);
    list_->setColumnWidth(c, columnWidth);
    columns += columnWidth;
  }
  // Room for all columns, the layout's left and right margins (8 + 8), the list's frame and a
  // vertical scroll bar. With a frame of 1 and a scroll bar of 17, columns of 700 give 735, while
  // columns of 560 give 595 and so the minimum of 640.
  const int width =
      std::max(kMinWidth, columns + 16 + 2 * list_->frameWidth() +
                              list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  list_->setToolTip(QCoreApplication::translate(
      "CurrencyDeskDlg", "кликнете 2 пъти върху запис, за да го редактирате ..."));

  new_ = MakeButton(this, TrC("CurrencyDeskDlg", "&нова валута"), ids::kNew,
                    TrC("CurrencyDeskDlg", "дефиниране на нова валута ..."), 110);
  rename_ = MakeButton(this, TrC("CurrencyDeskDlg", "&промяна"), ids::kRename,
                       TrC("CurrencyDeskDlg", "промяна на маркирания запис ..."), 100);
  delete_ = MakeButton(this, TrC("CurrencyDeskDlg", "&изтриване"), ids::kDelete,
                       TrC("CurrencyDeskDlg", "изтриване на маркираната валута ..."), 100);
  help_ = MakeButton(this, "?", ids::kHelp, nullptr, kButtonHeight);
  NameHelpButton(*help_);
  close_ = MakeButton(this, TrC("CurrencyDeskDlg", "&затвори"), ids::kClose,
                      TrC("CurrencyDeskDlg", "изход ..."), 92);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  for (QPushButton* b : {new_, rename_, delete_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(help_);
  buttons->addSpacing(2);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 10);
  layout->setSpacing(8);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(width, kHeight);
  setMinimumSize(size());

  connect(new_, &QPushButton::clicked, this, &CCurrencyDeskDlg::OnNew);
  connect(rename_, &QPushButton::clicked, this, &CCurrencyDeskDlg::OnRename);
  connect(delete_, &QPushButton::clicked, this, &CCurrencyDeskDlg::OnDelete);
  connect(help_, &QPushButton::clicked, this, &CCurrencyDeskDlg::OnHelp);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QAbstractItemView::doubleClicked, this, &CCurrencyDeskDlg::OnRename);
  connect(list_, &QAbstractItemView::clicked, this, &CCurrencyDeskDlg::UpdateButtons);
  // The keyboard moves the selection too; the buttons follow it.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CCurrencyDeskDlg::UpdateButtons);
}

void CCurrencyDeskDlg::Fill() {
  // The same unit goes to the header and to the rows, so the heading always names the unit the
  // averages were worked out in.
  const ValueUnit unit = ValueUnit::Shown(doc_, settings_);
  model_->SetUnit(unit);
  model_->SetRows(DeskRowsInFillOrder(doc_, unit));
  list_->SortRows(kDeskColCode, true, 0, -1);
}

// Single selection allows one row at most; -1 means that none is marked.
int CCurrencyDeskDlg::SelectedRow() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void CCurrencyDeskDlg::UpdateButtons() {
  const bool selected = SelectedRow() >= 0;
  rename_->setEnabled(selected);
  delete_->setEnabled(selected);
}

void CCurrencyDeskDlg::OnNew() {
  // An empty first name puts the dialog in its mode for a new currency, and the suggestion then
  // fills the field.
  CNewCurrencyDlg ask(std::string(), this, SuggestedNewCurrency(doc_));
  if (dialogs_.Run(ask) != QDialog::Accepted) return;
  if (const auto refusal = AddDeskCurrency(doc_, ask.Name())) {
    prompter_.Show(*refusal);
    return;
  }
  // Not sorted again: the new currency stays at the top until the desk opens next time.
  model_->InsertAtTop(NewCurrencyRow(doc_.Currencies().back().id, ask.Name()));
  UpdateButtons();
}

void CCurrencyDeskDlg::OnRename() {
  const int row = SelectedRow();
  if (row < 0) return;
  // A reference into the model's rows, valid while they are not changed; SetCode therefore comes
  // after its last use.
  const CurrencyDeskRow& shown = model_->Row(row);
  // Asked before the dialog opens, so nobody types a new name for a currency that may not be
  // renamed.
  if (const auto refusal = RefuseRenameOf(shown.texts[kDeskColCode])) {
    prompter_.Show(*refusal);
    return;
  }
  CNewCurrencyDlg ask(shown.texts[kDeskColCode], this);
  if (dialogs_.Run(ask) != QDialog::Accepted) return;
  if (const auto refusal = RenameDeskCurrency(doc_, shown.id, ask.Name())) {
    prompter_.Show(*refusal);
    return;
  }
  // Only the code text is replaced. No sort is requested here, so the row is not moved to fit its
  // new code.
  model_->SetCode(row, ask.Name());
}

void CCurrencyDeskDlg::OnDelete() {
  const int row = SelectedRow();
  if (row < 0) return;
  // Any answer but Yes, closing the question included, leaves the document and the list alone.
  if (prompter_.Show(DeleteCurrencyQuestion()) != MsgResult::Yes) return;
  // The reference is dead once RemoveRowAt has run, so the id and the code are used before it. The
  // document goes first: if it refuses, the row must stay.
  const CurrencyDeskRow& shown = model_->Row(row);
  if (const auto refusal = DeleteDeskCurrency(doc_, shown.id, shown.texts[kDeskColCode])) {
    prompter_.Show(*refusal);
    return;
  }
  model_->RemoveRowAt(row);
  // The view would move the mark to the next row; after a deletion no row is marked.
  list_->selectionModel()->clear();
  UpdateButtons();
}

void CCurrencyDeskDlg::OnHelp() { DefaultHelpTopics().ShowTopic(ids::kHelpTopic); }

}  // namespace taliro
