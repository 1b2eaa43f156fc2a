#pragma once
// Records what the operation store and the catalogue tell about their changes into the step
// that is open, and pushes the step onto the history when it closes: a batch makes one step
// of everything changed while it is open, a change outside any batch is a step of its own.
// Only what changed goes into a step (see undo_history.h).

#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/operation_store.h"
#include "model/undo_history.h"

namespace taliro {

class UndoRecorder final : public OperationChanges, public CatalogueChanges {
 public:
  explicit UndoRecorder(OperationStore& store) : store_(store) {}
  UndoRecorder(const UndoRecorder&) = delete;
  UndoRecorder& operator=(const UndoRecorder&) = delete;

  // Batches nest; the first kind given names the step.
  void OpenBatch(UndoKind kind) {
    ++depth_;
    step_.SetKind(kind);
  }
  // True when that closed the outermost batch; its step is on the history then.
  bool CloseBatch();
  bool InBatch() const { return depth_ > 0; }
  // The end of one change: outside a batch it is a step of its own.
  void ChangeDone() {
    if (depth_ == 0) Commit();
  }
  void Password(const std::string& before, const std::string& after) {
    step_.Password(before, after);
  }
  // Another document: nothing recorded, nothing to undo.
  void Clear();

  UndoHistory& History() { return history_; }
  const UndoHistory& History() const { return history_; }

  // --- OperationChanges
  void Changing(OperationStore& store) override;
  void Appending(const Operation& record) override { step_.Append(record); }
  bool TakingAll(std::vector<Operation>& records) override { return step_.TakeAll(records); }
  void RemovingAll(size_t count) override { step_.ReserveRemovals(count); }
  void Removing(size_t slot, Operation& record, bool take) override;
  void RemovingInPlace(size_t slot, Operation& record) override;
  void Compacting(OperationStore& store) override;
  void Rewriting(size_t slot, const Operation& record, bool markPaid) override;
  void Compacted() override {
    step_.Compacted();
    olderHoles_ = false;
    ownHoles_.clear();
  }

  // --- CatalogueChanges
  void CategoryChanged(ListEdit<Category> edit) override {
    store_.BreakJournal();  // the records' categories read otherwise
    step_.Category(std::move(edit));
  }
  void CurrencyChanged(ListEdit<Currency> edit) override {
    store_.BreakJournal();
    step_.Currency(std::move(edit));
  }

 private:
  void Commit();
  size_t PlaceOfSlot(size_t slot) const;

  OperationStore& store_;
  StepRecorder step_;
  UndoHistory history_;
  int depth_ = 0;  // open batches
  // The step began on a list with holes: the slots of its own holes, sorted, tell them from
  // those (until the holes are closed).
  bool olderHoles_ = false;
  std::vector<size_t> ownHoles_;
};

}  // namespace taliro
