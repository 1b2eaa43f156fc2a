/*
 * Puts a plan's rule into a translated phrase, such as "всеки месец на 5-о число". PlanRuleWords
 * has Unit word the repetition, Unit asks InMonth or InYear for the place in the month or year,
 * and the clauses for weekends and for the end are appended after that. An empty string from a
 * part that is out of range travels up, so the caller gets no words rather than half a sentence.
 * The tables hold whole phrases where endings or prepositions depend on the neighbouring word, and
 * they are translated at lookup, not where they are defined.
 */
#include "plans/core/plan_words.h"

#include "model/date_time.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// Has to equal the context spelled out in each QT_TRANSLATE_NOOP below. The macro only marks a
// text for extraction; the lookup finds its translation by this scope and the text, so a differing
// scope would leave the phrase untranslated.
constexpr const char* kScope = "PlanWords";

// The day of the month as the ordinal of "число" (neuter), each its own text: the endings
// differ by language, not by rule.
constexpr const char* kDayOrdinals[31] = {
    QT_TRANSLATE_NOOP("PlanWords", "1-во"),  QT_TRANSLATE_NOOP("PlanWords", "2-ро"),
    QT_TRANSLATE_NOOP("PlanWords", "3-то"),  QT_TRANSLATE_NOOP("PlanWords", "4-то"),
    QT_TRANSLATE_NOOP("PlanWords", "5-о"),   QT_TRANSLATE_NOOP("PlanWords", "6-о"),
    QT_TRANSLATE_NOOP("PlanWords", "7-мо"),  QT_TRANSLATE_NOOP("PlanWords", "8-мо"),
    QT_TRANSLATE_NOOP("PlanWords", "9-о"),   QT_TRANSLATE_NOOP("PlanWords", "10-о"),
    QT_TRANSLATE_NOOP("PlanWords", "11-о"),  QT_TRANSLATE_NOOP("PlanWords", "12-о"),
    QT_TRANSLATE_NOOP("PlanWords", "13-о"),  QT_TRANSLATE_NOOP("PlanWords", "14-о"),
    QT_TRANSLATE_NOOP("PlanWords", "15-о"),  QT_TRANSLATE_NOOP("PlanWords", "16-о"),
    QT_TRANSLATE_NOOP("PlanWords", "17-о"),  QT_TRANSLATE_NOOP("PlanWords", "18-о"),
    QT_TRANSLATE_NOOP("PlanWords", "19-о"),  QT_TRANSLATE_NOOP("PlanWords", "20-о"),
    QT_TRANSLATE_NOOP("PlanWords", "21-во"), QT_TRANSLATE_NOOP("PlanWords", "22-ро"),
    QT_TRANSLATE_NOOP("PlanWords", "23-то"), QT_TRANSLATE_NOOP("PlanWords", "24-то"),
    QT_TRANSLATE_NOOP("PlanWords", "25-о"),  QT_TRANSLATE_NOOP("PlanWords", "26-о"),
    QT_TRANSLATE_NOOP("PlanWords", "27-мо"), QT_TRANSLATE_NOOP("PlanWords", "28-мо"),
    QT_TRANSLATE_NOOP("PlanWords", "29-о"),  QT_TRANSLATE_NOOP("PlanWords", "30-о"),
    QT_TRANSLATE_NOOP("PlanWords", "31-во"),
};

// January is at index 0, while callers count months from 1; PlanMonthName checks the range and
// subtracts one.
constexpr const char* kMonths[12] = {
    QT_TRANSLATE_NOOP("PlanWords", "януари"),    QT_TRANSLATE_NOOP("PlanWords", "февруари"),
    QT_TRANSLATE_NOOP("PlanWords", "март"),      QT_TRANSLATE_NOOP("PlanWords", "април"),
    QT_TRANSLATE_NOOP("PlanWords", "май"),       QT_TRANSLATE_NOOP("PlanWords", "юни"),
    QT_TRANSLATE_NOOP("PlanWords", "юли"),       QT_TRANSLATE_NOOP("PlanWords", "август"),
    QT_TRANSLATE_NOOP("PlanWords", "септември"), QT_TRANSLATE_NOOP("PlanWords", "октомври"),
    QT_TRANSLATE_NOOP("PlanWords", "ноември"),   QT_TRANSLATE_NOOP("PlanWords", "декември"),
};

// "в понеделник": the preposition goes with the word after it, so each is one text.
constexpr const char* kOnWeekday[7] = {
    QT_TRANSLATE_NOOP("PlanWords", "в понеделник"), QT_TRANSLATE_NOOP("PlanWords", "във вторник"),
    QT_TRANSLATE_NOOP("PlanWords", "в сряда"),      QT_TRANSLATE_NOOP("PlanWords", "в четвъртък"),
    QT_TRANSLATE_NOOP("PlanWords", "в петък"),      QT_TRANSLATE_NOOP("PlanWords", "в събота"),
    QT_TRANSLATE_NOOP("PlanWords", "в неделя"),
};

// The nth weekday: the ordinal takes the weekday's gender and the preposition the ordinal's
// first letter, so each pair is one text. Rows: 1st..4th, last.
constexpr const char* kOnNthWeekday[5][7] = {
    {QT_TRANSLATE_NOOP("PlanWords", "в първия понеделник"),
     QT_TRANSLATE_NOOP("PlanWords", "в първия вторник"),
     QT_TRANSLATE_NOOP("PlanWords", "в първата сряда"),
     QT_TRANSLATE_NOOP("PlanWords", "в първия четвъртък"),
     QT_TRANSLATE_NOOP("PlanWords", "в първия петък"),
     QT_TRANSLATE_NOOP("PlanWords", "в първата събота"),
     QT_TRANSLATE_NOOP("PlanWords", "в първата неделя")},
    {QT_TRANSLATE_NOOP("PlanWords", "във втория понеделник"),
     QT_TRANSLATE_NOOP("PlanWords", "във втория вторник"),
     QT_TRANSLATE_NOOP("PlanWords", "във втората сряда"),
     QT_TRANSLATE_NOOP("PlanWords", "във втория четвъртък"),
     QT_TRANSLATE_NOOP("PlanWords", "във втория петък"),
     QT_TRANSLATE_NOOP("PlanWords", "във втората събота"),
     QT_TRANSLATE_NOOP("PlanWords", "във втората неделя")},
    {QT_TRANSLATE_NOOP("PlanWords", "в третия понеделник"),
     QT_TRANSLATE_NOOP("PlanWords", "в третия вторник"),
     QT_TRANSLATE_NOOP("PlanWords", "в третата сряда"),
     QT_TRANSLATE_NOOP("PlanWords", "в третия четвъртък"),
     QT_TRANSLATE_NOOP("PlanWords", "в третия петък"),
     QT_TRANSLATE_NOOP("PlanWords", "в третата събота"),
     QT_TRANSLATE_NOOP("PlanWords", "в третата неделя")},
    {QT_TRANSLATE_NOOP("PlanWords", "в четвъртия понеделник"),
     QT_TRANSLATE_NOOP("PlanWords", "в четвъртия вторник"),
     QT_TRANSLATE_NOOP("PlanWords", "в четвъртата сряда"),
     QT_TRANSLATE_NOOP("PlanWords", "в четвъртия четвъртък"),
     QT_TRANSLATE_NOOP("PlanWords", "в четвъртия петък"),
     QT_TRANSLATE_NOOP("PlanWords", "в четвъртата събота"),
     QT_TRANSLATE_NOOP("PlanWords", "в четвъртата неделя")},
    {QT_TRANSLATE_NOOP("PlanWords", "в последния понеделник"),
     QT_TRANSLATE_NOOP("PlanWords", "в последния вторник"),
     QT_TRANSLATE_NOOP("PlanWords", "в последната сряда"),
     QT_TRANSLATE_NOOP("PlanWords", "в последния четвъртък"),
     QT_TRANSLATE_NOOP("PlanWords", "в последния петък"),
     QT_TRANSLATE_NOOP("PlanWords", "в последната събота"),
     QT_TRANSLATE_NOOP("PlanWords", "в последната неделя")},
};

// Plain digits, without grouping, ready to be put into a phrase.
std::string Number(int n) { return std::to_string(n); }

// Where in the month a monthly rule falls: "на 5-о число", "в последния ден", "във втория
// вторник"; empty when out of range.
std::string InMonth(const PlanRule& r) {
  switch (r.monthDay) {
    case PlanMonthDay::OnDay:
      if (r.day < 1 || r.day > 31) return {};
      // The ordinal is translated first and then set into the phrase: day 5 reads entry 4, "5-о",
      // and gives "на 5-о число".
      return WithArgs(Tr("PlanWords", "на %1 число"), {TrC(kScope, kDayOrdinals[r.day - 1])});
    case PlanMonthDay::LastDay: return Tr("PlanWords", "в последния ден");
    case PlanMonthDay::NthWeekday: {
      // nth counts from the month's start, 1 to 4, or is -1 for the last such weekday. Other
      // values, 0 and 5 among them, have no row in the table.
      if ((r.nth < 1 || r.nth > 4) && r.nth != -1) return {};
      if (r.weekday < 1 || r.weekday > 7) return {};
      // -1 goes to the last row, 4, and the others move down by one: nth 2 with weekday 2 reads
      // [1][1], "във втория вторник".
      const int row = r.nth == -1 ? 4 : r.nth - 1;
      return Tr(kScope, kOnNthWeekday[row][r.weekday - 1]);
    }
  }
  // Reached when monthDay matches none of the cases, since each of them returns.
  return {};
}

// The same in first's month of a yearly rule: "на 5 март", "в последния ден на февруари".
std::string InYear(const PlanRule& r) {
  // The month of a yearly rule is taken from first, so moving first into another month changes the
  // wording.
  const int month = DateTime(static_cast<double>(r.first), DateTime::kValid).Month();
  const std::string name = PlanMonthName(month);
  // Also keeps the index into kLongest below within its twelve entries.
  if (name.empty()) return {};
  switch (r.monthDay) {
    case PlanMonthDay::OnDay: {
      if (r.day < 1 || r.day > 31) return {};
      // February counts 29 days, so a rule for the 29th keeps its own day in the words whatever
      // the year.
      static constexpr int kLongest[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      // Day 31 with April is past 30 and reads "в последния ден на април"; day 30 reads "на 30
      // април".
      if (r.day > kLongest[month - 1])
        return WithArgs(Tr("PlanWords", "в последния ден на %1"), {name});
      return WithArgs(Tr("PlanWords", "на %1 %2"), {Number(r.day), name});
    }
    case PlanMonthDay::LastDay: return WithArgs(Tr("PlanWords", "в последния ден на %1"), {name});
    case PlanMonthDay::NthWeekday: {
      // InMonth checks nth and weekday and gives the first half, as in "в първия петък на март";
      // its empty answer is passed on.
      const std::string nth = InMonth(r);
      if (nth.empty()) return {};
      return WithArgs(Tr("PlanWords", "%1 на %2"), {nth, name});
    }
  }
  return {};
}

// Words the repetition and its place. An interval of 1 has phrases of its own because the noun
// changes with the number: "всеки ден", but "всеки 3 дни". The interval is not checked here;
// PlanRuleWords does that before calling.
std::string Unit(const PlanRule& r) {
  const std::string n = Number(r.interval);
  const bool one = r.interval == 1;
  switch (r.every) {
    case PlanEvery::Day:
      return one ? Tr("PlanWords", "всеки ден") : WithArgs(Tr("PlanWords", "всеки %1 дни"), {n});
    case PlanEvery::Week: {
      // The weekday of a weekly rule is that of first. The index below needs PlanWeekday to answer
      // 1 to 7 with Monday as 1, the order of the table: 3 reads "в сряда".
      const int wd = PlanWeekday(r.first);
      const std::string on = Tr(kScope, kOnWeekday[wd - 1]);
      return one ? WithArgs(Tr("PlanWords", "всяка седмица %1"), {on})
                 : WithArgs(Tr("PlanWords", "всеки %1 седмици %2"), {n, on});
    }
    case PlanEvery::Month: {
      const std::string in = InMonth(r);
      // Without a place in the month the phrase would break off after "всеки месец", so nothing is
      // said at all.
      if (in.empty()) return {};
      return one ? WithArgs(Tr("PlanWords", "всеки месец %1"), {in})
                 : WithArgs(Tr("PlanWords", "всеки %1 месеца %2"), {n, in});
    }
    case PlanEvery::Year: {
      // Here the place includes the month's name, as in "всяка година на 5 март".
      const std::string in = InYear(r);
      if (in.empty()) return {};
      return one ? WithArgs(Tr("PlanWords", "всяка година %1"), {in})
                 : WithArgs(Tr("PlanWords", "всеки %1 години %2"), {n, in});
    }
  }
  return {};
}

}  // namespace

std::string PlanDayOrdinal(int day) {
  // Keeps the index inside the 31 entries. The answer is the bare ordinal, "21-во" for 21, without
  // the noun that InMonth adds.
  if (day < 1 || day > 31) return {};
  return Tr(kScope, kDayOrdinals[day - 1]);
}

std::string PlanMonthName(int month) {
  // InYear relies on this empty answer to recognise a month it cannot word.
  if (month < 1 || month > 12) return {};
  return Tr(kScope, kMonths[month - 1]);
}

std::string PlanRuleWords(const PlanRule& rule) {
  // An interval of 0 or less has no wording, and Unit counts on this test.
  if (rule.interval < 1) return {};
  std::string words = Unit(rule);
  if (words.empty()) return words;
  // The clauses from here on bring their own "; ", so each can be left out without touching the
  // rest. A weekend setting other than these two adds nothing.
  if (rule.weekend == PlanWeekend::Before)
    words += Tr("PlanWords", "; ако е почивен ден — петъкът преди");
  else if (rule.weekend == PlanWeekend::After)
    words += Tr("PlanWords", "; ако е почивен ден — понеделникът след");
  // A rule that ends neither on a date nor after a count gets no closing clause. The count has a
  // singular of its own: 1 gives "; 1 път", 3 gives "; 3 пъти".
  if (rule.end == PlanEnd::OnDate)
    words += WithArgs(Tr("PlanWords", "; до %1"),
                      {FormatDate(DateTime(static_cast<double>(rule.until), DateTime::kValid))});
  else if (rule.end == PlanEnd::AfterTimes)
    words += rule.times == 1 ? Tr("PlanWords", "; 1 път")
                             : WithArgs(Tr("PlanWords", "; %1 пъти"), {Number(rule.times)});
  // Each second month on day 5, moved before a weekend and ending after 3 times, comes out as
  // "всеки 2 месеца на 5-о число; ако е почивен ден — петъкът преди; 3 пъти".
  return words;
}

}  // namespace taliro
