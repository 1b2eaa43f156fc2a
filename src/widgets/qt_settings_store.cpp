/*
 * Reads and writes settings by section and key through one QSettings object, converting between
 * UTF-8 and QString. Reads return the caller's default when the key is absent, and GetInt also
 * when the stored text does not parse. Each change is followed by a sync, so it does not wait for
 * the event loop or the destructor to be written.
 */
#include "widgets/qt_settings_store.h"

#include "widgets/qt_text.h"

namespace taliro {
namespace {

QString Path(std::string_view section, std::string_view key) {
  // The slash makes QSettings treat the section as a group: "Window" and "Width" give
  // "Window/Width".
  return QStringFromUtf8(section) + QLatin1Char('/') + QStringFromUtf8(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    // On Linux the native format is the INI file ("Taliro.conf").
    : settings_(QString::fromLatin1(kOrganizationName), QString::fromLatin1(kApplicationName)) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(iniPath, QSettings::IniFormat) {}

int QtSettingsStore::GetInt(std::string_view section, std::string_view key,
                            int defaultValue) const {
  const QVariant value = settings_.value(Path(section, key));
  if (!value.isValid()) return defaultValue;
  // The INI file hands everything back as text; a value that is not a whole number is unreadable.
  const std::string text = Utf8FromQString(value.toString());
  int parsed = defaultValue;
  return ParseSettingInt(text, parsed) ? parsed : defaultValue;
}

void QtSettingsStore::SetInt(std::string_view section, std::string_view key, int value) {
  settings_.setValue(Path(section, key), value);
  settings_.sync();
}

std::string QtSettingsStore::GetString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
  const QVariant value = settings_.value(Path(section, key));
  // Only a missing key gives the default; a stored empty string is valid and comes back empty.
  if (!value.isValid()) return std::string(defaultValue);
  return Utf8FromQString(value.toString());
}

void QtSettingsStore::SetString(std::string_view section, std::string_view key,
                                std::string_view value) {
  settings_.setValue(Path(section, key), QStringFromUtf8(value));
  settings_.sync();
}

void QtSettingsStore::Remove(std::string_view section, std::string_view key) {
  // QSettings also removes whatever is stored below the key, not just its own value.
  settings_.remove(Path(section, key));
  settings_.sync();
}

}  // namespace taliro
