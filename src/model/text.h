#pragma once
// A record's text: Windows-1251 bytes that never change in place, so copies share them.
//
// A document read from a file holds two texts per operation; giving each its own heap block
// made reading and freeing a large register mostly malloc and free. Texts read in one go come
// from a TextArena instead: a few large blocks, each freed when the last text in it goes.
// A text made from a string (an edit, a test) has a small block of its own.

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace taliro {

namespace text_detail {
struct Block {
  std::atomic<uint32_t> refs;
  uint32_t bytes;  // what was allocated, header included
};
}  // namespace text_detail

class Text {
 public:
  static constexpr size_t kMaxSize = UINT32_MAX;

  Text() noexcept = default;
  // Copies the bytes into a block of their own; longer than kMaxSize throws length_error.
  Text(std::string_view s);  // NOLINT(google-explicit-constructor): texts stand for strings
  Text(const std::string& s) : Text(std::string_view(s)) {}  // NOLINT
  Text(const char* s) : Text(std::string_view(s)) {}         // NOLINT
  Text(const Text& other) noexcept
      : block_(other.block_), offset_(other.offset_), size_(other.size_) {
    Retain();
  }
  Text(Text&& other) noexcept : block_(other.block_), offset_(other.offset_), size_(other.size_) {
    other.block_ = nullptr;
    other.offset_ = other.size_ = 0;
  }
  Text& operator=(const Text& other) noexcept {
    Text copy(other);
    Swap(copy);
    return *this;
  }
  Text& operator=(Text&& other) noexcept {
    Text moved(std::move(other));
    Swap(moved);
    return *this;
  }
  Text& operator=(std::string_view s) { return *this = Text(s); }
  Text& operator=(const std::string& s) { return *this = Text(std::string_view(s)); }
  Text& operator=(const char* s) { return *this = Text(std::string_view(s)); }
  ~Text() { Release(); }

  const char* data() const noexcept {
    return block_ != nullptr ? reinterpret_cast<const char*>(block_) + offset_ : "";
  }
  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size_; }
  char operator[](size_t i) const noexcept { return data()[i]; }

  std::string_view view() const noexcept { return {data(), size_}; }
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::strong_ordering operator<=>(const Text& a, const Text& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const Text& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }
  // Exact matches for the string kinds that would otherwise convert two ways.
  friend bool operator==(const Text& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const Text& a, const std::string& b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const Text& a, const char* b) noexcept {
    return a.view() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const Text& a, const std::string& b) noexcept {
    return a.view() <=> std::string_view(b);
  }

 private:
  friend class TextArena;
  Text(text_detail::Block* block, uint32_t offset, uint32_t size) noexcept
      : block_(block), offset_(offset), size_(size) {}

  void Retain() const noexcept {
    if (block_ != nullptr) block_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() noexcept {
    if (block_ != nullptr && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
      FreeBlock(block_);
  }
  static void FreeBlock(text_detail::Block* block) noexcept;
  void Swap(Text& other) noexcept {
    std::swap(block_, other.block_);
    std::swap(offset_, other.offset_);
    std::swap(size_, other.size_);
  }

  text_detail::Block* block_ = nullptr;
  uint32_t offset_ = 0;
  uint32_t size_ = 0;
};

std::string operator+(std::string a, const Text& b);
std::string operator+(std::string_view a, const Text& b);

// Hands out texts from large blocks; a block lives while the arena fills it or a text in it
// lives, whichever is longer.
class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;
  ~TextArena() { Hand(); }

  // Throws length_error past Text::kMaxSize, bad_alloc when no memory is left.
  Text Make(std::string_view s) {
    if (s.empty()) return Text();
    if (s.size() > capacity_ - used_) return MakeElsewhere(s);
    std::memcpy(reinterpret_cast<char*>(block_) + used_, s.data(), s.size());
    ++handedOut_;
    Text text(block_, static_cast<uint32_t>(used_), static_cast<uint32_t>(s.size()));
    used_ += s.size();
    return text;
  }

 private:
  // While the arena fills a block, the block's count holds kFilling instead of a count per
  // text handed out (a text let go meanwhile takes one off); Hand settles it.
  static constexpr uint32_t kFilling = uint32_t{1} << 31;

  Text MakeElsewhere(std::string_view s);
  void Hand() noexcept;

  text_detail::Block* block_ = nullptr;
  size_t used_ = 0;
  size_t capacity_ = 0;
  uint32_t handedOut_ = 0;
  size_t nextCapacity_ = size_t{64} << 10;
};

}  // namespace taliro

template <>
struct std::hash<taliro::Text> {
  size_t operator()(const taliro::Text& t) const noexcept {
    return std::hash<std::string_view>{}(t.view());
  }
};
