#pragma once
// The settings no one feature owns, and those declared before the features declared theirs
// (model/setting.h): one getter and setter per setting, with its default and clamping. Every call
// reads or writes the store at once: nothing is cached, so a change takes effect at its next use.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/setting.h"
#include "model/settings_store.h"

namespace taliro {

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kColStatusSection = "ColStatus";
inline constexpr std::string_view kRecentFileSection = "Recent File List";
inline constexpr int kRecentFileCount = 4;

// The ten optional columns of the main list, in the order of their keys.
enum class Column {
  Date,
  Descr,
  Type,
  Category,
  Sum,
  Currency,
  SumBGL,
  Notes,
  LastModified,
  Payed
};
inline constexpr int kColumnCount = 10;
inline constexpr std::array<std::string_view, kColumnCount> kColumnKeys = {
    "Date",     "Descr",  "Type",  "Category",     "Sum",
    "Currency", "SumBGL", "Notes", "LastModified", "Payed"};

// The widths of the printed report's columns.
enum class PrintWidth { Date, Cat, Type, Descr, Sum, Curr, SumBGL };

class Settings {
 public:
  explicit Settings(SettingsStore& store) : store_(store) {}
  SettingsStore& Store() const { return store_; }

  // A setting its feature declares (model/setting.h).
  int Get(const IntSetting& setting) const { return setting.Read(store_); }
  void Set(const IntSetting& setting, int value) { setting.Write(store_, value); }
  std::string Get(const TextSetting& setting) const { return setting.Read(store_); }
  void Set(const TextSetting& setting, std::string_view value) { setting.Write(store_, value); }

  int AddOnDblClick() const;
  int FilterOnDblClick() const;
  // The two double-click settings are a pair: each toggle flips its own value and hands the
  // old one to the other.
  void ToggleAddOnDblClick();
  void ToggleFilterOnDblClick();

  // currencyName is the document's Windows-1251 code; the key is "LastFixing" + that code.
  std::string LastFixing(std::string_view currencyName) const;
  void SetLastFixing(std::string_view currencyName, double rate);

  // The interface's language, taken at the next start: "bg" (also for anything unknown) or
  // "en".
  std::string Language() const;
  void SetLanguage(std::string_view language);

  int PrintColumnWidth(PrintWidth which) const;
  void SetPrintColumnWidth(PrintWidth which, int width);

  std::array<int, kColumnCount> ColumnVisibility() const;
  int ColumnVisible(Column column) const;
  void SetColumnVisible(Column column, int value);
  void ShowAllColumns();

  // Most recent first, at most four, empty entries dropped.
  std::vector<std::string> RecentFiles() const;
  void SetRecentFiles(const std::vector<std::string>& files);

 private:
  int Int(std::string_view key, int def) const { return store_.GetInt(kSettingsSection, key, def); }
  void SetInt(std::string_view key, int value) { store_.SetInt(kSettingsSection, key, value); }

  SettingsStore& store_;
};

}  // namespace taliro
