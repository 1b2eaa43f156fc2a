#pragma once

#include <cstddef>
#include <string>

namespace taliro {

// Overwrites the text's bytes before emptying it, so a password does not linger in memory.
inline void WipeSecret(std::string& text) {
  // Through a volatile pointer, so the stores are not dropped as dead before the clear.
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

}  // namespace taliro
