/*
 * Keeps a document's plan (templates, budgets and the record of days dealt with) as JSON in a
 * companion file next to it. Reading runs from the file's bytes through TokenReader into a flat
 * token list, over which Node objects act as cursors for ReadPlan and its helpers; the first value
 * that breaks a rule throws Damage, which ParsePlanText turns into a status with a reason. Writing
 * builds the text in PlanFileText and, before replacing a file, reads the old one to decide
 * whether it may be overwritten, must be left alone or has to be renamed first. Both directions
 * share the word tables, and the writer must produce every member the reader asks for.
 */
#include "storage/plan_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <utility>

#include "model/amounts.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/records.h"
#include "model/translate.h"
#include "storage/backup_writer.h"
#include "storage/file_kinds.h"
#include "storage/safe_file.h"
#include "storage/sibling_names.h"

namespace taliro {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---------------------------------------------------------------- the words of the file

template <typename E>
struct Word {
  E value;
  const char* word;
};

// These tables serve reading and writing alike, so changing a word makes files already written
// with it unreadable.
constexpr Word<PlanEvery> kEveryWords[] = {{PlanEvery::Day, "day"},
                                           {PlanEvery::Week, "week"},
                                           {PlanEvery::Month, "month"},
                                           {PlanEvery::Year, "year"}};
constexpr Word<PlanMonthDay> kMonthDayWords[] = {{PlanMonthDay::OnDay, "day"},
                                                 {PlanMonthDay::LastDay, "last"},
                                                 {PlanMonthDay::NthWeekday, "weekday"}};
constexpr Word<PlanWeekend> kWeekendWords[] = {
    {PlanWeekend::Keep, "keep"}, {PlanWeekend::Before, "before"}, {PlanWeekend::After, "after"}};
constexpr Word<PlanEnd> kEndWords[] = {
    {PlanEnd::Never, "never"}, {PlanEnd::AfterTimes, "times"}, {PlanEnd::OnDate, "date"}};
constexpr Word<BudgetPeriod> kPeriodWords[] = {{BudgetPeriod::Month, "month"},
                                               {BudgetPeriod::Year, "year"}};
constexpr Word<int32_t> kTypeWords[] = {{kIncome, "income"}, {kExpense, "expense"}};

// A value the table lacks gets the first word, so the result is never null.
template <typename E, size_t N>
const char* WordOf(const Word<E> (&words)[N], E value) {
  for (const Word<E>& w : words)
    if (w.value == value) return w.word;
  return words[0].word;
}

// For the reason given on an unknown word: "day, week, month, year".
template <typename E, size_t N>
std::string WordList(const Word<E> (&words)[N]) {
  std::string out;
  for (const Word<E>& w : words) out += (out.empty() ? "" : ", ") + std::string(w.word);
  return out;
}

// ---------------------------------------------------------------- dates

std::string DayText(PlanDay day) {
  // A PlanDay is the whole part of a DateTime, with no time of day. Node::Day goes the other way
  // through DayNumber.
  const CivilTime c = DateTime(static_cast<double>(day), DateTime::kValid).Civil();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

// Whole seconds only, in the form that ReadCivil takes with withTime set.
std::string TimeText(DateTime t) {
  const CivilTime c = t.Civil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return buf;
}

// digits of the text at [from, from + count), or -1.
int Digits(std::string_view text, size_t from, size_t count) {
  // Does not check the length: the caller must know that the range lies within text. A sign or a
  // space counts as no digit, so "-5" gives -1.
  int v = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

// "YYYY-MM-DD" and, with time, "THH:MM:SS" after it: a day of the calendar from the year 100
// to 9999 (no 31 February).
std::optional<DateTime> ReadCivil(std::string_view text, bool withTime) {
  // The length is settled first, which keeps every index below within the text and refuses
  // anything trailing after the date.
  if (text.size() != (withTime ? 19u : 10u) || text[4] != '-' || text[7] != '-') return {};
  const int y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
  int hh = 0, mm = 0, ss = 0;
  if (withTime) {
    if (text[10] != 'T' || text[13] != ':' || text[16] != ':') return {};
    hh = Digits(text, 11, 2);
    mm = Digits(text, 14, 2);
    ss = Digits(text, 17, 2);
    // The tests below zero catch the -1 from Digits; for the date, the lower limits further down
    // do the same.
    if (hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59) return {};
  }
  static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it serves as an index. February has 29 days in the table, and the
  // leap year test then takes the 29th away where needed: 2000-02-29 passes, 1900-02-29 does not.
  if (y < 100 || m < 1 || m > 12 || d < 1 || d > kMonthDays[m - 1]) return {};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (m == 2 && d == 29 && !leap) return {};
  return DateTime::FromCivil(y, m, d, hh, mm, ss);
}

// ---------------------------------------------------------------- reading

class Damage {
 public:
  // Damage does not derive from std::exception, so a handler for that type alone would let it
  // through; ParsePlanText catches it separately.
  explicit Damage(std::string reason) : reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Puts the value's path in front of the complaint, as in „templates[2].id“ followed by what is
// wrong with it.
[[noreturn]] void Fail(const std::string& where, const char* what) {
  throw Damage(WithArgs(Tr("PlanFile", "„%1“ %2"), {where, what}));
}

// The file as a flat list of its values, made by the JSON library's event reader: a document's
// plan is read at every opening, and a tree of the library's values costs twice the reading.
struct Token {
  enum Kind : uint8_t { Null, Bool, Int, Unsigned, Float, String, Key, Object, Array };
  Kind kind = Null;
  // Set for Bool only.
  bool flag = false;
  // kind tells which member holds the value; Null, Bool, String and Key use none of them. For
  // {"a":[1,2]} the list is Object, Key, Array, 1, 2, and both the object's and the array's end
  // are 5.
  union {
    int64_t integer = 0;
    uint64_t whole;
    double number;
    uint32_t end;  // Object and Array: the token after their last value
  };
  uint32_t text = 0, size = 0;  // String and Key: their bytes in Tokens::texts
};

struct Tokens {
  std::vector<Token> list;
  std::string texts;
  // The view points into texts, so it holds only as long as nothing more is appended there.
  std::string_view Text(const Token& t) const {
    return std::string_view(texts).substr(t.text, t.size);
  }
};

// The library calls these methods in the order of the text, and a false result stops the parse.
// Each value becomes one token, a member becomes a Key token followed by its value, and closing
// brackets make no token but fill in the end of the one that opened.
class TokenReader final : public nlohmann::json_sax<Json> {
 public:
  explicit TokenReader(Tokens& out) : out_(out) {}
  bool null() override { return Add(Token::Null); }
  bool boolean(bool v) override {
    Add(Token::Bool);
    out_.list.back().flag = v;
    return true;
  }
  bool number_integer(number_integer_t v) override {
    Add(Token::Int);
    out_.list.back().integer = v;
    return true;
  }
  bool number_unsigned(number_unsigned_t v) override {
    Add(Token::Unsigned);
    out_.list.back().whole = v;
    return true;
  }
  bool number_float(number_float_t v, const string_t&) override {
    Add(Token::Float);
    out_.list.back().number = v;
    return true;
  }
  bool string(string_t& v) override { return AddText(Token::String, v); }
  // JSON text has no binary values, so this event has no token kind.
  bool binary(binary_t&) override { return false; }
  bool key(string_t& v) override { return AddText(Token::Key, v); }
  bool start_object(std::size_t) override { return Open(Token::Object); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Token::Array); }
  bool end_array() override { return Close(); }
  // Keeps the position for the reason that ParsePlanText gives.
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    errorAt = position;
    return false;
  }
  size_t errorAt = 0;

 private:
  bool Add(Token::Kind kind) {
    Token t;
    t.kind = kind;
    out_.list.push_back(t);
    return true;
  }
  bool AddText(Token::Kind kind, const std::string& v) {
    Add(kind);
    // Offset and size are 32 bits wide, so all texts together must stay below 4 GiB. The offset
    // has to be taken before the bytes are appended.
    out_.list.back().text = static_cast<uint32_t>(out_.texts.size());
    out_.list.back().size = static_cast<uint32_t>(v.size());
    out_.texts += v;
    return true;
  }
  bool Open(Token::Kind kind) {
    // The end is not known yet, so the token's place is remembered until Close. An index is kept
    // because adding tokens can move the list in memory.
    open_.push_back(static_cast<uint32_t>(out_.list.size()));
    return Add(kind);
  }
  bool Close() {
    // The value closed is the one opened last, so the top of the stack is its token. For an empty
    // object or list, end is simply the next index.
    out_.list[open_.back()].end = static_cast<uint32_t>(out_.list.size());
    open_.pop_back();
    return true;
  }
  Tokens& out_;
  std::vector<uint32_t> open_;
};

// One value of the file; the path that names it in a reason ("templates[2].rule") is made only
// for the reason. A node refers to its parent: keep the parent alive while its items are read.
class Node {
 public:
  Node(const Tokens& tokens, uint32_t at) : tokens_(tokens), at_(at) {}
  // A member is given its key and an index that goes unused; an item of a list is given a null key
  // and its index.
  Node(const Tokens& tokens, uint32_t at, const Node* parent, const char* key, size_t index)
      : tokens_(tokens), at_(at), parent_(parent), key_(key), index_(index) {}

  bool IsNull() const { return Is(Token::Null); }
  bool IsObject() const { return Is(Token::Object); }
  std::string Where() const {
    if (!parent_) return {};
    // Builds the path from the root down by recursion. The root adds nothing, so its members get
    // no leading dot: "templates", then "templates[2]", then "templates[2].rule".
    std::string where = parent_->Where();
    if (key_) return where.empty() ? key_ : where + "." + key_;
    return where + "[" + std::to_string(index_) + "]";
  }

  // The member of that key; none when missing is true and it is not there.
  std::optional<Node> Find(const char* key) const {
    // Only this object's own members are looked at, and of two with the same key the first is
    // found.
    if (!IsObject()) Fail(Where(), TrC("PlanFile", "не е обект"));
    const std::string_view wanted(key);
    // i always stands on a key, with its value at i + 1. End jumps over that value with everything
    // nested in it and so lands on the next key.
    for (uint32_t i = at_ + 1; i < T().end; i = End(i + 1))
      if (tokens_.Text(tokens_.list[i]) == wanted) return Node(tokens_, i + 1, this, key, 0);
    return std::nullopt;
  }
  Node Key(const char* key) const {
    if (std::optional<Node> found = Find(key)) return *found;
    // A missing member has no token, so this temporary borrows the object's own and serves only to
    // spell the path.
    Fail(Node(tokens_, at_, this, key, 0).Where(), TrC("PlanFile", "липсва"));
  }
  // Calls take(item) for each item of the list in order.
  template <typename Take>
  void ForEach(Take&& take) const {
    // Each item is a temporary that ends when take returns, so take may read it and what lies
    // under it but must not keep it.
    if (!Is(Token::Array)) Fail(Where(), TrC("PlanFile", "не е списък"));
    size_t index = 0;
    for (uint32_t i = at_ + 1; i < T().end; i = End(i))
      take(Node(tokens_, i, this, nullptr, index++));
  }
  // Gives 0 for something that is no list instead of failing: it only sizes a reserve, and ForEach
  // reports the wrong kind afterwards.
  size_t Count() const {
    size_t n = 0;
    if (Is(Token::Array))
      for (uint32_t i = at_ + 1; i < T().end; i = End(i)) ++n;
    return n;
  }

  int64_t Integer(int64_t least, int64_t most) const {
    int64_t v = 0;
    // The library reports 5 as unsigned and -5 as signed, so both kinds count as whole numbers;
    // 5.0 arrives as a float and is refused. An unsigned value beyond int64_t is turned away
    // before the cast could change it.
    if (Is(Token::Unsigned)) {
      if (T().whole > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) OutOfRange();
      v = static_cast<int64_t>(T().whole);
    } else if (Is(Token::Int)) {
      v = T().integer;
    } else {
      Fail(Where(), TrC("PlanFile", "не е цяло число"));
    }
    if (v < least || v > most) OutOfRange();
    return v;
  }
  int32_t Id() const { return static_cast<int32_t>(Integer(1, INT32_MAX)); }
  // Whole numbers are accepted too, since a sum written as 100 does not arrive as a float.
  double Number() const {
    double v = 0.0;
    if (Is(Token::Float))
      v = T().number;
    else if (Is(Token::Int))
      v = static_cast<double>(T().integer);
    else if (Is(Token::Unsigned))
      v = static_cast<double>(T().whole);
    else
      Fail(Where(), TrC("PlanFile", "не е число"));
    if (!std::isfinite(v)) OutOfRange();
    return v;
  }
  bool Flag() const {
    if (!Is(Token::Bool)) Fail(Where(), TrC("PlanFile", "не е true или false"));
    return T().flag;
  }
  std::string_view Utf8() const {
    if (!Is(Token::String)) Fail(Where(), TrC("PlanFile", "не е текст"));
    return tokens_.Text(T());
  }
  // Document text: Windows-1251.
  std::string Text() const {
    // A character outside Windows-1251 makes the plan damaged instead of being replaced, as a
    // replacement would go into the file at the next write.
    const auto text = Utf8ToCp1251(Utf8());
    if (!text) Fail(Where(), TrC("PlanFile", "съдържа знак, който документът не може да съхрани"));
    return *text;
  }
  PlanDay Day() const {
    const auto t = ReadCivil(Utf8(), false);
    if (!t) Fail(Where(), TrC("PlanFile", "не е дата ГГГГ-ММ-ДД"));
    return t->DayNumber();
  }
  DateTime Time() const {
    const auto t = ReadCivil(Utf8(), true);
    if (!t) Fail(Where(), TrC("PlanFile", "не е дата и час ГГГГ-ММ-ДДTЧЧ:ММ:СС"));
    return *t;
  }
  template <typename E, size_t N>
  E OneOf(const Word<E> (&words)[N]) const {
    // The comparison is exact, case included.
    const std::string_view word = Utf8();
    for (const Word<E>& w : words)
      if (word == w.word) return w.value;
    throw Damage(WithArgs(Tr("PlanFile", "„%1“ е „%2“, а трябва да е едно от: %3"),
                          {Where(), word, WordList(words)}));
  }

  [[noreturn]] void OutOfRange() const { Fail(Where(), TrC("PlanFile", "е извън допустимото")); }

 private:
  const Token& T() const { return tokens_.list[at_]; }
  bool Is(Token::Kind kind) const { return T().kind == kind; }
  // The token after the value at i.
  uint32_t End(uint32_t i) const {
    // Keys and simple values take one token; an object or a list is skipped whole.
    const Token& t = tokens_.list[i];
    return t.kind == Token::Object || t.kind == Token::Array ? t.end : i + 1;
  }

  // Held by reference: the token list must outlive all nodes made over it.
  const Tokens& tokens_;
  uint32_t at_;
  const Node* parent_ = nullptr;
  // The pointer is kept and the characters are not copied, so keys have to be string literals or
  // live as long as the node.
  const char* key_ = nullptr;
  size_t index_ = 0;
};

// Every member must be there, even one that the chosen kind of rule makes no use of; RuleJson
// writes them all for that reason.
PlanRule ReadRule(const Node& n) {
  PlanRule r;
  r.every = n.Key("every").OneOf(kEveryWords);
  r.interval = static_cast<int>(n.Key("interval").Integer(1, 999));
  r.monthDay = n.Key("monthDay").OneOf(kMonthDayWords);
  r.day = static_cast<int>(n.Key("day").Integer(1, 31));
  const Node nth = n.Key("nth");
  r.nth = static_cast<int>(nth.Integer(-1, 4));
  // The range runs from -1 to 4, so 0 has to be refused on its own.
  if (r.nth == 0) nth.OutOfRange();
  r.weekday = static_cast<int>(n.Key("weekday").Integer(1, 7));
  r.weekend = n.Key("weekend").OneOf(kWeekendWords);
  r.first = n.Key("first").Day();
  r.end = n.Key("end").OneOf(kEndWords);
  const Node times = n.Key("times");
  r.times = static_cast<int>(times.Integer(0, 1000000));
  // The count matters only for a rule that ends after a number of times; with another end, 0 is
  // allowed.
  if (r.end == PlanEnd::AfterTimes && r.times < 1) times.OutOfRange();
  const Node until = n.Key("until");
  if (!until.IsNull()) r.until = until.Day();
  // A last day is required only when the rule ends on a date, and it may equal the first day but
  // not precede it.
  if (r.end == PlanEnd::OnDate && (until.IsNull() || r.until < r.first)) until.OutOfRange();
  // What the template editor would refuse (a rule that never falls, say).
  if (const std::string problem = PlanRuleProblem(r); !problem.empty())
    throw Damage(WithArgs(Tr("PlanFile", "„%1“: %2"), {n.Where(), problem}));
  return r;
}

PlannedPayment ReadPayment(const Node& n) {
  PlannedPayment p;
  // The node is kept in a variable where a check follows the reading, so that the reason can name
  // the exact member.
  const Node sum = n.Key("sum");
  p.sum = sum.Number();
  if (CheckPaymentSum(p.sum) != AmountFault::None) sum.OutOfRange();
  // -1: a currency the document has yet to get (the euro), found by its code.
  p.currencyId = static_cast<int32_t>(n.Key("currencyId").Integer(-1, INT32_MAX));
  const Node code = n.Key("currency");
  p.currencyCode = code.Text();
  // The code is how a currency without an id is found, so it may not be empty.
  if (p.currencyCode.empty()) code.OutOfRange();
  const Node rate = n.Key("rate");
  p.rate = rate.Number();
  // Zero is accepted; only a negative rate is refused.
  if (p.rate < 0.0) rate.OutOfRange();
  p.paid = n.Key("paid").Flag();
  return p;
}

PlanTemplate ReadTemplate(const Node& n) {
  PlanTemplate t;
  t.id = n.Key("id").Id();
  t.descr = n.Key("descr").Text();
  t.type = n.Key("type").OneOf(kTypeWords);
  t.categoryId = n.Key("categoryId").Id();
  t.notes = n.Key("notes").Text();
  const Node payments = n.Key("payments");
  payments.ForEach([&](const Node& p) { t.payments.push_back(ReadPayment(p)); });
  // A template needs at least one payment. Where an item fails, ReadPayment has already thrown
  // with that item's path.
  if (t.payments.empty()) Fail(payments.Where(), TrC("PlanFile", "е празен"));
  t.rule = ReadRule(n.Key("rule"));
  t.autoPost = n.Key("autoPost").Flag();
  t.lastModified = n.Key("lastModified").Time();
  return t;
}

Budget ReadBudget(const Node& n) {
  Budget b;
  b.categoryId = n.Key("categoryId").Id();
  b.income = n.Key("income").Flag();
  b.period = n.Key("period").OneOf(kPeriodWords);
  const Node amount = n.Key("amountBGL");
  b.amountBGL = amount.Number();
  if (CheckPaymentValue(b.amountBGL) != AmountFault::None) amount.OutOfRange();
  return b;
}

[[noreturn]] void Repeated(const std::string& where) {
  Fail(where, TrC("PlanFile", "повтаря по-ранен запис"));
}

// One template's records: {"templateId": 1, "posted": [["2026-01-05", 101, 102], ...],
// "skipped": ["2026-03-05", ...]}, a posting's day followed by the operations it made.
void ReadRecords(const Node& n, std::set<int32_t>& templates,
                 std::vector<PlanOccurrenceRecord>& out) {
  const Node id = n.Key("templateId");
  const int32_t templateId = id.Id();
  // The set is shared by all groups of the file, so a second group for the same template is
  // refused.
  if (!templates.insert(templateId).second) Repeated(id.Where());
  // out collects the records of all templates; this one's begin here, and the check for repeated
  // days looks no further back.
  const size_t first = out.size();
  const Node posted = n.Key("posted");
  const Node skipped = n.Key("skipped");
  posted.ForEach([&](const Node& entry) {
    PlanOccurrenceRecord r{templateId, 0, false, {}};
    size_t fields = 0;
    entry.ForEach([&](const Node& field) {
      if (fields++ == 0)
        r.day = field.Day();
      else
        r.operationIds.push_back(field.Id());
    });
    // A posting needs its day and at least one operation, so ["2026-01-05"] alone is refused.
    // PlanFileText keeps to this by leaving out postings without operations.
    if (fields < 2) entry.OutOfRange();
    out.push_back(std::move(r));
  });
  // Records before this index came from posted and those from it on from skipped, which is how the
  // repeated day is traced back to its place in the file.
  const size_t skippedFrom = out.size();
  skipped.ForEach([&](const Node& day) { out.push_back({templateId, day.Day(), true, {}}); });

  // A day dealt with twice: found by sorting, named by a second walk only then.
  std::vector<PlanDay> days;
  days.reserve(out.size() - first);
  for (size_t i = first; i < out.size(); ++i) days.push_back(out[i].day);
  // Posted and skipped days are checked together, so a day that is in both lists counts as
  // repeated.
  std::sort(days.begin(), days.end());
  if (std::adjacent_find(days.begin(), days.end()) == days.end()) return;
  std::set<PlanDay> seen;
  for (size_t i = first; i < out.size(); ++i) {
    if (seen.insert(out[i].day).second) continue;
    // With first 10 and skippedFrom 12, a repeat at index 11 is posted[1][0] and one at 13 is
    // skipped[1].
    Repeated(i < skippedFrom ? posted.Where() + "[" + std::to_string(i - first) + "][0]"
                             : skipped.Where() + "[" + std::to_string(i - skippedFrom) + "]");
  }
}

// Members are looked up by name, so their order in the file is free and unknown ones are passed
// over.
Plan ReadPlan(const Node& root) {
  Plan plan;
  plan.documentName = root.Key("document").Text();
  const Node last = root.Key("lastTemplateId");
  plan.lastTemplateId = static_cast<int32_t>(last.Integer(0, INT32_MAX));
  std::set<int32_t> ids;
  const Node templates = root.Key("templates");
  plan.templates.reserve(templates.Count());
  templates.ForEach([&](const Node& n) {
    plan.templates.push_back(ReadTemplate(n));
    const int32_t id = plan.templates.back().id;
    // The first template with the id stands; the later one is named as the repeat.
    if (!ids.insert(id).second) Repeated(n.Where() + ".id");
    // New ids are issued above it.
    if (id > plan.lastTemplateId) last.OutOfRange();
  });
  // A category may have two budgets, one for income and one for expense, but not two of the same
  // kind.
  std::set<std::pair<int32_t, bool>> budgets;
  const Node budgetList = root.Key("budgets");
  budgetList.ForEach([&](const Node& n) {
    plan.budgets.push_back(ReadBudget(n));
    if (!budgets.insert({plan.budgets.back().categoryId, plan.budgets.back().income}).second)
      Repeated(n.Where());
  });
  std::set<int32_t> recorded;
  const Node records = root.Key("records");
  records.ForEach([&](const Node& n) { ReadRecords(n, recorded, plan.records); });
  return plan;
}

// ---------------------------------------------------------------- writing

OrderedJson RuleJson(const PlanRule& r) {
  // The ordered JSON type keeps members in the order they are assigned here, so an unchanged rule
  // gives the same text each time.
  OrderedJson j;
  j["every"] = WordOf(kEveryWords, r.every);
  j["interval"] = r.interval;
  j["monthDay"] = WordOf(kMonthDayWords, r.monthDay);
  j["day"] = r.day;
  j["nth"] = r.nth;
  j["weekday"] = r.weekday;
  j["weekend"] = WordOf(kWeekendWords, r.weekend);
  j["first"] = DayText(r.first);
  j["end"] = WordOf(kEndWords, r.end);
  j["times"] = r.times;
  // Day 0 stands for no last day and is written as null, which ReadRule accepts unless the rule
  // ends on a date.
  j["until"] = r.until == 0 ? OrderedJson(nullptr) : OrderedJson(DayText(r.until));
  return j;
}

OrderedJson TemplateJson(const PlanTemplate& t) {
  OrderedJson j;
  j["id"] = t.id;
  j["descr"] = Cp1251ToUtf8(t.descr);
  j["type"] = WordOf(kTypeWords, t.type);
  j["categoryId"] = t.categoryId;
  j["notes"] = Cp1251ToUtf8(t.notes);
  // Started as an array, because a default value would be written as null when there is nothing to
  // add.
  OrderedJson payments = OrderedJson::array();
  for (const PlannedPayment& p : t.payments) {
    OrderedJson pj;
    pj["sum"] = p.sum;
    pj["currencyId"] = p.currencyId;
    pj["currency"] = Cp1251ToUtf8(p.currencyCode);
    pj["rate"] = p.rate;
    pj["paid"] = p.paid;
    payments.push_back(std::move(pj));
  }
  j["payments"] = std::move(payments);
  j["rule"] = RuleJson(t.rule);
  j["autoPost"] = t.autoPost;
  j["lastModified"] = TimeText(t.lastModified);
  return j;
}

// The mode a companion the user cannot read leaves the reader in.
PlanReadResult Damaged(std::string reason) {
  PlanReadResult r;
  r.status = PlanReadResult::Status::Damaged;
  r.reason = std::move(reason);
  return r;
}

// Looks at the path itself without following a link, so a link whose target is gone still counts
// as existing. status goes back to the caller, which can then tell an ordinary file from anything
// else.
bool Exists(const std::string& path, std::filesystem::file_status& status) {
  std::error_code ec;
  status = std::filesystem::symlink_status(path, ec);
  return std::filesystem::exists(status);
}

// "home.tlr.plan.damaged-2026-01-04", with "-2", "-3" … when that is taken.
std::string AsideName(const std::string& planPath, DateTime now) {
  const CivilTime c = now.Civil();
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
  const std::string base = planPath + ".damaged-" + date;
  std::filesystem::file_status status;
  if (!Exists(base, status)) return base;
  for (int n = 2;; ++n) {
    const std::string name = base + "-" + std::to_string(n);
    if (!Exists(name, status)) return name;
  }
}

}  // namespace

// The ending is added to the full name and replaces nothing: home.tlr has its plan in
// home.tlr.plan.
std::string PlanPathFor(const std::string& documentPath) { return documentPath + ".plan"; }

PlanReadResult ParsePlanText(std::string_view text, const std::string& documentName) {
  Tokens tokens;
  try {
    // Rough estimates to save regrowing: 6000 bytes of text reserve 1000 tokens and 3000 bytes of
    // strings. A wrong guess costs only time or some memory.
    tokens.list.reserve(text.size() / 6);
    tokens.texts.reserve(text.size() / 2);
    TokenReader reader(tokens);
    if (!Json::sax_parse(text.begin(), text.end(), &reader))
      return Damaged(
          WithArgs(Tr("PlanFile", "не е JSON (байт %1)"), {std::to_string(reader.errorAt)}));
  } catch (const std::exception&) {
    return Damaged(Tr("PlanFile", "не е JSON"));
  }
  PlanReadResult result;
  try {
    // A successful parse has delivered at least one value, so token 0 exists and is the outermost
    // one.
    const Node top(tokens, 0);
    if (!top.IsObject() || !top.Find("taliroPlan"))
      return Damaged(Tr("PlanFile", "не е план на Taliro (липсва „taliroPlan“)"));
    // The version is judged before the content. A later format may have a shape that ReadPlan
    // would call damaged, and WritePlanFile renames a damaged file while it leaves a newer one in
    // place.
    const int64_t version = top.Key("taliroPlan").Integer(1, INT64_MAX);
    if (version > kPlanFormatVersion) {
      result.status = PlanReadResult::Status::Newer;
      result.reason =
          WithArgs(Tr("PlanFile", "записан е от по-нова версия на програмата (формат %1)"),
                   {std::to_string(version)});
      return result;
    }
    result.plan = ReadPlan(top);
  } catch (const Damage& d) {
    return Damaged(d.Reason());
  } catch (const std::exception&) {
    return Damaged(Tr("PlanFile", "не е план на Taliro"));
  }
  // Compared last, once the plan is known to be sound; the plan that was read stays in the result
  // along with this status.
  if (result.plan.documentName != documentName) {
    result.status = PlanReadResult::Status::OtherDocument;
    result.reason = WithArgs(Tr("PlanFile", "принадлежи на документа „%1“"),
                             {Cp1251ToUtf8(result.plan.documentName)});
    return result;
  }
  result.status = PlanReadResult::Status::Ok;
  return result;
}

PlanReadResult ReadPlanFile(const std::string& documentPath) {
  const std::string path = PlanPathFor(documentPath);
  std::filesystem::file_status status;
  // No file is an ordinary case and gives a default result without a reason.
  if (!Exists(path, status)) return {};
  WholeFileRead read = ReadWholeFile(path, kLargestPlanFile, PipeUse::Refuse);
  if (read.status != WholeFileRead::Status::Ok) return Damaged(read.reason);
  // The document's name as its file holds it: Windows-1251 where it can be.
  const std::string name(FileNamePart(documentPath));
  // WritePlanFile picks the name in the same way. The two must stay alike, or a document's own
  // plan would be taken for another's.
  return ParsePlanText(read.bytes, Utf8ToCp1251(name).value_or(name));
}

// The outer layout is put together by hand to control the line breaks, while the name and each
// entry go through dump, which does the quoting and escaping.
std::string PlanFileText(const Plan& plan, const std::string& documentName) {
  // One template, budget or template's records a line: a change shows as the lines it touches,
  // and the file stays small enough to be read at every opening without notice.
  std::string out = "{\n\t\"taliroPlan\": " + std::to_string(kPlanFormatVersion) +
                    ",\n\t\"document\": " + OrderedJson(Cp1251ToUtf8(documentName)).dump() +
                    ",\n\t\"lastTemplateId\": " + std::to_string(plan.lastTemplateId) + ",\n";
  // Writes one member of the outer object; last leaves out the comma after it. An empty list
  // closes on the same line as [].
  auto list = [&out](const char* name, const std::vector<OrderedJson>& lines, bool last) {
    out += "\t\"" + std::string(name) + "\": [";
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? ",\n\t\t" : "\n\t\t") + lines[i].dump();
    out += lines.empty() ? "]" : "\n\t]";
    out += last ? "\n" : ",\n";
  };
  std::vector<OrderedJson> lines;
  lines.reserve(plan.templates.size());
  for (const PlanTemplate& t : plan.templates) lines.push_back(TemplateJson(t));
  list("templates", lines, false);
  lines.clear();
  for (const Budget& b : plan.budgets) {
    OrderedJson bj;
    bj["categoryId"] = b.categoryId;
    bj["income"] = b.income;
    bj["period"] = WordOf(kPeriodWords, b.period);
    bj["amountBGL"] = b.amountBGL;
    lines.push_back(std::move(bj));
  }
  list("budgets", lines, false);
  lines.clear();
  // Each template's records together, in the order the plan first names the template.
  std::vector<int32_t> order;
  // Per template, the posted entries first and the skipped days second. The map sorts by id, so
  // order keeps the sequence: records of templates 7, 3 and 7 give a line for 7 and then one for
  // 3.
  std::map<int32_t, std::pair<OrderedJson, OrderedJson>> groups;
  for (const PlanOccurrenceRecord& r : plan.records) {
    // A posting that made no operation stands for nothing.
    if (!r.skipped && r.operationIds.empty()) continue;
    auto [group, added] =
        groups.try_emplace(r.templateId, OrderedJson::array(), OrderedJson::array());
    if (added) order.push_back(r.templateId);
    if (r.skipped) {
      group->second.second.push_back(DayText(r.day));
      continue;
    }
    OrderedJson entry = OrderedJson::array();
    // The day goes first and the operations after it, the layout by which ReadRecords tells them
    // apart: ["2026-01-05",101,102].
    entry.push_back(DayText(r.day));
    for (const int32_t id : r.operationIds) entry.push_back(id);
    group->second.first.push_back(std::move(entry));
  }
  for (const int32_t id : order) {
    OrderedJson rj;
    rj["templateId"] = id;
    // Each id is in order once, so its group can be moved out.
    rj["posted"] = std::move(groups[id].first);
    rj["skipped"] = std::move(groups[id].second);
    lines.push_back(std::move(rj));
  }
  list("records", lines, true);
  out += "}\n";
  return out;
}

// The old file is dealt with first, then the new text is written, then its backup copy. written
// refers to the plan file alone.
PlanWriteResult WritePlanFile(const std::string& documentPath, const Plan& plan,
                              const PlanWriting& how) {
  PlanWriteResult result;
  const std::string path = PlanPathFor(documentPath);
  const std::string cannot =
      Tr("PlanFile", "Планът „") + path + Tr("PlanFile", "“ не може да бъде записан: ");
  std::filesystem::file_status status;
  const bool exists = Exists(path, status);
  // A document without a plan gets no companion file, and that counts as success. If a file
  // exists, an empty plan is still written, so that the old content goes.
  if (!exists && plan.Empty()) {
    result.written = true;
    return result;
  }
  // Only the user's own regular file is looked into; anything else the writer refuses.
  if (exists && std::filesystem::is_regular_file(status)) {
    // Read only for its status; nothing of the old plan is merged into the new one.
    const PlanReadResult old = ReadPlanFile(documentPath);
    switch (old.status) {
      case PlanReadResult::Status::Newer:
      case PlanReadResult::Status::OtherDocument:
        result.error = cannot + old.reason + Tr("PlanFile", "; оставен е непокътнат.");
        return result;
      case PlanReadResult::Status::Damaged: {
        // Renamed and not overwritten, so the damaged content is kept. The date comes from the
        // caller when it gives one, otherwise from the system clock.
        const std::string aside = AsideName(path, how.now ? *how.now : SystemClock().Now());
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
          result.error = cannot + Tr("PlanFile", "повреденият файл не може да бъде преименуван (") +
                         ec.message() + ").";
          // If the rename fails, the write is given up and the damaged file stays under its name.
          return result;
        }
        result.movedAside = aside;
        break;
      }
      // The file can disappear between the look at its status and the reading; then there is
      // nothing to preserve.
      case PlanReadResult::Status::Missing:
      case PlanReadResult::Status::Ok: break;
    }
  }
  const std::string name(FileNamePart(documentPath));
  std::string text;
  try {
    // The text is complete before the writer is called, so running out of memory here cannot leave
    // a half-written plan.
    text = PlanFileText(plan, Utf8ToCp1251(name).value_or(name));
  } catch (const std::exception&) {
    result.error = cannot + Tr("PlanFile", "няма достатъчно памет.");
    return result;
  }
  FileCalls real;
  // The caller may supply its own file calls; otherwise the local object serves both writes below.
  FileCalls& calls = how.calls ? *how.calls : real;
  WriteFailure failure = WriteFailure::None;
  if (!WriteBackupSafely(path, text, result.error, calls, failure, documentPath)) return result;
  result.written = true;
  std::string backupError;
  // The backup reports into a string of its own: when it fails, the plan still counts as written
  // and only backupError tells of it.
  if (!WriteBackupSafely(BackupPath(path, how.backupDir), text, backupError, calls, failure,
                         documentPath))
    result.backupError = backupError;
  return result;
}

// Passes on only the outcome and the error of the main write. A caller that needs movedAside or
// backupError has to use the other overload.
bool WritePlanFile(const std::string& documentPath, const Plan& plan, std::string& error) {
  PlanWriteResult result = WritePlanFile(documentPath, plan, PlanWriting{});
  error = std::move(result.error);
  return result.written;
}

}  // namespace taliro
