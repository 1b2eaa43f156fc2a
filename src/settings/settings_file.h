#pragma once
// The per-user settings file, one reader and writer for the desktop program and taliro-cli:
// $XDG_CONFIG_HOME (or ~/.config) + "/<organisation>/Taliro.conf", an INI file (ini_text.h).
//
// It is read through the gate every file read passes (an ordinary file only) and written with
// the safe writer that never follows a link at its name and never replaces anything but an
// ordinary file of this user: whatever else stands there is left alone, and the user is told
// once per run.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/settings_store.h"
#include "settings/ini_text.h"
#include "storage/safe_file.h"

namespace taliro {

inline constexpr const char* kOrganizationName = "Velmora Software Solutions";
inline constexpr const char* kApplicationName = "Taliro";
// Far above what the program writes; a larger file is not one of its own.
inline constexpr uint64_t kSettingsFileLimit = uint64_t{4} << 20;

std::string UserSettingsPath();

class FileSettingsStore final : public SettingsStore {
 public:
  // note hears, once for the store's life, why the file was not read or not written (UTF-8,
  // a whole sentence).
  using Note = std::function<void(const std::string& text)>;
  explicit FileSettingsStore(std::string path, Note note = {});
  // calls: the writer's system calls, for tests.
  FileSettingsStore(std::string path, Note note, FileCalls& calls);

  int GetInt(std::string_view section, std::string_view key, int defaultValue) const override;
  void SetInt(std::string_view section, std::string_view key, int value) override;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue) const override;
  void SetString(std::string_view section, std::string_view key, std::string_view value) override;
  void Remove(std::string_view section, std::string_view key) override;

  // The keys of one section, in the file's order.
  std::vector<std::string> Keys(std::string_view section) const;
  const std::string& Path() const { return path_; }

 private:
  struct Stamp {
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp StampNow() const;
  // Reads the file again when another run (or another program) changed it since.
  void Refresh() const;
  void Change(const std::function<void(IniText&)>& change);
  void Tell(const std::string& text) const;

  std::string path_;
  Note note_;
  FileCalls ownCalls_;
  FileCalls& calls_;
  mutable IniText ini_;
  mutable Stamp read_;
  mutable bool loaded_ = false;
  mutable bool told_ = false;
};

}  // namespace taliro
