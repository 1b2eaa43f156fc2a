/*
 * Merges small documents built in memory and compares the outcome, written as short strings, with
 * what is wanted. Base makes the common version, the helpers after it edit copies of that version
 * as one side or the other, and Records, Catalogue and Conflicts turn a MergeResult into text. The
 * table covers single three-way cases; later tests cover resolving, merging without a base, the
 * plan and the choice of a base. The last two make seeded random edits and check what must hold
 * after a merge instead of an exact result.
 */
#include "sync/core/document_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/taliro_doc.h"
#include "storage/file_format.h"

namespace taliro {
namespace {

// Serves as a record's date and as its time of change, so of two edits the one with the larger day
// is the later.
DateTime At(int day) { return DateTime::FromCivil(2026, 1, day, 12); }

// The base: currency 1 USD, categories 1 "food" and 2 "home", records 1..3 of day 1.
DocumentData Base() {
  DocumentData d;
  d.currencies = {Currency(1, "USD")};
  // The lists are filled directly, which moves no counter, so the counters are set by hand. Add
  // and its like number from them, and the first new record in a copy becomes 4.
  d.lastCurrencyId = 1;
  d.categories = {Category(1, "food", 0), Category(2, "home", 0)};
  d.lastCategoryId = 2;
  for (int32_t id = 1; id <= 3; ++id) {
    // Record 2, for example, is "r2" with a sum of 20 in category 1. Currency 0 stands for no
    // entry in the currency list.
    Operation op(id, At(1), "r" + std::to_string(id), kExpense, 1, 10.0 * id, 0, 10.0 * id, "",
                 kPaid, 0);
    op.lastModified = At(1);
    d.operations.push_back(op);
  }
  d.lastOperationId = 3;
  return d;
}

// Null when the id is gone. The pointer leads into the vector, so adding or removing a record
// makes it invalid.
Operation* Find(DocumentData& d, int32_t id) {
  for (Operation& op : d.operations)
    if (op.id == id) return &op;
  return nullptr;
}
// Moves the time of change along with the text, since that time decides which side a conflict
// proposes. The ASSERT leaves this function only; the calling test goes on.
void Change(DocumentData& d, int32_t id, const std::string& descr, int day) {
  Operation* op = Find(d, id);
  ASSERT_NE(op, nullptr);
  op->descr = descr;
  op->lastModified = At(day);
}
void Remove(DocumentData& d, int32_t id) {
  // The counter stays where it was, so the id is not issued again by a later Add. An id that is
  // not there changes nothing.
  std::erase_if(d.operations, [id](const Operation& op) { return op.id == id; });
}
// A new record, numbered as the document would number it.
int32_t Add(DocumentData& d, const std::string& descr, int day, int32_t category = 1,
            int32_t currency = 0, int32_t master = 0) {
  // The counter moves first, so two copies of one base give their first new records the same id,
  // which is the clash many cases need.
  Operation op(++d.lastOperationId, At(day), descr, kExpense, category, 5, currency, 5, "", kPaid,
               master);
  op.lastModified = At(day);
  d.operations.push_back(op);
  d.lastMasterOpId = std::max(d.lastMasterOpId, master);
  return op.id;
}
int32_t AddCategory(DocumentData& d, const std::string& name) {
  // Makes a top-level category. Like Add, it gives both copies of one base the same next id, even
  // for different names.
  d.categories.emplace_back(++d.lastCategoryId, name, 0);
  return d.lastCategoryId;
}
int32_t AddCurrency(DocumentData& d, const std::string& name) {
  d.currencies.emplace_back(++d.lastCurrencyId, name);
  return d.lastCurrencyId;
}

// "id:descr/category/currency/master" of every record, by id.
std::string Records(const DocumentData& d) {
  // Sorted through pointers, so a test does not depend on the order of the records in the
  // document, and the document stays as it is.
  std::vector<const Operation*> ops;
  for (const Operation& op : d.operations) ops.push_back(&op);
  std::sort(ops.begin(), ops.end(), [](auto a, auto b) { return a->id < b->id; });
  std::string s;
  for (const Operation* op : ops) {
    if (!s.empty()) s += ' ';
    s += std::to_string(op->id) + ":" + op->descr.str();
    // The tail is written for a record that departs from the defaults of Add: a record of category
    // 2 reads "4:rent/2/0/0", one of category 1 just "6:bread".
    if (op->categoryId != 1 || op->currencyId != 0 || op->masterOpId != 0)
      s += "/" + std::to_string(op->categoryId) + "/" + std::to_string(op->currencyId) + "/" +
           std::to_string(op->masterOpId);
  }
  return s;
}
std::string Catalogue(const DocumentData& d) {
  // Not sorted, unlike Records: the order in the lists is part of what is compared. "5:coffee<4"
  // is category 5 under parent 4.
  std::string s;
  for (const Currency& c : d.currencies) s += std::to_string(c.id) + ":" + c.name + " ";
  s += "|";
  for (const Category& c : d.categories)
    s += " " + std::to_string(c.id) + ":" + c.name +
         (c.parentId ? "<" + std::to_string(c.parentId) : "");
  return s;
}
std::string Conflicts(const MergeResult& r) {
  std::string s;
  for (const MergeConflict& c : r.conflicts) {
    // Indexed by the value of the conflict's kind, so the names must stay in the order of that
    // enum.
    static const char* const kKinds[] = {"op",       "category", "currency",
                                         "password", "template", "budget"};
    if (!s.empty()) s += ' ';
    s += std::string(kKinds[static_cast<int>(c.kind)]) + std::to_string(c.id) +
         (c.proposed == MergeSide::Ours ? "=ours" : "=theirs");
  }
  return s;
}

// The lastXxxId counters reach every id the result holds.
void ExpectCountersCover(const DocumentData& d) {
  // Less than or equal, since deletions leave a counter ahead of the ids. A counter behind an id
  // would make the next new record take a number already in use.
  for (const Operation& op : d.operations) {
    EXPECT_LE(op.id, d.lastOperationId);
    EXPECT_LE(op.masterOpId, d.lastMasterOpId);
  }
  for (const Category& c : d.categories) EXPECT_LE(c.id, d.lastCategoryId);
  for (const Currency& c : d.currencies) EXPECT_LE(c.id, d.lastCurrencyId);
}

struct Case {
  const char* name;
  std::function<void(DocumentData&)> ours, theirs;
  std::string records;  // the merged records
  std::string conflicts;
  // Added, changed and deleted, seen from ours: a change made by theirs alone counts as {0, 1, 0},
  // one made by ours alone as nothing. New categories and currencies are not counted.
  MergeCounts counts;
  // Also true when a category or currency of ours got another id while the records kept theirs.
  bool renumbered = false;
  std::string catalogue = "1:USD | 1:food 2:home";
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MergeTable : public testing::TestWithParam<Case> {};

TEST_P(MergeTable, ThreeWay) {
  const Case& c = GetParam();
  const DocumentData base = Base();
  // Both sides start equal to the base, so a difference from it comes from the case's own edits.
  DocumentData ours = base, theirs = base;
  c.ours(ours);
  c.theirs(theirs);
  const MergeResult r = MergeDocuments(&base, ours, theirs);
  EXPECT_TRUE(r.related);
  EXPECT_EQ(Records(r.document), c.records);
  EXPECT_EQ(Conflicts(r), c.conflicts);
  EXPECT_EQ(r.counts, c.counts) << r.counts.added << " " << r.counts.changed << " "
                                << r.counts.deleted;
  EXPECT_EQ(r.renumbered, c.renumbered);
  EXPECT_EQ(Catalogue(r.document), c.catalogue);
  ExpectCountersCover(r.document);
}

const auto kNothing = [](DocumentData&) {};

// A record changed on one side takes that side. Changed differently on both, it is a conflict that
// proposes the later change; equal changes are none, even when their days differ, as in
// ChangedAlikeOnBoth. A deletion against a change proposes the change, which counts as an addition
// when ours had deleted the record. When both sides add different records under one id, theirs
// keeps the id and ours moves on: "yours" stays 4, "mine" becomes 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTable,
    testing::Values(Case{"NothingChanged", kNothing, kNothing, "1:r1 2:r2 3:r3", "", {}},
                    Case{"ChangedOnOursOnly",
                         [](DocumentData& d) { Change(d, 2, "mine", 2); },
                         kNothing,
                         "1:r1 2:mine 3:r3",
                         "",
                         {}},
                    Case{"ChangedOnTheirsOnly",
                         kNothing,
                         [](DocumentData& d) { Change(d, 2, "yours", 2); },
                         "1:r1 2:yours 3:r3",
                         "",
                         {0, 1, 0}},
                    Case{"ChangedAlikeOnBoth",
                         [](DocumentData& d) { Change(d, 2, "same", 2); },
                         [](DocumentData& d) { Change(d, 2, "same", 3); },
                         "1:r1 2:same 3:r3",
                         "",
                         {}},
                    Case{"ChangedOnBothTheirsLater",
                         [](DocumentData& d) { Change(d, 2, "mine", 2); },
                         [](DocumentData& d) { Change(d, 2, "yours", 3); },
                         "1:r1 2:yours 3:r3",
                         "op2=theirs",
                         {0, 1, 0}},
                    Case{"ChangedOnBothOursLater",
                         [](DocumentData& d) { Change(d, 2, "mine", 4); },
                         [](DocumentData& d) { Change(d, 2, "yours", 3); },
                         "1:r1 2:mine 3:r3",
                         "op2=ours",
                         {}},
                    Case{"AddedOnTheirsOnly",
                         kNothing,
                         [](DocumentData& d) { Add(d, "new", 2); },
                         "1:r1 2:r2 3:r3 4:new",
                         "",
                         {1, 0, 0}},
                    Case{"AddedOnBothWithOneId",
                         [](DocumentData& d) { Add(d, "mine", 2); },
                         [](DocumentData& d) { Add(d, "yours", 2); },
                         "1:r1 2:r2 3:r3 4:yours 5:mine",
                         "",
                         {1, 0, 0},
                         true},
                    Case{"AddedAlikeOnBoth",
                         [](DocumentData& d) { Add(d, "same", 2); },
                         [](DocumentData& d) { Add(d, "same", 2); },
                         "1:r1 2:r2 3:r3 4:same",
                         "",
                         {}},
                    Case{"DeletedOnOursUnchangedOnTheirs",
                         [](DocumentData& d) { Remove(d, 2); },
                         kNothing,
                         "1:r1 3:r3",
                         "",
                         {}},
                    Case{"DeletedOnTheirsUnchangedOnOurs",
                         kNothing,
                         [](DocumentData& d) { Remove(d, 2); },
                         "1:r1 3:r3",
                         "",
                         {0, 0, 1}},
                    Case{"DeletedOnOursChangedOnTheirs",
                         [](DocumentData& d) { Remove(d, 2); },
                         [](DocumentData& d) { Change(d, 2, "yours", 2); },
                         "1:r1 2:yours 3:r3",
                         "op2=theirs",
                         {1, 0, 0}},
                    Case{"DeletedOnTheirsChangedOnOurs",
                         [](DocumentData& d) { Change(d, 2, "mine", 2); },
                         [](DocumentData& d) { Remove(d, 2); },
                         "1:r1 2:mine 3:r3",
                         "op2=ours",
                         {}},
                    Case{"PaymentGroupsRenumberedTogether",
                         [](DocumentData& d) {
                           // Ours makes records 4 and 5 in payment group 1.
                           Add(d, "a", 2, 1, 0, 1);
                           Add(d, "b", 2, 1, 0, 1);
                         },
                         [](DocumentData& d) {
                           // Theirs uses the same ids and the same group for x and y, and 6 for z.
                           // Ours' pair therefore moves to 7 and 8 and to group 2, both together;
                           // left in group 1, the two payments would become one of four records.
                           Add(d, "x", 2, 1, 0, 1);
                           Add(d, "y", 2, 1, 0, 1);
                           Add(d, "z", 2);
                         },
                         "1:r1 2:r2 3:r3 4:x/1/0/1 5:y/1/0/1 6:z 7:a/1/0/2 8:b/1/0/2",
                         "",
                         {3, 0, 0},
                         true},
                    Case{"NewCategoriesMergedByName",
                         [](DocumentData& d) { Add(d, "mine", 2, AddCategory(d, "cafe")); },
                         [](DocumentData& d) {
                           // Here "cafe" is 4, because "books" took 3, while ours has "cafe" as 3.
                           // The two are joined by name under theirs' id, and ours' record must
                           // follow from category 3 to 4.
                           AddCategory(d, "books");
                           Add(d, "yours", 2, AddCategory(d, "cafe"));
                         },
                         "1:r1 2:r2 3:r3 4:yours/4/0/0 5:mine/4/0/0",
                         "",
                         {1, 0, 0},
                         true,
                         "1:USD | 1:food 2:home 3:books 4:cafe"},
                    Case{"NewCategoryOnBothWithOneId",
                         [](DocumentData& d) {
                           // Ours' "cafe" and theirs' "books" both got id 3. The names differ, so
                           // both stay: "cafe" moves to 4 and record 1, which points at it, moves
                           // along.
                           Change(d, 1, "mine", 2), Find(d, 1)->categoryId = AddCategory(d, "cafe");
                         },
                         [](DocumentData& d) { AddCategory(d, "books"); },
                         "1:mine/4/0/0 2:r2 3:r3",
                         "",
                         {},
                         true,
                         "1:USD | 1:food 2:home 4:cafe 3:books"},
                    Case{"NewSubcategoriesFollowTheirParent",
                         [](DocumentData& d) {
                           // In ours "drinks" is 3 and "coffee" is 4 beneath it.
                           const int32_t drinks = AddCategory(d, "drinks");
                           d.categories.emplace_back(++d.lastCategoryId, "coffee", drinks);
                           Add(d, "espresso", 2, d.lastCategoryId);
                         },
                         [](DocumentData& d) {
                           // In theirs "drinks" is 4, so ours' "drinks" joins it by name. That
                           // takes the id of "coffee", which goes to 5 with its parent link turned
                           // from 3 to 4, and "espresso" follows it to category 5.
                           AddCategory(d, "sweets");
                           AddCategory(d, "drinks");
                         },
                         "1:r1 2:r2 3:r3 4:espresso/5/0/0",
                         "",
                         {},
                         true,
                         "1:USD | 1:food 2:home 5:coffee<4 3:sweets 4:drinks"},
                    Case{"NewCurrenciesMergedByName",
                         [](DocumentData& d) { Add(d, "mine", 2, 1, AddCurrency(d, "EUR")); },
                         [](DocumentData& d) {
                           // "EUR" is 2 in ours and 3 here, after "GBP". Ours' record keeps its id
                           // 4 but has its currency turned from 2 to 3, and that alone sets
                           // renumbered.
                           AddCurrency(d, "GBP");
                           AddCurrency(d, "EUR");
                         },
                         "1:r1 2:r2 3:r3 4:mine/1/3/0",
                         "",
                         {},
                         true,
                         "1:USD 2:GBP 3:EUR | 1:food 2:home"},
                    Case{"CategoryDeletedByTheirsStaysWhileOursUsesIt",
                         [](DocumentData& d) { Add(d, "mine", 2, 2); },
                         [](DocumentData& d) {
                           // Ours has just put a new record into category 2, so the deletion is
                           // not carried out and no conflict is reported; otherwise the record
                           // would name a category that is gone.
                           std::erase_if(d.categories, [](auto& c) { return c.id == 2; });
                         },
                         "1:r1 2:r2 3:r3 4:mine/2/0/0",
                         "",
                         {},
                         false,
                         "1:USD | 1:food 2:home"},
                    Case{"CategoryRenamedOnBoth",
                         [](DocumentData& d) { d.categories[1].name = "house"; },
                         [](DocumentData& d) {
                           d.categories[1].name = "flat";
                           // The renames set no time of change. This edit on day 5 makes theirs
                           // the copy with the latest record change, and theirs is the side
                           // expected as the proposal.
                           Change(d, 1, "later", 5);
                         },
                         "1:later 2:r2 3:r3",
                         "category2=theirs",
                         {0, 1, 0},
                         false,
                         "1:USD | 1:food 2:flat"},
                    Case{"CurrencyDeletedOnOursRenamedOnTheirs",
                         [](DocumentData& d) { d.currencies.clear(); },
                         [](DocumentData& d) { d.currencies[0].name = "US$"; },
                         "1:r1 2:r2 3:r3",
                         "currency1=theirs",
                         {},
                         false,
                         "1:US$ | 1:food 2:home"}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(Merge, TheLockPasswordIsAConflictOnlyWhenBothChangedIt) {
  const DocumentData base = Base();
  DocumentData ours = base, theirs = base;
  // Changed by theirs alone, so it is taken without a question.
  theirs.password = ScramblePassword("b");
  MergeResult r = MergeDocuments(&base, ours, theirs);
  EXPECT_EQ(r.document.password, theirs.password);
  EXPECT_TRUE(r.conflicts.empty());
  ours.password = ScramblePassword("a");
  r = MergeDocuments(&base, ours, theirs);
  // Both passwords now differ from the base. The records of the two copies are equal, so neither
  // side is later, and ours is proposed.
  ASSERT_EQ(Conflicts(r), "password0=ours");
  EXPECT_EQ(r.document.password, ours.password);
  // The sides are given in the order of r.conflicts, one for each. The call changes r itself, so
  // the result must carry both values and not just the proposed one.
  ResolveMerge(r, {MergeSide::Theirs});
  EXPECT_EQ(r.document.password, theirs.password);
}

TEST(Merge, TwoWayKeepsWhatOneCopyHoldsAndCallsADifferenceAConflict) {
  const DocumentData base = Base();
  DocumentData ours = base, theirs = base;
  Remove(ours, 1);       // ours lacks 1: kept from theirs
  Add(ours, "mine", 2);  // both made a 4: differing
  Add(theirs, "yours", 3);
  Change(theirs, 3, "changed", 3);  // differs
  AddCategory(ours, "cafe");        // both made a category 3: not one category
  AddCategory(theirs, "books");
  // Without a base a deletion cannot be told from an addition by the other copy, so record 1 comes
  // back. Records 3 and 4 differ between the copies and become conflicts, each proposing the later
  // change, day 3 in both cases.
  const MergeResult r = MergeDocuments(nullptr, ours, theirs);
  EXPECT_TRUE(r.related);
  EXPECT_EQ(Records(r.document), "1:r1 2:r2 3:changed 4:yours");
  EXPECT_EQ(Conflicts(r), "op3=theirs op4=theirs");
  EXPECT_EQ(Catalogue(r.document), "1:USD | 1:food 2:home 4:cafe 3:books");
  EXPECT_TRUE(r.renumbered);
  // Record 1 is the one added to ours, while 3 and 4 count as changed.
  EXPECT_EQ(r.counts, (MergeCounts{1, 2, 0}));
}

TEST(Merge, CopiesWithoutABaseAndWithoutACommonRecordAreNotRelated) {
  DocumentData ours = Base(), theirs = Base();
  // The ids still match, but no record is equal in both copies any more, so equal ids alone do not
  // make two copies related.
  for (Operation& op : theirs.operations) op.descr = "other";
  EXPECT_FALSE(MergeDocuments(nullptr, ours, theirs).related);
  EXPECT_TRUE(MergeDocuments(nullptr, ours, Base()).related);
}

TEST(Merge, ResolveSettlesEachConflictAndItsCounts) {
  const DocumentData base = Base();
  DocumentData ours = base, theirs = base;
  Change(ours, 1, "mine", 2);
  Change(theirs, 1, "yours", 3);
  Remove(ours, 2);
  Change(theirs, 2, "kept", 2);
  theirs.currencies.clear();
  ours.currencies[0].name = "US$";
  // This record in currency 1 is what later keeps theirs' deletion of the currency from being
  // carried out.
  Add(ours, "dollars", 2, 1, 1);
  MergeResult r = MergeDocuments(&base, ours, theirs);
  ASSERT_EQ(Conflicts(r), "currency1=ours op1=theirs op2=theirs");
  // Record 2, deleted in ours, counts as added, and record 1 as changed; "dollars" is ours' own
  // and counts as nothing.
  EXPECT_EQ(r.counts, (MergeCounts{1, 1, 0}));
  // Ours' deletion of 2 is taken; theirs' of the currency cannot be while a record is in it.
  ResolveMerge(r, {MergeSide::Theirs, MergeSide::Ours, MergeSide::Ours});
  // Record 1 is ours' again and record 2 is gone, so nothing differs from ours and the counts fall
  // to zero.
  EXPECT_EQ(Records(r.document), "1:mine 3:r3 4:dollars/1/1/0");
  EXPECT_EQ(Catalogue(r.document), "1:US$ | 1:food 2:home");
  // The side asked for was Theirs, but chosen tells what was really done.
  EXPECT_EQ(r.conflicts[0].chosen, MergeSide::Ours);
  EXPECT_EQ(r.counts, (MergeCounts{}));
  // A second call on the same result gives the proposed outcome again, so a choice can be taken
  // back: record 2 returns although the call before removed it.
  ResolveMerge(r, {MergeSide::Ours, MergeSide::Theirs, MergeSide::Theirs});
  EXPECT_EQ(Records(r.document), "1:yours 2:kept 3:r3 4:dollars/1/1/0");
  EXPECT_EQ(r.counts, (MergeCounts{1, 1, 0}));
}

// ---------------------------------------------------------------- the plan

PlanTemplate Rent(int32_t id, double amount, int day) {
  // The templates made here differ in id, amount and day alone; a test that needs two different
  // new templates gives them other names.
  PlanTemplate t;
  t.id = id;
  t.descr = "rent";
  t.type = kExpense;
  t.categoryId = 2;
  t.payments = {PlannedPayment{amount, 0, "BGL", 0.0, true}};
  t.lastModified = At(day);
  return t;
}

struct PlanCopies {
  // The members are initialised in this order, so base must come first. Ours and theirs are
  // copies: a later edit of base does not reach them.
  DocumentData base = Base(), ours = base, theirs = base;
  Plan basePlan, oursPlan, theirsPlan;
  PlanCopies() {
    basePlan.documentName = "home.tlr";
    basePlan.templates = {Rent(1, 500, 1)};
    basePlan.lastTemplateId = 1;
    basePlan.budgets = {Budget{1, false, BudgetPeriod::Month, 400}};
    // Copied last, when the base plan has its template and budget, so both sides begin with them.
    oursPlan = theirsPlan = basePlan;
  }
  MergeResult Merge() const {
    return MergeDocuments(&base, ours, theirs, &basePlan, &oursPlan, &theirsPlan);
  }
};

TEST(MergePlan, TemplatesByIdBudgetsByCategory) {
  PlanCopies p;
  // The template's time of change stays as it was, so the change has to be found by comparing the
  // contents with the base.
  p.theirsPlan.templates[0].payments[0].sum = 550;  // theirs only: taken
  p.oursPlan.budgets[0].amountBGL = 450;            // both changed: a conflict
  p.theirsPlan.budgets[0].amountBGL = 420;
  p.oursPlan.budgets.push_back(Budget{2, false, BudgetPeriod::Year, 1000});  // ours only
  PlanTemplate phone = Rent(2, 20, 2);
  phone.descr = "phone";
  p.oursPlan.templates.push_back(phone);  // both made a template 2
  p.oursPlan.lastTemplateId = 2;
  // Skips template 2 on day 100 and names no operations. It refers to "phone", so it has to move
  // with that template.
  p.oursPlan.records.push_back(PlanOccurrenceRecord{2, 100, true, {}});
  PlanTemplate water = Rent(2, 30, 2);
  water.descr = "water";
  p.theirsPlan.templates.push_back(water);
  p.theirsPlan.lastTemplateId = 2;
  const MergeResult r = p.Merge();
  // A budget has no id of its own, so the conflict carries its category, 1. Ours' new budget for
  // category 2 raises none.
  EXPECT_EQ(Conflicts(r), "budget1=ours");
  ASSERT_EQ(r.plan.templates.size(), 3u);
  EXPECT_EQ(r.plan.templates[0].payments[0].sum, 550);
  // Ours' new template stands before theirs' in the list, though its new id 3 is the larger.
  EXPECT_EQ(r.plan.templates[1].descr, "phone");
  EXPECT_EQ(r.plan.templates[1].id, 3);  // ours renumbered, and its occurrence with it
  EXPECT_EQ(r.plan.templates[2].id, 2);
  EXPECT_EQ(r.plan.lastTemplateId, 3);
  ASSERT_EQ(r.plan.records.size(), 1u);
  EXPECT_EQ(r.plan.records[0].templateId, 3);
  ASSERT_EQ(r.plan.budgets.size(), 2u);
  EXPECT_EQ(r.plan.budgets[0].amountBGL, 450);
  EXPECT_EQ(r.plan.budgets[1].amountBGL, 1000);
}

TEST(MergePlan, TemplateChangedOnBothIsAConflictOfTheLaterSide) {
  PlanCopies p;
  p.oursPlan.templates[0] = Rent(1, 510, 2);
  p.theirsPlan.templates[0] = Rent(1, 520, 3);
  MergeResult r = p.Merge();
  EXPECT_EQ(Conflicts(r), "template1=theirs");
  EXPECT_EQ(r.plan.templates[0].payments[0].sum, 520);
  ResolveMerge(r, {MergeSide::Ours});
  // The template that was not proposed is still at hand, so the sum goes back from 520 to 510.
  EXPECT_EQ(r.plan.templates[0].payments[0].sum, 510);
}

TEST(MergePlan, AnOccurrencePostedOnBothSidesIsBookedOnce) {
  PlanCopies p;
  // Both postings get id 4 but fall on different days, so they are different records that stand
  // for one occurrence: template 1 on day 46000.
  const int32_t mine = Add(p.ours, "rent", 4, 2);
  const int32_t yours = Add(p.theirs, "rent", 5, 2);
  Add(p.ours, "bread", 6);
  p.oursPlan.records.push_back(PlanOccurrenceRecord{1, 46000, false, {mine}});
  p.theirsPlan.records.push_back(PlanOccurrenceRecord{1, 46000, false, {yours}});
  p.oursPlan.records.push_back(PlanOccurrenceRecord{1, 46030, true, {}});  // skipped here,
  // Theirs' record 5, which meets ours' "bread", also 5.
  const int32_t february = Add(p.theirs, "rent", 35, 2);                   // posted there
  p.theirsPlan.records.push_back(PlanOccurrenceRecord{1, 46030, false, {february}});
  const MergeResult r = p.Merge();
  // Theirs' rents keep 4 and 5 and "bread" moves to 6. Ours' rent for day 46000 is left out, since
  // keeping it as well would book the month twice.
  EXPECT_EQ(Records(r.document), "1:r1 2:r2 3:r3 4:rent/2/0/0 5:rent/2/0/0 6:bread");
  // Both rents have the same text, so the date is what tells whose was kept. The cast is needed
  // because Find takes a document it could change, though it is used here for reading.
  EXPECT_EQ(Find(const_cast<DocumentData&>(r.document), 4)->date, At(5));  // theirs' rent
  ASSERT_EQ(r.plan.records.size(), 2u);
  EXPECT_EQ(r.plan.records[0].operationIds, std::vector<int32_t>{4});
  // A posting on one side outweighs a skip on the other.
  EXPECT_EQ(r.plan.records[1].operationIds, std::vector<int32_t>{5});
  // Theirs' two rents are added and ours' own rent is deleted.
  EXPECT_EQ(r.counts, (MergeCounts{2, 0, 1}));
}

TEST(MergePlan, AnOccurrencePostedAlikeOnBothSidesIsOneRecord) {
  PlanCopies p;
  Add(p.ours, "rent", 4, 2);
  // Equal in the date too, so the two are one record under id 4 and nothing needs a new number.
  Add(p.theirs, "rent", 4, 2);
  p.oursPlan.records.push_back(PlanOccurrenceRecord{1, 46000, false, {4}});
  p.theirsPlan.records = p.oursPlan.records;
  const MergeResult r = p.Merge();
  EXPECT_EQ(Records(r.document), "1:r1 2:r2 3:r3 4:rent/2/0/0");
  EXPECT_EQ(r.plan.records, p.oursPlan.records);
  EXPECT_EQ(r.counts, (MergeCounts{}));
}

// ---------------------------------------------------------------- the base

TEST(MergeBase, TheNewestKeptVersionBothCanHaveComeFrom) {
  const DocumentData a = Base();
  DocumentData c = a;  // this machine's later version
  Add(c, "here", 2);
  DocumentData ours = c;
  Change(ours, 1, "edited", 3);
  DocumentData theirs = a;  // the other machine never saw c
  Add(theirs, "there", 4);
  // Newest first. Version c is turned down because theirs holds "there" under id 4 where c has
  // "here"; the text that does not parse is passed over without an error; version a fits both
  // sides.
  const std::vector<std::string> kept = {SerializeDocument(c), "not a document",
                                         SerializeDocument(a)};
  const std::optional<DocumentData> found = FindMergeBase(kept, ours, theirs);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, a);
  const MergeResult r = MergeDocuments(&*found, ours, theirs);
  // With a as the base, both records numbered 4 are seen as new, so both are kept and ours' moves
  // to 5.
  EXPECT_EQ(Records(r.document), "1:edited 2:r2 3:r3 4:there 5:here");

  DocumentData later = c;  // had c: c is the base
  Add(later, "later", 4);
  EXPECT_EQ(FindMergeBase(kept, ours, later), c);
  // A side whose counter is behind a version cannot have come from it.
  EXPECT_FALSE(FindMergeBase({SerializeDocument(c)}, ours, Base()));
  EXPECT_FALSE(FindMergeBase({}, ours, theirs));
}

// The one version kept is ours' own latest write; theirs is a copy from before it that added a
// record of its own under the same id, later. Taken as the base, that record would pass as a
// change of ours and replace it.
TEST(MergeBase, AVersionWhoseNewestRecordASideHoldsOtherwiseIsNoBase) {
  DocumentData ours = Base();
  Add(ours, "here", 2);
  DocumentData theirs = Base();
  Add(theirs, "there", 3);
  // Takes theirs' counter to 5, past the version's 4, so the counters alone would let the version
  // pass. What rejects it is record 4, "there" in theirs and "here" in the version.
  Add(theirs, "more", 4);
  EXPECT_FALSE(FindMergeBase({SerializeDocument(ours)}, ours, theirs));
  // Two-way, the record under that id is a conflict the user sees, not a silent change.
  EXPECT_EQ(Conflicts(MergeDocuments(nullptr, ours, theirs)), "op4=theirs");

  // A copy that saw the version still holds its newest record: the version is the base, and a
  // deletion there is one.
  DocumentData later = ours;
  // Record 1 goes, but record 4, the version's newest, stays, and that one is enough to recognise
  // the version.
  later.operations.erase(later.operations.begin());
  Add(later, "later", 5);
  EXPECT_EQ(FindMergeBase({SerializeDocument(ours)}, ours, later), ours);
}

// ---------------------------------------------------------------- what holds after any merge

// Random edits of both copies, as the program makes them: whatever the merge then does, every
// id is issued once, the counters cover them, and what a record names exists.
TEST(MergeInvariants, HoldForRandomEditsOnBothSides) {
  // A fixed seed lets a failing round be run again. The remainder in pick needs n above zero, so
  // the edits below check for an empty list or keep one from arising.
  std::mt19937 random(20260104);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto edit = [&](DocumentData& d, int steps) {
    for (int s = 0; s < steps; ++s) {
      switch (pick(9)) {
        case 0:
        case 1:
          if (!d.operations.empty()) {
            Operation& op =
                d.operations[static_cast<size_t>(pick(static_cast<int>(d.operations.size())))];
            // Adds at least 1, so the record really differs from what it was.
            op.sum += 1 + pick(5);
            op.lastModified = At(2 + pick(20));
          }
          break;
        case 2:
          if (!d.operations.empty())
            d.operations.erase(d.operations.begin() + pick(static_cast<int>(d.operations.size())));
          break;
        case 3: {
          // One time in three the record opens a new payment group, and a second record then joins
          // it, so renumbering meets groups of two.
          const int32_t master = pick(3) == 0 ? ++d.lastMasterOpId : 0;
          const int32_t category =
              d.categories[static_cast<size_t>(pick(static_cast<int>(d.categories.size())))].id;
          const int32_t currency =
              pick(2)
                  ? 0
                  : d.currencies[static_cast<size_t>(pick(static_cast<int>(d.currencies.size())))]
                        .id;
          Add(d, "n" + std::to_string(pick(4)), 2 + pick(20), category, currency, master);
          if (master != 0) Add(d, "p", 2 + pick(20), category, currency, master);
          break;
        }
        case 7:
        case 8: {  // a category or currency nothing uses, as the editors allow
          const bool category = s % 2 == 0;
          const size_t n = category ? d.categories.size() : d.currencies.size();
          // The last category or currency is never removed, because case 3 picks from both lists
          // and would fail on an empty one.
          if (n <= 1) break;
          const size_t at = static_cast<size_t>(pick(static_cast<int>(n)));
          const int32_t id = category ? d.categories[at].id : d.currencies[at].id;
          bool used = false;
          for (const Operation& op : d.operations)
            used = used || (category ? op.categoryId : op.currencyId) == id;
          // A category with subcategories counts as used too, or its children would name a parent
          // that is gone. This has no meaning for currencies, hence the test of category.
          for (const Category& c : d.categories) used = used || (category && c.parentId == id);
          if (used) break;
          if (category)
            d.categories.erase(d.categories.begin() + static_cast<std::ptrdiff_t>(at));
          else
            d.currencies.erase(d.currencies.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        }
        case 4:
        case 6: {  // names the editors would take: none twice under one parent
          const int32_t parent =
              s % 2 ? 0
                    : d.categories[static_cast<size_t>(pick(static_cast<int>(d.categories.size())))]
                          .id;
          // With just four names the two sides often make the same one, which exercises the
          // joining by name.
          const std::string name = "c" + std::to_string(pick(4));
          if (std::none_of(d.categories.begin(), d.categories.end(), [&](const Category& c) {
                return c.name == name && c.parentId == parent;
              }))
            d.categories.emplace_back(++d.lastCategoryId, name, parent);
          break;
        }
        case 5: {
          const std::string name = "X" + std::to_string(pick(4));
          if (std::none_of(d.currencies.begin(), d.currencies.end(),
                           [&](const Currency& c) { return c.name == name; }))
            AddCurrency(d, name);
          break;
        }
      }
    }
  };
  const auto check = [](const MergeResult& r, const char* what) {
    const DocumentData& d = r.document;
    ExpectCountersCover(d);
    // The sets are filled with the ids first and serve as the lists to look references up in. An
    // insert that finds the id present gives false, which is a duplicate.
    std::set<int32_t> ops, categories, currencies;
    for (const Operation& op : d.operations) EXPECT_TRUE(ops.insert(op.id).second) << what << op.id;
    for (const Category& c : d.categories) EXPECT_TRUE(categories.insert(c.id).second) << what;
    for (const Currency& c : d.currencies) EXPECT_TRUE(currencies.insert(c.id).second) << what;
    for (const Operation& op : d.operations) {
      // A record must have a real category, while currency 0 and parent 0 are allowed as "none".
      EXPECT_TRUE(categories.count(op.categoryId)) << what << " category " << op.categoryId;
      EXPECT_TRUE(op.currencyId == 0 || currencies.count(op.currencyId)) << what;
    }
    for (const Category& c : d.categories)
      EXPECT_TRUE(c.parentId == 0 || categories.count(c.parentId)) << what;
  };
  for (int round = 0; round < 500; ++round) {
    DocumentData base = Base();
    // The base is edited before it is copied, so the sides also start from documents with gaps in
    // their ids and with subcategories.
    edit(base, 10);
    DocumentData ours = base, theirs = base;
    edit(ours, 1 + pick(8));
    edit(theirs, 1 + pick(8));
    // The same pair is merged with the base and without it, since the invariants must hold both
    // ways.
    const DocumentData* const bases[] = {&base, nullptr};
    for (const DocumentData* b : bases) {
      MergeResult r = MergeDocuments(b, ours, theirs);
      check(r, "proposed");
      // One side for each conflict. The same result is settled for ours and then for theirs, so
      // the checks also cover changing one's mind after a choice.
      ResolveMerge(r, std::vector<MergeSide>(r.conflicts.size(), MergeSide::Ours));
      check(r, "ours");
      ResolveMerge(r, std::vector<MergeSide>(r.conflicts.size(), MergeSide::Theirs));
      check(r, "theirs");
    }
    // One side left as the base was: the result is the other side.
    {
      const MergeResult oursOnly = MergeDocuments(&base, ours, base);
      // Compares whole documents, counters included, which is why the message prints the counters:
      // the lists alone could look equal.
      EXPECT_EQ(oursOnly.document, ours)
          << Records(oursOnly.document) << "\n"
          << Records(ours) << "\n"
          << Catalogue(oursOnly.document) << "\n"
          << Catalogue(ours) << "\n"
          << Catalogue(base) << "\n"
          << oursOnly.document.lastCategoryId << " " << ours.lastCategoryId << " "
          << oursOnly.document.lastCurrencyId << " " << ours.lastCurrencyId << " "
          << oursOnly.document.lastMasterOpId << " " << ours.lastMasterOpId;
    }
    const MergeResult theirsOnly = MergeDocuments(&base, base, theirs);
    EXPECT_EQ(theirsOnly.document, theirs) << Records(theirsOnly.document) << "\n"
                                           << Records(theirs);
    EXPECT_TRUE(theirsOnly.conflicts.empty());
    // A copy merged with itself is itself.
    const MergeResult same = MergeDocuments(&base, ours, ours);
    EXPECT_EQ(same.document, ours) << Records(same.document) << "\n"
                                   << Records(ours) << "\n"
                                   << Catalogue(same.document) << "\n"
                                   << Catalogue(ours);
    EXPECT_TRUE(same.conflicts.empty());
    EXPECT_EQ(same.counts, (MergeCounts{}));
    // Stops at the first bad round, so the output shows that round and not hundreds after it.
    if (HasFailure()) break;
  }
}

// Postings, templates and budgets changed at random on both sides: an occurrence is booked by
// one side only, every record of the plan names operations and templates the result holds,
// and the ids stay one each.
TEST(MergeInvariants, APostingIsNeverBookedTwice) {
  std::mt19937 random(7);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // A posting's operations say which side made them in their notes.
  const auto edit = [&](DocumentData& d, Plan& plan, const char* side, int steps) {
    for (int s = 0; s < steps; ++s) {
      switch (pick(5)) {
        case 0: {
          PlanTemplate t = Rent(++plan.lastTemplateId, 100 + pick(50), 2 + pick(10));
          // Gives names such as "ours2" and "theirs2", so new templates that share an id are still
          // different ones and must be renumbered.
          t.descr = std::string(side) + std::to_string(t.id);  // two sides' templates differ
          plan.templates.push_back(t);
          break;
        }
        case 1:
          if (!plan.templates.empty()) {
            PlanTemplate& t =
                plan.templates[static_cast<size_t>(pick(static_cast<int>(plan.templates.size())))];
            t.payments[0].sum += 1;
            t.lastModified = At(2 + pick(20));
          }
          break;
        case 2:
        case 3: {
          if (plan.templates.empty()) break;
          const PlanTemplate& t =
              plan.templates[static_cast<size_t>(pick(static_cast<int>(plan.templates.size())))];
          const int32_t tid = t.id;
          // Four days in all, so both sides often post the same occurrence, which is the case
          // under test.
          const PlanDay day = 46000 + pick(4);
          // Within one copy an occurrence has one record at most. One posted or skipped in the
          // base is therefore not posted again by a side.
          if (std::any_of(plan.records.begin(), plan.records.end(),
                          [&](const PlanOccurrenceRecord& r) {
                            return r.templateId == tid && r.day == day;
                          }))
            break;
          PlanOccurrenceRecord r{tid, day, pick(4) == 0, {}};
          if (!r.skipped)
            for (int n = 1 + pick(2); n > 0; --n) {
              const int32_t id = Add(d, "post", 2 + pick(20), 2);
              // Reads like "ours base1 46002": the side, the template's name and the day. The name
              // is used and not the id, because the merge may renumber the template.
              Find(d, id)->notes = std::string(side) + " " + t.descr + " " + std::to_string(day);
              r.operationIds.push_back(id);
            }
          plan.records.push_back(r);
          break;
        }
        case 4:
          if (pick(2))
            plan.budgets.push_back(
                Budget{1 + pick(2), pick(2) == 0, BudgetPeriod::Month, 10.0 * pick(9)});
          else if (!plan.budgets.empty())
            plan.budgets.erase(plan.budgets.begin() + pick(static_cast<int>(plan.budgets.size())));
          break;
      }
    }
    // One budget per (category, income), as the plan holds them.
    std::set<std::pair<int32_t, bool>> seen;
    // The first budget of a pair stays and later ones go. The set is kept outside the predicate,
    // so copies of the predicate still share it.
    std::erase_if(plan.budgets, [&](const Budget& b) {
      return !seen.insert({b.categoryId, b.income}).second;
    });
  };
  for (int round = 0; round < 300; ++round) {
    PlanCopies p;
    edit(p.base, p.basePlan, "base", 6);
    // PlanCopies made its copies before the base was edited, so they have to be made again here.
    p.ours = p.base;
    p.theirs = p.base;
    p.oursPlan = p.theirsPlan = p.basePlan;
    edit(p.ours, p.oursPlan, "ours", 1 + pick(6));
    edit(p.theirs, p.theirsPlan, "theirs", 1 + pick(6));
    // The document keeps its base in both passes; in the second only the plan is merged without
    // one.
    for (const bool threeWayPlan : {true, false}) {
      const MergeResult r =
          MergeDocuments(&p.base, p.ours, p.theirs, threeWayPlan ? &p.basePlan : nullptr,
                         &p.oursPlan, &p.theirsPlan);
      ExpectCountersCover(r.document);
      std::set<int32_t> ops, templates;
      for (const Operation& op : r.document.operations) EXPECT_TRUE(ops.insert(op.id).second);
      for (const PlanTemplate& t : r.plan.templates) EXPECT_TRUE(templates.insert(t.id).second);
      for (const PlanTemplate& t : r.plan.templates) EXPECT_LE(t.id, r.plan.lastTemplateId);
      std::set<std::pair<int32_t, PlanDay>> keys;
      for (const PlanOccurrenceRecord& rec : r.plan.records) {
        EXPECT_TRUE(keys.insert({rec.templateId, rec.day}).second) << "one record an occurrence";
        // An operation that was renumbered or dropped must have been followed here, or the plan
        // would point at a record that does not exist.
        for (const int32_t id : rec.operationIds) EXPECT_TRUE(ops.count(id)) << "posted " << id;
      }
      // The operations of one occurrence come from one side's posting.
      std::map<std::string, std::set<std::string>> sidesOf;
      for (const Operation& op : r.document.operations) {
        const std::string notes = op.notes.str();
        // The records from Base carry no note and belong to no posting.
        if (notes.empty()) continue;
        const size_t blank = notes.find(' ');
        // The note is split at its first blank: "ours base1 46002" puts "ours" under "base1
        // 46002". Two operations of one posting add the same side twice, which the set keeps once.
        sidesOf[notes.substr(blank + 1)].insert(notes.substr(0, blank));
      }
      for (const auto& [occurrence, sides] : sidesOf)
        EXPECT_EQ(sides.size(), 1u) << "booked twice: " << occurrence;
    }
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace taliro
