#pragma once
// Picks the category of an operation from the category tree. It lies exactly over the
// caller's window (its frame, title bar included) without a caption bar of its own, so it
// looks like a page of the caller; a double click (or Enter or Space) chooses, "избери"
// confirms, and so does Enter on the category already chosen.

#include <QDialog>
#include <QRect>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace taliro {

class CCategoryTreeWidget;
class CTaliroDoc;
class SettingsStore;

namespace category_chooser_ids {
inline constexpr int kTemplate = 142;  // its placement in "WindowPositions"
inline constexpr const char* kDialog = "142";
inline constexpr const char* kNameBox = "nameBox";
inline constexpr const char* kTree = "tree";
inline constexpr const char* kChoose = "1";
inline constexpr const char* kCancel = "2";
}  // namespace category_chooser_ids

class CCategoryChooserDlg final : public QDialog {
  Q_OBJECT
 public:
  // categoryId: the caller's category, 0 when none. callerFrame: the caller's frameGeometry()
  // in screen coordinates.
  CCategoryChooserDlg(const CTaliroDoc& doc, int32_t categoryId, QRect callerFrame,
                      SettingsStore& store, QWidget* parent);

  // After OK the category double-clicked last (or the caller's when none was); after
  // "отказ" always the caller's.
  int32_t ChosenCategory() const;
  // Windows-1251; "" when the chosen id names no category.
  std::string ChosenName() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void UpdateDisplay();
  void OnItemDoubleClicked(QTreeWidgetItem* item);
  void OnItemChosenByKey(QTreeWidgetItem* item, bool enter);

  int32_t initialCategory_ = 0;
  std::string initialName_;
  int32_t chosenCategory_ = 0;
  std::string chosenName_;
  QRect callerFrame_;
  CCategoryTreeWidget* tree_ = nullptr;
  QLabel* nameBox_ = nullptr;
  QPushButton* choose_ = nullptr;
};

}  // namespace taliro
