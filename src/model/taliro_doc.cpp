#include "model/taliro_doc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>

#include "model/text_forms.h"

namespace taliro {
namespace {

constexpr size_t kNpos = static_cast<size_t>(-1);

int64_t SignedSquare(unsigned char byte) {
  const auto s = static_cast<int64_t>(static_cast<signed char>(byte));
  return s * s;
}

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h;
}

uint64_t HashDouble(double d) {
  if (d == 0.0) return 0;  // -0.0 equals 0.0
  return std::bit_cast<uint64_t>(d);
}

bool SameDay(const DateTime& a, const DateTime& b) {
  const CivilTime x = a.Civil();
  const CivilTime y = b.Civil();
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

}  // namespace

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

CTaliroDoc::CTaliroDoc(SettingsStore& store, const Clock& clock)
    : settings_(store), clock_(clock) {}

// ---------------------------------------------------------------- change bookkeeping

void CTaliroDoc::MarkAndAutoSave() {
  modified_ = true;
  if (batchDepth_ > 0) {
    batchChanged_ = true;
    return;
  }
  CommitStep();  // a change outside any batch is a step of its own
  if (settings_.AutoSave() != 0 && host_ != nullptr) host_->SaveWithoutAsking();
}

void CTaliroDoc::EndChangeBatch() {
  if (--batchDepth_ > 0) return;
  CommitStep();
  if (!batchChanged_) return;
  batchChanged_ = false;
  if (settings_.AutoSave() != 0 && host_ != nullptr) host_->SaveWithoutAsking();
}

// ---------------------------------------------------------------- operations: storage

const std::vector<Operation>& CTaliroDoc::Operations() const {
  CompactOperations();
  return data_.operations;
}

const DocumentData& CTaliroDoc::Data() const {
  CompactOperations();
  return data_;
}

const Operation* CTaliroDoc::OperationAt(size_t place) const {
  if (place >= data_.operations.size()) return nullptr;
  if (deadCount_ != 0 && deadOps_[place]) return nullptr;
  return &data_.operations[place];
}

void CTaliroDoc::CompactOperations() const {
  if (deadCount_ == 0) return;
  ++placesCount_;
  size_t out = 0;
  for (size_t i = 0; i < data_.operations.size(); ++i) {
    if (deadOps_[i]) continue;
    if (out != i) data_.operations[out] = std::move(data_.operations[i]);
    ++out;
  }
  data_.operations.resize(out);
  deadOps_.clear();
  deadCount_ = 0;
  holeTree_.clear();
  recorder_.Compacted();
  InvalidateOperationIndexes();
}

void CTaliroDoc::InvalidateOperationIndexes() const {
  opIndexValid_ = false;
  opIndex_.clear();
  dupIndexValid_ = false;
  dupIndex_.clear();
}

std::optional<size_t> CTaliroDoc::OperationSlot(int32_t id) const {
  const auto& ops = data_.operations;
  if (opsSortedById_) {
    const auto it = std::lower_bound(ops.begin(), ops.end(), id,
                                     [](const Operation& op, int32_t v) { return op.id < v; });
    if (it == ops.end() || it->id != id) return std::nullopt;
    const auto slot = static_cast<size_t>(it - ops.begin());
    if (deadCount_ != 0 && deadOps_[slot]) return std::nullopt;
    return slot;
  }
  if (!opIndexValid_) {
    opIndex_.clear();
    opIndex_.reserve(ops.size());
    opIdsRepeat_ = false;
    for (size_t i = 0; i < ops.size(); ++i) {
      if (deadCount_ != 0 && deadOps_[i]) continue;
      if (!opIndex_.emplace(ops[i].id, static_cast<uint32_t>(i)).second) opIdsRepeat_ = true;
    }
    opIndexValid_ = true;
  }
  const auto it = opIndex_.find(id);
  if (it == opIndex_.end()) return std::nullopt;
  return it->second;
}

void CTaliroDoc::EraseOperationSlot(size_t slot) {
  if (deadOps_.empty()) deadOps_.assign(data_.operations.size(), false);
  deadOps_[slot] = true;
  ++deadCount_;
  if (!holeTree_.empty())
    for (size_t i = slot + 1; i < holeTree_.size(); i += i & (~i + 1)) ++holeTree_[i];
  if (opIndexValid_) {
    // With repeated ids a later record now answers for this id: rebuild when next needed.
    if (opIdsRepeat_)
      opIndexValid_ = false;
    else
      opIndex_.erase(data_.operations[slot].id);
  }
  dupIndexValid_ = false;
  dupIndex_.clear();
  // Keep holes from outgrowing the live records; amortised linear.
  if (deadCount_ > 1024 && deadCount_ > data_.operations.size() / 2) CompactOperations();
}

const Operation* CTaliroDoc::FindOperation(int32_t id) const {
  const auto slot = OperationSlot(id);
  return slot ? &data_.operations[*slot] : nullptr;
}

Operation CTaliroDoc::GetOperation(int32_t id) const {
  const Operation* op = FindOperation(id);
  return op ? *op : Operation();
}

int32_t CTaliroDoc::GetOperationCount() const {
  return static_cast<int32_t>(data_.operations.size() - deadCount_);
}

// ---------------------------------------------------------------- operations: changes

void CTaliroDoc::AddOperation(DateTime date, std::string descr, int32_t type, int32_t categoryId,
                              double sum, int32_t currencyId, double sumBGL, std::string notes,
                              int32_t paid, int32_t masterOpId) {
  AddOperation(Operation(0, date, std::move(descr), type, categoryId, sum, currencyId, sumBGL,
                         std::move(notes), paid, masterOpId));
}

void CTaliroDoc::AddOperation(Operation op) {
  op.id = ++data_.lastOperationId;
  op.lastModified = clock_.Now();
  BeginOperationStep();
  recorder_.Append(op);
  holeTree_.clear();  // one slot more
  auto& ops = data_.operations;
  if (opsSortedById_ && !ops.empty() && ops.back().id >= op.id) opsSortedById_ = false;
  const auto slot = static_cast<uint32_t>(ops.size());
  if (opIndexValid_ && !opIndex_.emplace(op.id, slot).second) opIdsRepeat_ = true;
  if (dupIndexValid_) dupIndex_.emplace(DuplicateKey(op), slot);
  ops.push_back(std::move(op));
  if (!deadOps_.empty()) deadOps_.push_back(false);
  MarkAndAutoSave();
}

void CTaliroDoc::SetLastAddedModified(DateTime lastModified) {
  if (data_.operations.empty() || (!deadOps_.empty() && deadOps_.back())) return;
  BeginOperationStep();
  RecordRewrite(data_.operations.size() - 1, false);
  data_.operations.back().lastModified = lastModified;
  if (batchDepth_ == 0) CommitStep();
}

void CTaliroDoc::UpdateOperation(int32_t id, DateTime date, std::string descr, int32_t type,
                                 int32_t categoryId, double sum, int32_t currencyId, double sumBGL,
                                 std::string notes, int32_t paid, int32_t masterOpId) {
  UpdateOperation(Operation(id, date, std::move(descr), type, categoryId, sum, currencyId, sumBGL,
                            std::move(notes), paid, masterOpId));
}

void CTaliroDoc::UpdateOperation(Operation values) {
  auto slot = OperationSlot(values.id);
  if (!slot) return;
  if (BeginOperationStep()) slot = OperationSlot(values.id);
  RecordRewrite(*slot, false);
  Operation& op = data_.operations[*slot];
  values.lastModified = clock_.Now();
  op = std::move(values);
  dupIndexValid_ = false;
  dupIndex_.clear();
  MarkAndAutoSave();
}

void CTaliroDoc::DeleteOperation(int32_t id) {
  auto slot = OperationSlot(id);
  if (!slot) return;
  if (BeginOperationStep()) slot = OperationSlot(id);
  RecordRemoval(*slot, false);
  EraseOperationSlot(*slot);
  MarkAndAutoSave();
}

void CTaliroDoc::DeleteAllOperations() {
  BeginOperationStep();
  CompactOperations();
  recorder_.ReserveRemovals(data_.operations.size());
  for (size_t slot = 0; slot < data_.operations.size(); ++slot) RecordRemoval(slot, true);
  data_.operations.clear();
  recorder_.Compacted();  // the removed records no longer take slots
  ++placesCount_;
  deadOps_.clear();
  deadCount_ = 0;
  opsSortedById_ = true;
  InvalidateOperationIndexes();
  modified_ = true;
  if (batchDepth_ == 0) CommitStep();
  if (settings_.AutoSave() != 0 && host_ != nullptr) host_->SaveModified();
}

void CTaliroDoc::MarkPaid(int32_t id) {
  auto slot = OperationSlot(id);
  if (!slot) return;
  if (BeginOperationStep()) slot = OperationSlot(id);
  RecordRewrite(*slot, true);
  Operation& op = data_.operations[*slot];
  op.paid = kPaid;
  op.lastModified = clock_.Now();
  MarkAndAutoSave();
}

int32_t CTaliroDoc::NewMasterOpId() { return ++data_.lastMasterOpId; }

// ---------------------------------------------------------------- operations: questions

DateTime CTaliroDoc::GetEarliestDate() const {
  DateTime result = clock_.Now();
  for (const Operation& op : Operations())
    if (op.date < result) result = op.date;
  return result;
}

DateTime CTaliroDoc::GetLatestDate() const {
  DateTime result = clock_.Now();
  for (const Operation& op : Operations())
    if (op.date > result) result = op.date;
  return result;
}

uint64_t CTaliroDoc::DuplicateKey(const Operation& op) {
  const CivilTime c = op.date.Civil();
  uint64_t h = static_cast<uint64_t>(c.year) * 10000 + static_cast<uint64_t>(c.month) * 100 +
               static_cast<uint64_t>(c.day);
  h = Mix(h, std::hash<std::string>{}(op.descr));
  h = Mix(h, static_cast<uint32_t>(op.type));
  h = Mix(h, HashDouble(op.sum));
  h = Mix(h, static_cast<uint32_t>(op.currencyId));
  h = Mix(h, HashDouble(op.sumBGL));
  h = Mix(h, std::hash<std::string>{}(op.notes));
  return h;
}

void CTaliroDoc::BuildDuplicateIndex() const {
  CompactOperations();
  dupIndex_.clear();
  dupIndex_.reserve(data_.operations.size());
  for (size_t i = 0; i < data_.operations.size(); ++i)
    dupIndex_.emplace(DuplicateKey(data_.operations[i]), static_cast<uint32_t>(i));
  dupIndexValid_ = true;
}

bool CTaliroDoc::IsDuplicate(const Operation& op) const {
  if (!dupIndexValid_ || deadCount_ != 0) BuildDuplicateIndex();
  const auto [first, last] = dupIndex_.equal_range(DuplicateKey(op));
  for (auto it = first; it != last; ++it) {
    const Operation& r = data_.operations[it->second];
    if (SameDay(r.date, op.date) && r.descr == op.descr && r.type == op.type && r.sum == op.sum &&
        r.currencyId == op.currencyId && r.sumBGL == op.sumBGL && r.notes == op.notes)
      return true;
  }
  return false;
}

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
    s.lastRate = 1.0;
  } else {
    double rate = 0.0;
    ParseDecimal(settings_.LastFixing(GetCurrencyName(currencyId)), rate);
    s.lastRate = rate;
    s.averageRate = s.paidSumBGL / s.paidSum;  // not finite without paid records
  }
  return s;
}

bool CTaliroDoc::GetYearStats(int year, YearStats& s) const {
  if (GetOperationCount() == 0) return false;
  s = YearStats();
  for (const Operation& op : Operations()) {
    const CivilTime c = op.date.Civil();
    if (!c.inRange || c.year != year) continue;
    const int m = c.month - 1;
    if (op.IsIncome())
      s.monthIncome[m] += op.sumBGL;
    else
      s.monthExpense[m] += op.sumBGL;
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

// ---------------------------------------------------------------- categories

void CTaliroDoc::RebuildCategoryIndex() const {
  categoryIndex_.clear();
  for (size_t i = 0; i < data_.categories.size(); ++i)
    categoryIndex_.emplace(data_.categories[i].id, static_cast<uint32_t>(i));
  categoryIndexValid_ = true;
}

size_t CTaliroDoc::CategoryIndex(int32_t id) const {
  if (!categoryIndexValid_) RebuildCategoryIndex();
  const auto it = categoryIndex_.find(id);
  return it == categoryIndex_.end() ? kNpos : it->second;
}

const Category* CTaliroDoc::FindCategory(int32_t id) const {
  const size_t i = CategoryIndex(id);
  return i == kNpos ? nullptr : &data_.categories[i];
}

bool CTaliroDoc::AddCategory(const std::string& name, int32_t parentId) {
  for (const Category& c : data_.categories)
    if (c.name == name && c.parentId == parentId) return false;
  ++data_.lastCategoryId;
  data_.categories.emplace_back(data_.lastCategoryId, name, parentId);
  recorder_.Category({data_.categories.size() - 1, std::nullopt, data_.categories.back()});
  if (categoryIndexValid_)
    categoryIndex_.emplace(data_.lastCategoryId,
                           static_cast<uint32_t>(data_.categories.size() - 1));
  MarkAndAutoSave();
  return true;
}

bool CTaliroDoc::ChangeCategory(int32_t id, const std::string& name, int32_t parentId) {
  for (const Category& c : data_.categories)
    if (c.id != id && c.name == name && c.parentId == parentId) return false;
  const size_t i = CategoryIndex(id);
  if (i == kNpos) return false;
  const Category before = data_.categories[i];
  data_.categories[i].name = name;
  data_.categories[i].parentId = parentId;
  recorder_.Category({i, before, data_.categories[i]});
  MarkAndAutoSave();
  return true;
}

bool CTaliroDoc::DeleteCategory(int32_t id) {
  for (const Operation& op : Operations())
    if (op.categoryId == id) return false;
  if (HasSubcategories(id)) return false;
  const size_t i = CategoryIndex(id);
  if (i == kNpos) return false;
  recorder_.Category({i, data_.categories[i], std::nullopt});
  data_.categories.erase(data_.categories.begin() + static_cast<std::ptrdiff_t>(i));
  categoryIndexValid_ = false;
  MarkAndAutoSave();
  return true;
}

bool CTaliroDoc::HasSubcategories(int32_t id) const {
  return std::any_of(data_.categories.begin(), data_.categories.end(),
                     [id](const Category& c) { return c.parentId == id; });
}

std::string CTaliroDoc::GetCategoryName(int32_t id) const {
  const Category* c = FindCategory(id);
  return c ? c->name : std::string();
}

int32_t CTaliroDoc::GetCategoryParent(int32_t id) const {
  const Category* c = FindCategory(id);
  return c ? c->parentId : 0;
}

bool CTaliroDoc::IsSubcategoryOf(int32_t id, int32_t ancestorId) const {
  // A chain without a loop has at most as many steps as there are categories.
  for (size_t steps = 0; steps <= data_.categories.size(); ++steps) {
    const Category* c = FindCategory(id);
    if (c == nullptr) return false;
    if (c->parentId == ancestorId) return true;
    if (c->parentId == 0) return false;
    id = c->parentId;
  }
  return false;
}

// ---------------------------------------------------------------- currencies

void CTaliroDoc::RebuildCurrencyIndex() const {
  currencyIndex_.clear();
  for (size_t i = 0; i < data_.currencies.size(); ++i)
    currencyIndex_.emplace(data_.currencies[i].id, static_cast<uint32_t>(i));
  currencyIndexValid_ = true;
}

size_t CTaliroDoc::CurrencyIndex(int32_t id) const {
  if (!currencyIndexValid_) RebuildCurrencyIndex();
  const auto it = currencyIndex_.find(id);
  return it == currencyIndex_.end() ? kNpos : it->second;
}

const Currency* CTaliroDoc::FindCurrency(int32_t id) const {
  const size_t i = CurrencyIndex(id);
  return i == kNpos ? nullptr : &data_.currencies[i];
}

bool CTaliroDoc::AddCurrency(const std::string& name) {
  for (const Currency& c : data_.currencies)
    if (c.name == name) return false;
  ++data_.lastCurrencyId;
  data_.currencies.emplace_back(data_.lastCurrencyId, name);
  recorder_.Currency({data_.currencies.size() - 1, std::nullopt, data_.currencies.back()});
  if (currencyIndexValid_)
    currencyIndex_.emplace(data_.lastCurrencyId,
                           static_cast<uint32_t>(data_.currencies.size() - 1));
  MarkAndAutoSave();
  return true;
}

bool CTaliroDoc::RenameCurrency(int32_t id, const std::string& name) {
  for (const Currency& c : data_.currencies)
    if (c.id != id && c.name == name) return false;
  const size_t i = CurrencyIndex(id);
  if (i == kNpos) return false;
  const Currency before = data_.currencies[i];
  data_.currencies[i].name = name;
  recorder_.Currency({i, before, data_.currencies[i]});
  MarkAndAutoSave();
  return true;
}

bool CTaliroDoc::DeleteCurrency(int32_t id) {
  for (const Operation& op : Operations())
    if (op.currencyId == id) return false;
  const size_t i = CurrencyIndex(id);
  if (i == kNpos) return false;
  recorder_.Currency({i, data_.currencies[i], std::nullopt});
  data_.currencies.erase(data_.currencies.begin() + static_cast<std::ptrdiff_t>(i));
  currencyIndexValid_ = false;
  MarkAndAutoSave();
  return true;
}

std::string CTaliroDoc::GetCurrencyName(int32_t id) const {
  if (id == kBaseCurrencyId || id == kUnknownCurrencyId) return BaseCurrencyName();
  const Currency* c = FindCurrency(id);
  return c ? c->name : std::string();
}

int32_t CTaliroDoc::GetCurrencyId(const std::string& name) const {
  if (name == BaseCurrencyName()) return kBaseCurrencyId;
  for (const Currency& c : data_.currencies)
    if (c.name == name) return c.id;
  return kUnknownCurrencyId;
}

void CTaliroDoc::SetLastRate(int32_t currencyId, double rate) {
  if (currencyId == kBaseCurrencyId) return;
  settings_.SetLastFixing(GetCurrencyName(currencyId), rate);
}

// ---------------------------------------------------------------- password

void CTaliroDoc::SetPassword(std::string_view text) {
  std::string scrambled = ScramblePassword(text);
  recorder_.Password(data_.password, scrambled);
  data_.password = std::move(scrambled);
  MarkAndAutoSave();
}

bool CTaliroDoc::CheckPassword(std::string_view text, PasswordCheck mode) {
  if (ScramblePassword(text) != data_.password) return false;
  if (mode == PasswordCheck::RemovePassword) {
    recorder_.Password(data_.password, "");
    data_.password.clear();
    MarkAndAutoSave();
  } else {
    unlocked_ = 1;
  }
  return true;
}

// ---------------------------------------------------------------- life cycle

void CTaliroDoc::DeleteContents() { Load(DocumentData()); }

void CTaliroDoc::Load(DocumentData data) {
  data_ = std::move(data);
  ++placesCount_;
  unlocked_ = 0;
  deadOps_.clear();
  deadCount_ = 0;
  holeTree_.clear();
  recorder_ = StepRecorder();
  history_.Clear();
  InvalidateOperationIndexes();
  categoryIndexValid_ = false;
  currencyIndexValid_ = false;
  const auto& ops = data_.operations;
  opsSortedById_ =
      std::adjacent_find(ops.begin(), ops.end(), [](const Operation& a, const Operation& b) {
        return a.id >= b.id;
      }) == ops.end();
}

void CTaliroDoc::SetCurrentPath(const std::string& path) {
  currentPath_ = path;
  settings_.SetLastFileUsed(path);
}

}  // namespace taliro
