#include "statements/core/ofx_statement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "model/translate.h"
#include "statements/core/ofx_sgml.h"
#include "statements/core/statement_text.h"
#include "statements/core/xml_pieces.h"

namespace taliro {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Upper(x) == Upper(y); });
}

// TRNAMT as OFX writes it: a sign, digits and one decimal mark ('.', or ',' as some banks
// write it) with digits on at least one side. No thousands separators, exponents or words:
// those are refused rather than read as some other number.
std::optional<double> OfxAmount(std::string_view text, std::string& why) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  const size_t wholeStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::string_view whole = text.substr(wholeStart, i - wholeStart);
  std::string_view fraction;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    const size_t start = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    fraction = text.substr(start, i - start);
  }
  if (i != text.size() || (whole.empty() && fraction.empty())) {
    why = Tr("OfxStatement", "сумата (TRNAMT) \"%1\" не е число със знак и десетичен знак");
    return std::nullopt;
  }
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  // Thirteen digits hold every amount a document can, and stay exact in cents.
  if (whole.size() > 13) {
    why = Tr("OfxStatement", "сумата (TRNAMT) \"%1\" е твърде голяма");
    return std::nullopt;
  }
  if (fraction.size() > 2 &&
      !std::all_of(fraction.begin() + 2, fraction.end(), [](char c) { return c == '0'; })) {
    why = Tr("OfxStatement", "сумата (TRNAMT) \"%1\" не е до стотинка");
    return std::nullopt;
  }
  int64_t cents = 0;
  for (const char c : whole) cents = cents * 10 + (c - '0');
  for (size_t k = 0; k < 2; ++k) cents = cents * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
  const double value = static_cast<double>(cents) / 100.0;
  return negative ? -value : value;
}

// DTPOSTED: YYYYMMDD, then optionally the time (HH, HHMM or HHMMSS, with .XXX) and the zone
// ([-5:EST]). The day is the date the bank wrote: neither the zone nor the machine's moves it.
std::optional<DateTime> OfxDate(std::string_view text) {
  if (text.size() < 8 || !std::all_of(text.begin(), text.begin() + 8, IsDigit)) return std::nullopt;
  auto number = [&](size_t from, size_t count) {
    int n = 0;
    for (size_t k = from; k < from + count; ++k) n = n * 10 + (text[k] - '0');
    return n;
  };
  const std::optional<DateTime> date = CheckedDate(number(0, 4), number(4, 2), number(6, 2));
  if (!date) return std::nullopt;
  size_t i = 8;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const size_t time = i - 8;
  if (time != 0 && time != 2 && time != 4 && time != 6) return std::nullopt;
  if ((time >= 2 && number(8, 2) > 23) || (time >= 4 && number(10, 2) > 59) ||
      (time >= 6 && number(12, 2) > 60))
    return std::nullopt;
  if (time == 6 && i < text.size() && text[i] == '.') {
    const size_t start = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == start) return std::nullopt;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '[') {
    // [offset] or [offset:name], the offset in hours: -5, +5.45, 0.
    size_t k = i + 1;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    const size_t digits = k;
    while (k < text.size() && IsDigit(text[k])) ++k;
    if (k == digits) return std::nullopt;
    if (k < text.size() && (text[k] == '.' || text[k] == ',')) {
      const size_t start = ++k;
      while (k < text.size() && IsDigit(text[k])) ++k;
      if (k == start) return std::nullopt;
    }
    if (k < text.size() && text[k] == ':')
      while (k < text.size() && text[k] != ']' && text[k] != '[') ++k;
    if (k >= text.size() || text[k] != ']') return std::nullopt;
    i = k + 1;
  }
  if (i != text.size()) return std::nullopt;
  return date;
}

bool IsCurrencyCode(std::string_view code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// The two trees, seen alike by the reading of the statement.
struct SgmlRef {
  const OfxTree* tree = nullptr;
  int32_t index = -1;
  explicit operator bool() const { return index >= 0; }
  const OfxNode& Node() const { return tree->nodes[static_cast<size_t>(index)]; }
  SgmlRef First() const { return {tree, Node().first}; }
  SgmlRef Next() const { return {tree, Node().next}; }
  std::string_view Name() const { return tree->Name(Node()); }
  std::string_view Text() const { return tree->Text(Node()); }
};

// The transactions of a 2.x file, cut out of it and parsed one at a time (xml_pieces.h): the
// tree of a whole statement would take several times the file.
struct XmlTransactions {
  const XmlPieces* pieces = nullptr;
  std::string_view text;  // what the pieces are places in
  int32_t firstLine = 1;  // of text in the file
  pugi::xml_document document;
  std::string error;
};

struct XmlRef {
  pugi::xml_node node;
  XmlTransactions* own = nullptr;
  explicit operator bool() const { return static_cast<bool>(node); }
  static pugi::xml_node Element(pugi::xml_node n) {
    while (n && n.type() != pugi::node_element) n = n.next_sibling();
    return n;
  }
  XmlRef First() const { return {Element(node.first_child()), own}; }
  XmlRef Next() const { return {Element(node.next_sibling()), own}; }
  std::string_view Name() const { return node.name(); }
  std::string_view Text() const { return TrimOfxBlanks(node.text().get()); }
};

// A transaction whose stand-in the skeleton holds, parsed: valid until the next one; nothing,
// with the reason in own->error, when it is not XML.
XmlRef Resolved(const XmlRef& r) {
  if (!r.own) return r;
  const pugi::xml_attribute k = r.node.attribute(kXmlPieceAttribute);
  if (!k || k.as_ullong() >= r.own->pieces->pieces.size()) return r;
  const XmlPiece& piece = r.own->pieces->pieces[k.as_ullong()];
  const pugi::xml_parse_result parsed = r.own->document.load_buffer(
      r.own->text.data() + piece.begin, piece.end - piece.begin,
      pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
  if (!parsed) {
    const int32_t line =
        r.own->firstLine - 1 +
        LineOfOffset(r.own->text, piece.begin + static_cast<size_t>(parsed.offset));
    r.own->error = WithArgs(Tr("OfxStatement", "ред %1: XML: %2"),
                            {std::to_string(line), parsed.description()});
    return {};
  }
  return {XmlRef::Element(r.own->document.first_child()), nullptr};
}
SgmlRef Resolved(const SgmlRef& r) { return r; }
std::string PieceError(const XmlRef& r) { return r.own ? r.own->error : std::string(); }
std::string PieceError(const SgmlRef&) { return {}; }

template <class Ref>
Ref Child(Ref node, std::string_view name) {
  Ref c = node.First();
  while (c && c.Name() != name) c = c.Next();
  return c;
}

template <class Ref>
std::string_view ChildText(Ref node, std::string_view name) {
  const Ref c = Child(node, name);
  return c ? c.Text() : std::string_view();
}

template <class Ref>
StatementLine Transaction(Ref trn, int32_t number, std::string_view statementCurrency,
                          bool checkUtf8) {
  StatementLine line;
  line.source = number;
  Ref posted, amount, currency, payee;
  std::string_view type, fitid, name, memo;
  bool twice = false;
  for (Ref c = trn.First(); c; c = c.Next()) {
    const std::string_view n = c.Name();
    if (n == "DTPOSTED") {
      twice = twice || posted;
      posted = c;
    } else if (n == "TRNAMT") {
      twice = twice || amount;
      amount = c;
    } else if (n == "TRNTYPE") {
      type = c.Text();
    } else if (n == "FITID") {
      fitid = c.Text();
    } else if (n == "NAME") {
      name = c.Text();
    } else if (n == "PAYEE") {
      payee = c;
    } else if (n == "MEMO") {
      memo = c.Text();
    } else if (n == "CURRENCY") {
      currency = c;
    }
    // ORIGCURRENCY names the currency the amount was converted from: TRNAMT is already in
    // the statement's.
  }
  if (name.empty() && payee) name = ChildText(payee, "NAME");
  const std::string where = "STMTTRN " + std::to_string(number) + ": ";
  auto refuse = [&](const std::string& pattern, std::string_view value) {
    line.error = where + WithArgs(pattern, {QuoteOfxValue(value)});
    return line;
  };
  if (twice) return refuse(Tr("OfxStatement", "DTPOSTED или TRNAMT е дадено два пъти"), "");
  if (!posted || posted.Text().empty())
    return refuse(Tr("OfxStatement", "няма дата (DTPOSTED)"), "");
  const std::optional<DateTime> date = OfxDate(posted.Text());
  if (!date)
    return refuse(Tr("OfxStatement", "датата (DTPOSTED) \"%1\" не е възможна дата"), posted.Text());
  if (!amount || amount.Text().empty()) return refuse(Tr("OfxStatement", "няма сума (TRNAMT)"), "");
  std::string why;
  const std::optional<double> value = OfxAmount(amount.Text(), why);
  if (!value) return refuse(why, amount.Text());
  std::string_view code = statementCurrency;
  if (currency) {
    code = ChildText(currency, "CURSYM");
    if (!IsCurrencyCode(code))
      return refuse(Tr("OfxStatement", "валутата (CURRENCY/CURSYM) \"%1\" не е код от три букви"),
                    code);
  } else if (!code.empty() && !IsCurrencyCode(code)) {
    return refuse(Tr("OfxStatement", "валутата (CURDEF) \"%1\" не е код от три букви"), code);
  }
  if (checkUtf8) {
    const std::pair<const char*, std::string_view> texts[] = {
        {"TRNTYPE", type}, {"FITID", fitid}, {"NAME", name}, {"MEMO", memo}};
    for (const auto& [element, text] : texts)
      if (!IsValidUtf8(text))
        return refuse(Tr("OfxStatement", "%1 не е текст в UTF-8, каквото е казано за файла"),
                      element);
  }
  line.date = *date;
  line.amount = *value;
  line.currency.resize(code.size());
  std::transform(code.begin(), code.end(), line.currency.begin(), Upper);
  line.payee = name;
  line.memo = memo;
  line.reference = fitid;
  line.kind = type;
  return line;
}

// Every STMTTRN of the bank (STMTRS) and card (CCSTMTRS) statements: OFX > message set >
// its response > the statement.
template <class Ref>
StatementRead Statements(Ref root, bool checkUtf8) {
  StatementRead read;
  const Ref ofx = Child(root, "OFX");
  if (!ofx) {
    read.error = Tr("OfxStatement", "файлът не може да бъде прочетен като OFX");
    return read;
  }
  bool statementSeen = false;
  int32_t number = 0;
  for (Ref set = ofx.First(); set; set = set.Next()) {
    for (Ref response = set.First(); response; response = response.Next()) {
      for (Ref statement = response.First(); statement; statement = statement.Next()) {
        if (statement.Name() != "STMTRS" && statement.Name() != "CCSTMTRS") continue;
        statementSeen = true;
        const std::string_view currency = ChildText(statement, "CURDEF");
        const Ref list = Child(statement, "BANKTRANLIST");
        if (!list) continue;
        for (Ref trn = list.First(); trn; trn = trn.Next()) {
          if (trn.Name() != "STMTTRN") continue;
          const Ref whole = Resolved(trn);
          if (!whole) {
            read.lines.clear();
            read.error = PieceError(trn);
            return read;
          }
          read.lines.push_back(Transaction(whole, ++number, currency, checkUtf8));
        }
      }
    }
  }
  if (!statementSeen)
    read.error = Tr("OfxStatement", "във файла няма извлечение (STMTRS или CCSTMTRS)");
  return read;
}

// What a header or a declaration says of the texts' encoding.
struct Encoding {
  bool known = true;
  TextEncoding encoding = TextEncoding::Detect;  // Detect: the file does not say
};

Encoding CharsetNamed(std::string_view name) {
  static constexpr std::pair<const char*, TextEncoding> kNames[] = {
      {"UTF-8", TextEncoding::Utf8},          {"UTF8", TextEncoding::Utf8},
      {"UNICODE", TextEncoding::Utf8},        {"1252", TextEncoding::Cp1252},
      {"WINDOWS-1252", TextEncoding::Cp1252}, {"CP1252", TextEncoding::Cp1252},
      {"ISO-8859-1", TextEncoding::Latin1},   {"8859-1", TextEncoding::Latin1},
      {"ISO8859-1", TextEncoding::Latin1},    {"LATIN1", TextEncoding::Latin1},
      {"1251", TextEncoding::Cp1251},         {"WINDOWS-1251", TextEncoding::Cp1251},
      {"CP1251", TextEncoding::Cp1251},       {"USASCII", TextEncoding::Detect},
      {"US-ASCII", TextEncoding::Detect},     {"ASCII", TextEncoding::Detect},
      {"NONE", TextEncoding::Detect},
  };
  if (name.empty()) return {};
  for (const auto& [known, encoding] : kNames)
    if (EqualsNoCase(name, known)) return {true, encoding};
  return {false, TextEncoding::Detect};
}

// The encoding an OFX 1.x header gives (ENCODING:UTF-8, or ENCODING:USASCII with CHARSET:1252
// and the like), and where it says something this reader does not know.
struct HeaderEncoding {
  Encoding encoding;
  std::string unknown;  // the header's line, "CHARSET:437"
  int32_t line = 0;
};

HeaderEncoding FromHeader(std::string_view header) {
  HeaderEncoding result;
  std::string_view encoding, charset;
  int32_t encodingLine = 0, charsetLine = 0, line = 1;
  size_t i = 0;
  // Keys and values hold no blanks: one header per line or several on one are alike.
  while (i < header.size()) {
    if (IsBlank(header[i])) {
      if (header[i] == '\n') ++line;
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < header.size() && !IsBlank(header[i])) ++i;
    const std::string_view token = header.substr(start, i - start);
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = token.substr(0, colon);
    if (EqualsNoCase(key, "ENCODING")) {
      encoding = token.substr(colon + 1);
      encodingLine = line;
    } else if (EqualsNoCase(key, "CHARSET")) {
      charset = token.substr(colon + 1);
      charsetLine = line;
    }
  }
  const Encoding e = CharsetNamed(encoding);
  if (!e.known) {
    result.encoding = e;
    result.unknown = "ENCODING:" + std::string(encoding);
    result.line = encodingLine;
  } else if (e.encoding == TextEncoding::Utf8) {
    result.encoding = e;
  } else {
    result.encoding = CharsetNamed(charset);
    if (!result.encoding.known) {
      result.unknown = "CHARSET:" + std::string(charset);
      result.line = charsetLine;
    }
  }
  return result;
}

// The encoding="..." of an XML declaration, and its name.
Encoding FromDeclaration(std::string_view bytes, std::string_view& name) {
  // An XML file that names no encoding of its own is UTF-8.
  if (!bytes.starts_with("<?xml")) return {true, TextEncoding::Utf8};
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  const size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return {true, TextEncoding::Utf8};
  size_t i = key + 8;
  while (i < declaration.size() && (IsBlank(declaration[i]) || declaration[i] == '=')) ++i;
  const size_t end =
      i < declaration.size() ? declaration.find(declaration[i], i + 1) : std::string_view::npos;
  if (end == std::string_view::npos || (declaration[i] != '"' && declaration[i] != '\'')) {
    name = declaration.substr(key);
    return {false, {}};
  }
  name = declaration.substr(i + 1, end - i - 1);
  const Encoding e = CharsetNamed(name);
  if (e.known && e.encoding == TextEncoding::Detect) return {true, TextEncoding::Utf8};
  return e;
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

StatementRead ReadOfxStatement(std::string_view bytes) {
  StatementRead read;
  bool bom = false;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
    bom = true;
  }
  size_t start = 0;
  while (start < bytes.size() && IsBlank(bytes[start])) ++start;
  const std::string_view rest = bytes.substr(start);
  const bool xml = rest.starts_with("<?xml") || rest.starts_with("<?OFX");

  // Where the markup begins, and what the file says of its encoding.
  size_t bodyStart = start;
  Encoding encoding;
  std::string unknown;
  int32_t unknownLine = 0;
  if (xml) {
    std::string_view name;
    encoding = FromDeclaration(rest, name);
    if (!encoding.known) {
      unknown = name;
      unknownLine = LineOfOffset(bytes, start);
    }
  } else {
    bodyStart = std::min(bytes.find('<'), bytes.size());
    const HeaderEncoding header = FromHeader(bytes.substr(0, bodyStart));
    encoding = header.encoding;
    unknown = header.unknown;
    unknownLine = header.line;
  }
  if (bom) encoding = {true, TextEncoding::Utf8};
  const std::string_view body = bytes.substr(bodyStart);
  if (!encoding.known) {
    if (!IsAscii(body)) {
      read.error = WithArgs(Tr("OfxStatement",
                               "ред %1: кодировката \"%2\" не се поддържа "
                               "(UTF-8, USASCII, 1252, ISO-8859-1 или 1251)"),
                            {std::to_string(unknownLine), QuoteOfxValue(unknown)});
      return read;
    }
    encoding.encoding = TextEncoding::Utf8;
  }
  // Texts of one of the single-byte code pages become UTF-8 at once; UTF-8 is read in place,
  // and a transaction whose texts are not UTF-8 after all is refused.
  const bool validUtf8 = IsValidUtf8(body);
  if (encoding.encoding == TextEncoding::Detect)
    encoding.encoding = validUtf8 ? TextEncoding::Utf8 : DetectEncoding(body);
  std::string decoded;
  std::string_view text = body;
  if (encoding.encoding != TextEncoding::Utf8) {
    decoded = DecodeStatementText(body, encoding.encoding);
    text = decoded;
  }
  const bool checkUtf8 = encoding.encoding == TextEncoding::Utf8 && !validUtf8;

  if (xml) {
    XmlPieces pieces = CutXmlPieces(text, "STMTTRN");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        pieces.skeleton.data(), pieces.skeleton.size(),
        pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    std::string xmlError;
    if (parsed) {
      XmlTransactions own;
      own.pieces = &pieces;
      own.text = text;
      own.firstLine = LineOfOffset(bytes, bodyStart);
      StatementRead fromXml = Statements(XmlRef{document, &own}, checkUtf8);
      if (own.error.empty()) return fromXml;
      xmlError = own.error;
    } else {
      const size_t failedAt = pieces.FileOffset(static_cast<size_t>(parsed.offset));
      xmlError = WithArgs(
          Tr("OfxStatement", "ред %1: XML: %2"),
          {std::to_string(LineOfOffset(bytes, bodyStart) - 1 + LineOfOffset(text, failedAt)),
           parsed.description()});
    }
    // Some banks declare XML and leave the elements unended as 1.x does: such a file reads as
    // SGML (the XML parse wrote into the skeleton, a copy; the text is as it was).
    document.reset();
    std::string().swap(pieces.skeleton);
    const OfxTree tree = ParseOfxSgml(text, LineOfOffset(bytes, bodyStart));
    if (tree.error.empty()) return Statements(SgmlRef{&tree, 0}, checkUtf8);
    read.error = xmlError;
    return read;
  }
  const OfxTree tree = ParseOfxSgml(text, LineOfOffset(bytes, bodyStart));
  if (!tree.error.empty()) {
    read.error = tree.error;
    return read;
  }
  return Statements(SgmlRef{&tree, 0}, checkUtf8);
}

}  // namespace taliro
