#pragma once
// The settings store on QSettings: an INI file per user under the maker's name.

#include <QSettings>

#include "model/settings_store.h"

namespace taliro {

inline constexpr const char* kOrganizationName = "Velmora Software Solutions";
inline constexpr const char* kApplicationName = "Taliro";

class QtSettingsStore final : public SettingsStore {
 public:
  // The user's own file ($XDG_CONFIG_HOME/Velmora Software Solutions/Taliro.conf).
  QtSettingsStore();
  // A file of the caller's choosing, for tests.
  explicit QtSettingsStore(const QString& iniPath);

  int GetInt(std::string_view section, std::string_view key, int defaultValue) const override;
  void SetInt(std::string_view section, std::string_view key, int value) override;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue) const override;
  void SetString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;

 private:
  mutable QSettings settings_;
};

}  // namespace taliro
