/*
 * Carries the print column widths between the settings and the dialog's text fields. Loading
 * formats each stored width; on the way back the check parses every field and reports the first
 * bad one, and applying parses them again to store them.
 */
#include "output/core/print_fields.h"
#include "model/translate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace taliro {

std::string FormatWidthMm(int tenths) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", tenths / 10.0);
  return text;
}

std::optional<int> ParseWidthMm(const std::string& text) {
  std::string number = text;
  // strtod gets a point whichever separator was typed.
  for (char& c : number)
    if (c == ',') c = '.';
  const size_t first = number.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = number.find_last_not_of(" \t");
  number = number.substr(first, last - first + 1);
  // Only what a decimal field lets through: no hexadecimal, exponent, infinity or NaN.
  if (number.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double mm = std::strtod(number.c_str(), &end);
  // The whole text must be consumed: "1.2.3" or "--5" stops early and is refused.
  if (end != number.c_str() + number.size()) return std::nullopt;
  // "17.58" gives 175.8 and is stored as 175.
  const double tenths = std::trunc(mm * 10.0);
  // Keeps the cast to int in range; a digit string too long for a double becomes infinity and is
  // refused too.
  if (!(std::fabs(tenths) <= 2147483647.0)) return std::nullopt;
  return static_cast<int>(tenths);
}

PrintFieldTexts LoadPrintFields(const Settings& settings) {
  PrintFieldTexts fields;
  for (size_t i = 0; i < kPrintFieldOrder.size(); ++i)
    fields[i] = FormatWidthMm(settings.PrintColumnWidth(kPrintFieldOrder[i]));
  return fields;
}

std::optional<PrintFieldsRefusal> CheckPrintFields(const PrintFieldTexts& fields) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (!ParseWidthMm(fields[i]))
      return PrintFieldsRefusal{
          // The position of the first bad field, for the focus.
          i,
          {Tr("PrintFields", "Моля, въведете число."), "", MsgButtons::Ok, MsgIcon::Exclamation}};
  return std::nullopt;
}

void ApplyPrintFields(Settings& settings, const PrintFieldTexts& fields) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (const std::optional<int> tenths = ParseWidthMm(fields[i]))
      settings.SetPrintColumnWidth(kPrintFieldOrder[i], *tenths);
}

}  // namespace taliro
