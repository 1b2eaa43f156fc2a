/*
 * Allocates and frees the counted blocks whose text bytes follow a header. When the arena's block
 * lacks room, Make falls to MakeElsewhere, which settles that block through Hand and starts
 * another. Whoever drops the count to zero, the last text or Hand, frees the block.
 */
#include "model/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace taliro {

namespace {

using text_detail::Block;

constexpr size_t kHeader = sizeof(Block);
constexpr size_t kLargestArenaBlock = size_t{8} << 20;

Block* Allocate(size_t bytes) {
  void* memory = std::malloc(bytes);
  if (memory == nullptr) throw std::bad_alloc();
  auto* block = static_cast<Block*>(memory);
  new (block) Block{{1}, static_cast<uint32_t>(bytes > UINT32_MAX ? UINT32_MAX : bytes)};
  return block;
}

}  // namespace

Text::Text(std::string_view s) {
  if (s.empty()) return;
  // Leaves room for the header, so offset plus size still fits 32 bits.
  if (s.size() > kMaxSize - kHeader) throw std::length_error("text too long");
  block_ = Allocate(kHeader + s.size());
  std::memcpy(reinterpret_cast<char*>(block_) + kHeader, s.data(), s.size());
  offset_ = static_cast<uint32_t>(kHeader);
  size_ = static_cast<uint32_t>(s.size());
}

void Text::FreeBlock(Block* block) noexcept {
  block->~Block();
  std::free(block);
}

std::string operator+(std::string a, const Text& b) {
  a.append(b.view());
  return a;
}

std::string operator+(std::string_view a, const Text& b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a).append(b.view());
  return out;
}

void TextArena::Hand() noexcept {
  if (block_ == nullptr) return;
  // With 3 texts handed out and 1 already released, the count is kFilling - 1; taking off kFilling
  // - 3 leaves the 2 still alive.
  const uint32_t settle = kFilling - handedOut_;
  if (block_->refs.fetch_sub(settle, std::memory_order_acq_rel) == settle) Text::FreeBlock(block_);
  block_ = nullptr;
  used_ = capacity_ = 0;
  handedOut_ = 0;
}

Text TextArena::MakeElsewhere(std::string_view s) {
  // A long text would waste the rest of a block; it gets one of its own.
  if (s.size() > kLargestArenaBlock / 8) return Text(s);
  // Allocated before Hand, so a bad_alloc leaves the current block in use.
  Block* fresh = Allocate(std::max(nextCapacity_, kHeader + s.size()));
  Hand();
  fresh->refs.store(kFilling, std::memory_order_relaxed);
  block_ = fresh;
  used_ = kHeader;
  capacity_ = fresh->bytes;
  nextCapacity_ = std::min(nextCapacity_ * 2, kLargestArenaBlock);
  // Cannot come back here: the fresh block has room for s.
  return Make(s);
}

}  // namespace taliro
