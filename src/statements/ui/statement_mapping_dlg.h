#pragma once
// The mapping step of a CSV statement: a saved profile, or the delimiter, the encoding, the
// lines to skip, the header, the date and number forms and each column's role, chosen over a
// live preview of the first lines.

#include <QDialog>
#include <string>
#include <vector>

#include "statements/core/csv_statement.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace taliro {

class Prompter;
class SettingsStore;

namespace statement_mapping_ids {
inline constexpr const char* kDialog = "3201";
inline constexpr const char* kProfile = "3202";
inline constexpr const char* kProfileName = "3203";
inline constexpr const char* kSaveProfile = "3204";
inline constexpr const char* kDelimiter = "3205";
inline constexpr const char* kEncoding = "3206";
inline constexpr const char* kSkipLines = "3207";
inline constexpr const char* kHeader = "3208";
inline constexpr const char* kDateForm = "3209";
inline constexpr const char* kDecimalComma = "3210";
inline constexpr const char* kPreview = "3211";
inline constexpr const char* kRolePrefix = "role:";  // + the column, from 1
inline constexpr const char* kOk = "1";
inline constexpr const char* kCancel = "2";
inline constexpr const char* kHelp = "9";
}  // namespace statement_mapping_ids

// The roles a column can take, in the drop-downs' order.
using ColumnRole = CsvRole;

class CStatementMappingDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 3201;
  // bytes: the file as read; store: where the profiles are kept.
  CStatementMappingDlg(std::string bytes, SettingsStore& store, Prompter& prompter,
                       QWidget* parent);
  CsvMapping Mapping() const;

 private:
  void OnProfileChosen(int index);
  void OnSaveProfile();
  void OnOk();
  void OnHelp();
  void ShowMapping(const CsvMapping& mapping);
  void RefreshPreview();

  std::string bytes_;
  SettingsStore& store_;
  Prompter& prompter_;
  QComboBox* profile_ = nullptr;
  QLineEdit* profileName_ = nullptr;
  QComboBox* delimiter_ = nullptr;
  QComboBox* encoding_ = nullptr;
  QSpinBox* skipLines_ = nullptr;
  QCheckBox* header_ = nullptr;
  QComboBox* dateForm_ = nullptr;
  QCheckBox* decimalComma_ = nullptr;
  QTableWidget* preview_ = nullptr;
  std::vector<QComboBox*> roles_;
  std::vector<ColumnRole> pendingRoles_;  // kept while the preview is rebuilt
  bool showing_ = false;
  // The decimal mark chosen (by the user, a profile or the question); else the file's amounts
  // decide, and the box only shows what they showed.
  bool markChosen_ = false;
};

}  // namespace taliro
