#pragma once
// The conflicts of a merge side by side, one row each: what this copy and the other hold, when
// each was last changed, and a tick on the side that stays (the merge's proposal at first).

#include <QAbstractTableModel>
#include <QDialog>
#include <string>
#include <vector>

#include "sync/core/document_merge.h"
#include "sync/core/merge_conflict_texts.h"

class QTableView;

namespace taliro {

class SettingsStore;

class MergeConflictsModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kWhat, kOurs, kOursChanged, kTheirs, kTheirsChanged, kColumnCount };
  MergeConflictsModel(std::vector<ConflictTexts> rows, std::vector<MergeSide>& choices,
                      QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void ChooseAll(MergeSide side);
  void Choose(int row, MergeSide side);
  MergeSide Chosen(int row) const { return choices_[static_cast<size_t>(row)]; }

 private:
  std::vector<ConflictTexts> rows_;
  std::vector<MergeSide>& choices_;
};

namespace merge_conflicts_ids {
inline constexpr const char* kDialog = "3280";
inline constexpr const char* kList = "3281";
inline constexpr const char* kAllOurs = "3282";
inline constexpr const char* kAllTheirs = "3283";
inline constexpr const char* kMerge = "1";
inline constexpr const char* kCancel = "2";
}  // namespace merge_conflicts_ids

class CMergeConflictsDlg final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 3280;
  // theirsName (UTF-8) names the other copy; store keeps the window's placement.
  // times: each copy's latest change, for the conflicts without a time of their own.
  CMergeConflictsDlg(const MergeResult& result, const std::string& theirsName, SettingsStore& store,
                     QWidget* parent, const CopyTimes& times = {});
  // One side per conflict of the result, in its order.
  const std::vector<MergeSide>& Choices() const { return choices_; }
  MergeConflictsModel& Model() { return *model_; }

 protected:
  // In the list, Left takes this document's side of the current conflict, Right the other's,
  // Space the side not taken.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnAllOurs();
  void OnAllTheirs();

  std::vector<MergeSide> choices_;
  MergeConflictsModel* model_ = nullptr;
  QTableView* list_ = nullptr;
};

}  // namespace taliro
