/*
 * Converts the document file's primitive fields to and from bytes. ByteReader moves a position
 * over a borrowed span: fixed-size fields pass through Need, strings through DecodeStringPrefix,
 * and a failure recorded by Fail stops later reads. ByteWriter fills a buffer that may be longer
 * than its contents until Take trims it and hands it over.
 */
#include "storage/file_primitives.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "model/cp1251.h"

namespace taliro {

StringPrefix DecodeStringPrefix(std::string_view bytes) {
  StringPrefix r;
  size_t pos = 0;
  // The second pass runs after a UTF-16 mark. Bytes FF FE FF 05 set utf16 and then read length 5,
  // giving size 4 and 10 bytes of text.
  for (int form = 0; form < 2; ++form) {
    if (bytes.size() - pos < 1) return r;
    const auto b = static_cast<unsigned char>(bytes[pos]);
    pos += 1;
    if (b < 0xFF) {
      r.length = b;
      break;
    }
    if (bytes.size() - pos < 2) return r;
    const uint16_t w = LoadUint16(bytes.data() + pos);
    pos += 2;
    if (w == 0xFFFE) {
      if (r.utf16) {
        r.status = StringPrefix::Status::Malformed;
        return r;
      }
      r.utf16 = true;
      continue;
    }
    if (w < 0xFFFF) {
      r.length = w;
      break;
    }
    if (bytes.size() - pos < 4) return r;
    r.length = LoadUint32(bytes.data() + pos);
    pos += 4;
    break;
  }
  r.status = StringPrefix::Status::Ok;
  r.size = pos;
  return r;
}

bool Utf16ToCp1251(std::string_view units, std::string& out) {
  out.resize(units.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const char16_t unit = LoadUint16(units.data() + 2 * i);
    const auto byte = CodePointToCp1251(unit);
    if (!byte || (unit >= 0xD800 && unit <= 0xDFFF)) return false;
    out[i] = static_cast<char>(*byte);
  }
  return true;
}

size_t StringPrefixSize(size_t length) {
  if (length > std::numeric_limits<uint32_t>::max()) return 0;
  // 0xFFFE and 0xFFFF are taken by the UTF-16 mark and the 32-bit form, so 65533 still fits 3
  // bytes while 65534 takes 7.
  return length < 0xFF ? 1 : length < 0xFFFE ? 3 : 7;
}

const char* ByteReader::Need(size_t n) {
  if (!Ok()) return nullptr;
  if (Left() < n) {
    Fail(Failure::Missing, pos_);
    return nullptr;
  }
  const char* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

bool ByteReader::Fail(Failure failure, size_t offset) {
  failure_ = failure;
  failureOffset_ = offset;
  return false;
}

bool ByteReader::Int32(int32_t& out) {
  const char* p = Need(kInt32Size);
  if (p) out = LoadInt32(p);
  return p != nullptr;
}

bool ByteReader::Double(double& out) {
  const char* p = Need(kDoubleSize);
  if (p) out = LoadDouble(p);
  return p != nullptr;
}

bool ByteReader::Date(DateTime& out) {
  const char* p = Need(kDateSize);
  if (p) out = LoadDate(p);
  return p != nullptr;
}

bool ByteReader::Bytes(size_t n, std::string_view& out) {
  const char* p = Need(n);
  if (p) out = std::string_view(p, n);
  return p != nullptr;
}

bool ByteReader::String(std::string& out) {
  if (!Ok()) return false;
  const size_t start = pos_;
  const StringPrefix prefix = DecodeStringPrefix(bytes_.substr(pos_, kMaxStringPrefixSize));
  if (prefix.status != StringPrefix::Status::Ok) return Fail(Failure::Missing, start);
  const uint64_t textBytes = prefix.TextBytes();
  // The prefix was decoded from the bytes left, so this subtraction cannot wrap. pos_ moves past
  // prefix and text together at the end, which leaves it at the string's start on failure.
  if (textBytes > Left() - prefix.size) {
    declared_ = textBytes;
    return Fail(Failure::TooLong, start);
  }
  const std::string_view text = bytes_.substr(pos_ + prefix.size, static_cast<size_t>(textBytes));
  if (prefix.utf16) {
    // Decoded aside, because Utf16ToCp1251 may leave partial text behind and a failed read must
    // not change out.
    std::string decoded;
    if (!Utf16ToCp1251(text, decoded)) return Fail(Failure::Unmappable, start);
    out = std::move(decoded);
  } else {
    out.assign(text);
  }
  pos_ += prefix.size + text.size();
  return true;
}

void ByteWriter::String(std::string_view s) {
  const size_t n = s.size();
  const size_t prefix = StringPrefixSize(n);
  if (prefix == 0) throw std::length_error("text too long for the document file");
  char* p = Room(prefix + n);
  if (prefix == 1) {
    *p++ = static_cast<char>(n);
  } else {
    *p++ = '\xFF';
    // A text of 300 bytes gets the prefix FF 2C 01, one of 70000 bytes FF FF FF 70 11 01 00.
    if (prefix == 3) {
      StoreLittleEndian(p, static_cast<uint16_t>(n));
      p += 2;
    } else {
      StoreLittleEndian(p, uint16_t{0xFFFF});
      StoreLittleEndian(p + 2, static_cast<uint32_t>(n));
      p += 6;
    }
  }
  // An empty view may hold a null pointer, which memcpy must not be given even for 0 bytes.
  if (n) std::memcpy(p, s.data(), n);
}

void ByteWriter::Bytes(std::string_view bytes) {
  if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
}

// Doubling spares small appends a copy of the buffer each time; size_ + n wins when one item needs
// more than that.
void ByteWriter::Grow(size_t n) { buf_.resize(std::max(size_ + n, buf_.size() * 2)); }

std::string ByteWriter::Take() {
  buf_.resize(size_);
  size_ = 0;
  std::string out = std::move(buf_);
  // A moved-from string has an unspecified length and Room relies on buf_.size(), so it is emptied
  // to match size_.
  buf_.clear();
  return out;
}

}  // namespace taliro
