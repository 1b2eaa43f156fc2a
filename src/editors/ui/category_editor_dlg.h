#pragma once
// The category editor: every category as a tree and, below it, as a flat list with each
// one's parent; new, change, delete and refresh, also from a pop-up menu. Resizable; its
// placement is kept under template 133.

#include <QDialog>
#include <cstdint>
#include <optional>

class QAction;
class QMenu;
class QModelIndex;
class QPushButton;
class QTreeWidgetItem;

namespace taliro {

class CCategoryTreeWidget;
class CSortableList;
class CTaliroDoc;
class CategoryListModel;
class DialogRunner;
class Prompter;
class SettingsStore;

namespace category_editor_ids {
inline constexpr int kTemplate = 133;  // its placement in "WindowPositions"
inline constexpr const char* kDialog = "133";
inline constexpr const char* kTree = "tree";
inline constexpr const char* kList = "list";
inline constexpr const char* kNew = "new";
inline constexpr const char* kChange = "change";
inline constexpr const char* kDelete = "delete";
inline constexpr const char* kRefresh = "refresh";
inline constexpr const char* kHelp = "9";
inline constexpr const char* kExit = "2";
inline constexpr const char* kPopup = "popup";
}  // namespace category_editor_ids

class CCategoryEditorDlg final : public QDialog {
  Q_OBJECT
 public:
  // The name-and-parent dialog opens through dialogs.
  CCategoryEditorDlg(CTaliroDoc& doc, Prompter& prompter, DialogRunner& dialogs,
                     SettingsStore& store, QWidget* parent);

  // The pop-up menu of a right click, its items in order (separators included).
  QMenu& PopupMenu() const { return *popup_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildControls();
  void BuildPopupMenu();
  void Rebuild();
  void UpdateButtons();

  void OnNew();
  void OnChange();
  void OnDelete();
  void OnRefresh();
  void OnHelp();
  void OnTreeSelectionChanged();
  void OnListClicked(const QModelIndex& index);

  CTaliroDoc& doc_;
  Prompter& prompter_;
  DialogRunner& dialogs_;
  CCategoryTreeWidget* tree_ = nullptr;
  CSortableList* list_ = nullptr;
  CategoryListModel* model_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* delete_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* changeAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
};

}  // namespace taliro
