/*
 * Records one command's changes to the list as a difference and keeps the finished steps in two
 * stacks under a byte and count bound. StepRecorder gathers removals, rewrites and appends between
 * BeginOperations and Finish, which sorts them by place, hands the step over and resets the
 * recorder. Places refer to the list before the step, so Compacted must run whenever holes close,
 * or later slots would translate wrongly. UndoHistory then moves each step between its stacks,
 * with bytes_ following it.
 */
#include "model/undo_history.h"

#include <algorithm>
#include <iterator>

namespace taliro {
size_t StepBytesOf(const Operation& op) {
  // Counts the two texts by length, not capacity, so the result is an estimate.
  return sizeof(Operation) + op.descr.size() + op.notes.size();
}

UndoKind HistoryStep::ShownKind() const {
  if (kind != UndoKind::Auto) return kind;
  // A case matches only when a single bit is set: kAppend with kRemove gives 3 and falls to
  // Change, as does kRewrite alone.
  switch (changes) {
    case kPassword:
      return password && password->second.empty() ? UndoKind::RemoveProtection
                                                  : UndoKind::SetProtection;
    case kCategory: return UndoKind::Categories;
    case kCurrency: return UndoKind::Currencies;
    case kAppend: return UndoKind::Add;
    case kRemove: return UndoKind::Delete;
    case kMarkPaid: return UndoKind::MarkPaid;
    default: return UndoKind::Change;
  }
}

// ---------------------------------------------------------------- recording

void StepRecorder::BeginOperations(size_t count, size_t slots, bool sorted) {
  step_.touchesOperations = true;
  step_.countBefore = count;
  step_.sortedBefore = sorted;
  previousSlots_ = slots;
}

size_t StepRecorder::PlaceOf(size_t slot) const {
  // With places 2 and 5 closed, shifted_ is {2, 4}: slot 3 passes one gap and is place 4, slot 4
  // passes two and is place 6.
  const auto passed = std::upper_bound(shifted_.begin(), shifted_.end(), slot) - shifted_.begin();
  return slot + static_cast<size_t>(passed);
}

void StepRecorder::KnowSlots() {
  // Those removed before the holes last closed have none.
  step_.removedSlots.resize(step_.removed.size(), HistoryStep::kNoSlot);
}

void StepRecorder::Remove(size_t place, Operation record, size_t slot) {
  step_.changes |= HistoryStep::kRemove;
  // The list now holds a later value, but undoing must restore the one from before the step.
  // Erasing the entry keeps the place out of rewritten as well.
  if (const auto it = rewritten_.find(place); it != rewritten_.end()) {
    record = std::move(it->second);  // the value before the step
    rewritten_.erase(it);
  }
  step_.bytes += StepBytesOf(record);
  KnowSlots();
  step_.removed.emplace_back(place, std::move(record));
  step_.removedSlots.push_back(slot);
  holes_.push_back(place);
}

bool StepRecorder::RemoveInHole(size_t place, size_t slot) {
  // The hole would keep the rewritten value, so the caller has to use Remove, which finds the
  // earlier one.
  if (rewritten_.count(place) != 0) return false;
  step_.changes |= HistoryStep::kRemove;
  // Only the pair of numbers counts here; the record's own bytes are added when TakeFromHoles
  // moves it into the step.
  step_.bytes += sizeof(decltype(step_.inHoles)::value_type);
  step_.inHoles.emplace_back(static_cast<uint32_t>(place), static_cast<uint32_t>(slot));
  holes_.push_back(place);
  return true;
}

bool StepRecorder::TakeAll(std::vector<Operation>& records) {
  // The last test compares slots with records: a list with holes has more slots than records and
  // is refused.
  if (records.empty() || !step_.removed.empty() || !step_.inHoles.empty() ||
      step_.removedWhole != 0 || !rewritten_.empty() || appendedTotal_ != 0 || !gaps_.empty() ||
      !holes_.empty() || previousSlots_ != records.size())
    return false;
  step_.changes |= HistoryStep::kRemove;
  for (const Operation& record : records) step_.bytes += StepBytesOf(record);
  step_.removedWhole = records.size();
  step_.removedAll = std::move(records);
  records.clear();
  previousSlots_ = 0;  // later appends start at slot 0
  return true;
}

void StepRecorder::Rewrite(size_t place, const Operation& record, bool markPaid) {
  step_.changes |= markPaid ? HistoryStep::kMarkPaid : HistoryStep::kRewrite;
  // emplace leaves an existing entry alone, so a second rewrite neither replaces the oldest value
  // nor adds bytes.
  if (rewritten_.emplace(place, record).second) step_.bytes += StepBytesOf(record);
}

void StepRecorder::RewriteAppended(bool markPaid) {
  step_.changes |= markPaid ? HistoryStep::kMarkPaid : HistoryStep::kRewrite;
}

void StepRecorder::Append(const Operation& record) {
  ++appendedTotal_;
  step_.changes |= HistoryStep::kAppend;
  // The record itself isn't stored, only counted; its bytes stand for the copy the step holds
  // while undone.
  step_.bytes += StepBytesOf(record);
}

void StepRecorder::Compacted() {
  if (!step_.touchesOperations) return;
  // std::merge needs both ranges sorted, and records may be removed in any order.
  if (!std::is_sorted(holes_.begin(), holes_.end())) std::sort(holes_.begin(), holes_.end());
  std::vector<size_t> merged;
  merged.reserve(gaps_.size() + holes_.size());
  std::merge(gaps_.begin(), gaps_.end(), holes_.begin(), holes_.end(), std::back_inserter(merged));
  gaps_ = std::move(merged);
  holes_.clear();
  shifted_.resize(gaps_.size());
  // Subtracting j gives the first slot, after closing, that lies beyond gap j; PlaceOf searches
  // these values, which never fall because the gaps rise.
  for (size_t j = 0; j < gaps_.size(); ++j) shifted_[j] = gaps_[j] - j;
  // Every hole is gone: what was there before the step now takes one slot per record left.
  previousSlots_ = step_.countBefore - gaps_.size() - step_.removedWhole;
}

void StepRecorder::Category(ListEdit<taliro::Category> edit) {
  step_.changes |= HistoryStep::kCategory;
  step_.bytes += sizeof(edit);
  step_.categories.push_back(std::move(edit));
}

void StepRecorder::Currency(ListEdit<taliro::Currency> edit) {
  step_.changes |= HistoryStep::kCurrency;
  step_.bytes += sizeof(edit);
  step_.currencies.push_back(std::move(edit));
}

void StepRecorder::Password(const std::string& before, const std::string& after) {
  step_.changes |= HistoryStep::kPassword;
  // Several changes in one step collapse into one pair: the first former password and the latest
  // new one.
  if (step_.password)
    step_.password->second = after;
  else
    step_.password.emplace(before, after);
}

HistoryStep StepRecorder::Finish(bool sortedAfter) {
  // Only step_ moves out here; rewritten_ and the append counters are still read below, so the
  // reset comes last.
  HistoryStep step = std::move(step_);
  // Deletions in list order (all of them, the marked rows) come sorted already.
  const auto byPlace = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(step.removed.begin(), step.removed.end(), byPlace)) {
    // removedSlots is empty once holes were merged in; otherwise it runs parallel to removed, and
    // both must be reordered alike.
    if (step.removedSlots.empty()) {
      std::sort(step.removed.begin(), step.removed.end(), byPlace);
    } else {
      // Sorts indices rather than records, then applies the one order to both vectors.
      std::vector<size_t> order(step.removed.size());
      for (size_t i = 0; i < order.size(); ++i) order[i] = i;
      std::sort(order.begin(), order.end(), [&step](size_t a, size_t b) {
        return step.removed[a].first < step.removed[b].first;
      });
      std::vector<std::pair<size_t, Operation>> removed;
      std::vector<size_t> slots;
      removed.reserve(order.size());
      slots.reserve(order.size());
      for (const size_t i : order) {
        removed.push_back(std::move(step.removed[i]));
        slots.push_back(step.removedSlots[i]);
      }
      step.removed = std::move(removed);
      step.removedSlots = std::move(slots);
    }
  }
  if (!std::is_sorted(step.inHoles.begin(), step.inHoles.end(), byPlace))
    std::sort(step.inHoles.begin(), step.inHoles.end(), byPlace);
  step.rewritten.reserve(rewritten_.size());
  // The map iterates by rising place, so rewritten comes out sorted.
  for (auto& [place, record] : rewritten_) step.rewritten.emplace_back(place, std::move(record));
  // Records both appended and removed within the step cancel out.
  step.appended = appendedTotal_ - appendedRemoved_;
  step.sortedAfter = sortedAfter;
  *this = StepRecorder();
  return step;
}

// ---------------------------------------------------------------- the stacks

void UndoHistory::Push(HistoryStep step) {
  // The redo steps' bytes must leave the total before they are dropped.
  for (const HistoryStep& s : redo_) bytes_ -= s.bytes;
  redo_.clear();
  bytes_ += step.bytes;
  undo_.push_back(std::move(step));
  Trim();
}

void UndoHistory::Trim() {
  // bytes_ includes the redo stack, but only undo steps are dropped. A lone step of 80 MiB stays
  // although the bound is 64 MiB.
  while (undo_.size() > kMaxSteps || (bytes_ > kMaxBytes && undo_.size() > 1)) {
    bytes_ -= undo_.front().bytes;
    undo_.pop_front();
  }
}

void UndoHistory::Refit() {
  // Steps may have grown since they were pushed, so the sum is rebuilt rather than adjusted.
  bytes_ = 0;
  for (const HistoryStep& s : undo_) bytes_ += s.bytes;
  for (const HistoryStep& s : redo_) bytes_ += s.bytes;
  Trim();
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

HistoryStep UndoHistory::TakeUndo() {
  // Needs CanUndo(), since back() on an empty deque is undefined. Until Undone returns the step,
  // it counts in neither stack.
  HistoryStep step = std::move(undo_.back());
  undo_.pop_back();
  bytes_ -= step.bytes;
  return step;
}

void UndoHistory::Undone(HistoryStep step) {
  bytes_ += step.bytes;
  redo_.push_back(std::move(step));
}

HistoryStep UndoHistory::TakeRedo() {
  // Needs CanRedo(), for the same reason.
  HistoryStep step = std::move(redo_.back());
  redo_.pop_back();
  bytes_ -= step.bytes;
  return step;
}

void UndoHistory::Redone(HistoryStep step) {
  bytes_ += step.bytes;
  undo_.push_back(std::move(step));
}

}  // namespace taliro
