/*
 * Changes the document held in data_ and passes the news to the undo history, the autosave and the
 * windows. Operations go through store_, categories and currencies through catalogue_, and both
 * report to undo_ as their listener. Most changing methods make the change first and call
 * MarkAndAutoSave only if it took effect. Inside a batch that call just gathers what changed, and
 * EndChangeBatch saves and announces once. Locking is state of its own in unlocked_: it is
 * announced but does not mark the document modified.
 */
#include "model/taliro_doc.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace taliro {
namespace {

constexpr DocumentChange kRecordsChanged{.records = true};
constexpr DocumentChange kCategoriesChanged{.categories = true};
constexpr DocumentChange kCurrenciesChanged{.currencies = true};
constexpr DocumentChange kPasswordChanged{.password = true};

// The byte is read as signed before squaring, so values from 128 up count as negative: 200 becomes
// -56 and gives 3136, not 40000. Stored passwords depend on this.
int64_t SignedSquare(unsigned char byte) {
  const auto s = static_cast<int64_t>(static_cast<signed char>(byte));
  return s * s;
}

}  // namespace

// Joins two decimal numbers as text: one from the first and last bytes, one summed over all bytes.
// Empty text gives "00", so the result is never empty and cannot be taken for "no password".
// CheckPassword compares against the stored result, so a change to any step would stop existing
// passwords from matching.
std::string ScramblePassword(std::string_view text) {
  const auto first = text.empty() ? 0 : static_cast<unsigned char>(text.front());
  const auto last = text.empty() ? 0 : static_cast<unsigned char>(text.back());
  const int64_t s1 = kScrambleK1 * SignedSquare(first) + kScrambleK1 * SignedSquare(last);
  int64_t s2 = 0;
  for (const char c : text) {
    const auto scrambled =
        static_cast<unsigned char>((static_cast<unsigned char>(c) * kScrambleK2) % 256);
    s2 += SignedSquare(scrambled);
  }
  return std::to_string(s1) + std::to_string(s2);
}

const std::string& BaseCurrencyName() {
  static const std::string name = "BGL";
  return name;
}

// Both listeners are set before any record can change, so the history hears of changes from the
// first one on.
CTaliroDoc::CTaliroDoc(const Clock& clock) : clock_(clock) {
  store_.SetListener(&undo_);
  catalogue_.SetListener(&undo_);
}

// ---------------------------------------------------------------- change bookkeeping

void CTaliroDoc::AutoSave() {
  if (host_ != nullptr && host_->AutoSaves()) host_->SaveWithoutAsking();
}

void CTaliroDoc::MarkAndAutoSave(const DocumentChange& what) {
  // Set in a batch too, so the document counts as modified at once even though the save and the
  // announcement wait.
  modified_ = true;
  if (undo_.InBatch()) {
    batchChanged_ = true;
    untold_ |= what;
    return;
  }
  // The undo step is finished before the host saves and the listeners run, so a listener that
  // looks at the history finds this change complete.
  undo_.ChangeDone();
  AutoSave();
  announcer_.Announce(what);
}

// For news that must not by itself mark the document or trigger an autosave, such as locking.
void CTaliroDoc::Tell(const DocumentChange& what) {
  if (undo_.InBatch())
    untold_ |= what;
  else
    announcer_.Announce(what);
}

void CTaliroDoc::EndChangeBatch(bool save) {
  // When CloseBatch answers false, nothing is saved or announced and the gathered flags stay for a
  // later call.
  if (!undo_.CloseBatch()) return;
  // Cleared even when save is false, or the next batch would inherit this one's flag and save
  // without a change of its own.
  const bool changed = std::exchange(batchChanged_, false);
  if (save && changed) AutoSave();
  // Without Commit too: the windows show what the document holds.
  announcer_.Announce(std::exchange(untold_, DocumentChange()));
}

const DocumentData& CTaliroDoc::Data() {
  // Compacting comes first because the reference returned is to the document's own data, not to a
  // copy.
  store_.Compact();
  return data_;
}

// ---------------------------------------------------------------- operations

void CTaliroDoc::AddOperation(DateTime date, Text descr, int32_t type, int32_t categoryId,
                              double sum, int32_t currencyId, double sumBGL, Text notes,
                              int32_t paid, int32_t masterOpId) {
  AddOperation(Operation(0, date, std::move(descr), type, categoryId, sum, currencyId, sumBGL,
                         std::move(notes), paid, masterOpId));
}

void CTaliroDoc::AddOperation(Operation op) {
  // The id and time the caller put in op are overwritten. With lastOperationId at 41 the new
  // record gets 42.
  op.id = ++data_.lastOperationId;
  op.lastModified = clock_.Now();
  store_.Append(std::move(op));
  MarkAndAutoSave(kRecordsChanged);
}

// Reserves a run of ids and returns its first: with lastOperationId at 10, a count of 3 returns 11
// and moves the counter to 13. A count of zero or less reserves nothing and returns the next free
// id. No record changes, so nothing is announced or autosaved.
int32_t CTaliroDoc::IssueOperationIds(int32_t count) {
  const int32_t first = data_.lastOperationId + 1;
  if (count <= 0) return first;
  data_.lastOperationId += count;
  modified_ = true;
  return first;
}

void CTaliroDoc::SetLastAddedModified(DateTime lastModified) {
  // AddOperation stamps the current time; this replaces that stamp afterwards. It goes through
  // Tell, so it neither sets modified_ nor autosaves.
  if (!store_.SetLastModifiedOfLast(lastModified)) return;
  undo_.ChangeDone();
  Tell(kRecordsChanged);
}

void CTaliroDoc::UpdateOperation(int32_t id, DateTime date, Text descr, int32_t type,
                                 int32_t categoryId, double sum, int32_t currencyId, double sumBGL,
                                 Text notes, int32_t paid, int32_t masterOpId) {
  UpdateOperation(Operation(id, date, std::move(descr), type, categoryId, sum, currencyId, sumBGL,
                            std::move(notes), paid, masterOpId));
}

void CTaliroDoc::UpdateOperation(Operation values) {
  values.lastModified = clock_.Now();
  // When Rewrite answers false, the document is not marked, saved or announced.
  if (store_.Rewrite(std::move(values))) MarkAndAutoSave(kRecordsChanged);
}

void CTaliroDoc::DeleteOperation(int32_t id) {
  if (store_.Remove(id)) MarkAndAutoSave(kRecordsChanged);
}

void CTaliroDoc::DeleteAllOperations() {
  store_.RemoveAll();
  // Set before the host is asked to save, so that it finds the document modified. This save uses
  // SaveModified, not SaveWithoutAsking, and does not wait for the end of a batch, while the
  // announcement does.
  modified_ = true;
  undo_.ChangeDone();
  if (host_ != nullptr && host_->AutoSaves()) host_->SaveModified();
  Tell(kRecordsChanged);
}

void CTaliroDoc::MarkPaid(int32_t id) {
  if (store_.MarkPaid(id, clock_.Now())) MarkAndAutoSave(kRecordsChanged);
}

Operation CTaliroDoc::GetOperation(int32_t id) const {
  const Operation* op = FindOperation(id);
  // An unknown id gives a default Operation with id 0, so a caller that must tell the two apart
  // should use FindOperation.
  return op ? *op : Operation();
}

// The bound's own time is worked out once, not once per record.
DateTime CTaliroDoc::GetEarliestDate() const {
  // The search starts from now, so an empty document, or one with only future dates, answers the
  // current time.
  DateTime result = clock_.Now();
  double earliest = result.Chronological();
  for (const Operation& op : Operations()) {
    const double t = op.date.Chronological();
    if (t < earliest) {
      result = op.date;
      earliest = t;
    }
  }
  return result;
}

DateTime CTaliroDoc::GetLatestDate() const {
  // The mirror of GetEarliestDate: the answer is never before now, and past dates alone leave it
  // at the current time.
  DateTime result = clock_.Now();
  double latest = result.Chronological();
  for (const Operation& op : Operations()) {
    const double t = op.date.Chronological();
    if (t > latest) {
      result = op.date;
      latest = t;
    }
  }
  return result;
}

// Counts all records of the currency but sums only the paid ones. Paid income of 100, a paid
// expense of 30 and an unpaid 50 give count 3, balance 70 and paidSum 130. A type other than
// kIncome is summed as an expense.
CurrencyStats CTaliroDoc::GetCurrencyStats(int32_t currencyId) const {
  CurrencyStats s;
  for (const Operation& op : Operations()) {
    if (op.currencyId != currencyId) continue;
    ++s.count;
    if (!op.IsPaid()) continue;
    if (op.IsIncome()) {
      s.incomeSum += op.sum;
      s.balance += op.sum;
      s.balanceBGL += op.sumBGL;
    } else {
      s.expenseSum += op.sum;
      s.balance -= op.sum;
      s.balanceBGL -= op.sumBGL;
    }
    s.paidSum += op.sum;
    s.paidSumBGL += op.sumBGL;
  }
  if (currencyId == kBaseCurrencyId) {
    s.averageRate = 1.0;
  } else {
    // A rate weighted by amount: 100 paid at 2.0 and 300 paid at 1.0 give 500 / 400 = 1.25.
    s.averageRate = s.paidSumBGL / s.paidSum;  // not finite without paid records
  }
  return s;
}

bool CTaliroDoc::GetYearStats(int year, YearStats& s, const ValueUnit& unit) const {
  // Returns before s is touched, so the caller's old figures remain; past this point s is reset
  // even if the answer is false.
  if (GetOperationCount() == 0) return false;
  s = YearStats();
  for (const Operation& op : Operations()) {
    const CivilTime c = op.date.Civil();
    if (!c.inRange || c.year != year) continue;
    const int m = c.month - 1;
    if (op.IsIncome())
      s.monthIncome[m] += unit.Of(op);
    else
      s.monthExpense[m] += unit.Of(op);
    // One record changes only one of the two totals and the other was compared earlier, so at most
    // one can exceed largest here.
    if (s.monthIncome[m] > s.largest)
      s.largest = s.monthIncome[m];
    else if (s.monthExpense[m] > s.largest)
      s.largest = s.monthExpense[m];
  }
  for (int m = 0; m < 12; ++m) {
    s.income += s.monthIncome[m];
    s.expense += s.monthExpense[m];
  }
  return s.largest != 0.0;
}

// ---------------------------------------------------------------- categories and currencies

bool CTaliroDoc::AddCategory(const std::string& name, int32_t parentId) {
  if (!catalogue_.AddCategory(name, parentId)) return false;
  MarkAndAutoSave(kCategoriesChanged);
  return true;
}

bool CTaliroDoc::ChangeCategory(int32_t id, const std::string& name, int32_t parentId) {
  if (!catalogue_.ChangeCategory(id, name, parentId)) return false;
  MarkAndAutoSave(kCategoriesChanged);
  return true;
}

bool CTaliroDoc::DeleteCategory(int32_t id) {
  // A category still in use is refused, or its records would point to an id that no longer exists.
  for (const Operation& op : Operations())
    if (op.categoryId == id) return false;
  if (!catalogue_.DeleteCategory(id)) return false;
  MarkAndAutoSave(kCategoriesChanged);
  return true;
}

std::string CTaliroDoc::GetCategoryName(int32_t id) const {
  const Category* c = FindCategory(id);
  return c ? c->name : std::string();
}

int32_t CTaliroDoc::GetCategoryParent(int32_t id) const {
  const Category* c = FindCategory(id);
  return c ? c->parentId : 0;
}

bool CTaliroDoc::AddCurrency(const std::string& name) {
  if (!catalogue_.AddCurrency(name)) return false;
  MarkAndAutoSave(kCurrenciesChanged);
  return true;
}

bool CTaliroDoc::RenameCurrency(int32_t id, const std::string& name) {
  if (!catalogue_.RenameCurrency(id, name)) return false;
  MarkAndAutoSave(kCurrenciesChanged);
  return true;
}

bool CTaliroDoc::DeleteCurrency(int32_t id) {
  for (const Operation& op : Operations())
    if (op.currencyId == id) return false;
  if (!catalogue_.DeleteCurrency(id)) return false;
  MarkAndAutoSave(kCurrenciesChanged);
  return true;
}

std::string CTaliroDoc::GetCurrencyName(int32_t id) const {
  // Both ids are answered before the look-up: the base currency is never stored, and
  // kUnknownCurrencyId also shows as the base name. Any other id without a currency gives an empty
  // string.
  if (id == kBaseCurrencyId || id == kUnknownCurrencyId) return BaseCurrencyName();
  const Currency* c = FindCurrency(id);
  return c ? c->name : std::string();
}

int32_t CTaliroDoc::GetCurrencyId(const std::string& name) const {
  if (name == BaseCurrencyName()) return kBaseCurrencyId;
  const Currency* c = catalogue_.FindCurrencyNamed(name);
  return c ? c->id : kUnknownCurrencyId;
}

// ---------------------------------------------------------------- password

void CTaliroDoc::SetPassword(std::string_view text) {
  std::string scrambled = ScramblePassword(text);
  // The history needs the old and the new password, so it is told before the old one is
  // overwritten.
  undo_.Password(data_.password, scrambled);
  data_.password = std::move(scrambled);
  MarkAndAutoSave(kPasswordChanged);
}

bool CTaliroDoc::CheckPassword(std::string_view text, PasswordCheck mode) {
  // A document without a password fails here for any text, since the scrambled form is never
  // empty.
  if (ScramblePassword(text) != data_.password) return false;
  if (mode == PasswordCheck::RemovePassword) {
    undo_.Password(data_.password, "");
    data_.password.clear();
    MarkAndAutoSave(kPasswordChanged);
  } else if (unlocked_ == 0) {
    unlocked_ = 1;
    Tell({.lock = true});
  }
  return true;
}

void CTaliroDoc::Lock() {
  if (unlocked_ == 0) return;
  unlocked_ = 0;
  Tell({.lock = true});
}

// ---------------------------------------------------------------- undo and redo

bool CTaliroDoc::Replay(bool back) {
  UndoHistory& history = undo_.History();
  // Taking a step removes it from its list, so all refusals come first; inside a batch the step
  // being gathered is still open.
  if (undo_.InBatch() || !(back ? history.CanUndo() : history.CanRedo())) return false;
  HistoryStep step = back ? history.TakeUndo() : history.TakeRedo();
  if (!step.categories.empty() || !step.currencies.empty()) store_.BreakJournal();
  bool fits = store_.Replay(step, back);
  // Once the store has failed to replay its part, the catalogue is left alone.
  fits = fits && catalogue_.Replay(step, back);
  if (step.password) {
    data_.password = back ? step.password->first : step.password->second;
    // Without this, bringing back a password while unlocked_ is 0 would lock the document in the
    // middle of an undo.
    if (!data_.password.empty()) unlocked_ = 1;
  }
  const DocumentChange what{.records = step.touchesOperations || !fits,
                            .categories = !step.categories.empty(),
                            .currencies = !step.currencies.empty(),
                            .password = step.password.has_value()};
  // The remaining steps assume a state that was not reached, so the whole history goes. A step
  // that fits moves to the opposite list. Either way the document is marked and announced below,
  // since part of the step may have been applied.
  if (!fits) {
    store_.BreakJournal();
    history.Clear();
  } else if (back) {
    history.Undone(std::move(step));
  } else {
    history.Redone(std::move(step));
  }
  MarkAndAutoSave(what);
  return fits;
}

// ---------------------------------------------------------------- a merged document

void CTaliroDoc::TakeContents(const DocumentData& target) {
  // Makes the document match target as one batch. Holding ids 1, 2, 3 against a target of 2
  // (edited), 3 and 4 removes 1, rewrites 2, leaves 3 and appends 4. The maps keep pointers into
  // target, which must stay unchanged meanwhile.
  ChangeBatch batch(*this);
  std::unordered_map<int32_t, const Operation*> wanted;
  wanted.reserve(target.operations.size());
  for (const Operation& op : target.operations) wanted.emplace(op.id, &op);
  std::unordered_set<int32_t> held;
  std::vector<int32_t> gone;
  std::vector<const Operation*> differing;
  // Differences are only collected here and applied after the loop, so the store is not changed
  // while it is being walked.
  for (const Operation& op : store_.Live()) {
    held.insert(op.id);
    const auto it = wanted.find(op.id);
    if (it == wanted.end())
      gone.push_back(op.id);
    else if (!(op == *it->second))
      differing.push_back(it->second);
  }
  bool records = false;
  // The call stands left of ||, since the other way round the first success would skip all later
  // removals.
  for (const int32_t id : gone) records = store_.Remove(id) || records;
  for (const Operation* op : differing) records = store_.Rewrite(*op) || records;
  for (const Operation& op : target.operations) {
    if (held.contains(op.id)) continue;
    // Raised before the append so that AddOperation cannot issue this id again. The record keeps
    // its own id and lastModified, unlike one added by AddOperation.
    data_.lastOperationId = std::max(data_.lastOperationId, op.id);
    store_.Append(op);
    records = true;
  }
  // Counters only rise: 12 here against 9 in target stays 12, so ids already given out are not
  // reused.
  data_.lastOperationId = std::max(data_.lastOperationId, target.lastOperationId);
  data_.lastMasterOpId = std::max(data_.lastMasterOpId, target.lastMasterOpId);
  for (const Operation& op : target.operations)
    data_.lastMasterOpId = std::max(data_.lastMasterOpId, op.masterOpId);
  if (records) MarkAndAutoSave(kRecordsChanged);

  if (catalogue_.TakeCategories(target.categories)) MarkAndAutoSave(kCategoriesChanged);
  data_.lastCategoryId = std::max(data_.lastCategoryId, target.lastCategoryId);
  if (catalogue_.TakeCurrencies(target.currencies)) MarkAndAutoSave(kCurrenciesChanged);
  data_.lastCurrencyId = std::max(data_.lastCurrencyId, target.lastCurrencyId);

  if (data_.password != target.password) {
    // Whoever read the records a moment ago still may; a locked document stays locked.
    const bool open = !IsLocked();
    undo_.Password(data_.password, target.password);
    data_.password = target.password;
    MarkAndAutoSave(kPasswordChanged);
    // Needed when there was no password before: the document was open with unlocked_ at 0, and the
    // new password would lock it.
    if (open && !data_.password.empty() && unlocked_ == 0) {
      unlocked_ = 1;
      Tell({.lock = true});
    }
  }
  batch.Commit();
}

void CTaliroDoc::ClearUndoHistory() {
  // Left alone during a batch, whose changes are still being gathered into a step.
  if (!undo_.InBatch()) undo_.Clear();
}

// ---------------------------------------------------------------- life cycle

void CTaliroDoc::DeleteContents() { Load(DocumentData()); }

void CTaliroDoc::Load(DocumentData data) {
  // The new data goes in first so that the resets below meet it, not the old contents. Old undo
  // steps and gathered news refer to the old contents and are dropped. The announcement goes out
  // at once, even inside a batch, and modified_ is left as it was.
  data_ = std::move(data);
  unlocked_ = 0;
  undo_.Clear();
  store_.Reset();
  catalogue_.Reset();
  untold_ = DocumentChange();
  announcer_.Announce({.replaced = true});
}

}  // namespace taliro
