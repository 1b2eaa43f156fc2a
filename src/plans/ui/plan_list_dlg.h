#pragma once
// "Планирани операции": the templates of the open document's plan, one a row (description,
// the rule in words, the next date, the amount), with add, change, delete and "Запиши сега",
// which posts that template's due occurrences at once. Every change is written to the
// companion before the list shows it.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/plan.h"
#include "model/value_unit.h"
#include "plans/core/plan_posting.h"
#include "plans/ui/plan_template_dlg.h"

class QPushButton;
class QTreeWidget;

namespace taliro {

class CTaliroDoc;
class DialogRunner;
class PlanSource;
class Prompter;
class SettingsStore;

namespace plan_list_ids {
inline constexpr const char* kDialog = "PlanList";
inline constexpr const char* kList = "list";
inline constexpr const char* kAdd = "add";
inline constexpr const char* kChange = "change";
inline constexpr const char* kDelete = "delete";
inline constexpr const char* kPostNow = "postNow";
inline constexpr const char* kClose = "2";
inline constexpr const char* kHelp = "9";
}  // namespace plan_list_ids

// The template's next day to post: its oldest occurrence among due (the plan's due
// occurrences up to today, DueOccurrences), else its first after today; nothing when it ended.
std::optional<PlanDay> NextPlanDay(const PlanTemplate& t, const std::vector<DueOccurrence>& due,
                                   PlanDay today);

class CPlanListDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 3262;
  enum Column { kDescription, kRule, kNext, kAmount, kColumns };
  // The posting made by "Запиши сега" (how many and the records), for the status bar.
  using Posted = std::function<void(int count)>;

  CPlanListDlg(CTaliroDoc& doc, PlanSource& plan, Prompter& prompter, DialogRunner& dialogs,
               PlanTemplateServices services, ValueUnit unit, PlanDay today, SettingsStore& store,
               QWidget* parent);
  void SetPosted(Posted posted) { posted_ = std::move(posted); }

 private:
  void Fill(int32_t currentId);
  std::optional<int32_t> CurrentId() const;
  void RefreshState();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnPostNow();
  // The editor, over the list; true with t changed when it was saved.
  bool Edit(PlanTemplate& t);

  CTaliroDoc& doc_;
  PlanSource& plan_;
  Prompter& prompter_;
  DialogRunner& dialogs_;
  PlanTemplateServices services_;
  const ValueUnit unit_;
  const PlanDay today_;
  Posted posted_;

  QTreeWidget* list_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* postNow_ = nullptr;
};

}  // namespace taliro
