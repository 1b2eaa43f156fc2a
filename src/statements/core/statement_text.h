#pragma once
// The small text rules the statement readers share: decoding the file's bytes, reading the
// amounts and dates banks write, and bringing a text to what a document can hold.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/date_time.h"

namespace taliro {

// Saved profiles keep the number: new encodings go at the end.
enum class TextEncoding { Detect, Utf8, Cp1251, Cp1252, Latin1 };

// The file's bytes as UTF-8: a UTF-8 BOM is dropped; Detect takes UTF-8 when the bytes are
// valid UTF-8 and Windows-1251 otherwise. Forced UTF-8 that is not valid is read byte by byte
// as Windows-1251 too, so nothing is lost. The five bytes Windows-1252 leaves undefined
// become U+FFFD.
std::string DecodeStatementText(std::string_view bytes, TextEncoding encoding);
bool IsValidUtf8(std::string_view bytes);
// What Detect chooses.
TextEncoding DetectEncoding(std::string_view bytes);

// The date forms of bank exports.
enum class DateForm {
  DayMonthYearDot,    // DD.MM.YYYY
  DayMonthYearSlash,  // DD/MM/YYYY
  MonthDayYearSlash,  // MM/DD/YYYY
  Iso,                // YYYY-MM-DD
  DayMonthShortYear,  // DD.MM.YY
};
inline constexpr int kDateFormCount = 5;
// "DD.MM.YYYY" and so on; the names the CLI's --date-format takes.
const char* DateFormName(DateForm form);
std::optional<DateForm> DateFormFromName(std::string_view name);

// A calendar date in the form (leading and trailing blanks and a time after the date are
// allowed); nothing for an impossible date.
std::optional<DateTime> ParseStatementDate(std::string_view text, DateForm form);
// A date of year, month and day, checked; years 100 to 9999.
std::optional<DateTime> CheckedDate(int year, int month, int day);

// An amount as banks write it: a sign before or a minus after it, or parentheses, for a
// negative; thousands separated by blanks (also no-break spaces) or by the separator that is
// not the decimal one. Rounded to the cent. Nothing for anything else.
std::optional<double> ParseStatementAmount(std::string_view text, bool decimalComma);

// The text as Windows-1251 bytes: letters the code page lacks are folded to their base
// letters (ü → u, ß → ss), other such characters dropped. changed tells whether anything was.
std::string FoldToCp1251(std::string_view utf8, bool* changed = nullptr);

// The key by which a payee matches a description: letters only, lower-cased, of document
// text (Windows-1251); digits, blanks and punctuation ignored. Also as a 64-bit hash, which
// the matching keeps instead of the texts.
std::string MatchKey(std::string_view cp1251);
uint64_t MatchHash(std::string_view cp1251);

// Blanks at both ends removed.
std::string_view Trimmed(std::string_view text);

}  // namespace taliro
