#include "view/core/category_match.h"

#include <gtest/gtest.h>

#include <set>

#include "model/taliro_doc.h"

namespace taliro {
namespace {

// The precomputed test must give exactly the walk's answers, also on files whose trees are
// not trees: loops, self-parents, repeated ids, a category with id 0, missing parents.
TEST(CategoryMatch, AgreesWithTheWalkOnOddTrees) {
  const std::vector<std::vector<Category>> trees = {
      {{1, "P", 0}, {2, "C", 1}, {3, "G", 2}, {4, "Q", 0}},
      {{4, "L1", 5}, {5, "L2", 4}, {8, "T", 4}, {6, "S", 6}, {7, "O", 99}, {9, "U", 7}},
      // The second id 2 is never found: the first one wins.
      {{1, "A", 0}, {2, "B", 1}, {2, "B2", 5}, {5, "E", 2}, {6, "F", 5}},
      {{0, "Z", 3}, {3, "T", 0}, {4, "Y", 0}, {5, "X", 4}},
      {{-5, "N", 1000000}, {1000000, "M", 0}, {7, "K", -5}, {8, "J", 7}},
      // A tail running into a loop of three, and a loop under a chain.
      {{13, "a", 10}, {10, "b", 11}, {11, "c", 12}, {12, "d", 10}, {14, "e", 13}, {1, "f", 0}},
  };
  FixedClock clock(DateTime(45000.0, 0));
  CTaliroDoc doc(clock);
  for (size_t t = 0; t < trees.size(); ++t) {
    DocumentData data;
    data.categories = trees[t];
    doc.Load(data);
    std::set<int32_t> ids = {0, 12345};
    for (const Category& c : trees[t]) {
      ids.insert(c.id);
      ids.insert(c.parentId);
    }
    std::vector<std::vector<int32_t>> choices;
    for (const int32_t a : ids) {
      choices.push_back({a});
      for (const int32_t b : ids)
        if (a < b) choices.push_back({b, a});
    }
    for (const auto& chosen : choices) {
      for (const bool sub : {false, true}) {
        const CategoryMatch match(doc, chosen, sub);
        for (const int32_t id : ids) {
          bool expected = false;
          for (const int32_t c : chosen) expected |= id == c || (sub && doc.IsSubcategoryOf(id, c));
          EXPECT_EQ(match.Passes(id), expected)
              << "tree " << t << ", category " << id << ", first chosen " << chosen[0]
              << ", chosen " << chosen.size() << ", subcategories " << sub;
        }
      }
    }
  }
}

TEST(CategoryMatch, NothingChosenPassesEverything) {
  FixedClock clock(DateTime(45000.0, 0));
  CTaliroDoc doc(clock);
  const CategoryMatch match(doc, {}, true);
  for (const int32_t id : {0, 1, -7, INT32_MAX, INT32_MIN}) EXPECT_TRUE(match.Passes(id));
  const CategoryMatch farApart(doc, {INT32_MIN, INT32_MAX}, false);
  EXPECT_TRUE(farApart.Passes(INT32_MAX));
  EXPECT_TRUE(farApart.Passes(INT32_MIN));
  EXPECT_FALSE(farApart.Passes(0));
}

}  // namespace
}  // namespace taliro
