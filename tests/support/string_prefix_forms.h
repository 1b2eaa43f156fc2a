#pragma once
// The length prefixes of a string in the file, at each boundary of their forms: one byte, FF
// and two, FF FF FF and four. The writer's tests and the document's read the same table.

#include <cstddef>

namespace taliro {

struct StringPrefixForm {
  size_t length;
  const char* prefix;  // hex bytes
};

inline constexpr StringPrefixForm kStringPrefixForms[] = {
    {0, "00"},
    {254, "FE"},
    {255, "FF FF 00"},
    {65533, "FF FD FF"},
    {65534, "FF FF FF FE FF 00 00"},
    {70000, "FF FF FF 70 11 01 00"},
};

}  // namespace taliro
