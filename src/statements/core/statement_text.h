#pragma once
// The small text rules the statement readers share: decoding the file's bytes, reading the
// amounts and dates banks write, and bringing a text to what a document can hold.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/date_time.h"

namespace taliro {

// Saved profiles keep the number: new encodings go at the end.
enum class TextEncoding { Detect, Utf8, Cp1251, Cp1252, Latin1 };

struct DecodedText {
  std::string text;                            // UTF-8
  TextEncoding encoding = TextEncoding::Utf8;  // what the bytes were read as
  // Lines (from 1) of a UTF-8 file that are not UTF-8: their faulty bytes became U+FFFD, and a
  // reader refuses what stands on them rather than read the whole file in another code page.
  std::vector<int32_t> badLines;
};

// The file's bytes as UTF-8, a UTF-8 BOM dropped. Detect takes UTF-8 when the lines that are
// valid UTF-8 (beyond ASCII) are at least as many as those that are not; otherwise the file is
// of a single-byte code page, Windows-1251 when its words are Cyrillic, Windows-1252 when they
// are Latin with accents. The five bytes Windows-1252 leaves undefined become U+FFFD.
DecodedText DecodeStatement(std::string_view bytes, TextEncoding encoding);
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
// negative; digits with at most one decimal mark ('.' or ','), followed by at least one digit;
// thousands separated consistently by one of blanks (also no-break spaces), an apostrophe or
// the mark that is not the decimal one, in groups of exactly three digits. A mark followed by
// one or two digits is the decimal one; one separator before exactly three digits (1,234) fits
// both readings, and then mark, the file's decimal mark ('.' or ','; 0: not known), decides.
// The amount must be to the cent and below 10^15.
struct AmountReading {
  std::optional<double> value;
  std::string why;  // when there is no value, why: a phrase after the amount ("не е число")
  char shows = 0;   // the decimal mark the amount's own form shows, 0 for none
  bool ambiguous = false;  // fits both readings
};
AmountReading ReadStatementAmount(std::string_view text, char mark);
// The value alone, the decimal mark a comma or a point.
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

// The line (from 1) at a byte offset of a file, for a parser's complaint.
int32_t LineOfOffset(std::string_view text, size_t offset);

}  // namespace taliro
