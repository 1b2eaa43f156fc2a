#include "model/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace taliro {
namespace {

TEST(Text, BehavesAsTheBytesItWasMadeOf) {
  const std::string withNul("a\0b", 3);
  for (const std::string& s : {std::string(), std::string("x"), std::string(15, 'q'),
                               std::string(16, 'r'), std::string(5000, '\xE0'), withNul}) {
    const Text t(s);
    EXPECT_EQ(t.size(), s.size());
    EXPECT_EQ(t.empty(), s.empty());
    EXPECT_EQ(t.str(), s);
    EXPECT_TRUE(t == s);
    EXPECT_EQ(std::string_view(t), s);
    Text copy = t;
    EXPECT_EQ(copy, t);
    EXPECT_EQ(copy.data(), t.data()) << "copies share the bytes";
    Text moved = std::move(copy);
    EXPECT_EQ(moved, t);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    moved = "other";
    EXPECT_EQ(moved, "other");
    EXPECT_EQ(t.str(), s) << "assigning to a copy leaves the original";
  }
  EXPECT_LT(Text("abc"), Text("abd"));
  EXPECT_LT(Text("ab"), std::string_view("abc"));
  EXPECT_EQ(Text().data()[0], '\0');
  EXPECT_EQ(std::string("x") + Text("y"), "xy");
}

// Texts outlive the arena and each other in any order; the sanitizer build, which frees every
// block, tells a block freed too early or never.
TEST(TextArena, TextsLiveOnAfterTheArenaInAnyOrder) {
  std::vector<Text> kept;
  std::vector<std::string> expected;
  {
    TextArena arena;
    std::vector<Text> dropped;
    for (int i = 0; i < 200000; ++i) {
      const std::string s = std::to_string(i) + std::string(static_cast<size_t>(i % 40), 'z');
      Text t = arena.Make(s);
      if (i % 3 == 0) {
        kept.push_back(t);
        kept.push_back(std::move(t));
        expected.push_back(s);
        expected.push_back(s);
      } else if (i % 3 == 1) {
        dropped.push_back(std::move(t));
      }
      if (i % 1000 == 999) dropped.clear();  // let go while the arena still fills the block
    }
    const Text empty = arena.Make("");
    EXPECT_TRUE(empty.empty());
    const std::string huge(3u << 20, 'h');
    kept.push_back(arena.Make(huge));  // a block of its own
    expected.push_back(huge);
  }
  ASSERT_EQ(kept.size(), expected.size());
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], expected[i]) << i;
  for (size_t i = 0; i < kept.size(); i += 2) kept[i] = Text();
  for (size_t i = 1; i < kept.size(); i += 2) ASSERT_EQ(kept[i], expected[i]) << i;
}

}  // namespace
}  // namespace taliro
