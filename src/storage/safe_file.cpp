#include "storage/safe_file.h"

// Placeholder until the safe writer lands.
namespace taliro {

bool WriteFileSafely(const std::string&, std::string_view, std::string& error) {
  error = "not implemented";
  return false;
}

}  // namespace taliro
