/*
 * Exercises the path from command-line text to a FilterState. ReadFilterOption takes one name and
 * value at a time and fills a shared FilterOptions, or gives a reason for refusing the value.
 * FilterFromOptions then checks the collected options against a loaded document, starting from the
 * state ResetFilter gives. The tables of option names are checked apart from this, for order,
 * uniqueness and lookup.
 */
#include "view/core/filter_options.h"

#include <gtest/gtest.h>

#include <set>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"
#include "view/core/list_request.h"

namespace taliro {
namespace {

// All cases share one options object and one reason. The unknown options follow refused values and
// still expect an empty reason, so each call must clear what the call before left there.
TEST(FilterOptionsTest, EachOptionSetsItsFieldAndOnlyFilterOptionsAreTaken) {
  FilterOptions options;
  std::string reason;
  struct Case {
    // A known name counts as taken even when its value is refused; only a non-empty reason tells
    // the two apart.
    const char* name;
    const char* value;
    bool taken;
    bool refused;
  };
  const Case cases[] = {
      {"--from", "01-03-2024", true, false}, {"--to", "31-03-2024", true, false},
      {"--type", "expense", true, false},    {"--paid", "unpaid", true, false},
      {"--category", "7", true, false},      {"--category", "7", true, false},
      {"--subcategories", "", true, false},  {"--currency", "USD", true, false},
      {"--type", "всичко", true, true},      {"--category", "x", true, true},
      {"--to", "2024-03-31", true, true},    {"--landscape", "", false, false},
      {"--search", "хляб", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    EXPECT_EQ(ReadFilterOption(c.name, c.value, options, reason), c.taken);
    EXPECT_EQ(!reason.empty(), c.refused) << reason;
  }
  // The refused values came after the good ones, so these checks also show that a refusal leaves
  // the field as it was, and that category 7 given twice is held once.
  EXPECT_EQ(options.from, DateTime::FromCivil(2024, 3, 1));
  EXPECT_EQ(options.to, DateTime::FromCivil(2024, 3, 31));
  EXPECT_EQ(options.typeChoice, 2);
  EXPECT_EQ(options.paidChoice, 2);
  EXPECT_EQ(options.categories, std::vector<int32_t>{7});
  EXPECT_TRUE(options.subcategories);
  EXPECT_EQ(options.currency, "USD");
}

TEST(FilterOptionsTest, WhatIsNotGivenIsTheWholeDocument) {
  FixedClock clock(DateTime::FromCivil(2030, 1, 1));
  CTaliroDoc doc(clock);
  DocumentData data;
  data.currencies = {{1, "USD"}};
  data.operations = {
      Operation(1, DateTime::FromCivil(2024, 3, 5), "", 2, 0, 1.0, 0, 1.0, "", 1, 0)};
  doc.Load(data);

  std::string reason;
  const std::optional<FilterState> none = FilterFromOptions(doc, {}, reason);
  ASSERT_TRUE(none);
  FilterState reset;
  ResetFilter(reset, doc);
  EXPECT_EQ(none->dateFrom, reset.dateFrom);
  EXPECT_EQ(none->dateTo, reset.dateTo);
  EXPECT_EQ(none->currencyChoice, AllCurrenciesEntry());

  FilterOptions usd;
  usd.currency = "USD";
  usd.from = DateTime::FromCivil(2024, 1, 1);
  const std::optional<FilterState> state = FilterFromOptions(doc, usd, reason);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->currencyChoice, "USD");
  EXPECT_EQ(state->dateFrom, DateTime::FromCivil(2024, 1, 1));
  EXPECT_EQ(state->dateTo, reset.dateTo);

  // The document lists USD alone, so EUR gives no state at all and a reason, not an empty list.
  FilterOptions eur;
  eur.currency = "EUR";
  EXPECT_FALSE(FilterFromOptions(doc, eur, reason));
  EXPECT_EQ(reason, "документът няма валута \"EUR\"");
}

TEST(FilterOptionsTest, TheListOptionsAreTheFilterOptionsThenTheListTools) {
  const std::span<const FilterOptionSpec> filter = FilterOptionSpecs();
  const std::span<const FilterOptionSpec> list = ListOptionSpecs();
  ASSERT_GT(list.size(), filter.size());
  std::set<std::string_view> names;
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_TRUE(names.insert(list[i].name).second) << list[i].name;
    if (i < filter.size()) {
      EXPECT_EQ(list[i].name, filter[i].name);
    }
    // The pointers are compared, so the lookup must return the very entry that the span shows, not
    // an equal copy.
    EXPECT_EQ(FindListOption(list[i].name), &list[i]);
  }
  EXPECT_EQ(list[filter.size()].name, "--filter-file");
  EXPECT_EQ(FindListOption("--landscape"), nullptr);
}

}  // namespace
}  // namespace taliro
