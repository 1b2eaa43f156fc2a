// Importing a register into another: a copy of the document into itself (every record a
// duplicate) and into an empty document, with auto-save on, so that what is measured includes
// the one save at the end of the command.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "generator/document_generator.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"
#include "storage/import_document.h"

namespace taliro {
namespace {

// Names the file at the first auto-save; no message is expected.
class NoQuestions final : public Prompter {
 public:
  explicit NoQuestions(std::string path) : path_(std::move(path)) {}
  MsgResult MessageBox(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
    std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
    std::abort();
  }
  std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                         const std::string&) override {
    return path_;
  }

 private:
  std::string path_;
};

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "taliro-import-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// range(0): records; range(1): 1 = into a copy of itself with duplicates skipped, 0 = into an
// empty document.
void BM_ImportWithAutoSave(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  const bool intoItself = state.range(1) == 1;
  GeneratorOptions options;
  options.records = count;
  const DocumentData source = GenerateDocument(options);
  ScratchDir dir;
  for (auto _ : state) {
    state.PauseTiming();
    MemorySettingsStore store;
    SystemClock clock;
    CTaliroDoc doc(store, clock);
    if (intoItself) doc.Load(source);
    NoQuestions prompter(dir.File("home.tlr"));
    PendingUiPoster poster;
    DocumentManager manager(doc, prompter, poster);
    doc.GetSettings().SetAutoSave(1);
    doc.AddCurrency("XAU");  // the first change names the file
    manager.WaitForBackups();
    state.ResumeTiming();

    const ImportResult r = MergeImportedRecords(doc, source, intoItself, nullptr);
    manager.WaitForBackups();
    if (r.added + r.skipped != count) state.SkipWithError("records lost");
    if (doc.IsModified()) state.SkipWithError("not saved");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ImportWithAutoSave)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace taliro
