/*
 * Fits a file name into a byte limit by replacing its tail with a hash, and splits paths at the
 * last slash.
 */
#include "storage/sibling_names.h"

#include <cstdint>
#include <cstdio>

namespace taliro {
namespace {

constexpr size_t kHashPart = 9;  // "~" and eight hex digits

uint32_t Fnv1a(std::string_view text) {
  uint32_t h = 2166136261u;
  for (const char c : text) {
    // Without the cast, a signed char above 0x7F would flip the upper 24 bits too.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

std::string FileNameKey(std::string_view fileName, size_t room) {
  if (fileName.size() <= room) return std::string(fileName);
  // With room 241 the cut starts at 232, leaving nine bytes for the hash; stepping back off a
  // continuation byte makes the key shorter.
  size_t cut = room > kHashPart ? room - kHashPart : 0;
  while (cut > 0 && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80) --cut;
  char hash[kHashPart + 1];
  std::snprintf(hash, sizeof hash, "~%08x", static_cast<unsigned>(Fnv1a(fileName)));
  return std::string(fileName.substr(0, cut)) + hash;
}

std::string_view FileNamePart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

}  // namespace taliro
