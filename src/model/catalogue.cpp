/*
 * Keeps two lists of records with issued ids, finds a record by id through a lazily built index,
 * and hands each edit to the listener as a position with the record before and after. Replay takes
 * such edits back in, backwards or forwards, without telling the listener, so a replay is not
 * reported as a new change. The index caches hold positions, so whatever moves records must drop
 * them: deletions, whole-list changes and replays do, while an addition extends a built index in
 * place.
 */
#include "model/catalogue.h"

#include <algorithm>
#include <unordered_set>

namespace taliro {
namespace {

constexpr size_t kNpos = static_cast<size_t>(-1);

// emplace ignores an id already present, so of two records with the same id the first in the list
// is the one found.
template <class T>
void BuildIndex(const std::vector<T>& list, std::unordered_map<int32_t, uint32_t>& index) {
  index.clear();
  for (size_t i = 0; i < list.size(); ++i) index.emplace(list[i].id, static_cast<uint32_t>(i));
}

// Undoing walks the edits backwards and puts each one's before in place; redoing walks them
// forwards and puts each one's after. False when an edit does not fit the list (it cannot
// happen while every change is recorded; the history is dropped then).
template <class T>
bool ReplayList(std::vector<T>& list, const std::vector<ListEdit<T>>& edits, bool back) {
  // One edit in one direction: from is what the list holds now, to is what it shall hold. An empty
  // from means insertion, an empty to removal, both present replacement. They must not both be
  // empty, since the insertion reads to.
  const auto one = [&list](const ListEdit<T>& e, const std::optional<T>& from,
                           const std::optional<T>& to) {
    if (!from) {  // to be inserted
      // An index equal to the size is allowed here, as it appends; replacing and erasing below
      // need an existing place.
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
    // Positions were recorded one edit after another, so undoing has to start from the last. A
    // misfit stops the walk and leaves the edits already replayed in place.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
      if (!one(*it, it->after, it->before)) return false;
  } else {
    for (const ListEdit<T>& e : edits)
      if (!one(e, e.before, e.after)) return false;
  }
  return true;
}

// Each edit is told as it is made, so that replaying them in order (or backwards) gives the
// same list: removals of what target lacks from the back, then target walked in order, each
// place set, or taken from further on, or inserted.
template <class T, class Tell>
bool TakeList(std::vector<T>& list, const std::vector<T>& target, int32_t& lastId, Tell tell) {
  // Example: ids 1, 2, 3 with target 3, 1. Record 2 is removed at index 1, leaving 1, 3. Place 0
  // wants 3, which is removed at index 1 and inserted at 0, giving 3, 1. Place 1 then matches.
  // Three edits are told: two removals and an insertion.
  std::unordered_set<int32_t> wanted;
  for (const T& t : target) {
    wanted.insert(t.id);
    // The counter only rises, so the next id issued cannot equal one in the target.
    lastId = std::max(lastId, t.id);
  }
  bool changed = false;
  const auto remove = [&](size_t i) {
    // Told before the erase, while the record is still there to be copied.
    tell(ListEdit<T>{i, list[i], std::nullopt});
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    changed = true;
  };
  // Going from the back, an erase does not shift the places still to be visited.
  for (size_t i = list.size(); i-- > 0;)
    if (!wanted.contains(list[i].id)) remove(i);
  // Once place j is done, the list's first j + 1 records equal the target's. Leftovers, such as a
  // second record with an id the target has once, end up behind them and are removed last.
  for (size_t j = 0; j < target.size(); ++j) {
    if (j < list.size() && list[j].id == target[j].id) {
      if (list[j] == target[j]) continue;
      const T before = list[j];
      list[j] = target[j];
      tell(ListEdit<T>{j, before, list[j]});
      changed = true;
      continue;
    }
    // A record found further on is moved as a removal and an insertion, so its old contents are in
    // the history even if the target's differ.
    for (size_t k = j + 1; k < list.size(); ++k)
      if (list[k].id == target[j].id) {
        remove(k);
        break;
      }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), target[j]);
    tell(ListEdit<T>{j, std::nullopt, list[j]});
    changed = true;
  }
  while (list.size() > target.size()) remove(list.size() - 1);
  return changed;
}

}  // namespace

void Catalogue::Reset() {
  categoryIndexBuilt_.Drop();
  currencyIndexBuilt_.Drop();
}

// ---------------------------------------------------------------- categories

size_t Catalogue::CategoryIndex(int32_t id) const {
  categoryIndexBuilt_.Ensure([this] { BuildIndex(categories_, categoryIndex_); });
  const auto it = categoryIndex_.find(id);
  return it == categoryIndex_.end() ? kNpos : it->second;
}

// The pointer leads into the list itself, so it must not be kept across an addition or a deletion.
const Category* Catalogue::FindCategory(int32_t id) const {
  const size_t i = CategoryIndex(id);
  return i == kNpos ? nullptr : &categories_[i];
}

// The same name may stand under different parents; only the pair of name and parent must be
// unique. A refusal comes before the counter moves, so it uses up no id.
bool Catalogue::AddCategory(const std::string& name, int32_t parentId) {
  for (const Category& c : categories_)
    if (c.name == name && c.parentId == parentId) return false;
  ++lastCategoryId_;
  categories_.emplace_back(lastCategoryId_, name, parentId);
  if (listener_ != nullptr)
    listener_->CategoryChanged({categories_.size() - 1, std::nullopt, categories_.back()});
  // An appended record shifts no other, so a built index needs just this one entry. An unbuilt one
  // is left for the first look-up to fill.
  if (categoryIndexBuilt_.Built())
    categoryIndex_.emplace(lastCategoryId_, static_cast<uint32_t>(categories_.size() - 1));
  return true;
}

bool Catalogue::ChangeCategory(int32_t id, const std::string& name, int32_t parentId) {
  for (const Category& c : categories_)
    if (c.id != id && c.name == name && c.parentId == parentId) return false;
  const size_t i = CategoryIndex(id);
  if (i == kNpos) return false;
  // Copied before the fields are overwritten, as the listener needs both states. Id and position
  // stay the same, so the index remains right.
  const Category before = categories_[i];
  categories_[i].name = name;
  categories_[i].parentId = parentId;
  if (listener_ != nullptr) listener_->CategoryChanged({i, before, categories_[i]});
  return true;
}

bool Catalogue::DeleteCategory(int32_t id) {
  if (HasSubcategories(id)) return false;
  const size_t i = CategoryIndex(id);
  if (i == kNpos) return false;
  // The edit copies the record, so it must be told before the erase. The later records then move
  // down one place, which is why the index is dropped.
  if (listener_ != nullptr) listener_->CategoryChanged({i, categories_[i], std::nullopt});
  categories_.erase(categories_.begin() + static_cast<std::ptrdiff_t>(i));
  categoryIndexBuilt_.Drop();
  return true;
}

bool Catalogue::HasSubcategories(int32_t id) const {
  return std::any_of(categories_.begin(), categories_.end(),
                     [id](const Category& c) { return c.parentId == id; });
}

bool Catalogue::IsSubcategoryOf(int32_t id, int32_t ancestorId) const {
  // A chain without a loop has at most as many steps as there are categories.
  for (size_t steps = 0; steps <= categories_.size(); ++steps) {
    const Category* c = FindCategory(id);
    if (c == nullptr) return false;
    // With 2 under 1 and 3 under 2, asking whether 3 is under 1 meets parent 2, then parent 1, and
    // answers true. This test precedes the one for the top level, so an ancestorId of 0 is true
    // for a chain that reaches the top.
    if (c->parentId == ancestorId) return true;
    if (c->parentId == 0) return false;
    id = c->parentId;
  }
  return false;
}

// ---------------------------------------------------------------- currencies

size_t Catalogue::CurrencyIndex(int32_t id) const {
  currencyIndexBuilt_.Ensure([this] { BuildIndex(currencies_, currencyIndex_); });
  const auto it = currencyIndex_.find(id);
  return it == currencyIndex_.end() ? kNpos : it->second;
}

const Currency* Catalogue::FindCurrency(int32_t id) const {
  const size_t i = CurrencyIndex(id);
  return i == kNpos ? nullptr : &currencies_[i];
}

const Currency* Catalogue::FindCurrencyNamed(const std::string& name) const {
  for (const Currency& c : currencies_)
    if (c.name == name) return &c;
  return nullptr;
}

bool Catalogue::AddCurrency(const std::string& name) {
  if (FindCurrencyNamed(name) != nullptr) return false;
  ++lastCurrencyId_;
  currencies_.emplace_back(lastCurrencyId_, name);
  if (listener_ != nullptr)
    listener_->CurrencyChanged({currencies_.size() - 1, std::nullopt, currencies_.back()});
  if (currencyIndexBuilt_.Built())
    currencyIndex_.emplace(lastCurrencyId_, static_cast<uint32_t>(currencies_.size() - 1));
  return true;
}

// The record itself is left out of the name check, so renaming a currency to its present name
// succeeds and is told as an edit.
bool Catalogue::RenameCurrency(int32_t id, const std::string& name) {
  for (const Currency& c : currencies_)
    if (c.id != id && c.name == name) return false;
  const size_t i = CurrencyIndex(id);
  if (i == kNpos) return false;
  const Currency before = currencies_[i];
  currencies_[i].name = name;
  if (listener_ != nullptr) listener_->CurrencyChanged({i, before, currencies_[i]});
  return true;
}

bool Catalogue::DeleteCurrency(int32_t id) {
  const size_t i = CurrencyIndex(id);
  if (i == kNpos) return false;
  if (listener_ != nullptr) listener_->CurrencyChanged({i, currencies_[i], std::nullopt});
  currencies_.erase(currencies_.begin() + static_cast<std::ptrdiff_t>(i));
  currencyIndexBuilt_.Drop();
  return true;
}

// ---------------------------------------------------------------- whole lists

bool Catalogue::TakeCategories(const std::vector<Category>& target) {
  // Without a listener the list is changed all the same; the edits are just not told.
  const bool changed = TakeList(categories_, target, lastCategoryId_, [this](ListEdit<Category> e) {
    if (listener_ != nullptr) listener_->CategoryChanged(std::move(e));
  });
  categoryIndexBuilt_.Drop();
  return changed;
}

bool Catalogue::TakeCurrencies(const std::vector<Currency>& target) {
  const bool changed = TakeList(currencies_, target, lastCurrencyId_, [this](ListEdit<Currency> e) {
    if (listener_ != nullptr) listener_->CurrencyChanged(std::move(e));
  });
  currencyIndexBuilt_.Drop();
  return changed;
}

// ---------------------------------------------------------------- undo and redo

bool Catalogue::Replay(const HistoryStep& step, bool back) {
  // Both indexes are dropped even on failure, since some edits may have been made before the
  // misfit. Currencies are not touched when the categories did not fit.
  bool fits = ReplayList(categories_, step.categories, back);
  categoryIndexBuilt_.Drop();
  fits = fits && ReplayList(currencies_, step.currencies, back);
  currencyIndexBuilt_.Drop();
  return fits;
}

}  // namespace taliro
