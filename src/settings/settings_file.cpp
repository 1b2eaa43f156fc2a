/*
 * Keeps the user's settings in step with one INI file, which other processes may change too. Each
 * read first calls Refresh, which compares the file's stamp with that of the last load and parses
 * the file again only if they differ. Each setter goes through Change, which refreshes, edits the
 * held text and writes the whole file if its text changed. Failures to read or write do not reach
 * the caller; they go to Tell, which passes on just the first.
 */
#include "settings/settings_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "model/translate.h"
#include "storage/file_kinds.h"

namespace taliro {

// A variable that is set but empty counts as not set, so an empty XDG_CONFIG_HOME falls back to
// HOME.
std::string UserSettingsPath() {
  std::string base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  }
  return base + "/" + kOrganizationName + "/" + kApplicationName + ".conf";
}

// calls_ refers to this object's own ownCalls_ here; the other constructor refers to the caller's
// object, which must outlive the store.
FileSettingsStore::FileSettingsStore(std::string path, Note note)
    : path_(std::move(path)), note_(std::move(note)), calls_(ownCalls_) {}

FileSettingsStore::FileSettingsStore(std::string path, Note note, FileCalls& calls)
    : path_(std::move(path)), note_(std::move(note)), calls_(calls) {}

void FileSettingsStore::Tell(const std::string& text) const {
  // Reading and writing share the flag, so after a failed read a failed write is no longer
  // reported.
  if (told_) return;
  told_ = true;
  if (note_) note_(text);
}

// When stat fails for whatever reason, the stamp keeps its defaults and the file counts as absent.
// Device and inode reveal another file put under the same name, even with equal size and time.
FileSettingsStore::Stamp FileSettingsStore::StampNow() const {
  Stamp now;
  struct stat st;
  if (::stat(path_.c_str(), &st) == 0) {
    now = {true,
           static_cast<uint64_t>(st.st_dev),
           static_cast<uint64_t>(st.st_ino),
           static_cast<uint64_t>(st.st_size),
           st.st_mtim.tv_sec,
           st.st_mtim.tv_nsec};
  }
  return now;
}

void FileSettingsStore::Refresh() const {
  // The stamp is taken before the file is read: if the file changes in between, the next stamp
  // differs and it is read again.
  const Stamp now = StampNow();
  if (loaded_ && now == read_) return;
  loaded_ = true;
  // Recorded before the outcome is known, so a file that could not be read is not tried again on
  // every call, only once its stamp changes. Until then the getters return their defaults.
  read_ = now;
  ini_ = IniText();
  if (!now.exists) return;
  const WholeFileRead read = ReadWholeFile(path_, kSettingsFileLimit, PipeUse::Refuse);
  if (read.status != WholeFileRead::Status::Ok) {
    Tell(Tr("SettingsFile", "Настройките не бяха прочетени: файлът „") + path_ +
         Tr("SettingsFile", "“ не може да бъде отворен: ") + read.reason + ".");
    return;
  }
  ini_ = IniText::Parse(read.bytes);
}

void FileSettingsStore::Change(const std::function<void(IniText&)>& change) {
  // Picks up what another process has written since, so that the edit is applied to the current
  // text.
  Refresh();
  const std::string before = ini_.Serialized();
  change(ini_);
  const std::string after = ini_.Serialized();
  // Setting a value to what it already is, or removing a missing key, normally ends here without
  // touching the file.
  if (after == before) return;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  std::string error;
  WriteFailure failure = WriteFailure::None;
  if (!WriteBackupSafely(path_, after, error, calls_, failure)) {
    // The value holds for this run all the same.
    Tell(Tr("SettingsFile", "Настройките не бяха запазени. ") + error);
    // read_ still has the stamp from before the attempt, so the held values last as long as the
    // file's stamp stays the same.
    return;
  }
  // What was just written is what is held: no need to read it again.
  read_ = StampNow();
}

int FileSettingsStore::GetInt(std::string_view section, std::string_view key,
                              int defaultValue) const {
  Refresh();
  const std::optional<std::string> text = ini_.Value(section, key);
  int value = defaultValue;
  // A missing key, a key without a value and a text that is no number all give the default.
  return text && ParseSettingInt(*text, value) ? value : defaultValue;
}

void FileSettingsStore::SetInt(std::string_view section, std::string_view key, int value) {
  SetString(section, key, std::to_string(value));
}

std::string FileSettingsStore::GetString(std::string_view section, std::string_view key,
                                         std::string_view defaultValue) const {
  Refresh();
  return ini_.Value(section, key).value_or(std::string(defaultValue));
}

void FileSettingsStore::SetString(std::string_view section, std::string_view key,
                                  std::string_view value) {
  Change([&](IniText& ini) { ini.SetValue(section, key, value); });
}

void FileSettingsStore::Remove(std::string_view section, std::string_view key) {
  Change([&](IniText& ini) { ini.Remove(section, key); });
}

std::vector<std::string> FileSettingsStore::Keys(std::string_view section) const {
  Refresh();
  return ini_.Keys(section);
}

}  // namespace taliro
