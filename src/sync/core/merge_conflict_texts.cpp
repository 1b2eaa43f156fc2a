/*
 * Turns one merge conflict into short texts for display: what is in conflict, what each side holds
 * and when it was changed. DescribeConflict switches on the kind and passes each side's copy
 * through a formatter, with a fixed text standing for a side that deleted it. Category parents and
 * currency names are looked up by id in the merged document the caller passes. LatestChanges has
 * to run first, because its two times stand in for the kinds whose own change time is not filled
 * in. Names and notes from the records are converted from CP1251 to UTF-8, while the fixed wording
 * comes from Tr.
 */
#include "sync/core/merge_conflict_texts.h"

#include <vector>

#include "model/cp1251.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

std::string Deleted() { return Tr("MergeConflicts", "(изтрит)"); }

// Climbs from the category to its root, putting each parent in front: "Fuel" under "Car" gives
// "Car / Fuel". Id 0 gives an empty path, and a parent id that is not in the merged document ends
// the climb with what was gathered so far.
std::string CategoryPath(const DocumentData& merged, int32_t id) {
  std::string path;
  // A chain that loops stops after as many steps as there are categories.
  for (size_t steps = 0; id != 0 && steps <= merged.categories.size(); ++steps) {
    const Category* found = nullptr;
    for (const Category& c : merged.categories)
      if (c.id == id) {
        found = &c;
        break;
      }
    if (found == nullptr) break;
    path = path.empty() ? Cp1251ToUtf8(found->name) : Cp1251ToUtf8(found->name) + " / " + path;
    id = found->parentId;
  }
  return path;
}

// An id that no currency of the merged document carries gives BGL.
std::string CurrencyName(const DocumentData& merged, int32_t id) {
  for (const Currency& c : merged.currencies)
    if (c.id == id) return Cp1251ToUtf8(c.name);
  return "BGL";
}

// Empty for a record never stamped (a file of an old version).
std::string ChangedText(DateTime lastModified) {
  if (lastModified.Value() == 0.0) return {};
  // LastModifiedText takes an operation, so a blank one carries the time.
  Operation stamp;
  stamp.lastModified = lastModified;
  return LastModifiedText(stamp);
}

// A record's fields as shown, in a fixed order: description, amount, type, date, category,
// notes, unpaid; and what each says when it is empty.
constexpr const char* kEmptyFields[] = {QT_TRANSLATE_NOOP("MergeConflicts", "без описание"),
                                        "",
                                        "",
                                        "",
                                        QT_TRANSLATE_NOOP("MergeConflicts", "без категория"),
                                        QT_TRANSLATE_NOOP("MergeConflicts", "без бележки"),
                                        QT_TRANSLATE_NOOP("MergeConflicts", "платен")};

// The positions must match kEmptyFields, since OperationText uses one index for both. An empty
// string means there is nothing to show; that is how a paid operation leaves the last field.
std::vector<std::string> OperationFields(const DocumentData& merged, const Operation& op) {
  const std::string_view descr = op.descr;
  const std::string_view notes = op.notes;
  return {descr.empty() ? std::string() : "„" + Cp1251ToUtf8(descr) + "“",
          FormatMoney(op.sum) + " " + CurrencyName(merged, op.currencyId),
          op.IsIncome() ? Tr("MergeConflicts", "приход") : Tr("MergeConflicts", "разход"),
          FormatDate(op.date),
          CategoryPath(merged, op.categoryId),
          notes.empty() ? std::string() : "(" + Cp1251ToUtf8(notes) + ")",
          op.IsPaid() ? std::string() : Tr("MergeConflicts", "неплатен")};
}

// What differs between the two sides comes first, so that a narrow column still shows it.
std::string OperationText(const DocumentData& merged, const Operation& op,
                          const std::optional<Operation>& other) {
  const std::vector<std::string> fields = OperationFields(merged, op);
  // Stays empty when the other side deleted the record.
  const std::vector<std::string> others =
      other ? OperationFields(merged, *other) : std::vector<std::string>();
  std::string text;
  // Two passes over the same fields: first those that differ, then the equal ones. If only the
  // amount differs, both sides start with the amount and go on with description, type and date.
  for (const bool differing : {true, false})
    for (size_t i = 0; i < fields.size(); ++i) {
      // With no other side every field counts as differing, so all are written in the first pass
      // in their normal order. The emptiness test must come first, as it keeps others[i] from
      // being read out of range.
      const bool differs = others.empty() || fields[i] != others[i];
      if (differs != differing) continue;
      // A field that is empty here but not there is said, so that the difference shows.
      const std::string shown = fields[i].empty() && differs && !others.empty()
                                    ? Tr("MergeConflicts", kEmptyFields[i])
                                    : fields[i];
      // Drops a field that is empty on both sides, or empty here while the other side is deleted.
      if (shown.empty()) continue;
      if (!text.empty()) text += ", ";
      text += shown;
    }
  return text;
}

std::string TemplateText(const PlanTemplate& t) {
  std::string text = Cp1251ToUtf8(t.descr);
  double sum = 0.0;
  // The amount shown is the total of the planned payments: 100 and 50 show as 150.
  for (const PlannedPayment& p : t.payments) sum += p.sum;
  return text + ", " + FormatMoney(sum);
}

std::string BudgetText(const DocumentData& merged, const Budget& b) {
  return CategoryPath(merged, b.categoryId) + ", " + FormatMoney(b.amountBGL) + " BGL " +
         (b.period == BudgetPeriod::Month ? Tr("MergeConflicts", "на месец")
                                          : Tr("MergeConflicts", "на година"));
}

// The formatter is called only when the side holds a value, so it never has to handle a deletion.
template <class T, class Text>
std::string Side(const std::optional<T>& value, Text text) {
  return value ? text(*value) : Deleted();
}

}  // namespace

// Takes the newest change among each copy's operations; templates are not looked at. A copy
// without operations keeps the default DateTime.
CopyTimes LatestChanges(const DocumentData& ours, const DocumentData& theirs) {
  const auto latest = [](const DocumentData& data) {
    DateTime t;
    for (const Operation& op : data.operations)
      if (op.lastModified.Value() > t.Value()) t = op.lastModified;
    return t;
  };
  return {latest(ours), latest(theirs)};
}

ConflictTexts DescribeConflict(const MergeConflict& c, const DocumentData& merged,
                               const CopyTimes& times) {
  ConflictTexts t;
  using Kind = MergeConflict::Kind;
  switch (c.kind) {
    case Kind::Operation: {
      t.what = Tr("MergeConflicts", "Запис ") + std::to_string(c.id);
      t.ours = Side(c.oursOperation, [&](const Operation& op) {
        return OperationText(merged, op, c.theirsOperation);
      });
      t.theirs = Side(c.theirsOperation, [&](const Operation& op) {
        return OperationText(merged, op, c.oursOperation);
      });
      if (c.oursOperation) t.oursChanged = ChangedText(c.oursOperation->lastModified);
      if (c.theirsOperation) t.theirsChanged = ChangedText(c.theirsOperation->lastModified);
      break;
    }
    case Kind::Category: {
      t.what = Tr("MergeConflicts", "Категория");
      // The parent path comes from the merged document but the last name from the side's own copy.
      // Looking the category itself up in the merged document would show one name for both sides
      // and hide a rename.
      const auto text = [&merged](const Category& cat) {
        const std::string parent = CategoryPath(merged, cat.parentId);
        return parent.empty() ? Cp1251ToUtf8(cat.name) : parent + " / " + Cp1251ToUtf8(cat.name);
      };
      t.ours = Side(c.oursCategory, text);
      t.theirs = Side(c.theirsCategory, text);
      break;
    }
    case Kind::Currency: {
      t.what = Tr("MergeConflicts", "Валута");
      const auto text = [](const Currency& cur) { return Cp1251ToUtf8(cur.name); };
      t.ours = Side(c.oursCurrency, text);
      t.theirs = Side(c.theirsCurrency, text);
      break;
    }
    case Kind::Password: {
      // Never the password itself: only whether there is one, and that they differ.
      t.what = Tr("MergeConflicts", "Парола");
      // Does not go through Side: a missing password and an empty one both read as none, not as
      // deleted.
      const auto text = [](const std::optional<std::string>& p) {
        return p && !p->empty() ? Tr("MergeConflicts", "зададена") : Tr("MergeConflicts", "няма");
      };
      t.ours = text(c.oursPassword);
      t.theirs = text(c.theirsPassword);
      // When both are set, the texts above would be the same on both sides, so they are replaced
      // by two that tell the sides apart.
      if (c.oursPassword && c.theirsPassword && !c.oursPassword->empty() &&
          !c.theirsPassword->empty()) {
        t.ours = Tr("MergeConflicts", "тази парола");
        t.theirs = Tr("MergeConflicts", "другата парола");
      }
      break;
    }
    case Kind::Template: {
      t.what = Tr("MergeConflicts", "Планирана операция");
      t.ours = Side(c.oursTemplate, TemplateText);
      t.theirs = Side(c.theirsTemplate, TemplateText);
      if (c.oursTemplate) t.oursChanged = ChangedText(c.oursTemplate->lastModified);
      if (c.theirsTemplate) t.theirsChanged = ChangedText(c.theirsTemplate->lastModified);
      break;
    }
    case Kind::Budget: {
      t.what = Tr("MergeConflicts", "Бюджет");
      const auto text = [&merged](const Budget& b) { return BudgetText(merged, b); };
      t.ours = Side(c.oursBudget, text);
      t.theirs = Side(c.theirsBudget, text);
      break;
    }
  }
  // The switch sets no change time for these kinds. The latest operation change of the whole copy
  // is shown instead, with a prefix saying that it belongs to the copy and not to the record.
  if (c.kind == Kind::Category || c.kind == Kind::Currency || c.kind == Kind::Password) {
    const auto copy = [](DateTime when) {
      const std::string text = ChangedText(when);
      // Without a time the text stays empty, so the prefix never stands alone.
      return text.empty() ? text : Tr("MergeConflicts", "копието: ") + text;
    };
    t.oursChanged = copy(times.ours);
    t.theirsChanged = copy(times.theirs);
  }
  return t;
}

}  // namespace taliro
