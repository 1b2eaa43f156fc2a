// The document's side of the undo history: what each change records, and undoing and redoing
// a step. The step's contents and the stacks are undo_history.*.
#include <algorithm>
#include <iterator>

#include "model/taliro_doc.h"

namespace taliro {
namespace {

size_t LowBit(size_t i) { return i & (~i + 1); }

// Undoing walks the edits backwards and puts each one's before in place; redoing walks them
// forwards and puts each one's after. False when an edit does not fit the list (it cannot
// happen while every change is recorded; the history is dropped then).
template <class T>
bool ReplayList(std::vector<T>& list, const std::vector<ListEdit<T>>& edits, bool back) {
  const auto one = [&list](const ListEdit<T>& e, const std::optional<T>& from,
                           const std::optional<T>& to) {
    if (!from) {  // to be inserted
      if (e.index > list.size()) return false;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(e.index), *to);
    } else {
      if (e.index >= list.size()) return false;
      if (to)
        list[e.index] = *to;
      else
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(e.index));
    }
    return true;
  };
  if (back) {
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
      if (!one(*it, it->after, it->before)) return false;
  } else {
    for (const ListEdit<T>& e : edits)
      if (!one(e, e.before, e.after)) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- recording

bool CTaliroDoc::BeginOperationStep() {
  if (recorder_.OperationsBegun()) return false;
  // A command's step may remove many records: its places come from its own holes only, so
  // the holes left before it are closed first (the view's refresh has usually done so).
  bool moved = false;
  if (batchDepth_ > 0 && deadCount_ != 0) {
    CompactOperations();
    moved = true;
  }
  recorder_.BeginOperations(static_cast<size_t>(GetOperationCount()), data_.operations.size(),
                            opsSortedById_);
  return moved;
}

size_t CTaliroDoc::PlaceOfSlot(size_t slot) const {
  if (batchDepth_ > 0) return recorder_.PlaceOf(slot);
  // One change on its own: every hole is older than the step.
  return deadCount_ == 0 ? slot : slot - HolesBefore(slot);
}

size_t CTaliroDoc::HolesBefore(size_t slot) const {
  const size_t n = data_.operations.size();
  if (holeTree_.empty()) {
    // Built in one pass, then kept up by each deletion until the holes are closed: deleting
    // records one by one outside a batch stays near linear.
    holeTree_.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
      if (deadOps_[i - 1]) ++holeTree_[i];
      if (const size_t up = i + LowBit(i); up <= n) holeTree_[up] += holeTree_[i];
    }
  }
  size_t count = 0;
  for (size_t i = slot; i > 0; i -= LowBit(i)) count += holeTree_[i];
  return count;
}

void CTaliroDoc::RecordRemoval(size_t slot, bool take) {
  if (recorder_.IsAppended(slot)) {
    recorder_.RemoveAppended();
    return;
  }
  Operation& op = data_.operations[slot];
  recorder_.Remove(PlaceOfSlot(slot), take ? std::move(op) : Operation(op));
}

void CTaliroDoc::RecordRewrite(size_t slot, bool markPaid) {
  if (recorder_.IsAppended(slot))
    recorder_.RewriteAppended(markPaid);
  else
    recorder_.Rewrite(PlaceOfSlot(slot), data_.operations[slot], markPaid);
}

void CTaliroDoc::CommitStep() {
  if (recorder_.Empty()) {
    recorder_ = StepRecorder();
    return;
  }
  history_.Push(recorder_.Finish(opsSortedById_));
}

// ---------------------------------------------------------------- undo and redo

bool CTaliroDoc::Replay(bool back) {
  if (batchDepth_ > 0 || !(back ? history_.CanUndo() : history_.CanRedo())) return false;
  CompactOperations();
  HistoryStep step = back ? history_.TakeUndo() : history_.TakeRedo();
  bool fits = ReplayOperations(step, back);
  fits = fits && ReplayList(data_.categories, step.categories, back);
  categoryIndexValid_ = false;
  fits = fits && ReplayList(data_.currencies, step.currencies, back);
  currencyIndexValid_ = false;
  if (step.password) {
    data_.password = back ? step.password->first : step.password->second;
    if (!data_.password.empty()) unlocked_ = 1;
  }
  if (!fits)
    history_.Clear();
  else if (back)
    history_.Undone(std::move(step));
  else
    history_.Redone(std::move(step));
  MarkAndAutoSave();
  return fits;
}

bool CTaliroDoc::ReplayOperations(HistoryStep& step, bool back) {
  if (!step.touchesOperations) return true;
  std::vector<Operation>& ops = data_.operations;
  const size_t before = step.countBefore;
  const size_t after = before - step.removed.size() + step.appended;
  if (ops.size() != (back ? after : before)) return false;

  if (back) {
    // The appended records come off the end, kept for the redo.
    const auto firstAppended = ops.end() - static_cast<std::ptrdiff_t>(step.appended);
    step.appendedRecords.assign(std::make_move_iterator(firstAppended),
                                std::make_move_iterator(ops.end()));
    ops.erase(firstAppended, ops.end());
    // The removed ones go back to their places, in one pass from the end.
    size_t read = ops.size();
    ops.resize(before);
    size_t write = before;
    for (auto it = step.removed.rbegin(); it != step.removed.rend(); ++it) {
      const size_t kept = write - it->first - 1;  // records after this place
      std::move_backward(ops.begin() + static_cast<std::ptrdiff_t>(read - kept),
                         ops.begin() + static_cast<std::ptrdiff_t>(read),
                         ops.begin() + static_cast<std::ptrdiff_t>(write));
      read -= kept;
      write -= kept + 1;
      ops[write] = std::move(it->second);
    }
    for (auto& [place, value] : step.rewritten) std::swap(ops[place], value);
  } else {
    for (auto& [place, value] : step.rewritten) std::swap(ops[place], value);
    if (!step.removed.empty()) {
      size_t write = step.removed.front().first;
      auto next = step.removed.begin();
      for (size_t read = write; read < ops.size(); ++read) {
        if (next != step.removed.end() && next->first == read) {
          (next++)->second = std::move(ops[read]);
          continue;
        }
        if (write != read) ops[write] = std::move(ops[read]);
        ++write;
      }
      ops.resize(write);
    }
    std::move(step.appendedRecords.begin(), step.appendedRecords.end(), std::back_inserter(ops));
    step.appendedRecords.clear();
  }
  opsSortedById_ = back ? step.sortedBefore : step.sortedAfter;
  ++placesCount_;  // records moved to other places
  holeTree_.clear();
  InvalidateOperationIndexes();
  return true;
}

}  // namespace taliro
