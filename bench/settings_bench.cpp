// The settings file's store: a read is a look at the file's stamp and a look-up (the file is
// read again only when it changed); a write is the whole file written safely.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/settings.h"
#include "settings/settings_file.h"
#include "storage/document_settings.h"

namespace taliro {
namespace {

// A settings file as a long-used program leaves it: the settings, the columns, the recent
// files and twenty statement profiles.
struct SettingsFixture {
  SettingsFixture() {
    char name[] = "/tmp/taliro-bench-settings-XXXXXX";
    dir = ::mkdtemp(name);
    store = std::make_unique<FileSettingsStore>(dir + "/Taliro.conf");
    Settings s(*store);
    s.Set(kAutoSaveSetting, 1);
    s.Set(kLastFileUsedSetting, "/home/user/Документи/домакинство 2026.tlr");
    for (int i = 0; i < kColumnCount; ++i) s.SetColumnVisible(static_cast<Column>(i), i % 2);
    s.SetRecentFiles({"/home/user/a.tlr", "/home/user/b.tlr", "/home/user/c.tlr"});
    for (int i = 0; i < 20; ++i)
      store->SetString("StatementProfiles", "P" + std::to_string(i), std::string(120, 'a' + i));
  }
  ~SettingsFixture() { std::filesystem::remove_all(dir); }
  std::string dir;
  std::unique_ptr<FileSettingsStore> store;
};

void BM_SettingsRead(benchmark::State& state) {
  SettingsFixture f;
  Settings s(*f.store);
  for (auto _ : state) benchmark::DoNotOptimize(s.ColumnVisible(Column::Notes));
}
BENCHMARK(BM_SettingsRead);

void BM_SettingsWrite(benchmark::State& state) {
  SettingsFixture f;
  Settings s(*f.store);
  int value = 0;
  for (auto _ : state) s.Set(kAutoSaveSetting, ++value % 2);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taliro
