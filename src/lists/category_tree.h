#pragma once
// The category tree: every top-level category, each followed by its children, recursively.
// The filter panel keeps document order among siblings; the category dialogs sort them
// alphabetically. Ends on any file: a category is placed at most once, so cycles, self-parents
// and repeated ids can neither loop nor multiply items; a category that no chain from the top
// reaches is left out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace taliro {

struct CategoryTreeNode {
  int32_t id = 0;
  std::string name;
  int parent = -1;  // index of the parent node; -1 at the top level
};

enum class SiblingOrder {
  Document,      // the order of the document's list
  Alphabetical,  // CompareCategoryNames; equal names keep document order
};

// The order a Bulgarian reader expects of names (Windows-1251): Latin and Cyrillic letters
// compared without case, then, for names equal so far, byte by byte. Negative, 0 or positive.
int CompareCategoryNames(std::string_view a, std::string_view b);

// Pre-order: a node always comes after its parent.
std::vector<CategoryTreeNode> BuildCategoryTree(const std::vector<Category>& categories,
                                                SiblingOrder order = SiblingOrder::Document);

}  // namespace taliro
