#include "storage/plan_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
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

template <typename E, size_t N>
const char* WordOf(const Word<E> (&words)[N], E value) {
  for (const Word<E>& w : words)
    if (w.value == value) return w.word;
  return words[0].word;
}

template <typename E, size_t N>
std::string WordList(const Word<E> (&words)[N]) {
  std::string out;
  for (const Word<E>& w : words) out += (out.empty() ? "" : ", ") + std::string(w.word);
  return out;
}

// ---------------------------------------------------------------- dates

std::string DayText(PlanDay day) {
  const CivilTime c = DateTime(static_cast<double>(day), DateTime::kValid).Civil();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

std::string TimeText(DateTime t) {
  const CivilTime c = t.Civil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return buf;
}

// digits of the text at [from, from + count), or -1.
int Digits(std::string_view text, size_t from, size_t count) {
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
  if (text.size() != (withTime ? 19u : 10u) || text[4] != '-' || text[7] != '-') return {};
  const int y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
  int hh = 0, mm = 0, ss = 0;
  if (withTime) {
    if (text[10] != 'T' || text[13] != ':' || text[16] != ':') return {};
    hh = Digits(text, 11, 2);
    mm = Digits(text, 14, 2);
    ss = Digits(text, 17, 2);
    if (hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59) return {};
  }
  if (y < 100 || m < 1 || m > 12 || d < 1 || d > 31) return {};
  const DateTime t = DateTime::FromCivil(y, m, d, hh, mm, ss);
  const CivilTime c = t.Civil();
  if (!c.inRange || c.year != y || c.month != m || c.day != d) return {};
  return t;
}

// ---------------------------------------------------------------- reading

class Damage {
 public:
  explicit Damage(std::string reason) : reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

[[noreturn]] void Fail(const std::string& where, const char* what) {
  throw Damage(WithArgs(Tr("PlanFile", "„%1“ %2"), {where, what}));
}

// One object of the file with the path that names it in a reason ("templates[2].rule").
class Node {
 public:
  Node(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

  const Json& Value() const { return value_; }
  const std::string& Where() const { return where_; }

  Node Key(const char* key) const {
    if (!value_.is_object()) Fail(where_, TrC("PlanFile", "не е обект"));
    const auto found = value_.find(key);
    const std::string where = where_.empty() ? key : where_ + "." + key;
    if (found == value_.end()) Fail(where, TrC("PlanFile", "липсва"));
    return Node(*found, where);
  }
  std::vector<Node> Items() const {
    if (!value_.is_array()) Fail(where_, TrC("PlanFile", "не е списък"));
    std::vector<Node> out;
    out.reserve(value_.size());
    for (size_t i = 0; i < value_.size(); ++i)
      out.emplace_back(value_[i], where_ + "[" + std::to_string(i) + "]");
    return out;
  }

  int64_t Integer(int64_t least, int64_t most) const {
    int64_t v = 0;
    if (value_.is_number_unsigned()) {
      const uint64_t u = value_.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) OutOfRange();
      v = static_cast<int64_t>(u);
    } else if (value_.is_number_integer()) {
      v = value_.get<int64_t>();
    } else {
      Fail(where_, TrC("PlanFile", "не е цяло число"));
    }
    if (v < least || v > most) OutOfRange();
    return v;
  }
  int32_t Id() const { return static_cast<int32_t>(Integer(1, INT32_MAX)); }
  double Number() const {
    if (!value_.is_number()) Fail(where_, TrC("PlanFile", "не е число"));
    const double v = value_.get<double>();
    if (!std::isfinite(v)) OutOfRange();
    return v;
  }
  bool Flag() const {
    if (!value_.is_boolean()) Fail(where_, TrC("PlanFile", "не е true или false"));
    return value_.get<bool>();
  }
  const std::string& Utf8() const {
    if (!value_.is_string()) Fail(where_, TrC("PlanFile", "не е текст"));
    return value_.get_ref<const std::string&>();
  }
  // Document text: Windows-1251.
  std::string Text() const {
    const auto text = Utf8ToCp1251(Utf8());
    if (!text) Fail(where_, TrC("PlanFile", "съдържа знак, който документът не може да съхрани"));
    return *text;
  }
  PlanDay Day() const {
    const auto t = ReadCivil(Utf8(), false);
    if (!t) Fail(where_, TrC("PlanFile", "не е дата ГГГГ-ММ-ДД"));
    return t->DayNumber();
  }
  DateTime Time() const {
    const auto t = ReadCivil(Utf8(), true);
    if (!t) Fail(where_, TrC("PlanFile", "не е дата и час ГГГГ-ММ-ДДTЧЧ:ММ:СС"));
    return *t;
  }
  template <typename E, size_t N>
  E OneOf(const Word<E> (&words)[N]) const {
    const std::string& word = Utf8();
    for (const Word<E>& w : words)
      if (word == w.word) return w.value;
    throw Damage(WithArgs(Tr("PlanFile", "„%1“ е „%2“, а трябва да е едно от: %3"),
                          {where_, word, WordList(words)}));
  }

  [[noreturn]] void OutOfRange() const { Fail(where_, TrC("PlanFile", "е извън допустимото")); }

 private:
  const Json& value_;
  std::string where_;
};

// Days in the calendar's range.
constexpr int64_t kFirstDay = -657434;
constexpr int64_t kLastDay = 2958465;

PlanRule ReadRule(const Node& n) {
  PlanRule r;
  r.every = n.Key("every").OneOf(kEveryWords);
  r.interval = static_cast<int>(n.Key("interval").Integer(1, 999));
  r.monthDay = n.Key("monthDay").OneOf(kMonthDayWords);
  r.day = static_cast<int>(n.Key("day").Integer(1, 31));
  const Node nth = n.Key("nth");
  r.nth = static_cast<int>(nth.Integer(-1, 4));
  if (r.nth == 0) nth.OutOfRange();
  r.weekday = static_cast<int>(n.Key("weekday").Integer(1, 7));
  r.weekend = n.Key("weekend").OneOf(kWeekendWords);
  r.first = n.Key("first").Day();
  r.end = n.Key("end").OneOf(kEndWords);
  const Node times = n.Key("times");
  r.times = static_cast<int>(times.Integer(0, 1000000));
  if (r.end == PlanEnd::AfterTimes && r.times < 1) times.OutOfRange();
  const Node until = n.Key("until");
  if (!until.Value().is_null()) r.until = until.Day();
  if (r.end == PlanEnd::OnDate && (until.Value().is_null() || r.until < r.first))
    until.OutOfRange();
  // What the template editor would refuse (a rule that never falls, say).
  if (const std::string problem = PlanRuleProblem(r); !problem.empty())
    throw Damage(WithArgs(Tr("PlanFile", "„%1“: %2"), {n.Where(), problem}));
  return r;
}

PlannedPayment ReadPayment(const Node& n) {
  PlannedPayment p;
  const Node sum = n.Key("sum");
  p.sum = sum.Number();
  if (CheckPaymentSum(p.sum) != AmountFault::None) sum.OutOfRange();
  p.currencyId = static_cast<int32_t>(n.Key("currencyId").Integer(0, INT32_MAX));
  const Node code = n.Key("currency");
  p.currencyCode = code.Text();
  if (p.currencyCode.empty()) code.OutOfRange();
  const Node rate = n.Key("rate");
  p.rate = rate.Number();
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
  for (const Node& p : payments.Items()) t.payments.push_back(ReadPayment(p));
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

PlanOccurrenceRecord ReadRecord(const Node& n) {
  PlanOccurrenceRecord r;
  r.templateId = n.Key("templateId").Id();
  r.day = n.Key("day").Day();
  r.skipped = n.Key("skipped").Flag();
  const Node ids = n.Key("operationIds");
  for (const Node& id : ids.Items()) r.operationIds.push_back(id.Id());
  // A posting made operations; a skip made none.
  if (r.skipped != r.operationIds.empty()) ids.OutOfRange();
  return r;
}

[[noreturn]] void Repeated(const std::string& where) {
  Fail(where, TrC("PlanFile", "повтаря по-ранен запис"));
}

Plan ReadPlan(const Node& root) {
  Plan plan;
  plan.documentName = root.Key("document").Text();
  const Node last = root.Key("lastTemplateId");
  plan.lastTemplateId = static_cast<int32_t>(last.Integer(0, INT32_MAX));
  std::set<int32_t> ids;
  for (const Node& n : root.Key("templates").Items()) {
    plan.templates.push_back(ReadTemplate(n));
    const int32_t id = plan.templates.back().id;
    if (!ids.insert(id).second) Repeated(n.Where() + ".id");
    // New ids are issued above it.
    if (id > plan.lastTemplateId) last.OutOfRange();
  }
  std::set<std::pair<int32_t, bool>> budgets;
  for (const Node& n : root.Key("budgets").Items()) {
    plan.budgets.push_back(ReadBudget(n));
    if (!budgets.insert({plan.budgets.back().categoryId, plan.budgets.back().income}).second)
      Repeated(n.Where());
  }
  std::set<std::pair<int32_t, PlanDay>> records;
  for (const Node& n : root.Key("records").Items()) {
    plan.records.push_back(ReadRecord(n));
    if (!records.insert({plan.records.back().templateId, plan.records.back().day}).second)
      Repeated(n.Where());
  }
  return plan;
}

// ---------------------------------------------------------------- writing

OrderedJson RuleJson(const PlanRule& r) {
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

std::string PlanPathFor(const std::string& documentPath) { return documentPath + ".plan"; }

PlanReadResult ParsePlanText(std::string_view text, const std::string& documentName) {
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    return Damaged(WithArgs(Tr("PlanFile", "не е JSON (байт %1)"), {std::to_string(e.byte)}));
  } catch (const std::exception&) {
    return Damaged(Tr("PlanFile", "не е JSON"));
  }
  PlanReadResult result;
  try {
    const Node top(root, "");
    if (!root.is_object() || !root.contains("taliroPlan"))
      return Damaged(Tr("PlanFile", "не е план на Taliro (липсва „taliroPlan“)"));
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
  if (!Exists(path, status)) return {};
  WholeFileRead read = ReadWholeFile(path, kLargestPlanFile, PipeUse::Refuse);
  if (read.status != WholeFileRead::Status::Ok) return Damaged(read.reason);
  // The document's name as its file holds it: Windows-1251 where it can be.
  const std::string name(FileNamePart(documentPath));
  return ParsePlanText(read.bytes, Utf8ToCp1251(name).value_or(name));
}

std::string PlanFileText(const Plan& plan, const std::string& documentName) {
  OrderedJson j;
  j["taliroPlan"] = kPlanFormatVersion;
  j["document"] = Cp1251ToUtf8(documentName);
  j["lastTemplateId"] = plan.lastTemplateId;
  OrderedJson templates = OrderedJson::array();
  for (const PlanTemplate& t : plan.templates) templates.push_back(TemplateJson(t));
  j["templates"] = std::move(templates);
  OrderedJson budgets = OrderedJson::array();
  for (const Budget& b : plan.budgets) {
    OrderedJson bj;
    bj["categoryId"] = b.categoryId;
    bj["income"] = b.income;
    bj["period"] = WordOf(kPeriodWords, b.period);
    bj["amountBGL"] = b.amountBGL;
    budgets.push_back(std::move(bj));
  }
  j["budgets"] = std::move(budgets);
  OrderedJson records = OrderedJson::array();
  for (const PlanOccurrenceRecord& r : plan.records) {
    OrderedJson rj;
    rj["templateId"] = r.templateId;
    rj["day"] = DayText(r.day);
    rj["skipped"] = r.skipped;
    rj["operationIds"] = r.operationIds;
    records.push_back(std::move(rj));
  }
  j["records"] = std::move(records);
  return j.dump(1, '\t') + "\n";
}

PlanWriteResult WritePlanFile(const std::string& documentPath, const Plan& plan,
                              const PlanWriting& how) {
  PlanWriteResult result;
  const std::string path = PlanPathFor(documentPath);
  const std::string cannot =
      Tr("PlanFile", "Планът „") + path + Tr("PlanFile", "“ не може да бъде записан: ");
  std::filesystem::file_status status;
  const bool exists = Exists(path, status);
  if (!exists && plan.Empty()) {
    result.written = true;
    return result;
  }
  // Only the user's own regular file is looked into; anything else the writer refuses.
  if (exists && std::filesystem::is_regular_file(status)) {
    const PlanReadResult old = ReadPlanFile(documentPath);
    switch (old.status) {
      case PlanReadResult::Status::Newer:
      case PlanReadResult::Status::OtherDocument:
        result.error = cannot + old.reason + Tr("PlanFile", "; оставен е непокътнат.");
        return result;
      case PlanReadResult::Status::Damaged: {
        const std::string aside = AsideName(path, how.now ? *how.now : SystemClock().Now());
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
          result.error = cannot + Tr("PlanFile", "повреденият файл не може да бъде преименуван (") +
                         ec.message() + ").";
          return result;
        }
        result.movedAside = aside;
        break;
      }
      case PlanReadResult::Status::Missing:
      case PlanReadResult::Status::Ok: break;
    }
  }
  const std::string name(FileNamePart(documentPath));
  std::string text;
  try {
    text = PlanFileText(plan, Utf8ToCp1251(name).value_or(name));
  } catch (const std::exception&) {
    result.error = cannot + Tr("PlanFile", "няма достатъчно памет.");
    return result;
  }
  FileCalls real;
  FileCalls& calls = how.calls ? *how.calls : real;
  WriteFailure failure = WriteFailure::None;
  if (!WriteBackupSafely(path, text, result.error, calls, failure, documentPath)) return result;
  result.written = true;
  std::string backupError;
  if (!WriteBackupSafely(BackupPath(path, how.backupDir), text, backupError, calls, failure,
                         documentPath))
    result.backupError = backupError;
  return result;
}

bool WritePlanFile(const std::string& documentPath, const Plan& plan, std::string& error) {
  PlanWriteResult result = WritePlanFile(documentPath, plan, PlanWriting{});
  error = std::move(result.error);
  return result.written;
}

}  // namespace taliro
