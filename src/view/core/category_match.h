#pragma once
// The filter's category test, worked out once per refresh so that each record costs one
// look-up whatever the depth of the tree or the number of chosen categories.

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace taliro {

class CTaliroDoc;

class CategoryMatch {
 public:
  // A record passes when its category is one of the chosen ids or, with includeSubcategories,
  // when IsSubcategoryOf answers true for it and one of them. An empty list passes everything.
  CategoryMatch(const CTaliroDoc& doc, const std::vector<int32_t>& chosen,
                bool includeSubcategories);

  bool Passes(int32_t categoryId) const {
    if (all_) return true;
    if (dense_) {
      const int64_t i = int64_t{categoryId} - base_;
      return i >= 0 && i < static_cast<int64_t>(bits_.size()) && bits_[static_cast<size_t>(i)] != 0;
    }
    return sparse_.count(categoryId) != 0;
  }

 private:
  bool all_ = false;
  bool dense_ = false;
  int64_t base_ = 0;
  std::vector<uint8_t> bits_;  // by id - base_
  std::unordered_set<int32_t> sparse_;
};

}  // namespace taliro
