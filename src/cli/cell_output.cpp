#include "cli/cell_output.h"

#include <ostream>

#include "model/amounts.h"
#include "model/cp1251.h"

namespace taliro::cli {

void WriteCell(std::ostream& out, const std::string& bytes) {
  for (const char c : Cp1251ToUtf8(bytes)) {
    switch (c) {
      case '\t': out << "\\t"; break;
      case '\n': out << "\\n"; break;
      case '\r': out << "\\r"; break;
      case '\\': out << "\\\\"; break;
      default: out << c;
    }
  }
}

bool IsUnshownFigure(const std::string& bytes) { return bytes.starts_with(UnshownAmountText()); }

std::string UnshownFiguresNote(const std::string& path) {
  return path +
         ": суми, показани като „—“: документът съдържа стойност, която не е крайно число или "
         "надхвърля 1000000000000000 по абсолютна стойност";
}

}  // namespace taliro::cli
