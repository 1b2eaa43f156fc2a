/*
 * Turns typed questions about settings into reads and writes of the store under a section and a
 * key. Each getter supplies the default for a missing value, and the private helpers at the top
 * map a print column or a currency to its key.
 */
#include "model/settings.h"

#include "model/cp1251.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

std::string_view PrintWidthKey(PrintWidth which) {
  switch (which) {
    case PrintWidth::Date: return "DateWidth";
    case PrintWidth::Cat: return "CatWidth";
    case PrintWidth::Type: return "TypeWidth";
    case PrintWidth::Descr: return "DescrWidth";
    case PrintWidth::Sum: return "SumWidth";
    case PrintWidth::Curr: return "CurrWidth";
    case PrintWidth::SumBGL: return "SumBGLWidth";
  }
  return "DateWidth";
}

int PrintWidthDefault(PrintWidth which) {
  switch (which) {
    case PrintWidth::Date: return 170;
    case PrintWidth::Cat: return 400;
    case PrintWidth::Type: return 85;
    case PrintWidth::Descr: return 800;
    case PrintWidth::Sum: return 175;
    case PrintWidth::Curr: return 100;
    case PrintWidth::SumBGL: return 175;
  }
  return 0;
}

// Store keys are UTF-8 while currency names are Windows-1251, so the name is converted here;
// reading and writing both build the key this way and therefore meet at the same entry.
std::string FixingKey(std::string_view currencyName) {
  return "LastFixing" + Cp1251ToUtf8(currencyName);
}

}  // namespace

int Settings::AddOnDblClick() const { return Int("AddOnDblClick", 0); }
int Settings::FilterOnDblClick() const { return Int("FilterOnDblClick", 1); }

void Settings::ToggleAddOnDblClick() {
  // Reads the old value before writing. From add 0 and filter 1 this gives add 1 and filter 0, and
  // a second call restores the first state. Afterwards one of the two is always 0.
  const int old = AddOnDblClick();
  SetInt("AddOnDblClick", old == 0 ? 1 : 0);
  SetInt("FilterOnDblClick", old);
}

void Settings::ToggleFilterOnDblClick() {
  const int old = FilterOnDblClick();
  SetInt("FilterOnDblClick", old == 0 ? 1 : 0);
  SetInt("AddOnDblClick", old);
}

std::string Settings::LastFixing(std::string_view currencyName) const {
  return store_.GetString(kSettingsSection, FixingKey(currencyName), "1");
}

void Settings::SetLastFixing(std::string_view currencyName, double rate) {
  // The rate is kept as the text FormatRate makes, and LastFixing hands back that text, not a
  // number; a currency with no stored rate reads as "1".
  store_.SetString(kSettingsSection, FixingKey(currencyName), FormatRate(rate));
}

std::string Settings::Language() const {
  // Only an exact "en" selects English, so SetLanguage can store any text and an unknown one reads
  // as "bg".
  return store_.GetString(kSettingsSection, "Language", "") == "en" ? "en" : "bg";
}
void Settings::SetLanguage(std::string_view language) {
  store_.SetString(kSettingsSection, "Language", language);
}

int Settings::PrintColumnWidth(PrintWidth which) const {
  return Int(PrintWidthKey(which), PrintWidthDefault(which));
}
void Settings::SetPrintColumnWidth(PrintWidth which, int width) {
  SetInt(PrintWidthKey(which), width);
}

std::array<int, kColumnCount> Settings::ColumnVisibility() const {
  std::array<int, kColumnCount> values{};
  for (int i = 0; i < kColumnCount; ++i)
    values[i] = store_.GetInt(kColStatusSection, kColumnKeys[i], 1);
  return values;
}

int Settings::ColumnVisible(Column column) const {
  return store_.GetInt(kColStatusSection, kColumnKeys[static_cast<int>(column)], 1);
}

void Settings::SetColumnVisible(Column column, int value) {
  store_.SetInt(kColStatusSection, kColumnKeys[static_cast<int>(column)], value);
}

void Settings::ShowAllColumns() {
  for (const auto key : kColumnKeys) store_.SetInt(kColStatusSection, key, 1);
}

std::vector<std::string> Settings::RecentFiles() const {
  std::vector<std::string> files;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    std::string path = store_.GetString(kRecentFileSection, "File" + std::to_string(i), "");
    // A gap is skipped, not an end: with only File1 and File3 stored, the result holds those two,
    // in that order.
    if (!path.empty()) files.push_back(std::move(path));
  }
  return files;
}

void Settings::SetRecentFiles(const std::vector<std::string>& files) {
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const std::string key = "File" + std::to_string(i);
    // Slots beyond the list are removed, or old paths would come back in RecentFiles. Two paths
    // write File1 and File2 and remove File3 and File4; a fifth path is ignored.
    if (static_cast<size_t>(i) <= files.size())
      store_.SetString(kRecentFileSection, key, files[i - 1]);
    else
      store_.Remove(kRecentFileSection, key);
  }
}

}  // namespace taliro
