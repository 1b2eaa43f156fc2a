#pragma once
// The question about a conflict copy found beside the document as it opens: "Слей",
// "По-късно" or "Не питай за това копие".

#include <QDialog>
#include <string>

namespace taliro {

namespace sync_copy_question_ids {
inline constexpr const char* kDialog = "SyncCopy";
inline constexpr const char* kText = "text";
inline constexpr const char* kMerge = "1";
inline constexpr const char* kLater = "2";
inline constexpr const char* kNever = "never";
}  // namespace sync_copy_question_ids

class CSyncCopyQuestionDlg final : public QDialog {
  Q_OBJECT
 public:
  // What the runner answers: Merge is Accepted, Later (and Escape) Rejected.
  enum Answer {
    kLaterAnswer = QDialog::Rejected,
    kMergeAnswer = QDialog::Accepted,
    kNeverAnswer = 2
  };
  // copyName and program (UTF-8): the copy's file name and the program that made it.
  CSyncCopyQuestionDlg(const std::string& copyName, const std::string& program, QWidget* parent);

 private:
  void OnNever();
};

}  // namespace taliro
