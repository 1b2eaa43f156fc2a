/*
 * Feeds small tables of description, notes and currency texts to the row matcher and compares its
 * one flag per row with the expected flags. Each case sets the word mode, the phrase switch, the
 * searched fields and case sensitivity, and Options turns it into the options the matcher takes.
 * Two further tests cover the options a new search starts with and the check that refuses a search
 * in no field.
 */
#include "view/core/search.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"

namespace taliro {
namespace {

// The texts are kept as written in the source; the test converts description and notes with Cp
// before matching, while the currencies are plain ASCII and go in unchanged.
struct Row {
  const char* description;
  const char* notes;
  const char* currency;
};

// Three rows; each case names the rows that match, by index.
const Row kRows[] = {
    {"кафе и хляб", "", "BGL"},
    {"хляб", "сутрин кафе", "EUR"},
    {"ТОКОВ ток", "сметка", "BGL"},
    {"мляко", "кафе", "USD"},
};

// Cases are filled by position, so the order of the fields matters: the five flags are phrase,
// description, currency, notes and case, and swapping two of them still compiles.
struct SearchCase {
  const char* name;
  const char* query;
  SearchMode mode;
  bool phrase;
  bool description, currency, notes;
  bool caseSensitive;
  std::vector<bool> matches;
};

SearchOptions Options(const SearchCase& c) {
  SearchOptions o;
  // The query needs the same encoding as the rows' texts, or Cyrillic words would never be found
  // in them.
  o.query = Cp(c.query);
  o.mode = c.mode;
  o.exactPhrase = c.phrase;
  o.inDescription = c.description;
  o.inCurrency = c.currency;
  o.inNotes = c.notes;
  o.caseSensitive = c.caseSensitive;
  return o;
}

constexpr SearchMode kAnd = SearchMode::And;
constexpr SearchMode kOr = SearchMode::Or;
constexpr SearchMode kNot = SearchMode::Not;

// With AND the words may come from different fields of one row. "кафе хляб" in the description
// alone matches only row 0; with the notes searched too, row 1 joins it, having "хляб" in one
// field and "кафе" in the other. A phrase must lie within one field, so "хляб сутрин" matches
// nothing although row 1 has its halves in two fields.
TEST(SearchTest, RowTests) {
  // A query of blanks has no words, so AND and NOT hold for every row and OR for none. As a phrase
  // the blank is kept and searched for literally: " " finds rows 0 and 2, whose descriptions
  // contain a space.
  const SearchCase cases[] = {
      {"two words, AND, description",
       "кафе хляб",
       kAnd,
       false,
       true,
       false,
       false,
       false,
       {true, false, false, false}},
      {"two words, OR, description",
       "кафе хляб",
       kOr,
       false,
       true,
       false,
       false,
       false,
       {true, true, false, false}},
      {"two words, NOT, description",
       "кафе хляб",
       kNot,
       false,
       true,
       false,
       false,
       false,
       {false, false, true, true}},
      {"AND across description and notes of one row",
       "кафе хляб",
       kAnd,
       false,
       true,
       false,
       true,
       false,
       {true, true, false, false}},
      {"blanks only, AND: no words, every row",
       "   ",
       kAnd,
       false,
       true,
       true,
       true,
       false,
       {true, true, true, true}},
      {"blanks only, NOT: every row",
       "   ",
       kNot,
       false,
       true,
       true,
       true,
       false,
       {true, true, true, true}},
      {"blanks only, OR: no row",
       "   ",
       kOr,
       false,
       true,
       true,
       true,
       false,
       {false, false, false, false}},
      {"inside a longer word, case folded",
       "Ток",
       kAnd,
       false,
       true,
       false,
       false,
       false,
       {false, false, true, false}},
      {"case-sensitive Ток misses ТОКОВ and ток",
       "Ток",
       kAnd,
       false,
       true,
       false,
       false,
       true,
       {false, false, false, false}},
      {"case-sensitive finds the same case",
       "ТОК",
       kAnd,
       false,
       true,
       false,
       false,
       true,
       {false, false, true, false}},
      {"only notes: a row's own notes",
       "кафе",
       kAnd,
       false,
       false,
       false,
       true,
       false,
       {false, true, false, true}},
      {"only currency", "eur", kOr, false, false, true, false, false, {false, true, false, false}},
      {"phrase in description",
       "кафе и",
       kAnd,
       true,
       true,
       false,
       false,
       false,
       {true, false, false, false}},
      {"phrase does not join two fields",
       "хляб сутрин",
       kAnd,
       true,
       true,
       true,
       true,
       false,
       {false, false, false, false}},
      {"phrase NOT", "кафе", kNot, true, true, false, true, false, {false, false, true, false}},
      {"phrase of blanks", " ", kAnd, true, true, false, false, false, {true, false, true, false}},
      {"a word twice counts twice",
       "ток ток",
       kAnd,
       false,
       true,
       false,
       false,
       false,
       {false, false, true, false}},
      {"words need not be whole: three letters",
       "ляб ако",
       kOr,
       false,
       true,
       false,
       false,
       false,
       {true, true, false, false}},
  };
  for (const SearchCase& c : cases) {
    std::vector<std::string> descriptions, notes, currencies;
    for (const Row& r : kRows) {
      descriptions.push_back(Cp(r.description));
      notes.push_back(Cp(r.notes));
      currencies.push_back(r.currency);
    }
    // The three vectors run in parallel, one entry per row, and the result has a flag for each row
    // in the same order.
    EXPECT_EQ(MatchRows(Options(c), descriptions, notes, currencies), c.matches) << c.name;
  }
}

// Only the query and the case flag are carried in; the mode, the phrase switch and the fields take
// fixed starting values, with all three fields searched.
TEST(SearchTest, DefaultsKeepOnlyTheLastQueryAndCase) {
  const SearchOptions o = SearchDefaults({Cp("хляб"), true});
  EXPECT_EQ(o.query, Cp("хляб"));
  EXPECT_TRUE(o.caseSensitive);
  EXPECT_EQ(o.mode, SearchMode::And);
  EXPECT_FALSE(o.exactPhrase);
  EXPECT_TRUE(o.inDescription && o.inCurrency && o.inNotes && o.showOnlyMatching);
}

TEST(SearchTest, AtLeastOneFieldIsNeeded) {
  SearchOptions o;
  // No value means the search may go ahead, and freshly made options already pass.
  EXPECT_EQ(CheckSearch(o), std::nullopt);
  o.inDescription = o.inCurrency = o.inNotes = false;
  EXPECT_EQ(CheckSearch(o),
            (Message{"Задължително е да изберете търсене в поне едно от трите възможни полета!",
                     "Липсва избор", MsgButtons::Ok, MsgIcon::Stop}));
  // One field is enough, and the currency counts as much as the other two.
  o.inCurrency = true;
  EXPECT_EQ(CheckSearch(o), std::nullopt);
}

}  // namespace
}  // namespace taliro
