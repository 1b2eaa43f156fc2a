/*
 * Turns the lines read from a bank statement into proposed operations and later adds the ticked
 * ones to the document. ProposeOperations works out each line's currency, value in BGL, category
 * and status, and matches the lines against the statement itself and then against the register.
 * The result is one StatementProposal, whose lines run parallel to the statement's; the window's
 * helpers change rates, give reasons and add up totals on it. ApplyStatement then creates the
 * missing currencies and category before the operations that refer to them. Document texts here
 * are Windows-1251, and the texts shown to the user are converted to UTF-8 on the way out.
 */
#include "statements/core/statement_import.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/euro.h"
#include "model/taliro_doc.h"
#include "model/text.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "statements/core/statement_text.h"
#include "storage/import_document.h"

namespace taliro {

// The texts are not kept in a proposed line: OperationOf and DescriptionOf build them again from
// the statement, which is what keeps a line this small. A new field has to fit or be derived in
// the same way.
static_assert(sizeof(ProposedLine) <= 24, "a million proposed lines take 24 MB");

namespace {

// Rounds half away from zero to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
double Cents(double value) { return std::round(value * 100.0) / 100.0; }

// Upper-cases ASCII letters only and leaves other bytes as they are, so multi-byte UTF-8 sequences
// survive. " eur" and "EUR" become the same key.
std::string Upper(std::string_view text) {
  std::string out(Trimmed(text));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Maps one fault to the refusal for the side that was checked: the sum in the line's own currency
// or, with value set, its worth in BGL. A value that rounds to zero is told as SumZero as well, as
// with a sum of 0.01 at a rate of 0.001.
Refusal AmountRefusal(AmountFault fault, bool value) {
  switch (fault) {
    case AmountFault::None: return Refusal::None;
    case AmountFault::Zero: return Refusal::SumZero;  // shows as 0.00 either way
    case AmountFault::Negative: return value ? Refusal::ValueNegative : Refusal::SumZero;
    case AmountFault::NotFinite: return value ? Refusal::ValueNotFinite : Refusal::SumNotFinite;
    case AmountFault::TooLarge: return value ? Refusal::ValueTooLarge : Refusal::SumTooLarge;
  }
  return Refusal::None;
}

bool IsEuro(const std::string& code) { return code == kEuroCode; }

// The amount without its sign, which goes into the operation's type instead. Matching and the
// operations both use this rounded sum, so -12.346 is compared and stored as an expense of 12.35.
double SumOf(const StatementLineView& line) { return Cents(std::fabs(line.amount)); }

// Where the line's value in BGL comes from.
void Value(ProposedLine& p, double sum, double rate) {
  // The refusal is overwritten even when the value is good, and this is how a line refused with
  // NoRate becomes usable once SetLineRate supplies a rate.
  p.sumBGL = Cents(sum * rate);
  p.refusal = AmountRefusal(CheckPaymentValue(p.sumBGL), true);
}

// Derives status and tick from the refusal and the match. A refusal outranks a duplicate, and a
// line starts ticked only when it is New. The duplicate flag is kept on a refused line too, so
// that a later call can settle it again after a rate is given.
void Settle(ProposedLine& p, bool duplicate) {
  p.duplicate = duplicate;
  p.status = p.refusal != Refusal::None ? LineStatus::Refused
             : duplicate                ? LineStatus::Duplicate
                                        : LineStatus::New;
  p.ticked = p.status == LineStatus::New;
}

// What the operation editor's description field holds.
constexpr size_t kMaxDescription = 32767;

bool HasDigit(std::string_view text) {
  for (const char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// A bank's reference names one movement; a word without a digit (QIF's check-number field
// holds ATM, DEP, EFT) names a kind of movement and is no reference.
bool IsBankReference(std::string_view reference) { return HasDigit(reference); }

struct Description {
  std::string text;   // Windows-1251
  std::string payee;  // the payee, else the memo: what a category is learnt by
  bool made = false;  // the line has no text of its own
  bool folded = false;
};

// Builds the operation's description from payee and memo. With an empty payee the memo takes its
// place: payee "" and memo "Rent" give the text "Rent", learnt by "Rent". It depends on the line
// alone, so matching, preview and import all arrive at the same text.
Description DescriptionOf(const StatementLineView& line) {
  Description d;
  bool changed = false;
  std::string payee(Trimmed(FoldToCp1251(Trimmed(line.payee), &changed)));
  d.folded = changed;
  std::string memo(Trimmed(FoldToCp1251(Trimmed(line.memo), &changed)));
  d.folded = d.folded || changed;
  // Must come before the join below, or a line with only a memo would get a leading blank and no
  // payee to learn a category by.
  if (payee.empty()) std::swap(payee, memo);
  d.text = memo.empty() ? payee : payee + ' ' + memo;
  d.payee = std::move(payee);
  if (d.text.empty()) {
    // Without payee and memo the text is the line's kind, else a reference without a digit such as
    // ATM, else a fixed phrase with the date. A reference with a digit is left out here because it
    // goes to the notes and is matched there.
    d.made = true;
    std::string kind(Trimmed(FoldToCp1251(Trimmed(line.kind))));
    if (kind.empty() && !IsBankReference(line.reference))
      kind = Trimmed(FoldToCp1251(Trimmed(line.reference)));
    d.text = !kind.empty() ? std::move(kind) : Cp("Банково извлечение ") + FormatDate(line.date);
  }
  // The text is one byte per character in Windows-1251, so the cut cannot split a character. It
  // counts as folded because something of the statement's text is lost.
  if (d.text.size() > kMaxDescription) {
    d.text.resize(kMaxDescription);
    d.folded = true;
  }
  return d;
}

// Folds one more value into a running hash. The order of calls matters: mixing a then b differs
// from b then a, so KeyHash has to be the one place where the fields of a key are put together.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xBF58476D1CE4E5B9ull;
}

// An exact hash over the bytes, case and blanks included. It serves references and made
// descriptions, while texts of the bank's own go through MatchHash.
uint64_t BytesHash(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Which (type, amount, currency) some line holds, as bits: most records hold none, and a bit
// costs less than a probe of the index.
class AmountFilter {
 public:
  // Takes at least 16 bits a line, rounded up to a power of two so that a mask can replace a
  // division: 1000 lines need 16000 bits and get 16384, which is 256 words.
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
  // May answer yes for an amount no line holds, since two keys can share a bit, but a no is
  // certain. A yes therefore still has to go through the index.
  bool MayHold(int32_t type, int64_t cents, int32_t currencyId) const {
    const size_t b = Bit(type, cents, currencyId);
    return (bits_[b / 64] >> (b % 64)) & 1;
  }

 private:
  // The type sits in the two bits below the currency. The low bits of a product depend only on the
  // low bits of its factors, so the position is taken from bit 20 up.
  size_t Bit(int32_t type, int64_t cents, int32_t currencyId) const {
    uint64_t h = static_cast<uint64_t>(cents) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<uint64_t>(currencyId) << 2 | static_cast<uint64_t>(type & 3)) *
         0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>(h >> 20) & mask_;
  }
  std::vector<uint64_t> bits_;
  size_t mask_ = 0;
};

// The ways a line is found: by its texts' match hashes, by its made description, by its bank
// reference; lines with a reference apart, for a register operation that carries one.
enum class Way : uint64_t { Text, TextWithReference, Made, MadeWithReference, Reference, Repeat };

// What a line is matched on; the same for a register operation.
struct Key {
  int32_t type;
  int64_t cents;
  int32_t currencyId;
  int64_t day;
};

// The way is mixed in first, so one text hash filed under Text and under TextWithReference gives
// two different keys and the two groups can be asked for separately.
uint64_t KeyHash(const Key& k, Way way, uint64_t h) {
  uint64_t x = Mix(static_cast<uint64_t>(way), h);
  x = Mix(x, static_cast<uint64_t>(k.cents));
  x = Mix(x, static_cast<uint64_t>(k.day));
  x = Mix(x, static_cast<uint64_t>(k.currencyId) << 2 | static_cast<uint64_t>(k.type & 3));
  return x;
}

// Lines by key hash, each added to the front of its chain. A line taken is unlinked from the
// chain the walk that meets it is on, so every walk is short however many lines share a key.
class LineIndex {
 public:
  static constexpr uint32_t kEnd = UINT32_MAX;
  // Has to be called before Add or Find, as both index heads_ without checking that there are
  // buckets. Even for zero entries it makes 1024 of them, and the power of two is what lets key &
  // mask_ choose one.
  void Reserve(size_t entries) {
    size_t buckets = 1024;
    while (buckets < entries) buckets *= 2;
    heads_.assign(buckets, kEnd);
    mask_ = buckets - 1;
    nodes_.reserve(entries);
  }
  void Add(uint64_t key, uint32_t line) {
    const size_t b = key & mask_;
    const auto n = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back({line, heads_[b]});
    heads_[b] = n;
  }
  // The first line of the key's chain that is not taken and that fits (the chain holds other
  // keys too: fits tells); taken lines met are unlinked.
  template <class Taken, class Fits>
  uint32_t Find(uint64_t key, Taken taken, Fits fits) {
    const size_t b = key & mask_;
    uint32_t prev = kEnd;
    for (uint32_t n = heads_[b]; n != kEnd;) {
      Node& node = nodes_[n];
      const uint32_t next = node.next;
      // Unlinking leaves prev where it was, since the node before the gap has not changed. A line
      // can be on three chains, by payee, by description and by reference; the other chains still
      // hold it and drop it when a walk meets it there.
      if (taken(node.line)) {
        if (prev == kEnd)
          heads_[b] = next;
        else
          nodes_[prev].next = next;
      } else {
        // The line found stays linked. The caller marks it as taken, and the next walk over this
        // chain removes it.
        if (fits(node.line)) return node.line;
        prev = n;
      }
      n = next;
    }
    return kEnd;
  }
  bool Empty() const { return nodes_.empty(); }

 private:
  struct Node {
    uint32_t line;
    uint32_t next;
  };
  std::vector<uint32_t> heads_;
  std::vector<Node> nodes_;
  size_t mask_ = 0;
};

const std::string& ReferenceMark() {
  static const std::string mark = Cp("реф. ");
  return mark;
}

// Bytes from 0xC0 up are the Cyrillic letters from А to я in Windows-1251.
bool InWord(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         static_cast<unsigned char>(c) >= 0xC0;
}

// Where a reference written in the notes may end: the end, a blank, ';' or ','.
bool EndsReference(std::string_view notes, size_t at) {
  return at == notes.size() || notes[at] == ' ' || notes[at] == '\t' || notes[at] == '\n' ||
         notes[at] == '\r' || notes[at] == ';' || notes[at] == ',';
}

// The marks "реф. " in the notes (either case of its first letter), each at the start of a word.
template <class F>
void ForEachMark(std::string_view notes, F f) {
  const std::string& mark = ReferenceMark();
  const std::string_view tail = std::string_view(mark).substr(1);
  // Searches for the mark without its first letter, so one search covers both cases of it.
  // Starting at 1 ensures there is a byte before the hit to test.
  for (size_t at = notes.find(tail, 1); at != std::string_view::npos;
       at = notes.find(tail, at + 1)) {
    const size_t start = at - 1;
    const auto first = static_cast<unsigned char>(notes[start]);
    // "р" and "Р" in Windows-1251.
    if (first != 0xF0 && first != 0xD0) continue;
    // Refuses a mark inside a longer word. For "Реф. 123" the tail is found at 1, the word starts
    // at 0 and f gets 5, the offset of "1"; in "преф. 123" the letter before the mark rules it
    // out.
    if (start > 0 && InWord(notes[start - 1])) continue;
    f(start + mark.size());
  }
}

// Calls f with each reference the notes may carry in the import's form: the text after a mark
// up to each place a reference may end, so a reference with blanks is found too.
constexpr int kWordsOfAReference = 16;
// For the notes "реф. AB 12; x" f is called with "AB", "AB 12", "AB 12;" and "AB 12; x", and the
// caller keeps what fits a line. Starting at from + 1 means an empty reference is not offered, and
// the limit stops at 16 candidates for a mark.
template <class F>
void ForEachWrittenReference(std::string_view notes, F f) {
  ForEachMark(notes, [&](size_t from) {
    int words = 0;
    for (size_t end = from + 1; end <= notes.size() && words < kWordsOfAReference; ++end)
      if (EndsReference(notes, end)) {
        ++words;
        f(notes.substr(from, end - from));
      }
  });
}

// True when some candidate has a digit. A mark followed only by a word, as in "реф. ATM", does not
// count, so such an operation can still be matched by its text.
bool CarriesReference(std::string_view notes) {
  bool carries = false;
  ForEachWrittenReference(notes,
                          [&](std::string_view r) { carries = carries || IsBankReference(r); });
  return carries;
}

// The newest register operation found so far for one text hash. An entry is created for each text
// the statement asks about, and found stays false until an operation with that text turns up.
struct Learnt {
  double when = 0.0;
  int32_t id = 0;
  int32_t categoryId = 0;
  bool found = false;
};

// The offsets of a day within kDaysApart, the nearest first.
constexpr int kDaysApart = 3;
// Must list exactly the offsets from -kDaysApart to kDaysApart: the register pass drops operations
// by kDaysApart but probes by this list. At equal distance the earlier day is tried first.
constexpr int kNearestFirst[] = {0, -1, 1, -2, 2, -3, 3};

}  // namespace

// Writes the form that ForEachWrittenReference looks for, so an imported operation is recognised
// when the same statement comes again. Changing the mark here means changing how it is found.
std::string ReferenceNotes(std::string_view reference) {
  return reference.empty() ? std::string() : ReferenceMark() + std::string(reference);
}

namespace {

// What line i becomes, its texts from the arena when there is one.
Operation OperationFrom(const StatementProposal& proposal, size_t i, TextArena* arena) {
  const StatementLineView line = proposal.statement.View(i);
  const ProposedLine& p = proposal.lines[i];
  Operation op;
  op.categoryId = p.categoryId;
  // An unread line has no usable date, amount or currency index, so it yields an operation with
  // nothing but its category.
  if (p.refusal == Refusal::Unread) return op;
  op.date = line.date;
  op.type = line.amount < 0 ? kExpense : kIncome;
  op.sum = SumOf(line);
  op.sumBGL = p.sumBGL;
  op.paid = kPaid;
  op.currencyId = proposal.currencies[p.currency].currencyId;
  const std::string descr = DescriptionOf(line).text;
  const std::string notes = ReferenceNotes(FoldToCp1251(Trimmed(line.reference)));
  op.descr = arena ? arena->Make(descr) : Text(descr);
  op.notes = arena ? arena->Make(notes) : Text(notes);
  return op;
}

}  // namespace

Operation StatementProposal::OperationOf(size_t i) const {
  return OperationFrom(*this, i, nullptr);
}

// Returns the document's code, not the file's. The reference points into the proposal or to a
// static empty string, so it must not outlive the proposal. Unread lines are told apart first
// because their currency index was not set.
const std::string& StatementProposal::CurrencyOf(size_t i) const {
  static const std::string none;
  if (lines[i].refusal == Refusal::Unread || currencies.empty()) return none;
  return currencies[lines[i].currency].code;
}

std::string StatementProposal::ReasonOf(size_t i) const {
  const ProposedLine& p = lines[i];
  switch (p.refusal) {
    case Refusal::None: return "";
    case Refusal::Unread: return std::string(statement.View(i).error);
    case Refusal::UnwritableCode:
      // The file's own code is shown here because the folded one is empty, which is the reason for
      // this refusal.
      return Tr("StatementImport", "кодът на валутата \"") + currencies[p.currency].fileCode +
             Tr("StatementImport", "\" не може да бъде записан");
    case Refusal::SumZero: return Tr("StatementImport", "сумата е 0.00");
    case Refusal::ValueNegative: return Tr("StatementImport", "стойността в BGL е отрицателна");
    case Refusal::ValueNotFinite: return Tr("StatementImport", "стойността в BGL не е число");
    case Refusal::SumNotFinite: return Tr("StatementImport", "сумата не е число");
    case Refusal::ValueTooLarge:
      return Tr("StatementImport", "стойността в BGL е над 1000000000000.00");
    case Refusal::SumTooLarge: return Tr("StatementImport", "сумата е над 1000000000000.00");
    case Refusal::NoRate:
      return Tr("StatementImport", "няма курс за валутата ") +
             Cp1251ToUtf8(currencies[p.currency].code);
  }
  return "";
}

// Takes the statement over and leaves the document unchanged. The order of the passes matters:
// repeats within the statement are marked before the index is built so that they take no register
// operation, and lines are settled last, when value, match and category are all known.
StatementProposal ProposeOperations(const CTaliroDoc& doc, StatementLines lines,
                                    const StatementChoices& choices) {
  StatementProposal proposal;
  proposal.importCategory = ImportCategoryName(doc.GetClock());
  proposal.statement = std::move(lines);
  const StatementLines& statement = proposal.statement;
  const size_t count = statement.size();
  proposal.lines.resize(count);
  std::unordered_map<std::string, uint32_t> codes;   // by the file's code, upper case
  std::unordered_map<std::string, double> averaged;  // by document code
  // What the matching needs of each line, dropped when it is done.
  struct Facts {
    uint64_t payee = 0, descr = 0;  // match hashes, or the exact hash of a made description
    uint64_t referenceHash = 0;
    bool made = false;
    bool reference = false;  // a bank reference
  };
  std::vector<Facts> facts(count);
  const uint64_t emptyHash = MatchHash("");
  size_t withReference = 0;

  for (size_t i = 0; i < count; ++i) {
    const StatementLineView line = statement.View(i);
    ProposedLine& p = proposal.lines[i];
    p.categoryId = choices.categoryId;
    if (!line.error.empty()) {
      p.refusal = Refusal::Unread;
      continue;
    }
    std::string code = Upper(line.currency.empty() ? choices.defaultCurrency : line.currency);
    // The number stored is the place the new currency will have, so it holds only if the push_back
    // below follows whenever a code was added.
    auto [known, added] =
        codes.try_emplace(code, static_cast<uint32_t>(proposal.currencies.size()));
    if (added) {
      ProposalCurrency c;
      c.fileCode = code;
      // Both codes stand for the document's base currency, so such lines need no rate and create
      // no currency.
      if (code == "BGN" || code == "BGL") {
        c.code = BaseCurrencyName();
        c.currencyId = kBaseCurrencyId;
      } else {
        c.code = FoldToCp1251(code);
        c.currencyId = c.code.empty() ? kUnknownCurrencyId : doc.GetCurrencyId(c.code);
      }
      if (!c.code.empty() && c.currencyId == kUnknownCurrencyId) {
        bool listed = false;
        // Compared by the folded code, because two different codes in the file may become the same
        // one in the document.
        for (const std::string& n : proposal.newCurrencies) listed = listed || n == c.code;
        if (!listed) proposal.newCurrencies.push_back(c.code);
      }
      proposal.currencies.push_back(std::move(c));
    }
    p.currency = known->second;
    const ProposalCurrency& currency = proposal.currencies[p.currency];
    if (currency.code.empty()) {
      p.refusal = Refusal::UnwritableCode;
      continue;
    }

    // The facts for matching are gathered before the amount is checked, because a line refused for
    // its amount or for want of a rate still takes part in matching. Otherwise a line given a rate
    // later would show as new although the register has it.
    const Description d = DescriptionOf(line);
    bool changed = false;
    const std::string reference = FoldToCp1251(Trimmed(line.reference), &changed);
    p.folded = d.folded || changed;
    Facts& m = facts[i];
    m.made = d.made;
    if (d.made) {
      // The two hashes are made equal so that a made description is indexed once. It is hashed
      // exactly, and the register pass looks it up with the same exact hash.
      m.payee = m.descr = BytesHash(d.text);
    } else {
      m.payee = MatchHash(d.payee);
      m.descr = MatchHash(d.text);
    }
    m.reference = IsBankReference(line.reference);
    if (m.reference) {
      m.referenceHash = BytesHash(reference);
      ++withReference;
    }

    const double sum = SumOf(line);
    p.refusal = AmountRefusal(CheckPaymentSum(sum), false);
    if (p.refusal != Refusal::None) continue;
    if (currency.currencyId == kBaseCurrencyId) {
      Value(p, sum, 1.0);
    } else if (IsEuro(currency.code)) {
      // The law's conversion: exact in decimal, a half away from zero.
      p.sumBGL = EuroInLeva(sum);
      // Past the base currency and the euro, a given rate goes before the average. The given rates
      // are looked up by the file's upper-case code, while proposal.rates is filled by the
      // document's code, the one SetLineRate works with.
      p.refusal = AmountRefusal(CheckPaymentValue(p.sumBGL), true);
    } else if (const auto given = choices.rates.find(code); given != choices.rates.end()) {
      Value(p, sum, given->second);
      proposal.rates[currency.code] = given->second;
    } else {
      double rate = 0.0;
      if (choices.averagedRates && currency.currencyId != kUnknownCurrencyId) {
        const auto found = averaged.find(currency.code);
        // The average is asked of the document once per currency and kept, a result of zero
        // included, so a long statement does not repeat the call for its lines.
        rate =
            found != averaged.end()
                ? found->second
                : (averaged[currency.code] = doc.GetCurrencyStats(currency.currencyId).averageRate);
      }
      if (rate > 0.0 && std::isfinite(rate)) {
        Value(p, sum, rate);
        proposal.rates[currency.code] = rate;
      } else {
        p.needsRate = true;
        p.refusal = Refusal::NoRate;
      }
    }
  }

  // Only for lines that were read, since it needs the date and the currency index. Rounding rather
  // than truncating matters: 19.99 * 100 comes out just under 1999 as a double, and truncation
  // would give 1998.
  auto keyOf = [&](size_t i) {
    const StatementLineView line = statement.View(i);
    return Key{line.amount < 0 ? kExpense : kIncome, std::llround(SumOf(line) * 100.0),
               proposal.currencies[proposal.lines[i].currency].currencyId, line.date.DayNumber()};
  };
  auto foldedReference = [&](size_t i) {
    return FoldToCp1251(Trimmed(statement.View(i).reference));
  };
  auto read = [&](size_t i) {
    const ProposedLine& p = proposal.lines[i];
    return p.refusal != Refusal::Unread && p.refusal != Refusal::UnwritableCode;
  };
  // A match is the mark of a taken line, so setting it is enough to take the line out of later
  // searches.
  auto taken = [&](uint32_t i) { return proposal.lines[i].match != Match::None; };

  // The statement's own repeats: a bank reference again on a later line (not a detail of the
  // same entry). Equal lines without one are all kept: two equal purchases are two.
  if (withReference > 1) {
    LineIndex seen;
    seen.Reserve(withReference);
    for (size_t i = 0; i < count; ++i) {
      if (!read(i) || !facts[i].reference) continue;
      const std::string reference = foldedReference(i);
      const uint64_t key = Mix(static_cast<uint64_t>(Way::Repeat), facts[i].referenceHash);
      const uint64_t h = facts[i].referenceHash;
      // Lines are not taken in this index, so the walk unlinks nothing. The hash is compared first
      // to spare building both texts for lines that merely share a bucket.
      const uint32_t earlier = seen.Find(
          key, [](uint32_t) { return false; },
          [&](uint32_t e) {
            return facts[e].referenceHash == h && foldedReference(e) == reference;
          });
      // Only the first line with a reference is added, so the third occurrence points at the first
      // and not at the second. Lines from the same source are the details of one entry and stay
      // unmatched.
      if (earlier == LineIndex::kEnd) {
        seen.Add(key, static_cast<uint32_t>(i));
      } else if (statement.View(earlier).source != statement.View(i).source) {
        proposal.lines[i].match = Match::StatementReference;
        // Here duplicateOf is an index into the statement's lines; for the matches with the
        // register it is an operation's id. DuplicateReason tells them apart by match.
        proposal.lines[i].duplicateOf = static_cast<int32_t>(earlier);
      }
    }
  }

  // The lines by the keys a register operation may find them by, and the learnt categories.
  std::unordered_map<uint64_t, Learnt> learnt;
  LineIndex index;
  AmountFilter amounts(count);
  int64_t firstDay = INT64_MAX, lastDay = INT64_MIN;
  // A line whose currency the document does not know cannot equal a registered operation, and a
  // repeat within the statement is already explained, so neither is indexed.
  auto indexed = [&](size_t i) {
    return read(i) &&
           proposal.currencies[proposal.lines[i].currency].currencyId != kUnknownCurrencyId &&
           !taken(static_cast<uint32_t>(i));
  };
  size_t entries = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!read(i)) continue;
    const Facts& m = facts[i];
    if (!m.made) {
      // A text with the hash of the empty one is passed over here and in the index, or it would
      // match operations that have no description.
      if (m.payee != emptyHash) learnt.try_emplace(m.payee);
      if (m.descr != emptyHash) learnt.try_emplace(m.descr);
    }
    if (indexed(i))
      entries +=
          (m.payee != emptyHash) + (m.descr != emptyHash && m.descr != m.payee) + m.reference;
  }
  index.Reserve(entries);
  // From the last line back, so that each chain holds its lines in the statement's order.
  for (size_t i = count; i-- > 0;) {
    if (!indexed(i)) continue;
    const Facts& m = facts[i];
    const Key k = keyOf(i);
    firstDay = std::min(firstDay, k.day);
    lastDay = std::max(lastDay, k.day);
    amounts.Add(k.type, k.cents, k.currencyId);
    const auto at = static_cast<uint32_t>(i);
    const Way text = m.made ? (m.reference ? Way::MadeWithReference : Way::Made)
                            : (m.reference ? Way::TextWithReference : Way::Text);
    if (m.payee != emptyHash) index.Add(KeyHash(k, text, m.payee), at);
    if (m.descr != emptyHash && m.descr != m.payee) index.Add(KeyHash(k, text, m.descr), at);
    if (m.reference) index.Add(KeyHash(k, Way::Reference, m.referenceHash), at);
  }

  // One pass over the register: each operation takes at most one line, so two equal lines
  // against one equal operation leave one new.
  if (!learnt.empty() || !index.Empty()) {
    for (const Operation& op : doc.Operations()) {
      const uint64_t h = MatchHash(op.descr);
      // Learning comes before the tests of day and amount, because the category of an old
      // operation counts whatever its date or sum. The latest date wins, and the higher id among
      // equal dates.
      if (const auto l = learnt.find(h); l != learnt.end()) {
        Learnt& best = l->second;
        const double when = op.date.Chronological();
        if (!best.found || when > best.when || (when == best.when && op.id > best.id))
          best = {when, op.id, op.categoryId, true};
      }
      if (index.Empty()) continue;
      const int64_t day = op.date.DayNumber();
      // Cheap tests first: an operation more than three days outside the statement's days, or with
      // an amount the filter has not seen, costs no parsing of notes and no probes.
      if (day < firstDay - kDaysApart || day > lastDay + kDaysApart) continue;
      const int64_t cents = std::llround(op.sum * 100.0);
      if (!amounts.MayHold(op.type, cents, op.currencyId)) continue;
      // Whether line l is under the key, the way and the hash.
      auto under = [&](uint32_t l, int64_t onDay, Way way, uint64_t hash) {
        const Facts& m = facts[l];
        switch (way) {
          case Way::Text:
          case Way::TextWithReference:
            if (m.made || m.reference != (way == Way::TextWithReference) ||
                (m.payee != hash && m.descr != hash))
              return false;
            break;
          case Way::Made:
          case Way::MadeWithReference:
            if (!m.made || m.reference != (way == Way::MadeWithReference) || m.descr != hash)
              return false;
            break;
          case Way::Reference:
          case Way::Repeat:
            if (!m.reference || m.referenceHash != hash) return false;
            break;
        }
        const Key k = keyOf(l);
        return k.type == op.type && k.cents == cents && k.currencyId == op.currencyId &&
               k.day == onDay;
      };
      auto take = [&](uint32_t i, Match why) {
        proposal.lines[i].match = why;
        proposal.lines[i].duplicateOf = op.id;
      };
      const std::string_view notes = op.notes;
      const bool carries = CarriesReference(notes);
      bool done = false;
      // The references decide where both sides have one.
      auto byReference = [&](std::string_view reference) {
        // The walk over the candidates cannot be stopped from here, so done keeps a second
        // candidate from taking another line for the same operation.
        if (done || !IsBankReference(reference)) return;
        const uint64_t rh = BytesHash(reference);
        for (const int offset : kNearestFirst) {
          const Key k{op.type, cents, op.currencyId, day + offset};
          const uint32_t i = index.Find(KeyHash(k, Way::Reference, rh), taken, [&](uint32_t l) {
            return under(l, k.day, Way::Reference, rh) && foldedReference(l) == reference;
          });
          if (i != LineIndex::kEnd) {
            take(i, Match::RegisterReference);
            done = true;
            return;
          }
        }
      };
      ForEachWrittenReference(notes, byReference);
      if (!done && !carries) byReference(Trimmed(notes));  // as earlier imports wrote it
      if (!done && h != emptyHash) {
        for (const int offset : kNearestFirst) {
          const Key k{op.type, cents, op.currencyId, day + offset};
          // Lines without a reference are tried before those with one. When the operation carries
          // a reference the second group is skipped: with "реф. 111" in the notes, a line with
          // reference 222 stays new even if text and sum agree, because the references name two
          // movements.
          for (const Way way : {Way::Text, Way::TextWithReference}) {
            if (way == Way::TextWithReference && carries) continue;
            const uint32_t i = index.Find(KeyHash(k, way, h), taken,
                                          [&](uint32_t l) { return under(l, k.day, way, h); });
            if (i != LineIndex::kEnd) {
              take(i, Match::RegisterDescription);
              done = true;
              break;
            }
          }
          if (done) break;
        }
      }
      // No nearby days here: a description such as "ATM" fits many movements, so a withdrawal on
      // the 5th must not be taken for one of the same sum on the 6th.
      if (!done && !op.descr.empty()) {
        // A line without text: the same day and the same made description.
        const Key k{op.type, cents, op.currencyId, day};
        const uint64_t exact = BytesHash(op.descr);
        for (const Way way : {Way::Made, Way::MadeWithReference}) {
          if (way == Way::MadeWithReference && carries) continue;
          const uint32_t i = index.Find(KeyHash(k, way, exact), taken, [&](uint32_t l) {
            return under(l, day, way, exact) &&
                   DescriptionOf(statement.View(l)).text == op.descr.view();
          });
          if (i != LineIndex::kEnd) {
            take(i, Match::RegisterDescription);
            break;
          }
        }
      }
    }
  }

  for (size_t i = 0; i < count; ++i) {
    ProposedLine& p = proposal.lines[i];
    if (read(i) && !facts[i].made) {
      // The payee is asked before the whole description, as it recurs while memos tend to differ.
      // If the payee's category is gone from the document the description gets its turn, and after
      // that the chosen category stays. Id 0 is accepted without a lookup.
      for (const uint64_t h : {facts[i].payee, facts[i].descr}) {
        const auto l = learnt.find(h);
        if (l == learnt.end() || !l->second.found) continue;
        if (!doc.FindCategory(l->second.categoryId) && l->second.categoryId != 0) continue;
        p.categoryId = l->second.categoryId;
        p.learnt = true;
        break;
      }
    }
    Settle(p, p.match != Match::None);
  }
  return proposal;
}

// Names the operation or earlier line that a duplicate was matched with, for the user, and returns
// an empty text for a line without a match.
std::string DuplicateReason(const CTaliroDoc& doc, const StatementProposal& proposal, size_t i) {
  const ProposedLine& p = proposal.lines[i];
  if (p.match == Match::None) return "";
  std::string date, descr;
  if (p.match == Match::StatementReference) {
    const auto earlier = static_cast<size_t>(p.duplicateOf);
    const Operation op = proposal.OperationOf(earlier);
    date = FormatDate(op.date);
    descr = op.descr.str();
  } else if (const Operation* op = doc.FindOperation(p.duplicateOf)) {
    date = FormatDate(op->date);
    descr = op->descr.str();
  }
  constexpr size_t kShown = 60;
  // Cut while the text is still one byte a character; after the conversion to UTF-8 a cut could
  // fall inside a letter.
  if (descr.size() > kShown) descr = descr.substr(0, kShown) + "...";
  const std::string what = date + " \"" + Cp1251ToUtf8(descr) + "\"";
  switch (p.match) {
    case Match::RegisterReference:
      return Tr("StatementImport", "операцията от ") + what +
             Tr("StatementImport", " е със същата банкова референция");
    case Match::RegisterDescription:
      return Tr("StatementImport", "операцията от ") + what +
             Tr("StatementImport", " е със същите тип, сума, валута и описание");
    case Match::StatementReference:
      return Tr("StatementImport", "по-горният ред от ") + what +
             Tr("StatementImport", " е със същата банкова референция");
    case Match::None: break;
  }
  return "";
}

// Sets the rate of a currency, given by its document code, and works out its lines again. A rate
// that is zero, negative or not finite takes the rate away, and lines that depend on it go back to
// NoRate. Base currency and euro lines are left alone, as their values do not depend on a given
// rate.
void SetLineRate(StatementProposal& proposal, const std::string& currency, double rate) {
  if (rate > 0.0 && std::isfinite(rate))
    proposal.rates[currency] = rate;
  else
    proposal.rates.erase(currency);
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    ProposedLine& p = proposal.lines[i];
    if (proposal.CurrencyOf(i) != currency || !proposal.IsRead(i) ||
        p.refusal == Refusal::UnwritableCode)
      continue;
    const ProposalCurrency& c = proposal.currencies[p.currency];
    if (c.currencyId == kBaseCurrencyId || IsEuro(c.code)) continue;
    if (!p.needsRate && p.refusal != Refusal::None) continue;  // refused for its amount
    if (rate > 0.0 && std::isfinite(rate)) {
      p.needsRate = false;
      Value(p, SumOf(proposal.statement.View(i)), rate);
    } else {
      p.needsRate = true;
      p.refusal = Refusal::NoRate;
    }
    // The matching is not run again, since the rate plays no part in a key; the earlier result is
    // passed back in. Status and tick are worked out afresh.
    Settle(p, p.duplicate);
  }
}

// The currencies the user can give a rate for, in the order the statement first uses them. IsRead
// is tested first because an unread line has no currency index of its own.
std::vector<std::string> RatedCurrencies(const StatementProposal& proposal) {
  std::vector<std::string> codes;
  std::vector<char> listed(proposal.currencies.size(), 0);
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    const ProposedLine& p = proposal.lines[i];
    if (!proposal.IsRead(i) || listed[p.currency]) continue;
    listed[p.currency] = 1;
    const ProposalCurrency& c = proposal.currencies[p.currency];
    if (c.code.empty() || c.currencyId == kBaseCurrencyId || IsEuro(c.code)) continue;
    bool again = false;  // two codes of the file may fold to one
    for (const std::string& code : codes) again = again || code == c.code;
    if (!again) codes.push_back(c.code);
  }
  return codes;
}

// Totals in BGL by the sign of the statement's amount; sumBGL itself carries no sign. The test for
// ticked and not refused is the same one CurrenciesToCreate and ApplyStatement use, and they must
// agree or the totals would differ from what is imported.
TickedTotals TotalsOfTicked(const StatementProposal& proposal) {
  TickedTotals t;
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    const ProposedLine& p = proposal.lines[i];
    if (!p.ticked || p.status == LineStatus::Refused) continue;
    ++t.count;
    (proposal.statement.View(i).amount < 0 ? t.expense : t.income) += p.sumBGL;
  }
  return t;
}

// Keeps those new currencies that a line to be imported uses, in the order they were found.
// Unticking the last line in a currency drops it from the list.
std::vector<std::string> CurrenciesToCreate(const StatementProposal& proposal) {
  std::unordered_set<std::string> needed;
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    const ProposedLine& p = proposal.lines[i];
    if (p.ticked && p.status != LineStatus::Refused) needed.insert(proposal.CurrencyOf(i));
  }
  std::vector<std::string> codes;
  for (const std::string& code : proposal.newCurrencies)
    if (needed.count(code)) codes.push_back(code);
  return codes;
}

// Each line ends up in exactly one of added, skipped and refused, so the three add up to the
// number of lines. Refused lines are counted as refused even if ticked.
StatementImportResult ApplyStatement(CTaliroDoc& doc, const StatementProposal& proposal) {
  StatementImportResult result;
  bool needsCategory = false;
  for (const ProposedLine& p : proposal.lines) {
    if (p.status == LineStatus::Refused)
      ++result.refused;
    else if (!p.ticked)
      ++result.skipped;
    else
      needsCategory = needsCategory || p.categoryId == kNewImportCategory;
  }
  // Currencies, category and operations all go into one batch, committed at the end. Currencies
  // come first because the operations below look up their ids by code.
  ChangeBatch batch(doc, UndoKind::StatementImport);
  for (const std::string& code : CurrenciesToCreate(proposal))
    if (doc.AddCurrency(code)) result.newCurrencies.push_back(code);
  // Created only when a ticked line asks for it. The id is read straight after the category is
  // added, while it is still the last one.
  if (needsCategory && doc.AddCategory(proposal.importCategory, 0))
    result.importCategoryId = doc.LastCategoryId();
  // Read once, so the operations of one import share the same time of modification.
  const DateTime stamp = doc.GetClock().Now();
  doc.ReserveOperations(static_cast<size_t>(TotalsOfTicked(proposal).count));
  TextArena texts;  // a million lines' texts in a few blocks, not two of their own each
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    const ProposedLine& p = proposal.lines[i];
    if (!p.ticked || p.status == LineStatus::Refused) continue;
    Operation op = OperationFrom(proposal, i, &texts);
    // A currency unknown when the proposal was made has its id only now. If it could not be
    // created, the lookup still fails and the line is counted as refused instead of being added
    // without a currency.
    if (op.currencyId == kUnknownCurrencyId)
      op.currencyId = doc.GetCurrencyId(proposal.CurrencyOf(i));
    if (op.currencyId == kUnknownCurrencyId) {
      ++result.refused;
      continue;
    }
    if (op.categoryId == kNewImportCategory) op.categoryId = result.importCategoryId;
    doc.AddOperation(std::move(op));
    // Acts on the operation just added, so nothing may be added between these two calls.
    doc.SetLastAddedModified(stamp);
    ++result.added;
  }
  batch.Commit();
  return result;
}

}  // namespace taliro

namespace taliro {

// The codes arrive in Windows-1251, as CurrenciesToCreate returns them, and are listed as "SEK,
// NOK". This and the functions below only build a message; showing it and acting on the answer is
// left to the caller.
Message NewCurrenciesQuestion(const std::vector<std::string>& codes) {
  std::string list;
  for (const std::string& code : codes) list += (list.empty() ? "" : ", ") + Cp1251ToUtf8(code);
  return {
      Tr("StatementImport", "В документа няма валути ") + list +
          Tr("StatementImport", ".\nДа бъдат ли създадени, за да се импортират редовете в тях?"),
      Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::YesNo, MsgIcon::Question};
}

// The error goes in as it is, so it must already be UTF-8, as the errors of the statement readers
// are.
Message StatementUnreadableMessage(const std::string& error) {
  return {
      Tr("StatementImport", "Извлечението не може да бъде прочетено и нищо не е импортирано.\n") +
          error,
      Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::Ok, MsgIcon::Exclamation};
}

// Yes means day first. The question is for files in which both orders fit: 03.04 can be 3 April or
// 4 March, while 25.04 can only be read one way.
Message QifDateOrderQuestion() {
  return {Tr("StatementImport",
             "Датите във файла могат да се четат и като ден.месец, и като месец.ден. Денят ли е "
             "първи?"),
          Tr("StatementImport", "Импортиране на извлечение"), MsgButtons::YesNo, MsgIcon::Question};
}

// The three counts are shown even when zero; the line about new currencies appears only when some
// were created.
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
