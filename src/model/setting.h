#pragma once
// A setting as the feature that owns it declares it, beside the code that uses it: where it is
// kept (section and key), its type, its default and the values it may take. A stored value
// outside them, or one that is no value of its type, reads as the default.

#include <climits>
#include <string>
#include <string_view>

#include "model/settings_store.h"

namespace taliro {

struct IntSetting {
  std::string_view section;
  std::string_view key;
  int defaultValue = 0;
  int min = INT_MIN;
  int max = INT_MAX;

  int Read(const SettingsStore& store) const {
    const int value = store.GetInt(section, key, defaultValue);
    return value < min || value > max ? defaultValue : value;
  }
  void Write(SettingsStore& store, int value) const { store.SetInt(section, key, value); }
};

struct TextSetting {
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;

  std::string Read(const SettingsStore& store) const {
    return store.GetString(section, key, defaultValue);
  }
  void Write(SettingsStore& store, std::string_view value) const {
    store.SetString(section, key, value);
  }
};

}  // namespace taliro
