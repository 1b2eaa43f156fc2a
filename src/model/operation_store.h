#pragma once
// The document's operation list and what keeps it fast: deletions leave holes that are closed
// only by an explicit Compact or once they outgrow the live records (so deleting many records
// one by one stays linear, deleting one and undoing that moves no other record, and reading
// the list never moves a record), and look-ups by id and the duplicate test use indexes built
// when first needed. The store tells a listener about each change, which is how the undo
// history learns what a change did.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/built_once.h"
#include "model/records.h"

namespace taliro {

class OperationStore;
struct HistoryStep;

// What the store tells about its changes, each before the list is touched.
class OperationChanges {
 public:
  virtual ~OperationChanges() = default;
  // First thing of every change; the listener may close the holes here.
  virtual void Changing(OperationStore& store) = 0;
  virtual void Appending(const Operation& record) = 0;
  // Every record goes at once: the listener may take the whole list (true; records is left
  // empty), or it is told RemovingAll and then Removing for each slot.
  virtual bool TakingAll(std::vector<Operation>& records) {
    (void)records;
    return false;
  }
  virtual void RemovingAll(size_t count) = 0;
  // The record at this slot is about to go; with take the listener may move it out.
  virtual void Removing(size_t slot, Operation& record, bool take) = 0;
  virtual void Rewriting(size_t slot, const Operation& record, bool markPaid) = 0;
  // The record at this slot is about to go and leave a hole: the listener may leave it there,
  // to take it with HoleAt before the holes close, or move it out.
  virtual void RemovingInPlace(size_t slot, Operation& record) { Removing(slot, record, true); }
  // The holes are about to close.
  virtual void Compacting(OperationStore& store) { (void)store; }
  // The holes were closed: slots after a hole now hold other records.
  virtual void Compacted() = 0;
};

// A short account of the latest changes, for a list on display that follows them instead of
// reading every record again.
struct RecordChange {
  // kClosed: the holes were closed, each hole told with its slot, in rising order; every slot
  // after a hole moved down by the holes before it.
  // kOpened: records were put back between others, each told with the slot it takes, in rising
  // order, before them; every slot from there on moved up by one.
  enum Kind : uint8_t { kAppended, kRemoved, kRewritten, kClosed, kOpened };
  Kind kind = kAppended;
  size_t slot = 0;
  Operation before;  // removed and rewritten: the record before the change, without its texts
};

class ChangeJournal {
 public:
  // Names the present moment.
  uint64_t Now() const { return next_; }
  // The changes since that moment, in order (count of them); null when they are not all known:
  // too many, or one that moved records to other places (but for closing a few holes) or
  // replaced the list.
  const RecordChange* Since(uint64_t moment, size_t& count) const;
  // How many changes were recorded so far, breaks not counted: the same count at two moments
  // means no record changed in between, even when the journal cannot tell what else did.
  uint64_t Told() const { return told_; }

  void Record(RecordChange::Kind kind, size_t slot, const Operation* before);
  // What happened now is not told.
  void Break();

 private:
  static constexpr size_t kKept = 256;
  std::vector<RecordChange> changes_;
  uint64_t first_ = 0;  // the moment of changes_[0]
  uint64_t next_ = 0;
  uint64_t brokenAt_ = 0;
  uint64_t told_ = 0;
};

// The live records in list order; holes are skipped. Valid until the next change.
class OperationRange {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Operation;
    using difference_type = std::ptrdiff_t;
    using pointer = const Operation*;
    using reference = const Operation&;

    Iterator() = default;
    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    Iterator& operator++() {
      ++at_;
      SkipHoles();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }
    // The record's slot in the store (see CTaliroDoc::OperationAt).
    size_t Slot() const { return static_cast<size_t>(at_ - first_); }

   private:
    friend class OperationRange;
    Iterator(const Operation* first, const Operation* at, const Operation* end,
             const std::vector<bool>* dead)
        : first_(first), at_(at), end_(end), dead_(dead) {
      SkipHoles();
    }
    void SkipHoles() {
      if (dead_ == nullptr) return;
      while (at_ != end_ && (*dead_)[Slot()]) ++at_;
    }

    const Operation* first_ = nullptr;
    const Operation* at_ = nullptr;
    const Operation* end_ = nullptr;
    const std::vector<bool>* dead_ = nullptr;  // null while there are no holes
  };
  using iterator = Iterator;
  using const_iterator = Iterator;
  using value_type = Operation;

  Iterator begin() const { return Iterator(first(), first(), last(), dead_); }
  Iterator end() const { return Iterator(first(), last(), last(), nullptr); }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The i-th live record: direct without holes, a walk with them.
  const Operation& operator[](size_t i) const;
  const Operation& front() const { return *begin(); }
  const Operation& back() const;

 private:
  friend class OperationStore;
  OperationRange(const std::vector<Operation>& records, const std::vector<bool>* dead, size_t count)
      : records_(&records), dead_(dead), count_(count) {}
  const Operation* first() const { return records_->data(); }
  const Operation* last() const { return records_->data() + records_->size(); }

  const std::vector<Operation>* records_;
  const std::vector<bool>* dead_;
  size_t count_;
};

class OperationStore {
 public:
  // Works on the document's list, which lives with the rest of the file's contents.
  explicit OperationStore(std::vector<Operation>& records) : records_(records) {}
  OperationStore(const OperationStore&) = delete;
  OperationStore& operator=(const OperationStore&) = delete;

  void SetListener(OperationChanges* listener) { listener_ = listener; }
  // After the list was replaced whole (a document loaded): no holes, no indexes.
  void Reset();

  OperationRange Live() const;
  size_t Count() const { return records_.size() - deadCount_; }
  size_t Slots() const { return records_.size(); }
  bool HasHoles() const { return deadCount_ != 0; }
  // Null for a hole and past the end.
  const Operation* AtSlot(size_t slot) const;
  // What a hole keeps, for the listener that left a record there.
  Operation& HoleAt(size_t slot) { return records_[slot]; }
  // Changes whenever a slot may come to hold another record (holes closed, the list emptied
  // or replaced, records removed or put back by an undo or redo, a record appended at the
  // place of an undone one); rewriting in place or deleting (a hole) keeps it. Never restarts,
  // not even for another document.
  uint64_t PlacesCount() const { return placesCount_; }
  bool SortedById() const { return sortedById_; }
  const ChangeJournal& Changes() const { return journal_; }
  // A change the journal cannot tell (of something else the list on display depends on).
  void BreakJournal() { journal_.Break(); }
  // The first live record with the id.
  std::optional<size_t> SlotOf(int32_t id) const;
  const Operation* Find(int32_t id) const;
  bool IsDuplicate(const Operation& op) const;
  // Live slots have places: holes before this slot.
  size_t HolesBefore(size_t slot) const;

  // --- changes; each one tells the listener first
  void Append(Operation record);
  // Room for more records; nothing changes that a caller sees.
  void Reserve(size_t more) {
    if (records_.capacity() - records_.size() < more) records_.reserve(records_.size() + more);
  }
  // Every field of the record with values.id; false when there is none.
  bool Rewrite(Operation values);
  bool MarkPaid(int32_t id, DateTime now);
  bool Remove(int32_t id);
  void RemoveAll();
  // The last record's lastModified; false when the last slot is a hole or there is none.
  bool SetLastModifiedOfLast(DateTime lastModified);
  // Closes the holes.
  void Compact();
  // Applies a step of the undo history backwards or forwards; false when it does not fit.
  // Records removed by the step go back into their holes while those are open (they may
  // still hold them), and removing them again leaves them in holes: neither moves the records
  // after them. Otherwise the holes are closed first.
  bool Replay(HistoryStep& step, bool back);

 private:
  void Changing();
  void EraseSlot(size_t slot);
  void MarkDead(size_t slot);
  bool ReplayInPlace(HistoryStep& step, bool back);
  // The slot of the live record at this place.
  size_t SlotOfPlace(size_t place) const;
  void BuildHoleTree() const;
  void PopSlot();
  void InvalidateIndexes();
  void BuildDuplicateIndex() const;
  static uint64_t DuplicateKey(const Operation& op);

  std::vector<Operation>& records_;
  OperationChanges* listener_ = nullptr;
  std::vector<bool> dead_;  // empty while there are no holes
  size_t deadCount_ = 0;
  uint64_t placesCount_ = 0;
  // Slots up to here held records since the places count last changed: a record appended
  // below it takes a place that held another one (an undone append).
  size_t placesHeld_ = 0;
  ChangeJournal journal_;
  // Files written by the program hold ids in rising order: then a binary search finds a
  // record. Any other file falls back to a hash index.
  bool sortedById_ = true;

  // Caches, built when first needed (by any of the threads reading); none changes what a
  // caller sees.
  BuiltOnce idIndexBuilt_;
  mutable bool idsRepeat_ = false;
  mutable std::unordered_map<int32_t, uint32_t> idIndex_;  // id -> first live slot
  BuiltOnce dupIndexBuilt_;
  mutable std::unordered_multimap<uint64_t, uint32_t> dupIndex_;  // over live slots
  // Holes before each slot (a Fenwick tree), for the place of a record in a list with holes;
  // built when first asked and kept up by each change until the holes are closed.
  BuiltOnce holeTreeBuilt_;
  mutable std::vector<uint32_t> holeTree_;
  // While there are only a few holes, their slots in rising order answer the same without the
  // tree, which would take a pass over every slot to build.
  static constexpr size_t kFewHoles = 64;
  bool fewHolesKnown_ = true;
  std::vector<size_t> fewHoles_;
  void HoleOpened(size_t slot);
  void HoleGone(size_t slot);
  void NoHoles();
};

}  // namespace taliro
