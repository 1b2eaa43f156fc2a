#pragma once
// The offer of an earlier session's unsaved changes: "Възстанови" merges them into the
// document, "По-късно" (the default, and the window's close box) keeps them for the next open,
// "Изхвърли промените" removes them after one more question.

#include <QDialog>
#include <string>

namespace taliro {

namespace recovery_offer_ids {
inline constexpr const char* kDialog = "RecoveryOffer";
inline constexpr const char* kText = "text";
inline constexpr const char* kRestore = "restore";
inline constexpr const char* kLater = "later";
inline constexpr const char* kDiscard = "discard";
}  // namespace recovery_offer_ids

class RecoveryOfferDlg final : public QDialog {
  Q_OBJECT
 public:
  // What Run gives back (later: Rejected).
  enum Answer { kLater = QDialog::Rejected, kRestore = QDialog::Accepted, kDiscard = 2 };

  // text: the whole offer (UTF-8).
  explicit RecoveryOfferDlg(const std::string& text, QWidget* parent = nullptr);
};

}  // namespace taliro
