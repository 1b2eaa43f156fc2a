#pragma once
// What the benchmarks that save share: a prompter that names the file and a scratch folder.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "model/prompter.h"

namespace taliro {

// Answers every save dialog with one file; a benchmark expects no message.
class QuietPrompter final : public Prompter {
 public:
  explicit QuietPrompter(std::string path) : path_(std::move(path)) {}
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

// A folder of its own in the temporary folder (or $TALIRO_BENCH_DIR), removed at the end.
class BenchDir {
 public:
  BenchDir() {
    const char* base = std::getenv("TALIRO_BENCH_DIR");
    std::string pattern =
        ((base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
         "taliro-bench-XXXXXX")
            .string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace taliro
