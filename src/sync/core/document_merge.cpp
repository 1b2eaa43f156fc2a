/*
 * Merges two versions of a document and its plan record by record, against a common base when
 * there is one and side against side when not. Ours' records are first translated into the
 * result's ids, one rule then decides each key, and what it cannot settle becomes a conflict with
 * a proposed side already standing in the result. The steps feed each other through id maps, so
 * their order matters. ResolveMerge later swaps sides in the finished result, and FindKeptBase
 * picks the base by testing that both sides can have grown from a kept version.
 */
#include "sync/core/document_merge.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "storage/file_format.h"
#include "storage/import_document.h"

namespace taliro {
namespace {

using IdMap = std::unordered_map<int32_t, int32_t>;

// An id without an entry stands for itself, so the maps need entries only for ids that move.
int32_t Mapped(const IdMap& map, int32_t id) {
  const auto it = map.find(id);
  return it == map.end() ? id : it->second;
}

// id -> the first index with it, in list order. Dense where the ids are (a register's ids run
// from 1 up with few gaps), hashed where a file's ids are scattered.
class IdIndex {
 public:
  template <class List>
  explicit IdIndex(const List* list) {
    // With a null or empty list dense_ stays empty, and Find answers -1 for every id.
    if (list == nullptr || list->empty()) return;
    // 64 bits, so that hi - lo cannot overflow even for ids at both ends of int32_t.
    int64_t lo = INT64_MAX;
    int64_t hi = INT64_MIN;
    for (const auto& x : *list) {
      lo = std::min<int64_t>(lo, x.id);
      hi = std::max<int64_t>(hi, x.id);
    }
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    // At most four slots an item, and 1024 more, are spent on the dense form. 100 items may span
    // 1424 ids: ids 1 to 1400 go dense, while 1 to 2000 go to the hash map.
    if (span <= 4 * uint64_t{list->size()} + 1024) {
      lo_ = lo;
      dense_.assign(span, kNone);
      // Walked backwards so that the first item with a repeated id is written last and stays. The
      // hashed form gets the same from emplace, which keeps the entry already there.
      for (size_t i = list->size(); i-- > 0;)
        dense_[static_cast<size_t>((*list)[i].id - lo)] = static_cast<uint32_t>(i);
    } else {
      hashed_ = true;
      sparse_.reserve(list->size());
      for (size_t i = 0; i < list->size(); ++i)
        sparse_.emplace((*list)[i].id, static_cast<uint32_t>(i));
    }
  }
  // The index, or -1.
  int64_t Find(int32_t id) const {
    if (hashed_) {
      const auto it = sparse_.find(id);
      return it == sparse_.end() ? int64_t{-1} : int64_t{it->second};
    }
    // The subtraction is done in 64 bits, and ids outside the span are turned away before the cast
    // to size_t.
    const int64_t at = int64_t{id} - lo_;
    if (at < 0 || at >= static_cast<int64_t>(dense_.size())) return -1;
    const uint32_t i = dense_[static_cast<size_t>(at)];
    return i == kNone ? int64_t{-1} : int64_t{i};
  }
  // The list must be the one the index was built from, unchanged since, because the index holds
  // positions. The pointer lets callers recognise a repeated id: a later item is not at the
  // address returned here.
  template <class List>
  static const auto* In(const List* list, const IdIndex& index, int32_t id) {
    const int64_t i = index.Find(id);
    return i < 0 ? nullptr : &(*list)[static_cast<size_t>(i)];
  }

 private:
  // Marks the gaps in dense_, where no item has the id.
  static constexpr uint32_t kNone = UINT32_MAX;
  bool hashed_ = false;
  int64_t lo_ = 0;
  std::vector<uint32_t> dense_;
  std::unordered_map<int32_t, uint32_t> sparse_;
};

// Comparing bits makes a NaN equal to itself, which == would not, so such a sum does not count as
// changed for ever; 0.0 and -0.0 differ.
bool SameBits(double x, double y) {
  return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
}

// Equal but for the time of the last change: two sides that made the same change agree.
bool SameContent(const Operation& a, const Operation& b) {
  // A field missing from this list raises no conflict by itself: sides that differ in it alone
  // count as agreed, and ours is kept.
  return a.id == b.id && a.date == b.date && a.descr == b.descr && a.type == b.type &&
         a.categoryId == b.categoryId && SameBits(a.sum, b.sum) && a.currencyId == b.currencyId &&
         SameBits(a.sumBGL, b.sumBGL) && a.notes == b.notes && a.paid == b.paid &&
         a.masterOpId == b.masterOpId;
}
bool SameContent(const PlanTemplate& a, const PlanTemplate& b) {
  // The copy takes over b's time, so the type's own == can compare the rest.
  PlanTemplate x = a;
  x.lastModified = b.lastModified;
  return x == b;
}
template <class T>
bool SameContent(const T& a, const T& b) {
  // Taken by the types that have no overload of their own above, where every difference counts.
  return a == b;
}

// BothAdded means two separate items that happened to get the same id; the callers keep both where
// ids can be changed.
enum class Verdict { Ours, Theirs, Conflict, BothAdded };

// The three-way rule for one key; b null where the base lacks it (or there is no base), o or t
// null where that side lacks it. Ours: the result holds o (null = gone); Theirs: t.
template <class T>
Verdict Decide(bool threeWay, const T* b, const T* o, const T* t) {
  // With base 5, ours 5 and theirs 7 the answer is Theirs; ours 6 and theirs 5 give Ours; 6
  // against 7 is a Conflict. A missing side counts as a change: ours unchanged and theirs gone
  // gives Theirs, which is a deletion.
  if (threeWay && b != nullptr) {
    if (o != nullptr && *o == *b) return Verdict::Theirs;
    if (t != nullptr && *t == *b) return Verdict::Ours;
    // Deleted on both sides: Ours with o null, so nothing is kept.
    if (o == nullptr && t == nullptr) return Verdict::Ours;
    if (o != nullptr && t != nullptr && SameContent(*o, *t)) return Verdict::Ours;
    return Verdict::Conflict;
  }
  // From here the base says nothing about the key, so an item held by one side only is an addition
  // and is taken from that side.
  if (o == nullptr) return Verdict::Theirs;
  if (t == nullptr) return Verdict::Ours;
  if (SameContent(*o, *t)) return Verdict::Ours;
  // With a base, both sides surely made the item after it, so these are two items. Without one
  // they may as well be two versions of the same item, and the user has to choose.
  return threeWay ? Verdict::BothAdded : Verdict::Conflict;
}

double Later(double a, DateTime d) { return std::max(a, d.Value()); }

// The side whose change is later; a change over a deletion; ours on a tie.
MergeSide Proposed(bool hasOurs, bool hasTheirs, double oursTime, double theirsTime) {
  // Presence is tested before the times, so the time passed for a missing side does not matter.
  if (!hasOurs) return MergeSide::Theirs;
  if (!hasTheirs) return MergeSide::Ours;
  return theirsTime > oursTime ? MergeSide::Theirs : MergeSide::Ours;
}

// What conflict c settled as side brings into ours.
MergeCounts Contribution(const MergeConflict& c, MergeSide side) {
  MergeCounts counts;
  // Counts tell what changes for ours, and only for operations: choosing ours brings in nothing.
  // Where theirs deleted a record ours had changed, choosing theirs counts one deleted.
  if (c.kind != MergeConflict::Kind::Operation || side == MergeSide::Ours) return counts;
  if (!c.theirsOperation)
    ++counts.deleted;
  else if (!c.oursOperation)
    ++counts.added;
  else
    ++counts.changed;
  return counts;
}
// Sign -1 takes back what an earlier choice had counted, as ResolveMerge does when a side is
// swapped.
void Add(MergeCounts& to, const MergeCounts& c, int sign) {
  to.added += sign * c.added;
  to.changed += sign * c.changed;
  to.deleted += sign * c.deleted;
}

template <class T>
int32_t MaxId(const std::vector<T>& list) {
  // Starting from 0 gives 0 for an empty list, so that max + 1 makes 1 the first id.
  int32_t most = 0;
  for (const T& x : list) most = std::max(most, x.id);
  return most;
}

// The two overloads let MergeCatalogue record a conflict without knowing which of the two types it
// is merging.
void Fill(MergeConflict& c, std::optional<Currency> o, std::optional<Currency> t) {
  c.kind = MergeConflict::Kind::Currency;
  c.oursCurrency = std::move(o);
  c.theirsCurrency = std::move(t);
}
void Fill(MergeConflict& c, std::optional<Category> o, std::optional<Category> t) {
  c.kind = MergeConflict::Kind::Category;
  c.oursCategory = std::move(o);
  c.theirsCategory = std::move(t);
}

// Categories or currencies. Matched by id where the base has the id; an item the base lacks is
// the same as theirs of its id when equal, else found among theirs by name (and parent), as the
// import maps currencies, else ours keeps its id when theirs has none such, else gets a new one.
// Theirs' ids never change. oursOrder: the order ours are taken in (parents first).
// named(mine, holds): the id among theirs that ours' new item maps to by name, where holds(y,
// mine) says the result keeps theirs' y as one that matches mine.
template <class T, class MapOurs, class Matches, class Named>
void MergeCatalogue(bool threeWay, const std::vector<T>* baseList, const std::vector<T>& oursList,
                    const std::vector<T>& theirsList, const std::vector<size_t>& oursOrder,
                    MapOurs mapOurs, Matches matches, Named named, MergeSide laterSide,
                    int32_t& nextId, IdMap& oursMap, std::vector<T>& result,
                    std::unordered_map<int32_t, T>& removed,
                    std::vector<MergeConflict>& conflicts) {
  // Without a base the index is built from null and finds nothing, so every item is treated as
  // new.
  const IdIndex b(threeWay ? baseList : nullptr), o(&oursList), t(&theirsList);
  const auto in = [](const std::vector<T>* list, const IdIndex& index, int32_t id) -> const T* {
    if (list == nullptr) return nullptr;
    return IdIndex::In(list, index, id);
  };
  const auto conflict = [&](int32_t id, std::optional<T> mine, std::optional<T> theirs,
                            MergeSide proposed) {
    MergeConflict c;
    c.id = id;
    Fill(c, std::move(mine), std::move(theirs));
    // chosen says which side the result holds now. It starts as the proposal and moves only in
    // ResolveMerge.
    c.proposed = c.chosen = proposed;
    conflicts.push_back(std::move(c));
  };
  // Whether the result will hold theirs' y as one that matches wanted: not where ours deleted
  // it and theirs left it, nor where ours' change of it is taken instead.
  const auto Holds = [&](const T& y, const T& wanted) {
    if (!matches(y, wanted)) return false;
    // An item the base lacks is theirs' own addition, and nothing on our side can take it out of
    // the result.
    const T* bx = threeWay ? in(baseList, b, y.id) : nullptr;
    if (bx == nullptr) return true;
    const T* ox = in(&oursList, o, y.id);
    // Ours deleted it: the result has it only if theirs changed it, which becomes a conflict
    // proposed as theirs.
    if (ox == nullptr) return !(y == *bx);
    // Only ours changed it, so the result will hold our version, and that is the one whose name
    // has to match. After a rename by ours, theirs' old name is no longer there to map to.
    if (!(*ox == *bx) && y == *bx) return matches(mapOurs(*ox), wanted);
    return true;
  };
  std::unordered_set<int32_t> settled;  // theirs' ids the walk over ours has dealt with
  // Taken in oursOrder, placed in ours' own order.
  std::vector<std::vector<T>> placed(oursList.size());
  // placed has one slot for each of ours' items, so that walking parents first does not reorder
  // the user's list.
  for (const size_t i : oursOrder) {
    const T& raw = oursList[i];
    // Mapped only now, when its turn comes: the parent has been walked already, so its new id is
    // in the map. If parent 7 became 12, a child of 7 is compared as a child of 12.
    T mine = mapOurs(raw);
    if (in(&oursList, o, raw.id) != &raw) {  // a repeated id: carried along as it is
      placed[i].push_back(std::move(mine));
      continue;
    }
    const T* bx = in(baseList, b, raw.id);
    const T* tx = in(&theirsList, t, raw.id);
    // An id known to the base is the same item on both sides whatever its name is now. It never
    // enters oursMap, so records naming it need no translation.
    if (threeWay && bx != nullptr) {
      settled.insert(raw.id);
      switch (Decide<T>(true, bx, &mine, tx)) {
        case Verdict::Ours: placed[i].push_back(std::move(mine)); break;
        case Verdict::Theirs:
          // Deleted by theirs and unchanged by ours. The item is put aside rather than lost,
          // because KeepWhatIsNamed may have to bring it back.
          if (tx != nullptr)
            placed[i].push_back(*tx);
          else
            removed.emplace(raw.id, std::move(mine));
          break;
        default: {
          // A change wins over a deletion, so side is Ours whenever tx is null, and *tx below is
          // read only when theirs has the item.
          const MergeSide side = tx == nullptr ? MergeSide::Ours : laterSide;
          conflict(raw.id, mine, tx ? std::optional<T>(*tx) : std::nullopt, side);
          placed[i].push_back(side == MergeSide::Ours ? mine : *tx);
        }
      }
      continue;
    }
    if (tx != nullptr && matches(*tx, mine)) {
      // Keeps the walk over theirs from adding the same item a second time.
      settled.insert(raw.id);
      placed[i].push_back(*tx);
      continue;
    }
    if (const std::optional<int32_t> id = named(mine, Holds)) {
      // Ours' item is not placed: theirs' stands for it, and ours' records that named raw.id are
      // led to that one through the map.
      oursMap[raw.id] = *id;
      continue;
    }
    // Theirs uses this id for another item, so ours moves. If both have a new 12 and nextId is 13,
    // ours becomes 13 and the map says 12 -> 13. An id theirs does not use is kept.
    if (tx != nullptr) {
      mine.id = nextId++;
      oursMap[raw.id] = mine.id;
    }
    placed[i].push_back(std::move(mine));
  }
  for (std::vector<T>& items : placed)
    for (T& item : items) result.push_back(std::move(item));
  // What is left of theirs: its additions, its later items under a repeated id, and what ours
  // deleted.
  for (const T& x : theirsList) {
    const bool first = in(&theirsList, t, x.id) == &x;
    if (first && settled.count(x.id)) continue;
    const T* bx = in(baseList, b, x.id);
    // Every id of ours that the base knows was settled above, so an item that gets here is missing
    // from ours: ours deleted it.
    if (threeWay && bx != nullptr && first) {
      if (x == *bx) {  // deleted by ours; kept again should a record still name it
        removed.emplace(x.id, x);
        continue;
      }
      // Theirs changed what ours deleted. The change is proposed, so the item goes on to the push
      // below.
      conflict(x.id, std::nullopt, x, MergeSide::Theirs);
    }
    result.push_back(x);
  }
}

// Ours' categories with every parent before its children (a loop or a lost parent is taken
// where the walk stops).
std::vector<size_t> ParentsFirst(const std::vector<Category>& list) {
  // Sorts by depth, the number of steps up to a top category: a top one has 0, its child 1, that
  // one's child 2. A parent is then before its children.
  const IdIndex index(&list);
  std::vector<std::pair<size_t, size_t>> depthAndIndex;
  depthAndIndex.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    size_t depth = 0;
    int32_t parent = list[i].parentId;
    // More steps than there are categories means that the parents form a loop; the bound ends it.
    while (parent != 0 && depth <= list.size()) {
      const int64_t at = index.Find(parent);
      if (at < 0) break;
      ++depth;
      parent = list[static_cast<size_t>(at)].parentId;
    }
    depthAndIndex.emplace_back(depth, i);
  }
  // Stable, so categories of equal depth stay in the order of the list.
  std::stable_sort(depthAndIndex.begin(), depthAndIndex.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<size_t> order;
  order.reserve(list.size());
  for (const auto& [depth, i] : depthAndIndex) order.push_back(i);
  return order;
}

// The default comparison goes by template first, then by day, which is also the order the merged
// plan's records come out in.
struct OccurrenceKey {
  int32_t templateId;
  PlanDay day;
  friend auto operator<=>(const OccurrenceKey&, const OccurrenceKey&) = default;
};

bool Posted(const PlanOccurrenceRecord* r) {
  // A null record counts as not posted, so callers may pass a side that has none.
  return r != nullptr && !r->skipped && !r->operationIds.empty();
}

// Serves for one Run: the maps and the result grow as the steps go. It keeps references to the
// inputs and to out, which must all outlive it.
class Merger {
 public:
  Merger(const DocumentData* base, const DocumentData& ours, const DocumentData& theirs,
         const Plan* basePlan, const Plan& oursPlan, const Plan& theirsPlan, MergeResult& out)
      : base_(base),
        ours_(ours),
        theirs_(theirs),
        basePlan_(basePlan),
        oursPlan_(oursPlan),
        theirsPlan_(theirsPlan),
        out_(out),
        threeWay_(base != nullptr),
        planThreeWay_(basePlan != nullptr),
        oursOps_(&ours.operations),
        theirsOps_(&theirs.operations) {}

  void Run() {
    // Far below any real time, so a side without dated records cannot be the later one. With both
    // sides empty the times tie, and ours is taken.
    double oursTime = -1e300;
    double theirsTime = -1e300;
    for (const Operation& op : ours_.operations) oursTime = Later(oursTime, op.lastModified);
    for (const PlanTemplate& t : oursPlan_.templates) oursTime = Later(oursTime, t.lastModified);
    for (const Operation& op : theirs_.operations) theirsTime = Later(theirsTime, op.lastModified);
    for (const PlanTemplate& t : theirsPlan_.templates)
      theirsTime = Later(theirsTime, t.lastModified);
    // One answer for the whole document, for things without a time of their own: password,
    // currencies, categories and budgets. Operations and templates compare their own times.
    laterSide_ = theirsTime > oursTime ? MergeSide::Theirs : MergeSide::Ours;

    // Each step relies on earlier ones. Categories and currencies fill the maps that templates and
    // operations are translated with; templateMap_ keys the occurrences; these fill dropOurs_,
    // which MergeOperations reads; and that step fills operationMap_ for FinishOccurrences.
    // KeepWhatIsNamed needs all the records in place, and Counters comes last to see every id.
    MergePassword();
    MergeCurrencies();
    MergeCategories();
    MergeTemplates();
    SettleOccurrences();
    MergeOperations();
    FinishOccurrences();
    MergeBudgets();
    KeepWhatIsNamed();
    Counters();
    out_.renumbered = !currencyMap_.empty() || !categoryMap_.empty() || !masterMap_.empty() ||
                      !operationMap_.empty() || !templateMap_.empty();
  }

 private:
  void MergePassword() {
    // Without a base any difference is a conflict, a password against none included.
    const std::string* b = threeWay_ ? &base_->password : nullptr;
    switch (Decide<std::string>(threeWay_, b, &ours_.password, &theirs_.password)) {
      case Verdict::Theirs: out_.document.password = theirs_.password; break;
      case Verdict::Ours: out_.document.password = ours_.password; break;
      default: {
        MergeConflict c;
        c.kind = MergeConflict::Kind::Password;
        c.oursPassword = ours_.password;
        c.theirsPassword = theirs_.password;
        c.proposed = c.chosen = laterSide_;
        out_.document.password = laterSide_ == MergeSide::Ours ? ours_.password : theirs_.password;
        out_.conflicts.push_back(std::move(c));
      }
    }
  }

  void MergeCurrencies() {
    // Above every id either side has used or counted, so a renumbered item cannot meet one of
    // theirs.
    nextCurrency_ = std::max({ours_.lastCurrencyId, theirs_.lastCurrencyId, MaxId(ours_.currencies),
                              MaxId(theirs_.currencies)}) +
                    1;
    // Currencies have no parents, so ours' own order will do.
    std::vector<size_t> order(ours_.currencies.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    MergeCatalogue<Currency>(
        threeWay_, threeWay_ ? &base_->currencies : nullptr, ours_.currencies, theirs_.currencies,
        order, [](const Currency& c) { return c; },
        [](const Currency& a, const Currency& b) { return a.name == b.name; },
        [this](const Currency& mine, const auto& holds) -> std::optional<int32_t> {
          // As the import maps a record's currency into the document.
          const int32_t id = CurrencyIdByName(theirs_.currencies, {mine}, mine.id);
          // Theirs has no currency of this name, so ours is kept as one of its own.
          if (id == kUnknownCurrencyId) return std::nullopt;
          // Accepted without a look through theirs' list, unlike other ids, which must be found
          // there and stay in the result.
          if (id == kBaseCurrencyId) return id;
          for (const Currency& y : theirs_.currencies)
            if (y.id == id) return holds(y, mine) ? std::optional<int32_t>(id) : std::nullopt;
          return std::nullopt;
        },
        laterSide_, nextCurrency_, currencyMap_, out_.document.currencies, removedCurrencies_,
        out_.conflicts);
  }

  void MergeCategories() {
    nextCategory_ = std::max({ours_.lastCategoryId, theirs_.lastCategoryId, MaxId(ours_.categories),
                              MaxId(theirs_.categories)}) +
                    1;
    MergeCatalogue<Category>(
        threeWay_, threeWay_ ? &base_->categories : nullptr, ours_.categories, theirs_.categories,
        ParentsFirst(ours_.categories),
        [this](const Category& c) {
          Category mine = c;
          // The parent is translated first, because a category is matched by name and parent
          // together, and the parent's id may differ between the sides.
          mine.parentId = Mapped(categoryMap_, c.parentId);
          return mine;
        },
        [](const Category& a, const Category& b) {
          return a.name == b.name && a.parentId == b.parentId;
        },
        [this](const Category& mine, const auto& holds) -> std::optional<int32_t> {
          // The first one that fits wins, if the result will still hold it.
          for (const Category& y : theirs_.categories)
            if (holds(y, mine)) return y.id;
          return std::nullopt;
        },
        laterSide_, nextCategory_, categoryMap_, out_.document.categories, removedCategories_,
        out_.conflicts);
  }

  Operation MapOurs(const Operation& op) const {
    Operation mine = op;
    // Where there is a base, ids in its lists are never mapped, so translation alone does not make
    // an unchanged record look changed by ours.
    mine.categoryId = Mapped(categoryMap_, op.categoryId);
    mine.currencyId = Mapped(currencyMap_, op.currencyId);
    if (op.masterOpId != 0) mine.masterOpId = Mapped(masterMap_, op.masterOpId);
    return mine;
  }
  PlanTemplate MapOurs(const PlanTemplate& t) const {
    PlanTemplate mine = t;
    mine.categoryId = Mapped(categoryMap_, t.categoryId);
    for (PlannedPayment& p : mine.payments) p.currencyId = Mapped(currencyMap_, p.currencyId);
    return mine;
  }

  // Puts the proposal's effect into the counts at once. ResolveMerge can then take it back and add
  // that of the other side.
  void Conflict(MergeConflict c, bool hasOurs, bool hasTheirs, double oursTime, double theirsTime) {
    c.proposed = c.chosen = Proposed(hasOurs, hasTheirs, oursTime, theirsTime);
    Add(out_.counts, Contribution(c, c.chosen), 1);
    out_.conflicts.push_back(std::move(c));
  }

  // Templates by id, as records are: theirs keep their ids when both sides made one.
  void MergeTemplates() {
    const std::vector<PlanTemplate>* baseList = planThreeWay_ ? &basePlan_->templates : nullptr;
    const std::vector<PlanTemplate>& mine = oursPlan_.templates;
    const std::vector<PlanTemplate>& theirs = theirsPlan_.templates;
    const IdIndex b(baseList), o(&mine), t(&theirs);
    // As for currencies, new ids start above all that either side has used.
    int32_t next = std::max({oursPlan_.lastTemplateId, theirsPlan_.lastTemplateId, MaxId(mine),
                             MaxId(theirs)}) +
                   1;
    std::vector<PlanTemplate>& result = out_.plan.templates;
    const auto conflict = [&](int32_t id, const PlanTemplate* x, const PlanTemplate* y) {
      MergeConflict c;
      c.kind = MergeConflict::Kind::Template;
      c.id = id;
      if (x) c.oursTemplate = *x;
      if (y) c.theirsTemplate = *y;
      Conflict(std::move(c), x != nullptr, y != nullptr, x ? x->lastModified.Value() : 0,
               y ? y->lastModified.Value() : 0);
      // c has been moved away by now; the conflict just stored at the back holds the decision.
      const PlanTemplate* kept = out_.conflicts.back().proposed == MergeSide::Ours ? x : y;
      if (kept) result.push_back(*kept);
    };
    for (const PlanTemplate& raw : mine) {
      PlanTemplate x = MapOurs(raw);
      const PlanTemplate* bx = baseList ? IdIndex::In(baseList, b, raw.id) : nullptr;
      const PlanTemplate* tx = IdIndex::In(&theirs, t, raw.id);
      switch (Decide<PlanTemplate>(planThreeWay_, bx, &x, tx)) {
        case Verdict::Ours: result.push_back(std::move(x)); break;
        case Verdict::Theirs:
          if (tx) result.push_back(*tx);
          break;
        case Verdict::BothAdded:
          // Ours moves and theirs keeps the id. templateMap_ leads our occurrences to the moved
          // template, and tells the walk over theirs that its own template of this id is still to
          // be added.
          x.id = next++;
          templateMap_[raw.id] = x.id;
          result.push_back(std::move(x));
          break;
        case Verdict::Conflict: conflict(raw.id, &x, tx); break;
      }
    }
    for (const PlanTemplate& y : theirs) {
      const PlanTemplate* ox = IdIndex::In(&mine, o, y.id);
      // An id ours has too was decided above, except where ours moved to a new id; then theirs'
      // template is added here.
      if (ox != nullptr && templateMap_.find(y.id) == templateMap_.end()) continue;
      const PlanTemplate* bx = baseList ? IdIndex::In(baseList, b, y.id) : nullptr;
      // Known to the base and missing from ours, so ours deleted it. Unchanged by theirs it stays
      // out; changed, it becomes a conflict, whose proposal puts it in the result.
      if (ox == nullptr && planThreeWay_ && bx != nullptr) {
        if (!(y == *bx)) conflict(y.id, nullptr, &y);
        continue;
      }
      result.push_back(y);
    }
    // next - 1 is the last id given out here, or the old maximum when none was.
    out_.plan.lastTemplateId = std::max(next - 1, MaxId(result));
  }

  // The occurrences dealt with, by (template, day). One posted on both sides keeps theirs'
  // operations, and ours' copies of them are left out of the merged document.
  void SettleOccurrences() {
    using Records = std::map<OccurrenceKey, const PlanOccurrenceRecord*>;
    // Ours are keyed by the template ids of the result, so occurrences of a template that moved do
    // not meet those of theirs' template under the old id. Of two records with one key the first
    // is kept.
    const auto keyed = [](const std::vector<PlanOccurrenceRecord>& list, const IdMap* map) {
      Records records;
      for (const PlanOccurrenceRecord& r : list)
        records.emplace(OccurrenceKey{map ? Mapped(*map, r.templateId) : r.templateId, r.day}, &r);
      return records;
    };
    const Records b = planThreeWay_ ? keyed(basePlan_->records, nullptr) : Records{};
    const Records o = keyed(oursPlan_.records, &templateMap_);
    const Records t = keyed(theirsPlan_.records, nullptr);
    const auto find = [](const Records& r, const OccurrenceKey& k) -> const PlanOccurrenceRecord* {
      const auto it = r.find(k);
      return it == r.end() ? nullptr : it->second;
    };
    std::map<OccurrenceKey, bool> keys;  // key -> whether ours' copy is taken
    // Together the two loops gather each occurrence either side knows of, once.
    for (const auto& [k, r] : o) keys.emplace(k, true);
    for (const auto& [k, r] : t) keys.emplace(k, false);
    for (const auto& [key, unused] : keys) {
      const PlanOccurrenceRecord* bx = find(b, key);
      const PlanOccurrenceRecord* ox = find(o, key);
      const PlanOccurrenceRecord* tx = find(t, key);
      PlanOccurrenceRecord oursMapped;
      if (ox) {
        // Only the template id is translated here. The operation ids stay ours' own until
        // FinishOccurrences, as operations are not renumbered yet.
        oursMapped = *ox;
        oursMapped.templateId = key.templateId;
      }
      const Verdict v = Decide<PlanOccurrenceRecord>(planThreeWay_, bx, ox ? &oursMapped : nullptr,
                                                     tx ? tx : nullptr);
      // Both dealt with an occurrence the base had not: two postings, whatever their ids.
      const bool bothNew = ox != nullptr && tx != nullptr && bx == nullptr;
      // Equal records do not prove one posting: each side may have given the number 41 to an
      // operation of its own. A pair new on both sides therefore goes on to the step that drops
      // our copies.
      if (v == Verdict::Ours && !bothNew) {
        // The flag says whose operation ids the record holds; only ours need mapping later.
        if (ox) occurrences_.emplace_back(oursMapped, true);
        continue;
      }
      if (v == Verdict::Theirs) {
        if (tx) occurrences_.emplace_back(*tx, false);
        continue;
      }
      // Dealt with on both sides, or changed on both: a posting wins over a skip, theirs'
      // posting over ours'.
      if (ox == nullptr || (tx != nullptr && (Posted(tx) || !Posted(ox)))) {
        if (tx) occurrences_.emplace_back(*tx, false);
        // A posted ox means that tx is there too, since with an ox this branch is entered only for
        // a tx that is not null.
        if (Posted(ox)) DropOurCopies(*ox, *tx);
      } else {
        occurrences_.emplace_back(oursMapped, true);
      }
    }
  }

  // Ours' operations of an occurrence theirs posted too stay out of the result, but for one
  // theirs holds as it is (the same posting, by id and content).
  void DropOurCopies(const PlanOccurrenceRecord& mine, const PlanOccurrenceRecord& theirs) {
    // These are the operations the winning record names. One of ours may stay only if it is among
    // them and its content agrees.
    const std::unordered_set<int32_t> kept(theirs.operationIds.begin(), theirs.operationIds.end());
    for (const int32_t id : mine.operationIds) {
      const Operation* o = IdIndex::In(&ours_.operations, oursOps_, id);
      const Operation* t = IdIndex::In(&theirs_.operations, theirsOps_, id);
      // Translated before comparing, so a category or currency with another id in ours does not
      // make the same posting look different.
      if (kept.count(id) && o != nullptr && t != nullptr && SameContent(MapOurs(*o), *t)) continue;
      // In ours' own numbering, which is what MergeOperations tests before it renumbers anything.
      dropOurs_.insert(id);
    }
  }

  void FinishOccurrences() {
    // Our records still name operations by their old ids. If 101 became 104, the record must
    // follow, or it would point at theirs' 101.
    for (auto& [record, isOurs] : occurrences_) {
      if (isOurs)
        for (int32_t& id : record.operationIds) id = Mapped(operationMap_, id);
      out_.plan.records.push_back(std::move(record));
    }
  }

  void MergeOperations() {
    const std::vector<Operation>* baseList = threeWay_ ? &base_->operations : nullptr;
    const std::vector<Operation>& mine = ours_.operations;
    const std::vector<Operation>& theirs = theirs_.operations;
    const IdIndex b(baseList);
    const IdIndex& o = oursOps_;
    const IdIndex& t = theirsOps_;
    // Must come before the walk, because MapOurs reads the group numbers set here.
    NumberGroups(t);
    int32_t next =
        std::max({ours_.lastOperationId, theirs_.lastOperationId, MaxId(mine), MaxId(theirs)}) + 1;
    std::vector<Operation>& result = out_.document.operations;
    result.reserve(std::max(mine.size(), theirs.size()) + 16);
    // Which of theirs' operations the walk over ours has already decided; the rest are picked up
    // afterwards.
    std::vector<bool> taken(theirs.size(), false);
    const auto conflict = [&](int32_t id, const Operation* x, const Operation* y) {
      MergeConflict c;
      c.kind = MergeConflict::Kind::Operation;
      c.id = id;
      if (x) c.oursOperation = *x;
      if (y) c.theirsOperation = *y;
      Conflict(std::move(c), x != nullptr, y != nullptr, x ? x->lastModified.Value() : 0,
               y ? y->lastModified.Value() : 0);
      // The proposed side goes into the result right away; when that side is a deletion, nothing
      // does.
      const Operation* kept = out_.conflicts.back().proposed == MergeSide::Ours ? x : y;
      if (kept) result.push_back(*kept);
    };
    for (const Operation& raw : mine) {
      // Theirs' record of the same id, if there is one, is not marked as taken, so the second walk
      // adds it.
      if (dropOurs_.count(raw.id)) {
        ++out_.counts.deleted;
        continue;
      }
      Operation x = MapOurs(raw);
      // The base and theirs are asked only about the first record with an id. A later one is kept
      // without being compared.
      if (IdIndex::In(&mine, o, raw.id) != &raw) {  // a repeated id: carried along
        result.push_back(std::move(x));
        continue;
      }
      const Operation* bx = baseList ? IdIndex::In(baseList, b, raw.id) : nullptr;
      const int64_t ti = t.Find(raw.id);
      const Operation* tx = ti < 0 ? nullptr : &theirs[static_cast<size_t>(ti)];
      // One record with the same content under the same id on both sides is enough to call the
      // documents related when there is no base.
      if (tx != nullptr && !out_.related && SameContent(x, *tx)) out_.related = true;
      const Verdict v = Decide<Operation>(threeWay_, bx, &x, tx);
      // When both added, theirs' record is another operation and has still to be added by the
      // second walk.
      if (v != Verdict::BothAdded && ti >= 0) taken[static_cast<size_t>(ti)] = true;
      switch (v) {
        case Verdict::Ours: result.push_back(std::move(x)); break;
        case Verdict::Theirs:
          if (tx == nullptr) {
            ++out_.counts.deleted;
          } else {
            // Theirs is also the answer when neither side changed the record, and that must not
            // count as a change.
            if (!(*tx == x)) ++out_.counts.changed;
            result.push_back(*tx);
          }
          break;
        case Verdict::BothAdded:
          // If ours and theirs both added a 101 and the higher counter is 103, ours becomes 104
          // while theirs keeps 101. The map lets the occurrences follow.
          x.id = next++;
          operationMap_[raw.id] = x.id;
          out_.renumbered = true;
          result.push_back(std::move(x));
          break;
        case Verdict::Conflict: conflict(raw.id, &x, tx); break;
      }
    }
    for (size_t i = 0; i < theirs.size(); ++i) {
      if (taken[i]) continue;
      const Operation& y = theirs[i];
      const Operation* bx = baseList ? IdIndex::In(baseList, b, y.id) : nullptr;
      const bool first = IdIndex::In(&theirs, t, y.id) == &y;
      // Ours lacking an id that the base has means that ours deleted it. Without a base bx is
      // null, and the record counts as added.
      if (first && bx != nullptr && IdIndex::In(&mine, o, y.id) == nullptr) {
        // Deleted by ours: gone if theirs left it as it was, else a change against a deletion.
        if (!(y == *bx)) conflict(y.id, nullptr, &y);
        continue;
      }
      // Left here are theirs' new records, those whose id ours gave up, and later records under a
      // repeated id.
      ++out_.counts.added;
      result.push_back(y);
    }
    out_.document.lastOperationId = std::max({next - 1, MaxId(result)});
    // A base is itself the proof that the two belong together, even when no record is equal on
    // both sides.
    if (threeWay_) out_.related = true;
  }

  // Our payment groups that theirs' new groups also numbered get numbers after both counters.
  // A group is new where the base's counter had not reached it; with no base, where no record
  // both sides hold shares it.
  void NumberGroups(const IdIndex& theirsIndex) {
    std::unordered_set<int32_t> candidates;
    // With a base whose counter stands at 5, our group 5 is an old one and our group 6 is new.
    // Number 0 and below is no group.
    for (const Operation& op : ours_.operations)
      if (op.masterOpId > 0 && (!threeWay_ || op.masterOpId > base_->lastMasterOpId))
        candidates.insert(op.masterOpId);
    if (candidates.empty()) return;
    // A group both sides hold a record of is one group, not two.
    std::unordered_set<int32_t> shared;
    for (const Operation& op : ours_.operations) {
      if (!candidates.count(op.masterOpId)) continue;
      const Operation* t = IdIndex::In(&theirs_.operations, theirsIndex, op.id);
      // One equal record is enough to make the whole group common to both, and it then keeps its
      // number.
      if (t != nullptr && SameContent(op, *t)) shared.insert(op.masterOpId);
    }
    int32_t most = std::max(ours_.lastMasterOpId, theirs_.lastMasterOpId);
    std::unordered_set<int32_t> clashing;
    for (const Operation& op : theirs_.operations) {
      // The highest number is taken over the records as well as the counters, so a counter that
      // lags behind them cannot lead to a number in use.
      most = std::max(most, op.masterOpId);
      // Theirs uses the number for a group of its own, so ours has to move.
      if (candidates.count(op.masterOpId) && !shared.count(op.masterOpId))
        clashing.insert(op.masterOpId);
    }
    for (const Operation& op : ours_.operations) most = std::max(most, op.masterOpId);
    // Sorted so that the new numbers do not depend on the order of a hash set.
    std::vector<int32_t> sorted(clashing.begin(), clashing.end());
    std::sort(sorted.begin(), sorted.end());
    // If group 6 clashes and most is 8, our group becomes 9. MapOurs then moves all of our records
    // in it together.
    for (const int32_t m : sorted) masterMap_[m] = ++most;
    if (!sorted.empty()) out_.renumbered = true;
  }

  // Budgets by (category, income).
  void MergeBudgets() {
    using Key = std::pair<int32_t, bool>;
    const auto keyed = [](const std::vector<Budget>& list, const IdMap* map) {
      std::map<Key, Budget> budgets;
      // Taken by value, because the category is translated in the copy. Should two budgets fall on
      // one key, the first stays.
      for (Budget x : list) {
        if (map) x.categoryId = Mapped(*map, x.categoryId);
        budgets.emplace(Key{x.categoryId, x.income}, x);
      }
      return budgets;
    };
    const auto b = planThreeWay_ ? keyed(basePlan_->budgets, nullptr) : std::map<Key, Budget>{};
    const auto o = keyed(oursPlan_.budgets, &categoryMap_);
    const auto t = keyed(theirsPlan_.budgets, nullptr);
    // A sorted map of both sides' keys, so the budgets come out by category, with expense before
    // income.
    std::map<Key, int> keys;
    for (const auto& [k, x] : o) keys.emplace(k, 0);
    for (const auto& [k, x] : t) keys.emplace(k, 0);
    const auto find = [](const std::map<Key, Budget>& m, const Key& k) -> const Budget* {
      const auto it = m.find(k);
      return it == m.end() ? nullptr : &it->second;
    };
    for (const auto& [key, unused] : keys) {
      const Budget* bx = find(b, key);
      const Budget* ox = find(o, key);
      const Budget* tx = find(t, key);
      switch (Decide<Budget>(planThreeWay_, bx, ox, tx)) {
        case Verdict::Ours:
          if (ox) out_.plan.budgets.push_back(*ox);
          break;
        case Verdict::Theirs:
          if (tx) out_.plan.budgets.push_back(*tx);
          break;
        // BothAdded lands here too: a budget is known by its category and direction, so there is
        // no second id to give it.
        default: {
          MergeConflict c;
          c.kind = MergeConflict::Kind::Budget;
          c.id = key.first;
          if (ox) c.oursBudget = *ox;
          if (tx) c.theirsBudget = *tx;
          // A budget is not dated here, so the document-wide later side decides, unless one side
          // has none; then the other side's is proposed.
          c.proposed = c.chosen = ox == nullptr   ? MergeSide::Theirs
                                  : tx == nullptr ? MergeSide::Ours
                                                  : laterSide_;
          const Budget* kept = c.proposed == MergeSide::Ours ? ox : tx;
          if (kept) out_.plan.budgets.push_back(*kept);
          out_.conflicts.push_back(std::move(c));
        }
      }
    }
  }

  // A category or currency one side deleted stays while something in the result names it.
  void KeepWhatIsNamed() {
    DocumentData& doc = out_.document;
    // Nothing was put aside, so there is nothing to bring back and the walks can be spared.
    if (!removedCurrencies_.empty()) {
      std::unordered_set<int32_t> present;
      for (const Currency& c : doc.currencies) present.insert(c.id);
      const auto need = [&](int32_t id) {
        if (present.count(id)) return;
        const auto it = removedCurrencies_.find(id);
        // An id that is neither present nor put aside was dangling before the merge and is left as
        // it is.
        if (it == removedCurrencies_.end()) return;
        doc.currencies.push_back(it->second);
        present.insert(id);
      };
      for (const Operation& op : doc.operations) need(op.currencyId);
      for (const PlanTemplate& t : out_.plan.templates)
        for (const PlannedPayment& p : t.payments) need(p.currencyId);
    }
    if (!removedCategories_.empty()) {
      std::unordered_map<int32_t, int32_t> present;  // id -> parent
      for (const Category& c : doc.categories) present.emplace(c.id, c.parentId);
      const auto need = [&](int32_t id) {
        // Up the chain: a kept category keeps its parents.
        for (size_t steps = 0; steps <= removedCategories_.size() && id != 0; ++steps) {
          const auto here = present.find(id);
          // Already in the result, yet its parent may not be, so the walk goes on upwards.
          if (here != present.end()) {
            id = here->second;
            continue;
          }
          const auto it = removedCategories_.find(id);
          if (it == removedCategories_.end()) return;
          doc.categories.push_back(it->second);
          // Recorded as present at once, so a second record naming the same category does not
          // bring it back twice.
          present.emplace(id, it->second.parentId);
          id = it->second.parentId;
        }
      };
      for (const Operation& op : doc.operations) need(op.categoryId);
      // Walks a copy: need may add to doc.categories, which would invalidate the loop's iterators.
      for (const Category& c : std::vector<Category>(doc.categories)) need(c.parentId);
      for (const PlanTemplate& t : out_.plan.templates) need(t.categoryId);
      for (const Budget& x : out_.plan.budgets) need(x.categoryId);
    }
  }

  void Counters() {
    DocumentData& doc = out_.document;
    // No counter falls below either side's, so an id once given to a record since deleted is not
    // given out again.
    doc.lastCurrencyId = std::max(
        {ours_.lastCurrencyId, theirs_.lastCurrencyId, nextCurrency_ - 1, MaxId(doc.currencies)});
    doc.lastCategoryId = std::max(
        {ours_.lastCategoryId, theirs_.lastCategoryId, nextCategory_ - 1, MaxId(doc.categories)});
    doc.lastOperationId =
        std::max({ours_.lastOperationId, theirs_.lastOperationId, doc.lastOperationId});
    int32_t master = std::max(ours_.lastMasterOpId, theirs_.lastMasterOpId);
    // Groups moved by NumberGroups count even if none of their records reached the result.
    for (const auto& [from, to] : masterMap_) master = std::max(master, to);
    for (const Operation& op : doc.operations) master = std::max(master, op.masterOpId);
    doc.lastMasterOpId = master;
    out_.plan.documentName =
        oursPlan_.documentName.empty() ? theirsPlan_.documentName : oursPlan_.documentName;
    out_.plan.lastTemplateId =
        std::max({out_.plan.lastTemplateId, oursPlan_.lastTemplateId, theirsPlan_.lastTemplateId});
  }

  // Null when there is no base. The plan's base is separate and may be missing on its own, hence
  // the two flags below.
  const DocumentData* base_;
  const DocumentData& ours_;
  const DocumentData& theirs_;
  const Plan* basePlan_;
  const Plan& oursPlan_;
  const Plan& theirsPlan_;
  MergeResult& out_;
  const bool threeWay_;
  const bool planThreeWay_;
  // Built once from the inputs, which do not change during the merge; both the occurrences and the
  // operations look records up through them.
  const IdIndex oursOps_, theirsOps_;
  MergeSide laterSide_ = MergeSide::Ours;

  int32_t nextCurrency_ = 1;
  int32_t nextCategory_ = 1;
  // From ours' old id to the id in the result. Theirs' ids are never mapped.
  IdMap currencyMap_, categoryMap_, masterMap_, operationMap_, templateMap_;
  // Items left out because one side deleted them, kept by id until KeepWhatIsNamed has seen the
  // finished records.
  std::unordered_map<int32_t, Currency> removedCurrencies_;
  std::unordered_map<int32_t, Category> removedCategories_;
  std::unordered_set<int32_t> dropOurs_;
  std::vector<std::pair<PlanOccurrenceRecord, bool>> occurrences_;  // record, whether ours'
};

// Whether something in the result still names the category or currency.
bool CategoryNamed(const MergeResult& r, int32_t id) {
  // A category counts as named by its children too, so a parent is not removed from over them.
  for (const Category& c : r.document.categories)
    if (c.parentId == id) return true;
  for (const PlanTemplate& t : r.plan.templates)
    if (t.categoryId == id) return true;
  for (const Budget& b : r.plan.budgets)
    if (b.categoryId == id) return true;
  for (const Operation& op : r.document.operations)
    if (op.categoryId == id) return true;
  return false;
}
bool CurrencyNamed(const MergeResult& r, int32_t id) {
  for (const PlanTemplate& t : r.plan.templates)
    for (const PlannedPayment& p : t.payments)
      if (p.currencyId == id) return true;
  for (const Operation& op : r.document.operations)
    if (op.currencyId == id) return true;
  return false;
}

// Puts value (nullopt = none) in list where match finds the old one; false when a deletion
// was refused by keep.
template <class T, class Match, class Keep>
bool Settle(std::vector<T>& list, const std::optional<T>& value, Match match, Keep keep) {
  const auto it = std::find_if(list.begin(), list.end(), match);
  // A chosen value replaces the old one in its place, or goes to the end when the list has none.
  if (value) {
    if (it != list.end())
      *it = *value;
    else
      list.push_back(*value);
    return true;
  }
  // Nothing to delete counts as done. keep is asked only when an item would really go.
  if (it == list.end()) return true;
  if (keep()) return false;
  list.erase(it);
  return true;
}

}  // namespace

MergeResult MergeDocuments(const DocumentData* base, const DocumentData& ours,
                           const DocumentData& theirs, const Plan* basePlan, const Plan* oursPlan,
                           const Plan* theirsPlan) {
  MergeResult result;
  result.related = false;
  // Stands in for a plan that was not given. The Merger holds a reference to it, so it has to live
  // until Run returns.
  const Plan none;
  Merger(base, ours, theirs, basePlan, oursPlan ? *oursPlan : none, theirsPlan ? *theirsPlan : none,
         result)
      .Run();
  return result;
}

// Goes by what each conflict holds now, so it can be called again with other choices and only the
// differences are applied. Conflicts past the end of choices stay as they are.
void ResolveMerge(MergeResult& result, const std::vector<MergeSide>& choices) {
  std::unordered_map<int32_t, size_t> places;  // operation id -> index, built when first needed
  std::unordered_set<int32_t> erased;
  bool placed = false;
  for (size_t i = 0; i < result.conflicts.size() && i < choices.size(); ++i) {
    MergeConflict& c = result.conflicts[i];
    const MergeSide side = choices[i];
    if (side == c.chosen) continue;
    const bool mine = side == MergeSide::Ours;
    bool taken = true;
    switch (c.kind) {
      case MergeConflict::Kind::Operation: {
        if (!placed) {
          // Built once for all operation conflicts, so each swap need not search the whole
          // register.
          places.reserve(result.document.operations.size());
          for (size_t k = 0; k < result.document.operations.size(); ++k)
            places.emplace(result.document.operations[k].id, k);
          placed = true;
        }
        const std::optional<Operation>& value = mine ? c.oursOperation : c.theirsOperation;
        const auto at = places.find(c.id);
        if (value && at != places.end()) {
          // Written over in place, so the record keeps its position, and an earlier mark for
          // deletion is lifted.
          result.document.operations[at->second] = *value;
          erased.erase(c.id);
        } else if (value) {
          // The size before the push is the index the new record will get, so the place is noted
          // first.
          places.emplace(c.id, result.document.operations.size());
          result.document.operations.push_back(*value);
        } else if (at != places.end()) {
          // Only marked: erasing now would shift the records behind it and make the indexes in
          // places wrong.
          erased.insert(c.id);
        }
        // Going from theirs to ours on a record both changed takes one off changed and adds
        // nothing.
        Add(result.counts, Contribution(c, c.chosen), -1);
        Add(result.counts, Contribution(c, side), 1);
        break;
      }
      case MergeConflict::Kind::Category:
        // taken turns false when the deletion is refused because something in the result still
        // names the category. chosen then stays on the side the result really holds.
        taken = Settle(
            result.document.categories, mine ? c.oursCategory : c.theirsCategory,
            [&](const Category& x) { return x.id == c.id; },
            [&] { return CategoryNamed(result, c.id); });
        break;
      case MergeConflict::Kind::Currency:
        taken = Settle(
            result.document.currencies, mine ? c.oursCurrency : c.theirsCurrency,
            [&](const Currency& x) { return x.id == c.id; },
            [&] { return CurrencyNamed(result, c.id); });
        break;
      case MergeConflict::Kind::Password:
        result.document.password = (mine ? c.oursPassword : c.theirsPassword).value_or("");
        break;
      case MergeConflict::Kind::Template:
        Settle(
            result.plan.templates, mine ? c.oursTemplate : c.theirsTemplate,
            [&](const PlanTemplate& x) { return x.id == c.id; }, [] { return false; });
        break;
      case MergeConflict::Kind::Budget: {
        // Used only for its key. A budget conflict has at least one side, and where it has both
        // their keys are equal.
        const Budget& any = c.oursBudget ? *c.oursBudget : *c.theirsBudget;
        Settle(
            result.plan.budgets, mine ? c.oursBudget : c.theirsBudget,
            [&](const Budget& x) {
              return x.categoryId == any.categoryId && x.income == any.income;
            },
            [] { return false; });
        break;
      }
    }
    if (taken) c.chosen = side;
  }
  // All marked records go in one pass, after the last use of the indexes.
  if (!erased.empty()) {
    std::vector<Operation>& ops = result.document.operations;
    ops.erase(std::remove_if(ops.begin(), ops.end(),
                             [&](const Operation& op) { return erased.count(op.id) != 0; }),
              ops.end());
  }
}

namespace {

// Whether side can have come from base by the program's own changes (see FindMergeBase). older:
// the kept version before base, when one is readable.
bool CanComeFrom(const DocumentData& base, const IdIndex& baseIndex, const DocumentData& side,
                 const DocumentData* older) {
  // Counters only grow as records are added, so a side with a lower one cannot be a later state of
  // base.
  if (side.lastOperationId < base.lastOperationId || side.lastCategoryId < base.lastCategoryId ||
      side.lastCurrencyId < base.lastCurrencyId || side.lastMasterOpId < base.lastMasterOpId)
    return false;
  for (const Operation& op : side.operations) {
    // Records past base's counter were added later and say nothing about it. One at or below it
    // must be in base: with the counter at 100, a side holding a 57 that base lacks did not come
    // from it.
    if (op.id > base.lastOperationId) continue;
    const Operation* b = IdIndex::In(&base.operations, baseIndex, op.id);
    if (b == nullptr) return false;
    // A record may have changed since, but its time cannot have gone back.
    if (!(op == *b) && op.lastModified.Value() < b->lastModified.Value()) return false;
  }
  const IdIndex sideIndex(&side.operations);
  const auto heldAsIs = [&](const Operation& b) {
    const Operation* s = IdIndex::In(&side.operations, sideIndex, b.id);
    return s != nullptr && *s == b;
  };
  // Ids above the older version's counter are what base itself added. A side that holds one of
  // them unchanged has seen base and not merely the version before it.
  if (older != nullptr && base.lastOperationId > older->lastOperationId) {
    bool added = false;
    for (const Operation& b : base.operations) {
      if (b.id <= older->lastOperationId) continue;
      added = true;
      if (heldAsIs(b)) return true;
    }
    // Base added records and the side holds none of them as they were, so it may well stem from an
    // earlier version. If base added none, the test below decides.
    if (added) return false;
  }
  // Nothing else tells what the version added: its newest record does, held as it is or
  // deleted. A copy of an earlier version may hold a record of its own under that id, added
  // there later than ours, which would pass as a change of it and replace it.
  const Operation* newest = nullptr;
  // The highest id stands for the newest record. A base without operations has none and passes.
  for (const Operation& b : base.operations)
    if (newest == nullptr || b.id > newest->id) newest = &b;
  return newest == nullptr || heldAsIs(*newest) ||
         IdIndex::In(&side.operations, sideIndex, newest->id) == nullptr;
}

std::optional<DocumentData> Parse(const std::string& bytes) {
  FixedAnswer readOlder(true);
  ReadResult read = ReadDocument(bytes, readOlder);
  // A version that does not read is passed over by FindKeptBase rather than ending the search.
  if (read.status != ReadStatus::Ok) return std::nullopt;
  return std::move(read.data);
}

}  // namespace

std::optional<DocumentData> FindMergeBase(const std::vector<std::string>& keptVersions,
                                          const DocumentData& ours, const DocumentData& theirs) {
  // The same search, for callers that need the document and not its place among the versions.
  std::optional<FoundBase> found = FindKeptBase(keptVersions, ours, theirs);
  if (!found) return std::nullopt;
  return std::move(found->document);
}

std::optional<FoundBase> FindKeptBase(const std::vector<std::string>& keptVersions,
                                      const DocumentData& ours, const DocumentData& theirs) {
  // All are read first, because each version is judged with the help of the next readable one.
  // Unreadable ones keep their empty slot, so the positions match keptVersions.
  std::vector<std::optional<DocumentData>> read(keptVersions.size());
  for (size_t i = 0; i < keptVersions.size(); ++i) read[i] = Parse(keptVersions[i]);
  // The first version that fits both sides is returned, so the list is to be ordered from the
  // latest to the oldest.
  for (size_t i = 0; i < read.size(); ++i) {
    if (!read[i]) continue;
    const DocumentData* older = nullptr;
    // Skips over unreadable versions; for the last readable one older stays null.
    for (size_t j = i + 1; j < read.size() && older == nullptr; ++j)
      if (read[j]) older = &*read[j];
    const IdIndex index(&read[i]->operations);
    // Both sides must pass against the same version. The index in the answer is its position in
    // keptVersions.
    if (CanComeFrom(*read[i], index, ours, older) && CanComeFrom(*read[i], index, theirs, older))
      return FoundBase{std::move(*read[i]), i};
  }
  return std::nullopt;
}

}  // namespace taliro
