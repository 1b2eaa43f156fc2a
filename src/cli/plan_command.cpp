// taliro-cli plan add | remove | list | due | post: the document's recurring operations, kept
// in its companion FILE.plan. Posting goes through the same core as the window's "Запиши":
// the companion's records first, then the document, both written safely.
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "cli/plan_companion.h"
#include "cli/write_document.h"
#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/euro.h"
#include "model/plan.h"
#include "model/text_forms.h"
#include "plans/core/plan_posting.h"
#include "plans/core/plan_rules.h"
#include "plans/core/plan_words.h"
#include "storage/document_mark.h"
#include "storage/plan_file.h"
#include "view/core/filter_options.h"

namespace taliro::cli {
namespace {

// ReadAddRequest matches these names as text and passes over a name it has no branch for, so an
// option added here needs its branch there as well.
constexpr OptionSpec kAddOptions[] = {
    {"--descr", "ТЕКСТ", "краткото описание"},
    {"--type", "income|expense", "приход или разход"},
    {"--category", "НОМЕР", "номерът на категорията"},
    {"--notes", "ТЕКСТ", "забележка (по избор)"},
    {"--payment", "СУМА,КОД[,СТОЙНОСТ][,unpaid]",
     "едно плащане: сумата, валутата (BGL или код от документа), стойността в BGL (по избор: без "
     "нея EUR е по фиксирания курс 1.95583, друга валута по средния си курс в документа към деня "
     "на записването) и unpaid за неизплатено; може да се повтаря"},
    {"--every", "day|week|month|year", "през колко време: дни, седмици, месеци или години"},
    {"--interval", "N", "на всеки N дни, седмици, месеци или години (1 без опцията)"},
    {"--day", "ДЕН|last",
     "денят от месеца (29-31 са последният ден на по-кратък месец) или last за последния ден; "
     "без него и без --weekday денят на --from"},
    {"--weekday", "N,ДЕН", "N-тият ден от седмицата в месеца: N от 1 до 4 или last, ДЕН mon..sun"},
    {"--weekend", "keep|before|after",
     "събота и неделя: остават, стават петъкът преди тях или понеделникът след тях"},
    {"--from", "ДД-ММ-ГГГГ", "първата дата"},
    {"--times", "N", "край след N пъти (от 1 до 9999)"},
    {"--until", "ДД-ММ-ГГГГ", "край на тази дата (включително)"},
    {"--auto", "", "записва се, без да пита"},
};

constexpr OptionSpec kListOptions[] = {
    {"--json", "", "редовете като JSON"},
};

// UntilOption reads --until for both due and post, so the name must stay the same in the two
// tables.
constexpr OptionSpec kDueOptions[] = {
    {"--until", "ДД-ММ-ГГГГ", "до тази дата включително (без опцията: днес)"},
    {"--json", "", "редовете като JSON"},
};

constexpr OptionSpec kPostOptions[] = {
    {"--until", "ДД-ММ-ГГГГ", "до тази дата включително (без опцията: днес)"},
    {"--dry-run", "", "само извежда какво би записала, без да записва"},
};

// ---------------------------------------------------------------- the template's options

std::optional<double> ReadNumber(std::string_view text) {
  double v = 0.0;
  // from_chars takes no leading blank or plus sign, ignores the locale and stops at the first
  // character that does not fit; the pointer test turns such a stop into a refusal. "12.5x" stops
  // at the x and is refused. "inf" does parse, and is caught by the isfinite test.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() ||
      !std::isfinite(v))
    return std::nullopt;
  return v;
}

// Takes the whole text or nothing: "3.0" stops at the dot and is refused, and a number beyond 64
// bits comes back as an error code. The callers check their own narrower ranges before they cast.
std::optional<int64_t> ReadWhole(std::string_view text) {
  int64_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
    return std::nullopt;
  return v;
}

// Empty fields are kept, so "a,,b" gives three. Even an empty text gives one field, which is why
// the callers may use the first and last field without asking whether there is one.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(text.substr(start, comma - start));
  fields.push_back(text.substr(start));
  return fields;
}

// A payment as typed, before the document is known; TakePayments later turns the code into a
// currency id and the value into a rate. An absent value is not the same as 0: it leaves the rate
// to be found at posting.
struct PaymentArg {
  double sum = 0.0;
  std::string code;  // Windows-1251
  std::optional<double> value;
  bool paid = true;
};

// Returns an empty string on success, else the message to show. For "100,USD,180,unpaid" the last
// word is taken off first, three fields remain, and p holds the sum 100, the code USD, the value
// 180 and paid false.
std::string ReadPayment(const std::string& text, PaymentArg& p) {
  const std::string bad = "--payment " + text + ": ";
  std::vector<std::string> fields = Fields(text);
  // A lone "unpaid" is not taken off, so it stays a single field and fails the count below.
  if (fields.size() > 1 && fields.back() == "unpaid") {
    p.paid = false;
    fields.pop_back();
  }
  if (fields.size() < 2 || fields.size() > 3) return bad + "очаква се СУМА,КОД[,СТОЙНОСТ][,unpaid]";
  const auto sum = ReadNumber(fields[0]);
  if (!sum) return bad + "сумата не е число с десетична точка";
  // The sum is judged as typed, before it is rounded to two decimals.
  switch (CheckPaymentSum(*sum)) {
    case AmountFault::None: break;
    case AmountFault::TooLarge: return bad + "сумата е по-голяма от 1000000000000";
    default: return bad + "сумата трябва да е поне 0.01";
  }
  // Two decimals, as the editor keeps them.
  p.sum = MoneyValueShown(*sum);
  const auto code = Utf8ToCp1251(fields[1]);
  if (!code || code->empty()) return bad + "непозната валута";
  p.code = *code;
  if (fields.size() == 3) {
    const auto value = ReadNumber(fields[2]);
    if (!value) return bad + "стойността не е число с десетична точка";
    switch (CheckPaymentValue(*value)) {
      case AmountFault::None: break;
      case AmountFault::TooLarge: return bad + "стойността е по-голяма от 1000000000000";
      default: return bad + "стойността не може да е отрицателна";
    }
    p.value = *value;
  }
  return {};
}

// The position plus one is the rule's number of the weekday: mon is 1 and sun is 7.
constexpr const char* kWeekdays[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// The template's fields hold some value whether or not an option set them, so the flags alone tell
// what was given. ReadAddRequest needs them for the missing options and for the pairs that exclude
// each other.
struct AddRequest {
  PlanTemplate t;
  bool typeGiven = false, categoryGiven = false, everyGiven = false, fromGiven = false;
  bool dayGiven = false, weekdayGiven = false, timesGiven = false, untilGiven = false;
  std::vector<PaymentArg> payments;
};

// Works in two steps: the loop judges each option by itself, and the checks after it compare
// options with one another, so their order on the command line does not matter. A repeated option
// replaces its earlier value, except --payment, which adds one more. Returns an empty string on
// success, else the reason; r may be partly filled then.
std::string ReadAddRequest(const std::vector<GivenOption>& options, AddRequest& r) {
  PlanRule& rule = r.t.rule;
  bool descrGiven = false;
  for (const GivenOption& o : options) {
    const std::string bad = o.name + " " + o.value;
    if (o.name == "--descr" || o.name == "--notes") {
      const auto text = Utf8ToCp1251(o.value);
      if (!text) return o.name + ": текстът съдържа знак, който файлът не може да съхрани";
      (o.name == "--descr" ? r.t.descr : r.t.notes) = *text;
      // --notes shares this branch and must neither set the flag nor clear it after an earlier
      // --descr.
      descrGiven = descrGiven || o.name == "--descr";
    } else if (o.name == "--type") {
      if (o.value != "income" && o.value != "expense")
        return bad + " (очаква се income или expense)";
      r.t.type = o.value == "income" ? kIncome : kExpense;
      r.typeGiven = true;
    } else if (o.name == "--category") {
      const auto id = ReadWhole(o.value);
      // The upper bound is tested on the 64-bit value, before the cast could cut it to some other
      // category's number.
      if (!id || *id < 1 || *id > INT32_MAX) return bad + " (очаква се номер на категория)";
      r.t.categoryId = static_cast<int32_t>(*id);
      r.categoryGiven = true;
    } else if (o.name == "--payment") {
      PaymentArg p;
      if (std::string why = ReadPayment(o.value, p); !why.empty()) return why;
      r.payments.push_back(std::move(p));
    } else if (o.name == "--every") {
      static constexpr std::pair<const char*, PlanEvery> kEvery[] = {{"day", PlanEvery::Day},
                                                                     {"week", PlanEvery::Week},
                                                                     {"month", PlanEvery::Month},
                                                                     {"year", PlanEvery::Year}};
      // Cleared first, so that an earlier good --every does not let a later unknown word pass.
      r.everyGiven = false;
      for (const auto& [word, every] : kEvery)
        if (o.value == word) {
          rule.every = every;
          r.everyGiven = true;
        }
      if (!r.everyGiven) return bad + " (очаква се day, week, month или year)";
    } else if (o.name == "--interval") {
      const auto n = ReadWhole(o.value);
      if (!n || *n < 1 || *n > 999) return bad + " (очаква се цяло число от 1 до 999)";
      rule.interval = static_cast<int>(*n);
    } else if (o.name == "--day") {
      if (o.value == "last") {
        rule.monthDay = PlanMonthDay::LastDay;
      } else {
        const auto d = ReadWhole(o.value);
        if (!d || *d < 1 || *d > 31) return bad + " (очаква се ден от 1 до 31 или last)";
        rule.monthDay = PlanMonthDay::OnDay;
        rule.day = static_cast<int>(*d);
      }
      r.dayGiven = true;
    } else if (o.name == "--weekday") {
      const std::vector<std::string> f = Fields(o.value);
      // Zero stands for "not read" in both n and weekday, and neither range admits it, so one test
      // below catches a wrong field count, a bad number and an unknown day. "2,tue" gives n 2 and
      // weekday 2; "last,fri" gives nth -1 and weekday 5.
      int64_t n = 0;
      if (f.size() == 2) n = ReadWhole(f[0]).value_or(0);
      int weekday = 0;
      for (int i = 0; i < 7; ++i)
        if (f.size() == 2 && f[1] == kWeekdays[i]) weekday = i + 1;
      const bool last = f.size() == 2 && f[0] == "last";
      if ((!last && (n < 1 || n > 4)) || weekday == 0)
        return bad +
               " (очаква се N,ДЕН: N от 1 до 4 или last, ДЕН mon, tue, wed, thu, fri, sat "
               "или sun)";
      rule.monthDay = PlanMonthDay::NthWeekday;
      rule.nth = last ? -1 : static_cast<int>(n);
      rule.weekday = weekday;
      r.weekdayGiven = true;
    } else if (o.name == "--weekend") {
      if (o.value == "keep")
        rule.weekend = PlanWeekend::Keep;
      else if (o.value == "before")
        rule.weekend = PlanWeekend::Before;
      else if (o.value == "after")
        rule.weekend = PlanWeekend::After;
      else
        return bad + " (очаква се keep, before или after)";
    } else if (o.name == "--from" || o.name == "--until") {
      // Both dates are kept as whole day numbers, without a time of day.
      const auto day = ParseDayOption(o.value);
      if (!day) return bad + " (очаква се дата ДД-ММ-ГГГГ)";
      (o.name == "--from" ? rule.first : rule.until) = day->DayNumber();
      (o.name == "--from" ? r.fromGiven : r.untilGiven) = true;
    } else if (o.name == "--times") {
      const auto n = ReadWhole(o.value);
      // As many as the template editor can show and give back.
      if (!n || *n < 1 || *n > 9999) return bad + " (очаква се цяло число от 1 до 9999)";
      rule.times = static_cast<int>(*n);
      r.timesGiven = true;
    } else if (o.name == "--auto") {
      r.t.autoPost = true;
    }
  }
  // An empty --descr counts as a missing one.
  if (!descrGiven || r.t.descr.empty()) return "липсва описание (--descr)";
  if (!r.typeGiven) return "липсва --type";
  if (!r.categoryGiven) return "липсва --category";
  if (r.payments.empty()) return "липсва плащане (--payment)";
  if (!r.everyGiven) return "липсва --every";
  if (!r.fromGiven) return "липсва --from";
  if (r.timesGiven && r.untilGiven) return "--times и --until не вървят заедно";
  if (r.dayGiven && r.weekdayGiven) return "--day и --weekday не вървят заедно";
  // Can be decided only here, since --every may stand after --day or --weekday on the command
  // line.
  const bool monthly = rule.every == PlanEvery::Month || rule.every == PlanEvery::Year;
  if ((r.dayGiven || r.weekdayGiven) && !monthly)
    return "--day и --weekday са за --every month или year";
  // Without a day of its own a monthly rule falls on the first date's day.
  if (monthly && !r.dayGiven && !r.weekdayGiven)
    rule.day = DateTime(static_cast<double>(rule.first), DateTime::kValid).Day();
  // At most one of the two flags is set by now, because the pair was refused above.
  rule.end = r.timesGiven ? PlanEnd::AfterTimes : r.untilGiven ? PlanEnd::OnDate : PlanEnd::Never;
  // Comes last because it needs the finished rule, with the day and the kind of end filled in.
  if (const std::string problem = PlanRuleProblem(rule); !problem.empty()) return problem;
  return {};
}

// What the document must answer: the category and the currencies exist, a value in BGL is the
// sum itself. The rate is what the value gives; without one the euro is at its fixed rate and
// another currency at its averaged rate when posted.
std::string TakePayments(const CTaliroDoc& doc, AddRequest& r) {
  if (!doc.FindCategory(r.t.categoryId))
    return "--category " + std::to_string(r.t.categoryId) + ": няма такава категория";
  // The first payment that fails ends the call; the ones before it are already in r.t, so the
  // request is not to be used after a refusal.
  for (const PaymentArg& p : r.payments) {
    const std::string code = Cp1251ToUtf8(p.code);
    const int32_t id = doc.GetCurrencyId(p.code);
    // The euro the document lacks is added by the first posting, as the editor's save adds it.
    if (id == kUnknownCurrencyId && p.code != kEuroCode)
      return "--payment: документът няма валута " + code;
    const bool base = id == kBaseCurrencyId;
    // Compared as money text and not as doubles, because the sum was rounded by ReadPayment while
    // the value is still as typed.
    if (base && p.value && FormatMoney(*p.value) != FormatMoney(p.sum))
      return "--payment: стойността на плащане в BGL е самата сума";
    // A value of 180 for a sum of 100 gives the rate 1.8. Zero means that no rate was given: the
    // base currency needs none, and for another one it is settled at posting. ReadPayment refused
    // a sum below 0.01, so the divisor is not zero.
    const double rate = base || !p.value ? 0.0 : *p.value / p.sum;
    // A given value of 0 would make a rate of 0 and then pass for "no value given", so it is
    // refused here.
    if (!base && p.value && !(rate > 0.0)) return "--payment: стойността на " + code + " е 0";
    // The code is stored beside the id because a euro the document lacks has only the unknown id
    // to go by.
    r.t.payments.push_back({p.sum, id, p.code, rate, p.paid});
  }
  // The editor's refusals, as the window's template editor makes them.
  if (const std::string problem = PlanTemplateProblem(r.t, doc); !problem.empty()) return problem;
  return {};
}

// ---------------------------------------------------------------- the lines

// The template's sums: their total when they share a currency, else each, joined by "+".
void AmountAndCurrency(const PlanTemplate& t, std::string& amount, std::string& currency) {
  // Two payments of 10 and 20 BGL give "30.00" and "BGL"; 10 BGL and 5 EUR give "10.00+5.00" and
  // "BGL+EUR", the parts in the same order in both texts. A template without payments leaves both
  // empty.
  bool one = true;
  double total = 0.0;
  for (const PlannedPayment& p : t.payments) {
    one = one && p.currencyCode == t.payments.front().currencyCode;
    total += p.sum;
  }
  amount.clear();
  currency.clear();
  if (one && !t.payments.empty()) {
    amount = FormatMoney(total);
    currency = Cp1251ToUtf8(t.payments.front().currencyCode);
    return;
  }
  for (const PlannedPayment& p : t.payments) {
    amount += (amount.empty() ? "" : "+") + FormatMoney(p.sum);
    currency += (currency.empty() ? "" : "+") + Cp1251ToUtf8(p.currencyCode);
  }
}

std::string DayText(PlanDay day) {
  return FormatDate(DateTime(static_cast<double>(day), DateTime::kValid));
}

// The first occurrence not yet posted or skipped: one still due (firstDue, from the plan's due
// occurrences), else the next after today. A template the document cannot post has no due
// occurrences, but its missed ones come due once it is mended.
std::optional<PlanDay> NextDay(const Plan& plan, const PlanTemplate& t, const CTaliroDoc& doc,
                               const std::map<int32_t, PlanDay>& firstDue, PlanDay today) {
  // The caller works out the due occurrences once for the whole plan, so each template costs a
  // lookup here and not a new calculation.
  if (const auto due = firstDue.find(t.id); due != firstDue.end()) return due->second;
  // Only a template that cannot be posted and has already begun gets this walk over its past days;
  // for the others a missed day is in firstDue.
  if (t.rule.first <= today && !PostingProblem(t, doc).empty()) {
    // The handled days are gathered first, so the records are read once and not again for each
    // occurrence.
    std::set<PlanDay> handled;
    for (const PlanOccurrenceRecord& r : plan.records)
      if (r.templateId == t.id && IsHandled(r, doc)) handled.insert(r.day);
    for (const PlanDay day : PlanOccurrences(t.rule, t.rule.first, today))
      if (!handled.count(day)) return day;
  }
  // Farther than any interval reaches.
  const std::vector<PlanDay> ahead = PlanOccurrences(t.rule, std::max(today + 1, t.rule.first),
                                                     today + 366 * (t.rule.interval + 1));
  // RunPlanList shows an empty answer as "-" in the lines and as null in JSON.
  if (ahead.empty()) return std::nullopt;
  return ahead.front();
}

// The cells are views, often of strings made within the call itself. Those live until the call
// returns, and nothing here keeps a view beyond that.
void PutCells(OutputWriter& out, std::initializer_list<std::string_view> utf8Cells) {
  bool first = true;
  for (const std::string_view cell : utf8Cells) {
    if (!first) out.Put('\t');
    first = false;
    // Cell takes document text; every cell here is UTF-8 made from it or ASCII.
    out.Cell(Utf8ToCp1251(cell).value_or(std::string(cell)));
  }
  out.Put('\n');
  out.EndRow();
}

std::optional<PlanDay> UntilOption(const CommandLine& line, const OpenedDocument& opened,
                                   std::string& reason) {
  // Today comes from the opened document's clock, so the document must be open before this is
  // called. An empty result always comes with reason filled in; of several --until the last one
  // counts.
  PlanDay until = opened.clock->Now().DayNumber();
  for (const GivenOption& o : line.options) {
    if (o.name != "--until") continue;
    const auto day = ParseDayOption(o.value);
    if (!day) {
      reason = "--until " + o.value + " (очаква се дата ДД-ММ-ГГГГ)";
      return std::nullopt;
    }
    until = day->DayNumber();
  }
  return until;
}

bool Flag(const CommandLine& line, std::string_view name) {
  for (const GivenOption& o : line.options)
    if (o.name == name) return true;
  return false;
}

void DueLine(OutputWriter& out, const Plan& plan, const DueOccurrence& d) {
  // The template is taken without a null test, so plan must still hold the template of each
  // occurrence passed in.
  const PlanTemplate& t = *plan.FindTemplate(d.templateId);
  std::string amount, currency;
  AmountAndCurrency(t, amount, currency);
  PutCells(out, {DayText(d.day), std::to_string(t.id), Cp1251ToUtf8(t.descr), amount, currency,
                 std::to_string(t.categoryId)});
}

}  // namespace

std::span<const OptionSpec> PlanAddOptions() { return kAddOptions; }
std::span<const OptionSpec> PlanListOptions() { return kListOptions; }
std::span<const OptionSpec> PlanDueOptions() { return kDueOptions; }
std::span<const OptionSpec> PlanPostOptions() { return kPostOptions; }

int RunPlanAdd(const CommandLine& line, CliIo& io) {
  AddRequest request;
  // The command line is judged before anything is opened, so a mistyped option is answered without
  // taking the mark or asking for a password.
  if (const std::string reason = ReadAddRequest(line.options, request); !reason.empty())
    return UsageError(io, reason);
  const std::string& path = line.operands[0];
  // Declared before opened, so it is destroyed after it: the mark outlasts the document. The other
  // commands that write keep the same order.
  DocumentMark mark;
  OpenedDocument opened;
  if (const int code = OpenForWriting(line, io, mark, opened); code != kExitOk) return code;
  // The second half of the checks, those that need the document: its categories, its currencies
  // and the editor's own rules.
  if (const std::string reason = TakePayments(*opened.doc, request); !reason.empty())
    return UsageError(io, reason);
  Plan plan;
  if (const int code = ReadCompanion(path, *opened.doc, CompanionUse::Add, io, plan);
      code != kExitOk)
    return code;
  // Asked before the increment below, which would overflow at this value.
  if (plan.lastTemplateId == INT32_MAX) {
    Complain(io, PlanPathFor(path) + ": планът няма повече номера");
    return kExitUnreadable;
  }
  // Ids only go up from the stored counter, and removing a template does not lower it, so the
  // number of a removed template is not given to a new one.
  request.t.id = ++plan.lastTemplateId;
  request.t.lastModified = opened.clock->Now();
  plan.templates.push_back(request.t);
  if (const int code = WriteCompanion(path, plan, io); code != kExitOk) return code;
  // Printed after the companion is written, so an id on standard output stands for a template that
  // was stored.
  io.out << request.t.id << '\n';
  return kExitOk;
}

// Drops from the plan the records whose operations the document does not have, and rewrites the
// companion only if there were some. It returns nothing: a failed write is reported on stderr, and
// the caller goes on with its own result.
void ForgetUnissuedPostings(const std::string& path, const CTaliroDoc& doc, CliIo& io) {
  // A plan that cannot be read is the plan commands' to name.
  PlanReadResult read = ReadPlanFile(path);
  if (read.status != PlanReadResult::Status::Ok ||
      ForgetRecordsWithoutOperations(read.plan, doc) == 0)
    return;
  if (const PlanWriteResult result = WritePlanFile(path, read.plan, PlanWriting{}); !result.written)
    Complain(io, result.error);
}

int RunPlanRemove(const CommandLine& line, CliIo& io) {
  // Here the template's number is the first operand and the document the second, unlike in the
  // other plan commands.
  const auto id = ReadWhole(line.operands[0]);
  if (!id || *id < 1 || *id > INT32_MAX)
    return UsageError(io, line.operands[0] + " не е номер на повтаряща се операция");
  const std::string& path = line.operands[1];
  DocumentMark mark;
  OpenedDocument opened;
  if (const int code = OpenForWriting(line, io, mark, opened); code != kExitOk) return code;
  Plan plan;
  if (const int code = ReadCompanion(path, *opened.doc, CompanionUse::Change, io, plan);
      code != kExitOk)
    return code;
  const auto found = std::find_if(plan.templates.begin(), plan.templates.end(),
                                  [&](const PlanTemplate& t) { return t.id == *id; });
  if (found == plan.templates.end()) {
    Complain(io, PlanPathFor(path) + ": няма повтаряща се операция " + line.operands[0]);
    return kExitUnreadable;
  }
  // lastTemplateId is left as it is, which keeps this number from being used again.
  plan.templates.erase(found);
  // Its records no longer stand for anything.
  std::erase_if(plan.records, [&](const PlanOccurrenceRecord& r) { return r.templateId == *id; });
  return WriteCompanion(path, plan, io);
}

int RunPlanList(const CommandLine& line, CliIo& io) {
  const std::string& path = line.operands[0];
  OpenedDocument opened;
  if (const int code = OpenForCommand(path, line, io, Access::Records, opened); code != kExitOk)
    return code;
  Plan plan;
  if (const int code = ReadCompanion(path, *opened.doc, CompanionUse::Change, io, plan);
      code != kExitOk)
    return code;
  const PlanDay today = opened.clock->Now().DayNumber();
  OutputWriter out(io.out);
  const bool json = Flag(line, "--json");
  // Built in either mode, but it writes nothing until Open is called.
  JsonOut j(out);
  if (json) j.Open('[');
  std::map<int32_t, PlanDay> firstDue;
  // try_emplace keeps the first day met for a template and ignores the later ones, so this relies
  // on DueOccurrences giving a template's earlier days first.
  for (const DueOccurrence& d : DueOccurrences(plan, *opened.doc, today))
    firstDue.try_emplace(d.templateId, d.day);
  for (const PlanTemplate& t : plan.templates) {
    const std::optional<PlanDay> next = NextDay(plan, t, *opened.doc, firstDue, today);
    std::string amount, currency;
    AmountAndCurrency(t, amount, currency);
    const std::string words = PlanRuleWords(t.rule);
    // Shown only in JSON; the tab-separated lines have no column for it.
    const std::string problem = PostingProblem(t, *opened.doc);
    if (!json) {
      PutCells(out, {std::to_string(t.id), next ? DayText(*next) : "-", words,
                     Cp1251ToUtf8(t.descr), amount, currency});
      continue;
    }
    // Item writes the comma, the line break and the indent, and Open then puts the bracket in that
    // place, so the two always go together for an element that is an object.
    j.Item();
    j.Open('{');
    j.Key("id");
    j.Int(t.id);
    j.Key("next");
    if (next)
      j.Text(Utf8ToCp1251(DayText(*next)).value_or(""));
    else
      j.Null();
    j.Key("rule");
    // Text takes Windows-1251, and the words are UTF-8, so they are converted first; a text that
    // cannot be converted becomes an empty string. The description below is already stored in that
    // encoding and goes in as it is.
    j.Text(Utf8ToCp1251(words).value_or(""));
    j.Key("descr");
    j.Text(t.descr);
    j.Key("type");
    j.Text(t.type == kIncome ? "income" : "expense");
    j.Key("categoryId");
    j.Int(t.categoryId);
    j.Key("auto");
    j.Bool(t.autoPost);
    j.Key("payments");
    j.Open('[');
    for (const PlannedPayment& p : t.payments) {
      j.Item();
      j.Open('{');
      // Passed as formatted text, so the reader gets the same decimals as in the tab-separated
      // lines.
      j.NumberText("sum", FormatMoney(p.sum));
      j.Key("currency");
      j.Text(p.currencyCode);
      j.Key("paid");
      j.Bool(p.paid);
      j.Close('}');
    }
    j.Close(']');
    j.Key("problem");
    if (problem.empty())
      j.Null();
    else
      j.Text(Utf8ToCp1251(problem).value_or(""));
    j.Close('}');
  }
  if (json) {
    j.Close(']');
    // The last Close writes no line break after its bracket.
    out.Put('\n');
  }
  out.Flush();
  return kExitOk;
}

int RunPlanDue(const CommandLine& line, CliIo& io) {
  const std::string& path = line.operands[0];
  OpenedDocument opened;
  if (const int code = OpenForCommand(path, line, io, Access::Records, opened); code != kExitOk)
    return code;
  std::string reason;
  // Has to wait until the document is open, since its clock supplies the day when --until is
  // absent. A wrong date is therefore reported only after the opening.
  const std::optional<PlanDay> until = UntilOption(line, opened, reason);
  if (!until) return UsageError(io, reason);
  Plan plan;
  if (const int code = ReadCompanion(path, *opened.doc, CompanionUse::Change, io, plan);
      code != kExitOk)
    return code;
  OutputWriter out(io.out);
  const std::vector<DueOccurrence> due = DueOccurrences(plan, *opened.doc, *until);
  if (!Flag(line, "--json")) {
    // With nothing due the output is empty here, while the JSON form below still gives "[]".
    for (const DueOccurrence& d : due) DueLine(out, plan, d);
    out.Flush();
    return kExitOk;
  }
  JsonOut j(out);
  j.Open('[');
  for (const DueOccurrence& d : due) {
    const PlanTemplate& t = *plan.FindTemplate(d.templateId);
    j.Item();
    j.Open('{');
    j.Key("day");
    j.Text(DayText(d.day));
    j.Key("templateId");
    j.Int(t.id);
    j.Key("descr");
    j.Text(t.descr);
    j.Key("categoryId");
    j.Int(t.categoryId);
    j.Key("operations");
    j.Open('[');
    // The operations are made by the posting core for this day, which is where the sum in BGL
    // comes from: the template holds just the sum and the rate. They are only printed here, not
    // written to the file.
    for (const Operation& op : OperationsForOccurrence(t, d.day, *opened.doc)) {
      j.Item();
      j.Open('{');
      j.NumberText("sum", FormatMoney(op.sum));
      j.Key("currency");
      j.Text(opened.doc->GetCurrencyName(op.currencyId));
      j.NumberText("sumBGL", FormatMoney(op.sumBGL));
      j.Key("paid");
      j.Bool(op.IsPaid());
      j.Close('}');
    }
    j.Close(']');
    j.Close('}');
  }
  j.Close(']');
  out.Put('\n');
  out.Flush();
  return kExitOk;
}

int RunPlanPost(const CommandLine& line, CliIo& io) {
  const std::string& path = line.operands[0];
  const bool dryRun = Flag(line, "--dry-run");
  // Another program with the document open would write over the posting with its next save.
  DocumentMark mark;
  OpenedDocument opened;
  // A dry run opens the document for reading and leaves mark unused, so it does not claim a
  // document it will not change.
  const int opening = dryRun ? OpenForCommand(path, line, io, Access::Records, opened)
                             : OpenForWriting(line, io, mark, opened);
  if (opening != kExitOk) return opening;
  std::string reason;
  const std::optional<PlanDay> until = UntilOption(line, opened, reason);
  if (!until) return UsageError(io, reason);
  Plan plan;
  if (const int code = ReadCompanion(path, *opened.doc, CompanionUse::Change, io, plan);
      code != kExitOk)
    return code;
  CTaliroDoc& doc = *opened.doc;
  const std::vector<DueOccurrence> due = DueOccurrences(plan, doc, *until);
  OutputWriter out(io.out);
  // With nothing due the command ends here in either mode, and neither the companion nor the
  // document is written.
  if (dryRun || due.empty()) {
    for (const DueOccurrence& d : due) DueLine(out, plan, d);
    out.Put((dryRun ? "за записване: " : "записани: ") + std::to_string(due.size()) + "\n");
    out.Flush();
    return kExitOk;
  }
  // PostOccurrences changes plan, so this copy keeps its state from before the posting. It is what
  // the companion goes back to if the document cannot be written, and the printed lines are made
  // from it.
  const Plan before = plan;
  const PostOutcome outcome =
      PostOccurrences(plan, doc, due, [&](const Plan& p, std::string& error) {
        const PlanWriteResult result = WritePlanFile(path, p, PlanWriting{});
        // A failed backup is only reported. Whether the posting goes on depends on result.written
        // alone.
        if (!result.backupError.empty())
          Complain(io, "резервното копие на плана не е записано: " + result.backupError);
        error = result.error;
        return result.written;
      });
  // The document file has not been written at this point, so the command stops with it as it was
  // on disk.
  if (!outcome.error.empty()) {
    Complain(io, outcome.error);
    return kExitUnreadable;
  }
  // By now the companion already records the postings, so a failure here leaves the two files
  // apart until the old plan is put back. The exit code stays that of the failed document, whether
  // or not that second write succeeds.
  if (const int code = WriteDocumentBack(path, doc, io); code != kExitOk) {
    // The records name ids the document never issued; left in place, the next operation added
    // under one of them would pass for the posting.
    if (const PlanWriteResult undone = WritePlanFile(path, before, PlanWriting{}); !undone.written)
      Complain(io, undone.error);
    return code;
  }
  // The lines come only after both files are written, so what is listed was stored. The count
  // below is the one PostOccurrences reports.
  for (const DueOccurrence& d : due) DueLine(out, before, d);
  out.Put("записани: " + std::to_string(outcome.posted) + "\n");
  out.Flush();
  return kExitOk;
}

}  // namespace taliro::cli
