/*
 * Gathers output in one buffer and hands it on to a stream or a string, whichever the constructor
 * was given. Put and Cell fill the buffer, MakeRoom empties it when space runs short, and Flush
 * passes it on and starts over.
 */
#include "cli/output_writer.h"

#include <cstring>
#include <ostream>

#include "cli/cell_output.h"

namespace taliro::cli {

OutputWriter::OutputWriter(std::ostream& out) : out_(&out) { MakeRoom(kChunk + 4096); }

OutputWriter::OutputWriter(std::string& into) : into_(&into) { MakeRoom(kChunk + 4096); }

void OutputWriter::MakeRoom(size_t size) {
  Flush();
  if (capacity_ >= size) return;
  data_ = std::make_unique<char[]>(size);
  capacity_ = size;
}

void OutputWriter::Put(std::string_view text) {
  if (text.size() >= kChunk) {
    // What is buffered goes first, or the large text would overtake it.
    Flush();
    if (out_ != nullptr)
      out_->write(text.data(), static_cast<std::streamsize>(text.size()));
    else
      into_->append(text);
    return;
  }
  char* p = Room(text.size());
  std::memcpy(p, text.data(), text.size());
  used_ += text.size();
}

void OutputWriter::Cell(std::string_view bytes) { Wrote(WriteCell(Room(CellRoom(bytes)), bytes)); }

void OutputWriter::Flush() {
  if (used_ == 0) return;
  if (out_ != nullptr)
    out_->write(data_.get(), static_cast<std::streamsize>(used_));
  else
    into_->append(data_.get(), used_);
  used_ = 0;
}

}  // namespace taliro::cli
