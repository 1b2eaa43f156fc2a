/*
 * Converts between Windows-1251 bytes, code points and UTF-8, and lowers the case of the code
 * page's letters. Bytes below 0x80 are the same in all of them; the upper half goes through one
 * table, which is turned round once for the opposite direction. Output to UTF-8 uses ready-made
 * packed forms derived from that table, while input from UTF-8 is decoded strictly and refused
 * whole at the first character that does not fit.
 */
#include "model/cp1251.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace taliro {
namespace {

// Indexed by byte - 0x80. The reverse table and the packed UTF-8 forms are both built from it, so
// a change here reaches every direction except the short cut for А..я in CodePointToCp1251.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Built on the first call and shared from then on; the initialisation of a local static is
// thread-safe.
const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, unsigned char> m;
    for (int i = 0; i < 128; ++i) m.emplace(kHigh[i], static_cast<unsigned char>(0x80 + i));
    return m;
  }();
  return table;
}

// Decodes one UTF-8 sequence at i; false on malformed input (overlong, surrogate, truncated).
bool DecodeUtf8(std::string_view s, size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    ++i;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    // min is the smallest code point that needs this length; a smaller result is an overlong form.
    // C0 80, for instance, decodes to 0 and is refused below.
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return false;
  }
  // Checked before the loop, which reads up to s[i + len - 1].
  if (i + len > s.size()) return false;
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then 0x20AC,
    // the euro sign.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += len;
  return true;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t Cp1251ToCodePoint(unsigned char byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

std::optional<unsigned char> CodePointToCp1251(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  // А..я lie in one run in both: most of a Bulgarian text needs no look-up.
  if (codePoint >= 0x410 && codePoint <= 0x44F)
    return static_cast<unsigned char>(0xC0 + (codePoint - 0x410));
  const auto& table = ReverseTable();
  const auto it = table.find(codePoint);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  // Two bytes are enough for a Cyrillic letter; signs such as the dash take three, and the string
  // grows if many of them occur.
  out.reserve(bytes.size() * 2);
  AppendCp1251AsUtf8(out, bytes);
  return out;
}

uint32_t PackUtf8Form(std::string_view form) {
  // The bytes are laid out in memory order and copied as they are, so a four-byte store writes the
  // form first on either byte order. Ж, D0 96, is packed as D0 96 00 02, and Utf8FormSize reads
  // the last of these.
  char packed[4] = {};
  form.copy(packed, 3);
  packed[3] = static_cast<char>(form.size());
  uint32_t value = 0;
  std::memcpy(&value, packed, 4);
  return value;
}

const std::array<uint32_t, 256>& Cp1251Utf8Forms() {
  static const std::array<uint32_t, 256> forms = [] {
    std::array<uint32_t, 256> all{};
    for (size_t b = 0; b < all.size(); ++b) {
      std::string form;
      // The table's code points all lie below 0x10000, so no form exceeds the three bytes there is
      // room for.
      AppendUtf8(form, Cp1251ToCodePoint(static_cast<unsigned char>(b)));
      all[b] = PackUtf8Form(form);
    }
    return all;
  }();
  return forms;
}

void AppendCp1251AsUtf8(std::string& out, std::string_view bytes) {
  const std::array<uint32_t, 256>& forms = Cp1251Utf8Forms();
  // In pieces through a buffer on the stack: no growing and no filling of the string. Each
  // byte stores four and keeps what its form takes, so the buffer has one byte to spare.
  constexpr size_t kPiece = 128;
  // The last of 128 bytes starts at offset 381 at most and stores up to 385, which is the size of
  // the buffer.
  char buf[3 * kPiece + 1];
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, kPiece);
    bytes.remove_prefix(piece.size());
    char* p = buf;
    for (const char c : piece) {
      // The cast matters where char is signed: a byte from 0x80 up would otherwise give a negative
      // value and an index outside the table.
      const uint32_t form = forms[static_cast<unsigned char>(c)];
      std::memcpy(p, &form, 4);
      // Moves on by the form's own length, so the next store overwrites the padding and the size
      // byte.
      p += Utf8FormSize(form);
    }
    out.append(buf, static_cast<size_t>(p - buf));
  }
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8, size_t* firstBad) {
  std::string out;
  out.reserve(utf8.size());
  size_t index = 0;
  // i counts bytes and index counts code points, so firstBad is a character position.
  for (size_t i = 0; i < utf8.size(); ++index) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    char32_t cp = 0;
    std::optional<unsigned char> b;
    // b stays empty both for malformed UTF-8 and for a character the code page lacks, so the two
    // are reported alike.
    if (DecodeUtf8(utf8, i, cp)) b = CodePointToCp1251(cp);
    if (!b) {
      if (firstBad) *firstBad = index;
      return std::nullopt;
    }
    out += static_cast<char>(*b);
  }
  return out;
}

std::string Cp(std::string_view utf8Literal) {
  auto converted = Utf8ToCp1251(utf8Literal);
  // Throws rather than returning a damaged text, as a literal that does not fit is a mistake in
  // the program.
  if (!converted) throw std::logic_error("literal outside Windows-1251");
  return *converted;
}

unsigned char LowerCp1251(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 32);
  if (b >= 0xC0 && b <= 0xDF) return static_cast<unsigned char>(b + 32);  // А..Я
  // These letters lie outside the two regular runs, and their distance to the lower case varies,
  // so each pair is listed.
  switch (b) {
    case 0x80: return 0x90;  // Ђ
    case 0x81: return 0x83;  // Ѓ
    case 0x8A: return 0x9A;  // Љ
    case 0x8C: return 0x9C;  // Њ
    case 0x8D: return 0x9D;  // Ќ
    case 0x8E: return 0x9E;  // Ћ
    case 0x8F: return 0x9F;  // Џ
    case 0xA1: return 0xA2;  // Ў
    case 0xA3: return 0xBC;  // Ј
    case 0xA5: return 0xB4;  // Ґ
    case 0xA8: return 0xB8;  // Ё
    case 0xAA: return 0xBA;  // Є
    case 0xAF: return 0xBF;  // Ї
    case 0xB2: return 0xB3;  // І
    case 0xBD: return 0xBE;  // Ѕ
    // Lower-case letters, digits and signs come back unchanged.
    default: return b;
  }
}

std::string LowerCp1251(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) c = static_cast<char>(LowerCp1251(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace taliro
