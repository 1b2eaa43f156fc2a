/*
 * Checks how categories are listed, created, changed and deleted, against documents held in memory
 * with a fixed clock. The edit and delete tests are tables: a case works on its own copy of the
 * fixture's document, made with Data() and Load(), and the untouched original serves for
 * comparison. An edit passes CheckCategoryEdit before ApplyCategoryEdit, and a refusal comes back
 * as a Message. Deleting talks to a scripted prompter instead, which must hold the expected
 * messages before the call. A parent id of 0 means the top level.
 */
#include "editors/core/category_rules.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"

namespace taliro {
namespace {

// Expected for a new category and for a changed one alike, at the top level as well as under a
// parent.
const char* const kDuplicate = "Вече има категория с такова наименование и родителска категория.";

class CategoryRulesTest : public testing::Test {
 protected:
  CategoryRulesTest() : clock_(DateTime::FromCivil(2024, 6, 15)), doc_(clock_) {}

  // Храна(1) > Месо(2) > Говеждо(3); Транспорт(4).
  void AddTree() {
    // The parent ids rely on an empty document and on this order: Храна gets 1, so Месо can name 1
    // as its parent and Говеждо can name 2.
    doc_.AddCategory(Cp("Храна"), 0);
    doc_.AddCategory(Cp("Месо"), 1);
    doc_.AddCategory(Cp("Говеждо"), 2);
    doc_.AddCategory(Cp("Транспорт"), 0);
  }

  // Must stay above doc_: members are built in the order of declaration, and doc_ takes the clock
  // in its constructor.
  FixedClock clock_;
  CTaliroDoc doc_;
};

// The order is by id, highest first, and not by name, or "дете" would come last. A category at the
// top level shows "няма" where a child shows its parent's name.
TEST_F(CategoryRulesTest, TheListStartsWithTheLaterCreated) {
  doc_.AddCategory(Cp("Б"), 0);
  doc_.AddCategory(Cp("А"), 0);
  doc_.AddCategory(Cp("дете"), 1);
  EXPECT_EQ(CategoryListRows(doc_), (std::vector<CategoryListRow>{{"3", Cp("дете"), Cp("Б")},
                                                                  {"2", Cp("А"), Cp("няма")},
                                                                  {"1", Cp("Б"), Cp("няма")}}));
}

// Load() accepts parents that make no sense. Parent 99 gives an empty text and not "няма", which
// is kept for parent 0, and a category that is its own parent shows its own name.
TEST_F(CategoryRulesTest, AParentTheDocumentLacksListsAsEmpty) {
  DocumentData data;
  data.categories = {{1, "orphan", 99}, {2, "self", 2}};
  doc_.Load(std::move(data));
  EXPECT_EQ(CategoryListRows(doc_),
            (std::vector<CategoryListRow>{{"2", "self", "self"}, {"1", "orphan", ""}}));
}

// A case that breaks two rules at once shows which one is checked first: an empty name with the
// box ticked and no parent gets the message about the name.
TEST_F(CategoryRulesTest, CreateChecksInTheirOrder) {
  AddTree();
  using M = CategoryDlgMode;
  struct Case {
    const char* name;
    // In order: the mode, the id of the changed category (-1 for a new one), the name, whether the
    // subcategory box is ticked, and the parent id.
    CategoryEdit edit;
    const char* message;  // nullptr: accepted
    int32_t parentAfter;  // of the changed category, when accepted
  };
  const std::vector<Case> cases = {
      {"new: an empty name",
       {M::New, -1, "", false, 0},
       "Моля, укажете наименование за новата категория!",
       0},
      {"new: an empty name comes before a missing parent",
       {M::New, -1, "", true, 0},
       "Моля, укажете наименование за новата категория!",
       0},
      {"new: ticked without a parent",
       {M::New, -1, "x", true, 0},
       "Укажете на коя родителска категория, е подкатегория текущата.",
       0},
      {"new: a sibling's name at the top level",
       {M::New, -1, Cp("Храна"), false, 0},
       kDuplicate,
       0},
      {"new: a sibling's name under the same parent",
       {M::New, -1, Cp("Месо"), true, 1},
       kDuplicate,
       0},
      {"new: the same name under another parent", {M::New, -1, Cp("Месо"), true, 4}, nullptr, 4},
      {"new: names are compared with their case", {M::New, -1, Cp("храна"), false, 0}, nullptr, 0},
      {"new: blanks count", {M::New, -1, " ", false, 0}, nullptr, 0},
      {"change: an empty name",
       {M::Change, 2, "", false, 0},
       "Моля, укажете наименование за тази категория!",
       0},
      {"change: ticked without a parent",
       {M::Change, 2, Cp("Месо"), true, 0},
       "Укажете на коя родителска категория, е подкатегория текущата.",
       0},
      {"change: itself as parent",
       {M::Change, 1, Cp("Храна"), true, 1},
       "Категорията не може да бъде подкатегория на себе си!",
       0},
      {"change: a grandchild as parent",
       {M::Change, 1, Cp("Храна"), true, 3},
       "Указали невалидна родителска категория. Тя е дъщерна на текущата!",
       0},
      {"change: a child as parent",
       {M::Change, 1, Cp("Храна"), true, 2},
       "Указали невалидна родителска категория. Тя е дъщерна на текущата!",
       0},
      {"change: a sibling's name", {M::Change, 4, Cp("Храна"), false, 0}, kDuplicate, 0},
      {"change: unticked moves to the top level",
       {M::Change, 3, Cp("Говеждо"), false, 0},
       nullptr,
       0},
      {"change: to another parent", {M::Change, 2, Cp("Месо"), true, 4}, nullptr, 4},
      {"change: its own name and parent", {M::Change, 2, Cp("Месо"), true, 1}, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTaliroDoc doc(clock_);
    // Loading leaves the document unmodified, which the IsModified() checks below depend on.
    doc.Load(doc_.Data());
    std::optional<Message> refusal = CheckCategoryEdit(doc, c.edit);
    // The edit is applied only after a clean check, because applying may change the document. The
    // table doesn't tell which of the two steps refused.
    if (!refusal) refusal = ApplyCategoryEdit(doc, c.edit);
    if (c.message == nullptr) {
      // The text after << is evaluated only when the expectation fails, so an empty refusal is not
      // dereferenced here.
      EXPECT_FALSE(refusal) << refusal->text;
      const int32_t id = c.edit.mode == M::New ? doc.LastCategoryId() : c.edit.categoryId;
      EXPECT_EQ(doc.GetCategoryName(id), c.edit.name);
      EXPECT_EQ(doc.GetCategoryParent(id), c.parentAfter);
      EXPECT_TRUE(doc.IsModified());
    } else {
      ASSERT_TRUE(refusal);
      EXPECT_EQ(*refusal, (Message{c.message, "", MsgButtons::Ok, MsgIcon::None}));
      // A refused edit must leave the categories exactly as they were.
      EXPECT_EQ(doc.Categories(), doc_.Categories());
      EXPECT_FALSE(doc.IsModified());
    }
  }
}

TEST_F(CategoryRulesTest, ALoopInTheFileDoesNotHangTheParentCheck) {
  DocumentData data;
  // Categories 1 and 2 are each other's parent, so going up from 1 gives 2, then 1 again, and
  // meets neither the top level nor category 3. The check has to end by itself and accept 1 as the
  // parent of 3.
  data.categories = {{1, "a", 2}, {2, "b", 1}, {3, "c", 0}};
  doc_.Load(std::move(data));
  EXPECT_EQ(CheckCategoryEdit(doc_, {CategoryDlgMode::Change, 3, "c", true, 1}), std::nullopt);
}

TEST_F(CategoryRulesTest, DeleteAsksBeforeTheDocumentRefuses) {
  AddTree();
  // Category 4 gets a paid record, 2 already has the child 3, and 3 is left free: one category for
  // each outcome after a "yes".
  doc_.AddOperation(DateTime::FromCivil(2024, 6, 1), "d", 2, 4, 1.0, 0, 1.0, "", 1, 0);
  const Message question{"Сигурни ли сте?", "Потвърдете!", MsgButtons::YesNo, MsgIcon::Question};
  const Message refusal{
      "Открити са записи или други категории асоциирани с тази категория.\nМоля, изтрийте първо "
      "тях!",
      "Отказ", MsgButtons::Ok, MsgIcon::Stop};
  struct Case {
    const char* name;
    std::optional<int32_t> selected;
    // The messages in the order they must come, each with the answer the user gives.
    std::vector<std::pair<Message, MsgResult>> asked;
    bool deleted;
  };
  const std::vector<Case> cases = {
      {"nothing selected",
       std::nullopt,
       {{{"Не сте избрали категория!", "", MsgButtons::Ok, MsgIcon::None}, MsgResult::Ok}},
       false},
      {"an id below 1",
       0,
       {{{"Поради грешка от непознат тип, категорията не може да бъде изтрита.", "Грешка",
          MsgButtons::Ok, MsgIcon::Stop},
         MsgResult::Ok}},
       false},
      {"answered no", 3, {{question, MsgResult::No}}, false},
      {"used by a paid record", 4, {{question, MsgResult::Yes}, {refusal, MsgResult::Ok}}, false},
      {"has a subcategory", 2, {{question, MsgResult::Yes}, {refusal, MsgResult::Ok}}, false},
      {"free", 3, {{question, MsgResult::Yes}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTaliroDoc doc(clock_);
    doc.Load(doc_.Data());
    ScriptedPrompter prompter;
    for (const auto& [m, answer] : c.asked)
      prompter.ExpectMessage(m.text, m.caption, m.buttons, m.icon, answer);
    EXPECT_EQ(DeleteCategoryAsked(doc, prompter, c.selected), c.deleted);
    // Four categories before; three after the "free" case and still four after the others.
    EXPECT_EQ(doc.Categories().size(), doc_.Categories().size() - (c.deleted ? 1 : 0));
    prompter.VerifyDone();
  }
}

}  // namespace
}  // namespace taliro
