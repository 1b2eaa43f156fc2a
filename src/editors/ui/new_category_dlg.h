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

namespace new_category_ids {
inline constexpr const char* kDialog = "NewCategory";
inline constexpr const char* kName = "name";
inline constexpr const char* kSubcategory = "subcategory";
inline constexpr const char* kParentBox = "parentBox";
inline constexpr const char* kParentTree = "parentTree";
inline constexpr const char* kCreate = "1";
inline constexpr const char* kCancel = "2";
}  // namespace new_category_ids

class CNewCategoryDlg final : public QDialog {
  Q_OBJECT
 public:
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
