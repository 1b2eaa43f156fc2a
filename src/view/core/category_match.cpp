#include "view/core/category_match.h"

#include <algorithm>
#include <unordered_map>

#include "model/taliro_doc.h"

namespace taliro {
namespace {

enum Verdict : uint8_t { kUnknown, kOnPath, kUnder, kNotUnder };

// The categories for which IsSubcategoryOf answers true with one of the chosen ids.
//
// That walk follows the first category with each id and answers true exactly when the
// ancestor turns up among the parent ids it passes before a parent 0 or an id that no
// category has. Its step limit never cuts a walk short: a chain of existing ids shows every
// id it will ever reach within as many steps as there are distinct ids. So "under" is
// "some parent on the chain is chosen", and each category's answer is its parent's: one walk
// per category, each stopping at the first category already answered.
std::vector<int32_t> CategoriesUnder(const std::vector<Category>& cats,
                                     const std::unordered_set<int32_t>& chosen) {
  std::unordered_map<int32_t, uint32_t> first;
  first.reserve(cats.size());
  for (uint32_t i = 0; i < cats.size(); ++i) first.emplace(cats[i].id, i);

  std::vector<uint8_t> verdict(cats.size(), kUnknown);
  std::vector<uint32_t> path;
  std::vector<int32_t> under;
  for (uint32_t start = 0; start < cats.size(); ++start) {
    if (verdict[start] != kUnknown || first.at(cats[start].id) != start) continue;
    path.clear();
    uint8_t answer = kNotUnder;
    for (uint32_t node = start;;) {
      verdict[node] = kOnPath;
      path.push_back(node);
      const int32_t parent = cats[node].parentId;
      if (chosen.count(parent) != 0) {
        answer = kUnder;
        break;
      }
      if (parent == 0) break;
      const auto it = first.find(parent);
      if (it == first.end()) break;
      const uint32_t next = it->second;
      // Back on this path: a loop on which nothing is chosen, and nothing leads off it.
      if (verdict[next] == kOnPath) break;
      if (verdict[next] != kUnknown) {
        answer = verdict[next];
        break;
      }
      node = next;
    }
    for (const uint32_t node : path) {
      verdict[node] = answer;
      if (answer == kUnder) under.push_back(cats[node].id);
    }
  }
  return under;
}

}  // namespace

CategoryMatch::CategoryMatch(const CTaliroDoc& doc, const std::vector<int32_t>& chosen,
                             bool includeSubcategories) {
  if (chosen.empty()) {
    all_ = true;
    return;
  }
  std::vector<int32_t> accepted = chosen;
  if (includeSubcategories) {
    const std::vector<int32_t> under = CategoriesUnder(
        doc.Categories(), std::unordered_set<int32_t>(chosen.begin(), chosen.end()));
    accepted.insert(accepted.end(), under.begin(), under.end());
  }
  const auto [lo, hi] = std::minmax_element(accepted.begin(), accepted.end());
  const int64_t span = int64_t{*hi} - int64_t{*lo} + 1;
  // Ids come from a counter, so they are usually a dense run; a file may hold anything.
  if (span <= 4096 + 4 * static_cast<int64_t>(accepted.size())) {
    dense_ = true;
    base_ = *lo;
    bits_.assign(static_cast<size_t>(span), 0);
    for (const int32_t id : accepted) bits_[static_cast<size_t>(int64_t{id} - base_)] = 1;
  } else {
    sparse_.insert(accepted.begin(), accepted.end());
  }
}

}  // namespace taliro
