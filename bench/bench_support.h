#pragma once
// What several benchmarks share: a prompter that names the file, a scratch folder and a plain
// register of many records.

#include <malloc.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "generator/document_generator.h"
#include "model/document_data.h"
#include "model/prompter.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"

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
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// count records, fifty a day, with repeating descriptions and amounts and no categories to
// speak of; every record carries the same notes and paid mark.
inline DocumentData PlainRegister(int count, const std::string& notes, int paid) {
  DocumentData data;
  data.operations.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i)
    data.operations.emplace_back(i, DateTime(40000.0 + i / 50, 0),
                                 "descr " + std::to_string(i % 997), 1 + i % 2, i % 40,
                                 i % 1000 / 10.0, 0, i % 1000 / 10.0, notes, paid, 0);
  data.lastOperationId = count;
  return data;
}

// The heap the process has in use now.
inline size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Writes the generated register of this many records (seed 7, from 1990, eight a day) to path.
inline void WriteGeneratedDocument(const std::string& path, int64_t records) {
  GeneratorOptions options;
  options.records = static_cast<int32_t>(records);
  options.seed = 7;
  options.firstYear = 1990;
  options.days = static_cast<int>(records / 8 + 1);
  std::string error;
  if (!WriteFileSafely(path, SerializeDocument(GenerateDocument(options)), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::abort();
  }
}

}  // namespace taliro
