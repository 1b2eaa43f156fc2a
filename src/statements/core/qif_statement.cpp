#include "statements/core/qif_statement.h"

#include <functional>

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

// A date's three fields as written, before the order is known.
struct DateFields {
  int first = 0;
  int second = 0;
  int year = 0;
};

std::optional<DateFields> QifDateFields(std::string_view text) {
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
  return DateFields{parts[0], parts[1], year};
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

struct Record {
  StatementLine line;
  std::string date;  // as written
  int32_t dateLine = 0;
  bool hasDate = false;
  bool hasAmount = false;  // by T or U
  bool hasT = false;
  std::string why;  // the amount that cannot be read
  int32_t whyLine = 0;
};

// Each record as soon as it ends: a million of them are never held at once.
using RecordSink = std::function<void(Record&&)>;

void AddWarning(StatementLine& line, const std::string& warning) {
  line.warning += (line.warning.empty() ? "" : "; ") + warning;
}

// Why the file cannot be read as QIF, or nothing.
std::string Parse(const DecodedText& decoded, const RecordSink& sink) {
  const std::string& text = decoded.text;
  size_t nextBad = 0;  // into decoded.badLines, which rise with the rows
  const char mark = QifDecimalMark(text);
  bool typed = false;    // a block of bank records has been read
  bool reading = false;  // inside such a block
  bool anyHeader = false;
  Record record;
  bool open = false;
  auto finish = [&] {
    if (!open) return;
    sink(std::move(record));
    record = Record();
    open = false;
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
    if (row[0] == '#' && !open) continue;  // a comment some exports open with
    if (row[0] == '!') {
      finish();
      anyHeader = true;
      if (StartsNoCase(row, "!Type:")) {
        const std::string_view kind = Trimmed(row.substr(6));
        reading =
            StartsNoCase(kind, "Bank") || StartsNoCase(kind, "CCard") || StartsNoCase(kind, "Cash");
        typed = typed || reading;
      } else if (!StartsNoCase(row, "!Clear")) {
        // !Account, !Option:… and whatever else: its block, up to the next header.
        reading = false;
      }
      continue;
    }
    if (!anyHeader) {
      return At(number) +
             Tr("QifStatement", "файлът не започва с !Type:Bank, !Type:CCard или !Type:Cash");
    }
    if (!reading) continue;
    const char code = row[0];
    const std::string_view value = row.substr(1);
    if (code == '^') {
      finish();
      continue;
    }
    // A second date or amount is the next record: the "^" between them is missing.
    if (open && ((code == 'D' && record.hasDate) || (code == 'T' && record.hasT))) {
      const int32_t first = record.line.source;
      const std::string warning =
          Tr("QifStatement", "без ^ между записите от редове ") + std::to_string(first) +
          Tr("QifStatement", " и ") + std::to_string(number) +
          (code == 'D' ? Tr("QifStatement", ": разделени са при втората дата (D)")
                       : Tr("QifStatement", ": разделени са при втората сума (T)"));
      AddWarning(record.line, At(first) + warning);
      finish();
      open = true;
      record.line.source = number;
      AddWarning(record.line, At(number) + warning);
    }
    if (!open) {
      open = true;
      record.line.source = number;
    }
    while (nextBad < decoded.badLines.size() && decoded.badLines[nextBad] < number) ++nextBad;
    if (nextBad < decoded.badLines.size() && decoded.badLines[nextBad] == number &&
        record.why.empty()) {
      record.why = At(number) + Tr("QifStatement", "редът не е в UTF-8 като останалите");
      record.whyLine = number;
    }
    switch (code) {
      case 'D':
        record.date = Trimmed(value);
        record.dateLine = number;
        record.hasDate = true;
        break;
      case 'T':
      case 'U':
        if (code == 'U' && record.hasAmount) break;
        record.hasT = record.hasT || code == 'T';
        if (const auto amount = QifAmount(value, mark)) {
          record.line.amount = *amount;
          record.hasAmount = true;
        } else if (record.why.empty()) {
          record.why = At(number) + Tr("QifStatement", "сумата \"") + std::string(Trimmed(value)) +
                       Tr("QifStatement", "\" не може да бъде прочетена");
          record.whyLine = number;
        }
        break;
      case 'P': record.line.payee = Trimmed(value); break;
      case 'M': record.line.memo = Trimmed(value); break;
      case 'N': record.line.reference = Trimmed(value); break;
      default: break;  // categories, splits, addresses, the cleared mark
    }
  }
  finish();
  if (!typed)
    return Tr("QifStatement",
              "ред 1: във файла няма записи от !Type:Bank, !Type:CCard или !Type:Cash");
  return {};
}

// What one record's date says of the order.
void AddToOrder(QifDateOrder& order, const Record& r) {
  if (!r.hasDate) return;
  const auto fields = QifDateFields(r.date);
  // A field no day has ("2019-01-23") tells nothing of the order.
  if (!fields || fields->first > 31 || fields->second > 31) return;
  if (fields->first > 12) order.monthFirstFits = false;
  if (fields->second > 12) order.dayFirstFits = false;
  if (fields->first != fields->second && fields->first <= 12 && fields->second <= 12 &&
      order.ambiguous.size() < 2)
    order.ambiguous.push_back(r.date + " (" + Tr("QifStatement", "ред ") +
                              std::to_string(r.dateLine) + ")");
}

// The order the file's dates show, read in a pass of its own.
QifDateOrder OrderOf(const DecodedText& decoded, std::string& error) {
  QifDateOrder order;
  error = Parse(decoded, [&order](Record&& r) { AddToOrder(order, r); });
  return order;
}

}  // namespace

QifDateOrder ScanQifDateOrder(std::string_view bytes) {
  std::string error;
  return OrderOf(DecodeStatement(bytes, TextEncoding::Detect), error);
}

StatementRead ReadQifStatement(std::string_view bytes, std::optional<bool> dayFirst) {
  StatementRead read;
  const DecodedText decoded = DecodeStatement(bytes, TextEncoding::Detect);
  // Two passes over the text: the dates' order first, then each record made a line as it ends.
  const QifDateOrder order = OrderOf(decoded, read.error);
  if (!read.error.empty()) return read;
  // The dates tell the order when one of them fits only one; a file where neither fits every
  // date keeps the default, and the dates that do not fit it are refused.
  bool dayIsFirst = dayFirst.value_or(true);
  if (order.dayFirstFits != order.monthFirstFits) dayIsFirst = order.dayFirstFits;
  if (order.Ambiguous() && !dayFirst) {
    read.note = Tr("QifStatement", "датите ") + order.ambiguous[0] +
                (order.ambiguous.size() > 1 ? Tr("QifStatement", " и ") + order.ambiguous[1] : "") +
                Tr("QifStatement",
                   " могат да се четат и като ден.месец, и като месец.ден; прочетени са с деня "
                   "първи");
  }
  read.error = Parse(decoded, [&](Record&& r) {
    StatementLine& line = r.line;
    std::string why = std::move(r.why);
    if (r.hasDate) {
      const auto fields = QifDateFields(r.date);
      const auto date = !fields      ? std::nullopt
                        : dayIsFirst ? CheckedDate(fields->year, fields->second, fields->first)
                                     : CheckedDate(fields->year, fields->first, fields->second);
      if (date)
        line.date = *date;
      else if (why.empty() || r.dateLine < r.whyLine)  // the first field that cannot be read
        why = At(r.dateLine) + Tr("QifStatement", "датата \"") + r.date +
              Tr("QifStatement", "\" не може да бъде прочетена");
    }
    if (why.empty() && !r.hasDate)
      why = At(line.source) + Tr("QifStatement", "записът няма дата (D)");
    if (why.empty() && !r.hasAmount)
      why = At(line.source) + Tr("QifStatement", "записът няма сума (T)");
    line.error = std::move(why);
    read.lines.push_back(line);
  });
  if (!read.error.empty()) read.lines.clear();
  return read;
}

}  // namespace taliro
