#pragma once
// Byte fixtures written as hex ("66 66 F6 3F"): every pair of hex digits is one byte, anything
// else (spaces, dots) only separates.

#include <cctype>
#include <string>
#include <string_view>

namespace taliro {

inline std::string HexBytes(std::string_view text) {
  std::string out;
  int nibbles = 0;
  unsigned value = 0;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isxdigit(u)) continue;
    value = value * 16 + static_cast<unsigned>(std::isdigit(u) ? u - '0' : (u | 0x20) - 'a' + 10);
    if (++nibbles == 2) {
      out += static_cast<char>(value);
      nibbles = 0;
      value = 0;
    }
  }
  return out;
}

}  // namespace taliro
