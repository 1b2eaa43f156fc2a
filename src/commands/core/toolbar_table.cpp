/*
 * Lists the toolbar's buttons as constants in display order, each tying a picture to a command id
 * and a caption marked for translation.
 */
#include "commands/core/toolbar_table.h"

#include "commands/core/command_ids.h"
#include "model/translate.h"

namespace taliro {
namespace {

using namespace cmd;

// The picture index is stored in the row and not taken from its position, so a moved row keeps its
// picture.
constexpr ToolbarButton kButtons[] = {
    {0, kFileNew, QT_TRANSLATE_NOOP("Toolbar", "Нов")},
    {1, kFileOpen, QT_TRANSLATE_NOOP("Toolbar", "Отвори")},
    {2, kFileSave, QT_TRANSLATE_NOOP("Toolbar", "Запиши")},
    // The button previews; printing straight away is File > Print.
    {3, kFilePrintPreview, QT_TRANSLATE_NOOP("Toolbar", "Печат")},
    {4, kCurrencyDesk, QT_TRANSLATE_NOOP("Toolbar", "Валути")},
    {5, kCategoryEditor, QT_TRANSLATE_NOOP("Toolbar", "Категории")},
    {6, kSearch, QT_TRANSLATE_NOOP("Toolbar", "Търси")},
    {7, kRefresh, QT_TRANSLATE_NOOP("Toolbar", "Опресни")},
    {8, kAddOperation, QT_TRANSLATE_NOOP("Toolbar", "Добави")},
    {9, kEditOperation, QT_TRANSLATE_NOOP("Toolbar", "Промени")},
    {10, kDeleteMarked, QT_TRANSLATE_NOOP("Toolbar", "Изтрий")},
};

}  // namespace

// Captions come out untranslated; the array is static, so the span stays valid.
std::span<const ToolbarButton> ToolbarTable() { return kButtons; }

}  // namespace taliro
