/*
 * Moves one cursor through the tokenizer's own copy of the text, testing each byte in a 256-entry
 * table, so a call resumes where the last one stopped.
 */
#include "model/tokenizer.h"

#include <utility>

namespace taliro {

Tokenizer::Tokenizer(std::string text, std::string_view delimiters) : text_(std::move(text)) {
  // Bytes above 127 may be negative as char; the cast keeps the index within the table.
  for (const char c : delimiters) delimiter_[static_cast<unsigned char>(c)] = true;
}

bool Tokenizer::NextToken(std::string& token) {
  token.clear();
  const auto isDelimiter = [this](size_t i) {
    return delimiter_[static_cast<unsigned char>(text_[i])];
  };
  while (position_ < text_.size() && isDelimiter(position_)) ++position_;
  if (position_ >= text_.size()) return false;
  const size_t start = position_;
  while (position_ < text_.size() && !isDelimiter(position_)) ++position_;
  token.assign(text_, start, position_ - start);
  return true;
}

}  // namespace taliro
