#pragma once
// The rules of the print widths dialog: the seven widths are stored in tenths of a millimetre
// and typed in millimetres with decimals.

#include <array>
#include <optional>
#include <string>

#include "model/prompter.h"
#include "model/settings.h"

namespace taliro {

// The fields in the order the dialog shows them (and checks them).
inline constexpr std::array<PrintWidth, 7> kPrintFieldOrder = {
    PrintWidth::Date, PrintWidth::Cat,    PrintWidth::Type, PrintWidth::Sum,
    PrintWidth::Curr, PrintWidth::SumBGL, PrintWidth::Descr};

// What the fields hold, in kPrintFieldOrder (UTF-8, as typed).
using PrintFieldTexts = std::array<std::string, kPrintFieldOrder.size()>;

// Tenths of a millimetre as millimetres: 175 is "17.5", 170 is "17".
std::string FormatWidthMm(int tenths);
// Millimetres as typed (a comma counts as the point) to tenths, truncated toward zero; nothing
// for what is not a number.
std::optional<int> ParseWidthMm(const std::string& text);

PrintFieldTexts LoadPrintFields(const Settings& settings);

struct PrintFieldsRefusal {
  size_t field;  // index in kPrintFieldOrder: it gets the focus
  Message message;
};
std::optional<PrintFieldsRefusal> CheckPrintFields(const PrintFieldTexts& fields);
// Stores all seven; only after CheckPrintFields found nothing.
void ApplyPrintFields(Settings& settings, const PrintFieldTexts& fields);

}  // namespace taliro
