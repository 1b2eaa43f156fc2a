#include "editors/ui/category_chooser_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>

#include "model/taliro_doc.h"
#include "widgets/category_tree_widget.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

CCategoryChooserDlg::CCategoryChooserDlg(const CTaliroDoc& doc, int32_t categoryId,
                                         QRect callerFrame, SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      initialCategory_(categoryId),
      initialName_(doc.GetCategoryName(categoryId)),
      chosenCategory_(categoryId),
      chosenName_(initialName_),
      callerFrame_(callerFrame) {
  setObjectName(QStringFromUtf8(kDialogId));
  BuildControls();
  new DialogPlacement(*this, store, kTemplateId);
  tree_->Fill(BuildCategoryTree(doc.Categories(), SiblingOrder::Alphabetical));
  UpdateDisplay();
}

void CCategoryChooserDlg::BuildControls() {
  const DialogUnits du(*this);
  resize(du.Size(220, 200));

  auto* nameGroup = new QGroupBox(QStringLiteral("избраната категория е:"), this);
  nameGroup->setGeometry(du.Rect(7, 4, 206, 30));
  nameBox_ = new QLabel(QStringLiteral("-"), this);
  nameBox_->setObjectName(QStringFromUtf8(kNameBoxId));
  nameBox_->setAlignment(Qt::AlignCenter);
  nameBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  nameBox_->setGeometry(du.Rect(14, 15, 192, 13));

  auto* treeGroup =
      new QGroupBox(QStringLiteral("списък на категориите (кликнете 2 пъти за избор)"), this);
  treeGroup->setGeometry(du.Rect(7, 38, 206, 138));
  tree_ = new CCategoryTreeWidget(this);
  tree_->setObjectName(QStringFromUtf8(kTreeId));
  tree_->setGeometry(du.Rect(14, 51, 192, 118));
  tree_->setAccessibleName(treeGroup->title());

  choose_ = new QPushButton(QStringLiteral("избери"), this);
  choose_->setObjectName(QStringFromUtf8(kChooseId));
  choose_->setDefault(true);
  choose_->setGeometry(du.Rect(103, 181, 52, 14));
  auto* cancel = new QPushButton(QStringLiteral("отказ"), this);
  cancel->setObjectName(QStringFromUtf8(kCancelId));
  cancel->setGeometry(du.Rect(160, 181, 52, 14));
  // Without a caption bar the corner grip is the way to resize it.
  auto* grip = new QSizeGrip(this);
  const QSize gripSize = grip->sizeHint();
  grip->setGeometry(
      QRect(QPoint(width() - gripSize.width(), height() - gripSize.height()), gripSize));

  ApplyFormColours(*this);
  QPalette box = nameBox_->palette();
  box.setColor(QPalette::Window, QColor(180, 180, 180));
  box.setColor(QPalette::WindowText, Qt::black);
  nameBox_->setPalette(box);
  nameBox_->setAutoFillBackground(true);

  auto* layout = new DynamicLayout(*this);
  layout->Add(nameGroup, Anchor::Stretch, Anchor::Stay);
  layout->Add(nameBox_, Anchor::Stretch, Anchor::Stay);
  layout->Add(treeGroup, Anchor::Stretch, Anchor::Stretch);
  layout->Add(tree_, Anchor::Stretch, Anchor::Stretch);
  layout->Add(choose_, Anchor::Move, Anchor::Move);
  layout->Add(cancel, Anchor::Move, Anchor::Move);
  layout->Add(grip, Anchor::Move, Anchor::Move);
  // It must cover whatever window it lies over, also one smaller than its design.
  setMinimumSize(0, 0);

  connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CCategoryChooserDlg::OnItemDoubleClicked);
  connect(tree_, &CCategoryTreeWidget::ItemChosenByKey, this,
          &CCategoryChooserDlg::OnItemChosenByKey);
  connect(choose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int32_t CCategoryChooserDlg::ChosenCategory() const {
  return result() == QDialog::Accepted ? chosenCategory_ : initialCategory_;
}

std::string CCategoryChooserDlg::ChosenName() const {
  return result() == QDialog::Accepted ? chosenName_ : initialName_;
}

void CCategoryChooserDlg::showEvent(QShowEvent* event) {
  // After any stored placement has been restored: the caller's rectangle wins.
  setGeometry(callerFrame_);
  QDialog::showEvent(event);
}

void CCategoryChooserDlg::UpdateDisplay() {
  nameBox_->setText(chosenCategory_ < 1 ? QStringLiteral(":: няма избрана категория ::")
                                        : QStringFromCp1251(chosenName_));
  choose_->setEnabled(chosenCategory_ != 0);
}

void CCategoryChooserDlg::OnItemDoubleClicked(QTreeWidgetItem* item) {
  if (!item) return;
  chosenCategory_ = CCategoryTreeWidget::ItemId(item);
  chosenName_ = CCategoryTreeWidget::ItemName(item);
  UpdateDisplay();
}

void CCategoryChooserDlg::OnItemChosenByKey(QTreeWidgetItem* item, bool enter) {
  // The second Enter confirms what the first one chose.
  if (enter && CCategoryTreeWidget::ItemId(item) == chosenCategory_ && chosenCategory_ != 0) {
    choose_->click();
    return;
  }
  OnItemDoubleClicked(item);
}

}  // namespace taliro
