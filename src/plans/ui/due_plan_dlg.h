#pragma once
// The planned operations that fell due and are not yet posted, one row each, ticked: "Запиши"
// posts the ticked ones, "Пропусни" marks them skipped, "По-късно" leaves them for the next
// time. The dialog only chooses; its caller posts or skips.

#include <QDialog>
#include <vector>

#include "model/plan.h"
#include "model/value_unit.h"
#include "plans/core/plan_posting.h"

class QTreeWidget;

namespace taliro {

class CTaliroDoc;
class SettingsStore;

namespace due_plan_ids {
inline constexpr const char* kDialog = "DuePlan";
inline constexpr const char* kList = "list";
inline constexpr const char* kPost = "1";
inline constexpr const char* kLater = "2";
inline constexpr const char* kSkip = "skip";
inline constexpr const char* kHelp = "9";
}  // namespace due_plan_ids

class CDuePlanDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 3260;
  enum class Choice { Later, Post, Skip };
  enum Column { kDate, kDescription, kAmount, kCategory, kColumnCount };

  // store: where the window's placement is kept.
  CDuePlanDlg(const CTaliroDoc& doc, const Plan& plan, std::vector<DueOccurrence> due,
              ValueUnit unit, SettingsStore& store, QWidget* parent);

  Choice Chosen() const { return choice_; }
  // The ticked rows, in the order shown (oldest first).
  std::vector<DueOccurrence> Ticked() const;

 private:
  void Choose(Choice choice);

  std::vector<DueOccurrence> due_;
  Choice choice_ = Choice::Later;
  QTreeWidget* list_ = nullptr;
};

}  // namespace taliro
