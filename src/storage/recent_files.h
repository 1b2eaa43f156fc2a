#pragma once
// The recent-file list of the File menu: most recent first, each file once, four at most.

#include <string>
#include <vector>

namespace taliro {

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path);
std::vector<std::string> WithoutRecentFile(std::vector<std::string> files, const std::string& path);

}  // namespace taliro
