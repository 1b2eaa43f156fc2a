#include "model/undo_recorder.h"

namespace taliro {

bool UndoRecorder::CloseBatch() {
  if (--depth_ > 0) return false;
  Commit();
  return true;
}

void UndoRecorder::Clear() {
  step_ = StepRecorder();
  history_.Clear();
}

void UndoRecorder::Commit() {
  if (step_.Empty()) {
    step_ = StepRecorder();
    return;
  }
  history_.Push(step_.Finish(store_.SortedById()));
}

void UndoRecorder::Changing(OperationStore& store) {
  if (step_.OperationsBegun()) return;
  // A command's step may remove many records: its places come from its own holes only, so
  // the holes left before it are closed first.
  if (depth_ > 0) store.Compact();
  step_.BeginOperations(store.Count(), store.Slots(), store.SortedById());
}

size_t UndoRecorder::PlaceOfSlot(size_t slot) const {
  if (depth_ > 0) return step_.PlaceOf(slot);
  // One change on its own: every hole is older than the step.
  return slot - store_.HolesBefore(slot);
}

void UndoRecorder::Removing(size_t slot, Operation& record, bool take) {
  if (step_.IsAppended(slot)) {
    step_.RemoveAppended();
    return;
  }
  step_.Remove(PlaceOfSlot(slot), take ? std::move(record) : Operation(record));
}

void UndoRecorder::Rewriting(size_t slot, const Operation& record, bool markPaid) {
  if (step_.IsAppended(slot))
    step_.RewriteAppended(markPaid);
  else
    step_.Rewrite(PlaceOfSlot(slot), record, markPaid);
}

}  // namespace taliro
