#include "lists/category_tree.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/cp1251.h"

namespace taliro {

int CompareCategoryNames(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const unsigned char x = LowerCp1251(static_cast<unsigned char>(a[i]));
    const unsigned char y = LowerCp1251(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int bytes = a.compare(b);
  return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

std::vector<CategoryTreeNode> BuildCategoryTree(const std::vector<Category>& categories,
                                                SiblingOrder order) {
  std::unordered_map<int32_t, std::vector<size_t>> childrenOf;
  std::vector<size_t> roots;
  for (size_t i = 0; i < categories.size(); ++i) {
    if (categories[i].parentId == 0)
      roots.push_back(i);
    else
      childrenOf[categories[i].parentId].push_back(i);
  }

  if (order == SiblingOrder::Alphabetical) {
    const auto byName = [&categories](size_t x, size_t y) {
      return CompareCategoryNames(categories[x].name, categories[y].name) < 0;
    };
    std::stable_sort(roots.begin(), roots.end(), byName);
    for (auto& entry : childrenOf)
      std::stable_sort(entry.second.begin(), entry.second.end(), byName);
  }

  std::vector<CategoryTreeNode> nodes;
  nodes.reserve(categories.size());
  std::vector<bool> placed(categories.size(), false);
  // The children of an id are taken once: after that every one of them is placed or waiting,
  // so a second item with the same id has nothing left to add.
  std::unordered_set<int32_t> expanded;
  // (category index, parent node); an explicit stack, since a long chain must not exhaust ours.
  std::vector<std::pair<size_t, int>> pending;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) pending.emplace_back(*it, -1);
  while (!pending.empty()) {
    const auto [index, parent] = pending.back();
    pending.pop_back();
    if (placed[index]) continue;
    placed[index] = true;
    const Category& category = categories[index];
    nodes.push_back({category.id, category.name, parent});
    const int self = static_cast<int>(nodes.size() - 1);
    if (!expanded.insert(category.id).second) continue;
    const auto children = childrenOf.find(category.id);
    if (children == childrenOf.end()) continue;
    for (auto it = children->second.rbegin(); it != children->second.rend(); ++it)
      if (!placed[*it]) pending.emplace_back(*it, self);
  }
  return nodes;
}

}  // namespace taliro
