#pragma once
// Picks a directory, or takes a typed one and has it created: a directory list, the
// directory field (181) with completion, and "Open" (182), the only way to close with OK.
// Files may be listed but never chosen. After OK, Folder() is the directory, ending with "/".
//
// It is a dialog of our own rather than a QFileDialog with its parts swapped: the field's
// keys, the checks of "Open" and Enter's refusal to close need control over every key and
// button, which QFileDialog's private layout does not give. The list is read through the
// DirFileSystem too, never through QFileSystemModel: that one opens files to guess their
// icons, and a file such as /proc/kmsg then blocks the window for good.

#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QStandardItemModel;

namespace taliro {

class DirFileSystem;
class Prompter;

namespace dir_chooser_ids {
inline constexpr const char* kDialog = "DirChooser";
inline constexpr const char* kField = "181";
inline constexpr const char* kOpen = "182";
inline constexpr const char* kCancel = "2";
inline constexpr const char* kList = "list";
inline constexpr const char* kFilter = "filter";
inline constexpr const char* kUp = "up";
inline constexpr const char* kShown = "shown";
}  // namespace dir_chooser_ids

// The directory field: every key reaches it, Enter included; it says which key it applied.
class CDirField final : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 signals:
  void EnterPressed();
  void KeyApplied(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};

class CDirChooserDlg final : public QDialog {
  Q_OBJECT
 public:
  // initialFolder: UTF-8, may be empty (the home folder is shown then, the field stays empty).
  // extraFilter: entries "name|pattern|" shown after "Показвай само директории"; empty for the
  // program's own list.
  CDirChooserDlg(const std::string& initialFolder, const std::string& extraFilter,
                 DirFileSystem& fs, Prompter& prompter, QWidget* parent);

  // The directory shown, ending with "/" (UTF-8).
  const std::string& Folder() const { return folder_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void Navigate(const std::string& folder);
  void OnFieldKey(int key);
  void OnEnter();
  void OnOpen();
  void OnActivated(const QModelIndex& index);
  void OnUp();
  void OnFilterChanged(int index);
  void FillList();
  std::string FieldText() const;

  DirFileSystem& fs_;
  Prompter& prompter_;
  std::string folder_;
  std::vector<std::string> patterns_;  // per filter entry
  QStringList namePatterns_;           // of the chosen entry; empty: directories only
  QStandardItemModel* model_ = nullptr;
  QListView* list_ = nullptr;
  QLabel* shown_ = nullptr;
  CDirField* field_ = nullptr;
  QComboBox* filter_ = nullptr;
  QPushButton* open_ = nullptr;
};

}  // namespace taliro
