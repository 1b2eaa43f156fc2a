#include "model/text_forms.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <locale.h>

#include "model/cp1251.h"

namespace taliro {

std::string FormatDate(const DateTime& date) {
  const CivilTime c = date.Civil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%d", c.day, c.month, c.year);
  return buf;
}

std::string LastModifiedText(const Operation& op) {
  const CivilTime c = op.lastModified.Civil();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d", c.day, c.month, c.year, c.hour, c.minute,
                c.second);
  return buf;
}

const std::string& IncomeLetter() {
  static const std::string letter = Cp("П");
  return letter;
}

const std::string& ExpenseLetter() {
  static const std::string letter = Cp("Р");
  return letter;
}

std::string TypeLetter(const Operation& op) {
  return op.IsIncome() ? IncomeLetter() : ExpenseLetter();
}

std::string FormatFixed(double value, int decimals) {
  // to_chars never looks at the locale and rounds exactly as printf does.
  char buf[400];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "0";
  return std::string(buf, result.ptr);
}

std::string FormatMoney(double value) { return FormatFixed(value, 2); }
std::string FormatRate(double value) { return FormatFixed(value, 6); }

bool ParseDecimal(const std::string& text, double& value) {
  // strtod itself, with its exact rules, but always in the C locale (thread-local switch).
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  const locale_t previous = uselocale(cLocale);
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  uselocale(previous);
  if (end == text.c_str()) {
    value = 0.0;
    return false;
  }
  return true;
}

}  // namespace taliro
