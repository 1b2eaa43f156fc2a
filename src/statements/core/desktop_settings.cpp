/*
 * Finds the desktop's INI settings and copies one section of them into a settings store. A single
 * pass over the lines keeps a flag for whether the section asked for is the current one; while it
 * is, each key=value line goes into the store, its value unquoted first.
 */
#include "statements/core/desktop_settings.h"

#include <cstdlib>

#include "statements/core/statement_text.h"
#include "storage/file_kinds.h"

namespace taliro {

std::string DesktopSettingsPath() {
  std::string base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  }
  return base + "/Velmora Software Solutions/Taliro.conf";
}

namespace {

// A value as the INI file writes it: maybe in quotes, with backslash escapes.
std::string Unquoted(std::string_view value) {
  // Only a value with a quote at both ends is unescaped; any other comes back trimmed, its
  // backslashes kept.
  value = Trimmed(value);
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  std::string out;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    // The backslash goes and the character after it stays: "a\"b" gives a"b. The bound keeps the
    // closing quote from being taken for an escaped character.
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

bool ReadSettingsSection(const std::string& path, std::string_view section,
                         MemorySettingsStore& store) {
  // The desktop's settings file is small; anything else is not read.
  const SmallFileRead read = ReadSmallFile(path, size_t{64} << 20);
  if (read.status != SmallFileRead::Status::Ok) return false;
  const std::string& bytes = read.bytes;
  const std::string header = "[" + std::string(section) + "]";
  bool inside = false;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line = Trimmed(std::string_view(bytes).substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // Every header line ends the section before it; the names must match exactly, letter case
      // included.
      inside = line == header;
      continue;
    }
    if (!inside) continue;
    // The first "=" splits the line, so a value may hold others.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    store.SetString(section, Trimmed(line.substr(0, equals)), Unquoted(line.substr(equals + 1)));
  }
  return true;
}

}  // namespace taliro
