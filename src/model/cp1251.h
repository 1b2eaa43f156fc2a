#pragma once
// Document text is Windows-1251 bytes; the conversions to and from Unicode live only here.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace taliro {

// Every byte maps to one code point (0x98, undefined in the code page, maps to U+0098),
// so any file's bytes display and save back unchanged.
char32_t Cp1251ToCodePoint(unsigned char byte);

// The byte for a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> CodePointToCp1251(char32_t codePoint);

std::string Cp1251ToUtf8(std::string_view bytes);
// A code point (up to U+10FFFF) as UTF-8 at the end of out.
void AppendUtf8(std::string& out, char32_t codePoint);
// The same onto the end of out, for output made row by row into one buffer.
void AppendCp1251AsUtf8(std::string& out, std::string_view bytes);

// Each byte's UTF-8 form packed for writers that store four bytes at a time: in memory the
// form's bytes come first and the fourth byte says how many of them count (1 to 3).
const std::array<uint32_t, 256>& Cp1251Utf8Forms();
// A form of 1 to 3 bytes packed so.
uint32_t PackUtf8Form(std::string_view form);
inline unsigned Utf8FormSize(uint32_t form) {
  return std::endian::native == std::endian::little ? form >> 24 : form & 0xFF;
}

// Nothing when the text is not valid UTF-8 or holds a character the code page lacks;
// firstBad (when given) receives the index of the first offending code point.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8, size_t* firstBad = nullptr);

// For the program's own literals (UTF-8 source): they are known to fit the code page.
std::string Cp(std::string_view utf8Literal);

// Lower case of one byte over the code page's letters, Latin and Cyrillic.
unsigned char LowerCp1251(unsigned char byte);
std::string LowerCp1251(std::string_view bytes);

}  // namespace taliro
