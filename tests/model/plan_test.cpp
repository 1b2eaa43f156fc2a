/*
 * Checks the days a recurrence rule yields inside a window, and the message given for a rule that
 * cannot work, against dates and texts written by hand. Small builders make a rule and others wrap
 * it by value, so a case reads as one expression, such as an end and a weekend move put around a
 * monthly rule. The tables then go through PlanOccurrences or PlanRuleProblem, with the case's
 * name printed on failure. A separate test cuts one long window into short ones and expects the
 * same days in the same order.
 */
#include "model/plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace taliro {
namespace {

PlanDay D(int year, int month, int day) {
  return DateTime::FromCivil(year, month, day).DayNumber();
}

// The day may lie beyond a month's length: with 31 the tests expect 29 February and 30 April 2024,
// then 31 May, so a shortened day must not carry over to the next month.
PlanRule Monthly(PlanDay first, int day) {
  PlanRule r;
  r.every = PlanEvery::Month;
  r.monthDay = PlanMonthDay::OnDay;
  r.day = day;
  r.first = first;
  return r;
}

PlanRule Every(PlanEvery every, int interval, PlanDay first) {
  PlanRule r;
  r.every = every;
  r.interval = interval;
  r.first = first;
  return r;
}

// nth is 1 to 4, or -1 for the last one, and weekday runs from 1 for Monday to 7 for Sunday. The
// day given to Monthly is only a filler here. Values out of range pass through unchecked, which
// the table of problems relies on.
PlanRule Nth(PlanDay first, int nth, int weekday) {
  PlanRule r = Monthly(first, 1);
  r.monthDay = PlanMonthDay::NthWeekday;
  r.nth = nth;
  r.weekday = weekday;
  return r;
}

PlanRule WithWeekend(PlanRule r, PlanWeekend w) {
  r.weekend = w;
  return r;
}

// times counts from the rule's first occurrence, not from the window's start: a weekly rule from 1
// January 2024 with 10 times ends on 4 March, so a window from 1 February gets only the last five.
PlanRule EndingAfter(PlanRule r, int times) {
  r.end = PlanEnd::AfterTimes;
  r.times = times;
  return r;
}

// until is inclusive and is compared with the day before a weekend move: 31 January 2026 is a
// Saturday, and with until on that day the occurrence still counts and lands on Monday 2 February.
PlanRule EndingOn(PlanRule r, PlanDay until) {
  r.end = PlanEnd::OnDate;
  r.until = until;
  return r;
}

PlanRule LastDay(PlanDay first) {
  PlanRule r = Monthly(first, 1);
  r.monthDay = PlanMonthDay::LastDay;
  return r;
}

struct OccurrenceCase {
  const char* name;
  PlanRule rule;
  PlanDay from;
  PlanDay to;
  std::vector<PlanDay> expected;
};

// The day a weekend move lands on decides the window: 1 February 2026 is a Sunday, so the Friday
// rule gives 30 January, earlier than first itself. Days that land together count once: Saturday 3
// and Sunday 4 January both move to Friday 2, which is listed a single time.
TEST(PlanOccurrences, FallOnTheHandWrittenDays) {
  const OccurrenceCase cases[] = {
      {"31 is each month's end, 2024 leap",
       Monthly(D(2024, 1, 31), 31),
       D(2024, 1, 1),
       D(2024, 5, 31),
       {D(2024, 1, 31), D(2024, 2, 29), D(2024, 3, 31), D(2024, 4, 30), D(2024, 5, 31)}},
      {"2100 is no leap year",
       Monthly(D(2100, 1, 30), 30),
       D(2100, 1, 1),
       D(2100, 3, 31),
       {D(2100, 1, 30), D(2100, 2, 28), D(2100, 3, 30)}},
      {"the last day, 2000 leap",
       LastDay(D(2000, 1, 15)),
       D(1999, 1, 1),
       D(2000, 3, 31),
       {D(2000, 1, 31), D(2000, 2, 29), D(2000, 3, 31)}},
      {"29 February yearly",
       [] {
         PlanRule r = Every(PlanEvery::Year, 1, D(2000, 2, 29));
         r.day = 29;
         return r;
       }(),
       D(2000, 1, 1),
       D(2004, 12, 31),
       {D(2000, 2, 29), D(2001, 2, 28), D(2002, 2, 28), D(2003, 2, 28), D(2004, 2, 29)}},
      {"every 4 years over 2100",
       [] {
         // 2100 is no leap year, so the four-year step meets a February of 28 days; 2104 must
         // return to the 29th, taken from the rule's day and not from the shortened date before
         // it.
         PlanRule r = Every(PlanEvery::Year, 4, D(2096, 2, 29));
         r.day = 29;
         return r;
       }(),
       D(2090, 1, 1),
       D(2105, 1, 1),
       {D(2096, 2, 29), D(2100, 2, 28), D(2104, 2, 29)}},
      {"5 March yearly",
       [] {
         PlanRule r = Every(PlanEvery::Year, 1, D(2026, 3, 5));
         r.day = 5;
         return r;
       }(),
       D(2026, 1, 1),
       D(2027, 12, 31),
       {D(2026, 3, 5), D(2027, 3, 5)}},
      {"the second Tuesday",
       Nth(D(2026, 1, 1), 2, 2),
       D(2026, 1, 1),
       D(2026, 3, 31),
       {D(2026, 1, 13), D(2026, 2, 10), D(2026, 3, 10)}},
      {"the last Friday",
       Nth(D(2026, 1, 1), -1, 5),
       D(2026, 1, 1),
       D(2026, 3, 31),
       {D(2026, 1, 30), D(2026, 2, 27), D(2026, 3, 27)}},
      {"the last Sunday on the month's last day",
       Nth(D(2026, 5, 1), -1, 7),
       D(2026, 5, 1),
       D(2026, 6, 30),
       {D(2026, 5, 31), D(2026, 6, 28)}},
      {"the fourth Monday",
       Nth(D(2026, 6, 1), 4, 1),
       D(2026, 6, 1),
       D(2026, 6, 30),
       {D(2026, 6, 22)}},
      {"the Friday before, across the month's end and before first",
       WithWeekend(Monthly(D(2026, 2, 1), 1), PlanWeekend::Before),
       D(2026, 1, 1),
       D(2026, 4, 30),
       {D(2026, 1, 30), D(2026, 2, 27), D(2026, 4, 1)}},
      {"the Monday after, across the month's end",
       WithWeekend(Monthly(D(2026, 1, 31), 31), PlanWeekend::After),
       D(2026, 1, 1),
       D(2026, 3, 31),
       {D(2026, 2, 2), D(2026, 3, 2), D(2026, 3, 31)}},
      {"a daily rule's weekend is one Friday",
       WithWeekend(Every(PlanEvery::Day, 1, D(2026, 1, 1)), PlanWeekend::Before),
       D(2026, 1, 1),
       D(2026, 1, 5),
       {D(2026, 1, 1), D(2026, 1, 2), D(2026, 1, 5)}},
      {"every 3 days over 29 February",
       Every(PlanEvery::Day, 3, D(2024, 2, 27)),
       D(2024, 2, 1),
       D(2024, 3, 5),
       {D(2024, 2, 27), D(2024, 3, 1), D(2024, 3, 4)}},
      {"every 2 weeks",
       Every(PlanEvery::Week, 2, D(2024, 1, 1)),
       D(2024, 1, 1),
       D(2024, 2, 1),
       {D(2024, 1, 1), D(2024, 1, 15), D(2024, 1, 29)}},
      {"every 2 months on the 31st",
       [] {
         PlanRule r = Monthly(D(2024, 1, 31), 31);
         r.interval = 2;
         return r;
       }(),
       D(2024, 1, 1),
       D(2024, 9, 1),
       {D(2024, 1, 31), D(2024, 3, 31), D(2024, 5, 31), D(2024, 7, 31)}},
      {"the first month's day before first is not counted",
       EndingAfter(Monthly(D(2026, 1, 10), 5), 3),
       D(2025, 1, 1),
       D(2027, 1, 1),
       {D(2026, 2, 5), D(2026, 3, 5), D(2026, 4, 5)}},
      {"an end on a date is inclusive",
       EndingOn(Monthly(D(2026, 1, 5), 5), D(2026, 3, 5)),
       D(2026, 1, 1),
       D(2026, 12, 31),
       {D(2026, 1, 5), D(2026, 2, 5), D(2026, 3, 5)}},
      {"the end concerns the day before the weekend rule",
       WithWeekend(EndingOn(Monthly(D(2026, 1, 31), 31), D(2026, 1, 31)), PlanWeekend::After),
       D(2026, 1, 1),
       D(2026, 12, 31),
       {D(2026, 2, 2)}},
      {"from in the middle counts from first",
       EndingAfter(Every(PlanEvery::Week, 1, D(2024, 1, 1)), 10),
       D(2024, 2, 1),
       D(2024, 12, 31),
       {D(2024, 2, 5), D(2024, 2, 12), D(2024, 2, 19), D(2024, 2, 26), D(2024, 3, 4)}},
      {"from in the middle of a counted monthly series",
       EndingAfter(Monthly(D(2020, 1, 10), 5), 24),
       D(2021, 11, 1),
       D(2030, 1, 1),
       {D(2021, 11, 5), D(2021, 12, 5), D(2022, 1, 5)}},
      {"a daily rule from 1900 jumps to from",
       Every(PlanEvery::Day, 1, D(1900, 1, 1)),
       D(2026, 1, 1),
       D(2026, 1, 3),
       {D(2026, 1, 1), D(2026, 1, 2), D(2026, 1, 3)}},
      {"a window after the end",
       EndingAfter(Monthly(D(2026, 1, 5), 5), 2),
       D(2026, 3, 1),
       D(2027, 1, 1),
       {}},
      {"a rule with a problem falls on no day",
       Every(PlanEvery::Day, 0, D(2026, 1, 1)),
       D(2026, 1, 1),
       D(2026, 1, 3),
       {}},
  };
  for (const OccurrenceCase& c : cases)
    EXPECT_EQ(PlanOccurrences(c.rule, c.from, c.to), c.expected) << c.name;
}

TEST(PlanOccurrences, WindowsAddUpToTheWholeSeries) {
  // A daily rule's moved weekend meets a window's edge: each day is in exactly one window.
  const PlanRule rule = WithWeekend(Every(PlanEvery::Day, 1, D(2026, 1, 1)), PlanWeekend::After);
  const std::vector<PlanDay> whole = PlanOccurrences(rule, D(2026, 1, 1), D(2026, 3, 31));
  std::vector<PlanDay> pieces;
  // Both ends belong to a window, so five days need from + 4, and the next window starts on the
  // day after. The 90 days to 31 March make exactly 18 windows, so none reaches past the whole.
  for (PlanDay from = D(2026, 1, 1); from <= D(2026, 3, 31); from += 5) {
    // Saturday 24 and Sunday 25 January end one window but move to Monday 26, which starts the
    // next: the earlier window must not give that Monday, and the later one must give it once.
    const std::vector<PlanDay> piece = PlanOccurrences(rule, from, from + 4);
    pieces.insert(pieces.end(), piece.begin(), piece.end());
  }
  EXPECT_EQ(pieces, whole);
  for (PlanDay d : whole) EXPECT_LT(PlanWeekday(d), 6);
}

TEST(PlanRuleProblem, NamesWhatIsWrong) {
  const PlanDay first = D(2026, 1, 10);
  PlanRule fine = Monthly(first, 31);
  struct Case {
    const char* name;
    PlanRule rule;
    std::string problem;
  };
  const auto with = [&](auto change) {
    PlanRule r = fine;
    change(r);
    return r;
  };
  const std::string interval =
      "Повторението трябва да е през 1 до 999 дни, седмици, месеца или години.";
  // The last two cases turn on whether an occurrence fits between first and until. From 10 January
  // with day 5 the first would be 5 February, past the end on 20 January, so there is no date;
  // with day 10 and the end on 10 January there is one, which is enough.
  const Case cases[] = {
      {"day 31 as it is", fine, ""},
      {"a weekly rule ignores the month's day", with([](PlanRule& r) {
         // A weekly rule does not use the day of the month, so 99 must not be reported, while 32
         // is for a monthly rule.
         r.every = PlanEvery::Week;
         r.day = 99;
       }),
       ""},
      {"interval 0", with([](PlanRule& r) { r.interval = 0; }), interval},
      {"interval 1000", with([](PlanRule& r) { r.interval = 1000; }), interval},
      {"day 0", with([](PlanRule& r) { r.day = 0; }), "Денят от месеца трябва да е от 1 до 31."},
      {"day 32", with([](PlanRule& r) { r.day = 32; }), "Денят от месеца трябва да е от 1 до 31."},
      {"nth 5", Nth(first, 5, 1),
       "Поредният ден от седмицата трябва да е първи, втори, трети, четвърти или последен."},
      {"nth 0", Nth(first, 0, 1),
       "Поредният ден от седмицата трябва да е първи, втори, трети, четвърти или последен."},
      {"weekday 8", Nth(first, -1, 8), "Денят от седмицата трябва да е от понеделник до неделя."},
      {"times 0", EndingAfter(fine, 0), "Броят на повторенията трябва да е поне 1."},
      {"an end before first", EndingOn(fine, first - 1), "Крайната дата е преди началната."},
      {"an end on first that the rule misses", EndingOn(Monthly(first, 5), D(2026, 1, 20)),
       "Правилото не дава нито една дата."},
      {"an end on the first day", EndingOn(Monthly(first, 10), first), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlanRuleProblem(c.rule), c.problem) << c.name;
}

}  // namespace
}  // namespace taliro
