/*
 * Keeps the operation list as pairs of place and id and makes texts, sort orders and record
 * pointers from the document on demand. Assign and Reassign fill the pairs and note the document's
 * places count; while that count stands, a row finds its record by place, afterwards by id. Texts
 * held for rows marked paid override two columns until Assign, Reassign, Settle or Clear drops
 * them. RemoveAt and InsertAt leave the noted count as it was, so Settle has to follow them.
 */
#include "view/core/operation_rows.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "model/amounts.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

// The value of a row whose record is gone, in the sorts by a few values.
constexpr int64_t kGone = std::numeric_limits<int64_t>::min();

// What the text "%.2f" makes of an amount reads as, without making the text a string: the
// same conversions as FormatMoney and the list's reading of a decimal cell.
double ShownMoney(double value) {
  if (!IsShownAmount(value)) return std::numeric_limits<double>::quiet_NaN();  // "—"
  // The longest double in fixed form has 309 digits before the point; with a sign, the point and
  // two decimals that is 313 characters, so 400 hold any amount.
  char buf[400];
  const auto printed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
  if (printed.ec != std::errc()) return 0.0;
  // Reading the printed digits back makes amounts that look alike compare equal: 1.001 and 1.004
  // both print "1.00" and both become 1.0, so a sort leaves them in their order.
  double shown = 0.0;
  if (std::from_chars(buf, printed.ptr, shown).ec != std::errc()) return 0.0;
  return shown;
}

}  // namespace

void OperationRows::Assign(const FilterResult& result) {
  Assign(result.places, result.placesCount, result.unit);
}

void OperationRows::Assign(const std::vector<uint32_t>& places, uint64_t placesCount,
                           const ValueUnit& unit) {
  rows_.clear();
  // Held texts are keyed by place, and the new places may name other records.
  heldPaid_.clear();
  placesCount_ = placesCount;
  unit_ = unit;
  rows_.reserve(places.size());
  // A place without a record gives no row, so Count can be smaller than places.size(); the spare
  // room is given back below.
  for (const uint32_t place : places)
    if (const Operation* op = doc_.OperationAt(place)) rows_.push_back({place, op->id});
  rows_.shrink_to_fit();
}

// The rows must carry places valid in the document now, because the present places count is noted
// for them and Record will then trust the place before the id.
void OperationRows::Reassign(std::vector<Row> rows) {
  rows_ = std::move(rows);
  heldPaid_.clear();
  placesCount_ = doc_.OperationPlacesCount();
}

void OperationRows::RemoveAt(size_t row) {
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

// The row may equal Count(), which appends. Growing first keeps the insert from doubling the
// storage: a full list of 80000 rows gets room for 10000 more.
void OperationRows::InsertAt(size_t row, Row value) {
  GrowByAnEighth(rows_);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row), value);
}

bool OperationRows::Settle() {
  placesCount_ = doc_.OperationPlacesCount();
  // Asked before the clearing, since the answer tells the caller whether cells on screen have to
  // be repainted.
  const bool held = !heldPaid_.empty();
  heldPaid_.clear();
  return held;
}

void OperationRows::Clear() {
  rows_.clear();
  rows_.shrink_to_fit();
  heldPaid_.clear();
}

const Operation* OperationRows::Record(size_t row) const {
  const Row& r = rows_[row];
  if (placesCount_ == doc_.OperationPlacesCount()) {
    const Operation* op = doc_.OperationAt(r.place);
    // The id guards against a place that now holds another record; in that case the row counts as
    // gone and no search by id follows.
    return op != nullptr && op->id == r.id ? op : nullptr;
  }
  // The places moved since the refresh: the id still finds the record, or nothing.
  return doc_.FindOperation(r.id);
}

int32_t OperationRows::MasterOpId(size_t row) const {
  const Operation* op = Record(row);
  return op != nullptr ? op->masterOpId : 0;
}

const std::string* OperationRows::HeldLastModified(const Row& row) const {
  // Usually nothing is held, and this spares a hash lookup for each cell. The key is the place and
  // not the row number, so Keep and Permute need not touch the holdings.
  if (heldPaid_.empty()) return nullptr;
  const auto it = heldPaid_.find(row.place);
  return it != heldPaid_.end() ? &it->second : nullptr;
}

std::string OperationRows::CellText(size_t row, int column) const {
  const Operation* op = Record(row);
  // Comes before the held text, so a row marked paid and then deleted reads empty like any other
  // deleted row.
  if (op == nullptr) return {};
  if (column == kColPaid || column == kColLastModified)
    if (const std::string* held = HeldLastModified(rows_[row]))
      return column == kColPaid ? PaidText(true) : *held;
  return MakeCellText(doc_, *op, column, unit_);
}

RowTexts OperationRows::Texts(size_t row) const {
  RowTexts texts;
  for (int c = 0; c < kOpColumnCount; ++c) texts[static_cast<size_t>(c)] = CellText(row, c);
  return texts;
}

bool OperationRows::PaidShown(size_t row) const {
  const Operation* op = Record(row);
  if (op == nullptr) return false;
  return HeldLastModified(rows_[row]) != nullptr || op->IsPaid();
}

void OperationRows::HoldPaidShown(size_t row) {
  const Operation* op = Record(row);
  // A second call keeps the text of the first; otherwise the new modification text would replace
  // the old one once the record has changed.
  if (op == nullptr || HeldLastModified(rows_[row]) != nullptr) return;
  heldPaid_.emplace(rows_[row].place, MakeCellText(doc_, *op, kColLastModified));
}

void OperationRows::Keep(const std::vector<bool>& keep) {
  // Flags made for another set of rows are ignored whole. Otherwise rows move down in place, which
  // is sound as kept never passes r: flags 1, 0, 1 over A, B, C leave A, C.
  if (keep.size() != rows_.size()) return;
  size_t kept = 0;
  for (size_t r = 0; r < rows_.size(); ++r)
    if (keep[r]) rows_[kept++] = rows_[r];
  rows_.resize(kept);
}

void OperationRows::Permute(const std::vector<size_t>& order) {
  // Only the length is checked; each index must occur once, or rows would be doubled and lost.
  // Order 2, 0, 1 turns A, B, C into C, A, B.
  if (order.size() != rows_.size()) return;
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  for (const size_t i : order) sorted.push_back(rows_[i]);
  rows_.swap(sorted);
}

std::vector<size_t> OperationRows::SortOrder(int column, SortColumnType type,
                                             bool ascending) const {
  const size_t n = rows_.size();
  if (type == SortColumnType::Text) {
    switch (column) {
      case kColDescr:
      case kColNotes: {
        const bool descr = column == kColDescr;
        // The views point into the document's own strings, so the document must not change while
        // the sort runs.
        return TextSortOrder(
            n,
            [this, descr](size_t i) -> std::string_view {
              const Operation* op = Record(i);
              if (op == nullptr) return {};
              return descr ? op->descr : op->notes;
            },
            ascending);
      }
      case kColType:
      case kColCategory:
      case kColCurrency:
      case kColPaid: {
        // The texts of these columns follow from one value of the record: each distinct value
        // is made into its text once.
        const auto valueOf = [this, column](size_t i) -> int64_t {
          const Operation* op = Record(i);
          // The int64_t minimum lies outside the int32_t values that textOf turns back into
          // fields, so a missing record cannot be mistaken for a real value.
          if (op == nullptr) return kGone;
          switch (column) {
            case kColType: return op->type;
            case kColCategory: return op->categoryId;
            case kColCurrency: return op->currencyId;
            // Asks PaidShown and not the record, so a held row sorts by what its cell shows.
            default: return PaidShown(i) ? 1 : 0;
          }
        };
        const auto textOf = [this, column](int64_t value) -> std::string {
          if (value == kGone) return {};
          if (column == kColPaid) return PaidText(value == 1);
          // An otherwise default record is enough, because only the one field behind this column
          // is filled in before its text is made.
          Operation probe;
          const auto v = static_cast<int32_t>(value);
          (column == kColType       ? probe.type
           : column == kColCategory ? probe.categoryId
                                    : probe.currencyId) = v;
          return MakeCellText(doc_, probe, column);
        };
        return RankedTextSortOrder(n, valueOf, textOf, ascending);
      }
      default: break;
    }
  }
  if (type == SortColumnType::Decimal &&
      (column == kColId || column == kColMasterId || column == kColSum || column == kColSumBGL)) {
    // An empty cell reads as 0.
    std::vector<double> values(n, 0.0);
    // Numbers are taken from the record without making cell texts. The sums pass through
    // ShownMoney to sort as displayed, while ids fit a double exactly.
    for (size_t i = 0; i < n; ++i)
      if (const Operation* op = Record(i)) switch (column) {
          case kColId: values[i] = op->id; break;
          case kColMasterId: values[i] = op->masterOpId; break;
          case kColSum: values[i] = ShownMoney(op->sum); break;
          default: values[i] = ShownMoney(unit_.Of(*op)); break;
        }
    return DecimalSortOrder(values, ascending);
  }
  // Everything else is sorted by its cell texts, dates among them, so a held last-modification
  // text counts here as well.
  return TypedSortOrder(
      n, [this, column](size_t i) { return CellText(i, column); }, type, ascending);
}

}  // namespace taliro
