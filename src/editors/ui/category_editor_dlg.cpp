/*
 * Shows the document's categories twice, as a tree and as a flat table, and runs the commands that
 * add, change and delete them. The tree's selection is what the commands act on: a click in the
 * list is turned into an id and handed to the tree, and the handlers read it back from there. A
 * selection in the tree in turn marks the list row with the same id. Accepted edits end in
 * Rebuild, which refills both views from the document, while a delete removes only the tree item.
 * The controls and the menu must exist before the first Rebuild, because it ends by enabling or
 * disabling both.
 */
#include "editors/ui/category_editor_dlg.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "editors/core/category_rules.h"
#include "editors/ui/new_category_dlg.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "widgets/category_tree_widget.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_runner.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"
#include "widgets/sortable_list.h"

namespace taliro {

namespace ids = category_editor_ids;

// The flat list's rows as the last rebuild made them: a delete leaves its row until the next.
class CategoryListModel final : public SortableTableModel {
 public:
  using SortableTableModel::SortableTableModel;

  // The model reset makes the view drop its selection, and the rows take the order given here,
  // whatever sorting was in force before.
  void SetRows(std::vector<CategoryListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  // Ids are held as text, so the number is turned into text once and compared with each row. The
  // result is -1 when no row has the id, and it holds only until the next sort or SetRows.
  int RowOf(int32_t id) const {
    const std::string text = std::to_string(id);
    for (size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].id == text) return static_cast<int>(i);
    return -1;
  }
  // An invalid index has row -1, so the range check also covers a click that hits no row. The id
  // text must be a decimal number, since std::stol throws on anything else.
  std::optional<int32_t> IdAt(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return std::nullopt;
    return static_cast<int32_t>(std::stol(rows_[static_cast<size_t>(row)].id));
  }

  // A valid parent means a cell, and cells of a flat table have no children, hence 0 there and in
  // columnCount.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 3;
  }
  // The rows keep their texts in Windows-1251; they become Unicode only here, on the way to the
  // view.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QStringFromCp1251(CellText(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const char* const kTitles[] = {"#", TrC("CategoryEditorDlg", "категория"),
                                   TrC("CategoryEditorDlg", "подкатегория на")};
    return section >= 0 && section < 3 ? QStringFromUtf8(kTitles[section]) : QVariant();
  }
  // There is no range check: the row must exist. Column 0 is the id, 1 the name, and every other
  // column gives the parent's name.
  std::string CellText(int row, int column) const override {
    const CategoryListRow& r = rows_[static_cast<size_t>(row)];
    return column == 0 ? r.id : (column == 1 ? r.name : r.parent);
  }

 protected:
  // order[i] is the old index of the row that ends up at place i: rows A, B, C with order {2, 0,
  // 1} become C, A, B. The rows are copied into a second vector, so the old ones stay readable
  // until all are placed.
  void PermuteRows(const std::vector<size_t>& order) override {
    std::vector<CategoryListRow> moved;
    moved.reserve(order.size());
    for (size_t i : order) moved.push_back(rows_[i]);
    rows_ = std::move(moved);
  }

 private:
  std::vector<CategoryListRow> rows_;
};

CCategoryEditorDlg::CCategoryEditorDlg(CTaliroDoc& doc, Prompter& prompter, DialogRunner& dialogs,
                                       SettingsStore& store, QWidget* parent)
    : QDialog(parent), doc_(doc), prompter_(prompter), dialogs_(dialogs) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setWindowTitle(QCoreApplication::translate("CategoryEditorDlg", "категории"));
  BuildControls();
  BuildPopupMenu();
  // Comes after BuildControls, which sets the opening size and the minimum size.
  new DialogPlacement(*this, store, ids::kTemplate);
  Rebuild();
}

void CCategoryEditorDlg::BuildControls() {
  const DialogUnits du(*this);
  auto button = [this, &du](const char* text, const char* id, int width) {
    auto* b = new QPushButton(QStringFromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(id));
    // An auto-default button in a QDialog is pressed by Enter from other controls; without this,
    // Enter in the tree or the list could start a command.
    b->setAutoDefault(false);
    du.Fix(b, width, 14);
    return b;
  };

  auto* group = new QGroupBox(
      QCoreApplication::translate("CategoryEditorDlg", "списък на дефинираните категории"), this);
  tree_ = new CCategoryTreeWidget(this);
  tree_->setObjectName(QString::fromLatin1(ids::kTree));
  tree_->setAccessibleName(group->title());
  tree_->setToolTip(QCoreApplication::translate(
      "CategoryEditorDlg", "Съдържа списък със създадените категории и тяхната структура ..."));
  auto* inGroup = new QVBoxLayout(group);
  inGroup->setContentsMargins(du.InGroup(*group, 7, 13, 7, 7));
  // The tree was created as a child of the dialog; adding it to the group's layout makes the group
  // its parent.
  inGroup->addWidget(tree_);

  QPushButton* add = button(TrC("CategoryEditorDlg", "&нова категория"), ids::kNew, 64);
  add->setToolTip(QCoreApplication::translate(
      "CategoryEditorDlg", "Създаване на нова или съхраняване на модифицирана категория ..."));
  change_ = button(TrC("CategoryEditorDlg", "&промяна"), ids::kChange, 46);
  change_->setToolTip(
      QCoreApplication::translate("CategoryEditorDlg", "промяна на избраната категория ..."));
  delete_ = button(TrC("CategoryEditorDlg", "&изтрий"), ids::kDelete, 46);
  delete_->setToolTip(
      QCoreApplication::translate("CategoryEditorDlg", "Изтрива маркирания запис ..."));
  QPushButton* refresh = button(TrC("CategoryEditorDlg", "&опресни"), ids::kRefresh, 46);
  refresh->setToolTip(
      QCoreApplication::translate("CategoryEditorDlg", "опресняване на данните..."));
  QPushButton* help = button("?", ids::kHelp, 18);
  NameHelpButton(*help);
  QPushButton* exit = button(TrC("CategoryEditorDlg", "изхо&д"), ids::kExit, 46);
  exit->setToolTip(QCoreApplication::translate("CategoryEditorDlg", "изход ..."));

  list_ = new CSortableList(this);
  list_->setObjectName(QString::fromLatin1(ids::kList));
  list_->setAccessibleName(
      QCoreApplication::translate("CategoryEditorDlg", "категориите по азбучен ред"));
  model_ = new CategoryListModel(list_);
  // The model has to be set before the columns are hidden or sized below, because the header
  // ignores calls for columns it does not have yet.
  list_->SetSortableModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
  list_->setColumnHidden(0, true);  // the id, width 0
  list_->setColumnWidth(1, 180);
  list_->setColumnWidth(2, 160);
  list_->setFixedHeight(du.Y(101));

  // The tree takes what the window grows by; the list only widens and follows the bottom.
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(3));
  for (QPushButton* b : {add, change_, delete_, refresh}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 5, 7, 7));
  layout->setSpacing(du.Y(5));
  layout->addWidget(group, 1);
  layout->addLayout(buttons);
  layout->addWidget(list_);
  resize(du.Size(300, 290));
  // The opening size just set is also the smallest one allowed.
  setMinimumSize(size());

  ApplyFormColours(*this);

  connect(add, &QPushButton::clicked, this, &CCategoryEditorDlg::OnNew);
  connect(change_, &QPushButton::clicked, this, &CCategoryEditorDlg::OnChange);
  connect(delete_, &QPushButton::clicked, this, &CCategoryEditorDlg::OnDelete);
  connect(refresh, &QPushButton::clicked, this, &CCategoryEditorDlg::OnRefresh);
  connect(help, &QPushButton::clicked, this, &CCategoryEditorDlg::OnHelp);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  connect(tree_, &QTreeWidget::itemSelectionChanged, this,
          &CCategoryEditorDlg::OnTreeSelectionChanged);
  // A click on the item already selected changes no selection, so the buttons are refreshed on
  // clicks as well.
  connect(tree_, &QTreeWidget::itemClicked, this, &CCategoryEditorDlg::UpdateButtons);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CCategoryEditorDlg::OnChange);
  connect(list_, &QAbstractItemView::clicked, this, &CCategoryEditorDlg::OnListClicked);
  // The first click of the pair has already run OnListClicked, so the tree's selection has been
  // moved by the time OnChange reads it.
  connect(list_, &QAbstractItemView::doubleClicked, this, &CCategoryEditorDlg::OnChange);
}

void CCategoryEditorDlg::BuildPopupMenu() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QString::fromLatin1(ids::kPopup));
  popup_->addAction(QCoreApplication::translate("CategoryEditorDlg", "&Нова категория ..."), this,
                    &CCategoryEditorDlg::OnNew);
  popup_->addSeparator();
  // Only the change and delete actions are kept, as they need a selected category; the others stay
  // enabled.
  changeAction_ =
      popup_->addAction(QCoreApplication::translate("CategoryEditorDlg", "&Промяна ..."), this,
                        &CCategoryEditorDlg::OnChange);
  deleteAction_ = popup_->addAction(QCoreApplication::translate("CategoryEditorDlg", "&Изтрий"),
                                    this, &CCategoryEditorDlg::OnDelete);
  popup_->addAction(QCoreApplication::translate("CategoryEditorDlg", "&Опресни"), this,
                    &CCategoryEditorDlg::OnRefresh);
  popup_->addSeparator();
  popup_->addAction(QCoreApplication::translate("CategoryEditorDlg", "И&зход"), this,
                    &QDialog::reject);
}

void CCategoryEditorDlg::contextMenuEvent(QContextMenuEvent* event) {
  // Brings the actions in line with the selection before the menu opens; exec then blocks until an
  // item is chosen or the menu is dismissed.
  UpdateButtons();
  popup_->exec(event->globalPos());
}

// Both views are read from the document again. The buttons come last because the refilled tree may
// have another selection, or none.
void CCategoryEditorDlg::Rebuild() {
  tree_->Fill(BuildCategoryTree(doc_.Categories(), SiblingOrder::Alphabetical));
  model_->SetRows(CategoryListRows(doc_));
  UpdateButtons();
}

void CCategoryEditorDlg::UpdateButtons() {
  const bool selected = tree_->SelectedId().has_value();
  change_->setEnabled(selected);
  delete_->setEnabled(selected);
  changeAction_->setEnabled(selected);
  deleteAction_->setEnabled(selected);
}

void CCategoryEditorDlg::OnNew() {
  // The dialog writes the new category to the document itself, so OK only calls for reading it
  // again; -1 says that no existing category is meant.
  CNewCategoryDlg dlg(doc_, prompter_, CategoryDlgMode::New, -1, this);
  if (dialogs_.Run(dlg) == QDialog::Accepted) Rebuild();
}

void CCategoryEditorDlg::OnChange() {
  const std::optional<int32_t> id = tree_->SelectedId();
  // A double click can arrive with nothing selected in the tree, for example from a list row whose
  // category the tree does not show.
  if (!id) return;
  CNewCategoryDlg dlg(doc_, prompter_, CategoryDlgMode::Change, *id, this);
  if (dialogs_.Run(dlg) == QDialog::Accepted) Rebuild();
}

void CCategoryEditorDlg::OnDelete() {
  const std::optional<int32_t> id = tree_->SelectedId();
  // The id is passed even when empty; a true result has to mean that it holds a value, as it is
  // dereferenced below.
  if (!DeleteCategoryAsked(doc_, prompter_, id)) return;
  // Only the tree forgets it: the list keeps the row until the next rebuild.
  delete tree_->FindItem(*id);
  UpdateButtons();
}

void CCategoryEditorDlg::OnRefresh() { Rebuild(); }

void CCategoryEditorDlg::OnHelp() { DefaultHelpTopics().ShowTopic("help.chm::/cat_elem.htm"); }

// Carries the tree's selection over to the list. selectRow does not emit clicked, so this never
// runs back into OnListClicked. When the list has no row for the id, its mark stays where it was.
void CCategoryEditorDlg::OnTreeSelectionChanged() {
  UpdateButtons();
  const std::optional<int32_t> id = tree_->SelectedId();
  if (!id) return;
  const int row = model_->RowOf(*id);
  if (row < 0) return;
  list_->selectRow(row);
  list_->ScrollToRow(row);
}

void CCategoryEditorDlg::OnListClicked(const QModelIndex& index) {
  const std::optional<int32_t> id = model_->IdAt(index.row());
  if (!id) return;
  // A category the tree leaves out (a damaged chain) selects nothing there.
  tree_->SelectId(*id);
  UpdateButtons();
}

}  // namespace taliro
