/*
 * Reads and writes the binary document file: version, password, counts and last ids, then
 * currencies, categories and operations. ReadDocumentFile opens a path and passes a regular file
 * or a pipe's collected blocks on as a ByteSource; Input puts one forward-moving window over that
 * or over bytes in memory, and Parser walks it once, filling a ReadResult whose data Finish
 * empties on failure. For writing, DocumentFileSize works out the length first and
 * WriteDocumentBody then lays out the records. Those two and Parser::ReadBody describe the same
 * layout, so they have to change together.
 */
#include "storage/file_format.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

#include "model/cp1251.h"
#include "model/translate.h"
#include "storage/file_primitives.h"
#include "storage/safe_file.h"
#include "storage/system_errors.h"

namespace taliro {
namespace {

// Below 1.4 and from 10.4 on the file has no lastMasterOpId and no masterOpId; between 1.0 and
// 1.33 the operations have no paid field either.
constexpr double kFirstUnknownOlder = 10.4;
// The range is open below and closed above: 1.0 itself has the paid field, 1.2 and 1.33 do not.
constexpr double kPaidMissingAbove = 1.0;
constexpr double kPaidMissingUpTo = 1.33;

constexpr size_t kHeaderIntsSize = 6 * 4;
// The smallest record possible, an id and the length byte of an empty name; Reserve divides the
// bytes left by it.
constexpr size_t kCurrencyMinSize = 4 + 1;
constexpr size_t kCategoryMinSize = 4 + 1 + 4;
// id, date, empty descr, type, categoryId, sum, currencyId, sumBGL, empty notes, lastModified.
constexpr size_t kOperationBaseSize = 4 + kDateSize + 1 + 4 + 4 + 8 + 4 + 8 + 1 + kDateSize;

// What the reader was reading when the bytes ran out; the message is built only on failure.
enum class Item {
  Version,
  Password,
  CurrencyCount,
  CategoryCount,
  OperationCount,
  LastCurrencyId,
  LastCategoryId,
  LastOperationId,
  LastMasterOpId,
  // From here on the items are fields of a record. Each needs a case in FieldName, or a failure
  // message would show an empty field name.
  Id,
  Name,
  ParentId,
  Date,
  Descr,
  Type,
  CategoryId,
  Sum,
  CurrencyId,
  SumBGL,
  Notes,
  LastModified,
  Paid,
  MasterOpId,
};

// None goes with the header items, which Describe answers before it looks at the record.
enum class Record { None, Currency, Category, Operation };

// Says where the reader stands; index and count mean something only when record is not None.
struct Where {
  Item item;
  Record record = Record::None;
  int64_t index = 0;  // 0-based
  int64_t count = 0;
};

// Fixed-size fields read together; a failure names the first one not all there.
struct Field {
  Item item;
  size_t size;
};

const char* FieldName(Item item) {
  switch (item) {
    case Item::Id: return TrC("FileFormat", "номер");
    case Item::Name: return TrC("FileFormat", "име");
    case Item::ParentId: return TrC("FileFormat", "горна категория");
    case Item::Date: return TrC("FileFormat", "дата");
    case Item::Descr: return TrC("FileFormat", "описание");
    case Item::Type: return TrC("FileFormat", "вид");
    case Item::CategoryId: return TrC("FileFormat", "категория");
    case Item::Sum: return TrC("FileFormat", "сума");
    case Item::CurrencyId: return TrC("FileFormat", "валута");
    case Item::SumBGL: return TrC("FileFormat", "сума в BGL");
    case Item::Notes: return TrC("FileFormat", "бележки");
    case Item::LastModified: return TrC("FileFormat", "последна промяна");
    case Item::Paid: return TrC("FileFormat", "платено");
    case Item::MasterOpId: return TrC("FileFormat", "група плащания");
    default: return "";
  }
}

// Header items have a phrase of their own. A record field is named with its kind and place: Sum of
// an Operation with index 4 and count 120 comes out as operation 5 of 120.
std::string Describe(const Where& w) {
  switch (w.item) {
    case Item::Version: return Tr("FileFormat", "номерът на версията");
    case Item::Password: return Tr("FileFormat", "паролата");
    case Item::CurrencyCount: return Tr("FileFormat", "броят на валутите");
    case Item::CategoryCount: return Tr("FileFormat", "броят на категориите");
    case Item::OperationCount: return TrC("FileFormat", "броят на операциите");
    case Item::LastCurrencyId: return TrC("FileFormat", "последният номер на валута");
    case Item::LastCategoryId: return TrC("FileFormat", "последният номер на категория");
    case Item::LastOperationId: return TrC("FileFormat", "последният номер на операция");
    case Item::LastMasterOpId: return TrC("FileFormat", "последният номер на група плащания");
    default: break;
  }
  // Whatever is not a currency or a category reads as an operation, so a Where for a record field
  // must have its record set.
  const char* kind = w.record == Record::Currency   ? TrC("FileFormat", "валута")
                     : w.record == Record::Category ? TrC("FileFormat", "категория")
                                                    : TrC("FileFormat", "операция");
  return std::string(Tr("FileFormat", "полето „")) + FieldName(w.item) +
         TrC("FileFormat", "“ на ") + kind + " " + std::to_string(w.index + 1) +
         Tr("FileFormat", " от ") + std::to_string(w.count);
}

std::string Reason(int error) { return SystemErrorReason(error, FileAction::Open); }

// Where the file reader's bytes come from when they are not all in memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to n bytes; fewer only at the end or on an error.
  virtual size_t Read(char* out, size_t n) = 0;
  // The errno of a failed read; 0 when the input simply ended.
  virtual int Error() const = 0;
};

class FileSource final : public ByteSource {
 public:
  // The file is borrowed: the caller closes it, and not before the reading is over.
  explicit FileSource(std::FILE* file) : file_(file) {}
  size_t Read(char* out, size_t n) override { return std::fread(out, 1, n, file_); }
  // Ask right after the failed read, before another call changes errno. EIO stands in when errno
  // is 0, so that an error is not taken for the plain end of the input.
  int Error() const override { return std::ferror(file_) ? (errno ? errno : EIO) : 0; }

 private:
  std::FILE* file_;
};

// The bytes to parse: the whole input in memory, or a file (or a stream's blocks) read through
// one reused buffer so that a big document never needs a second copy of itself in memory.
class Input {
 public:
  // Nothing is copied, so the bytes must outlive the Input. With no source to refill from, a Need
  // past the end simply fails.
  explicit Input(std::string_view bytes)
      : begin_(bytes.data()),
        cur_(bytes.data()),
        end_(bytes.data() + bytes.size()),
        total_(bytes.size()) {}

  // A Need larger than the buffer cannot succeed, hence the lower bound on its size. All three
  // pointers start at the buffer's beginning, so the first Need finds it empty and reads.
  Input(ByteSource& source, uint64_t size, size_t bufferSize)
      : source_(&source),
        bufferSize_(std::max(bufferSize, kMinReadBuffer)),
        buffer_(std::make_unique_for_overwrite<char[]>(bufferSize_)),
        total_(size) {
    begin_ = cur_ = end_ = buffer_.get();
  }

  // At least n bytes readable at Data(); false at the end of the input.
  bool Need(size_t n) {
    // A refill moves the unread bytes to the front of the buffer, so a pointer taken from Data()
    // before this call must be taken again after it.
    if (static_cast<size_t>(end_ - cur_) >= n) return true;
    return Refill(n);
  }
  const char* Data() const { return cur_; }
  // After a failed Need: every byte that is left.
  size_t Buffered() const { return static_cast<size_t>(end_ - cur_); }
  // Not checked: n must be covered by a successful Need or by Buffered().
  void Skip(size_t n) { cur_ += n; }
  uint64_t Offset() const { return consumed_ + static_cast<uint64_t>(cur_ - begin_); }
  // What the input's size says is left to read.
  uint64_t Left() const { return total_ > Offset() ? total_ - Offset() : 0; }
  // The errno of a failed read; 0 when the input simply ended.
  int ReadError() const { return readError_; }

  // Copies n bytes out, also when they are more than the buffer holds.
  bool Take(char* out, size_t n) {
    // What is buffered goes out first and the rest is read straight into out. On failure the
    // position has already moved, so a caller who wants to report the start must note Offset()
    // beforehand.
    const size_t here = std::min(n, static_cast<size_t>(end_ - cur_));
    if (here) std::memcpy(out, cur_, here);
    cur_ += here;
    n -= here;
    if (n == 0) return true;
    if (!source_) return false;
    const size_t got = source_->Read(out + here, n);
    // These bytes never pass through the buffer, so they are counted here. With 100 buffered bytes
    // taken and 50 read directly, Offset() is 50 + 100 = 150.
    consumed_ += got;
    if (got != n) NoteError();
    return got == n;
  }

 private:
  bool Refill(size_t n) {
    // Nothing has moved yet when this fails, so ReadLongString can still fetch a text larger than
    // the buffer with Take.
    if (!source_ || n > bufferSize_) return false;
    const size_t keep = static_cast<size_t>(end_ - cur_);
    // Must come before cur_ is set back, or the bytes already used would drop out of Offset().
    consumed_ += static_cast<uint64_t>(cur_ - begin_);
    // The old and new places can overlap, which memcpy does not allow.
    std::memmove(buffer_.get(), cur_, keep);
    cur_ = buffer_.get();
    end_ = cur_ + keep;
    // A source may give less than asked, hence the loop. It asks for all the free room, not just
    // n, so that the following small fields need no read.
    while (static_cast<size_t>(end_ - cur_) < n) {
      const size_t room = bufferSize_ - static_cast<size_t>(end_ - cur_);
      const size_t got = source_->Read(buffer_.get() + (end_ - cur_), room);
      // The bytes gathered so far stay in the window, and MissingIn counts them to find the field
      // that was cut off.
      if (got == 0) {
        NoteError();
        return false;
      }
      end_ += got;
    }
    return true;
  }

  void NoteError() {
    // A plain end does not wipe out an error noted earlier.
    if (const int error = source_->Error()) readError_ = error;
  }

  ByteSource* source_ = nullptr;
  // Must stay declared before buffer_: members are initialised in this order, and buffer_ is
  // allocated with this size.
  size_t bufferSize_ = 0;
  std::unique_ptr<char[]> buffer_;
  const char* begin_;
  const char* cur_;
  const char* end_;
  uint64_t total_;
  uint64_t consumed_ = 0;  // bytes before begin_
  int readError_ = 0;
};

// Every step returns false once the status is set, and the callers only pass that on. A further
// read after a false would start from a position that no longer means anything.
class Parser {
 public:
  Parser(Input& in, ReadResult& result) : in_(in), result_(result) {}

  bool Run(ReadQuestions& questions) {
    if (!in_.Need(8)) return Missing({Item::Version});
    const double v = LoadDouble(in_.Data());
    in_.Skip(8);
    // Stored before the checks, so the caller has the version also when the document is turned
    // down.
    result_.version = v;
    // Only versions strictly between the current one and 10.4 count as newer; 10.4 itself goes on
    // to the conversion question like an old file.
    if (v > kCurrentVersion && v < kFirstUnknownOlder) {
      result_.status = ReadStatus::NewerVersion;
      return false;
    }
    // An exact comparison of doubles works here because the writer stores this very constant.
    const bool current = v == kCurrentVersion;
    if (!current) {
      // Asked before the body is read, so a refusal costs no parsing.
      if (!questions.ConvertOlderVersion(v)) {
        result_.status = ReadStatus::ConversionRefused;
        return false;
      }
      result_.converted = true;
    }
    const bool hasPaid = !(v > kPaidMissingAbove && v <= kPaidMissingUpTo);
    const bool hasMaster = current;
    return ReadBody(hasPaid, hasMaster);
  }

 private:
  bool ReadBody(bool hasPaid, bool hasMaster) {
    DocumentData& d = result_.data;
    if (!ReadString(d.password, {Item::Password})) return false;
    static constexpr Field kHeader[] = {{Item::CurrencyCount, 4},  {Item::CategoryCount, 4},
                                        {Item::OperationCount, 4}, {Item::LastCurrencyId, 4},
                                        {Item::LastCategoryId, 4}, {Item::LastOperationId, 4}};
    // The six numbers are asked for at once; if they are not all there, MissingIn finds the first
    // incomplete one and replaces the item given here.
    if (!in_.Need(kHeaderIntsSize)) return MissingIn(kHeader, {Item::Version});
    const char* p = in_.Data();
    // The counts are signed and come from the file. A negative one reserves nothing and its loop
    // does not run, so that list stays empty.
    const int32_t currencyCount = LoadInt32(p);
    const int32_t categoryCount = LoadInt32(p + 4);
    const int32_t operationCount = LoadInt32(p + 8);
    d.lastCurrencyId = LoadInt32(p + 12);
    d.lastCategoryId = LoadInt32(p + 16);
    d.lastOperationId = LoadInt32(p + 20);
    in_.Skip(kHeaderIntsSize);
    if (hasMaster) {
      if (!in_.Need(4)) return Missing({Item::LastMasterOpId});
      d.lastMasterOpId = LoadInt32(in_.Data());
      in_.Skip(4);
    }

    Reserve(d.currencies, currencyCount, kCurrencyMinSize);
    for (int32_t i = 0; i < currencyCount; ++i) {
      // The item is changed before each field is read, so that a failure names the right one.
      Where w{Item::Id, Record::Currency, i, currencyCount};
      if (!in_.Need(4)) return Missing(w);
      Currency& c = d.currencies.emplace_back();
      c.id = LoadInt32(in_.Data());
      in_.Skip(4);
      w.item = Item::Name;
      if (!ReadString(c.name, w)) return false;
    }

    Reserve(d.categories, categoryCount, kCategoryMinSize);
    for (int32_t i = 0; i < categoryCount; ++i) {
      Where w{Item::Id, Record::Category, i, categoryCount};
      if (!in_.Need(4)) return Missing(w);
      Category& c = d.categories.emplace_back();
      c.id = LoadInt32(in_.Data());
      in_.Skip(4);
      w.item = Item::Name;
      if (!ReadString(c.name, w)) return false;
      w.item = Item::ParentId;
      if (!in_.Need(4)) return Missing(w);
      c.parentId = LoadInt32(in_.Data());
      in_.Skip(4);
    }

    static constexpr Field kStart[] = {{Item::Id, 4}, {Item::Date, kDateSize}};
    static constexpr Field kAmounts[] = {{Item::Type, 4},
                                         {Item::CategoryId, 4},
                                         {Item::Sum, 8},
                                         {Item::CurrencyId, 4},
                                         {Item::SumBGL, 8}};
    // The middle entry depends on the version, and the span passed to MissingIn is cut to
    // tailFields. A current file has three fields, kDateSize + 8 bytes; version 1.0 has two,
    // kDateSize + 4; version 1.2 has the date alone.
    const Field tail[] = {{Item::LastModified, kDateSize},
                          {hasPaid ? Item::Paid : Item::MasterOpId, 4},
                          {Item::MasterOpId, 4}};
    const size_t tailFields = 1 + (hasPaid ? 1 : 0) + (hasMaster ? 1 : 0);
    const size_t tailSize = kDateSize + 4 * (tailFields - 1);
    // The base size already counts the lastModified date that tailSize starts with, so one date is
    // taken off again.
    Reserve(d.operations, operationCount, kOperationBaseSize + tailSize - kDateSize, true);
    for (int32_t i = 0; i < operationCount; ++i) {
      const Where w{Item::Id, Record::Operation, i, operationCount};
      if (!in_.Need(4 + kDateSize)) return MissingIn(kStart, w);
      // Filled where it lies: a failure empties the whole document anyway.
      Operation& op = d.operations.emplace_back();
      p = in_.Data();
      op.id = LoadInt32(p);
      op.date = LoadDate(p + 4);
      in_.Skip(4 + kDateSize);
      if (!ReadString(op.descr, At(w, Item::Descr))) return false;
      // Type, category, sum, currency and sumBGL: 4 + 4 + 8 + 4 + 8 bytes. The offsets below
      // follow the order in kAmounts.
      if (!in_.Need(28)) return MissingIn(kAmounts, w);
      p = in_.Data();
      op.type = LoadInt32(p);
      op.categoryId = LoadInt32(p + 4);
      op.sum = LoadDouble(p + 8);
      op.currencyId = LoadInt32(p + 16);
      op.sumBGL = LoadDouble(p + 20);
      in_.Skip(28);
      if (!ReadString(op.notes, At(w, Item::Notes))) return false;
      if (!in_.Need(tailSize)) return MissingIn(std::span(tail, tailFields), w);
      p = in_.Data();
      op.lastModified = LoadDate(p);
      // Files without the field give operations that count as paid (1) and, below, belong to no
      // group (0).
      op.paid = hasPaid ? LoadInt32(p + kDateSize) : 1;
      // The group number comes after paid when there is one, hence the extra 4 bytes.
      op.masterOpId = hasMaster ? LoadInt32(p + kDateSize + (hasPaid ? 4 : 0)) : 0;
      in_.Skip(tailSize);
    }
    return true;
  }

  static Where At(Where w, Item item) {
    w.item = item;
    return w;
  }

  // Never more than the bytes left can hold: a damaged count must not cost memory. Room for
  // a few more records is kept, so that adding one to a large register does not move them all.
  template <typename T>
  void Reserve(std::vector<T>& list, int32_t count, size_t minRecordSize, bool roomToAdd = false) {
    // A negative count must stop here: cast to unsigned it would become an enormous one.
    if (count <= 0) return;
    const uint64_t fit = in_.Left() / minRecordSize;
    // A count of 2,000,000,000 categories with 900 bytes left reserves 900 / 9 = 100 places; the
    // loop then fails when the bytes run out.
    const auto n = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(count), fit));
    // 1,000 operations get room for 1,064, and 12,800 get room for 12,900.
    list.reserve(roomToAdd ? n + std::max<size_t>(64, n / 128) : n);
  }

  bool ReadString(std::string& out, const Where& w) {
    // Nearly every text is short and lies whole in the buffer.
    const char* p = in_.Data();
    const size_t buffered = in_.Buffered();
    if (buffered > 0) {
      const auto n = static_cast<unsigned char>(*p);
      // The length byte takes one of the buffered bytes itself, hence the strict comparison: a
      // text of 5 needs 6. A first byte of 0xFF is left to DecodeStringPrefix.
      if (n < 0xFF && n < buffered) {
        out = std::string(p + 1, n);
        in_.Skip(1 + size_t{n});
        return true;
      }
    }
    return ReadLongString(out, w);
  }

  // An operation's text, from the arena that holds every text of this read.
  bool ReadString(Text& out, const Where& w) {
    const char* p = in_.Data();
    const size_t buffered = in_.Buffered();
    if (buffered > 0) {
      const auto n = static_cast<unsigned char>(*p);
      if (n < 0xFF && n < buffered) {
        out = arena_.Make(std::string_view(p + 1, n));
        in_.Skip(1 + size_t{n});
        return true;
      }
    }
    std::string text;
    if (!ReadLongString(text, w)) return false;
    // A text can fit in the file and still be too long for a Text, so it is refused before the
    // arena is asked to hold it.
    if (text.size() > Text::kMaxSize - 64) return TooLong(w, text.size(), in_.Offset());
    out = arena_.Make(text);
    return true;
  }

  bool ReadLongString(std::string& out, const Where& w) {
    // Kept because skipping and taking move the position, while a failure should name the byte
    // where the text begins.
    const uint64_t start = in_.Offset();
    in_.Need(kMaxStringPrefixSize);  // fewer near the end of the input
    const StringPrefix prefix = DecodeStringPrefix(
        std::string_view(in_.Data(), std::min(in_.Buffered(), kMaxStringPrefixSize)));
    // A prefix cut off by the end of the input ends up here too, since only the bytes really there
    // were handed to the decoder.
    if (prefix.status != StringPrefix::Status::Ok) return Missing(w, start);
    in_.Skip(prefix.size);
    const uint64_t bytes = prefix.TextBytes();
    // Comes before any allocation: a length of four billion declared in a file of 100 bytes fails
    // here without costing memory.
    if (bytes > in_.Left()) return TooLong(w, bytes, in_.Offset());
    if (!prefix.utf16) {
      const size_t n = static_cast<size_t>(bytes);
      // False may only mean that the text is larger than the buffer, so it is no failure yet; Take
      // decides below.
      if (in_.Need(n)) {
        out = std::string(in_.Data(), n);
        in_.Skip(n);
        return true;
      }
      out.resize(n);
      if (!in_.Take(out.data(), n)) return Missing(w, start);
      return true;
    }
    // The UTF-16 bytes are collected raw first, as the conversion needs the whole text at once.
    std::string units(static_cast<size_t>(bytes), '\0');
    if (!in_.Take(units.data(), units.size())) return Missing(w, start);
    if (!Utf16ToCp1251(units, out)) return Unmappable(w, start);
    return true;
  }

  // Walks the fields through the bytes that are left. With 10 bytes for the six header numbers,
  // two fit and 2 bytes remain, so the third, OperationCount, is reported at offset + 8.
  bool MissingIn(std::span<const Field> fields, Where w) {
    size_t left = in_.Buffered();
    uint64_t offset = in_.Offset();
    for (const Field& f : fields) {
      w.item = f.item;
      if (left < f.size) break;
      left -= f.size;
      offset += f.size;
    }
    return Missing(w, offset);
  }

  bool Missing(const Where& w) { return Missing(w, in_.Offset()); }
  bool Missing(const Where& w, uint64_t offset) {
    // A failed read outranks a missing field: the file may be sound, so it is reported as
    // unreadable and not as damaged.
    if (in_.ReadError()) return Fail(ReadStatus::CannotOpen, Reason(in_.ReadError()));
    return Fail(ReadStatus::Damaged, Tr("FileFormat", "Файлът е непълен или повреден: липсва ") +
                                         Describe(w) + Tr("FileFormat", " (байт ") +
                                         std::to_string(offset) + ").");
  }
  bool TooLong(const Where& w, uint64_t bytes, uint64_t offset) {
    return Fail(ReadStatus::Damaged, Tr("FileFormat", "Файлът е непълен или повреден: текстът в ") +
                                         Describe(w) + Tr("FileFormat", " е обявен за ") +
                                         std::to_string(bytes) +
                                         Tr("FileFormat", " байта, а до края на файла остават ") +
                                         std::to_string(in_.Left()) + Tr("FileFormat", " (байт ") +
                                         std::to_string(offset) + ").");
  }
  bool Unmappable(const Where& w, uint64_t offset) {
    return Fail(ReadStatus::Damaged,
                Tr("FileFormat",
                   "Файлът съдържа текст в UTF-16 със знак, който кодовата таблица Windows-1251 "
                   "не съдържа: ") +
                    Describe(w) + Tr("FileFormat", " (байт ") + std::to_string(offset) + ").");
  }
  bool Fail(ReadStatus status, std::string message) {
    result_.status = status;
    result_.error = std::move(message);
    return false;
  }

  Input& in_;
  ReadResult& result_;
  TextArena arena_;
};

ReadResult Finish(Input& in, ReadQuestions& questions) {
  ReadResult result;
  // Records read before the failure are thrown away, while version, status and error stay for the
  // caller.
  if (!Parser(in, result).Run(questions)) result.data = DocumentData();
  return result;
}

size_t StringSize(std::string_view s) {
  const size_t prefix = StringPrefixSize(s.size());
  // A prefix size of 0 means the length cannot be written in the file. OnSaveDocument catches
  // std::length_error and says the document is too large.
  if (prefix == 0) throw std::length_error("text too long for the document file");
  return prefix + s.size();
}

// The file stores counts as signed 32-bit numbers, so 2,147,483,647 records is the most a list can
// have.
int32_t CountOf(size_t n) {
  if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("too many records for the document file");
  return static_cast<int32_t>(n);
}

}  // namespace

std::string SizeText(uint64_t bytes) {
  // Only exact multiples are shortened, so nothing is rounded: 1,536 MiB stays "1536 MiB", and one
  // byte more is given in bytes.
  if (bytes >= (uint64_t{1} << 30) && bytes % (uint64_t{1} << 30) == 0)
    return std::to_string(bytes >> 30) + " GiB";
  if (bytes >= (uint64_t{1} << 20) && bytes % (uint64_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + Tr("FileFormat", " байта");
}

ReadResult ReadDocument(std::string_view bytes, ReadQuestions& questions) {
  Input in(bytes);
  return Finish(in, questions);
}

// size is what Left() works from, so it decides how much is reserved and which text lengths are
// believed.
ReadResult ReadDocumentStream(std::FILE* file, uint64_t size, ReadQuestions& questions,
                              size_t bufferSize) {
  FileSource source(file);
  Input in(source, size, bufferSize);
  return Finish(in, questions);
}

// At least 1, because Room divides by the block size.
StreamBytes::StreamBytes(size_t blockSize) : blockSize_(std::max<size_t>(blockSize, 1)) {}

std::span<char> StreamBytes::Room(size_t most) {
  // A new block is added only when those held are full. The span returned ends with its block:
  // with blocks of 4 and 6 bytes stored, it starts at 2 and offers at most 2.
  if (size_ == Held()) blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
  const size_t offset = static_cast<size_t>(size_ % blockSize_);
  return {blocks_.back().get() + offset, std::min(blockSize_ - offset, most)};
}

// Uses the object up: each block is freed once copied, and the object is left empty.
std::string StreamBytes::Joined() && {
  std::string whole(static_cast<size_t>(size_), '\0');
  for (size_t i = 0, at = 0; at < whole.size(); ++i) {
    const size_t here = std::min(blockSize_, whole.size() - at);
    std::memcpy(whole.data() + at, blocks_[i].get(), here);
    blocks_[i].reset();
    at += here;
  }
  blocks_.clear();
  size_ = 0;
  return whole;
}

void StreamBytes::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::span<char> room = Room(bytes.size());
    std::memcpy(room.data(), bytes.data(), room.size());
    // Until Grew is called, Room would hand out the same place again and the next bytes would
    // overwrite these.
    Grew(room.size());
    bytes.remove_prefix(room.size());
  }
}

StreamEnd ReadStream(int fd, uint64_t limit, StreamBytes& bytes, int& error) {
  error = 0;
  for (;;) {
    // One byte past the limit is enough to know it was passed; nothing more is taken.
    const uint64_t left = limit - std::min(limit, bytes.Size());
    const std::span<char> room =
        bytes.Room(left < std::numeric_limits<size_t>::max() ? static_cast<size_t>(left) + 1
                                                             : std::numeric_limits<size_t>::max());
    const ssize_t got = ::read(fd, room.data(), room.size());
    // A signal that interrupts the read is no failure, so the read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      return StreamEnd::Failed;
    }
    if (got == 0) return StreamEnd::Whole;
    bytes.Grew(static_cast<size_t>(got));
    if (bytes.Size() > limit) return StreamEnd::TooLong;
  }
}

namespace {

// The blocks of a stream, each given back as soon as the reader is past it, so that the bytes
// and the document they become are not both held whole.
class BlockSource final : public ByteSource {
 public:
  BlockSource(std::vector<std::unique_ptr<char[]>>& blocks, size_t blockSize, uint64_t size)
      : blocks_(blocks), blockSize_(blockSize), size_(size) {}
  size_t Read(char* out, size_t n) override {
    size_t done = 0;
    // Goes on across block borders, so fewer than n bytes come back only at the end. With blocks
    // of 4, at offset 3, a request for 6 is copied as 1 + 4 + 1.
    while (done < n && offset_ < size_) {
      const size_t block = static_cast<size_t>(offset_ / blockSize_);
      const size_t at = static_cast<size_t>(offset_ % blockSize_);
      const size_t here =
          static_cast<size_t>(std::min<uint64_t>({n - done, blockSize_ - at, size_ - offset_}));
      std::memcpy(out + done, blocks_[block].get() + at, here);
      done += here;
      offset_ += here;
      // A freed block cannot be read again, so this source serves a single pass. A last block that
      // is only partly filled stays until its owner goes.
      if (at + here == blockSize_) blocks_[block].reset();
    }
    return done;
  }
  // Memory does not fail, so a short read here means the end.
  int Error() const override { return 0; }

 private:
  std::vector<std::unique_ptr<char[]>>& blocks_;
  size_t blockSize_;
  uint64_t size_;
  uint64_t offset_ = 0;
};

}  // namespace

// Taken by value so that the blocks live through the parsing here, while a caller who moves them
// in keeps no second copy.
ReadResult ReadDocumentStream(StreamBytes bytes, ReadQuestions& questions, size_t bufferSize) {
  BlockSource source(bytes.blocks_, bytes.blockSize_, bytes.size_);
  Input in(source, bytes.size_, bufferSize);
  return Finish(in, questions);
}

ReadResult ReadDocumentFile(const std::string& path, ReadQuestions& questions) {
  return ReadDocumentFile(path, questions, PipeUse::Refuse);
}

ReadResult ReadDocumentFile(const std::string& path, ReadQuestions& questions, PipeUse pipes,
                            uint64_t streamLimit) {
  // Starts from a fresh result, so nothing half read reaches the caller.
  const auto cannot = [&path](std::string reason) {
    ReadResult r;
    r.status = ReadStatus::CannotOpen;
    r.error = Tr("FileFormat", "Файлът „") + path +
              Tr("FileFormat", "“ не може да бъде отворен: ") + reason + ".";
    return r;
  };
  std::string refused;
  bool pipe = false;
  const int fd = OpenThroughGate(path, pipes, refused, pipe);
  if (fd < 0) return cannot(refused);
  try {
    if (pipe) {
      // Its size is known only at its end, so it is taken whole, up to a limit far above any
      // real register.
      StreamBytes bytes;
      int error = 0;
      const PipeEnd end = ReadGatedPipe(fd, streamLimit, bytes, error);
      ::close(fd);
      // The descriptor is closed by now and the errno sits in error, so neither case needs any
      // clean-up.
      switch (end) {
        case PipeEnd::Whole: break;
        case PipeEnd::Failed: return cannot(Reason(error));
        case PipeEnd::TooLong:
          return cannot(Tr("FileFormat", "не е обикновен файл, а поток от повече от ") +
                        SizeText(streamLimit) +
                        Tr("FileFormat", ", а толкова голям документ не се чете от поток"));
        case PipeEnd::NoWriter:
          return cannot(Tr("FileFormat", "това е именуван канал, от който не постъпиха данни"));
      }
      return ReadDocumentStream(std::move(bytes), questions);
    }
    struct stat st;
    // Setting the flags to 0 clears O_NONBLOCK, should the descriptor have it, so the reads below
    // wait for their data.
    if (::fstat(fd, &st) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
      // Saved first, because close can change errno.
      const int error = errno;
      ::close(fd);
      return cannot(Reason(error));
    }
    // Once fdopen succeeds, fclose also closes the descriptor; if it fails, the descriptor is
    // still ours to close.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
      const int error = errno;
      ::close(fd);
      return cannot(Reason(error));
    }
    // Input has a buffer of its own, so stdio's would only copy everything twice. This has to come
    // before the first read.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    ReadResult result = ReadDocumentStream(file.get(), static_cast<uint64_t>(st.st_size), questions,
                                           kDefaultReadBuffer);
    // An error during reading carries only the system's reason, so the file is named here. Damaged
    // reasons stay as they are, since DamagedFileMessage names the file.
    if (result.status == ReadStatus::CannotOpen)
      result.error = Tr("FileFormat", "Файлът „") + path +
                     Tr("FileFormat", "“ не може да бъде прочетен: ") + result.error + ".";
    return result;
  } catch (const std::bad_alloc&) {
    return cannot(Tr("FileFormat", "няма достатъчно памет"));
  }
}

namespace {

// One way to lay the records out, for the whole file in memory and for the file made piece by
// piece; piece(w) is called after each record and may hand on what w holds.
template <typename Piece>
void WriteDocumentBody(ByteWriter& w, const DocumentData& data, std::span<const Operation> more,
                       Piece piece) {
  // The order is the one ReadBody expects of a current file, with lastMasterOpId after the six
  // header numbers.
  w.Double(kCurrentVersion);
  w.String(data.password);
  w.Int32(CountOf(data.currencies.size()));
  w.Int32(CountOf(data.categories.size()));
  // One count covers both lists, so a reader sees the extra operations as the tail of the same
  // list.
  w.Int32(CountOf(data.operations.size() + more.size()));
  w.Int32(data.lastCurrencyId);
  w.Int32(data.lastCategoryId);
  w.Int32(data.lastOperationId);
  w.Int32(data.lastMasterOpId);
  for (const Currency& c : data.currencies) {
    w.Int32(c.id);
    w.String(c.name);
  }
  for (const Category& c : data.categories) {
    w.Int32(c.id);
    w.String(c.name);
    w.Int32(c.parentId);
  }
  // Two spans over the existing records, so the lists are joined without copying an operation.
  for (const std::span<const Operation> records :
       {std::span<const Operation>(data.operations), more}) {
    for (const Operation& op : records) {
      w.Int32(op.id);
      w.Date(op.date);
      w.String(op.descr);
      w.Int32(op.type);
      w.Int32(op.categoryId);
      w.Double(op.sum);
      w.Int32(op.currencyId);
      w.Double(op.sumBGL);
      w.String(op.notes);
      w.Date(op.lastModified);
      w.Int32(op.paid);
      w.Int32(op.masterOpId);
      piece(w);
    }
  }
}

}  // namespace

size_t DocumentFileSize(const DocumentData& data, std::span<const Operation> more) {
  // 8 for the version and 4 for lastMasterOpId, which is not among the six header numbers.
  size_t size = 8 + StringSize(data.password) + kHeaderIntsSize + 4;
  for (const Currency& c : data.currencies) size += 4 + StringSize(c.name);
  for (const Category& c : data.categories) size += 8 + StringSize(c.name);
  // Called for its exception only: too many operations are refused before a byte is written.
  CountOf(data.operations.size() + more.size());
  // For each operation the 2 length bytes of empty texts in the base size are taken off, as
  // StringSize counts them itself, and 8 are added for paid and masterOpId.
  for (const std::span<const Operation> records :
       {std::span<const Operation>(data.operations), more})
    for (const Operation& op : records)
      size += kOperationBaseSize - 2 + 8 + StringSize(op.descr) + StringSize(op.notes);
  return size;
}

bool WriteDocumentFile(const DocumentData& data, ByteSink& sink, std::span<const Operation> more) {
  // Worked out first, so a text or list too long for the file throws before the sink has received
  // anything.
  const size_t size = DocumentFileSize(data, more);
  constexpr size_t kPiece = size_t{1} << 20;
  // A piece goes out only after the record that takes it past 1 MiB, so 4,096 bytes are added for
  // that overrun.
  ByteWriter w(std::min(size, kPiece + 4096));
  bool ok = true;
  size_t written = 0;
  WriteDocumentBody(w, data, more, [&](ByteWriter& piece) {
    // After a failed write the remaining records just collect in w unsent; they are added to
    // written at the end, so the size check still holds.
    if (piece.Size() < kPiece || !ok) return;
    ok = sink.Write(piece.View());
    written += piece.Size();
    piece.Clear();
  });
  written += w.Size();
  // Stops the last piece, but earlier ones may already be in the sink, so its owner must be ready
  // to discard them when this throws.
  if (written != size) throw std::logic_error("document size miscounted");
  return ok && sink.Write(w.View());
}

std::string SerializeDocument(const DocumentData& data) {
  const size_t size = DocumentFileSize(data, {});
  ByteWriter w(size);
  WriteDocumentBody(w, data, {}, [](ByteWriter&) {});
  // Catches a field that was added to the layout but not to DocumentFileSize, or the other way
  // round, before the bytes are used.
  if (w.Size() != size) throw std::logic_error("document size miscounted");
  return w.Take();
}

}  // namespace taliro
