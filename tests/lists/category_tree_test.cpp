/*
 * Tests how a flat list of categories, linked by parent ids, becomes a list of nodes in
 * depth-first order, with siblings either in document order or sorted by name. Paths writes each
 * node with its ancestors, so one comparison covers both order and nesting. The damaged lists
 * check that building ends and which categories stay reachable. CompareCategoryNames is tested
 * apart, on names in the code page.
 */
#include "lists/category_tree.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"

namespace taliro {
namespace {

// "name/parent name" per node, in tree order.
std::vector<std::string> Paths(const std::vector<CategoryTreeNode>& nodes) {
  std::vector<std::string> out;
  for (const CategoryTreeNode& n : nodes) {
    std::string path = n.name;
    // A node's parent is an index into nodes, not a category id, and a negative one marks the top
    // level. For beef the path grows from "beef" to "meat/beef" to "food/meat/beef".
    for (int p = n.parent; p >= 0; p = nodes[static_cast<size_t>(p)].parent)
      path = nodes[static_cast<size_t>(p)].name + "/" + path;
    out.push_back(path);
  }
  return out;
}

TEST(BuildCategoryTree, KeepsDocumentOrderAtEveryLevel) {
  const std::vector<Category> categories = {{1, "zoo", 0},   {2, "food", 0}, {3, "meat", 2},
                                            {4, "bread", 2}, {5, "beef", 3}, {6, "cats", 1}};
  EXPECT_EQ(Paths(BuildCategoryTree(categories)),
            (std::vector<std::string>{"zoo", "zoo/cats", "food", "food/meat", "food/meat/beef",
                                      "food/bread"}));
}

TEST(BuildCategoryTree, EndsOnDamagedFiles) {
  struct Case {
    const char* name;
    std::vector<Category> categories;
    std::vector<std::string> paths;
  };
  // The outcomes follow from going down from the top level and giving each id its children only
  // once. In the first case a2 repeats id 2, so it is listed under b, but b is not listed again
  // below it.
  const std::vector<Case> cases = {
      {"a cycle below a top-level category hangs off it once",
       {{1, "top", 0}, {2, "a", 1}, {3, "b", 2}, {2, "a2", 3}},
       {"top", "top/a", "top/a/b", "top/a/b/a2"}},
      {"a cycle no chain from the top reaches is left out",
       {{1, "top", 0}, {2, "a", 3}, {3, "b", 2}},
       {"top"}},
      {"a self-parent", {{1, "self", 1}, {2, "top", 0}}, {"top"}},
      {"a top-level id repeated: its children appear once, under the first",
       {{1, "first", 0}, {1, "second", 0}, {2, "child", 1}},
       {"first", "first/child", "second"}},
      {"a category that names itself as child of its own id",
       {{5, "p", 0}, {5, "q", 5}, {6, "r", 5}},
       {"p", "p/q", "p/r"}},
      {"a missing parent", {{1, "orphan", 99}, {2, "top", 0}}, {"top"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Paths(BuildCategoryTree(c.categories)), c.paths);
  }
}

TEST(CompareCategoryNames, LettersWithoutCaseThenBytes) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Case matters only when the folded names are equal; then the capital comes first, having the
  // lower byte. "Ъгъл" against "ъглен" is decided at the third letter, ъ after л, whatever the
  // case of the first. Digits compare as text, so "10" precedes "9".
  const std::vector<Case> cases = {
      {"А", "Б", -1},          {"б", "А", 1},
      {"Ябълка", "ягода", -1}, {"ягода", "Ягода", 1},
      {"Ягода", "Ягода", 0},   {"apple", "Banana", -1},
      {"Zebra", "ябълка", -1}, {"Храна", "Храна и", -1},
      {"Ъгъл", "ъглен", 1},    {"ЮГ", "юг", -1},
      {"10", "9", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(CompareCategoryNames(Cp(c.a), Cp(c.b)), c.expected);
    // Swapping the names must turn the sign around, or a sort using this comparison could not rely
    // on it.
    EXPECT_EQ(CompareCategoryNames(Cp(c.b), Cp(c.a)), -c.expected);
  }
}

TEST(BuildCategoryTree, SortsSiblingsAlphabeticallyWhenAsked) {
  const std::vector<Category> categories = {
      {1, Cp("Б"), 0},    {2, Cp("А"), 0},    {3, Cp("яйца"), 1},
      {4, Cp("Месо"), 1}, {5, Cp("вино"), 2}, {6, Cp("Бира"), 2},
      {7, "Zoo", 0},      {8, Cp("месо"), 1}, {9, Cp("Месо"), 2},
  };
  std::vector<std::string> expected;
  // Latin bytes lie below the Cyrillic ones, which puts Zoo first.
  for (const char* path :
       {"Zoo", "А", "А/Бира", "А/вино", "А/Месо", "Б", "Б/Месо", "Б/месо", "Б/яйца"})
    expected.push_back(Cp(path));
  EXPECT_EQ(Paths(BuildCategoryTree(categories, SiblingOrder::Alphabetical)), expected);
}

TEST(BuildCategoryTree, EqualNamesKeepDocumentOrder) {
  const std::vector<Category> categories = {{1, "x", 0}, {2, "x", 0}, {3, "a", 2}, {4, "a", 1}};
  const auto nodes = BuildCategoryTree(categories, SiblingOrder::Alphabetical);
  ASSERT_EQ(nodes.size(), 4u);
  // Ids are compared because the paths could not tell the two x/a branches apart. Each x must keep
  // its own child: 4 belongs to 1, and 3 to 2.
  EXPECT_EQ(nodes[0].id, 1);
  EXPECT_EQ(nodes[1].id, 4);
  EXPECT_EQ(nodes[2].id, 2);
  EXPECT_EQ(nodes[3].id, 3);
}

TEST(BuildCategoryTree, AlphabeticalOrderEndsOnDamagedFilesToo) {
  const std::vector<Category> categories = {{1, "top", 0}, {2, "b", 1},    {3, "a", 2},
                                            {2, "c", 3},   {5, "self", 5}, {6, "x", 7},
                                            {7, "y", 6},   {8, "lost", 99}};
  // The second id 2, c, gets no children of its own. The self-parent, the x and y loop and the
  // orphan hang from no top-level category, so they are left out.
  EXPECT_EQ(Paths(BuildCategoryTree(categories, SiblingOrder::Alphabetical)),
            (std::vector<std::string>{"top", "top/b", "top/b/a", "top/b/a/c"}));
}

TEST(BuildCategoryTree, AVeryLongChainNeedsNoDeepRecursion) {
  std::vector<Category> categories;
  // Each category is the child of the one before, and the first has parent 0, so the tree is 50000
  // levels deep.
  for (int i = 1; i <= 50000; ++i) categories.emplace_back(i, "c", i - 1);
  const auto nodes = BuildCategoryTree(categories);
  ASSERT_EQ(nodes.size(), categories.size());
  EXPECT_EQ(nodes.back().parent, 49998);
}

}  // namespace
}  // namespace taliro
