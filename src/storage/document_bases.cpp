#include "storage/document_bases.h"

namespace taliro {

// Placeholders until the cache lands.
std::string DefaultBasesFolder() { return {}; }
DocumentBases::DocumentBases(std::string folder) : folder_(std::move(folder)) {}
bool DocumentBases::Keep(const std::string&, std::string_view, std::string&) { return true; }
std::vector<std::string> DocumentBases::Versions(const std::string&) const { return {}; }

}  // namespace taliro
