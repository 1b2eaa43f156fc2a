/*
 * Checks how topic names turn into page files, whether the help pages and their contents agree,
 * and where the program looks for its data. No window is involved. The first two checks read the
 * pages in the resources folder, so a page added, renamed or removed there must be matched in the
 * contents.
 */
#include "accessories/core/help_topics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "support/temp_dir.h"

namespace taliro {
namespace {

const std::string kPages = std::string(TALIRO_RESOURCES_DIR) + "/help";

bool PageExists(const std::string& page) {
  return std::filesystem::is_regular_file(std::filesystem::path(kPages) / page);
}

TEST(HelpTopics, EveryTopicOfTheProgramHasItsPage) {
  const struct {
    const char* topic;
    const char* page;
  } rows[] = {
      {"help.chm", "index.html"},
      {"help.chm::/efective.htm", "efective.html"},
      {"help.chm::/cat_elem.htm", "cat_elem.html"},
      {"help.chm::/case_elem.htm", "case_elem.html"},
      {"help.chm::/ops_elem.htm", "ops_elem.html"},
      {"help.chm::/plan_elem.htm", "plan_elem.html"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(HelpPageForTopic(r.topic), std::optional<std::string>(r.page)) << r.topic;
    EXPECT_TRUE(PageExists(r.page)) << r.page;
  }
  // Refused in turn: another help file, an empty page name, a path that climbs, a path with a
  // folder, a wrong ending and a longer file name.
  for (const char* other : {"other.chm", "help.chm::/", "help.chm::/../x.htm", "help.chm::/a/b.htm",
                            "help.chm::/x.html", "help.chmx"})
    EXPECT_FALSE(HelpPageForTopic(other).has_value()) << other;
}

TEST(HelpTopics, TheContentsListEveryPageAndEveryLinkLeadsToAPage) {
  std::set<std::string> listed;
  for (const HelpContentsEntry& e : HelpContents()) {
    EXPECT_TRUE(PageExists(e.page)) << e.page;
    listed.insert(e.page);
  }
  // Group 1 is the text between the quotes, the link's target.
  const std::regex link(R"(href="([^"]*)\")");
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kPages)) {
    const std::string name = entry.path().filename().string();
    ++pages;
    EXPECT_TRUE(listed.count(name)) << name << " is missing from the contents";
    const std::string html = ReadFileBytes(entry.path().string());
    EXPECT_NE(html.find("<title>"), std::string::npos) << name;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link);
         it != std::sregex_iterator(); ++it) {
      std::string target = (*it)[1];
      if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0) continue;
      // "a.html#x" is checked as a.html. A bare "#x" stays on its own page, becomes empty and is
      // skipped.
      target = target.substr(0, target.find('#'));
      if (target.empty()) continue;
      EXPECT_TRUE(PageExists(target)) << name << " links to " << target;
    }
  }
  // With both directions checked above, equal counts mean the folder and the contents hold the
  // same names.
  EXPECT_EQ(pages, static_cast<int>(listed.size()));
}

TEST(HelpTopics, TheDataLiesBesideTheProgramsFolder) {
  // The last folder of the path is replaced, so bin gives way to share/taliro beside it.
  EXPECT_EQ(ProgramDataDir("/usr/bin"), "/usr/share/taliro");
  EXPECT_EQ(HelpDir("/opt/t/bin"), "/opt/t/share/taliro/help");
  EXPECT_EQ(TipsPath("build/bin"), "build/share/taliro/tips.txt");
}

}  // namespace
}  // namespace taliro
