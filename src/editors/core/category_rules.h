#pragma once
// The rules of the category editor and its name-and-parent dialog: the flat list's rows, the
// checks of "&създай" in both modes with their messages, and the order of a delete.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/prompter.h"

namespace taliro {

class CTaliroDoc;

// The texts of one row of the editor's flat list (Windows-1251): the id as "%d", the name,
// the parent's name or "няма" at the top level.
struct CategoryListRow {
  std::string id;
  std::string name;
  std::string parent;
  bool operator==(const CategoryListRow&) const = default;
};

// One row per category, each inserted at the top, so the list starts in reverse document
// order.
std::vector<CategoryListRow> CategoryListRows(const CTaliroDoc& doc);

enum class CategoryDlgMode { New = 0, Change = 1 };

// What the name-and-parent dialog holds when "&създай" is pressed.
struct CategoryEdit {
  CategoryDlgMode mode = CategoryDlgMode::New;
  int32_t categoryId = -1;   // the category changed; -1 for a new one
  std::string name;          // Windows-1251, as typed (blanks count)
  bool subcategory = false;  // "подкатегория на:" ticked
  int32_t parentId = 0;      // 0 = top level
};

// The first check that fails, before the document is asked; nothing when all pass.
std::optional<Message> CheckCategoryEdit(const CTaliroDoc& doc, const CategoryEdit& edit);
// Adds or changes the category; the message when the document refuses (a sibling of that
// name exists), nothing when it is done. Call after CheckCategoryEdit passed.
std::optional<Message> ApplyCategoryEdit(CTaliroDoc& doc, const CategoryEdit& edit);

// Deletes the category selected in the tree (nothing: no item selected), asking first and
// only then learning whether the document lets it go. True when it was deleted.
bool DeleteCategoryAsked(CTaliroDoc& doc, Prompter& prompter, std::optional<int32_t> selectedId);

}  // namespace taliro
