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

class CCategoryEditorDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 133;
  // Object names of the dialog, its controls and its pop-up menu.
  static constexpr const char* kDialogId = "133";
  static constexpr const char* kTreeId = "1001";
  static constexpr const char* kListId = "1002";
  static constexpr const char* kNewId = "1004";
  static constexpr const char* kChangeId = "1005";
  static constexpr const char* kDeleteId = "1006";
  static constexpr const char* kRefreshId = "1007";
  static constexpr const char* kHelpId = "9";
  static constexpr const char* kExitId = "2";
  static constexpr const char* kPopupId = "popup";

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
