#include "statements/core/statement_lines.h"

#include <cstring>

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
  return line;
}

StatementLines::StatementLines(std::initializer_list<StatementLine> lines) {
  for (const StatementLine& line : lines) push_back(line);
}

StatementLines::StatementLines(const std::vector<StatementLine>& lines) {
  for (const StatementLine& line : lines) push_back(line);
}

StatementLines::StatementLines(const StatementLines& other) {
  for (size_t i = 0; i < other.size(); ++i) Pack(other.View(i));
}

StatementLines& StatementLines::operator=(const StatementLines& other) {
  if (this != &other) {
    StatementLines copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void StatementLines::clear() {
  heads_.clear();
  blocks_.clear();
  blockSizes_.clear();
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
        line.kind, line.error});
}

void StatementLines::Pack(const StatementLineView& line) {
  const std::string_view texts[] = {line.currency,  line.payee, line.memo,
                                    line.reference, line.kind,  line.error};
  const auto source = static_cast<uint32_t>(line.source);
  const auto status = static_cast<uint32_t>(line.date.Status());
  size_t bytes = VarintSize(source) + VarintSize(status);
  for (const std::string_view t : texts) bytes += VarintSize(t.size()) + t.size();
  char* const packed = Room(bytes);
  char* at = PutVarint(packed, source);
  at = PutVarint(at, status);
  for (const std::string_view t : texts) {
    at = PutVarint(at, t.size());
    if (!t.empty()) std::memcpy(at, t.data(), t.size());
    at += t.size();
  }
  if (size_ % kHeadsPerChunk == 0) heads_.push_back(std::make_unique<Head[]>(kHeadsPerChunk));
  heads_.back()[size_ % kHeadsPerChunk] = {packed, line.amount, line.date.Value()};
  ++size_;
}

StatementLineView StatementLines::View(size_t i) const {
  const Head& head = heads_[i / kHeadsPerChunk][i % kHeadsPerChunk];
  StatementLineView v;
  const char* at = head.packed;
  v.source = static_cast<int32_t>(static_cast<uint32_t>(GetVarint(at)));
  v.date = DateTime(head.date, static_cast<int32_t>(GetVarint(at)));
  v.amount = head.amount;
  v.currency = GetText(at);
  v.payee = GetText(at);
  v.memo = GetText(at);
  v.reference = GetText(at);
  v.kind = GetText(at);
  v.error = GetText(at);
  return v;
}

void StatementLines::Set(size_t i, const StatementLine& line) {
  // Packed at the end, then moved into place.
  const size_t count = size_;
  push_back(line);
  Head& last = heads_[count / kHeadsPerChunk][count % kHeadsPerChunk];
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
  size_t bytes = heads_.size() * kHeadsPerChunk * sizeof(Head);
  for (const size_t b : blockSizes_) bytes += b;
  return bytes;
}

}  // namespace taliro
