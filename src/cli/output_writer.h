#pragma once
// taliro-cli's output: each row is written straight onto the end of one buffer, which goes to
// the stream in large pieces, so a command over a million rows holds one piece of its output,
// never the whole of it.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace taliro::cli {

class OutputWriter {
 public:
  explicit OutputWriter(std::ostream& out);
  // The same onto the end of a string (a block of rows made on another thread).
  explicit OutputWriter(std::string& into);
  ~OutputWriter() { Flush(); }
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  // Room for at least size bytes at the end; Wrote(end) after writing into it.
  char* Room(size_t size) {
    if (capacity_ - used_ < size) MakeRoom(size);
    return data_.get() + used_;
  }
  void Wrote(const char* end) { used_ = static_cast<size_t>(end - data_.get()); }

  // A large text goes out on its own, without passing through the buffer.
  void Put(std::string_view text);
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  // A document text (Windows-1251) as a cell of a tab-separated line (see AppendCell).
  void Cell(std::string_view bytes);
  // After a whole row: the buffer goes out once it is large.
  void EndRow() {
    if (used_ >= kChunk) Flush();
  }
  void Flush();

 private:
  static constexpr size_t kChunk = size_t{1} << 16;
  void MakeRoom(size_t size);

  std::ostream* out_ = nullptr;
  std::string* into_ = nullptr;
  std::unique_ptr<char[]> data_;
  size_t used_ = 0;
  size_t capacity_ = 0;
};

}  // namespace taliro::cli
