#pragma once
// What every statement reader gives: the lines of the statement in the file's order, each
// with what the bank says of one movement, or the reason the line could not be read.
// Texts are UTF-8 here; they become document text only when lines become operations.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/date_time.h"

namespace taliro {

struct StatementLine {
  // Where the line stands: the line of the file (CSV, QIF) or the number of the entry
  // (OFX's STMTTRN, camt.053's Ntry), counted from 1.
  int32_t source = 0;
  DateTime date;
  double amount = 0.0;   // a credit above 0, a debit below
  std::string currency;  // the ISO code the file gives, or empty
  std::string payee;     // the payee or counterparty
  std::string memo;
  std::string reference;  // the bank's own reference, where the format has one
  // The bank's own name of the kind of movement (OFX's TRNTYPE, camt.053's bank transaction
  // code, a CSV's type column), where the format has one; a line without text is named by it.
  std::string kind;
  // Why the line cannot be imported (with where it stands); the fields above then mean nothing.
  std::string error;
  // What the reader doubts of a line it read (with where it stands), for the review to show;
  // the line is imported as read.
  std::string warning;

  friend bool operator==(const StatementLine&, const StatementLine&) = default;
};

// One packed line as it is held, its texts pointing into the container.
struct StatementLineView {
  int32_t source = 0;
  DateTime date;
  double amount = 0.0;
  std::string_view currency, payee, memo, reference, kind, error, warning;
  StatementLine Line() const;
};

// The lines of a statement, packed: a million lines take what their texts take and some twenty
// bytes each, not six strings each. A line is pushed as a StatementLine and read back as one
// (made on access) or as a view of the packed texts.
class StatementLines {
 public:
  StatementLines() = default;
  StatementLines(std::initializer_list<StatementLine> lines);  // NOLINT: stands for a list
  StatementLines(const std::vector<StatementLine>& lines);     // NOLINT
  StatementLines(const StatementLines& other);
  StatementLines& operator=(const StatementLines& other);
  // The lines moved from are left empty.
  StatementLines(StatementLines&& other) noexcept { Take(other); }
  StatementLines& operator=(StatementLines&& other) noexcept {
    if (this != &other) Take(other);
    return *this;
  }
  ~StatementLines() = default;

  void push_back(const StatementLine& line);
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear();

  StatementLineView View(size_t i) const;
  StatementLine operator[](size_t i) const { return View(i).Line(); }
  // Line i as a value that, when changed, writes itself back as it goes.
  class LineRef : public StatementLine {
   public:
    LineRef(StatementLines& owner, size_t i)
        : StatementLine(static_cast<const StatementLines&>(owner)[i]), owner_(owner), i_(i) {}
    LineRef(const LineRef&) = delete;
    LineRef& operator=(const LineRef&) = delete;
    ~LineRef() {
      const StatementLine& line = *this;
      if (line != static_cast<const StatementLines&>(owner_)[i_]) owner_.Set(i_, line);
    }

   private:
    StatementLines& owner_;
    size_t i_;
  };
  LineRef operator[](size_t i) { return {*this, i}; }
  // The lines grow block by block; there is nothing to reserve.
  void reserve(size_t) {}
  // Replaces line i (its old texts stay unused in the container until it is cleared).
  void Set(size_t i, const StatementLine& line);

  // Reads lines as values; through a non-const container a line may also be changed in place:
  // the iterator writes it back when it moves on.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = StatementLine;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = StatementLine;
    const_iterator() = default;
    const_iterator(const StatementLines* owner, size_t i) : owner_(owner), i_(i) {}
    StatementLine operator*() const { return (*owner_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const StatementLines* owner_ = nullptr;
    size_t i_ = 0;
  };
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = StatementLine;
    using difference_type = std::ptrdiff_t;
    using pointer = StatementLine*;
    using reference = StatementLine&;
    iterator() = default;
    iterator(StatementLines* owner, size_t i) : owner_(owner), i_(i) {}
    iterator(const iterator& o) : owner_(o.owner_), i_(o.i_) {}
    iterator& operator=(const iterator& o) {
      Flush();
      owner_ = o.owner_;
      i_ = o.i_;
      return *this;
    }
    ~iterator() { Flush(); }
    StatementLine& operator*() {
      if (!line_) line_ = (*static_cast<const StatementLines*>(owner_))[i_];
      return *line_;
    }
    StatementLine* operator->() { return &**this; }
    iterator& operator++() {
      Flush();
      ++i_;
      return *this;
    }
    bool operator==(const iterator& o) const { return i_ == o.i_; }

   private:
    void Flush();
    StatementLines* owner_ = nullptr;
    size_t i_ = 0;
    std::optional<StatementLine> line_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }

  // The bytes held, for the benchmarks' account of memory.
  size_t BytesHeld() const;

 private:
  static constexpr size_t kHeadsPerChunk = 4096;
  static constexpr size_t kBlockBytes = size_t{1} << 18;
  char* Room(size_t bytes);
  void Take(StatementLines& other) noexcept;
  void Pack(const StatementLineView& line, size_t index);
  uint64_t WordCode(std::string_view text) const;
  static constexpr size_t kWords = 64;  // a number below 64 takes a byte
  static constexpr size_t kWordBytes = 32;

  std::vector<std::unique_ptr<const char*[]>> heads_;  // where each line is packed
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<size_t> blockSizes_;
  // The currencies and kinds met first, each where it is packed.
  std::unordered_map<std::string_view, uint32_t> words_;
  std::vector<std::string_view> byNumber_;
  size_t size_ = 0;
  size_t used_ = 0;  // of the last block
};

struct StatementRead {
  StatementLines lines;
  // Why the file as a whole cannot be read as the format, naming the line or element where
  // reading stopped; empty when it was read.
  std::string error;
  // What the reader had to assume of the file as a whole, in one line for the user; empty
  // when the file told everything.
  std::string note;
  bool Ok() const { return error.empty(); }
};

enum class StatementFormat { Auto, Csv, Ofx, Qif, Camt053 };

}  // namespace taliro
