#include "model/text_forms.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

std::optional<DateTime> ParseDayText(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  const auto number = [&text](size_t at, size_t length) -> int {
    int value = 0;
    const char* first = text.data() + at;
    const auto r = std::from_chars(first, first + length, value);
    return r.ec == std::errc() && r.ptr == first + length ? value : -1;
  };
  const int day = number(0, 2);
  const int month = number(3, 2);
  const int year = number(6, 4);
  if (day < 1 || month < 1 || month > 12 || year < 100) return std::nullopt;
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)), y, m,
                d);
  if (d != static_cast<unsigned>(day)) return std::nullopt;  // 31-04, 29-02 of a common year
  return DateTime::FromCivil(year, month, day);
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

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Two digits of a number below 100 before at.
char* PairBefore(char* at, int64_t n) {
  at -= 2;
  std::memcpy(at, kDigitPairs + 2 * n, 2);
  return at;
}

// The cents "%.2f" shows of the magnitude, when the product with 100 tells them for certain:
// the product rounded, unless it lies so near a half that its own rounding could have decided
// it; below 1e10 it is within 2^-14 of the exact product.
bool CentsForCertain(double magnitude, int64_t& n) {
  if (!(magnitude < 1e10)) return false;
  const double cents = magnitude * 100.0;
  n = static_cast<int64_t>(cents);
  const double fraction = cents - static_cast<double>(n);
  if (std::fabs(fraction - 0.5) <= 1e-3) return false;
  n += fraction > 0.5 ? 1 : 0;
  return true;
}

}  // namespace

char* WriteMoney(char* out, double value) {
  int64_t n = 0;
  if (CentsForCertain(std::fabs(value), n)) {
    // From the last digit back, two at a time.
    char digits[16];
    char* first = PairBefore(digits + sizeof digits, n % 100);
    *--first = '.';
    int64_t whole = n / 100;
    for (; whole >= 100; whole /= 100) first = PairBefore(first, whole % 100);
    if (whole >= 10)
      first = PairBefore(first, whole);
    else
      *--first = static_cast<char>('0' + whole);
    if (std::signbit(value)) *out++ = '-';
    const auto size = static_cast<size_t>(digits + sizeof digits - first);
    std::memcpy(out, first, size);
    return out + size;
  }
  return std::to_chars(out, out + kMoneyTextRoom, value, std::chars_format::fixed, 2).ptr;
}

double MoneyValueShown(double value) {
  int64_t n = 0;
  if (CentsForCertain(std::fabs(value), n)) {
    // Both exact, so the quotient is the double nearest the decimal, as strtod reads it.
    const double shown = static_cast<double>(n) / 100.0;
    return std::signbit(value) ? -shown : shown;
  }
  double shown = 0.0;
  ParseDecimal(FormatMoney(value), shown);
  return shown;
}

std::string FormatMoney(double value) {
  if (!(std::fabs(value) <= 1e15)) return FormatFixed(value, 2);
  char buf[kMoneyTextRoom];
  return std::string(buf, WriteMoney(buf, value));
}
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
