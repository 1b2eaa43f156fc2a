#include "commands/core/toolbar_table.h"

#include "commands/core/command_ids.h"

namespace taliro {
namespace {

using namespace cmd;

constexpr ToolbarButton kButtons[] = {
    {0, kFileNew, "Нов"},
    {1, kFileOpen, "Отвори"},
    {2, kFileSave, "Запиши"},
    // The button previews; printing straight away is File > Print.
    {3, kFilePrintPreview, "Печат"},
    {4, kCurrencyDesk, "Валути"},
    {5, kCategoryEditor, "Категории"},
    {6, kSearch, "Търси"},
    {7, kRefresh, "Опресни"},
    {8, kAddOperation, "Добави"},
    {9, kEditOperation, "Промени"},
    {10, kDeleteMarked, "Изтрий"},
};

}  // namespace

std::span<const ToolbarButton> ToolbarTable() { return kButtons; }

}  // namespace taliro
