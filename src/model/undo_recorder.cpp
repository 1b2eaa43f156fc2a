#include "model/undo_recorder.h"

#include <algorithm>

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
  if (step_.OperationsBegun()) {
    // Telling its own holes from the older ones costs the step more with each: many of them,
    // and every hole is closed (the step then counts its removals as places).
    constexpr size_t kOwnHoles = 64;
    if (olderHoles_ && ownHoles_.size() >= kOwnHoles) store.Compact();
    return;
  }
  // Holes older than a command's step stay open: deleting one record moves no other.
  olderHoles_ = depth_ > 0 && store.HasHoles();
  ownHoles_.clear();
  step_.BeginOperations(store.Count(), store.Slots(), store.SortedById());
}

size_t UndoRecorder::PlaceOfSlot(size_t slot) const {
  if (depth_ > 0 && !olderHoles_) return step_.PlaceOf(slot);
  // Holes older than the step were no places before it; its own were.
  const auto own = static_cast<size_t>(std::lower_bound(ownHoles_.begin(), ownHoles_.end(), slot) -
                                       ownHoles_.begin());
  return slot - (store_.HolesBefore(slot) - own);
}

void UndoRecorder::Removing(size_t slot, Operation& record, bool take) {
  if (step_.IsAppended(slot)) {
    step_.RemoveAppended();
    return;
  }
  step_.Remove(PlaceOfSlot(slot), take ? std::move(record) : Operation(record));
  if (olderHoles_)
    ownHoles_.insert(std::upper_bound(ownHoles_.begin(), ownHoles_.end(), slot), slot);
}

void UndoRecorder::RemovingInPlace(size_t slot, Operation& record) {
  if (step_.IsAppended(slot)) {
    step_.RemoveAppended();
    return;
  }
  // The record stays in its hole: deleting half a million records copies none of them.
  const size_t place = PlaceOfSlot(slot);
  if (!step_.RemoveInHole(place, slot)) step_.Remove(place, std::move(record), slot);
  if (olderHoles_)
    ownHoles_.insert(std::upper_bound(ownHoles_.begin(), ownHoles_.end(), slot), slot);
}

void UndoRecorder::Compacting(OperationStore& store) {
  // The records in holes go to their steps, and every slot a step knew moves.
  const auto hole = [&store](size_t slot) -> Operation& { return store.HoleAt(slot); };
  step_.TakeFromHoles(hole);
  bool took = false;
  for (HistoryStep& step : history_.DoneSteps()) {
    took = took || !step.inHoles.empty();
    StepRecorder::TakeFromHoles(step, hole);
  }
  for (HistoryStep& step : history_.UndoneSteps()) StepRecorder::ForgetSlots(step);
  // What they took counts in the history's bound from now on.
  if (took) history_.Refit();
}

void UndoRecorder::Rewriting(size_t slot, const Operation& record, bool markPaid) {
  if (step_.IsAppended(slot))
    step_.RewriteAppended(markPaid);
  else
    step_.Rewrite(PlaceOfSlot(slot), record, markPaid);
}

}  // namespace taliro
