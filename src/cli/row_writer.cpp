/*
 * Writes operations as lines of ten cells, tab-separated or CSV. RowWriter::Write asks the output
 * once for room for the longest the row can be, and its helpers then write cell after cell through
 * a bare pointer, each returning where the next begins; they check no bounds, so a new cell must
 * be counted in that room too. WriteRows uses one RowWriter on the calling thread, or deals the
 * rows in blocks to workers that have a RowWriter each. Finished blocks pass through a ring of
 * slots under one mutex, and the calling thread alone puts them out, in block order.
 */
#include "cli/row_writer.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "cli/cell_output.h"
#include "cli/output_writer.h"
#include "lists/row_texts.h"
#include "model/amounts.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"

namespace taliro::cli {
namespace {

// Ids below this are cached by index; files number their categories and currencies from 1.
constexpr int32_t kDirectIds = 1 << 16;

// Every cell but the two texts and the two names: date, type, two amounts, the last
// modification (at most "31-12-9999 23:59:59"), paid; their separators and the line's end.
constexpr size_t kFixedRoom = 16 + 16 + 2 * kMoneyTextRoom + 24 + 16 + 16;

// The forms made once hold room for this many bytes at least, and the row's room has them to
// spare, so a short form is copied in one fixed piece instead of through a call.
constexpr size_t kShort = 64;

char* Put(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

// The pointer moves on by the form's own size, so the surplus of the fixed copy is overwritten by
// what follows: a 3-byte form copies 64 bytes and advances 3. The string must have been reserved
// to kShort, as FormOf does.
char* PutForm(char* p, const std::string& form) {
  if (form.size() > kShort) return Put(p, form);
  std::memcpy(p, form.data(), kShort);
  return p + form.size();
}

// printf's "%d" of 0 to 59.
char* Small(char* p, int value) {
  if (value >= 10) *p++ = static_cast<char>('0' + value / 10);
  *p++ = static_cast<char>('0' + value % 10);
  return p;
}

}  // namespace

RowWriter::RowWriter(const CTaliroDoc& doc, const ValueUnit& unit, Form form)
    : doc_(doc),
      unit_(unit),
      csv_(form == Form::Csv),
      separator_(csv_ ? ',' : '\t'),
      end_(csv_ ? "\r\n" : "\n") {
  income_ = FormOf(IncomeLetter());
  expense_ = FormOf(ExpenseLetter());
  yes_ = FormOf(PaidText(true));
  no_ = FormOf(PaidText(false));
  // An amount's field is never quoted nor disarmed: "—" is written as it is.
  dash_.reserve(kShort);
  AppendCell(dash_, UnshownAmountText());
  end_.reserve(kShort);
}

std::string RowWriter::FormOf(std::string_view bytes) const {
  std::string form;
  form.reserve(kShort);
  if (csv_)
    AppendCsvField(form, bytes, false);
  else
    AppendCell(form, bytes);
  return form;
}

char* RowWriter::Text(char* p, std::string_view bytes) const {
  return csv_ ? WriteCsvField(p, bytes, false) : WriteCell(p, bytes);
}

// Ids from 0 to 65535 index the vectors, which grow to the largest id met; negative and larger
// ones go to the map. The reference holds until a later call with the same Names grows forms, so
// Write can hold a category's and a currency's together.
const std::string& RowWriter::Named(Names& names, const Operation& op, int column, int32_t id) {
  if (id >= 0 && id < kDirectIds) {
    const auto i = static_cast<size_t>(id);
    if (i >= names.made.size()) {
      names.made.resize(i + 1);
      names.forms.resize(i + 1);
    }
    if (!names.made[i]) {
      names.forms[i] = FormOf(MakeCellText(doc_, op, column));
      names.made[i] = true;
    }
    return names.forms[i];
  }
  const auto [it, added] = names.other.try_emplace(id);
  if (added) it->second = FormOf(MakeCellText(doc_, op, column));
  return it->second;
}

char* RowWriter::Amount(char* p, double value) {
  // IsShownAmount's test, here to spare a call; false for a NaN too.
  if (std::fabs(value) <= kLargestShownAmount) return WriteMoney(p, value);
  unshown_ = true;
  return PutForm(p, dash_);
}

// One day is remembered. Dates for which DayAndSecond fails share the key INT64_MIN; dateMade_ is
// needed because dateDay_ starts at 0, which may be a real day.
char* RowWriter::Date(char* p, const DateTime& date) {
  int64_t day = 0;
  int second = 0;
  if (!date.DayAndSecond(day, second)) day = INT64_MIN;
  if (!dateMade_ || day != dateDay_) {
    dateForm_ = FormOf(FormatDate(date));
    dateDay_ = day;
    dateMade_ = true;
  }
  return PutForm(p, dateForm_);
}

char* RowWriter::LastModified(char* p, const DateTime& date) {
  // Digits, dashes, a blank and colons, beginning with a digit: the same in every form.
  int64_t day = 0;
  int second = 0;
  if (!date.DayAndSecond(day, second)) return Put(p, "0-0-0 0:0:0");
  // The unsigned cast keeps the index in 0 to 7 for negative days as well. Eight days in a row
  // take eight slots; day 28 replaces day 20, both in slot 4.
  DayPrefix& prefix = modifiedDays_[static_cast<uint64_t>(day) % modifiedDays_.size()];
  if (prefix.day != day || prefix.size == 0) {
    const CivilTime c = date.Civil();
    char* q = prefix.text;
    for (const int part : {c.day, c.month}) {
      q = std::to_chars(q, q + 3, part).ptr;
      *q++ = '-';
    }
    q = std::to_chars(q, q + 5, c.year).ptr;
    *q++ = ' ';
    prefix.size = static_cast<size_t>(q - prefix.text);
    prefix.day = day;
  }
  // All 16 bytes are copied, but p moves by the used ones and the time overwrites the rest: second
  // 3725 gives 1:2:5, without leading zeros.
  std::memcpy(p, prefix.text, sizeof prefix.text);
  p += prefix.size;
  p = Small(p, second / 3600);
  *p++ = ':';
  p = Small(p, second / 60 % 60);
  *p++ = ':';
  return Small(p, second % 60);
}

void RowWriter::Write(OutputWriter& out, const Operation& op) {
  const std::string_view descr(op.descr);
  const std::string_view notes(op.notes);
  const std::string& category = Named(categories_, op, kColCategory, op.categoryId);
  const std::string& currency = Named(currencies_, op, kColCurrency, op.currencyId);
  // Both names are looked up first, as their sizes count here. The extra kShort is for the last
  // PutForm, which copies 64 bytes for a line end of one or two.
  char* p = out.Room(kFixedRoom + kShort + CellRoom(descr) + CellRoom(notes) + category.size() +
                     currency.size());
  p = Date(p, op.date);
  *p++ = separator_;
  p = Text(p, descr);
  *p++ = separator_;
  // Another type leaves the cell empty, and its separator still follows.
  if (op.type == kIncome)
    p = PutForm(p, income_);
  else if (op.type == kExpense)
    p = PutForm(p, expense_);
  *p++ = separator_;
  p = PutForm(p, category);
  *p++ = separator_;
  p = Amount(p, op.sum);
  *p++ = separator_;
  p = PutForm(p, currency);
  *p++ = separator_;
  p = Amount(p, unit_.Of(op));
  *p++ = separator_;
  p = Text(p, notes);
  *p++ = separator_;
  p = LastModified(p, op.lastModified);
  *p++ = separator_;
  p = PutForm(p, op.IsPaid() ? yes_ : no_);
  p = PutForm(p, end_);
  out.Wrote(p);
  out.EndRow();
}

RowThreads RowThreads::ForThisMachine() {
  RowThreads threads;
  // hardware_concurrency may return 0 when it cannot tell; that becomes one thread.
  threads.threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  return threads;
}

bool WriteRows(OutputWriter& out, const CTaliroDoc& doc, const ValueUnit& unit,
               RowWriter::Form form, size_t count,
               const std::function<const Operation&(size_t)>& rowAt, RowThreads threads) {
  const size_t blockRows = std::max<size_t>(threads.blockRows, 1);
  if (threads.threads <= 1 || count <= blockRows) {
    RowWriter rows(doc, unit, form);
    for (size_t i = 0; i < count; ++i) rows.Write(out, rowAt(i));
    return rows.WroteUnshownFigure();
  }
  // Rounded up: 10000 rows in blocks of 4096 make 3 blocks, the last of 1808.
  const size_t blocks = (count + blockRows - 1) / blockRows;
  const unsigned workers = threads.threads;
  struct Slot {
    std::string text;
    size_t block = 0;
    bool ready = false;
  };
  std::vector<Slot> ring(2 * size_t{workers});
  std::mutex mutex;
  std::condition_variable changed;
  size_t next = 0;  // the block to go out next
  bool stop = false;
  std::exception_ptr failure;
  std::atomic<bool> unshown = false;

  const auto work = [&](unsigned first) {
    try {
      RowWriter rows(doc, unit, form);
      for (size_t b = first; b < blocks; b += workers) {
        {
          // The slot is free once the block that held it before has gone out.
          std::unique_lock lock(mutex);
          // With 8 slots block 9 shares slot 1 with block 1, so it waits until next is 2.
          changed.wait(lock, [&] { return stop || b < next + ring.size(); });
          if (stop) return;
        }
        std::string text;
        {
          OutputWriter block(text);
          const size_t end = std::min(count, (b + 1) * blockRows);
          for (size_t i = b * blockRows; i < end; ++i) rows.Write(block, rowAt(i));
        }
        const std::lock_guard lock(mutex);
        Slot& slot = ring[b % ring.size()];
        slot.text = std::move(text);
        slot.block = b;
        slot.ready = true;
        changed.notify_all();
      }
      if (rows.WroteUnshownFigure()) unshown = true;
    } catch (...) {
      // An exception leaving a thread's function would end the program, so the first is kept for
      // the calling thread to rethrow.
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      stop = true;
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(workers);
  // Must run on every way out once threads exist: destroying a joinable std::thread terminates the
  // program, and the workers use this call's locals.
  const auto finish = [&] {
    {
      const std::lock_guard lock(mutex);
      stop = true;
      changed.notify_all();
    }
    for (std::thread& t : pool) t.join();
  };
  try {
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work, w);
    for (size_t b = 0; b < blocks; ++b) {
      std::string text;
      {
        std::unique_lock lock(mutex);
        Slot& slot = ring[b % ring.size()];
        changed.wait(lock, [&] { return stop || (slot.ready && slot.block == b); });
        if (stop) break;
        text = std::move(slot.text);
        slot.ready = false;
        next = b + 1;
        changed.notify_all();
      }
      // Outside the lock, so workers can hand in blocks while the output is written.
      out.Put(text);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure) std::rethrow_exception(failure);
  return unshown;
}

}  // namespace taliro::cli
