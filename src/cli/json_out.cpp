/*
 * Writes JSON token by token into an OutputWriter, so the caller's order of calls is the
 * document's structure. Two fields carry the layout: depth_ counts the open brackets for the
 * indent, and first_ says whether the current bracket is still empty, which tells Item and Key if
 * a comma is due. The caller pairs each Open with a Close, and calls Item before an array element
 * or Key before a member's value.
 */
#include "cli/json_out.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/output_writer.h"
#include "model/cp1251.h"

namespace taliro::cli {

namespace {

// NaN is asked for first because it compares false with 0 and would come out as "-inf".
const char* NotFiniteText(double value) {
  return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
}

// JSON's grammar of a number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
  size_t i = 0;
  const auto digits = [&] {
    const size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  if (i < t.size() && t[i] == '-') ++i;
  const size_t from = i;
  const size_t whole = digits();
  // from stands after the minus, so the zero is looked for at the first digit: "-0.5" has one
  // whole digit and passes, "-05" has two with a zero in front and does not.
  if (whole == 0 || (whole > 1 && t[from] == '0')) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (digits() == 0) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

}  // namespace

void JsonOut::Open(char bracket) {
  out_.Put(bracket);
  ++depth_;
  first_ = true;
}

void JsonOut::Close(char bracket) {
  --depth_;
  // first_ still true means nothing came after Open, and the bracket closes on the same line.
  if (!first_) {
    out_.Put('\n');
    Indent();
  }
  out_.Put(bracket);
  // The closed value is itself a member of the bracket around it, so the next one there needs a
  // comma, even after an empty "{}".
  first_ = false;
  out_.EndRow();
}

void JsonOut::Key(std::string_view name) {
  Item();
  out_.Put('"');
  out_.Put(name);
  // The name goes out unescaped: it must hold no quote, backslash or control character.
  out_.Put("\": ");
}

void JsonOut::Item() {
  if (!first_) out_.Put(',');
  out_.Put('\n');
  Indent();
  first_ = false;
}

void JsonOut::Int(int64_t value) { out_.Put(std::to_string(value)); }

void JsonOut::Float(double value) {
  if (std::isfinite(value))
    out_.Put(nlohmann::json(value).dump());
  else
    Null();
}

void JsonOut::Number(std::string_view name, double value) {
  Key(name);
  Float(value);
  if (std::isfinite(value)) return;
  Key(std::string(name) + "Text");
  Utf8(NotFiniteText(value));
}

void JsonOut::NumberText(std::string_view name, std::string_view utf8) {
  Key(name);
  // The figure exactly as shown, never through a binary double and back.
  if (IsJsonNumber(utf8)) {
    out_.Put(utf8);
    return;
  }
  Null();
  Key(std::string(name) + "Text");
  Utf8(utf8);
}

void JsonOut::Bool(bool value) { out_.Put(value ? "true" : "false"); }

void JsonOut::Null() { out_.Put("null"); }

void JsonOut::Text(std::string_view cp1251) {
  // Kept as a field so its storage serves the next text; the conversion appends, hence the clear.
  utf8_.clear();
  AppendCp1251AsUtf8(utf8_, cp1251);
  Utf8(utf8_);
}

void JsonOut::Utf8(std::string_view utf8) {
  out_.Put('"');
  for (const char c : utf8) {
    switch (c) {
      case '"': out_.Put("\\\""); break;
      case '\\': out_.Put("\\\\"); break;
      case '\b': out_.Put("\\b"); break;
      case '\f': out_.Put("\\f"); break;
      case '\n': out_.Put("\\n"); break;
      case '\r': out_.Put("\\r"); break;
      case '\t': out_.Put("\\t"); break;
      default:
        // The cast keeps the bytes of multi-byte UTF-8 characters, negative where char is signed,
        // out of this branch.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_.Put(escaped);
        } else {
          out_.Put(c);
        }
    }
  }
  out_.Put('"');
}

void JsonOut::Date(const DateTime& date) {
  Open('{');
  Key("status");
  Int(date.Status());
  Number("value", date.Value());
  Key("iso");
  IsoDate(date);
  Close('}');
}

void JsonOut::IsoDate(const DateTime& date) {
  const CivilTime c = date.Civil();
  if (date.Status() != DateTime::kValid || !c.inRange) return Null();
  char text[32];
  std::snprintf(text, sizeof text, "\"%04d-%02d-%02dT%02d:%02d:%02d\"", c.year, c.month, c.day,
                c.hour, c.minute, c.second);
  out_.Put(text);
}

void JsonOut::IsoDay(const DateTime& date) {
  const CivilTime c = date.Civil();
  if (date.Status() != DateTime::kValid || !c.inRange) return Null();
  char text[16];
  std::snprintf(text, sizeof text, "\"%04d-%02d-%02d\"", c.year, c.month, c.day);
  out_.Put(text);
}

void JsonOut::Indent() {
  for (int i = 0; i < depth_; ++i) out_.Put("  ");
}

}  // namespace taliro::cli
