#pragma once
// The category tree of the filter panel, in document order: every top-level category, each
// followed by its children, recursively. Ends on any file: a category is placed at most once,
// so cycles, self-parents and repeated ids can neither loop nor multiply items; a category
// that no chain from the top reaches is left out.

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace taliro {

struct CategoryTreeNode {
  int32_t id = 0;
  std::string name;
  int parent = -1;  // index of the parent node; -1 at the top level
};

// Pre-order: a node always comes after its parent.
std::vector<CategoryTreeNode> BuildCategoryTree(const std::vector<Category>& categories);

}  // namespace taliro
