/*
 * Turns Windows-1251 document texts into UTF-8 cells that stay on one line and in one column, and
 * recognises figures that cannot be shown.
 */
#include "cli/cell_output.h"

#include "model/amounts.h"
#include "model/cp1251.h"

namespace taliro::cli {

// Stretches without special characters are converted in one piece, with plain marking where the
// current one starts. Testing single bytes works because Windows-1251 has one byte per character.
void AppendCell(std::string& out, std::string_view bytes) {
  size_t plain = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const char* escape = c == '\t'   ? "\\t"
                         : c == '\n' ? "\\n"
                         : c == '\r' ? "\\r"
                         : c == '\\' ? "\\\\"
                                     : nullptr;
    if (escape == nullptr) continue;
    AppendCp1251AsUtf8(out, bytes.substr(plain, i - plain));
    out += escape;
    plain = i + 1;
  }
  AppendCp1251AsUtf8(out, bytes.substr(plain));
}

bool IsUnshownFigure(const std::string& bytes) { return bytes.starts_with(UnshownAmountText()); }

std::string UnshownFiguresNote(const std::string& path) {
  return path +
         ": суми, показани като „—“: документът съдържа стойност, която не е крайно число или "
         "надхвърля 1000000000000000 по абсолютна стойност";
}

}  // namespace taliro::cli
