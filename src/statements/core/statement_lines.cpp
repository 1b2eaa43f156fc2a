#include "statements/core/statement_lines.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace taliro {

namespace {

size_t VarintSize(uint64_t v) {
  size_t n = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++n;
  }
  return n;
}

char* PutVarint(char* at, uint64_t v) {
  while (v >= 0x80) {
    *at++ = static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  *at++ = static_cast<char>(v);
  return at;
}

uint64_t GetVarint(const char*& at) {
  uint64_t v = 0;
  for (int shift = 0;; shift += 7) {
    const auto b = static_cast<unsigned char>(*at++);
    v |= static_cast<uint64_t>(b & 0x7F) << shift;
    if (b < 0x80) return v;
  }
}

std::string_view GetText(const char*& at) {
  const size_t n = GetVarint(at);
  const std::string_view text(at, n);
  at += n;
  return text;
}

}  // namespace

StatementLine StatementLineView::Line() const {
  StatementLine line;
  line.source = source;
  line.date = date;
  line.amount = amount;
  line.currency = currency;
  line.payee = payee;
  line.memo = memo;
  line.reference = reference;
  line.kind = kind;
  line.error = error;
  line.warning = warning;
  return line;
}

StatementLines::StatementLines(std::initializer_list<StatementLine> lines) {
  for (const StatementLine& line : lines) push_back(line);
}

StatementLines::StatementLines(const std::vector<StatementLine>& lines) {
  for (const StatementLine& line : lines) push_back(line);
}

StatementLines::StatementLines(const StatementLines& other) {
  for (size_t i = 0; i < other.size(); ++i) Pack(other.View(i), i);
}

StatementLines& StatementLines::operator=(const StatementLines& other) {
  if (this != &other) {
    StatementLines copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void StatementLines::Take(StatementLines& other) noexcept {
  heads_ = std::move(other.heads_);
  blocks_ = std::move(other.blocks_);
  blockSizes_ = std::move(other.blockSizes_);
  words_ = std::move(other.words_);
  byNumber_ = std::move(other.byNumber_);
  size_ = std::exchange(other.size_, 0);
  used_ = std::exchange(other.used_, 0);
  other.clear();
}

void StatementLines::clear() {
  heads_.clear();
  blocks_.clear();
  blockSizes_.clear();
  words_.clear();
  byNumber_.clear();
  size_ = used_ = 0;
}

char* StatementLines::Room(size_t bytes) {
  if (blocks_.empty() || blockSizes_.back() - used_ < bytes) {
    // A line longer than a block gets one of its own size.
    const size_t size = bytes > kBlockBytes / 4 ? bytes : kBlockBytes;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    blockSizes_.push_back(size);
    used_ = 0;
  }
  char* at = blocks_.back().get() + used_;
  used_ += bytes;
  return at;
}

void StatementLines::push_back(const StatementLine& line) {
  Pack({line.source, line.date, line.amount, line.currency, line.payee, line.memo, line.reference,
        line.kind, line.error, line.warning},
       size_);
}

namespace {

// A line packed: a byte of which fields below are whole and which texts are there, the source
// (from the line's own number), the date (a day number, or its status and value as they are),
// the amount (in cents, or as it is), the currency and the kind (each a text or the number of
// one met before), then the texts that are there, each after its length. Most lines hold whole
// days and amounts to the cent, a few currencies and kinds, and no error.
enum : unsigned char {
  kWholeDay = 1,
  kWholeCents = 2,
  kPayee = 4,
  kMemo = 8,
  kReference = 16,
  kError = 32,
  kWarning = 64,
};

uint64_t ZigZag(int64_t v) {
  return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

bool Whole(double value, double scale, int64_t& out) {
  if (!(std::fabs(value) < 1e15)) return false;
  out = std::llround(value * scale);
  return std::bit_cast<uint64_t>(static_cast<double>(out) / scale) ==
         std::bit_cast<uint64_t>(value);
}

}  // namespace

// A currency or a kind: the number of the same text met before (odd), or its length (even) with
// the text after it.
uint64_t StatementLines::WordCode(std::string_view text) const {
  if (!text.empty())
    if (const auto known = words_.find(text); known != words_.end()) return known->second * 2 + 1;
  return text.size() * 2;
}

void StatementLines::Pack(const StatementLineView& line, size_t index) {
  const std::string_view texts[] = {line.payee, line.memo, line.reference, line.error,
                                    line.warning};
  int64_t day = 0, cents = 0;
  unsigned char form = 0;
  if (line.date.Status() == DateTime::kValid && Whole(line.date.Value(), 1.0, day))
    form |= kWholeDay;
  if (Whole(line.amount, 100.0, cents)) form |= kWholeCents;
  for (int t = 0; t < 5; ++t)
    if (!texts[t].empty()) form |= static_cast<unsigned char>(kPayee << t);
  const uint64_t source = ZigZag(int64_t{line.source} - static_cast<int64_t>(index) - 1);
  const auto status = static_cast<uint32_t>(line.date.Status());
  size_t bytes = 1 + VarintSize(source);
  bytes += (form & kWholeDay) ? VarintSize(ZigZag(day)) : VarintSize(status) + sizeof(double);
  bytes += (form & kWholeCents) ? VarintSize(ZigZag(cents)) : sizeof(double);
  const uint64_t currency = WordCode(line.currency), kind = WordCode(line.kind);
  bytes += VarintSize(currency) + ((currency & 1) ? 0 : line.currency.size());
  bytes += VarintSize(kind) + ((kind & 1) ? 0 : line.kind.size());
  for (const std::string_view t : texts)
    if (!t.empty()) bytes += VarintSize(t.size()) + t.size();
  char* const packed = Room(bytes);
  char* at = packed;
  *at++ = static_cast<char>(form);
  at = PutVarint(at, source);
  if (form & kWholeDay) {
    at = PutVarint(at, ZigZag(day));
  } else {
    at = PutVarint(at, status);
    const double value = line.date.Value();
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
  }
  if (form & kWholeCents) {
    at = PutVarint(at, ZigZag(cents));
  } else {
    std::memcpy(at, &line.amount, sizeof line.amount);
    at += sizeof line.amount;
  }
  for (const auto& [code, text] :
       {std::pair{currency, line.currency}, std::pair{kind, line.kind}}) {
    at = PutVarint(at, code);
    if (code & 1 || text.empty()) continue;
    std::memcpy(at, text.data(), text.size());
    // The first of a few short texts is kept for the lines after it.
    const std::string_view kept(at, text.size());
    if (text.size() <= kWordBytes && byNumber_.size() < kWords &&
        words_.emplace(kept, static_cast<uint32_t>(byNumber_.size())).second)
      byNumber_.push_back(kept);
    at += text.size();
  }
  for (const std::string_view t : texts) {
    if (t.empty()) continue;
    at = PutVarint(at, t.size());
    std::memcpy(at, t.data(), t.size());
    at += t.size();
  }
  if (size_ % kHeadsPerChunk == 0)
    heads_.push_back(std::make_unique_for_overwrite<const char*[]>(kHeadsPerChunk));
  heads_.back()[size_ % kHeadsPerChunk] = packed;
  ++size_;
}

StatementLineView StatementLines::View(size_t i) const {
  const char* at = heads_[i / kHeadsPerChunk][i % kHeadsPerChunk];
  StatementLineView v;
  const auto form = static_cast<unsigned char>(*at++);
  v.source = static_cast<int32_t>(UnZigZag(GetVarint(at)) + static_cast<int64_t>(i) + 1);
  if (form & kWholeDay) {
    v.date = DateTime(static_cast<double>(UnZigZag(GetVarint(at))), DateTime::kValid);
  } else {
    const auto status = static_cast<int32_t>(GetVarint(at));
    double value = 0.0;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    v.date = DateTime(value, status);
  }
  if (form & kWholeCents) {
    v.amount = static_cast<double>(UnZigZag(GetVarint(at))) / 100.0;
  } else {
    std::memcpy(&v.amount, at, sizeof v.amount);
    at += sizeof v.amount;
  }
  for (std::string_view* word : {&v.currency, &v.kind}) {
    const uint64_t code = GetVarint(at);
    if (code & 1) {
      *word = byNumber_[code >> 1];
    } else {
      *word = std::string_view(at, code >> 1);
      at += code >> 1;
    }
  }
  std::string_view* texts[] = {&v.payee, &v.memo, &v.reference, &v.error, &v.warning};
  for (int t = 0; t < 5; ++t)
    if (form & (kPayee << t)) *texts[t] = GetText(at);
  return v;
}

void StatementLines::Set(size_t i, const StatementLine& line) {
  // Packed at the end, then moved into place.
  const size_t count = size_;
  Pack({line.source, line.date, line.amount, line.currency, line.payee, line.memo, line.reference,
        line.kind, line.error, line.warning},
       i);
  const char* last = heads_[count / kHeadsPerChunk][count % kHeadsPerChunk];
  heads_[i / kHeadsPerChunk][i % kHeadsPerChunk] = last;
  size_ = count;
  if (size_ % kHeadsPerChunk == 0) heads_.pop_back();
}

void StatementLines::iterator::Flush() {
  if (!line_) return;
  if (*line_ != (*static_cast<const StatementLines*>(owner_))[i_]) owner_->Set(i_, *line_);
  line_.reset();
}

size_t StatementLines::BytesHeld() const {
  size_t bytes = heads_.size() * kHeadsPerChunk * sizeof(const char*);
  for (const size_t b : blockSizes_) bytes += b;
  return bytes;
}

}  // namespace taliro
