// The filter-file parser and the import of another document under a fuzzer. The first byte
// chooses (even: filter file, odd: import); the rest is the input.
//
// Filter file: parsing never crashes; a file that is refused leaves nothing taken; a filter that
// parses writes out and parses back to the same filter.
//
// Import: [uint32 n, little-endian][n bytes: the destination document][the source document].
// A destination that does not read is an empty document; a source that does not read is not
// imported (the reader's own target covers it). Both with and without skipping duplicates:
//  - every source record is added or skipped, and nothing is skipped unless asked;
//  - the destination's records stay as they were, and the new ones follow them;
//  - a new record has a new id and no master number, and keeps its date, texts, type, amount,
//    value, paid state and last change; its category is its own when the trees match and the
//    import category otherwise; a currency the source names is the destination's of that name;
//  - the merged document writes out and reads back the same.
// Built with libFuzzer (-DTALIRO_FUZZ=ON, clang) or with replay_main.cpp.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "storage/import_document.h"
#include "view/core/filter_file.h"

namespace {

using namespace taliro;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "filter/import: %s\n", what);
  std::abort();
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameDate(const DateTime& a, const DateTime& b) {
  return a.Status() == b.Status() && SameBits(a.Value(), b.Value());
}

// Records as bytes: a NaN amount equals itself there.
std::string RecordBytes(const Operation& op) {
  DocumentData one;
  one.operations.push_back(op);
  return SerializeDocument(one);
}

void FuzzFilter(std::string_view bytes) {
  const FilterReadResult read = ParseFilter(bytes, "f.tfl");
  if (!read.ok) {
    Require(!read.error.empty(), "a refused filter file says nothing");
    Require(SerializeFilter(read.filter) == SerializeFilter(StoredFilter()),
            "a refused filter file left something taken");
    return;
  }
  const std::string written = SerializeFilter(read.filter);
  const FilterReadResult again = ParseFilter(written, "f.tfl");
  Require(again.ok, "a written filter does not parse");
  Require(SerializeFilter(again.filter) == written, "the filter's round trip changed it");
}

void Import(const DocumentData* destination, const DocumentData& source, bool skip) {
  MemorySettingsStore store;
  const FixedClock clock(DateTime::FromCivil(2024, 5, 6, 7, 8, 9));
  CTaliroDoc doc(clock);
  if (destination) doc.Load(*destination);
  const DocumentData before = doc.Data();
  const ImportResult r = MergeImportedRecords(doc, source, skip, nullptr);
  const DocumentData& after = doc.Data();

  Require(r.added >= 0 && r.skipped >= 0, "negative counts");
  Require(static_cast<size_t>(r.added) + static_cast<size_t>(r.skipped) == source.operations.size(),
          "a source record was neither added nor skipped");
  Require(skip || r.skipped == 0, "a record was skipped without being asked");
  Require(after.operations.size() == before.operations.size() + static_cast<size_t>(r.added),
          "the record count does not add up");
  for (size_t i = 0; i < before.operations.size(); ++i)
    Require(RecordBytes(after.operations[i]) == RecordBytes(before.operations[i]),
            "a record of the destination changed");

  // The one made now is the last of its name (a file's counters may make its id anything).
  int32_t importCategory = 0;
  if (!r.treesMatch) {
    bool found = false;
    for (size_t i = before.categories.size(); i < after.categories.size(); ++i)
      if (after.categories[i].name == r.importCategory) {
        importCategory = after.categories[i].id;
        found = true;
      }
    Require(found, "the import category is missing");
  }
  int32_t lastId = before.lastOperationId;
  size_t from = 0;  // the source record the next new one may come from
  for (size_t i = before.operations.size(); i < after.operations.size(); ++i) {
    const Operation& op = after.operations[i];
    Require(op.id > lastId, "a new record's id is not new");
    lastId = op.id;
    Require(op.masterOpId == 0, "a new record keeps a master number");
    // The skipped ones leave gaps: the next source record with this record's fields.
    const Operation* src = nullptr;
    for (; from < source.operations.size() && !src; ++from) {
      const Operation& s = source.operations[from];
      if (SameDate(s.date, op.date) && s.descr == op.descr && s.notes == op.notes &&
          s.type == op.type && SameBits(s.sum, op.sum) && SameBits(s.sumBGL, op.sumBGL) &&
          s.paid == op.paid && SameDate(s.lastModified, op.lastModified) &&
          (!r.treesMatch || s.categoryId == op.categoryId))
        src = &s;
      // Without skipping, the i-th new record is the i-th source record.
      Require(src || skip, "a new record is not the source record in its place");
    }
    Require(src != nullptr, "a new record is no source record, or out of order");
    Require(r.treesMatch || op.categoryId == importCategory, "a new record's category is wrong");
    if (skip) continue;  // a skipped twin may differ in its currency
    for (const Currency& c : source.currencies) {
      if (c.id != src->currencyId) continue;
      // The id the destination gives that name (a damaged file may give one id two names).
      Require(op.currencyId == doc.GetCurrencyId(c.name), "a new record's currency is wrong");
      break;
    }
  }
  Require(after.lastOperationId >= lastId, "the id counter is behind the records");

  FixedAnswer convert(true);
  const std::string written = SerializeDocument(after);
  const ReadResult again = ReadDocument(written, convert);
  Require(again.status == ReadStatus::Ok, "the merged document does not read back");
  Require(SerializeDocument(again.data) == written, "the merged document's round trip changed it");
}

void FuzzImport(std::string_view bytes) {
  if (bytes.size() < 4) return;
  uint32_t n = 0;
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(bytes[i]);
  bytes.remove_prefix(4);
  const size_t split = std::min<size_t>(n, bytes.size());
  FixedAnswer convert(true);
  const ReadResult source = ReadDocument(bytes.substr(split), convert);
  if (source.status != ReadStatus::Ok) return;
  const ReadResult destination = ReadDocument(bytes.substr(0, split), convert);
  const DocumentData* into = destination.status == ReadStatus::Ok ? &destination.data : nullptr;
  for (const bool skip : {false, true}) Import(into, source.data, skip);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    FuzzFilter(rest);
  else
    FuzzImport(rest);
  return 0;
}
