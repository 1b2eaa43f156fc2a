/*
 * Checks how typed settings read from and write to a plain key and value store. Each test starts
 * with an empty in-memory store and puts a Settings object over it, then looks through either
 * side: values put in the store directly test the reading, and changes made through Settings are
 * read back from both.
 */
#include "model/settings.h"

#include <gtest/gtest.h>

#include "editors/core/euro_entry.h"
#include "editors/core/operation_save.h"
#include "editors/core/rate_suggestion.h"
#include "model/cp1251.h"
#include "model/value_unit.h"
#include "storage/document_settings.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

TEST(Settings, EmptyStoreGivesEveryDefault) {
  MemorySettingsStore store;
  Settings s(store);
  EXPECT_EQ(s.Get(kOpTypeSetting), 2);
  EXPECT_EQ(s.Get(kLastOpTypeSetting), 0);
  EXPECT_EQ(s.Get(kAutoSaveSetting), 0);
  EXPECT_EQ(s.Get(kAutoOpenSetting), 0);
  EXPECT_EQ(s.Get(kShowForTodayOnOpenSetting), 0);
  EXPECT_EQ(s.Get(kShowInEuroSetting), 0);
  EXPECT_EQ(s.Get(kNewPaymentsInEuroSetting), 0);
  EXPECT_EQ(s.Get(kNewPaymentsInEuroOfferedSetting), 0);
  EXPECT_EQ(s.Get(kShowDataForSubCategoriesSetting), 0);
  EXPECT_EQ(s.Get(kFixingSuggestModeSetting), 0);
  EXPECT_EQ(s.Get(kAskForFixingSuggestionSetting), 1);
  EXPECT_EQ(s.AddOnDblClick(), 0);
  EXPECT_EQ(s.FilterOnDblClick(), 1);
  EXPECT_EQ(s.Get(kBackupDirSetting), "");
  EXPECT_EQ(s.Get(kLastFileUsedSetting), "");
  EXPECT_EQ(s.LastFixing("USD"), "1");
  EXPECT_EQ(s.PrintColumnWidth(PrintWidth::Descr), 800);
  EXPECT_EQ(s.PrintColumnWidth(PrintWidth::SumBGL), 175);
  for (int v : s.ColumnVisibility()) EXPECT_EQ(v, 1);
  EXPECT_TRUE(s.RecentFiles().empty());
  EXPECT_EQ(store.Size(), 0u);  // reading writes nothing
}

// A bad value falls back to the default, not to the nearest bound: mode 7 gives 0, not 2. OpType
// has no such check, so 9 comes back as 9. A row stores one key, and the other two columns must
// show their defaults.
TEST(Settings, ClampsOnlyWhereTheTableSays) {
  struct Case {
    const char* key;
    const char* stored;
    int fixingMode, lastOpType, opType;
  };
  const Case cases[] = {
      {"FixingSuggestMode", "7", 0, 0, 2}, {"FixingSuggestMode", "-1", 0, 0, 2},
      {"FixingSuggestMode", "2", 2, 0, 2}, {"FixingSuggestMode", "x", 0, 0, 2},
      {"LastOpType", "2", 0, 0, 2},        {"LastOpType", "1", 0, 1, 2},
      {"LastOpType", "5", 0, 0, 2},        {"OpType", "9", 0, 0, 9},
  };
  for (const auto& c : cases) {
    MemorySettingsStore store;
    store.SetString(kSettingsSection, c.key, c.stored);
    Settings s(store);
    EXPECT_EQ(s.Get(kFixingSuggestModeSetting), c.fixingMode) << c.key << "=" << c.stored;
    EXPECT_EQ(s.Get(kLastOpTypeSetting), c.lastOpType) << c.key << "=" << c.stored;
    EXPECT_EQ(s.Get(kOpTypeSetting), c.opType) << c.key << "=" << c.stored;
  }
}

// The switch toggled flips and the other takes its former value, so the two stay opposite: from
// add 0 and filter 1, toggling add gives 1 and 0.
TEST(Settings, DoubleClickPairHandsTheOldValueOver) {
  MemorySettingsStore store;
  Settings s(store);
  s.ToggleAddOnDblClick();
  EXPECT_EQ(s.AddOnDblClick(), 1);
  EXPECT_EQ(s.FilterOnDblClick(), 0);
  s.ToggleFilterOnDblClick();
  EXPECT_EQ(s.FilterOnDblClick(), 1);
  EXPECT_EQ(s.AddOnDblClick(), 0);
}

TEST(Settings, ColumnsAndRecentFiles) {
  MemorySettingsStore store;
  Settings s(store);
  s.SetColumnVisible(Column::Sum, 0);
  // The fallback passed is 1, so a 0 proves that the value was really written.
  EXPECT_EQ(store.GetInt("ColStatus", "Sum", 1), 0);
  EXPECT_EQ(s.ColumnVisibility()[4], 0);
  s.ShowAllColumns();
  EXPECT_EQ(s.ColumnVisible(Column::Sum), 1);

  s.SetRecentFiles({"/a.tlr", "/b.tlr"});
  EXPECT_EQ(s.RecentFiles(), (std::vector<std::string>{"/a.tlr", "/b.tlr"}));
  // A shorter list must replace the longer one whole; a leftover second entry would bring /b.tlr
  // back.
  s.SetRecentFiles({"/c.tlr"});
  EXPECT_EQ(s.RecentFiles(), (std::vector<std::string>{"/c.tlr"}));
}

TEST(Settings, LastFixingKeyCarriesTheCodeAsUtf8) {
  MemorySettingsStore store;
  Settings s(store);
  s.SetLastFixing(Cp("ЛВ"), 0.5);
  EXPECT_EQ(store.GetString(kSettingsSection, "LastFixingЛВ", ""), "0.500000");
}

}  // namespace
}  // namespace taliro
