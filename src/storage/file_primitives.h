#pragma once
// The primitive encodings of the document file, shared by the document, filter files and the
// import: little-endian int32 and double, the 12-byte date (status, then value) and the
// length-prefixed Windows-1251 string.
//
// String prefix: n < 255 is one byte n; then 0xFF and n as 16 bits up to 65533; then 0xFF 0xFFFF
// and n as 32 bits. 0xFF 0xFFFE before one of these forms announces UTF-16 text: the program
// never writes it, but reads it as long as every character fits Windows-1251.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/date_time.h"

namespace taliro {

inline constexpr size_t kInt32Size = 4;
inline constexpr size_t kDoubleSize = 8;
inline constexpr size_t kDateSize = kInt32Size + kDoubleSize;
// The UTF-16 mark (3 bytes) followed by the 7-byte form.
inline constexpr size_t kMaxStringPrefixSize = 10;

// Decoding at a place the caller has checked holds enough bytes.
inline uint16_t LoadUint16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

inline uint32_t LoadUint32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::big)
    v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
  return v;
}

inline int32_t LoadInt32(const char* p) { return static_cast<int32_t>(LoadUint32(p)); }

inline double LoadDouble(const char* p) {
  const uint64_t v = LoadUint32(p) | (uint64_t{LoadUint32(p + 4)} << 32);
  return std::bit_cast<double>(v);
}

inline DateTime LoadDate(const char* p) {
  return DateTime(LoadDouble(p + kInt32Size), LoadInt32(p));
}

// A string's length prefix decoded from the bytes at hand.
struct StringPrefix {
  enum class Status {
    Ok,
    Incomplete,  // the bytes end inside the prefix
    Malformed,   // the UTF-16 mark twice
  };
  Status status = Status::Incomplete;
  size_t size = 0;      // bytes of the prefix
  uint64_t length = 0;  // characters
  bool utf16 = false;   // two bytes per character follow
  uint64_t TextBytes() const { return utf16 ? length * 2 : length; }
};

// Reads no further than kMaxStringPrefixSize bytes.
StringPrefix DecodeStringPrefix(std::string_view bytes);

// UTF-16LE units (2 bytes each) as Windows-1251; false for a character the code page lacks or
// half a surrogate pair, and out is then unspecified.
bool Utf16ToCp1251(std::string_view units, std::string& out);

// Bytes of the prefix the writer puts before a text of this many bytes (0 when the format
// cannot hold it: 4 GiB or more).
size_t StringPrefixSize(size_t length);

// Reads primitives from a byte span, never past its end. A failed read changes nothing, stops
// the reader and keeps what failed and where, so a caller may read several fields and check
// once; every later read fails too.
class ByteReader {
 public:
  enum class Failure {
    None,
    Missing,     // the bytes end before the item does
    TooLong,     // a string declares more bytes than are left
    Unmappable,  // UTF-16 text with a character Windows-1251 lacks
  };

  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Int32(int32_t& out);
  bool Double(double& out);
  bool Date(DateTime& out);
  bool String(std::string& out);
  // n raw bytes (a caller's own fixed field).
  bool Bytes(size_t n, std::string_view& out);

  bool Ok() const { return failure_ == Failure::None; }
  Failure GetFailure() const { return failure_; }
  // Where the item that failed starts.
  size_t FailureOffset() const { return failureOffset_; }
  // For TooLong: the text's declared size in bytes.
  uint64_t DeclaredBytes() const { return declared_; }

  size_t Offset() const { return pos_; }
  size_t Left() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  const char* Need(size_t n);
  bool Fail(Failure failure, size_t offset);

  std::string_view bytes_;
  size_t pos_ = 0;
  Failure failure_ = Failure::None;
  size_t failureOffset_ = 0;
  uint64_t declared_ = 0;
};

// Appends primitives to a string of its own, handed over by Take(). Writing goes straight into
// the string's storage (a few bytes at a time through std::string's append costs a library call
// each, which shows when a whole register is saved).
class ByteWriter {
 public:
  // expectedSize: room made at once (the document computes its exact size).
  explicit ByteWriter(size_t expectedSize = 0) { buf_.resize(expectedSize); }

  void Int32(int32_t v) { StoreLittleEndian(Room(kInt32Size), static_cast<uint32_t>(v)); }
  void Double(double v) { StoreLittleEndian(Room(kDoubleSize), std::bit_cast<uint64_t>(v)); }
  void Date(const DateTime& d) {
    Int32(d.Status());
    Double(d.Value());
  }
  // Throws std::length_error for a text of 4 GiB or more rather than write a wrong file.
  void String(std::string_view s);
  // Raw bytes, for a caller's own fields.
  void Bytes(std::string_view bytes);

  size_t Size() const { return size_; }
  // What is written so far, and starting again on the same room.
  std::string_view View() const { return {buf_.data(), size_}; }
  void Clear() { size_ = 0; }
  // Everything written; the writer starts empty again.
  std::string Take();

 private:
  template <typename U>
  static void StoreLittleEndian(char* p, U v) {
    for (size_t i = 0; i < sizeof(U); ++i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
  }
  char* Room(size_t n) {
    if (buf_.size() - size_ < n) Grow(n);
    char* p = buf_.data() + size_;
    size_ += n;
    return p;
  }
  void Grow(size_t n);

  std::string buf_;
  size_t size_ = 0;  // bytes written; buf_ may be longer
};

}  // namespace taliro
