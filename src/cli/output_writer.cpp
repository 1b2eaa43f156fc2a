/*
 * Gathers output in one string, which Flush hands to the stream in a single write and then empties
 * for reuse.
 */
#include "cli/output_writer.h"

#include <ostream>

#include "cli/cell_output.h"

namespace taliro::cli {

// The extra 4096 bytes take a row begun just under kChunk, so ordinary rows cause no reallocation.
OutputWriter::OutputWriter(std::ostream& out) : out_(out) { buffer_.reserve(kChunk + 4096); }

void OutputWriter::Cell(std::string_view bytes) { AppendCell(buffer_, bytes); }

void OutputWriter::Flush() {
  if (buffer_.empty()) return;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

}  // namespace taliro::cli
