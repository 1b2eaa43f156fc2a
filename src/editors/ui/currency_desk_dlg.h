#pragma once
// The currency desk: what is held of each currency, its worth in BGL, the average rate, the
// records and the paid sums, as they were when the desk opened; and new, rename and delete.

#include <QDialog>

#include "model/settings.h"

class QPushButton;

namespace taliro {

struct SortClickState;

class CSortableList;
class CTaliroDoc;
class CurrencyDeskModel;
class DialogRunner;
class HelpTopics;
class Prompter;
class SettingsStore;

namespace currency_desk_ids {
inline constexpr int kTemplate = 149;  // its placement in "WindowPositions"
inline constexpr const char* kDialog = "149";
inline constexpr const char* kList = "list";
inline constexpr const char* kNew = "new";
inline constexpr const char* kRename = "rename";
inline constexpr const char* kDelete = "delete";
inline constexpr const char* kHelp = "9";
inline constexpr const char* kClose = "2";
inline constexpr const char* kHelpTopic = "help.chm::/case_elem.htm";
}  // namespace currency_desk_ids

class CCurrencyDeskDlg final : public QDialog {
  Q_OBJECT
 public:
  // The name dialog runs through dialogs; the list shares the header-click state of every
  // typed-mode list.
  CCurrencyDeskDlg(CTaliroDoc& doc, Prompter& prompter, SettingsStore& store, DialogRunner& dialogs,
                   SortClickState& typedSortClicks, QWidget* parent);

  CSortableList& List() const { return *list_; }
  const CurrencyDeskModel& Model() const { return *model_; }

 private:
  void BuildControls(SortClickState& typedSortClicks);
  void Fill();
  int SelectedRow() const;
  void UpdateButtons();
  void OnNew();
  void OnRename();
  void OnDelete();
  void OnHelp();

  CTaliroDoc& doc_;
  Settings settings_;
  Prompter& prompter_;
  DialogRunner& dialogs_;
  CSortableList* list_ = nullptr;
  CurrencyDeskModel* model_ = nullptr;
  QPushButton* new_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace taliro
