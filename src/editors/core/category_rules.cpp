/*
 * Checks and carries out category edits, and answers with a message whenever something is refused.
 * An edit goes through CheckCategoryEdit first, which changes nothing, and then through
 * ApplyCategoryEdit, where the document itself has the last word. A delete does its asking, its
 * refusals and the change in one call. The list rows are built separately, straight from the
 * document's categories.
 */
#include "editors/core/category_rules.h"

#include <utility>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {

namespace {

// Every message of the name-and-parent dialog: the program's title, OK, no icon.
Message Plain(std::string text) { return {std::move(text), "", MsgButtons::Ok, MsgIcon::None}; }

// Only marked for translation here; Translated looks the text up each time it is shown.
constexpr const char* kNoParent = QT_TRANSLATE_NOOP(
    "CategoryRules", "Укажете на коя родителска категория, е подкатегория текущата.");
constexpr const char* kDuplicate = QT_TRANSLATE_NOOP(
    "CategoryRules", "Вече има категория с такова наименование и родителска категория.");

}  // namespace

std::vector<CategoryListRow> CategoryListRows(const CTaliroDoc& doc) {
  const std::vector<Category>& categories = doc.Categories();
  std::vector<CategoryListRow> rows;
  rows.reserve(categories.size());
  // Converted once before the loop, to the same encoding as the category names beside it.
  const std::string none = Cp(Tr("CategoryRules", "няма"));
  for (auto it = categories.rbegin(); it != categories.rend(); ++it)
    rows.push_back({std::to_string(it->id), it->name,
                    it->parentId == 0 ? none : doc.GetCategoryName(it->parentId)});
  return rows;
}

// The order of the checks decides which message appears when several things are wrong. A new
// category skips the last two, since it cannot yet be its own parent or have children.
std::optional<Message> CheckCategoryEdit(const CTaliroDoc& doc, const CategoryEdit& edit) {
  if (edit.mode == CategoryDlgMode::New) {
    if (edit.name.empty())
      return Plain(TrC("CategoryRules", "Моля, укажете наименование за новата категория!"));
    // A ticked box with the parent still at 0 stops here instead of silently making a top-level
    // category.
    if (edit.subcategory && edit.parentId < 1) return Plain(Translated("CategoryRules", kNoParent));
    return std::nullopt;
  }
  if (edit.name.empty())
    return Plain(TrC("CategoryRules", "Моля, укажете наименование за тази категория!"));
  if (edit.subcategory && edit.parentId < 1) return Plain(Translated("CategoryRules", kNoParent));
  if (edit.parentId == edit.categoryId)
    return Plain(TrC("CategoryRules", "Категорията не може да бъде подкатегория на себе си!"));
  // Prevents a loop in the tree: if 8 is a child of 5, then 8 cannot become the parent of 5.
  // Parent 0 is the top level and needs no such test.
  if (edit.parentId != 0 && doc.IsSubcategoryOf(edit.parentId, edit.categoryId))
    return Plain(
        TrC("CategoryRules", "Указали невалидна родителска категория. Тя е дъщерна на текущата!"));
  return std::nullopt;
}

// The subcategory flag is not read here. The parentId alone places the category, so an unticked
// box has to arrive with parentId 0.
std::optional<Message> ApplyCategoryEdit(CTaliroDoc& doc, const CategoryEdit& edit) {
  const bool done = edit.mode == CategoryDlgMode::New
                        ? doc.AddCategory(edit.name, edit.parentId)
                        : doc.ChangeCategory(edit.categoryId, edit.name, edit.parentId);
  if (done) return std::nullopt;
  return Plain(Translated("CategoryRules", kDuplicate));
}

bool DeleteCategoryAsked(CTaliroDoc& doc, Prompter& prompter, std::optional<int32_t> selectedId) {
  if (!selectedId) {
    prompter.Show(Plain(TrC("CategoryRules", "Не сте избрали категория!")));
    return false;
  }
  // An id below 1 names no stored category, so it is refused before the user is asked to confirm.
  if (*selectedId < 1) {
    prompter.Show(
        {Tr("CategoryRules", "Поради грешка от непознат тип, категорията не може да бъде изтрита."),
         Tr("CategoryRules", "Грешка"), MsgButtons::Ok, MsgIcon::Stop});
    return false;
  }
  // Anything but Yes ends the delete without a further message.
  if (prompter.Show({Tr("CategoryRules", "Сигурни ли сте?"), Tr("CategoryRules", "Потвърдете!"),
                     MsgButtons::YesNo, MsgIcon::Question}) != MsgResult::Yes)
    return false;
  // The document refuses while records or other categories still use this one; the message below
  // then tells the user to remove those first.
  if (doc.DeleteCategory(*selectedId)) return true;
  prompter.Show({Tr("CategoryRules",
                    "Открити са записи или други категории асоциирани с тази категория.\nМоля, "
                    "изтрийте първо тях!"),
                 Tr("CategoryRules", "Отказ"), MsgButtons::Ok, MsgIcon::Stop});
  return false;
}

}  // namespace taliro
