/*
 * Turns a plan's templates into dated operations of a document and keeps the records that tell
 * which occurrences are done. Value prices one payment in BGL, Problem refuses a whole template
 * when one of its payments fails, and Operations builds lines only for a template that Problem
 * passes. Listing and posting both go through these, sharing a Rates cache that lives for one
 * call. Posting has an order that matters: collect the lines, write out records with the ids they
 * are going to get, then add the lines in that same order.
 */
#include "plans/core/plan_posting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/euro.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "plans/core/plan_rules.h"

namespace taliro {
namespace {

// The averaged rates of the document's currencies, each worked out once: averaging reads the
// whole register.
class Rates {
 public:
  // Rates are not refreshed, so an instance must not outlive doc or be kept while its register
  // changes.
  explicit Rates(const CTaliroDoc& doc) : doc_(doc) {}
  double Averaged(int32_t currencyId) {
    const auto found = rates_.find(currencyId);
    if (found != rates_.end()) return found->second;
    // An unusable average is cached as well; Value is where it gets refused.
    return rates_[currencyId] = doc_.GetCurrencyStats(currencyId).averageRate;
  }

 private:
  const CTaliroDoc& doc_;
  std::map<int32_t, double> rates_;
};

// value counts only while problem is empty: after a failure it is 0 or the very figure that was
// refused.
struct Valued {
  int32_t currencyId = kUnknownCurrencyId;  // also the euro the document has yet to get
  double value = 0.0;
  std::string problem;
};

Valued Value(const PlannedPayment& p, const CTaliroDoc& doc, Rates& rates) {
  Valued v;
  const std::string code = Cp1251ToUtf8(p.currencyCode);
  const std::optional<int32_t> currency = PlannedCurrencyId(p, doc);
  if (!currency) {
    v.problem = WithArgs(Tr("Plan", "Документът няма валута %1."), {code});
    return v;
  }
  v.currencyId = *currency;
  // PlannedCurrencyId answers with the unknown id only for a euro the document lacks, so that id
  // is taken as the euro here.
  const bool euro = v.currencyId == kUnknownCurrencyId ||
                    doc.GetCurrencyName(v.currencyId) == std::string_view(kEuroCode);
  const double sum = MoneyValueShown(p.sum);
  // The order sets the precedence: the payment's own rate beats the fixed euro rate, and the
  // average comes last.
  if (v.currencyId == kBaseCurrencyId) {
    v.value = sum;
  } else if (p.rate > 0.0) {
    v.value = ValueAtRate(sum, p.rate);
  } else if (euro) {
    v.value = EuroInLeva(sum);
  } else {
    // As import-statement values a currency it is given no rate for.
    const double rate = rates.Averaged(v.currencyId);
    // The negated comparison turns down NaN along with zero and negative rates; infinity needs the
    // second test.
    if (!(rate > 0.0) || !std::isfinite(rate)) {
      v.problem = WithArgs(Tr("PlanPosting", "няма курс на %1 към BGL"), {code});
      return v;
    }
    v.value = ValueAtRate(sum, rate);
  }
  if (CheckPaymentValue(v.value) != AmountFault::None)
    v.problem = WithArgs(Tr("PlanPosting", "стойността в BGL на %1 %2 е извън допустимото"),
                         {FormatMoney(sum), code});
  return v;
}

std::string Problem(const PlanTemplate& t, const CTaliroDoc& doc, Rates& rates) {
  // Asked separately because PlanTemplateProblem does not report a category the document lacks.
  if (PlanTemplateMissingCategory(t, doc))
    return WithArgs(Tr("PlanPosting", "категорията %1 липсва в документа"),
                    {std::to_string(t.categoryId)});
  if (std::string problem = PlanTemplateProblem(t, doc); !problem.empty()) return problem;
  for (const PlannedPayment& p : t.payments)
    if (std::string problem = Value(p, doc, rates).problem; !problem.empty()) return problem;
  return {};
}

// All or nothing: one payment that cannot be valued leaves the result empty, so a group is not
// posted in part.
std::vector<Operation> Operations(const PlanTemplate& t, PlanDay day, const CTaliroDoc& doc,
                                  Rates& rates) {
  std::vector<Operation> out;
  if (!Problem(t, doc, rates).empty()) return out;
  // The payments of one operation share their texts.
  const Text descr(t.descr);
  const Text notes(t.notes);
  const DateTime date(static_cast<double>(day), DateTime::kValid);
  for (const PlannedPayment& p : t.payments) {
    const Valued v = Value(p, doc, rates);
    // A euro the document lacks leaves here with the unknown currency id; PostOccurrences replaces
    // it before adding the line.
    out.emplace_back(0, date, descr, t.type, t.categoryId, MoneyValueShown(p.sum), v.currencyId,
                     v.value, notes, p.paid ? kPaid : 0, 0);
  }
  return out;
}

using Key = std::pair<int32_t, PlanDay>;

// Keeps one record per template and day: a match is replaced in place, otherwise the record is
// appended.
void SetRecord(Plan& plan, PlanOccurrenceRecord record) {
  for (PlanOccurrenceRecord& r : plan.records)
    if (r.templateId == record.templateId && r.day == record.day) {
      r = std::move(record);
      return;
    }
  plan.records.push_back(std::move(record));
}

}  // namespace

bool IsHandled(const PlanOccurrenceRecord& record, const CTaliroDoc& doc) {
  if (record.skipped) return true;
  // all_of is true for an empty list, so a posting that names no ids has to be turned down first.
  if (record.operationIds.empty()) return false;
  return std::all_of(record.operationIds.begin(), record.operationIds.end(),
                     [&](int32_t id) { return doc.FindOperation(id) != nullptr; });
}

size_t ForgetRecordsWithoutOperations(Plan& plan, const CTaliroDoc& doc) {
  // Only an id above the last one the document issued can be issued again; a posting whose
  // operations were deleted since counts as not posted all the same (IsHandled), so the
  // register is not searched for every record at each opening.
  return ForgetRecordsAbove(plan, doc.LastOperationId());
}

// With last = 10, a posting of ids 10 and 11 goes, one of 9 and 10 stays, and a skip stays
// whatever last is.
size_t ForgetRecordsAbove(Plan& plan, int32_t last) {
  const size_t before = plan.records.size();
  std::erase_if(plan.records, [&](const PlanOccurrenceRecord& r) {
    return !r.skipped &&
           (r.operationIds.empty() || std::any_of(r.operationIds.begin(), r.operationIds.end(),
                                                  [&](int32_t id) { return id > last; }));
  });
  return before - plan.records.size();
}

std::string PostingProblem(const PlanTemplate& t, const CTaliroDoc& doc) {
  Rates rates(doc);
  return Problem(t, doc, rates);
}

std::vector<Operation> OperationsForOccurrence(const PlanTemplate& t, PlanDay day,
                                               const CTaliroDoc& doc) {
  Rates rates(doc);
  return Operations(t, day, doc, rates);
}

std::vector<DueOccurrence> DueOccurrences(const Plan& plan, const CTaliroDoc& doc, PlanDay until) {
  std::set<Key> handled;
  for (const PlanOccurrenceRecord& r : plan.records)
    if (IsHandled(r, doc)) handled.insert({r.templateId, r.day});
  Rates rates(doc);
  std::vector<DueOccurrence> due;
  for (const PlanTemplate& t : plan.templates) {
    // The cheap date test comes first, since Problem may have to average a currency over the
    // register.
    if (t.rule.first > until || !Problem(t, doc, rates).empty()) continue;
    for (const PlanDay day : PlanOccurrences(t.rule, t.rule.first, until))
      if (!handled.count({t.id, day})) due.push_back({t.id, day});
  }
  // Templates were walked in plan order; a stable sort keeps that order within one day.
  std::stable_sort(due.begin(), due.end(),
                   [](const DueOccurrence& a, const DueOccurrence& b) { return a.day < b.day; });
  return due;
}

// plan and doc stay untouched until writeCompanion has succeeded. With nothing to post, the
// companion is not written and error stays empty.
PostOutcome PostOccurrences(Plan& plan, CTaliroDoc& doc, const std::vector<DueOccurrence>& due,
                            const CompanionWriter& writeCompanion) {
  PostOutcome outcome;
  std::set<Key> handled;
  for (const PlanOccurrenceRecord& r : plan.records)
    if (IsHandled(r, doc)) handled.insert({r.templateId, r.day});

  struct Posting {
    DueOccurrence at;
    std::vector<Operation> operations;
  };
  std::vector<Posting> postings;
  size_t lines = 0;
  Rates rates(doc);
  for (const DueOccurrence& d : due) {
    const PlanTemplate* t = plan.FindTemplate(d.templateId);
    // insert also claims the pair, so a repeat later in due is passed over like an occurrence
    // already posted.
    if (!t || !handled.insert({d.templateId, d.day}).second) continue;
    std::vector<Operation> operations = Operations(*t, d.day, doc, rates);
    if (operations.empty()) continue;
    lines += operations.size();
    postings.push_back({d, std::move(operations)});
  }
  if (postings.empty()) return outcome;
  // Tested before anything is written, so that counting up the int32_t ids below cannot overflow.
  // The number of postings is an upper bound for the groups, as a posting of one line takes no
  // master id.
  if (lines > static_cast<size_t>(INT32_MAX - doc.LastOperationId()) ||
      postings.size() > static_cast<size_t>(INT32_MAX - doc.LastMasterOpId())) {
    outcome.error = Tr("PlanPosting", "Документът няма повече номера за операции.");
    return outcome;
  }

  // The ids the document will issue, in the order the batch adds the lines.
  Plan updated = plan;
  // With 40 as the last id, a posting of two lines is recorded with 41 and 42, and the next one
  // starts at 43.
  int32_t nextId = doc.LastOperationId();
  for (const Posting& p : postings) {
    PlanOccurrenceRecord record{p.at.templateId, p.at.day, false, {}};
    for (size_t i = 0; i < p.operations.size(); ++i) record.operationIds.push_back(++nextId);
    SetRecord(updated, std::move(record));
  }
  // From here until the loop below ends, the records name ids not yet in the document: another
  // operation added in between would shift them.
  if (!writeCompanion(updated, outcome.error)) return outcome;
  plan = std::move(updated);

  ChangeBatch batch(doc, UndoKind::PlanPosting);
  // The euro the document lacks comes in with the posting, as the editor's save adds it.
  int32_t euro = kUnknownCurrencyId;
  for (Posting& p : postings) {
    const int32_t master = p.operations.size() > 1 ? doc.NewMasterOpId() : 0;
    for (Operation& op : p.operations) {
      if (op.currencyId == kUnknownCurrencyId) {
        // Added at the first line that needs it; later lines reuse the id.
        if (euro == kUnknownCurrencyId) {
          doc.AddCurrency(kEuroCode);
          euro = doc.GetCurrencyId(kEuroCode);
        }
        op.currencyId = euro;
      }
      op.masterOpId = master;
      doc.AddOperation(std::move(op));
      outcome.operationIds.push_back(doc.LastOperationId());
    }
    ++outcome.posted;
  }
  batch.Commit();
  return outcome;
}

// SetRecord replaces even a posting whose operations still stand, so pass only occurrences that
// are due.
void SkipOccurrences(Plan& plan, const std::vector<DueOccurrence>& due) {
  for (const DueOccurrence& d : due) SetRecord(plan, {d.templateId, d.day, true, {}});
}

}  // namespace taliro
