#pragma once
// The help pages: which page a topic of the program opens, the order of the contents, and
// where the program's data (help pages, tips) lives beside the program.

#include <optional>
#include <string>
#include <vector>

namespace taliro {

inline constexpr const char* kHelpFile = "help.chm";
inline constexpr const char* kHelpIndexPage = "index.html";

// "help.chm" opens the contents page, "help.chm::/cat_elem.htm" the page cat_elem.html; any
// other text is no topic of ours.
std::optional<std::string> HelpPageForTopic(const std::string& topic);

struct HelpContentsEntry {
  const char* page;
  const char* title;  // UTF-8
};
const std::vector<HelpContentsEntry>& HelpContents();

// The folder of the program's data: share/taliro beside the folder of the program, which is
// bin/ both when installed and in the build tree.
std::string ProgramDataDir(const std::string& programDir);
std::string HelpDir(const std::string& programDir);
std::string TipsPath(const std::string& programDir);

}  // namespace taliro
