/*
 * Shows the conflicts of a merge in a table and lets the user tick which side stays. The dialog
 * turns the merge result into display rows and, in the same order, a vector of sides filled with
 * the proposals. It owns that vector, and the model writes into it through a reference, so ticks,
 * arrow keys and the two buttons for all rows change what Choices() returns without a copying step
 * at the end. The texts stay as they were built; only the sides change, and the model reports this
 * for the check state alone.
 */
#include "sync/ui/merge_conflicts_dlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace ids = merge_conflicts_ids;

// choices is kept by reference and must have one entry per row, since a row number checked against
// rows_ is then used to index choices_ unchecked.
MergeConflictsModel::MergeConflictsModel(std::vector<ConflictTexts> rows,
                                         std::vector<MergeSide>& choices, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), choices_(choices) {}

// The table is flat: a valid parent is a cell, and cells have no children, so Qt must get 0 for
// it.
int MergeConflictsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MergeConflictsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

// The check state comes from choices_, the texts from rows_. The tooltip repeats the cell's text,
// so one cut off by a narrow column can still be read in full.
QVariant MergeConflictsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<size_t>(index.row());
  const ConflictTexts& t = rows_[row];
  if (role == Qt::CheckStateRole) {
    if (index.column() == kOurs)
      return choices_[row] == MergeSide::Ours ? Qt::Checked : Qt::Unchecked;
    if (index.column() == kTheirs)
      return choices_[row] == MergeSide::Theirs ? Qt::Checked : Qt::Unchecked;
    // An empty value, unlike Qt::Unchecked, draws no check box in the columns that only describe
    // the conflict.
    return {};
  }
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case kWhat: return QStringFromUtf8(t.what);
    case kOurs: return QStringFromUtf8(t.ours);
    case kOursChanged: return QStringFromUtf8(t.oursChanged);
    case kTheirs: return QStringFromUtf8(t.theirs);
    case kTheirsChanged: return QStringFromUtf8(t.theirsChanged);
    default: return {};
  }
}

// Reached when a check box is clicked. It returns false for other roles and for the columns
// without a box, leaving choices_ as it was.
bool MergeConflictsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) return false;
  if (index.column() != kOurs && index.column() != kTheirs) return false;
  // One side always stays: a tick taken off one side goes to the other.
  const bool ticked = value.toInt() == Qt::Checked;
  // The comparison covers all four cases. Ticking the ours column gives true == true, so Ours;
  // unticking it gives true == false, so Theirs. Ticking theirs gives false == true, so Theirs;
  // unticking it gives false == false, so Ours.
  const bool ours = (index.column() == kOurs) == ticked;
  Choose(index.row(), ours ? MergeSide::Ours : MergeSide::Theirs);
  return true;
}

// Used by both the mouse path (setData) and the keys (the dialog's eventFilter). A row out of
// range is ignored.
void MergeConflictsModel::Choose(int row, MergeSide side) {
  if (row < 0 || row >= rowCount()) return;
  choices_[static_cast<size_t>(row)] = side;
  // One choice drives two check boxes, so the signal spans from the ours column to the theirs
  // column; repainting just the clicked cell would leave both sides looking ticked or neither.
  emit dataChanged(index(row, kOurs), index(row, kTheirs), {Qt::CheckStateRole});
}

Qt::ItemFlags MergeConflictsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // Without this flag the view shows the box but does not let the user toggle it. The cells are
  // not made editable, so their texts cannot be typed over.
  if (index.column() == kOurs || index.column() == kTheirs) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant MergeConflictsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kWhat: return QCoreApplication::translate("MergeConflictsDlg", "Какво");
    case kOurs: return QCoreApplication::translate("MergeConflictsDlg", "В този документ");
    // Both time columns share one caption; their place after the ours or theirs column tells whose
    // time it is.
    case kOursChanged:
    case kTheirsChanged: return QCoreApplication::translate("MergeConflictsDlg", "Променен");
    case kTheirs: return QCoreApplication::translate("MergeConflictsDlg", "В другото копие");
    default: return {};
  }
}

void MergeConflictsModel::ChooseAll(MergeSide side) {
  std::fill(choices_.begin(), choices_.end(), side);
  // With no rows the last index would be row -1, which is invalid, so nothing is signalled. With
  // three rows the range runs from row 0 to row 2.
  if (!rows_.empty())
    emit dataChanged(index(0, kOurs), index(rowCount() - 1, kTheirs), {Qt::CheckStateRole});
}

CMergeConflictsDlg::CMergeConflictsDlg(const MergeResult& result, const std::string& theirsName,
                                       SettingsStore& store, QWidget* parent,
                                       const CopyTimes& times)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("MergeConflictsDlg", "Сливане: конфликти"));
  setSizeGripEnabled(true);
  // Rows and choices are filled in one pass over the conflicts, which keeps entry i of both, and
  // of Choices(), about conflict i. choices_ has to be complete before the model is made, as the
  // view may read it as soon as the model is set.
  std::vector<ConflictTexts> rows;
  rows.reserve(result.conflicts.size());
  for (const MergeConflict& c : result.conflicts) {
    rows.push_back(DescribeConflict(c, result.document, times));
    choices_.push_back(c.proposed);
  }
  const DialogUnits du(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  auto* intro = new QLabel(
      QCoreApplication::translate(
          "MergeConflictsDlg",
          "Тези неща са променени и в този документ, и в „%1“. Отметнете за всяко кое да "
          "остане; предложено е по-късно промененото, а при изтриване срещу промяна - промяната.")
          .arg(QStringFromUtf8(theirsName)),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  model_ = new MergeConflictsModel(std::move(rows), choices_, this);
  list_ = new QTableView(this);
  list_->setObjectName(QString::fromLatin1(ids::kList));
  list_->setAccessibleName(QCoreApplication::translate("MergeConflictsDlg", "Конфликтите"));
  list_->setToolTip(QCoreApplication::translate(
      "MergeConflictsDlg",
      "Стрелка наляво: от този документ, надясно: от другото копие, интервал: другата страна"));
  list_->setModel(model_);
  // The key handling works on the current row, so the first one is made current; otherwise the
  // arrows would have nothing to act on when the dialog opens.
  if (model_->rowCount() > 0) list_->setCurrentIndex(model_->index(0, MergeConflictsModel::kWhat));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  // Rows are one text line high with a little room, which fits with word wrap being off below.
  list_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + du.Y(3));
  list_->setWordWrap(false);
  // Resize modes per column need the sections to exist, so this must come after setModel. The two
  // text columns share the width left over by the others, which take what their contents need.
  list_->horizontalHeader()->setSectionResizeMode(MergeConflictsModel::kOurs, QHeaderView::Stretch);
  list_->horizontalHeader()->setSectionResizeMode(MergeConflictsModel::kTheirs,
                                                  QHeaderView::Stretch);
  for (const int column : {MergeConflictsModel::kWhat, MergeConflictsModel::kOursChanged,
                           MergeConflictsModel::kTheirsChanged})
    list_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  OneTabStop(*list_);
  // The filter sees the keys before the table does, which would otherwise use Left and Right to
  // move between cells.
  list_->installEventFilter(this);
  layout->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  auto* allOurs =
      new QPushButton(QCoreApplication::translate("MergeConflictsDlg", "Всички от &този"), this);
  allOurs->setObjectName(QString::fromLatin1(ids::kAllOurs));
  allOurs->setToolTip(QCoreApplication::translate(
      "MergeConflictsDlg", "Остава написаното в този документ при всеки конфликт"));
  auto* allTheirs =
      new QPushButton(QCoreApplication::translate("MergeConflictsDlg", "Всички от &другия"), this);
  allTheirs->setObjectName(QString::fromLatin1(ids::kAllTheirs));
  allTheirs->setToolTip(QCoreApplication::translate(
      "MergeConflictsDlg", "Остава написаното в другия файл при всеки конфликт"));
  auto* merge = new QPushButton(QCoreApplication::translate("MergeConflictsDlg", "&Слей"), this);
  merge->setObjectName(QString::fromLatin1(ids::kMerge));
  // Enter accepts the sides as they stand, unless another button has the focus.
  merge->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("MergeConflictsDlg", "Откажи"), this);
  cancel->setObjectName(QString::fromLatin1(ids::kCancel));
  buttons->addWidget(allOurs);
  buttons->addWidget(allTheirs);
  buttons->addStretch(1);
  buttons->addWidget(merge);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(allOurs, &QPushButton::clicked, this, &CMergeConflictsDlg::OnAllOurs);
  connect(allTheirs, &QPushButton::clicked, this, &CMergeConflictsDlg::OnAllTheirs);
  // Both buttons only end the dialog. Cancelling does not put the proposals back into choices_, so
  // the dialog's result has to be checked before Choices() is used.
  connect(merge, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyFormColours(*this);
  resize(FitToScreen(*this, du.Size(440, 220)));
  // The starting size is also the smallest one, so the list and buttons cannot be squeezed below
  // it.
  setMinimumSize(size());
  new DialogPlacement(*this, store, kTemplateId);
  list_->setFocus();
}

// Returning true ends the key's handling here. For Space this matters: if the table also got it
// with a check box cell current, it could toggle the same choice back.
bool CMergeConflictsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_ || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const int row = list_->currentIndex().row();
  // Without a current row the key goes on to the table as usual.
  if (row < 0) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left: model_->Choose(row, MergeSide::Ours); return true;
    case Qt::Key_Right: model_->Choose(row, MergeSide::Theirs); return true;
    case Qt::Key_Space:
      model_->Choose(row,
                     model_->Chosen(row) == MergeSide::Ours ? MergeSide::Theirs : MergeSide::Ours);
      return true;
    default: return false;
  }
}

void CMergeConflictsDlg::OnAllOurs() { model_->ChooseAll(MergeSide::Ours); }

void CMergeConflictsDlg::OnAllTheirs() { model_->ChooseAll(MergeSide::Theirs); }

}  // namespace taliro
