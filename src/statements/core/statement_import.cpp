#include "statements/core/statement_import.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/euro.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "statements/core/statement_text.h"
#include "storage/import_document.h"

namespace taliro {

namespace {

double Cents(double value) { return std::round(value * 100.0) / 100.0; }

std::string Upper(std::string_view text) {
  std::string out(Trimmed(text));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string AmountReason(AmountFault fault, bool value) {
  switch (fault) {
    case AmountFault::None: return "";
    case AmountFault::Zero: return Tr("StatementImport", "сумата е 0.00");
    case AmountFault::Negative: return Tr("StatementImport", "стойността в BGL е отрицателна");
    case AmountFault::NotFinite:
      return value ? Tr("StatementImport", "стойността в BGL не е число")
                   : Tr("StatementImport", "сумата не е число");
    case AmountFault::TooLarge:
      return value ? Tr("StatementImport", "стойността в BGL е над 1000000000000.00")
                   : Tr("StatementImport", "сумата е над 1000000000000.00");
  }
  return "";
}

bool IsEuro(const std::string& code) { return code == kEuroCode; }

// Where the line's value in BGL comes from.
void Value(ProposedLine& p, double rate) {
  p.op.sumBGL = Cents(p.op.sum * rate);
  p.reason = AmountReason(CheckPaymentValue(p.op.sumBGL), true);
}

void Settle(ProposedLine& p, bool duplicate) {
  p.duplicate = duplicate;
  p.status = !p.reason.empty() ? LineStatus::Refused
             : duplicate       ? LineStatus::Duplicate
                               : LineStatus::New;
  p.ticked = p.status == LineStatus::New;
}

// Lines by type, amount, currency and a span of days wide enough that the days within
// kDaysApart of any day fall in at most two spans.
constexpr int kDaysApart = 3;
constexpr int64_t kDaySpan = 2 * kDaysApart + 2;
int64_t SpanOf(int64_t day) { return day >= 0 ? day / kDaySpan : -((-day - 1) / kDaySpan) - 1; }

struct DupKey {
  int32_t type;
  int64_t cents;
  int32_t currencyId;
  int64_t span;
  bool operator==(const DupKey&) const = default;
};

struct DupKeyHash {
  size_t operator()(const DupKey& k) const {
    uint64_t h = static_cast<uint64_t>(k.cents) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(k.span) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(k.currencyId) * 31 + static_cast<uint64_t>(k.type);
    return static_cast<size_t>(h);
  }
};

// Which (type, amount, currency) some line holds, as bits: most records hold none, and a bit
// costs less than a probe of the map.
class AmountFilter {
 public:
  explicit AmountFilter(size_t lines) {
    size_t bits = 1024;
    while (bits < lines * 16) bits *= 2;
    bits_.assign(bits / 64, 0);
    mask_ = bits - 1;
  }
  void Add(int32_t type, int64_t cents, int32_t currencyId) {
    const size_t b = Bit(type, cents, currencyId);
    bits_[b / 64] |= uint64_t{1} << (b % 64);
  }
  bool MayHold(int32_t type, int64_t cents, int32_t currencyId) const {
    const size_t b = Bit(type, cents, currencyId);
    return (bits_[b / 64] >> (b % 64)) & 1;
  }

 private:
  size_t Bit(int32_t type, int64_t cents, int32_t currencyId) const {
    uint64_t h = static_cast<uint64_t>(cents) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<uint64_t>(currencyId) << 2 | static_cast<uint64_t>(type & 3)) *
         0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>(h >> 20) & mask_;
  }
  std::vector<uint64_t> bits_;
  size_t mask_ = 0;
};

// The reference stands in the notes as a word of its own: "R1" is not in "R12".
bool HoldsReference(std::string_view notes, std::string_view reference) {
  auto inWord = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0xC0;
  };
  for (size_t at = notes.find(reference); at != std::string_view::npos;
       at = notes.find(reference, at + 1)) {
    const size_t end = at + reference.size();
    const bool before = at == 0 || !inWord(notes[at - 1]) || !inWord(reference.front());
    const bool after = end == notes.size() || !inWord(notes[end]) || !inWord(reference.back());
    if (before && after) return true;
  }
  return false;
}

struct Learnt {
  double when = 0.0;
  int32_t id = 0;
  int32_t categoryId = 0;
  bool found = false;
};

}  // namespace

StatementProposal ProposeOperations(const CTaliroDoc& doc, const std::vector<StatementLine>& lines,
                                    const StatementChoices& choices) {
  StatementProposal proposal;
  proposal.importCategory = ImportCategoryName(doc.GetClock());
  proposal.lines.reserve(lines.size());
  std::unordered_map<std::string, double> averaged;  // by document code
  std::vector<char> duplicate(lines.size(), 0);
  std::vector<uint64_t> payeeHash(lines.size(), 0), descrHash(lines.size(), 0);
  const uint64_t emptyHash = MatchHash("");

  std::unordered_map<std::string, size_t> seen;  // every field of a line, to its first index
  for (size_t i = 0; i < lines.size(); ++i) {
    const StatementLine& line = lines[i];
    ProposedLine p;
    p.line = line;
    p.op.categoryId = choices.categoryId;
    if (!line.error.empty()) {
      p.reason = line.error;
      Settle(p, false);
      proposal.lines.push_back(std::move(p));
      continue;
    }
    std::string code = Upper(line.currency.empty() ? choices.defaultCurrency : line.currency);
    bool foldedCode = false;
    if (code == "BGN" || code == "BGL") {
      p.currency = BaseCurrencyName();
      p.op.currencyId = kBaseCurrencyId;
    } else {
      p.currency = FoldToCp1251(code, &foldedCode);
      p.op.currencyId = doc.GetCurrencyId(p.currency);
    }
    if (p.currency.empty()) {
      p.reason = Tr("StatementImport", "кодът на валутата \"") + code +
                 Tr("StatementImport", "\" не може да бъде записан");
      Settle(p, false);
      proposal.lines.push_back(std::move(p));
      continue;
    }
    if (p.op.currencyId == kUnknownCurrencyId) {
      bool listed = false;
      for (const std::string& c : proposal.newCurrencies) listed = listed || c == p.currency;
      if (!listed) proposal.newCurrencies.push_back(p.currency);
    }

    p.op.date = line.date;
    p.op.type = line.amount < 0 ? kExpense : kIncome;
    p.op.sum = Cents(std::fabs(line.amount));
    p.op.paid = kPaid;
    bool folded = false, changed = false;
    std::string payee = FoldToCp1251(line.payee, &changed);
    folded = folded || changed;
    std::string memo = FoldToCp1251(line.memo, &changed);
    folded = folded || changed;
    p.op.notes = FoldToCp1251(line.reference, &changed);
    folded = folded || changed;
    p.folded = folded;
    if (payee.empty()) std::swap(payee, memo);
    p.op.descr = memo.empty() ? payee : payee + (payee.empty() ? "" : " ") + memo;
    payeeHash[i] = MatchHash(payee);
    descrHash[i] = MatchHash(p.op.descr);

    p.reason = AmountReason(CheckPaymentSum(p.op.sum), false);
    if (p.reason.empty()) {
      if (p.op.currencyId == kBaseCurrencyId) {
        Value(p, 1.0);
      } else if (IsEuro(p.currency)) {
        p.op.sumBGL = EuroInLeva(p.op.sum);
        p.reason = AmountReason(CheckPaymentValue(p.op.sumBGL), true);
      } else if (const auto given = choices.rates.find(code); given != choices.rates.end()) {
        Value(p, given->second);
        proposal.rates[p.currency] = given->second;
      } else {
        double rate = 0.0;
        if (choices.averagedRates && p.op.currencyId != kUnknownCurrencyId) {
          const auto known = averaged.find(p.currency);
          rate = known != averaged.end()
                     ? known->second
                     : (averaged[p.currency] = doc.GetCurrencyStats(p.op.currencyId).averageRate);
        }
        if (rate > 0.0 && std::isfinite(rate)) {
          Value(p, rate);
          proposal.rates[p.currency] = rate;
        } else {
          p.needsRate = true;
          p.reason = Tr("StatementImport", "няма курс за валутата ") + Cp1251ToUtf8(p.currency);
        }
      }
    }

    // A line equal to an earlier one of the statement, its reference included.
    std::string whole = std::to_string(line.date.DayNumber()) + '\x1f' +
                        std::to_string(std::llround(line.amount * 100.0)) + '\x1f' + code + '\x1f' +
                        line.payee + '\x1f' + line.memo + '\x1f' + line.reference;
    if (!seen.emplace(std::move(whole), i).second) duplicate[i] = 1;
    proposal.lines.push_back(std::move(p));
  }

  // One pass over the register: the latest operation of each payee, and the operations that
  // may already hold a line. Both are hashed; no line is compared with every record.
  std::unordered_map<uint64_t, Learnt> learnt;
  std::unordered_map<DupKey, std::vector<size_t>, DupKeyHash> byAmount;
  AmountFilter amounts(lines.size());
  int64_t firstDay = INT64_MAX, lastDay = INT64_MIN;
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    const ProposedLine& p = proposal.lines[i];
    if (!p.line.error.empty() || p.currency.empty()) continue;
    if (payeeHash[i] != emptyHash) learnt.try_emplace(payeeHash[i]);
    if (descrHash[i] != emptyHash) learnt.try_emplace(descrHash[i]);
    if (p.op.currencyId == kUnknownCurrencyId) continue;
    const int64_t day = p.op.date.DayNumber();
    firstDay = std::min(firstDay, day);
    lastDay = std::max(lastDay, day);
    const int64_t cents = std::llround(p.op.sum * 100.0);
    byAmount[{p.op.type, cents, p.op.currencyId, SpanOf(day)}].push_back(i);
    amounts.Add(p.op.type, cents, p.op.currencyId);
  }
  if (!learnt.empty() || !byAmount.empty()) {
    for (const Operation& op : doc.Operations()) {
      const uint64_t h = MatchHash(op.descr);
      if (const auto l = learnt.find(h); l != learnt.end()) {
        Learnt& best = l->second;
        const double when = op.date.Chronological();
        if (!best.found || when > best.when || (when == best.when && op.id > best.id))
          best = {when, op.id, op.categoryId, true};
      }
      if (byAmount.empty()) continue;
      const int64_t day = op.date.DayNumber();
      if (day < firstDay - kDaysApart || day > lastDay + kDaysApart) continue;
      const int64_t cents = std::llround(op.sum * 100.0);
      if (!amounts.MayHold(op.type, cents, op.currencyId)) continue;
      const int64_t firstSpan = SpanOf(day - kDaysApart), lastSpan = SpanOf(day + kDaysApart);
      for (int64_t span = firstSpan; span <= lastSpan; ++span) {
        const auto found = byAmount.find({op.type, cents, op.currencyId, span});
        if (found == byAmount.end()) continue;
        for (const size_t i : found->second) {
          const ProposedLine& p = proposal.lines[i];
          const int64_t apart = p.op.date.DayNumber() - day;
          if (apart < -kDaysApart || apart > kDaysApart) continue;
          const bool sameReference = !p.op.notes.empty() && HoldsReference(op.notes, p.op.notes);
          if (sameReference || (h != emptyHash && (h == payeeHash[i] || h == descrHash[i])))
            duplicate[i] = 1;
        }
      }
    }
  }
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    ProposedLine& p = proposal.lines[i];
    if (p.line.error.empty() && !p.currency.empty()) {
      for (const uint64_t h : {payeeHash[i], descrHash[i]}) {
        const auto l = learnt.find(h);
        if (l == learnt.end() || !l->second.found) continue;
        if (!doc.FindCategory(l->second.categoryId) && l->second.categoryId != 0) continue;
        p.op.categoryId = l->second.categoryId;
        p.learnt = true;
        break;
      }
    }
    Settle(p, duplicate[i] != 0);
  }
  return proposal;
}

void SetLineRate(StatementProposal& proposal, const std::string& currency, double rate) {
  if (rate > 0.0 && std::isfinite(rate))
    proposal.rates[currency] = rate;
  else
    proposal.rates.erase(currency);
  for (ProposedLine& p : proposal.lines) {
    if (p.currency != currency || !p.line.error.empty() || p.op.currencyId == kBaseCurrencyId ||
        IsEuro(p.currency))
      continue;
    if (!p.needsRate && !p.reason.empty()) continue;  // refused for its amount
    if (rate > 0.0 && std::isfinite(rate)) {
      p.needsRate = false;
      Value(p, rate);
    } else {
      p.needsRate = true;
      p.reason = Tr("StatementImport", "няма курс за валутата ") + Cp1251ToUtf8(p.currency);
    }
    Settle(p, p.duplicate);
  }
}

std::vector<std::string> RatedCurrencies(const StatementProposal& proposal) {
  std::vector<std::string> codes;
  std::unordered_set<std::string> listed;
  for (const ProposedLine& p : proposal.lines) {
    if (p.currency.empty() || p.op.currencyId == kBaseCurrencyId || IsEuro(p.currency)) continue;
    if (!p.line.error.empty()) continue;
    if (listed.insert(p.currency).second) codes.push_back(p.currency);
  }
  return codes;
}

TickedTotals TotalsOfTicked(const StatementProposal& proposal) {
  TickedTotals t;
  for (const ProposedLine& p : proposal.lines) {
    if (!p.ticked || p.status == LineStatus::Refused) continue;
    ++t.count;
    (p.op.type == kIncome ? t.income : t.expense) += p.op.sumBGL;
  }
  return t;
}

std::vector<std::string> CurrenciesToCreate(const StatementProposal& proposal) {
  std::vector<std::string> codes;
  for (const std::string& code : proposal.newCurrencies)
    for (const ProposedLine& p : proposal.lines)
      if (p.ticked && p.status != LineStatus::Refused && p.currency == code) {
        codes.push_back(code);
        break;
      }
  return codes;
}

StatementImportResult ApplyStatement(CTaliroDoc& doc, const StatementProposal& proposal) {
  StatementImportResult result;
  bool needsCategory = false;
  size_t adding = 0;
  for (const ProposedLine& p : proposal.lines) {
    if (p.status == LineStatus::Refused)
      ++result.refused;
    else if (!p.ticked)
      ++result.skipped;
    else {
      needsCategory = needsCategory || p.op.categoryId == kNewImportCategory;
      ++adding;
    }
  }
  ChangeBatch batch(doc, UndoKind::StatementImport);
  // Room for all at once: grown an eighth at a time, a large statement moves the register
  // many times over.
  doc.ReserveOperations(adding);
  for (const std::string& code : CurrenciesToCreate(proposal))
    if (doc.AddCurrency(code)) result.newCurrencies.push_back(code);
  if (needsCategory && doc.AddCategory(proposal.importCategory, 0))
    result.importCategoryId = doc.LastCategoryId();
  const DateTime stamp = doc.GetClock().Now();
  for (const ProposedLine& p : proposal.lines) {
    if (!p.ticked || p.status == LineStatus::Refused) continue;
    Operation op = p.op;
    if (op.currencyId == kUnknownCurrencyId) op.currencyId = doc.GetCurrencyId(p.currency);
    if (op.currencyId == kUnknownCurrencyId) {
      ++result.refused;
      continue;
    }
    if (op.categoryId == kNewImportCategory) op.categoryId = result.importCategoryId;
    doc.AddOperation(std::move(op));
    doc.SetLastAddedModified(stamp);
    ++result.added;
  }
  batch.Commit();
  return result;
}

}  // namespace taliro

namespace taliro {

Message NewCurrenciesQuestion(const std::vector<std::string>& codes) {
  std::string list;
  for (const std::string& code : codes) list += (list.empty() ? "" : ", ") + Cp1251ToUtf8(code);
  return {
      Tr("StatementImport", "В документа няма валути ") + list +
          Tr("StatementImport", ".\nДа бъдат ли създадени, за да се импортират редовете в тях?"),
      Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::YesNo, MsgIcon::Question};
}

Message StatementUnreadableMessage(const std::string& error) {
  return {
      Tr("StatementImport", "Извлечението не може да бъде прочетено и нищо не е импортирано.\n") +
          error,
      Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::Ok, MsgIcon::Exclamation};
}

Message QifDateOrderQuestion() {
  return {Tr("StatementImport",
             "Датите във файла могат да се четат и като ден.месец, и като месец.ден. Денят ли е "
             "първи?"),
          Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::YesNo, MsgIcon::Question};
}

Message StatementResultMessage(const StatementImportResult& result) {
  std::string text = Tr("StatementImport", "Добавени операции: ") + std::to_string(result.added) +
                     Tr("StatementImport", "\nПропуснати редове: ") +
                     std::to_string(result.skipped) + Tr("StatementImport", "\nОтказани редове: ") +
                     std::to_string(result.refused);
  if (!result.newCurrencies.empty()) {
    text += Tr("StatementImport", "\nНови валути: ");
    for (size_t i = 0; i < result.newCurrencies.size(); ++i)
      text += (i ? ", " : "") + Cp1251ToUtf8(result.newCurrencies[i]);
  }
  return {text, Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::Ok,
          MsgIcon::Information};
}

}  // namespace taliro
