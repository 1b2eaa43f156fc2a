/*
 * Compares the Bulgarian sentence PlanRuleWords gives for a repeating rule with the exact wording
 * expected. Small builders fill a PlanRule with its period, interval and first day, and With lays
 * further changes over the result, so a row spells out what sets it apart from a plain rule. One
 * table pairs rules with sentences and a single loop checks them. An empty sentence stands for a
 * rule that cannot be put into words.
 */
#include "plans/core/plan_words.h"

#include <gtest/gtest.h>

#include <string>

namespace taliro {
namespace {

// Lets the rows give civil dates where PlanRule wants day numbers.
PlanDay D(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day).DayNumber();
}

// The fields not set here keep PlanRule's defaults; the daily and weekly rows rely on that, as
// they add no end and no weekend clause.
PlanRule Rule(PlanEvery every, int interval, PlanDay first) {
  PlanRule r;
  r.every = every;
  r.interval = interval;
  r.first = first;
  return r;
}

// The first day stays 1 January whatever day is asked for, so the number in the words has to come
// from r.day: OnDay(5) says 5, not 1.
PlanRule OnDay(int day, int interval = 1) {
  PlanRule r = Rule(PlanEvery::Month, interval, D(2026, 1, 1));
  r.day = day;
  return r;
}

// nth counts from 1 and -1 means the last; weekdays run from 1, Monday, to 7, Sunday. A fifth
// weekday gets no words. The first day lies in March, which is where the yearly row gets its
// month.
PlanRule Nth(int nth, int weekday, PlanEvery every = PlanEvery::Month) {
  PlanRule r = Rule(every, 1, D(2026, 3, 1));
  r.monthDay = PlanMonthDay::NthWeekday;
  r.nth = nth;
  r.weekday = weekday;
  return r;
}

// Takes the rule by value, so a shared rule such as yearly can be varied in one row and used
// unchanged in another.
template <class Change>
PlanRule With(PlanRule r, Change change) {
  change(r);
  return r;
}

// The ordinal ending follows the last digit except in the teens: 17 takes -о but 27 takes -мо. The
// ordinal before a weekday agrees with its gender, and "в" becomes "във" before "вт". A weekly
// rule takes its weekday from the first day: 5 January 2026 is a Monday. A yearly day 31 in April
// is said as the last day, while 29 February keeps its number.
TEST(PlanRuleWords, SayTheRule) {
  // The day stays 1 here, so the row shows that LastDay outweighs it.
  const PlanRule lastDay = With(OnDay(1), [](PlanRule& r) { r.monthDay = PlanMonthDay::LastDay; });
  const PlanRule yearly =
      With(Rule(PlanEvery::Year, 1, D(2026, 3, 5)), [](PlanRule& r) { r.day = 5; });
  const struct {
    PlanRule rule;
    std::string words;
  } cases[] = {
      {OnDay(5), "всеки месец на 5-о число"},
      {OnDay(1), "всеки месец на 1-во число"},
      {OnDay(2), "всеки месец на 2-ро число"},
      {OnDay(3), "всеки месец на 3-то число"},
      {OnDay(4), "всеки месец на 4-то число"},
      {OnDay(7), "всеки месец на 7-мо число"},
      {OnDay(8), "всеки месец на 8-мо число"},
      {OnDay(11), "всеки месец на 11-о число"},
      {OnDay(12), "всеки месец на 12-о число"},
      {OnDay(17), "всеки месец на 17-о число"},
      {OnDay(20), "всеки месец на 20-о число"},
      {OnDay(21), "всеки месец на 21-во число"},
      {OnDay(22), "всеки месец на 22-ро число"},
      {OnDay(23), "всеки месец на 23-то число"},
      {OnDay(27), "всеки месец на 27-мо число"},
      {OnDay(31, 2), "всеки 2 месеца на 31-во число"},
      {lastDay, "всеки месец в последния ден"},
      {Nth(2, 2), "всеки месец във втория вторник"},
      {Nth(-1, 5), "всеки месец в последния петък"},
      {Nth(2, 3), "всеки месец във втората сряда"},
      {Nth(4, 7), "всеки месец в четвъртата неделя"},
      {Nth(1, 6), "всеки месец в първата събота"},
      {Nth(-1, 1, PlanEvery::Year), "всяка година в последния понеделник на март"},
      {Rule(PlanEvery::Week, 1, D(2026, 1, 5)), "всяка седмица в понеделник"},
      {Rule(PlanEvery::Week, 2, D(2026, 1, 6)), "всеки 2 седмици във вторник"},
      {Rule(PlanEvery::Day, 1, D(2026, 1, 6)), "всеки ден"},
      {Rule(PlanEvery::Day, 3, D(2026, 1, 6)), "всеки 3 дни"},
      {yearly, "всяка година на 5 март"},
      {With(yearly, [](PlanRule& r) { r.interval = 2; }), "всеки 2 години на 5 март"},
      {With(Rule(PlanEvery::Year, 1, D(2024, 2, 29)), [](PlanRule& r) { r.day = 29; }),
       "всяка година на 29 февруари"},
      {With(Rule(PlanEvery::Year, 1, D(2026, 4, 30)), [](PlanRule& r) { r.day = 31; }),
       "всяка година в последния ден на април"},
      {With(OnDay(5),
            [](PlanRule& r) {
              // The weekend clause is said before the end clause, and the end date is written day
              // first.
              r.weekend = PlanWeekend::Before;
              r.end = PlanEnd::OnDate;
              r.until = D(2026, 12, 31);
            }),
       "всеки месец на 5-о число; ако е почивен ден — петъкът преди; до 31-12-2026"},
      {With(OnDay(5),
            [](PlanRule& r) {
              r.weekend = PlanWeekend::After;
              r.end = PlanEnd::AfterTimes;
              r.times = 6;
            }),
       "всеки месец на 5-о число; ако е почивен ден — понеделникът след; 6 пъти"},
      {With(OnDay(5),
            [](PlanRule& r) {
              // A single time needs the singular "път", where six take "пъти".
              r.end = PlanEnd::AfterTimes;
              r.times = 1;
            }),
       "всеки месец на 5-о число; 1 път"},
      {OnDay(32), ""},
      {Nth(5, 1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanRuleWords(c.rule), c.words) << c.words;
}

}  // namespace
}  // namespace taliro
