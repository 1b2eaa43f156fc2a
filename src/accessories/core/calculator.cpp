/*
 * Finds the calculator to start by testing names against the folders of a search path.
 * FindCalculator takes the name in the settings first and otherwise walks the known names in
 * order; both ways go through Locate, which accepts only what IsProgram accepts. CalculatorMissing
 * holds the message for an empty result.
 */
#include "accessories/core/calculator.h"

#include <filesystem>

#include "model/settings.h"
#include "model/translate.h"

namespace taliro {
namespace {

// Links are followed, so a link to a program counts, and one execute bit of the three is enough.
bool IsProgram(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
         perms::none;
}

std::optional<std::string> Locate(const std::string& name, const std::string& searchPath) {
  if (name.find('/') != std::string::npos) {
    if (IsProgram(name)) return name;
    return std::nullopt;
  }
  size_t start = 0;
  // "/usr/bin:/bin" gives entries starting at 0 and 9; then start becomes 14, past the size of 13,
  // and the loop ends.
  while (start <= searchPath.size()) {
    size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string dir = searchPath.substr(start, end - start);
    // An empty entry means the current directory, which a desktop program does not search.
    if (!dir.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(dir) / name;
      if (IsProgram(candidate)) return candidate.string();
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> KnownCalculators() {
  return {"gnome-calculator", "kcalc",  "galculator",  "qalculate-gtk", "qalculate-qt",
          "mate-calc",        "xfcalc", "speedcrunch", "xcalc"};
}

std::optional<std::string> FindCalculator(const SettingsStore& store,
                                          const std::string& searchPath) {
  const std::string chosen = store.GetString(kSettingsSection, kCalculatorKey, "");
  // A name from the settings is final: when it is not found, the known ones are not tried.
  if (!chosen.empty()) return Locate(chosen, searchPath);
  for (const std::string& name : KnownCalculators())
    if (auto found = Locate(name, searchPath)) return found;
  return std::nullopt;
}

Message CalculatorMissing() {
  return {Tr("Calculator", "Калкулаторът не беше открит. Моля, инсталирайте го."),
          Tr("Calculator", "Липсваща програма"), MsgButtons::Ok, MsgIcon::Stop};
}

}  // namespace taliro
