#include "statements/core/qif_statement.h"

#include <optional>
#include <string>

#include "model/translate.h"
#include "statements/core/statement_text.h"

namespace taliro {

namespace {

std::string At(int32_t line) { return Tr("QifStatement", "ред ") + std::to_string(line) + ": "; }

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    char p = prefix[i];
    if (p >= 'A' && p <= 'Z') p = static_cast<char>(p - 'A' + 'a');
    if (c != p) return false;
  }
  return true;
}

std::optional<DateTime> QifDate(std::string_view text, bool dayFirst) {
  text = Trimmed(text);
  int parts[3] = {};
  int counts[3] = {};
  bool apostrophe = false;
  size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= text.size()) return std::nullopt;
      const char c = text[i];
      if (c != '/' && c != '.' && c != '-' && c != '\'') return std::nullopt;
      if (p == 2) apostrophe = c == '\'';
      ++i;
    }
    while (i < text.size() && text[i] == ' ') ++i;  // "1/ 5'26"
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && counts[p] < 4) {
      parts[p] = parts[p] * 10 + (text[i++] - '0');
      ++counts[p];
    }
    if (counts[p] == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  int year = parts[2];
  if (counts[2] <= 2)
    year += apostrophe ? 2000 : (year < 70 ? 2000 : 1900);
  else if (counts[2] != 4)
    return std::nullopt;
  return dayFirst ? CheckedDate(year, parts[1], parts[0]) : CheckedDate(year, parts[0], parts[1]);
}

// The decimal mark of the file's amounts: the first T or U that shows it (12,30 or 1,234.56),
// else QIF's own point, which then decides 1,234.
char QifDecimalMark(std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view row = Trimmed(text.substr(start, end - start));
    start = end + 1;
    if (row.empty() || (row[0] != 'T' && row[0] != 'U')) continue;
    if (const char shows = ReadStatementAmount(row.substr(1), 0).shows) return shows;
  }
  return '.';
}

std::optional<double> QifAmount(std::string_view text, char mark) {
  return ReadStatementAmount(text, mark).value;
}

}  // namespace

StatementRead ReadQifStatement(std::string_view bytes, bool dayFirst) {
  StatementRead read;
  const DecodedText decoded = DecodeStatement(bytes, TextEncoding::Detect);
  const std::string& text = decoded.text;
  size_t nextBad = 0;  // into decoded.badLines, which rise with the rows
  const char mark = QifDecimalMark(text);
  bool typed = false;     // the "!Type:" line is read
  bool skipping = false;  // inside a block of another kind (!Account, !Type:Memorized, ...)
  StatementLine line;
  bool open = false;
  bool hasAmount = false, hasDate = false;
  std::string why;
  auto finish = [&] {
    if (!open) return;
    if (why.empty() && !hasDate)
      why = At(line.source) + Tr("QifStatement", "записът няма дата (D)");
    if (why.empty() && !hasAmount)
      why = At(line.source) + Tr("QifStatement", "записът няма сума (T)");
    line.error = why;
    read.lines.push_back(line);
    line = StatementLine();
    open = hasAmount = hasDate = false;
    why.clear();
  };
  int32_t number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view raw = std::string_view(text).substr(start, end - start);
    start = end + 1;
    ++number;
    const std::string_view row = Trimmed(raw);
    if (row.empty()) continue;
    if (row[0] == '!') {
      finish();
      if (StartsNoCase(row, "!Type:")) {
        const std::string_view kind = Trimmed(row.substr(6));
        skipping = !(StartsNoCase(kind, "Bank") || StartsNoCase(kind, "CCard") ||
                     StartsNoCase(kind, "Cash"));
        if (skipping && !typed) {
          read.error = At(number) + Tr("QifStatement", "видът \"") + std::string(kind) +
                       Tr("QifStatement", "\" не е на банкова сметка, карта или каса");
          return read;
        }
        typed = typed || !skipping;
      } else if (StartsNoCase(row, "!Account")) {
        skipping = true;  // the account's block, up to its "^"
      } else if (!StartsNoCase(row, "!Option") && !StartsNoCase(row, "!Clear")) {
        if (!typed) {
          read.error =
              At(number) + Tr("QifStatement", "непознат заглавен ред \"") + std::string(row) + "\"";
          return read;
        }
      }
      continue;
    }
    if (!typed && !skipping) {
      read.error = At(number) +
                   Tr("QifStatement", "файлът не започва с !Type:Bank, !Type:CCard или !Type:Cash");
      return read;
    }
    if (skipping) {
      // The account block ends with its "^"; the records of the type that follows are read.
      continue;
    }
    const char code = row[0];
    const std::string_view value = row.substr(1);
    if (code == '^') {
      finish();
      continue;
    }
    if (!open) {
      open = true;
      line.source = number;
    }
    while (nextBad < decoded.badLines.size() && decoded.badLines[nextBad] < number) ++nextBad;
    if (nextBad < decoded.badLines.size() && decoded.badLines[nextBad] == number && why.empty())
      why = At(number) + Tr("QifStatement", "редът не е в UTF-8 като останалите");
    switch (code) {
      case 'D':
        if (const auto date = QifDate(value, dayFirst)) {
          line.date = *date;
          hasDate = true;
        } else if (why.empty()) {
          why = At(number) + Tr("QifStatement", "датата \"") + std::string(Trimmed(value)) +
                Tr("QifStatement", "\" не може да бъде прочетена");
        }
        break;
      case 'T':
      case 'U':
        if (code == 'U' && hasAmount) break;
        if (const auto amount = QifAmount(value, mark)) {
          line.amount = *amount;
          hasAmount = true;
        } else if (why.empty()) {
          why = At(number) + Tr("QifStatement", "сумата \"") + std::string(Trimmed(value)) +
                Tr("QifStatement", "\" не може да бъде прочетена");
        }
        break;
      case 'P': line.payee = Trimmed(value); break;
      case 'M': line.memo = Trimmed(value); break;
      case 'N': line.reference = Trimmed(value); break;
      default: break;  // categories, splits, addresses, the cleared mark
    }
  }
  finish();
  if (!typed)
    read.error =
        Tr("QifStatement", "ред 1: файлът не започва с !Type:Bank, !Type:CCard или !Type:Cash");
  return read;
}

}  // namespace taliro
