#pragma once
// Cell texts on taliro-cli's one-line-per-row output.

#include <iosfwd>
#include <string>

namespace taliro::cli {

// A document text (Windows-1251) as UTF-8, with a tab, line break or backslash inside it
// written as "\t", "\n", "\r" or "\\", so it cannot break the line or its columns.
void WriteCell(std::ostream& out, const std::string& bytes);

}  // namespace taliro::cli
