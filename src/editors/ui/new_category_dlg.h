#pragma once
// The name and the parent of one category: a new one (mode New) or one being changed. After
// "&създай" has closed it with OK, the document has been changed already.

#include <QDialog>
#include <cstdint>

#include "editors/core/category_rules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace taliro {

class CCategoryTreeWidget;
class CTaliroDoc;
class Prompter;

class CNewCategoryDlg final : public QDialog {
  Q_OBJECT
 public:
  // Object names of the dialog and its controls.
  static constexpr const char* kDialogId = "130";
  static constexpr const char* kNameId = "1001";
  static constexpr const char* kSubcategoryId = "1002";
  static constexpr const char* kParentBoxId = "1003";
  static constexpr const char* kParentTreeId = "1004";
  static constexpr const char* kCreateId = "1";
  static constexpr const char* kCancelId = "2";

  // categoryId: the category changed, -1 for a new one.
  CNewCategoryDlg(CTaliroDoc& doc, Prompter& prompter, CategoryDlgMode mode, int32_t categoryId,
                  QWidget* parent);

 private:
  void BuildControls();
  void ShowMembers();
  void ReadControls();
  void OnSubcategoryClicked();
  void OnParentDoubleClicked(QTreeWidgetItem* item);
  void OnParentChosenByKey(QTreeWidgetItem* item, bool enter);
  void OnCreate();

  CTaliroDoc& doc_;
  Prompter& prompter_;
  CategoryEdit edit_;
  QLineEdit* name_ = nullptr;
  QCheckBox* subcategory_ = nullptr;
  QLabel* parentBox_ = nullptr;
  CCategoryTreeWidget* tree_ = nullptr;
  QPushButton* create_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace taliro
