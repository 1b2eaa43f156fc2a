/*
 * Tests how a flat list of categories, each naming its parent by id, becomes a list of tree nodes
 * that name their parent by index. Paths turns the nodes into readable strings, so one comparison
 * checks both the order and the nesting. The damaged lists show that building ends and gives no
 * node twice.
 */
#include "view/core/category_tree.h"

#include <gtest/gtest.h>

namespace taliro {
namespace {

// "name/parent name" per node, in tree order.
std::vector<std::string> Paths(const std::vector<CategoryTreeNode>& nodes) {
  // A negative parent marks a top-level node and ends the climb: for "beef" it goes through "meat"
  // to "food" and gives "food/meat/beef".
  std::vector<std::string> out;
  for (const CategoryTreeNode& n : nodes) {
    std::string path = n.name;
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
  // In the first case a2 repeats id 2 and so could claim b as its child again, without end; b
  // stays under the first "a" only. Categories that no chain from parent 0 reaches are dropped, as
  // with the self-parent and the orphan.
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

TEST(BuildCategoryTree, AVeryLongChainNeedsNoDeepRecursion) {
  std::vector<Category> categories;
  // Category 1 has parent 0 and is top-level; each later one hangs under the one before it.
  for (int i = 1; i <= 50000; ++i) categories.emplace_back(i, "c", i - 1);
  const auto nodes = BuildCategoryTree(categories);
  ASSERT_EQ(nodes.size(), categories.size());
  // Indexes start at 0: the last node is 49999 and its parent 49998.
  EXPECT_EQ(nodes.back().parent, 49998);
}

}  // namespace
}  // namespace taliro
