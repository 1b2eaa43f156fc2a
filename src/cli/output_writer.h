#pragma once
// taliro-cli's output: each row is made onto the end of one buffer, which goes to the stream in
// large pieces, so a command over a million rows holds one row's texts, not the whole output.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace taliro::cli {

class OutputWriter {
 public:
  explicit OutputWriter(std::ostream& out);
  ~OutputWriter() { Flush(); }
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  // The line being made; append to it, then EndRow.
  std::string& Text() { return buffer_; }
  void Put(std::string_view text) { buffer_ += text; }
  void Put(char c) { buffer_ += c; }
  // A document text (Windows-1251) as a cell of a tab-separated line (see AppendCell).
  void Cell(std::string_view bytes);
  // After a whole row: the buffer goes out once it is large.
  void EndRow() {
    if (buffer_.size() >= kChunk) Flush();
  }
  void Flush();

 private:
  static constexpr size_t kChunk = size_t{1} << 16;
  std::ostream& out_;
  std::string buffer_;
};

}  // namespace taliro::cli
