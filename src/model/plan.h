#pragma once
// What a document's plan holds: recurring operations (templates and their rules), budgets,
// and the occurrences already posted or skipped. Kept beside the document in a companion
// file, never in the document itself. Texts are Windows-1251 bytes, as the document's are.

#include <cstdint>
#include <string>
#include <vector>

#include "model/date_time.h"

namespace taliro {

enum class PlanEvery { Day, Week, Month, Year };
// Where a monthly (or yearly) occurrence falls in its month.
enum class PlanMonthDay {
  OnDay,       // `day`; 29-31 mean the month's last day when it is shorter
  LastDay,     // the month's last day
  NthWeekday,  // the `nth` (1-4, or -1 = last) `weekday` (1 = Monday .. 7 = Sunday)
};
enum class PlanWeekend { Keep, Before, After };  // as it is / the Friday before / the Monday after
enum class PlanEnd { Never, AfterTimes, OnDate };

// A day is a DateTime's DayNumber() (0 = 30 December 1899).
using PlanDay = int64_t;

struct PlanRule {
  PlanEvery every = PlanEvery::Month;
  int interval = 1;  // every N units, N >= 1
  PlanMonthDay monthDay = PlanMonthDay::OnDay;
  int day = 1;      // for OnDay: 1..31
  int nth = 1;      // for NthWeekday: 1..4 or -1
  int weekday = 1;  // for NthWeekday: 1..7
  PlanWeekend weekend = PlanWeekend::Keep;
  PlanDay first = 0;
  PlanEnd end = PlanEnd::Never;
  int times = 0;      // for AfterTimes
  PlanDay until = 0;  // for OnDate, inclusive

  friend bool operator==(const PlanRule&, const PlanRule&) = default;
};

struct PlannedPayment {
  double sum = 0.0;
  int32_t currencyId = 0;    // 0 = the base currency
  std::string currencyCode;  // kept so that a template still reads when the id is gone
  double rate = 0.0;         // 0 = EUR's fixed rate, or the document's averaged rate when posted
  bool paid = true;

  friend bool operator==(const PlannedPayment&, const PlannedPayment&) = default;
};

struct PlanTemplate {
  int32_t id = 0;
  std::string descr;
  int32_t type = 0;  // kIncome / kExpense
  int32_t categoryId = 0;
  std::string notes;
  std::vector<PlannedPayment> payments;
  PlanRule rule;
  bool autoPost = false;
  DateTime lastModified;

  friend bool operator==(const PlanTemplate&, const PlanTemplate&) = default;
};

enum class BudgetPeriod { Month, Year };

// One budget per (category, income): the category with its subcategories.
struct Budget {
  int32_t categoryId = 0;
  bool income = false;
  BudgetPeriod period = BudgetPeriod::Month;
  double amountBGL = 0.0;

  friend bool operator==(const Budget&, const Budget&) = default;
};

// An occurrence (template, day) dealt with: posted as the operations `operationIds`, or
// skipped (no operations). A posted record whose operations the document lacks counts as
// not posted: that is how a crash between the two writes, and an undone posting, come right.
struct PlanOccurrenceRecord {
  int32_t templateId = 0;
  PlanDay day = 0;
  bool skipped = false;
  std::vector<int32_t> operationIds;

  friend bool operator==(const PlanOccurrenceRecord&, const PlanOccurrenceRecord&) = default;
};

struct Plan {
  std::string documentName;  // the file name of the document it belongs to
  int32_t lastTemplateId = 0;
  std::vector<PlanTemplate> templates;
  std::vector<Budget> budgets;
  std::vector<PlanOccurrenceRecord> records;

  bool Empty() const { return templates.empty() && budgets.empty() && records.empty(); }
  const PlanTemplate* FindTemplate(int32_t id) const;
  const Budget* FindBudget(int32_t categoryId, bool income) const;

  friend bool operator==(const Plan&, const Plan&) = default;
};

// How a rule falls. Its days are counted from `first`:
// - Day: first, first + N, first + 2N ... days; Week: the same in weeks, so on first's weekday.
// - Month: in the months first.month + k*N, on `day` (29-31 are the month's last day when it is
//   shorter: "31" is every month's end), the last day, or the nth weekday (nth -1: the last).
//   Year: the same in first's month every N years (29 February is 28 February in common years).
// - A day of first's month before `first` is no occurrence and not counted.
// - The end (the `times` counted, the `until` day compared) concerns these days as the rule
//   gives them; the weekend rule then moves a Saturday or Sunday to the Friday before or the
//   Monday after, also across a month's end, before `first` or after `until`. Two days moved
//   onto one (a daily rule's weekend) are one occurrence.
// - Nothing falls outside 1 January 100 .. 31 December 9999.

// The days a rule falls on in [from, to] (after the weekend rule), in order, the end kept.
// Computed from the rule alone: no scan of the register, no walk over the days before `from`.
// A rule with a problem gives none.
std::vector<PlanDay> PlanOccurrences(const PlanRule& rule, PlanDay from, PlanDay to);

// Empty when the rule is sound; else why not (an interval below 1 or above 999, a day, nth or
// weekday out of range, times below 1, an end before the first day, a rule that never falls).
// The message is the interface text already translated (context "Plan"), UTF-8.
std::string PlanRuleProblem(const PlanRule& rule);

// 1 = Monday .. 7 = Sunday.
int PlanWeekday(PlanDay day);

}  // namespace taliro
