/*
 * Turns a recurrence rule into the calendar days it falls on, and finds a plan's templates and
 * budgets by linear search. The field checks come first, and the month arithmetic relies on the
 * ranges they have tested. Daily and weekly rules then step in days, monthly and yearly ones in
 * month numbers, and both jump straight to the first step near the asked range. End conditions act
 * on the days as the rule gives them; the weekend shift comes last. Nothing is kept between calls.
 */
#include "model/plan.h"

#include <algorithm>

#include "model/translate.h"

namespace taliro {

const PlanTemplate* Plan::FindTemplate(int32_t id) const {
  // The result points into the vector, so adding or removing templates can leave it dangling.
  for (const PlanTemplate& t : templates)
    if (t.id == id) return &t;
  return nullptr;
}

const Budget* Plan::FindBudget(int32_t categoryId, bool income) const {
  // Income is part of the key: one category can have an income budget and an expense budget side
  // by side.
  for (const Budget& b : budgets)
    if (b.categoryId == categoryId && b.income == income) return &b;
  return nullptr;
}

namespace {

// PlanDay 0 counted from 1 January 1970.
constexpr int64_t kEpochOffset = 25569;
// 1 January 100 and 31 December 9999: the days a document's dates can hold.
constexpr PlanDay kFirstDay = -657434;
constexpr PlanDay kLastDay = 2958465;
// The message in FieldProblem spells this limit out, so the two must change together.
constexpr int kLargestInterval = 999;

PlanDay DayOf(int64_t year, int month, int day) {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
         kEpochOffset;
}

// A month as one number: year * 12 + (month - 1).
int64_t MonthIndexOf(PlanDay d) {
  int64_t y = 0;
  unsigned m = 0, dd = 0;
  CivilFromDays(d - kEpochOffset, y, m, dd);
  return y * 12 + static_cast<int64_t>(m) - 1;
}

// Plain division rounds toward zero; this rounds down, so -1 by 12 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

int PlanWeekday(PlanDay d) {
  // Day 0 was a Saturday.
  return static_cast<int>(((d + 5) % 7 + 7) % 7) + 1;
}

namespace {

int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[month - 1];
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 29 : 28;
}

// The day of the month (year * 12 + month - 1) the rule falls on, before the weekend rule.
PlanDay DayInMonth(const PlanRule& rule, int64_t monthIndex) {
  const int64_t year = FloorDiv(monthIndex, 12);
  const int month = static_cast<int>(monthIndex - year * 12) + 1;
  const int length = DaysInMonth(year, month);
  switch (rule.monthDay) {
    // The cut starts from rule.day each month, so 31 gives 28 February 2023 and then 31 March
    // again.
    case PlanMonthDay::OnDay: return DayOf(year, month, std::min(rule.day, length));
    case PlanMonthDay::LastDay: return DayOf(year, month, length);
    case PlanMonthDay::NthWeekday:
      if (rule.nth == -1) {
        const PlanDay last = DayOf(year, month, length);
        // Steps back from the month's end: if that is a Wednesday (3) and a Friday (5) is wanted,
        // (3 - 5 + 7) % 7 = 5 days back.
        return last - (PlanWeekday(last) - rule.weekday + 7) % 7;
      } else {
        const PlanDay first = DayOf(year, month, 1);
        // In a month starting on Wednesday, the second Monday is 5 + 7 days after the 1st, the
        // 13th. With nth at most 4 the result is the 28th at the latest, so it fits every month.
        return first + (rule.weekday - PlanWeekday(first) + 7) % 7 + 7 * (rule.nth - 1);
      }
  }
  return DayOf(year, month, 1);
}

PlanDay AfterWeekendRule(PlanWeekend weekend, PlanDay d) {
  const int wd = PlanWeekday(d);
  if (wd < 6 || weekend == PlanWeekend::Keep) return d;
  if (weekend == PlanWeekend::Before) return d - (wd - 5);
  return d + (8 - wd);
}

bool MonthlyKind(PlanEvery every) { return every == PlanEvery::Month || every == PlanEvery::Year; }

// The problems a rule's fields show by themselves, without computing a day.
const char* FieldProblem(const PlanRule& rule) {
  if (rule.every != PlanEvery::Day && rule.every != PlanEvery::Week && !MonthlyKind(rule.every))
    return QT_TRANSLATE_NOOP("Plan", "Непознат вид на повторението.");
  if (rule.interval < 1 || rule.interval > kLargestInterval)
    return QT_TRANSLATE_NOOP("Plan",
                             "Повторението трябва да е през 1 до 999 дни, седмици, "
                             "месеца или години.");
  if (rule.first < kFirstDay || rule.first > kLastDay)
    return QT_TRANSLATE_NOOP("Plan", "Началната дата е извън годините от 100 до 9999.");
  // These fields are tested only for the kinds that read them: a weekly rule passes with day = 0.
  if (MonthlyKind(rule.every)) {
    switch (rule.monthDay) {
      case PlanMonthDay::OnDay:
        if (rule.day < 1 || rule.day > 31)
          return QT_TRANSLATE_NOOP("Plan", "Денят от месеца трябва да е от 1 до 31.");
        break;
      case PlanMonthDay::LastDay: break;
      case PlanMonthDay::NthWeekday:
        if ((rule.nth < 1 || rule.nth > 4) && rule.nth != -1)
          return QT_TRANSLATE_NOOP("Plan",
                                   "Поредният ден от седмицата трябва да е първи, втори, "
                                   "трети, четвърти или последен.");
        if (rule.weekday < 1 || rule.weekday > 7)
          return QT_TRANSLATE_NOOP("Plan",
                                   "Денят от седмицата трябва да е от понеделник до неделя.");
        break;
      default: return QT_TRANSLATE_NOOP("Plan", "Непознат вид на повторението.");
    }
  }
  if (rule.weekend != PlanWeekend::Keep && rule.weekend != PlanWeekend::Before &&
      rule.weekend != PlanWeekend::After)
    return QT_TRANSLATE_NOOP("Plan", "Непознато правило за почивните дни.");
  switch (rule.end) {
    case PlanEnd::Never: break;
    case PlanEnd::AfterTimes:
      if (rule.times < 1)
        return QT_TRANSLATE_NOOP("Plan", "Броят на повторенията трябва да е поне 1.");
      break;
    case PlanEnd::OnDate:
      if (rule.until < rule.first)
        return QT_TRANSLATE_NOOP("Plan", "Крайната дата е преди началната.");
      break;
    default: return QT_TRANSLATE_NOOP("Plan", "Непознат край на повторението.");
  }
  return nullptr;
}

}  // namespace

std::vector<PlanDay> PlanOccurrences(const PlanRule& rule, PlanDay from, PlanDay to) {
  std::vector<PlanDay> days;
  if (FieldProblem(rule) != nullptr) return days;
  // Clamping before the 2 is subtracted and added below keeps extreme arguments from overflowing.
  from = std::max(from, kFirstDay);
  to = std::min(to, kLastDay);
  if (from > to) return days;
  // The weekend rule moves a day by two at most: the unmoved days looked at are these.
  const PlanDay low = std::max(from - 2, rule.first);
  PlanDay high = to + 2;
  if (rule.end == PlanEnd::OnDate) high = std::min(high, rule.until);
  if (low > high) return days;
  const int64_t times =
      rule.end == PlanEnd::AfterTimes ? static_cast<int64_t>(rule.times) : INT64_MAX;

  // Comparing with the last day alone is enough, since moved days never go backwards. A merged day
  // still uses up a repetition: a daily rule of 3 times from a Friday, with Before, gives just
  // that Friday.
  const auto add = [&](PlanDay unmoved) {
    const PlanDay d = AfterWeekendRule(rule.weekend, unmoved);
    // Two days moved onto one (a daily rule's Saturday and Sunday) are one occurrence.
    if (d >= from && d <= to && (days.empty() || days.back() != d)) days.push_back(d);
  };

  if (!MonthlyKind(rule.every)) {
    const int64_t step = rule.every == PlanEvery::Week ? 7 * int64_t{rule.interval} : rule.interval;
    // Jumps to the first step not before low: with first = 100, step 10 and low = 133, k starts at
    // 4, day 140. As k counts from the rule's start, the times limit holds without visiting
    // earlier days.
    for (int64_t k = std::max<int64_t>(0, CeilDiv(low - rule.first, step)); k < times; ++k) {
      const PlanDay unmoved = rule.first + k * step;
      if (unmoved > high) break;
      add(unmoved);
    }
    return days;
  }

  const int64_t step = rule.every == PlanEvery::Year ? 12 * int64_t{rule.interval} : rule.interval;
  const int64_t firstMonth = MonthIndexOf(rule.first);
  // The first month's day may come before `first`: then it is no occurrence and not counted.
  const int64_t skipped = DayInMonth(rule, firstMonth) < rule.first ? 1 : 0;
  const int64_t lastMonth = MonthIndexOf(kLastDay);
  // With day 15 and first on 20 January, k = 0 is skipped, so for times = 1 the loop still reaches
  // k = 1, 15 February, and stops at k = 2.
  for (int64_t k = std::max<int64_t>(0, CeilDiv(MonthIndexOf(low) - firstMonth, step));
       k - skipped < times; ++k) {
    const int64_t month = firstMonth + k * step;
    // Needed besides the test on high, which can reach two days into the year 10000.
    if (month > lastMonth) break;
    const PlanDay unmoved = DayInMonth(rule, month);
    if (unmoved > high) break;
    // The starting month is that of low, but its day may fall earlier.
    if (unmoved < low) continue;
    add(unmoved);
  }
  return days;
}

std::string PlanRuleProblem(const PlanRule& rule) {
  if (const char* problem = FieldProblem(rule)) return Tr("Plan", problem);
  // Only an end date can come before the first day the rule falls on.
  PlanDay firstUnmoved = rule.first;
  if (MonthlyKind(rule.every)) {
    const int64_t month = MonthIndexOf(rule.first);
    firstUnmoved = DayInMonth(rule, month);
    if (firstUnmoved < rule.first) {
      const int64_t step =
          rule.every == PlanEvery::Year ? 12 * int64_t{rule.interval} : rule.interval;
      // The day after kLastDay stands for no day at all and makes the test below report the rule.
      // Otherwise one step on is enough, as a later month cannot fall before first.
      firstUnmoved =
          month + step > MonthIndexOf(kLastDay) ? kLastDay + 1 : DayInMonth(rule, month + step);
    }
  }
  if (firstUnmoved > kLastDay || (rule.end == PlanEnd::OnDate && firstUnmoved > rule.until))
    return Tr("Plan", "Правилото не дава нито една дата.");
  return {};
}

}  // namespace taliro
