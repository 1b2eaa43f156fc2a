#pragma once
// The search dialog: the query, how its words combine, where to look, case and what to do
// with the rows. It only collects the options; the search itself runs on the list.

#include <QDialog>

#include "view/core/search.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace taliro {

class CNumericEdit;
class Prompter;

namespace search_ids {
inline constexpr const char* kDialog = "136";
inline constexpr const char* kQuery = "1051";
inline constexpr const char* kAnd = "1039";
inline constexpr const char* kOr = "1040";
inline constexpr const char* kNot = "1041";
inline constexpr const char* kPhrase = "1044";
inline constexpr const char* kDescription = "1042";
inline constexpr const char* kCurrency = "1046";
inline constexpr const char* kNotes = "1043";
inline constexpr const char* kCaseSensitive = "1052";
inline constexpr const char* kShowOnly = "1053";
inline constexpr const char* kSearch = "1";
inline constexpr const char* kCancel = "2";
}  // namespace search_ids

class CSearchDlg final : public QDialog {
  Q_OBJECT
 public:
  // Opens with the last query and case choice of the run, every other option at its default.
  CSearchDlg(const SearchMemory& memory, Prompter& prompter, QWidget* parent);

  // After "търси".
  const SearchOptions& Options() const { return options_; }

 private:
  void OnModeClicked(int mode);
  void OnPhraseClicked(bool checked);
  void UpdateSearchButton();
  void OnSearch();

  Prompter& prompter_;
  SearchOptions options_;
  int mode_ = 0;  // the mode chosen before the click being handled
  CNumericEdit* query_ = nullptr;
  QButtonGroup* modes_ = nullptr;
  QCheckBox* phrase_ = nullptr;
  QCheckBox* description_ = nullptr;
  QCheckBox* currency_ = nullptr;
  QCheckBox* notes_ = nullptr;
  QCheckBox* caseSensitive_ = nullptr;
  QCheckBox* showOnly_ = nullptr;
  QPushButton* search_ = nullptr;
};

}  // namespace taliro
