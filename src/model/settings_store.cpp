/*
 * Keeps settings in memory as text in a map keyed by section and key, and converts integers on the
 * way in and out. An integer and a string under the same key share one entry, so the later write
 * replaces the earlier whatever its type. ParseSettingInt decides which texts count as integers.
 */
#include "model/settings_store.h"

#include <charconv>

namespace taliro {
namespace {

// Builds owning strings, so an entry doesn't depend on the caller's views staying alive.
std::pair<std::string, std::string> Key(std::string_view section, std::string_view key) {
  return {std::string(section), std::string(key)};
}

}  // namespace

// Writes value only on success. " +12 " gives 12; "12a", "1.5" and blank text give false.
bool ParseSettingInt(std::string_view text, int& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars accepts a minus but no leading plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // An overflowing number fails by ec, trailing characters by ptr.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

int MemorySettingsStore::GetInt(std::string_view section, std::string_view key,
                                int defaultValue) const {
  const auto it = values_.find(Key(section, key));
  int value = defaultValue;
  if (it == values_.end() || !ParseSettingInt(it->second, value)) return defaultValue;
  return value;
}

void MemorySettingsStore::SetInt(std::string_view section, std::string_view key, int value) {
  values_[Key(section, key)] = std::to_string(value);
}

std::string MemorySettingsStore::GetString(std::string_view section, std::string_view key,
                                           std::string_view defaultValue) const {
  const auto it = values_.find(Key(section, key));
  return it == values_.end() ? std::string(defaultValue) : it->second;
}

void MemorySettingsStore::SetString(std::string_view section, std::string_view key,
                                    std::string_view value) {
  values_[Key(section, key)] = std::string(value);
}

void MemorySettingsStore::Remove(std::string_view section, std::string_view key) {
  values_.erase(Key(section, key));
}

bool MemorySettingsStore::Has(std::string_view section, std::string_view key) const {
  return values_.count(Key(section, key)) != 0;
}

}  // namespace taliro
