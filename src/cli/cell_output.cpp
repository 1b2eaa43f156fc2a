#include "cli/cell_output.h"

#include <ostream>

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

}  // namespace taliro::cli
