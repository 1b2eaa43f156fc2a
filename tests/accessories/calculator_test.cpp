/*
 * Checks which program FindCalculator picks from a setting and a search path, using small files in
 * two temporary folders, and what CalculatorMissing reports.
 */
#include "accessories/core/calculator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/settings.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

void Program(const std::string& path, bool executable) {
  WriteFileBytes(path, "#!/bin/sh\n");
  using std::filesystem::perms;
  std::filesystem::permissions(
      path, executable ? perms::owner_all : perms::owner_read | perms::owner_write);
}

TEST(Calculator, Lookup) {
  TempDir a, b;
  Program(a.File("gnome-calculator"), false);  // not executable: passed over
  Program(b.File("kcalc"), true);
  Program(b.File("xcalc"), true);
  Program(a.File("mine"), true);
  // Folder a comes first and holds a known name that cannot be run, so the search has to go on to
  // b. The doubled colon puts an empty element between them, which must not end the search.
  const std::string path = a.Path() + "::" + b.Path();
  struct Row {
    const char* name;
    std::string setting, searchPath;
    std::optional<std::string> want;
  } rows[] = {
      {"the first known one on the path", "", path, b.File("kcalc")},
      {"nothing on an empty path", "", "", std::nullopt},
      {"the one the setting names", "mine", path, a.File("mine")},
      {"the setting by its path", a.File("mine"), "", a.File("mine")},
      {"the setting's program missing", "nothere", path, std::nullopt},
  };
  for (const Row& r : rows) {
    MemorySettingsStore store;
    // An empty setting is left out of the store, so those rows test a key that was not set at all.
    if (!r.setting.empty()) store.SetString(kSettingsSection, kCalculatorKey, r.setting);
    EXPECT_EQ(FindCalculator(store, r.searchPath), r.want) << r.name;
  }
  EXPECT_EQ(CalculatorMissing().caption, "Липсваща програма");
  EXPECT_EQ(CalculatorMissing().icon, MsgIcon::Stop);
}

}  // namespace
}  // namespace taliro
