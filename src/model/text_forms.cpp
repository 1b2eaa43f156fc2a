#include "model/text_forms.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <locale.h>

#include "model/cp1251.h"

namespace taliro {

namespace {

// printf's "%d", or "%02d" with two: these run for every row of a list or a report.
void AppendNumber(std::string& out, int value, bool twoDigits = false) {
  if (twoDigits && value >= 0 && value < 10) out += '0';
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

}  // namespace

std::string FormatDate(const DateTime& date) {
  const CivilTime c = date.Civil();
  std::string text;
  AppendNumber(text, c.day, true);
  text += '-';
  AppendNumber(text, c.month, true);
  text += '-';
  AppendNumber(text, c.year);
  return text;
}

std::string LastModifiedText(const Operation& op) {
  const CivilTime c = op.lastModified.Civil();
  std::string text;
  text.reserve(20);
  for (const int part : {c.day, c.month, c.year}) {
    AppendNumber(text, part);
    text += '-';
  }
  text.back() = ' ';
  for (const int part : {c.hour, c.minute, c.second}) {
    AppendNumber(text, part);
    text += ':';
  }
  text.pop_back();
  return text;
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
