/*
 * Holds the operations in one vector and removes a record by marking its slot as a hole, so the
 * other records keep their slots until Compact closes the holes. A slot is an index into the
 * vector, a place is an index among the live records, and HolesBefore and SlotOfPlace deal with
 * the difference. A change first calls Changing, then tells the journal and the listener while the
 * old values are still there, and only then writes. The id and duplicate indexes are built when
 * first needed and dropped when they no longer fit. Replay undoes or redoes a step, in place where
 * it can.
 */
#include "model/operation_store.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

#include "model/undo_history.h"

namespace taliro {
namespace {

// The lowest set bit, 4 for 12. In the hole tree, node i counts the holes among the LowBit(i)
// slots that end at slot i - 1.
size_t LowBit(size_t i) { return i & (~i + 1); }

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h;
}

uint64_t HashDouble(double d) {
  if (d == 0.0) return 0;  // -0.0 equals 0.0
  return std::bit_cast<uint64_t>(d);
}

// Dates outside the calendar range all read as zeros and so count as the same day. DuplicateKey
// hashes the same three parts, which keeps equal days on equal keys.
bool SameDay(const DateTime& a, const DateTime& b) {
  const CivilTime x = a.Civil();
  const CivilTime y = b.Civil();
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

}  // namespace

// ---------------------------------------------------------------- the range

const Operation& OperationRange::operator[](size_t i) const {
  // Without holes the index is the slot itself; with holes it counts live records, so it is
  // reached by stepping from the first one.
  if (dead_ == nullptr) return (*records_)[i];
  Iterator it = begin();
  std::advance(it, static_cast<std::ptrdiff_t>(i));
  return *it;
}

// Needs at least one live record: the walk back over the holes has no other stop.
const Operation& OperationRange::back() const {
  size_t slot = records_->size() - 1;
  if (dead_ != nullptr)
    while ((*dead_)[slot]) --slot;
  return (*records_)[slot];
}

// ---------------------------------------------------------------- the journal

const RecordChange* ChangeJournal::Since(uint64_t moment, size_t& count) const {
  // A null result means the changes since that moment cannot be told and the caller must read
  // everything again. With first_ 5 and next_ 8, moment 6 gives two changes starting at index 1;
  // moment 8 gives a count of 0 and a pointer that is not null.
  if (moment < brokenAt_ || moment < first_ || moment > next_) return nullptr;
  count = static_cast<size_t>(next_ - moment);
  return changes_.data() + (moment - first_);
}

void ChangeJournal::Record(RecordChange::Kind kind, size_t slot, const Operation* before) {
  // The older half goes: a list that has not looked since then reads every record again.
  if (changes_.size() == kKept) {
    changes_.erase(changes_.begin(), changes_.begin() + kKept / 2);
    // first_ is the moment of the oldest change kept, and Since subtracts it to get an index, so
    // it must advance by as many as were erased.
    first_ += kKept / 2;
  }
  RecordChange& change = changes_.emplace_back();
  change.kind = kind;
  change.slot = slot;
  // Only the fields copied here are known of the old record. Texts such as descr and notes stay
  // empty in before, so a reader must not compare them.
  if (before != nullptr) {
    Operation& b = change.before;
    b.id = before->id;
    b.date = before->date;
    b.type = before->type;
    b.categoryId = before->categoryId;
    b.sum = before->sum;
    b.currencyId = before->currencyId;
    b.sumBGL = before->sumBGL;
    b.lastModified = before->lastModified;
    b.paid = before->paid;
    b.masterOpId = before->masterOpId;
  }
  ++next_;
  ++told_;
}

void ChangeJournal::Break() {
  changes_.clear();
  // The counter goes up before it is copied, so even a reader that was up to date now holds a
  // moment below brokenAt_ and gets null from Since.
  first_ = brokenAt_ = ++next_;
}

// ---------------------------------------------------------------- reading

OperationRange OperationStore::Live() const {
  return OperationRange(records_, deadCount_ != 0 ? &dead_ : nullptr, Count());
}

const Operation* OperationStore::AtSlot(size_t slot) const {
  if (slot >= records_.size()) return nullptr;
  // dead_ may be empty while there are no holes, so the count has to be tested before the flag is
  // read.
  if (deadCount_ != 0 && dead_[slot]) return nullptr;
  return &records_[slot];
}

std::optional<size_t> OperationStore::SlotOf(int32_t id) const {
  const auto& ops = records_;
  // The binary search also runs over the holes, which is why a removed record must keep its id.
  // Here ids strictly increase, so one match is the only one.
  if (sortedById_) {
    const auto it = std::lower_bound(ops.begin(), ops.end(), id,
                                     [](const Operation& op, int32_t v) { return op.id < v; });
    if (it == ops.end() || it->id != id) return std::nullopt;
    const auto slot = static_cast<size_t>(it - ops.begin());
    if (deadCount_ != 0 && dead_[slot]) return std::nullopt;
    return slot;
  }
  idIndexBuilt_.Ensure([&] {
    idIndex_.clear();
    idIndex_.reserve(ops.size());
    idsRepeat_ = false;
    for (size_t i = 0; i < ops.size(); ++i) {
      if (deadCount_ != 0 && dead_[i]) continue;
      // emplace leaves an existing entry alone, so of several live records with one id the
      // earliest answers. The flag tells EraseSlot that erasing the entry would hide the later
      // ones.
      if (!idIndex_.emplace(ops[i].id, static_cast<uint32_t>(i)).second) idsRepeat_ = true;
    }
  });
  const auto it = idIndex_.find(id);
  if (it == idIndex_.end()) return std::nullopt;
  return it->second;
}

const Operation* OperationStore::Find(int32_t id) const {
  const auto slot = SlotOf(id);
  return slot ? &records_[*slot] : nullptr;
}

// Hashes the fields that IsDuplicate compares, and no others; a field added to one must be added
// to the other. The date counts by its day alone: 5 March 2024 at any hour starts as 20240305.
uint64_t OperationStore::DuplicateKey(const Operation& op) {
  const CivilTime c = op.date.Civil();
  uint64_t h = static_cast<uint64_t>(c.year) * 10000 + static_cast<uint64_t>(c.month) * 100 +
               static_cast<uint64_t>(c.day);
  h = Mix(h, std::hash<Text>{}(op.descr));
  h = Mix(h, static_cast<uint32_t>(op.type));
  h = Mix(h, HashDouble(op.sum));
  h = Mix(h, static_cast<uint32_t>(op.currencyId));
  h = Mix(h, HashDouble(op.sumBGL));
  h = Mix(h, std::hash<Text>{}(op.notes));
  return h;
}

void OperationStore::BuildDuplicateIndex() const {
  dupIndex_.clear();
  dupIndex_.reserve(Count());
  for (size_t i = 0; i < records_.size(); ++i)
    if (deadCount_ == 0 || !dead_[i])
      dupIndex_.emplace(DuplicateKey(records_[i]), static_cast<uint32_t>(i));
}

bool OperationStore::IsDuplicate(const Operation& op) const {
  dupIndexBuilt_.Ensure([this] { BuildDuplicateIndex(); });
  const auto [first, last] = dupIndex_.equal_range(DuplicateKey(op));
  // Different operations can share a key, so each candidate is compared field by field. Id,
  // category, paid state and time of day do not matter.
  for (auto it = first; it != last; ++it) {
    const Operation& r = records_[it->second];
    if (SameDay(r.date, op.date) && r.descr == op.descr && r.type == op.type && r.sum == op.sum &&
        r.currencyId == op.currencyId && r.sumBGL == op.sumBGL && r.notes == op.notes)
      return true;
  }
  return false;
}

// Builds the Fenwick tree in one pass: each node, complete when reached, adds its count to the
// next node that covers it. With four slots and holes at 1 and 2, nodes 1 to 4 hold 0, 1, 1, 2.
void OperationStore::BuildHoleTree() const {
  const size_t n = records_.size();
  holeTree_.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    if (dead_[i - 1]) ++holeTree_[i];
    if (const size_t up = i + LowBit(i); up <= n) holeTree_[up] += holeTree_[i];
  }
}

void OperationStore::HoleOpened(size_t slot) {
  if (!fewHolesKnown_) return;
  // Past kFewHoles the sorted list is given up and the tree answers instead. The list is used
  // again only after NoHoles, since single removals cannot tell it what it missed.
  if (fewHoles_.size() == kFewHoles) {
    fewHolesKnown_ = false;
    fewHoles_.clear();
    return;
  }
  fewHoles_.insert(std::lower_bound(fewHoles_.begin(), fewHoles_.end(), slot), slot);
}

// The caller lowers deadCount_ first; at 0 everything kept about holes is cleared together.
void OperationStore::HoleGone(size_t slot) {
  if (deadCount_ == 0) {
    NoHoles();
    return;
  }
  if (!fewHolesKnown_) return;
  const auto it = std::lower_bound(fewHoles_.begin(), fewHoles_.end(), slot);
  if (it != fewHoles_.end() && *it == slot) fewHoles_.erase(it);
}

void OperationStore::NoHoles() {
  dead_.clear();
  holeTree_.clear();
  holeTreeBuilt_.Drop();
  fewHolesKnown_ = true;
  fewHoles_.clear();
}

size_t OperationStore::HolesBefore(size_t slot) const {
  if (deadCount_ == 0) return 0;
  if (fewHolesKnown_)
    return static_cast<size_t>(std::lower_bound(fewHoles_.begin(), fewHoles_.end(), slot) -
                               fewHoles_.begin());
  holeTreeBuilt_.Ensure([this] { BuildHoleTree(); });
  size_t count = 0;
  // Adds up the nodes that together cover the slots before this one. With holes at 1 and 2, slot 3
  // reads node 3 and then node 2: 1 + 1 = 2.
  for (size_t i = slot; i > 0; i -= LowBit(i)) count += holeTree_[i];
  return count;
}

size_t OperationStore::SlotOfPlace(size_t place) const {
  if (deadCount_ == 0) return place;
  if (fewHolesKnown_) {
    size_t slot = place;
    // The list is ascending, and each hole at or before the slot reached so far pushes it one
    // further. With holes at 1 and 2, place 1 moves to 2 and then to 3.
    for (const size_t hole : fewHoles_) {
      if (hole > slot) break;
      ++slot;
    }
    return slot;
  }
  holeTreeBuilt_.Ensure([this] { BuildHoleTree(); });
  // The last tree position with at most place live slots up to it: the slot after it.
  const size_t n = records_.size();
  size_t at = 0;
  size_t left = place;
  for (size_t step = std::bit_floor(n); step != 0; step >>= 1) {
    if (at + step > n) continue;
    const size_t live = step - holeTree_[at + step];
    // Equality moves on too, which carries the search past holes to the live slot. With the same
    // holes in four slots, place 1 rejects step 4, takes step 2 with one live record, then step 1
    // with none, and ends at slot 3.
    if (live <= left) {
      at += step;
      left -= live;
    }
  }
  // The slots before at hold place live records, and at is live: else it would be further on.
  return at;
}

// ---------------------------------------------------------------- changes

void OperationStore::Changing() {
  // The listener is handed the store and may compact it, so a slot found before this call has to
  // be checked against placesCount_ afterwards.
  if (listener_ != nullptr) listener_->Changing(*this);
}

void OperationStore::InvalidateIndexes() {
  idIndexBuilt_.Drop();
  idIndex_.clear();
  dupIndexBuilt_.Drop();
  dupIndex_.clear();
}

// Takes records_ as it now stands for a new list without holes, whatever was known before. Equal
// neighbouring ids also count as unsorted, because SlotOf's binary search expects strictly
// increasing ones.
void OperationStore::Reset() {
  ++placesCount_;
  placesHeld_ = records_.size();
  journal_.Break();
  deadCount_ = 0;
  NoHoles();
  InvalidateIndexes();
  sortedById_ = std::adjacent_find(records_.begin(), records_.end(),
                                   [](const Operation& a, const Operation& b) {
                                     return a.id >= b.id;
                                   }) == records_.end();
}

void OperationStore::Append(Operation op) {
  Changing();
  if (listener_ != nullptr) listener_->Appending(op);
  if (holeTreeBuilt_.Built()) {
    // One slot more, live: its node sums the slots it covers before it.
    const size_t i = holeTree_.size();
    // The new slot is live, so its node holds the holes in the rest of its range. As the fourth
    // slot after holes at 1 and 2, it gets HolesBefore(3) - HolesBefore(0) = 2.
    holeTree_.push_back(static_cast<uint32_t>(HolesBefore(i - 1) - HolesBefore(i - LowBit(i))));
  }
  if (sortedById_ && !records_.empty() && records_.back().id >= op.id) sortedById_ = false;
  const auto slot = static_cast<uint32_t>(records_.size());
  // A slot number below placesHeld_ was in use before, and an undo has since taken it off the end.
  // It now means another record, so placesCount_ goes up to tell holders of slot numbers.
  if (slot < placesHeld_) ++placesCount_;
  placesHeld_ = std::max<size_t>(placesHeld_, slot + 1);
  journal_.Record(RecordChange::kAppended, slot, nullptr);
  if (idIndexBuilt_.Built() && !idIndex_.emplace(op.id, slot).second) idsRepeat_ = true;
  if (dupIndexBuilt_.Built()) dupIndex_.emplace(DuplicateKey(op), slot);
  // Grown by an eighth, not doubled: adding one record to a large register must not hold the
  // room of as many again.
  if (records_.size() == records_.capacity())
    records_.reserve(records_.size() + std::max<size_t>(1024, records_.size() / 8));
  records_.push_back(std::move(op));
  // dead_ is either empty or exactly as long as records_.
  if (!dead_.empty()) dead_.push_back(false);
}

bool OperationStore::Rewrite(Operation values) {
  auto slot = SlotOf(values.id);
  if (!slot) return false;
  const uint64_t places = placesCount_;
  Changing();
  // Changing may have closed holes and moved the record. The first lookup still has to come before
  // it, so that an unknown id causes no change at all.
  if (placesCount_ != places) slot = SlotOf(values.id);
  journal_.Record(RecordChange::kRewritten, *slot, &records_[*slot]);
  if (listener_ != nullptr) listener_->Rewriting(*slot, records_[*slot], false);
  // The id stays the same, so the id index still holds; the duplicate index does not, as any field
  // in its key may differ.
  records_[*slot] = std::move(values);
  dupIndexBuilt_.Drop();
  dupIndex_.clear();
  return true;
}

bool OperationStore::MarkPaid(int32_t id, DateTime now) {
  auto slot = SlotOf(id);
  if (!slot) return false;
  const uint64_t places = placesCount_;
  Changing();
  if (placesCount_ != places) slot = SlotOf(id);
  journal_.Record(RecordChange::kRewritten, *slot, &records_[*slot]);
  if (listener_ != nullptr) listener_->Rewriting(*slot, records_[*slot], true);
  Operation& op = records_[*slot];
  // Neither field written here is part of DuplicateKey, so both indexes stay valid.
  op.paid = kPaid;
  op.lastModified = now;
  return true;
}

bool OperationStore::SetLastModifiedOfLast(DateTime lastModified) {
  if (records_.empty() || (!dead_.empty() && dead_.back())) return false;
  Changing();  // a compaction here keeps the last record last
  journal_.Record(RecordChange::kRewritten, records_.size() - 1, &records_.back());
  if (listener_ != nullptr) listener_->Rewriting(records_.size() - 1, records_.back(), false);
  records_.back().lastModified = lastModified;
  return true;
}

bool OperationStore::Remove(int32_t id) {
  auto slot = SlotOf(id);
  if (!slot) return false;
  const uint64_t places = placesCount_;
  Changing();
  if (placesCount_ != places) slot = SlotOf(id);
  // Recorded before the listener is told, because the listener may take the contents out of the
  // slot.
  journal_.Record(RecordChange::kRemoved, *slot, &records_[*slot]);
  // The hole may keep the record for the undo history; else only its id is read again.
  if (listener_ != nullptr) listener_->RemovingInPlace(*slot, records_[*slot]);
  EraseSlot(*slot);
  return true;
}

// The slot must be live, or it would be counted twice. In a tree of four slots, a hole at slot 2
// raises nodes 3 and 4, the ones that cover it.
void OperationStore::MarkDead(size_t slot) {
  if (dead_.empty()) dead_.assign(records_.size(), false);
  dead_[slot] = true;
  ++deadCount_;
  if (holeTreeBuilt_.Built())
    for (size_t i = slot + 1; i < holeTree_.size(); i += LowBit(i)) ++holeTree_[i];
  HoleOpened(slot);
}

// Takes off the last slot, live or hole. It tells neither the journal nor the id index; that is
// left to the caller.
void OperationStore::PopSlot() {
  const size_t slot = records_.size() - 1;
  const bool hole = !dead_.empty() && dead_.back();
  if (!dead_.empty()) dead_.pop_back();
  if (holeTreeBuilt_.Built()) holeTree_.pop_back();  // no other node covers the last slot
  records_.pop_back();
  if (hole) {
    --deadCount_;
    HoleGone(slot);
  }
}

void OperationStore::EraseSlot(size_t slot) {
  MarkDead(slot);
  if (idIndexBuilt_.Built()) {
    // With repeated ids a later record now answers for this id: rebuild when next needed.
    if (idsRepeat_)
      idIndexBuilt_.Drop();
    else
      idIndex_.erase(records_[slot].id);
  }
  dupIndexBuilt_.Drop();
  dupIndex_.clear();
  // Keep holes from outgrowing the live records; amortised linear.
  if (deadCount_ > 1024 && deadCount_ > records_.size() / 2) Compact();
}

void OperationStore::RemoveAll() {
  Changing();
  // With the holes closed first, the listener is shown live records only, at slots without gaps.
  Compact();
  // A listener that takes the whole vector returns true and is not told record by record.
  if (listener_ != nullptr && !listener_->TakingAll(records_)) {
    listener_->RemovingAll(records_.size());
    for (size_t slot = 0; slot < records_.size(); ++slot)
      listener_->Removing(slot, records_[slot], true);
  }
  records_.clear();
  records_.shrink_to_fit();  // the room of a million records is not kept for the next ones
  ++placesCount_;
  placesHeld_ = 0;
  journal_.Break();
  deadCount_ = 0;
  NoHoles();
  sortedById_ = true;
  InvalidateIndexes();
  if (listener_ != nullptr) listener_->Compacted();  // the removed records take no slots
}

void OperationStore::Compact() {
  if (deadCount_ == 0) return;
  // Told while the holes and their contents are still there; the loop below overwrites them.
  if (listener_ != nullptr) listener_->Compacting(*this);
  ++placesCount_;
  // A few holes are told one by one; a list on display can follow them.
  constexpr size_t kToldHoles = 64;
  const bool tell = deadCount_ <= kToldHoles;
  if (!tell) journal_.Break();
  size_t out = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (dead_[i]) {
      // The slot is the number from before the compaction, not reduced by the holes already
      // closed.
      if (tell) journal_.Record(RecordChange::kClosed, i, nullptr);
      continue;
    }
    if (out != i) records_[out] = std::move(records_[i]);
    ++out;
  }
  records_.resize(out);
  placesHeld_ = out;
  deadCount_ = 0;
  NoHoles();
  // The indexes hold slot numbers, which have shifted. sortedById_ can stay, as closing holes
  // keeps the order of the records.
  InvalidateIndexes();
  if (listener_ != nullptr) listener_->Compacted();
}

// ---------------------------------------------------------------- undo and redo

bool OperationStore::ReplayInPlace(HistoryStep& step, bool back) {
  // Undoes or redoes a step without moving the records that stay. The undo checks that every hole
  // it needs is still open before it changes anything, so on false the caller can still take the
  // slower way.
  const auto tell = [this](RecordChange::Kind kind, size_t slot, const Operation* was) {
    journal_.Record(kind, slot, was);
  };
  const auto rewrite = [&] {
    for (auto& [place, value] : step.rewritten) {
      const size_t slot = SlotOfPlace(place);
      tell(RecordChange::kRewritten, slot, &records_[slot]);
      // Swapping leaves the replaced values in the step, ready for the opposite direction.
      std::swap(records_[slot], value);
    }
  };
  const size_t count = Count();
  if (back) {
    // The appended records are the last ones; the slots from the first of them go.
    const size_t kept = step.appended != 0 ? SlotOfPlace(count - step.appended) : records_.size();
    // Each removed record goes back into its own hole, still open; those left there are in
    // it already.
    if (step.removedSlots.size() != step.removed.size()) return false;
    // Slots from kept on are about to be popped, so a hole there cannot take a record back.
    const auto open = [&](size_t slot) { return slot < kept && deadCount_ != 0 && dead_[slot]; };
    for (const size_t slot : step.removedSlots)
      if (!open(slot)) return false;
    for (const auto& [place, slot] : step.inHoles)
      if (!open(slot)) return false;
    std::vector<Operation> appended;
    appended.reserve(step.appended);
    while (records_.size() > kept) {
      const size_t slot = records_.size() - 1;
      if (deadCount_ == 0 || !dead_[slot]) {
        tell(RecordChange::kRemoved, slot, &records_[slot]);
        appended.push_back(std::move(records_[slot]));
      }
      PopSlot();
    }
    // The records were collected from the end backwards; reading them in reverse restores their
    // order for the redo.
    step.appendedRecords.assign(std::make_move_iterator(appended.rbegin()),
                                std::make_move_iterator(appended.rend()));
    const auto revive = [&](size_t slot) {
      dead_[slot] = false;
      // The count drops before HoleGone, which clears dead_ and the tree when this was the last
      // hole; the tree is therefore updated ahead of that call.
      --deadCount_;
      if (holeTreeBuilt_.Built())
        for (size_t t = slot + 1; t < holeTree_.size(); t += LowBit(t)) --holeTree_[t];
      HoleGone(slot);
      tell(RecordChange::kAppended, slot, nullptr);
    };
    for (size_t i = 0; i < step.removed.size(); ++i) {
      records_[step.removedSlots[i]] = std::move(step.removed[i].second);
      revive(step.removedSlots[i]);
    }
    for (const auto& [place, slot] : step.inHoles) revive(slot);
    // Places in rewritten count the removed records too, so the undo swaps values after putting
    // those back and the redo before taking them out.
    rewrite();
  } else {
    rewrite();
    // The removed records stay in their holes: every one of them goes to inHoles. Their slots
    // are known while they have not moved.
    std::vector<std::pair<size_t, size_t>> removed;
    removed.reserve(step.RemovedCount());
    bool known = step.removedSlots.size() == step.removed.size();
    {
      auto held = step.removed.begin();
      size_t i = 0;
      const auto take = [&] {
        removed.emplace_back(held->first, known ? step.removedSlots[i] : HistoryStep::kNoSlot);
        ++held;
        ++i;
      };
      // Merges the two lists by place, because the slot lookup below relies on ascending order.
      for (const auto& entry : step.inHoles) {
        while (held != step.removed.end() && held->first < entry.first) take();
        removed.emplace_back(entry.first, entry.second);
      }
      while (held != step.removed.end()) take();
    }
    for (size_t i = 0; i < removed.size(); ++i) {
      size_t& slot = removed[i].second;
      // The i records before this one are already holes and no longer count as places. Removing
      // places 2 and 5 looks up 2, then 5 - 1 = 4.
      if (slot == HistoryStep::kNoSlot) slot = SlotOfPlace(removed[i].first - i);
      tell(RecordChange::kRemoved, slot, &records_[slot]);
      MarkDead(slot);
    }
    step.inHoles.assign(removed.begin(), removed.end());
    step.removed.clear();
    step.removed.shrink_to_fit();
    step.removedSlots.clear();
    for (Operation& record : step.appendedRecords) {
      tell(RecordChange::kAppended, records_.size(), nullptr);
      if (holeTreeBuilt_.Built()) {
        const size_t i = holeTree_.size();
        holeTree_.push_back(static_cast<uint32_t>(HolesBefore(i - 1) - HolesBefore(i - LowBit(i))));
      }
      records_.push_back(std::move(record));
      if (!dead_.empty()) dead_.push_back(false);
    }
    step.appendedRecords.clear();
    placesHeld_ = std::max(placesHeld_, records_.size());
  }
  if (deadCount_ == 0) NoHoles();
  // The step remembers the order on each side of it, which saves a scan over all records.
  sortedById_ = back ? step.sortedBefore : step.sortedAfter;
  InvalidateIndexes();
  return true;
}

bool OperationStore::Replay(HistoryStep& step, bool back) {
  if (!step.touchesOperations) return true;
  std::vector<Operation>& ops = records_;
  const size_t before = step.countBefore;
  // 100 records with 3 removed and 2 appended make 99. If the store does not have the count this
  // direction starts from, nothing is touched.
  const size_t after = before - step.RemovedCount() - step.removedWhole + step.appended;
  if (Count() != (back ? after : before)) return false;
  if (step.removedWhole == 0 && ReplayInPlace(step, back)) return true;
  // The step's own records come out of their holes first, if it left them there.
  if (back)
    StepRecorder::TakeFromHoles(step, [this](size_t slot) -> Operation& { return records_[slot]; });
  else
    StepRecorder::ForgetSlots(step);
  // From here on there are no holes, so a place in the step is also an index into ops. Anything
  // still needed from a hole had to be taken out before.
  Compact();
  // Without removals every record stays at its place: the journal can tell what changed. A
  // few records removed or put back, and nothing appended, it tells as the places that closed
  // or opened.
  const bool moves = !step.removed.empty() || step.removedWhole != 0;
  constexpr size_t kToldMoves = 64;
  // A step outside these limits breaks the journal once, and tell then records nothing.
  const bool followed =
      !moves || (step.removedWhole == 0 && step.appended == 0 && step.removed.size() <= kToldMoves);
  const auto tell = [this, followed](RecordChange::Kind kind, size_t slot, const Operation* was) {
    if (followed) journal_.Record(kind, slot, was);
  };
  if (!followed) journal_.Break();

  if (back) {
    // The appended records come off the end, kept for the redo.
    const auto firstAppended = ops.end() - static_cast<std::ptrdiff_t>(step.appended);
    // Goes from the last record down, before the contents are moved out: with 10 records and 3
    // appended it tells 9, 8 and 7.
    for (size_t slot = ops.size(); slot-- > ops.size() - step.appended;)
      tell(RecordChange::kRemoved, slot, &ops[slot]);
    step.appendedRecords.assign(std::make_move_iterator(firstAppended),
                                std::make_move_iterator(ops.end()));
    ops.erase(firstAppended, ops.end());
    if (step.removedWhole != 0) ops.swap(step.removedAll);  // nothing else was left
    for (const auto& [place, record] : step.removed) tell(RecordChange::kOpened, place, nullptr);
    // The removed ones go back to their places, in one pass from the end.
    size_t read = ops.size();
    ops.resize(before);
    size_t write = before;
    for (auto it = step.removed.rbegin(); it != step.removed.rend(); ++it) {
      // With four records left and places 1 and 4 to refill, one record moves to index 5 and 4 is
      // filled; then two move to 2 and 3 and 1 is filled. Working from the end keeps unread
      // records from being overwritten.
      const size_t kept = write - it->first - 1;  // records after this place
      std::move_backward(ops.begin() + static_cast<std::ptrdiff_t>(read - kept),
                         ops.begin() + static_cast<std::ptrdiff_t>(read),
                         ops.begin() + static_cast<std::ptrdiff_t>(write));
      read -= kept;
      write -= kept + 1;
      ops[write] = std::move(it->second);
    }
    for (const auto& [place, record] : step.removed) tell(RecordChange::kAppended, place, nullptr);
    for (auto& [place, value] : step.rewritten) {
      tell(RecordChange::kRewritten, place, &ops[place]);
      std::swap(ops[place], value);
    }
  } else {
    for (auto& [place, value] : step.rewritten) {
      tell(RecordChange::kRewritten, place, &ops[place]);
      std::swap(ops[place], value);
    }
    if (step.removedWhole != 0) {
      step.removedAll.swap(ops);
    } else if (!step.removed.empty()) {
      for (const auto& [place, record] : step.removed)
        tell(RecordChange::kRemoved, place, &ops[place]);
      // Records before the first removed place stay put. With six records and places 1 and 4
      // removed, 2, 3 and 5 move to 1, 2 and 3, and the size becomes 4.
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
      for (const auto& [place, record] : step.removed) tell(RecordChange::kClosed, place, nullptr);
    }
    for (Operation& record : step.appendedRecords) {
      tell(RecordChange::kAppended, ops.size(), nullptr);
      ops.push_back(std::move(record));
    }
    step.appendedRecords.clear();
    // The records come back to the places they had.
    placesHeld_ = std::max(placesHeld_, ops.size());
  }
  step.removedSlots.clear();  // the records moved
  sortedById_ = back ? step.sortedBefore : step.sortedAfter;
  if (moves) {
    ++placesCount_;  // records moved to other places
    placesHeld_ = ops.size();
  }
  // Append takes the next node's number from the tree's size, so a tree of the old length must not
  // remain.
  holeTree_.clear();
  holeTreeBuilt_.Drop();
  InvalidateIndexes();
  return true;
}

}  // namespace taliro
