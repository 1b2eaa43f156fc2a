/*
 * Lets the user name a category and pick its parent, then writes the result to the document. The
 * state lives in edit_: ShowMembers puts its name and check mark into the controls and
 * ReadControls takes them back. The parent is not read from a control; the constructor and the
 * slots set parentId, and the label has to be updated with it. OnCreate passes edit_ to the core
 * check and then to the core change, and closes the dialog only if neither refuses.
 */
#include "editors/ui/new_category_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/taliro_doc.h"
#include "model/translate.h"
#include "widgets/category_tree_widget.h"
#include "widgets/cp1251_validator.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = new_category_ids;

namespace {
// Only marked for translation here; each use passes it to translate with the same context,
// "NewCategoryDlg", or the translation would not be found.
constexpr const char* kNoParentText = QT_TRANSLATE_NOOP("NewCategoryDlg", "не е указана категория");
}

CNewCategoryDlg::CNewCategoryDlg(CTaliroDoc& doc, Prompter& prompter, CategoryDlgMode mode,
                                 int32_t categoryId, QWidget* parent)
    : QDialog(parent), doc_(doc), prompter_(prompter) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  edit_.mode = mode;
  edit_.categoryId = categoryId;
  BuildControls();

  // The tree and label exist only after BuildControls, which also sets the title for a new
  // category; Change mode replaces that title below.
  tree_->Fill(BuildCategoryTree(doc_.Categories(), SiblingOrder::Alphabetical));
  if (mode == CategoryDlgMode::Change) {
    setWindowTitle(QCoreApplication::translate("NewCategoryDlg", "Промяна на категория"));
    edit_.name = doc_.GetCategoryName(categoryId);
    edit_.parentId = doc_.GetCategoryParent(categoryId);
    // Parent id 0 stands for no parent, so the check mark follows from the id: parent 7 opens with
    // the box ticked and the tree enabled, parent 0 with both off.
    edit_.subcategory = edit_.parentId != 0;
    parentBox_->setText(edit_.parentId == 0
                            ? QCoreApplication::translate("NewCategoryDlg", kNoParentText)
                            : QStringFromCp1251(doc_.GetCategoryName(edit_.parentId)));
  }
  ShowMembers();
}

void CNewCategoryDlg::BuildControls() {
  setWindowTitle(QCoreApplication::translate("NewCategoryDlg", "Нова категория"));
  const DialogUnits du(*this);
  setFixedSize(du.Size(260, 250));

  auto* nameGroup = new QGroupBox(
      QCoreApplication::translate("NewCategoryDlg", "впишете наименование на категорията:"), this);
  nameGroup->setFixedHeight(du.Y(54));
  name_ = new QLineEdit(nameGroup);
  name_->setObjectName(QString::fromLatin1(ids::kName));
  name_->setValidator(new Cp1251Validator(name_));
  name_->setFixedHeight(du.Y(13));
  subcategory_ =
      new QCheckBox(QCoreApplication::translate("NewCategoryDlg", "подкатегория на:"), nameGroup);
  subcategory_->setObjectName(QString::fromLatin1(ids::kSubcategory));
  du.Fix(subcategory_, 76, 14);
  parentBox_ = new QLabel(QCoreApplication::translate("NewCategoryDlg", kNoParentText), nameGroup);
  parentBox_->setObjectName(QString::fromLatin1(ids::kParentBox));
  name_->setAccessibleName(nameGroup->title());
  parentBox_->setAlignment(Qt::AlignCenter);
  parentBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  parentBox_->setFixedHeight(du.Y(14));
  parentBox_->setMinimumWidth(0);
  // The label's own width is ignored, so a long category name cannot push the row wider than the
  // fixed-size dialog; the label gets what the check box leaves.
  parentBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* parentRow = new QHBoxLayout;
  parentRow->setSpacing(du.X(2));
  parentRow->addWidget(subcategory_);
  parentRow->addWidget(parentBox_, 1);
  auto* inName = new QVBoxLayout(nameGroup);
  inName->setContentsMargins(du.InGroup(*nameGroup, 7, 13, 7, 3));
  inName->setSpacing(du.Y(6));
  inName->addWidget(name_);
  inName->addLayout(parentRow);
  inName->addStretch(1);

  auto* treeGroup =
      new QGroupBox(QCoreApplication::translate(
                        "NewCategoryDlg", "изберете родителска категория (с двойно кликване):"),
                    this);
  tree_ = new CCategoryTreeWidget(treeGroup);
  tree_->setObjectName(QString::fromLatin1(ids::kParentTree));
  auto* inTree = new QVBoxLayout(treeGroup);
  inTree->setContentsMargins(du.InGroup(*treeGroup, 7, 13, 7, 7));
  inTree->addWidget(tree_);
  tree_->setAccessibleName(treeGroup->title());

  create_ = new QPushButton(QCoreApplication::translate("NewCategoryDlg", "&създай"), this);
  create_->setObjectName(QString::fromLatin1(ids::kCreate));
  create_->setDefault(true);
  du.Fix(create_, 54, 14);
  cancel_ = new QPushButton(QCoreApplication::translate("NewCategoryDlg", "отказ"), this);
  cancel_->setObjectName(QString::fromLatin1(ids::kCancel));
  du.Fix(cancel_, 54, 14);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(3));
  buttons->addStretch(1);
  buttons->addWidget(create_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 5, 7, 6));
  layout->setSpacing(0);
  layout->addWidget(nameGroup);
  layout->addSpacing(du.Y(3));
  layout->addWidget(treeGroup, 1);
  layout->addSpacing(du.Y(6));
  layout->addLayout(buttons);

  // The form's colours come first and the two special palettes after, so that the form's colours
  // cannot replace them.
  ApplyFormColours(*this);
  QPalette box = parentBox_->palette();
  box.setColor(QPalette::Window, Qt::black);
  box.setColor(QPalette::WindowText, Qt::white);
  parentBox_->setPalette(box);
  // Without this the label would not paint its black background, and the white text would stand on
  // the form's colour.
  parentBox_->setAutoFillBackground(true);
  // A disabled parent tree still reads black.
  QPalette tree = tree_->palette();
  tree.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
  // The disabled background is copied from the active one, so the tree looks the same in both
  // states.
  tree.setColor(QPalette::Disabled, QPalette::Base, tree.color(QPalette::Active, QPalette::Base));
  tree_->setPalette(tree);

  // clicked, unlike toggled, is not sent when setChecked is called, so ShowMembers does not set
  // off the slot.
  connect(subcategory_, &QCheckBox::clicked, this, &CNewCategoryDlg::OnSubcategoryClicked);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CNewCategoryDlg::OnParentDoubleClicked);
  connect(tree_, &CCategoryTreeWidget::ItemChosenByKey, this,
          &CNewCategoryDlg::OnParentChosenByKey);
  connect(create_, &QPushButton::clicked, this, &CNewCategoryDlg::OnCreate);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void CNewCategoryDlg::ShowMembers() {
  name_->setText(QStringFromCp1251(edit_.name));
  subcategory_->setChecked(edit_.subcategory);
  tree_->setEnabled(edit_.subcategory);
}

void CNewCategoryDlg::ReadControls() {
  // The validator keeps out what the code page cannot hold.
  edit_.name = Cp1251FromQString(name_->text()).value_or(std::string());
  edit_.subcategory = subcategory_->isChecked();
}

// The controls are read first because the tests below need the new check mark, not the one stored
// before the click. Unticking drops the parent for good: ticking again enables the tree with
// parentId 0 until a category is chosen.
void CNewCategoryDlg::OnSubcategoryClicked() {
  ReadControls();
  tree_->setEnabled(edit_.subcategory);
  if (!edit_.subcategory) {
    parentBox_->setText(QCoreApplication::translate("NewCategoryDlg", kNoParentText));
    edit_.parentId = 0;
  }
}

void CNewCategoryDlg::OnParentDoubleClicked(QTreeWidgetItem* item) {
  // The tree is enabled only while the box is ticked, so no parent can be set for a category that
  // is not a subcategory.
  if (!item || !tree_->isEnabled()) return;
  ReadControls();
  edit_.parentId = CCategoryTreeWidget::ItemId(item);
  parentBox_->setText(QStringFromCp1251(CCategoryTreeWidget::ItemName(item)));
}

// With parentId 0, Enter on category 7 makes 7 the parent; Enter on 7 again presses the create
// button. Enter on another category, or a choice without Enter, only sets the parent. When a
// category that already has a parent is changed, the first Enter on that parent goes straight on.
void CNewCategoryDlg::OnParentChosenByKey(QTreeWidgetItem* item, bool enter) {
  // The second Enter goes on to "&създай", as in the category chooser.
  if (enter && edit_.parentId != 0 && CCategoryTreeWidget::ItemId(item) == edit_.parentId) {
    create_->click();
    return;
  }
  OnParentDoubleClicked(item);
}

// The change is tried only if the check found nothing. A refusal from either is shown and the
// dialog stays open with the entries kept, so the user can correct them.
void CNewCategoryDlg::OnCreate() {
  ReadControls();
  std::optional<Message> refusal = CheckCategoryEdit(doc_, edit_);
  if (!refusal) refusal = ApplyCategoryEdit(doc_, edit_);
  if (refusal) {
    prompter_.Show(*refusal);
    return;
  }
  accept();
}

}  // namespace taliro
