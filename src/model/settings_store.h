#pragma once
// The per-user settings: integers and strings by section and key. Reading a missing or
// unreadable value gives the caller's default; a failed write is ignored.
//
// Keys and string values are UTF-8 (a currency code in a key is converted by the caller).

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace taliro {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int GetInt(std::string_view section, std::string_view key, int defaultValue) const = 0;
  virtual void SetInt(std::string_view section, std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const = 0;
  virtual void SetString(std::string_view section, std::string_view key,
                         std::string_view value) = 0;
  virtual void Remove(std::string_view section, std::string_view key) = 0;
};

// For tests and for programs that keep no settings (taliro-cli). Values are held as text,
// the way the INI file holds them, so an int read of a non-number gives the default.
class MemorySettingsStore final : public SettingsStore {
 public:
  int GetInt(std::string_view section, std::string_view key, int defaultValue) const override;
  void SetInt(std::string_view section, std::string_view key, int value) override;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue) const override;
  void SetString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;

  bool Has(std::string_view section, std::string_view key) const;
  size_t Size() const { return values_.size(); }

 private:
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> values_;
};

// Reads a whole decimal integer as the INI file holds it; false for anything else.
bool ParseSettingInt(std::string_view text, int& value);

}  // namespace taliro
