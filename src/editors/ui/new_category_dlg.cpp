#include "editors/ui/new_category_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/taliro_doc.h"
#include "widgets/category_tree_widget.h"
#include "widgets/cp1251_validator.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace {
const char* const kNoParentText = "не е указана категория";
}

CNewCategoryDlg::CNewCategoryDlg(CTaliroDoc& doc, Prompter& prompter, CategoryDlgMode mode,
                                 int32_t categoryId, QWidget* parent)
    : QDialog(parent), doc_(doc), prompter_(prompter) {
  setObjectName(QStringFromUtf8(kDialogId));
  edit_.mode = mode;
  edit_.categoryId = categoryId;
  BuildControls();

  tree_->Fill(BuildCategoryTree(doc_.Categories(), SiblingOrder::Alphabetical));
  if (mode == CategoryDlgMode::Change) {
    setWindowTitle(QStringLiteral("Промяна на категория"));
    edit_.name = doc_.GetCategoryName(categoryId);
    edit_.parentId = doc_.GetCategoryParent(categoryId);
    edit_.subcategory = edit_.parentId != 0;
    parentBox_->setText(edit_.parentId == 0
                            ? QStringFromUtf8(kNoParentText)
                            : QStringFromCp1251(doc_.GetCategoryName(edit_.parentId)));
  }
  ShowMembers();
}

void CNewCategoryDlg::BuildControls() {
  setWindowTitle(QStringLiteral("Нова категория"));
  const DialogUnits du(*this);
  setFixedSize(du.Size(260, 250));

  auto* nameGroup = new QGroupBox(QStringLiteral("впишете наименование на категорията:"), this);
  nameGroup->setGeometry(du.Rect(7, 5, 246, 54));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringFromUtf8(kNameId));
  name_->setValidator(new Cp1251Validator(name_));
  name_->setGeometry(du.Rect(14, 18, 232, 13));
  name_->setAccessibleName(nameGroup->title());
  subcategory_ = new QCheckBox(QStringLiteral("подкатегория на:"), this);
  subcategory_->setObjectName(QStringFromUtf8(kSubcategoryId));
  subcategory_->setGeometry(du.Rect(14, 37, 76, 14));
  parentBox_ = new QLabel(QStringFromUtf8(kNoParentText), this);
  parentBox_->setObjectName(QStringFromUtf8(kParentBoxId));
  parentBox_->setAlignment(Qt::AlignCenter);
  parentBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  parentBox_->setGeometry(du.Rect(92, 37, 154, 14));

  auto* treeGroup =
      new QGroupBox(QStringLiteral("изберете родителска категория (с двойно кликване):"), this);
  treeGroup->setGeometry(du.Rect(7, 62, 246, 162));
  tree_ = new CCategoryTreeWidget(this);
  tree_->setObjectName(QStringFromUtf8(kParentTreeId));
  tree_->setGeometry(du.Rect(14, 75, 232, 142));
  tree_->setAccessibleName(treeGroup->title());

  create_ = new QPushButton(QStringLiteral("&създай"), this);
  create_->setObjectName(QStringFromUtf8(kCreateId));
  create_->setDefault(true);
  create_->setGeometry(du.Rect(142, 230, 54, 14));
  cancel_ = new QPushButton(QStringLiteral("отказ"), this);
  cancel_->setObjectName(QStringFromUtf8(kCancelId));
  cancel_->setGeometry(du.Rect(199, 230, 54, 14));

  ApplyFormColours(*this);
  QPalette box = parentBox_->palette();
  box.setColor(QPalette::Window, Qt::black);
  box.setColor(QPalette::WindowText, Qt::white);
  parentBox_->setPalette(box);
  parentBox_->setAutoFillBackground(true);
  // A disabled parent tree still reads black.
  QPalette tree = tree_->palette();
  tree.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
  tree.setColor(QPalette::Disabled, QPalette::Base, tree.color(QPalette::Active, QPalette::Base));
  tree_->setPalette(tree);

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

void CNewCategoryDlg::OnSubcategoryClicked() {
  ReadControls();
  tree_->setEnabled(edit_.subcategory);
  if (!edit_.subcategory) {
    parentBox_->setText(QStringFromUtf8(kNoParentText));
    edit_.parentId = 0;
  }
}

void CNewCategoryDlg::OnParentDoubleClicked(QTreeWidgetItem* item) {
  if (!item || !tree_->isEnabled()) return;
  ReadControls();
  edit_.parentId = CCategoryTreeWidget::ItemId(item);
  parentBox_->setText(QStringFromCp1251(CCategoryTreeWidget::ItemName(item)));
}

void CNewCategoryDlg::OnParentChosenByKey(QTreeWidgetItem* item, bool enter) {
  // The second Enter goes on to "&създай", as in the category chooser.
  if (enter && edit_.parentId != 0 && CCategoryTreeWidget::ItemId(item) == edit_.parentId) {
    create_->click();
    return;
  }
  OnParentDoubleClicked(item);
}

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
