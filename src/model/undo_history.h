#pragma once
// What the document keeps to take its changes back and do them again. One step holds what one
// command changed; the undo recorder (undo_recorder.h) records every change into the step
// that is open (see ChangeBatch in taliro_doc.h), and the store and the catalogue apply a step
// backwards or forwards. Nothing here knows the document: these are the step's contents and
// the two stacks with their bounds.
//
// A step of the operation list is kept as a difference between the list before the step and
// the list after it, not as a replay of its calls: the records it removed with their places
// in the list before, the records it rewrote with their former values, and how many records
// it appended (the document only ever appends). Undoing puts the removed records back at
// their places in one pass, swaps the rewritten values back and cuts the appended ones off the
// end; redoing does the opposite. The identifier counters are never part of a step: an id
// once issued is never issued again, whatever is undone.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/records.h"

namespace taliro {

// What a record takes in a step, roughly, for the history's bound.
size_t StepBytesOf(const Operation& op);

// What a step did, for the menu's words. Auto: told by what the step holds.
enum class UndoKind {
  Auto,
  Add,
  Change,
  Delete,
  MarkPaid,
  Import,
  StatementImport,
  Categories,
  Currencies,
  SetProtection,
  RemoveProtection,
  PlanPosting,
  Merge,
};

// One change of a short list (categories, currencies) at a place: an insertion has no
// before, a removal no after.
template <class T>
struct ListEdit {
  size_t index = 0;
  std::optional<T> before;
  std::optional<T> after;
};

struct HistoryStep {
  UndoKind kind = UndoKind::Auto;  // as told by the command, or Auto

  // --- the operation list, as a difference (see the top of this file)
  bool touchesOperations = false;
  size_t countBefore = 0;  // records in the list before the step
  bool sortedBefore = true;
  bool sortedAfter = true;
  // Place in the list before the step, and the record; sorted by place. Hold the records
  // before the step while the step is done, and the same slots sit empty while it is undone.
  std::vector<std::pair<size_t, Operation>> removed;
  // While the step is done, removed records may stay in the holes they left in the operation
  // store instead (no copy of a large deletion): their places, as in removed, and their slots,
  // sorted by place. The store hands them over into removed before it closes its holes. While
  // the step is undone the same slots hold them again.
  // (In 32 bits: the records are counted in an int32_t.)
  std::vector<std::pair<uint32_t, uint32_t>> inHoles;
  // The slots of the records of removed, in its order, while known (else empty or kNoSlot).
  static constexpr size_t kNoSlot = SIZE_MAX;
  std::vector<size_t> removedSlots;
  size_t RemovedCount() const { return removed.size() + inHoles.size(); }
  // A step that began by removing every record holds the whole list instead, moved as it was
  // (the same sides as removed): removedWhole records, none of them in removed.
  std::vector<Operation> removedAll;
  size_t removedWhole = 0;
  // Place in the list before the step, and the value on the other side of the step: the
  // former one while done, the later one while undone. Sorted by place.
  std::vector<std::pair<size_t, Operation>> rewritten;
  size_t appended = 0;
  std::vector<Operation> appendedRecords;  // only while undone

  // --- the short lists and the password, in the order the changes happened
  std::vector<ListEdit<Category>> categories;
  std::vector<ListEdit<Currency>> currencies;
  std::optional<std::pair<std::string, std::string>> password;  // before, after

  // What kinds of change happened (bits of HistoryStep::Change), for Auto.
  enum Change : unsigned {
    kAppend = 1,
    kRemove = 2,
    kRewrite = 4,
    kMarkPaid = 8,
    kCategory = 16,
    kCurrency = 32,
    kPassword = 64,
  };
  unsigned changes = 0;
  size_t bytes = 0;  // what the step holds, roughly, for the history's bound

  bool Empty() const { return changes == 0; }
  // The kind the menu names: the command's, or what the changes say.
  UndoKind ShownKind() const;
};

// The bookkeeping of the step being recorded. The operation store keeps deleted records as
// holes until it compacts; a slot of the list is therefore not a place in it. The recorder
// turns slots into places in the list before the step.
class StepRecorder {
 public:
  // At the first change of the list in the step: its live records and whether their ids rise,
  // and how many slots it takes (holes included).
  void BeginOperations(size_t count, size_t slots, bool sorted);
  bool OperationsBegun() const { return step_.touchesOperations; }

  // Records of the step's own appending come after every slot that was there before it.
  bool IsAppended(size_t slot) const { return slot >= previousSlots_; }
  // The place in the list before the step of the record at this slot, for a step that began
  // on a list without holes (a command's step; see ChangeBatch).
  size_t PlaceOf(size_t slot) const;

  // The record at this place is removed: its value before the step, moved in; slot is the one
  // it leaves, or kNoSlot.
  void Remove(size_t place, Operation record, size_t slot = HistoryStep::kNoSlot);
  // The same with the record left in its hole at this slot; false (nothing recorded) when the
  // step holds an earlier value of it.
  bool RemoveInHole(size_t place, size_t slot);
  // Before the holes close, on a step that is done: every record left in a hole is moved
  // into removed.
  template <typename Hole>
  void TakeFromHoles(Hole hole) {
    TakeFromHoles(step_, hole);
  }
  template <typename Hole>
  static void TakeFromHoles(HistoryStep& step, Hole hole) {
    MergeHoles(step, [&step, &hole](size_t slot) {
      Operation record = std::move(hole(slot));
      step.bytes += StepBytesOf(record);
      return record;
    });
  }
  // The same on a step that is undone: its records are in the list, only their places count.
  static void ForgetSlots(HistoryStep& step) {
    MergeHoles(step, [](size_t) { return Operation(); });
  }
  void RemoveAppended() { ++appendedRemoved_; }
  // Every record of the list at once, taken whole; false (nothing taken) unless nothing of the
  // list changed yet in this step.
  bool TakeAll(std::vector<Operation>& records);
  // Before removing this many more (every record at once).
  void ReserveRemovals(size_t more) {
    step_.removed.reserve(step_.removed.size() + more);
    step_.removedSlots.reserve(step_.removed.size() + more);
    holes_.reserve(holes_.size() + more);
  }
  // The record at this place is about to be rewritten: its value now (kept the first time only).
  void Rewrite(size_t place, const Operation& record, bool markPaid);
  void RewriteAppended(bool markPaid);
  void Append(const Operation& record);
  // The document closed the holes of the list.
  void Compacted();

  void Category(ListEdit<taliro::Category> edit);
  void Currency(ListEdit<taliro::Currency> edit);
  void Password(const std::string& before, const std::string& after);
  // The first kind a command names wins.
  void SetKind(UndoKind kind) {
    if (step_.kind == UndoKind::Auto) step_.kind = kind;
  }
  bool Empty() const { return step_.Empty(); }

  // The step as it stands; the recorder is empty again.
  HistoryStep Finish(bool sortedAfter);

 private:
  void KnowSlots();
  template <typename Take>
  static void MergeHoles(HistoryStep& step, Take take) {
    step.removedSlots.clear();
    if (step.inHoles.empty()) return;
    if (step.removed.empty() || step.removed.back().first < step.inHoles.front().first) {
      // All after those held (deletions in list order): no merge.
      step.removed.reserve(step.RemovedCount());
      for (const auto& [place, slot] : step.inHoles) step.removed.emplace_back(place, take(slot));
      step.inHoles.clear();
      step.inHoles.shrink_to_fit();
      return;
    }
    std::vector<std::pair<size_t, Operation>> removed;
    removed.reserve(step.RemovedCount());
    auto held = step.removed.begin();
    for (const auto& [place, slot] : step.inHoles) {
      for (; held != step.removed.end() && held->first < place; ++held)
        removed.push_back(std::move(*held));
      removed.emplace_back(place, take(slot));
    }
    for (; held != step.removed.end(); ++held) removed.push_back(std::move(*held));
    step.removed = std::move(removed);
    step.inHoles.clear();
    step.inHoles.shrink_to_fit();
  }

  HistoryStep step_;
  size_t previousSlots_ = 0;  // slots of the records there before the step (live or holes)
  // Places whose records this step removed and whose holes have been closed since, sorted, and
  // for each j, gaps_[j] - j: slot s then holds place s + (how many of these are at most s).
  std::vector<size_t> gaps_;
  std::vector<size_t> shifted_;
  std::vector<size_t> holes_;  // places removed since the holes were last closed
  std::map<size_t, Operation> rewritten_;
  size_t appendedTotal_ = 0;
  size_t appendedRemoved_ = 0;
};

// The two stacks. A new step empties the redo stack; the oldest steps go first when there
// are more than kMaxSteps or they hold more than kMaxBytes, but the newest always stays.
class UndoHistory {
 public:
  static constexpr size_t kMaxSteps = 100;
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  void Push(HistoryStep step);
  void Clear();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  UndoKind NextUndo() const { return undo_.empty() ? UndoKind::Auto : undo_.back().ShownKind(); }
  UndoKind NextRedo() const { return redo_.empty() ? UndoKind::Auto : redo_.back().ShownKind(); }
  size_t UndoCount() const { return undo_.size(); }
  size_t Bytes() const { return bytes_; }

  // Oldest first. After changing what the steps hold, Refit counts their bytes again and
  // keeps the bounds.
  std::deque<HistoryStep>& DoneSteps() { return undo_; }
  std::deque<HistoryStep>& UndoneSteps() { return redo_; }
  void Refit();
  // The step to undo, moved out; the document applies it and hands it back with Undone.
  HistoryStep TakeUndo();
  void Undone(HistoryStep step);
  HistoryStep TakeRedo();
  void Redone(HistoryStep step);

 private:
  void Trim();

  std::deque<HistoryStep> undo_;
  std::deque<HistoryStep> redo_;
  size_t bytes_ = 0;  // of both stacks
};

}  // namespace taliro
