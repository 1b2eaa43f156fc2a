#pragma once
// The text forms in which dates, types and money are shown. Always a decimal point.

#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

namespace taliro {

// DD-MM-YYYY, day and month always two digits.
std::string FormatDate(const DateTime& date);
// The same form read back: a day the calendar has (years from 100), or nothing.
std::optional<DateTime> ParseDayText(std::string_view text);
// D-M-YYYY H:M:S without leading zeros.
std::string LastModifiedText(const Operation& op);
// "П" for income, "Р" for everything else (Windows-1251).
std::string TypeLetter(const Operation& op);

const std::string& IncomeLetter();
const std::string& ExpenseLetter();

// printf's "%.2f" and "%.6f", whatever LC_NUMERIC says.
std::string FormatMoney(double value);
std::string FormatRate(double value);
std::string FormatFixed(double value, int decimals);
// FormatMoney of a figure within ±1e15 (amounts.h's shown figures), written at out, which has
// room for kMoneyTextRoom bytes; the end of what it wrote. Lists write millions of these.
inline constexpr size_t kMoneyTextRoom = 24;
char* WriteMoney(char* out, double value);

// strtod with a decimal point whatever the locale; nothing when no number starts the text.
// Like strtod, leading blanks are skipped and trailing text is ignored.
bool ParseDecimal(const std::string& text, double& value);
// What ParseDecimal reads back from FormatMoney(value), without making the text (a figure
// within ±1e15).
double MoneyValueShown(double value);

}  // namespace taliro
