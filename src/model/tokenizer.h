#pragma once
// Splits a text at any byte of a delimiter set, skipping runs of delimiters.

#include <array>
#include <string>
#include <string_view>

namespace taliro {

class Tokenizer {
 public:
  Tokenizer(std::string text, std::string_view delimiters);

  // False (with an empty token) once only delimiters are left.
  bool NextToken(std::string& token);

 private:
  std::string text_;
  std::array<bool, 256> delimiter_{};
  size_t position_ = 0;
};

}  // namespace taliro
