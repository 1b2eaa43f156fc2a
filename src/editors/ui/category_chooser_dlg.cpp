/*
 * A frameless dialog for choosing one category from a tree, laid over the rectangle its caller
 * passes in. A double click or a key only marks a category: it goes into chosenCategory_ and
 * chosenName_, and UpdateDisplay shows it in the name box and sets the state of the choose button.
 * Accepting is a separate step, and until then the getters answer the category the dialog was
 * opened with. The constructor has to build the controls before it fills the tree and updates the
 * display.
 */
#include "editors/ui/category_chooser_dlg.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/taliro_doc.h"
#include "widgets/category_tree_widget.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = category_chooser_ids;

CCategoryChooserDlg::CCategoryChooserDlg(const CTaliroDoc& doc, int32_t categoryId,
                                         QRect callerFrame, SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      initialCategory_(categoryId),
      initialName_(doc.GetCategoryName(categoryId)),
      chosenCategory_(categoryId),
      chosenName_(initialName_),
      callerFrame_(callerFrame) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  BuildControls();
  new DialogPlacement(*this, store, ids::kTemplate);
  // The names picked later are read from the tree's items, not from the document.
  tree_->Fill(BuildCategoryTree(doc.Categories(), SiblingOrder::Alphabetical));
  // Shows the caller's category before the user has picked anything.
  UpdateDisplay();
}

void CCategoryChooserDlg::BuildControls() {
  const DialogUnits du(*this);

  auto* nameGroup = new QGroupBox(
      QCoreApplication::translate("CategoryChooserDlg", "избраната категория е:"), this);
  nameGroup->setFixedHeight(du.Y(30));
  nameBox_ = new QLabel(QStringLiteral("-"), nameGroup);
  nameBox_->setObjectName(QString::fromLatin1(ids::kNameBox));
  nameBox_->setAlignment(Qt::AlignCenter);
  nameBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  nameBox_->setFixedHeight(du.Y(13));
  // Together with the Ignored policy below, this keeps a long category name from forcing the
  // window wider; the label simply takes the width it is given.
  nameBox_->setMinimumWidth(0);
  nameBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* inName = new QVBoxLayout(nameGroup);
  inName->setContentsMargins(du.InGroup(*nameGroup, 7, 11, 7, 6));
  inName->addWidget(nameBox_);
  inName->addStretch(1);

  auto* treeGroup =
      new QGroupBox(QCoreApplication::translate("CategoryChooserDlg",
                                                "списък на категориите (кликнете 2 пъти за избор)"),
                    this);
  tree_ = new CCategoryTreeWidget(treeGroup);
  tree_->setObjectName(QString::fromLatin1(ids::kTree));
  auto* inTree = new QVBoxLayout(treeGroup);
  inTree->setContentsMargins(du.InGroup(*treeGroup, 7, 13, 7, 7));
  inTree->addWidget(tree_);
  // The tree has no label of its own, so assistive tools get the title of its group.
  tree_->setAccessibleName(treeGroup->title());

  choose_ = new QPushButton(QCoreApplication::translate("CategoryChooserDlg", "избери"), this);
  choose_->setObjectName(QString::fromLatin1(ids::kChoose));
  // Enter presses this button when the focused widget does not use the key itself; the tree
  // reports its keys through ItemChosenByKey.
  choose_->setDefault(true);
  du.Fix(choose_, 52, 14);
  auto* cancel = new QPushButton(QCoreApplication::translate("CategoryChooserDlg", "отказ"), this);
  cancel->setObjectName(QString::fromLatin1(ids::kCancel));
  du.Fix(cancel, 52, 14);
  // Without a caption bar the corner grip is the way to resize it.
  setSizeGripEnabled(true);

  ApplyFormColours(*this);
  // Done after ApplyFormColours, so that the form's colours do not replace the grey and black of
  // the name box.
  QPalette box = nameBox_->palette();
  box.setColor(QPalette::Window, QColor(180, 180, 180));
  box.setColor(QPalette::WindowText, Qt::black);
  nameBox_->setPalette(box);
  // A label does not fill its background by default; without this the grey set above might not
  // show.
  nameBox_->setAutoFillBackground(true);

  // The tree takes what the window grows by; the buttons follow the bottom right corner.
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(du.X(5));
  buttons->addStretch(1);
  buttons->addWidget(choose_);
  buttons->addWidget(cancel);
  buttons->setContentsMargins(0, 0, du.X(1), 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 4, 7, 5));
  layout->setSpacing(0);
  layout->addWidget(nameGroup);
  layout->addSpacing(du.Y(4));
  layout->addWidget(treeGroup, 1);
  layout->addSpacing(du.Y(5));
  layout->addLayout(buttons);
  // It must cover whatever window it lies over, also one smaller than its design.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  resize(du.Size(220, 200));
  // Drops any explicit minimum as well, since the constraint above concerns only the limits that
  // come from the layout.
  setMinimumSize(0, 0);

  // The double click is tied to picking, not to accept, so the dialog stays open and the user can
  // still change the choice.
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CCategoryChooserDlg::OnItemDoubleClicked);
  connect(tree_, &CCategoryTreeWidget::ItemChosenByKey, this,
          &CCategoryChooserDlg::OnItemChosenByKey);
  connect(choose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int32_t CCategoryChooserDlg::ChosenCategory() const {
  // The result is Accepted only after accept() ran. While the dialog is still open, or after the
  // cancel button or Escape, the caller gets back the category it passed in, so it can use the
  // answer without checking how the dialog ended.
  return result() == QDialog::Accepted ? chosenCategory_ : initialCategory_;
}

std::string CCategoryChooserDlg::ChosenName() const {
  return result() == QDialog::Accepted ? chosenName_ : initialName_;
}

void CCategoryChooserDlg::showEvent(QShowEvent* event) {
  // After any stored placement has been restored: the caller's rectangle wins, as far as the
  // screen shows it.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Runs on each show, so a size or place the user gave the window does not carry over to the next
  // one. The available area leaves out taskbars and the like; with no screen known the caller's
  // rectangle is used as it is.
  setGeometry(screen ? ClampToArea(callerFrame_, screen->availableGeometry()) : callerFrame_);
  QDialog::showEvent(event);
}

void CCategoryChooserDlg::UpdateDisplay() {
  nameBox_->setText(chosenCategory_ < 1 ? QCoreApplication::translate(
                                              "CategoryChooserDlg", ":: няма избрана категория ::")
                                        : QStringFromCp1251(chosenName_));
  // An id of 0 means nothing is chosen yet. A disabled button ignores clicks, so an empty choice
  // cannot be confirmed through it.
  choose_->setEnabled(chosenCategory_ != 0);
}

void CCategoryChooserDlg::OnItemDoubleClicked(QTreeWidgetItem* item) {
  if (!item) return;
  // Id and name are set together, because ChosenCategory and ChosenName are read separately and
  // must describe the same category.
  chosenCategory_ = CCategoryTreeWidget::ItemId(item);
  chosenName_ = CCategoryTreeWidget::ItemName(item);
  UpdateDisplay();
}

// With 12 chosen, Enter on item 15 makes 15 the choice, and Enter on 15 again accepts it. A dialog
// opened with 15 accepts on the first Enter there, since the caller's category counts as chosen. A
// key reported with enter false picks the item but does not confirm.
void CCategoryChooserDlg::OnItemChosenByKey(QTreeWidgetItem* item, bool enter) {
  // The second Enter confirms what the first one chose.
  if (enter && CCategoryTreeWidget::ItemId(item) == chosenCategory_ && chosenCategory_ != 0) {
    // Goes through the button, so confirming by key takes the same path to accept() as a mouse
    // click and respects the disabled state.
    choose_->click();
    return;
  }
  OnItemDoubleClicked(item);
}

}  // namespace taliro
