#include "statement_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {

namespace {

// Decodes one code point at i (advancing i); nothing for a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i) {
  // Reads s[i] unchecked, so i must lie inside s. On failure i stays where it was, and the caller
  // decides how to go on.
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    cp = b & 0x07;
  } else {
    return std::nullopt;
  }
  // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
  // text is refused before it is read.
  if (i + extra >= s.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and what lies past Unicode are not UTF-8.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // The bytes C0 AF would give 0x2F, which fits in one byte; being below 0x80, it is refused.
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += extra + 1;
  return cp;
}

// The base letters of U+00C0..U+017F, "-" where there is none.
constexpr const char* kFolded[] = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   //
    "D", "N", "O", "O", "O", "O", "O", "-", "O", "U", "U", "U", "U", "Y", "TH", "ss",  //
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   //
    "d", "n", "o", "o", "o", "o", "o", "-", "o", "u", "u", "u", "u", "y", "th", "y",   //
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",    //
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",    //
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",    //
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",  //
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",    //
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",  //
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",    //
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",    //
};

// Expects a byte already in lower case: an upper-case letter gets false, as digits and punctuation
// do.
bool IsKeyLetter(unsigned char lower) {
  if (lower >= 'a' && lower <= 'z') return true;
  if (lower >= 0xE0) return true;  // а..я
  switch (lower) {
    case 0xB8:
    case 0xBA:
    case 0xBF:
    case 0xB3:
    case 0xB4:
    case 0xA2:
    case 0xBC:
    case 0xBE:
    case 0x83:
    case 0x90:
    case 0x9A:
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F: return true;
    default: return false;
  }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    // Runs of ASCII eight bytes at a time: most of a statement is digits and Latin letters.
    while (i + 8 <= bytes.size()) {
      uint64_t word = 0;
      // Copied because the text's bytes need not be aligned for a 64-bit read.
      std::memcpy(&word, bytes.data() + i, 8);
      // A set top bit in any of the eight bytes means non-ASCII. The slow path then decodes one
      // code point and the outer loop tries whole words again.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    // The fast loop can end exactly at the end of the text, where NextCodePoint must not be
    // called.
    if (i >= bytes.size()) break;
    if (!NextCodePoint(bytes, i)) return false;
  }
  return true;
}

namespace {

// Windows-1252's 0x80..0x9F; 0 where the code page defines nothing.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  //
};

std::string SingleByteToUtf8(std::string_view bytes, bool cp1252) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    char32_t cp = b;
    if (cp1252 && b >= 0x80 && b < 0xA0)
      cp = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

// Each line of the bytes in turn: its text without the '\n', its number from 1.
template <typename Each>
void ForEachLine(std::string_view bytes, Each each) {
  size_t start = 0;
  int32_t number = 1;
  while (start < bytes.size()) {
    const void* found = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
    const size_t end =
        found ? static_cast<size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
    each(bytes.substr(start, end - start), number++);
    start = end + 1;
  }
}

bool IsAscii(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Cyrillic words are all bytes above 0x7F in Windows-1251; Latin words with accents mix
// them with ASCII letters. Words of one letter say nothing.
TextEncoding SingleByteOf(std::string_view bytes) {
  size_t cyrillic = 0, latin = 0;
  size_t length = 0;
  bool high = false, ascii = false;
  auto endWord = [&] {
    if (length > 1 && high) ++(ascii ? latin : cyrillic);
    length = 0;
    high = ascii = false;
  };
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const bool asciiLetter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
    if (asciiLetter || (b >= 0xC0 && b != 0xD7 && b != 0xF7)) {
      ++length;
      (asciiLetter ? ascii : high) = true;
    } else {
      endWord();
    }
  }
  endWord();
  return latin > cyrillic ? TextEncoding::Cp1252 : TextEncoding::Cp1251;
}

void AppendUtf8Line(std::string& out, std::string_view line) {
  size_t i = 0;
  while (i < line.size()) {
    const size_t at = i;
    if (NextCodePoint(line, i)) {
      out.append(line.data() + at, i - at);
    } else {
      out += "\xEF\xBF\xBD";
      i = at + 1;
    }
  }
}

}  // namespace

namespace {

// What Detect chooses for bytes that are not valid UTF-8 as a whole.
TextEncoding DetectNotUtf8(std::string_view bytes) {
  size_t valid = 0, invalid = 0;
  ForEachLine(bytes, [&](std::string_view line, int32_t) {
    if (IsAscii(line)) return;
    ++(IsValidUtf8(line) ? valid : invalid);
  });
  if (valid > 0 && valid >= invalid) return TextEncoding::Utf8;
  return SingleByteOf(bytes);
}

}  // namespace

TextEncoding DetectEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || IsValidUtf8(bytes)) return TextEncoding::Utf8;
  return DetectNotUtf8(bytes);
}

DecodedText DecodeStatement(std::string_view bytes, TextEncoding encoding) {
  DecodedText decoded;
  const bool bom = bytes.starts_with("\xEF\xBB\xBF");
  if (bom) bytes.remove_prefix(3);
  // Validated once: the whole of most statements is valid UTF-8.
  const bool valid =
      (encoding == TextEncoding::Detect || encoding == TextEncoding::Utf8) && IsValidUtf8(bytes);
  if (encoding == TextEncoding::Detect)
    encoding = bom || valid ? TextEncoding::Utf8 : DetectNotUtf8(bytes);
  decoded.encoding = encoding;
  switch (encoding) {
    case TextEncoding::Cp1252:
    case TextEncoding::Latin1:
      decoded.text = SingleByteToUtf8(bytes, encoding == TextEncoding::Cp1252);
      break;
    case TextEncoding::Cp1251: decoded.text = Cp1251ToUtf8(bytes); break;
    case TextEncoding::Detect:
    case TextEncoding::Utf8:
      decoded.encoding = TextEncoding::Utf8;
      if (valid) {
        decoded.text.assign(bytes);
        break;
      }
      decoded.text.reserve(bytes.size());
      ForEachLine(bytes, [&](std::string_view line, int32_t number) {
        if (number > 1) decoded.text += '\n';
        if (IsValidUtf8(line)) {
          decoded.text.append(line);
        } else {
          decoded.badLines.push_back(number);
          AppendUtf8Line(decoded.text, line);
        }
      });
      if (bytes.ends_with('\n')) decoded.text += '\n';
      break;
  }
  return decoded;
}

std::string DecodeStatementText(std::string_view bytes, TextEncoding encoding) {
  return DecodeStatement(bytes, encoding).text;
}

const char* DateFormName(DateForm form) {
  switch (form) {
    case DateForm::DayMonthYearDot: return "DD.MM.YYYY";
    case DateForm::DayMonthYearSlash: return "DD/MM/YYYY";
    case DateForm::MonthDayYearSlash: return "MM/DD/YYYY";
    case DateForm::Iso: return "YYYY-MM-DD";
    case DateForm::DayMonthShortYear: return "DD.MM.YY";
  }
  return "";
}

std::optional<DateForm> DateFormFromName(std::string_view name) {
  // Relies on the forms being numbered from 0 without gaps. A new form needs a higher
  // kDateFormCount and its own case in DateFormName. The name must match exactly, case included.
  for (int k = 0; k < kDateFormCount; ++k)
    if (name == DateFormName(static_cast<DateForm>(k))) return static_cast<DateForm>(k);
  return std::nullopt;
}

std::optional<DateTime> CheckedDate(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The years a document's dates can show.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  // 2000 is a leap year and 1900 is not, so 29 February passes for the first only. The month was
  // checked above, which keeps the index into kDays in range.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > last) return std::nullopt;
  return DateTime::FromCivil(year, month, day);
}

int32_t LineOfOffset(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int32_t>(
                 std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(offset), '\n'));
}

// The result is a view into the caller's text, which must outlive it. Line feeds are not removed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::optional<DateTime> ParseStatementDate(std::string_view text, DateForm form) {
  text = Trimmed(text);
  char separator = '.';
  int digits[3] = {2, 2, 4};  // the most digits of each part
  // order[p] tells what the p-th number is: 0 the day, 1 the month, 2 the year.
  int order[3] = {0, 1, 2};   // the places of day, month and year
  switch (form) {
    case DateForm::DayMonthYearDot: break;
    case DateForm::DayMonthYearSlash: separator = '/'; break;
    case DateForm::MonthDayYearSlash:
      separator = '/';
      order[0] = 1;
      order[1] = 0;
      break;
    case DateForm::Iso:
      separator = '-';
      digits[0] = 4;
      digits[2] = 2;
      order[0] = 2;
      order[1] = 1;
      order[2] = 0;
      break;
    case DateForm::DayMonthShortYear: digits[2] = 2; break;
  }
  int parts[3] = {};
  size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= text.size() || text[i] != separator) return std::nullopt;
      ++i;
    }
    int count = 0;
    // The digit limit also catches a wrong form: 05.03.2024 read as DD.MM.YY stops after 20, and
    // the remaining 24 is refused below.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && count < digits[p]) {
      parts[p] = parts[p] * 10 + (text[i] - '0');
      ++i;
      ++count;
    }
    // A year is written in full; days and months may drop their leading zero.
    const bool year = (form == DateForm::Iso) ? p == 0 : p == 2;
    if (count == 0 || (year && count != digits[p])) return std::nullopt;
  }
  // What follows a blank or T is ignored unchecked, so 2024-03-05T10:15 gives 5 March 2024.
  if (i < text.size() && text[i] != ' ' && text[i] != 'T') return std::nullopt;
  int year = 0, month = 0, day = 0;
  for (int p = 0; p < 3; ++p) {
    if (order[p] == 0) day = parts[p];
    if (order[p] == 1) month = parts[p];
    if (order[p] == 2) year = parts[p];
  }
  // 69 becomes 2069 and 70 becomes 1970.
  if (form == DateForm::DayMonthShortYear) year += year < 70 ? 2000 : 1900;
  return CheckedDate(year, month, day);
}

namespace {

// The digit runs of an amount and the separators between them (' ' for any blank); no amount
// of up to 15 digits needs more runs.
constexpr size_t kMostGroups = 24;
struct AmountParts {
  std::string_view groups[kMostGroups];  // a run may be empty
  char separators[kMostGroups] = {};     // separators[k] follows groups[k]
  size_t count = 0;                      // of groups; one more than separators
};

bool SplitAmount(std::string_view text, AmountParts& parts) {
  size_t start = 0, i = 0;
  auto cut = [&](char separator, size_t width) {
    if (parts.count + 1 >= kMostGroups) return false;
    parts.groups[parts.count] = text.substr(start, i - start);
    parts.separators[parts.count++] = separator;
    i += width;
    start = i;
    return true;
  };
  while (i < text.size()) {
    const char c = text[i];
    bool ok = true;
    if (c >= '0' && c <= '9')
      ++i;
    else if (c == '.' || c == ',' || c == '\'' || c == ' ')
      ok = cut(c, 1);
    else if (text.substr(i).starts_with("\xC2\xA0"))
      ok = cut(' ', 2);
    else if (text.substr(i).starts_with("\xE2\x80\xAF"))
      ok = cut(' ', 3);
    else
      return false;
    if (!ok) return false;
  }
  parts.groups[parts.count++] = text.substr(start);
  return true;
}

// Whether the amount reads with mark as its decimal mark; fraction tells whether its last run
// is then the decimal part.
bool ReadsWithMark(const AmountParts& p, char mark, bool& fraction) {
  size_t last = p.count - 1;  // the integer part's last run
  fraction = p.count > 1 && p.separators[p.count - 2] == mark;
  if (fraction) {
    if (p.groups[p.count - 1].empty()) return false;
    --last;
  }
  char thousands = 0;
  for (size_t k = 0; k < last; ++k) {
    const char s = p.separators[k];
    if (s == mark || (thousands != 0 && s != thousands)) return false;
    thousands = s;
  }
  if (last > 0) {
    // A grouped number starts with a digit that is not 0 and continues by threes.
    const std::string_view first = p.groups[0];
    if (first.empty() || first.size() > 3 || first.front() == '0') return false;
    for (size_t k = 1; k <= last; ++k)
      if (p.groups[k].size() != 3) return false;
  }
  return !(p.groups[0].empty() && !fraction);
}

}  // namespace

AmountReading ReadStatementAmount(std::string_view text, char mark) {
  AmountReading result;
  text = Trimmed(text);
  bool negative = false;
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = Trimmed(text.substr(1, text.size() - 2));
  }
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = negative != (text.front() == '-');
    text = Trimmed(text.substr(1));
  } else if (text.starts_with("\xE2\x88\x92")) {  // the minus sign
    negative = !negative;
    text = Trimmed(text.substr(3));
  } else if (!text.empty() && text.back() == '-') {
    negative = !negative;
    text = Trimmed(text.substr(0, text.size() - 1));
  }
  AmountParts parts;
  if (text.empty() || !SplitAmount(text, parts)) {
    result.why = Tr("StatementText", "не е число");
    return result;
  }
  bool pointFraction = false, commaFraction = false;
  const bool point = ReadsWithMark(parts, '.', pointFraction);
  const bool comma = ReadsWithMark(parts, ',', commaFraction);
  if (!point && !comma) {
    const bool empty = parts.groups[0].empty() || parts.groups[parts.count - 1].empty();
    result.why = empty ? Tr("StatementText", "не е число")
                       : Tr("StatementText", "хилядите не са отделени в групи по три цифри");
    return result;
  }
  // Both readings take the same runs; they differ only in whether the last is a fraction.
  const bool differ = point && comma && pointFraction != commaFraction;
  result.ambiguous = differ;
  if (!differ) result.shows = point && comma ? 0 : (point ? '.' : ',');
  if (differ && mark != '.' && mark != ',') {
    result.why = Tr("StatementText", "може да се чете и с десетична точка, и с десетична запетая");
    return result;
  }
  const bool fraction = differ ? (mark == '.' ? pointFraction : commaFraction)
                               : (point ? pointFraction : commaFraction);
  const size_t integerRuns = parts.count - (fraction ? 1 : 0);
  const std::string_view decimals = fraction ? parts.groups[parts.count - 1] : std::string_view();
  for (size_t k = 2; k < decimals.size(); ++k)
    if (decimals[k] != '0') {
      result.why = Tr("StatementText", "не е до стотинка");
      return result;
    }
  // The digits, checked before any arithmetic: no overflow, nothing infinite.
  char number[24];
  size_t length = 0;
  for (size_t k = 0; k < integerRuns; ++k)
    for (const char c : parts.groups[k]) {
      if (length == 0 && c == '0') continue;
      if (length == 15) {
        result.why = Tr("StatementText", "е твърде голяма");
        return result;
      }
      number[length++] = c;
    }
  if (length == 0) number[length++] = '0';
  if (!decimals.empty()) {
    number[length++] = '.';
    for (size_t k = 0; k < decimals.size() && k < 2; ++k) number[length++] = decimals[k];
  }
  double value = 0.0;
  std::from_chars(number, number + length, value);
  result.value = negative ? -value : value;
  return result;
}

std::optional<double> ParseStatementAmount(std::string_view text, bool decimalComma) {
  return ReadStatementAmount(text, decimalComma ? ',' : '.').value;
}

namespace {

// The code page's byte of every code point it holds (all lie below U+2200), 0 for none: the
// conversion's own look-up is too slow for a statement of a million texts.
constexpr char32_t kTableEnd = 0x2200;
struct ByteTable {
  unsigned char byte[kTableEnd];
  ByteTable() {
    for (char32_t cp = 0; cp < kTableEnd; ++cp) {
      const auto b = CodePointToCp1251(cp);
      // 0 stands for "none", so U+0000 cannot be looked up; FoldToCp1251 deals with everything
      // below 0x80 before it asks.
      byte[cp] = b ? *b : 0;
    }
  }
};

std::optional<unsigned char> ByteOf(char32_t cp) {
  static const ByteTable table;
  if (cp >= kTableEnd || table.byte[cp] == 0) return std::nullopt;
  return table.byte[cp];
}

}  // namespace

std::string FoldToCp1251(std::string_view utf8, bool* changed) {
  std::string out;
  out.reserve(utf8.size());
  bool folded = false;
  size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<char32_t> cp = NextCodePoint(utf8, i);
    if (!cp) {
      // NextCodePoint did not advance, so without this step the loop would never end. One bad byte
      // is dropped and decoding resumes at the next.
      ++i;
      folded = true;
      continue;
    }
    // Tabs and line breaks become blanks, which keeps the words around them apart.
    if (*cp < 0x20) {
      out += ' ';
      continue;
    }
    if (*cp < 0x80) {
      out += static_cast<char>(*cp);
      continue;
    }
    if (*cp >= 0x80 && *cp < 0xA0) {
      folded = true;
      continue;
    }
    // Tried before folding, so a letter the code page holds keeps its own form.
    if (const auto byte = ByteOf(*cp)) {
      out += static_cast<char>(*byte);
      continue;
    }
    folded = true;
    if (*cp >= 0xC0 && *cp <= 0x17F) {
      // ß is U+00DF, entry 31, and gives "ss"; × is U+00D7, entry 23, whose "-" means it is
      // dropped.
      const char* base = kFolded[*cp - 0xC0];
      if (std::strcmp(base, "-") != 0) out += base;
    }
  }
  if (changed) *changed = folded;
  return out;
}

namespace {

// Per byte: its lower case when it counts for the key, else 0.
struct KeyTable {
  unsigned char byte[256];
  KeyTable() {
    for (int b = 0; b < 256; ++b) {
      const unsigned char lower = LowerCp1251(static_cast<unsigned char>(b));
      byte[b] = IsKeyLetter(lower) ? lower : 0;
    }
  }
};

const KeyTable& Keys() {
  static const KeyTable table;
  return table;
}

}  // namespace

// "Shop No. 12" gives "shopno". Texts without letters all give the same empty key.
std::string MatchKey(std::string_view cp1251) {
  const KeyTable& keys = Keys();
  std::string key;
  for (const char c : cp1251)
    if (const unsigned char k = keys.byte[static_cast<unsigned char>(c)])
      key += static_cast<char>(k);
  return key;
}

// Hashes the very bytes MatchKey would collect, in the same order and without building the string,
// so equal keys have equal hashes. Both must go on using the same table.
uint64_t MatchHash(std::string_view cp1251) {
  const KeyTable& keys = Keys();
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : cp1251) {
    const unsigned char k = keys.byte[static_cast<unsigned char>(c)];
    // Skipped before the multiplication, or an ignored character would still change the hash.
    if (k == 0) continue;
    hash ^= k;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace taliro
