/*
 * Reads and writes INI text in memory, turning section names, keys and values between their
 * escaped form in a file and plain UTF-8. Parse cuts the text into lines and unescapes names and
 * keys at once, but leaves each value raw; Value unescapes it when asked, and SetValue puts newly
 * escaped text in its place. Serialized escapes names and keys again and copies the raw values as
 * they are. Escaped keys, and the reading of values, pass through UTF-16 units, because one escape
 * there holds one unit and a character above U+FFFF needs two.
 */
#include "settings/ini_text.h"

#include <cstdint>

namespace taliro {
namespace {

// Upper case is for key escapes; the \x escapes in values take their lower-case digits from
// LowerHex.
constexpr char kHex[] = "0123456789ABCDEF";

// The code points of UTF-8 text; a byte that starts no whole character stands for itself.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of bytes that follow, and the mask below keeps its payload
    // bits. For D1 8F that is one more byte: 0x11 shifted by 6, or 0x0F, makes U+044F.
    const size_t more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? b & 0x07 : more == 2 ? b & 0x0F : more == 1 ? b & 0x1F : b;
    // Tested before the loop reads ahead, so a character cut off by the end of the text is never
    // read past it.
    bool whole = i + more < text.size();
    for (size_t k = 1; whole && k <= more; ++k) {
      const auto n = static_cast<unsigned char>(text[i + k]);
      whole = (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    // For a broken sequence only the lead byte is consumed and the next round starts at the byte
    // after it. A lone E4 thus becomes U+00E4, and AppendUtf8 would write it as the two bytes C3
    // A4.
    out.push_back(whole ? c : b);
    i += whole ? more + 1 : 1;
  }
  return out;
}

// As Qt writes a number in hex: lower case, no leading zeros.
std::string LowerHex(uint32_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // The body runs before the test so that zero gives "0" and not an empty string.
  do {
    out.insert(out.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return out;
}

// Writes one code point in the shortest form that holds it: U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Qt counts in UTF-16 units: a character beyond them is escaped as its two halves.
std::vector<char16_t> Utf16(std::string_view text) {
  std::vector<char16_t> out;
  for (char32_t c : CodePoints(text)) {
    if (c >= 0x10000) {
      // What is left after the subtraction fits in 20 bits, ten for each half: U+1F600 leaves
      // 0xF600, which gives D83D and DE00.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

// Joins the halves of a character; a lone half is dropped.
std::string FromUtf16(const std::vector<char16_t>& units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // The reverse of the split in Utf16; the extra step of i keeps the low half from being seen
      // again as a lone one.
      AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (u < 0xD800 || u >= 0xE000) {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// Takes both cases, since keys are written with upper-case digits and values with lower-case ones.
// The -1 for other characters is what ends or rejects an escape in the callers.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Carriage returns are cut at the end only, which lets lines ending in CR LF parse like those
// ending in LF.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Where a value ends: a ";" outside quotes starts a comment.
std::string_view WithoutComment(std::string_view raw) {
  bool quoted = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    // The character after a backslash is skipped, so an escaped quote does not change the quoted
    // state. In "a\";b" the semicolon therefore still counts as inside the quotes.
    if (raw[i] == '\\') {
      ++i;
    } else if (raw[i] == '"') {
      quoted = !quoted;
    } else if (raw[i] == ';' && !quoted) {
      return Trimmed(raw.substr(0, i));
    }
  }
  return raw;
}

// The section a file's "[General]" stands for: the keys outside every section.
constexpr std::string_view kGeneral = "General";

// The empty name is written as "General", so a section really called that needs another spelling,
// "%General". No other name can escape to it: a percent sign in a name becomes %25, and G is not a
// hex digit.
std::string EscapedSection(std::string_view name) {
  if (name.empty()) return std::string(kGeneral);
  return name == kGeneral ? "%" + std::string(kGeneral) : EscapedIniKey(name);
}

// Both special spellings must be tested before the general unescaping, which would leave
// "%General" as it stands, percent sign included.
std::string UnescapedSection(std::string_view name) {
  if (name == kGeneral) return "";
  if (name == "%General") return std::string(kGeneral);
  return UnescapedIniKey(name);
}

}  // namespace

// Only ASCII letters, digits, "_", "-" and "." pass unchanged. A space becomes %20 and U+044F
// becomes %U044F, while U+1F600 becomes two escapes, %UD83D%UDE00. Since "=", "[" and ";" are
// escaped too, a written key cannot be mistaken for other syntax when Parse splits the line.
std::string EscapedIniKey(std::string_view key) {
  std::string out;
  for (const char16_t c : Utf16(key)) {
    if (c == '/') {
      out += '\\';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += kHex[c / 16];
      out += kHex[c % 16];
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    }
  }
  return out;
}

// Collects units first and joins them at the end, because the two halves of one character may come
// from two separate %U escapes. Malformed escapes are kept as text and not refused.
std::string UnescapedIniKey(std::string_view key) {
  std::vector<char16_t> units;
  for (size_t i = 0; i < key.size();) {
    const char c = key[i];
    if (c == '\\') {
      units.push_back('/');
      ++i;
      continue;
    }
    if (c == '%') {
      // The capital U cannot be confused with a two-digit escape, as it is no hex digit.
      const bool wide = i + 1 < key.size() && key[i + 1] == 'U';
      const size_t first = i + (wide ? 2 : 1);
      const size_t digits = wide ? 4 : 2;
      char16_t value = 0;
      // Checks that all the digits lie within the key before any is read; a bad digit clears the
      // flag too, and the value built so far is then discarded.
      bool ok = first + digits <= key.size();
      for (size_t k = 0; ok && k < digits; ++k) {
        const int h = HexValue(key[first + k]);
        ok = h >= 0;
        value = static_cast<char16_t>(value * 16 + h);
      }
      if (ok) {
        units.push_back(value);
        i = first + digits;
        continue;
      }
    }
    // A byte of UTF-8 text stands for its character.
    const size_t start = i;
    while (i < key.size() && key[i] != '\\' && key[i] != '%') ++i;
    // Reached without progress only at a percent sign that begins no valid escape. Taking that one
    // character as text keeps the loop moving: "%zz" yields "%" and then "zz".
    if (i == start) ++i;
    for (const char16_t u : Utf16(key.substr(start, i - start))) units.push_back(u);
  }
  return FromUtf16(units);
}

// Builds the text after the equals sign so that UnescapedIniValue gives the value back. Line
// breaks become \n and \r, which keeps an entry on one line of the file; characters from U+0080 up
// are written as plain UTF-8.
std::string EscapedIniValue(std::string_view value) {
  std::string out;
  // A text that starts with "@" would read as a value of another type.
  if (!value.empty() && value.front() == '@') out += '@';
  bool quotes = false;
  // Set after a numeric escape, whose reader takes as many digits as follow. A hex digit coming
  // next must be escaped as well: a zero character followed by "1" is written \0\x31, since \01
  // would read as one character. The flag stays set through a run of such digits.
  bool escapeHexDigit = false;
  for (const char32_t c : CodePoints(value)) {
    if (c == ';' || c == ',' || c == '=') quotes = true;
    if (escapeHexDigit && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
      out += "\\x" + LowerHex(c);
      continue;
    }
    escapeHexDigit = false;
    switch (c) {
      case '\0':
        out += "\\0";
        escapeHexDigit = true;
        break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        if (c <= 0x1F) {
          out += "\\x" + LowerHex(c);
          escapeHexDigit = true;
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  // Quotes keep a semicolon from starting a comment and keep spaces at either end from being
  // trimmed. Tabs need none, as they are already written as \t.
  if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) return '"' + out + '"';
  return out;
}

std::optional<std::string> UnescapedIniValue(std::string_view raw) {
  raw = WithoutComment(Trimmed(raw));
  // Compared before unescaping, so a real text "@Invalid()", stored with a doubled "@", is not
  // taken for the missing value.
  if (raw == "@Invalid()") return std::nullopt;
  std::vector<char16_t> units;
  const auto text = [&units](std::string_view part) {
    for (const char16_t u : Utf16(part)) units.push_back(u);
  };
  for (size_t i = 0; i < raw.size();) {
    const char c = raw[i];
    // Quotes only protect what they enclose, so they are dropped wherever they stand; an escaped
    // quote is handled below and kept.
    if (c == '"') {
      ++i;
      continue;
    }
    // A backslash that ends the value has nothing to escape and is kept as text.
    if (c != '\\' || i + 1 == raw.size()) {
      const size_t start = i++;
      while (i < raw.size() && raw[i] != '"' && raw[i] != '\\') ++i;
      text(raw.substr(start, i - start));
      continue;
    }
    const char e = raw[i + 1];
    i += 2;
    switch (e) {
      case 'a': units.push_back('\a'); break;
      case 'b': units.push_back('\b'); break;
      case 'f': units.push_back('\f'); break;
      case 'n': units.push_back('\n'); break;
      case 'r': units.push_back('\r'); break;
      case 't': units.push_back('\t'); break;
      case 'v': units.push_back('\v'); break;
      case 'x': {
        char16_t value = 0;
        // Takes every hex digit that follows, not a fixed number; more than four leave just the
        // lowest 16 bits.
        while (i < raw.size() && HexValue(raw[i]) >= 0)
          value = static_cast<char16_t>(value * 16 + HexValue(raw[i++]));
        units.push_back(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          char16_t value = static_cast<char16_t>(e - '0');
          while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7')
            value = static_cast<char16_t>(value * 8 + (raw[i++] - '0'));
          units.push_back(value);
        } else {
          text(std::string_view(&raw[i - 1], 1));
        }
    }
  }
  std::string out = FromUtf16(units);
  // Removes the extra "@" that EscapedIniValue put in front: "@@home" reads as "@home".
  if (out.size() >= 2 && out[0] == '@' && out[1] == '@') out.erase(0, 1);
  return out;
}

// Accepts any bytes and skips what it cannot use. Blank lines, comment lines and lines without "="
// are not stored, so they are absent when the text is written again.
IniText IniText::Parse(std::string_view bytes) {
  IniText ini;
  Section* current = nullptr;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = Trimmed(bytes.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      const std::string name = UnescapedSection(
          Trimmed(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
      // A section that appears twice is merged into its first place. The pointer is set anew
      // whenever a section is added, because growing the vector can move the earlier ones.
      current = ini.Find(name);
      if (!current) current = &ini.sections_.emplace_back(Section{name, {}});
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // Keys before the first header go to the section with the empty name, the same one a
    // "[General]" header selects.
    if (!current) {
      current = ini.Find("");
      if (!current) current = &ini.sections_.emplace_back(Section{"", {}});
    }
    const std::string key = UnescapedIniKey(Trimmed(line.substr(0, equals)));
    const std::string raw(Trimmed(line.substr(equals + 1)));
    bool replaced = false;
    // Of repeated keys the last value wins, but it keeps the position of the first.
    for (Entry& e : current->entries) {
      if (e.key == key) {
        e.raw = raw;
        replaced = true;
      }
    }
    if (!replaced) current->entries.push_back({key, raw});
  }
  return ini;
}

std::string IniText::Serialized() const {
  std::string out;
  for (const Section& s : sections_) {
    // A section emptied by Remove stays in memory but gets no header in the file.
    if (s.entries.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + EscapedSection(s.name) + "]\n";
    for (const Entry& e : s.entries) out += EscapedIniKey(e.key) + '=' + e.raw + '\n';
  }
  return out;
}

// The pointer holds only until a section is added to sections_. Names are compared unescaped and
// with case.
IniText::Section* IniText::Find(std::string_view section) {
  for (Section& s : sections_)
    if (s.name == section) return &s;
  return nullptr;
}

const IniText::Section* IniText::Find(std::string_view section) const {
  for (const Section& s : sections_)
    if (s.name == section) return &s;
  return nullptr;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  if (const Section* s = Find(section))
    for (const Entry& e : s->entries)
      if (e.key == key) return UnescapedIniValue(e.raw);
  return std::nullopt;
}

// An existing entry keeps its place; a new key goes to the end of its section and a new section to
// the end of the file.
void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  Section* s = Find(section);
  if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
  for (Entry& e : s->entries) {
    if (e.key == key) {
      e.raw = EscapedIniValue(value);
      return;
    }
  }
  s->entries.push_back({std::string(key), EscapedIniValue(value)});
}

void IniText::Remove(std::string_view section, std::string_view key) {
  if (Section* s = Find(section))
    std::erase_if(s->entries, [key](const Entry& e) { return e.key == key; });
}

std::vector<std::string> IniText::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = Find(section))
    for (const Entry& e : s->entries) keys.push_back(e.key);
  return keys;
}

}  // namespace taliro
