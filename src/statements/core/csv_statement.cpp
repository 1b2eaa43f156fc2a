/*
 * Reads delimited bank statements under a CsvMapping, proposes such a mapping from header words,
 * and keeps mappings as named profiles in the settings. Reading checks the mapping, decodes the
 * bytes and skips the leading lines, turns named columns into numbers, settles the decimal mark
 * and then takes one record at a time. The header, decimal mark and data passes each start their
 * own CsvReader on the same prepared text, so they must agree on blank records and the header. A
 * bad record becomes a line with an error; a bad mapping or an unclosed quote fails the whole
 * read.
 */
#include "statements/core/csv_statement.h"

#include <algorithm>
#include <cstdio>

#include "model/settings_store.h"
#include "model/translate.h"

namespace taliro {

namespace {

std::string At(int32_t line) { return Tr("CsvStatement", "ред ") + std::to_string(line) + ": "; }

// The field of a column counted from 1, or nothing past the last one.
const std::string* Field(const CsvRecord& record, int column) {
  // Column 0 stands for "not mapped" and gives null, as does a record too short for the column.
  // The pointer leads into the record and is void once the next record is read into it.
  if (column < 1 || static_cast<size_t>(column) > record.fields.size()) return nullptr;
  return &record.fields[static_cast<size_t>(column) - 1];
}

// An empty line is a record of one empty field, and ";;;" is one of four; both are blank.
bool Blank(const CsvRecord& record) {
  for (const std::string& f : record.fields)
    if (!Trimmed(f).empty()) return false;
  return true;
}

// Counts the delimiter in one line outside quotes.
size_t CountOutsideQuotes(std::string_view line, char delimiter) {
  size_t count = 0;
  bool quoted = false;
  for (const char c : line) {
    // A doubled quote flips the state twice and so leaves it unchanged. In "a;b";c with the first
    // field quoted, one semicolon is counted.
    if (c == '"') quoted = !quoted;
    if (c == delimiter && !quoted) ++count;
  }
  return count;
}

}  // namespace

// Gives the reason a mapping cannot be used, or nothing when it can. It needs no file: a column
// given by name counts as given, and whether the header has it is found out later by
// ResolveNamedColumns.
std::optional<std::string> CheckCsvMapping(const CsvMapping& m) {
  auto given = [&](CsvRole role, int column) {
    if (column > 0) return true;
    for (const auto& named : m.namedColumns)
      if (named.first == role) return true;
    return false;
  };
  if (!given(CsvRole::Date, m.dateColumn))
    return std::string(Tr("CsvStatement", "не е указана колоната с датата"));
  const bool debit = given(CsvRole::Debit, m.debitColumn);
  const bool credit = given(CsvRole::Credit, m.creditColumn);
  const bool amount = given(CsvRole::Amount, m.amountColumn);
  const bool split = debit || credit;
  // Two layouts pass: one amount column, or debit and credit together. With just one of the pair,
  // the message asks for the other.
  if (!amount && !(debit && credit))
    return std::string(
        split ? Tr("CsvStatement", "указвайте и колоната за дебит, и колоната за кредит")
              : Tr("CsvStatement", "не е указана колоната със сумата"));
  // Here a lone debit or credit column beside the amount is refused too, so a reader can choose
  // the layout by amountColumn alone.
  if (amount && split)
    return std::string(
        Tr("CsvStatement", "сумата е или в една колона, или в колони за дебит и кредит"));
  if (m.skipLines < 0)
    return std::string(Tr("CsvStatement", "броят на пропуснатите редове е отрицателен"));
  return std::nullopt;
}

char DetectDelimiter(std::string_view text) {
  constexpr char kCandidates[] = {';', '\t', ','};
  std::vector<std::string_view> lines;
  size_t start = 0;
  // The sample is the first 20 lines that are not blank, so a long file costs no more than a short
  // one.
  while (start < text.size() && lines.size() < 20) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  // The first that every line holds the same number of times (the lines at the top a bank
  // puts before the table may differ: then the one seen most).
  char best = ',';
  size_t bestTotal = 0;
  for (const char c : kCandidates) {
    size_t total = 0;
    bool steady = !lines.empty();
    // The last sampled line gives the count the others are compared with.
    size_t first = lines.empty() ? 0 : CountOutsideQuotes(lines.back(), c);
    for (const std::string_view line : lines) {
      const size_t n = CountOutsideQuotes(line, c);
      total += n;
      if (n != first) steady = false;
    }
    // Candidates are tried in order, which settles files where two are steady: with
    // "01.02.2024;12,50;Rent" on each line the semicolon is returned before the decimal comma is
    // counted. A count of zero is steady too, hence first > 0.
    if (steady && first > 0) return c;
    // The strict comparison keeps the earlier candidate on a tie. When none occurs at all, the
    // comma stays.
    if (total > bestTotal) {
      best = c;
      bestTotal = total;
    }
  }
  return best;
}

// firstLine is the number given to the first line of text, so records read after skipped lines
// still carry the file's own line numbers.
CsvReader::CsvReader(std::string_view text, char delimiter, int32_t firstLine)
    : text_(text), delimiter_(delimiter), line_(firstLine) {}

// Reads one record and moves past its line end. False means the end of the text or an unclosed
// quote, and Error() tells which; after an error each further call returns false. A line end that
// closes the text gives no extra empty record.
bool CsvReader::Next(CsvRecord& record) {
  record.fields.clear();
  if (i_ >= text_.size() || !error_.empty()) return false;
  // The line where the record starts; quoted line breaks may carry it over several more.
  record.line = line_;
  // The fields keep their buffers from record to record.
  size_t count = 0;
  // The reference is good until the next call, since emplace_back may move the fields.
  auto field = [&]() -> std::string& {
    if (count == record.fields.size()) record.fields.emplace_back();
    record.fields[count].clear();
    return record.fields[count];
  };
  for (;;) {
    std::string& out = field();
    // A quote opens a quoted field just as its first character; in ab"c it is kept as text.
    if (i_ < text_.size() && text_[i_] == '"') {
      // Kept for the message: by the time the end of the text is reached, line_ has moved past the
      // quote that was left open.
      const int32_t opened = line_;
      ++i_;
      for (;;) {
        if (i_ >= text_.size()) {
          error_ = At(opened) + Tr("CsvStatement", "кавичките на полето не са затворени");
          record.fields.clear();
          return false;
        }
        const char c = text_[i_++];
        if (c == '"') {
          // Two quotes inside a quoted field stand for one; a single one closes it.
          if (i_ < text_.size() && text_[i_] == '"') {
            out += '"';
            ++i_;
          } else {
            break;
          }
        } else {
          // A line break in quotes belongs to the field but still counts, or the later records
          // would get wrong line numbers.
          if (c == '\n') ++line_;
          out += c;
        }
      }
    }
    // What follows a closing quote up to the delimiter is kept as written.
    const size_t start = i_;
    while (i_ < text_.size() && text_[i_] != delimiter_ && text_[i_] != '\n') ++i_;
    // For a field without quotes this takes the whole of it; after a closing quote it adds the
    // remainder, so "ab"cd becomes abcd.
    out.append(text_.data() + start, i_ - start);
    // Drops the carriage return of a CRLF line end. One that stands before a delimiter stays in
    // its field.
    if (!out.empty() && out.back() == '\r' && (i_ >= text_.size() || text_[i_] == '\n'))
      out.pop_back();
    ++count;
    // Tested after the field is counted: in "a;" at the end of the text, the delimiter leads to
    // one more round, which adds an empty second field.
    if (i_ >= text_.size()) break;
    if (text_[i_] == delimiter_) {
      ++i_;
      continue;
    }
    ++i_;  // '\n'
    ++line_;
    break;
  }
  record.fields.resize(count);
  return true;
}

// maxRecords of 0 means no limit. The limit is tested before reading, so an error beyond it is not
// seen. On an unclosed quote the records before it stay in the table beside the error.
CsvTable SplitCsv(std::string_view text, char delimiter, size_t maxRecords, int32_t firstLine) {
  CsvTable table;
  CsvReader reader(text, delimiter, firstLine);
  CsvRecord record;
  while ((maxRecords == 0 || table.records.size() < maxRecords) && reader.Next(record))
    table.records.push_back(record);
  table.error = reader.Error();
  return table;
}

namespace {

// The text after the lines to skip, ready for records.
struct CsvText {
  // rest is a view into decoded.text, so that string must stay in place and unchanged while rest
  // is used.
  DecodedText decoded;
  std::string_view rest;
  int32_t firstLine = 1;
  char delimiter = ',';
};

// Decodes first, so that line ends, delimiter and quotes are looked for in the decoded text,
// whatever encoding the bytes had.
CsvText PrepareCsv(std::string_view bytes, const CsvMapping& m) {
  CsvText t;
  t.decoded = DecodeStatement(bytes, m.encoding);
  const std::string& text = t.decoded.text;
  // The lines to skip are lines of the file, before any quote is looked at.
  size_t start = 0;
  int32_t skipped = 0;
  // Stops early when the text has fewer lines, leaving rest empty. skipped counts the lines really
  // passed: skipping 3 makes firstLine 4.
  for (; skipped < m.skipLines && start < text.size(); ++skipped) {
    const size_t end = text.find('\n', start);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  t.rest = std::string_view(text).substr(start);
  t.firstLine = skipped + 1;
  // A delimiter of 0 asks for detection, which sees just the text after the skipped lines, so a
  // bank's preamble left out by skipLines cannot sway it.
  t.delimiter = m.delimiter != 0 ? m.delimiter : DetectDelimiter(t.rest);
  return t;
}

// The first record that is not blank: the header.
bool NextHeader(CsvReader& reader, CsvRecord& record) {
  // False when the text holds nothing but blank records or an unclosed quote comes first.
  while (reader.Next(record))
    if (!Blank(record)) return true;
  return false;
}

// Starts a reader of its own, so the passes that follow meet the header again and must step over
// it. No header row and no record found both give an empty list.
std::vector<std::string> HeaderOf(const CsvText& t, const CsvMapping& m) {
  if (!m.header) return {};
  CsvReader reader(t.rest, t.delimiter, t.firstLine);
  CsvRecord record;
  if (!NextHeader(reader, record)) return {};
  return record.fields;
}

// The named columns found in the header; why not otherwise.
std::optional<std::string> ResolveNamedColumns(const std::vector<std::string>& header,
                                               CsvMapping& m) {
  // Success is nullopt. A failure may leave m partly changed, so the callers hand in a copy of the
  // user's mapping.
  for (const auto& [role, name] : m.namedColumns) {
    if (!m.header)
      return Tr("CsvStatement", "колоната \"") + name +
             Tr("CsvStatement", "\" е дадена по заглавие, а файлът няма ред със заглавия");
    // A name found in the header replaces the column number set before; description columns are
    // added to those already there.
    const int column = CsvColumnNamed(header, name);
    if (column == 0) return Tr("CsvStatement", "редът със заглавия няма колона \"") + name + "\"";
    switch (role) {
      case CsvRole::Date: m.dateColumn = column; break;
      case CsvRole::Amount: m.amountColumn = column; break;
      case CsvRole::Debit: m.debitColumn = column; break;
      case CsvRole::Credit: m.creditColumn = column; break;
      case CsvRole::Description: m.descriptionColumns.push_back(column); break;
      case CsvRole::Payee: m.payeeColumn = column; break;
      case CsvRole::Currency: m.currencyColumn = column; break;
      case CsvRole::Notes: m.notesColumn = column; break;
      case CsvRole::None: break;
    }
  }
  // From here on the mapping works by numbers alone.
  m.namedColumns.clear();
  return std::nullopt;
}

// Reads the amount columns until one shows its decimal mark.
CsvDecimalMark FindMark(const CsvText& t, const CsvMapping& m) {
  CsvDecimalMark found;
  CsvReader reader(t.rest, t.delimiter, t.firstLine);
  CsvRecord record;
  // Without a header row the first record that is not blank is already data.
  bool headerSeen = !m.header;
  while (reader.Next(record)) {
    if (Blank(record)) continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    // Both layouts are covered at once: columns that are not mapped are 0, and Field gives null
    // for them.
    for (const int column : {m.amountColumn, m.debitColumn, m.creditColumn}) {
      const std::string* field = Field(record, column);
      if (!field || Trimmed(*field).empty()) continue;
      // A mark of 0 means it is not known yet, so the reading reports which one the amount shows,
      // if it shows one.
      const AmountReading a = ReadStatementAmount(*field, 0);
      // The first amount that shows its mark decides for the whole file, and the doubtful ones
      // gathered before it are dropped.
      if (a.shows != 0) {
        found.comma = a.shows == ',';
        found.ambiguous.clear();
        return found;
      }
      // Two examples are enough for the question put to the user.
      if (a.ambiguous && found.ambiguous.size() < 2)
        found.ambiguous.emplace_back(record.line, std::string(Trimmed(*field)));
    }
  }
  return found;
}

}  // namespace

// When the named columns cannot be resolved the result is empty, with neither a mark nor doubtful
// amounts; ReadCsvStatement reports the reason.
CsvDecimalMark FindCsvDecimalMark(std::string_view bytes, const CsvMapping& mapping) {
  const CsvText t = PrepareCsv(bytes, mapping);
  CsvMapping m = mapping;
  if (ResolveNamedColumns(HeaderOf(t, m), m)) return {};
  return FindMark(t, m);
}

// The question asks whether the comma is the decimal mark, so Yes stands for decimalComma true and
// No for false. Each doubtful amount is shown with its line.
Message CsvDecimalMarkQuestion(const CsvDecimalMark& mark) {
  std::string lines;
  for (const auto& [line, amount] : mark.ambiguous)
    lines += (lines.empty() ? "" : "; ") + At(line) + "\"" + amount + "\"";
  return {Tr("CsvStatement",
             "Сумите във файла могат да се четат и с десетична запетая, и с десетична точка (") +
              lines + Tr("CsvStatement", "). Запетаята ли е десетичният знак?"),
          Tr("CsvStatement", "Колони на извлечението"), MsgButtons::YesNoCancel, MsgIcon::Question};
}

// Gives the header fields as written. Named columns are not resolved here, so a name the file does
// not have is no obstacle.
std::vector<std::string> CsvHeader(std::string_view bytes, const CsvMapping& mapping) {
  return HeaderOf(PrepareCsv(bytes, mapping), mapping);
}

// read.error concerns the whole file and comes without lines; a record that cannot be read gets a
// line with its own error instead, so one bad record does not stop the others.
StatementRead ReadCsvStatement(std::string_view bytes, const CsvMapping& mapping) {
  StatementRead read;
  if (const auto wrong = CheckCsvMapping(mapping)) {
    read.error = *wrong;
    return read;
  }
  const CsvText t = PrepareCsv(bytes, mapping);
  CsvMapping m = mapping;
  if (const auto wrong = ResolveNamedColumns(HeaderOf(t, m), m)) {
    read.error = *wrong;
    return read;
  }
  // The mapping's own choice goes before what the file shows. If neither settles it, mark stays 0
  // and each amount is read with the mark unknown.
  char mark = 0;
  if (m.decimalComma)
    mark = *m.decimalComma ? ',' : '.';
  else if (const auto comma = FindMark(t, m).comma)
    mark = *comma ? ',' : '.';
  // Without a payee column the first description column serves as payee; the memo then leaves that
  // column out.
  const int payeeColumn = m.payeeColumn > 0
                              ? m.payeeColumn
                              : (m.descriptionColumns.empty() ? 0 : m.descriptionColumns.front());
  // These are walked once alongside the records, which relies on both going up in file line
  // numbers.
  const std::vector<int32_t>& badLines = t.decoded.badLines;
  size_t nextBad = 0;
  // One record at a time: a statement of a million lines is held once, as its lines.
  CsvReader reader(t.rest, t.delimiter, t.firstLine);
  // Room for every line at once: grown by doubling, the list of a million lines takes fresh
  // memory twenty times and moves what it holds each time.
  read.lines.reserve(static_cast<size_t>(std::count(t.rest.begin(), t.rest.end(), '\n')) + 1);
  CsvRecord record;
  bool headerSeen = !m.header;
  while (reader.Next(record)) {
    // The lines the record stands on, up to where the next one starts.
    int32_t bad = 0;
    while (nextBad < badLines.size() && badLines[nextBad] < record.line) ++nextBad;
    // Line() is normally the line after the record: one that starts on 7 and spans three lines
    // gives 10, so 7 to 9 are checked. A last line without a line end leaves Line() at 7, and
    // record.line + 1 still covers it.
    const int32_t after = std::max(reader.Line(), record.line + 1);
    for (; nextBad < badLines.size() && badLines[nextBad] < after; ++nextBad)
      if (bad == 0) bad = badLines[nextBad];
    if (Blank(record)) continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    StatementLine line;
    line.source = record.line;
    // Adds the line with what has been filled so far, such as the date. It does not leave the
    // loop, so each use is followed by continue.
    auto fail = [&](const std::string& why) {
      line.error = At(record.line) + why;
      read.lines.push_back(line);
    };
    // The message names the line that failed to decode, which may lie below the record's first
    // line.
    if (bad != 0) {
      line.error = At(bad) + Tr("CsvStatement", "редът не е в UTF-8 като останалите");
      read.lines.push_back(line);
      continue;
    }
    // The date column is above 0 by now, so null means that this record is too short.
    const std::string* date = Field(record, m.dateColumn);
    if (!date) {
      fail(Tr("CsvStatement", "няма колона ") + std::to_string(m.dateColumn) +
           Tr("CsvStatement", " (датата)"));
      continue;
    }
    const auto day = ParseStatementDate(*date, m.dateForm);
    if (!day) {
      fail(Tr("CsvStatement", "датата \"") + std::string(Trimmed(*date)) +
           Tr("CsvStatement", "\" не е във вида ") + DateFormName(m.dateForm));
      continue;
    }
    line.date = *day;
    // The amount's value, or why not (said with the amount).
    auto amountOf = [&](const std::string& text, std::string& why) {
      // why is written just on failure. The debit and credit branch relies on this: an empty why
      // means that what was read so far is good.
      const AmountReading a = ReadStatementAmount(text, mark);
      if (!a.value)
        why = Tr("CsvStatement", "сумата \"") + std::string(Trimmed(text)) + "\" " + a.why;
      return a.value;
    };
    std::string why;
    if (m.amountColumn > 0) {
      const std::string* amount = Field(record, m.amountColumn);
      if (!amount) {
        fail(Tr("CsvStatement", "няма колона ") + std::to_string(m.amountColumn) +
             Tr("CsvStatement", " (сумата)"));
        continue;
      }
      const auto value = amountOf(*amount, why);
      if (!value) {
        fail(why);
        continue;
      }
      line.amount = *value;
    } else {
      const std::string* debit = Field(record, m.debitColumn);
      const std::string* credit = Field(record, m.creditColumn);
      const bool hasDebit = debit && !Trimmed(*debit).empty();
      const bool hasCredit = credit && !Trimmed(*credit).empty();
      // The column gives the sign, not the text: 50,00 and -50,00 under debit both become -50, and
      // either under credit becomes 50.
      std::optional<double> d, c;
      if (hasDebit) d = amountOf(*debit, why);
      // Credit is not read after a failed debit, so the first reason is not overwritten.
      if (hasCredit && why.empty()) c = amountOf(*credit, why);
      if (!why.empty()) {
        fail(why);
        continue;
      }
      // A bank that writes 0,00 in the other column means no amount there.
      if (d && *d != 0.0)
        line.amount = -(*d < 0 ? -*d : *d);
      else if (c && *c != 0.0)
        line.amount = *c < 0 ? -*c : *c;
      else if (!hasDebit && !hasCredit) {
        // Reached when both columns are empty. A written zero counts as an amount, so a record
        // with 0,00 in either one keeps its line.
        fail(Tr("CsvStatement", "няма сума нито в колоната за дебит, нито в колоната за кредит"));
        continue;
      }
    }
    if (const std::string* payee = Field(record, payeeColumn)) line.payee = Trimmed(*payee);
    for (const int column : m.descriptionColumns) {
      const std::string* part = Field(record, column);
      // The column already used as payee is not repeated: with description columns 4 and 5 and no
      // payee column, 4 is the payee and 5 the memo.
      if (column == payeeColumn || !part || Trimmed(*part).empty()) continue;
      if (!line.memo.empty()) line.memo += ' ';
      line.memo += Trimmed(*part);
    }
    // An unmapped or absent column leaves the currency as it was.
    if (const std::string* currency = Field(record, m.currencyColumn))
      line.currency = Trimmed(*currency);
    if (const std::string* notes = Field(record, m.notesColumn)) line.reference = Trimmed(*notes);
    read.lines.push_back(std::move(line));
  }
  // Next() returns false for an error as well as for the end, so this must be asked after the
  // loop. An unclosed quote has taken in the remainder of the file, and the lines before it are
  // dropped rather than given as a full statement.
  if (!reader.Error().empty()) {
    read.lines.clear();
    read.error = reader.Error();
    return read;
  }
  // Records that failed are in the list too, so this means that nothing but blank records and the
  // header was found.
  if (read.lines.empty()) read.error = Tr("CsvStatement", "файлът няма нито един ред с данни");
  return read;
}

// --- header words

namespace {

// Lower case of the letters header words use: ASCII, Latin-1's and the Cyrillic capitals.
std::string LowerWords(std::string_view utf8) {
  // Works on UTF-8 bytes without a locale. A two-byte letter keeps its length, since each capital
  // handled here has a small form of two bytes as well.
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b >= 'A' && b <= 'Z') {
      out += static_cast<char>(b - 'A' + 'a');
    } else if (b == 0xC3 && i + 1 < utf8.size()) {
      // After 0xC3 the capitals À to Þ lie at 0x80 to 0x9E with the small letters 0x20 above: Ä,
      // C3 84, becomes ä, C3 A4. 0x97 is the multiplication sign and has no small form.
      const auto c = static_cast<unsigned char>(utf8[i + 1]);
      out += static_cast<char>(b);
      out += static_cast<char>(c >= 0x80 && c <= 0x9E && c != 0x97 ? c + 0x20 : c);
      ++i;
    } else if (b == 0xD0 && i + 1 < utf8.size()) {
      // А..П (U+0410..U+041F) to а..п in the same lead byte; Р..Я and Ѐ..Џ move to 0xD1.
      const auto c = static_cast<unsigned char>(utf8[i + 1]);
      if (c >= 0x90 && c <= 0x9F) {
        out += static_cast<char>(b);
        out += static_cast<char>(c + 0x20);
      } else if (c >= 0xA0 && c <= 0xAF) {
        // The small letters from р on have the lead byte 0xD1, so both bytes change: Р, D0 A0,
        // becomes р, D1 80.
        out += static_cast<char>(0xD1);
        out += static_cast<char>(c - 0x20);
      } else if (c >= 0x80 && c <= 0x8F) {
        out += static_cast<char>(0xD1);
        // The block before А is shifted by 0x10: Ё, D0 81, becomes ё, D1 91.
        out += static_cast<char>(c + 0x10);
      } else {
        // Small letters а to п already have this lead byte and pass unchanged.
        out += static_cast<char>(b);
        out += static_cast<char>(c);
      }
      ++i;
    } else {
      // Other bytes are copied one by one, so letters outside these ranges keep their case.
      out += static_cast<char>(b);
    }
  }
  return out;
}

// The header's words: runs of letters and digits, lower-cased.
std::vector<std::string> HeaderWords(std::string_view header) {
  const std::string lower = LowerWords(Trimmed(header));
  std::vector<std::string> words;
  std::string word;
  for (const char c : lower) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as letters, which keeps Cyrillic words and umlauts whole.
    // "Booking-Date (EUR)" gives booking, date and eur.
    if (b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The words are compared exactly with the output of HeaderWords, so an entry holding a capital or
// punctuation would not match. The order of the table is the order of preference.
struct HeaderWord {
  const char* words;  // one or more words, lower case, separated by a space
  CsvRole role;
};

// The most telling first: "booking date" before the "date" of a value date.
constexpr HeaderWord kHeaderWords[] = {
    {"booking date", CsvRole::Date},
    {"buchungstag", CsvRole::Date},
    {"buchungsdatum", CsvRole::Date},
    {"дата", CsvRole::Date},
    {"date", CsvRole::Date},
    {"datum", CsvRole::Date},
    {"сума", CsvRole::Amount},
    {"amount", CsvRole::Amount},
    {"betrag", CsvRole::Amount},
    {"umsatz", CsvRole::Amount},
    {"дебит", CsvRole::Debit},
    {"debit", CsvRole::Debit},
    {"soll", CsvRole::Debit},
    {"кредит", CsvRole::Credit},
    {"credit", CsvRole::Credit},
    {"haben", CsvRole::Credit},
    {"получател", CsvRole::Payee},
    {"payee", CsvRole::Payee},
    {"empfänger", CsvRole::Payee},
    {"name", CsvRole::Payee},
    {"контрагент", CsvRole::Payee},
    {"описание", CsvRole::Description},
    {"основание", CsvRole::Description},
    {"description", CsvRole::Description},
    {"details", CsvRole::Description},
    {"memo", CsvRole::Description},
    {"verwendungszweck", CsvRole::Description},
    {"buchungstext", CsvRole::Description},
    {"валута", CsvRole::Currency},
    {"currency", CsvRole::Currency},
    {"währung", CsvRole::Currency},
    {"референция", CsvRole::Notes},
    {"reference", CsvRole::Notes},
    {"referenz", CsvRole::Notes},
};

// Looks for the phrase as whole words in a row: "date" is found in "value date" but not in
// "update".
bool HoldsWords(const std::vector<std::string>& words, std::string_view phrase) {
  std::vector<std::string> wanted;
  size_t start = 0;
  while (start <= phrase.size()) {
    size_t end = phrase.find(' ', start);
    if (end == std::string_view::npos) end = phrase.size();
    wanted.emplace_back(phrase.substr(start, end - start));
    start = end + 1;
  }
  // The sum on the left avoids subtracting unsigned sizes, which would wrap when the header has
  // fewer words than the phrase.
  for (size_t k = 0; k + wanted.size() <= words.size(); ++k) {
    bool all = true;
    for (size_t w = 0; w < wanted.size() && all; ++w) all = words[k + w] == wanted[w];
    if (all) return true;
  }
  return false;
}

}  // namespace

// Proposes columns from the header words. True means that the mapping now has a date and an amount
// layout; on false it is left untouched. Settings other than columns, such as delimiter and
// encoding, are kept.
bool ProposeCsvColumns(const std::vector<std::string>& header, CsvMapping& mapping) {
  std::vector<CsvRole> roles(header.size(), CsvRole::None);
  std::vector<std::vector<std::string>> words;
  for (const std::string& h : header) words.push_back(HeaderWords(h));
  auto taken = [&](CsvRole role) {
    for (const CsvRole r : roles)
      if (r == role) return true;
    return false;
  };
  for (const HeaderWord& w : kHeaderWords) {
    // The table leads and the columns follow: with "Value date" and "Booking date", the entry
    // "booking date" gives column 2 the date role, and the later "date" is skipped as taken.
    if (w.role != CsvRole::Description && taken(w.role)) continue;
    for (size_t c = 0; c < header.size(); ++c) {
      // A column keeps the first role it gets.
      if (roles[c] != CsvRole::None || !HoldsWords(words[c], w.words)) continue;
      roles[c] = w.role;
      // Other roles stop at their first column; a description may gather several.
      if (w.role != CsvRole::Description) break;
    }
  }
  // One signed amount, or debits and credits apart.
  const bool split = taken(CsvRole::Debit) && taken(CsvRole::Credit);
  if (!taken(CsvRole::Date) || !(taken(CsvRole::Amount) || split)) return false;
  CsvMapping m = mapping;
  // Old column numbers are cleared, since they may belong to a file with another layout.
  m.dateColumn = m.amountColumn = m.debitColumn = m.creditColumn = 0;
  m.payeeColumn = m.currencyColumn = m.notesColumn = 0;
  m.descriptionColumns.clear();
  for (size_t c = 0; c < roles.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    switch (roles[c]) {
      case CsvRole::Date: m.dateColumn = column; break;
      case CsvRole::Amount: m.amountColumn = column; break;
      case CsvRole::Debit:
        // When the header has a single amount besides debit and credit, the amount wins, since
        // CheckCsvMapping refuses both layouts together.
        if (!taken(CsvRole::Amount)) m.debitColumn = column;
        break;
      case CsvRole::Credit:
        if (!taken(CsvRole::Amount)) m.creditColumn = column;
        break;
      case CsvRole::Description: m.descriptionColumns.push_back(column); break;
      case CsvRole::Payee: m.payeeColumn = column; break;
      case CsvRole::Currency: m.currencyColumn = column; break;
      case CsvRole::Notes: m.notesColumn = column; break;
      case CsvRole::None: break;
    }
  }
  mapping = m;
  return true;
}

// Compares whole headings, trimmed and lower-cased, so " СУМА " matches "Сума". Columns count from
// 1 and 0 means not found; among equal headings the first wins.
int CsvColumnNamed(const std::vector<std::string>& header, std::string_view name) {
  const std::string wanted = LowerWords(Trimmed(name));
  for (size_t c = 0; c < header.size(); ++c)
    if (LowerWords(Trimmed(header[c])) == wanted) return static_cast<int>(c) + 1;
  return 0;
}

// --- profiles

namespace {

// The section holds "Names", a list of hex names separated by spaces, and one key per profile with
// its mapping.
constexpr std::string_view kProfileSection = "StatementProfiles";

// Profile names are any text; keys and values of the settings file are kept to letters and
// digits so that every settings store reads them back the same.
std::string Hex(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // The cast matters where char is signed: a byte such as 0xD0 would otherwise give a negative
    // index. "Б", D0 91, becomes "d091".
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

// Undoes Hex and accepts just what it writes: pairs of digits with small letters. An odd length or
// another character gives nullopt.
std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (size_t k = i; k < i + 2; ++k) {
      const char c = hex[k];
      value *= 16;
      if (c >= '0' && c <= '9')
        value += c - '0';
      else if (c >= 'a' && c <= 'f')
        value += c - 'a' + 10;
      else
        return std::nullopt;
    }
    out += static_cast<char>(value);
  }
  return out;
}

// Runs of spaces give no empty words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

// The leading P keeps a profile's key apart from "Names", whatever the profile is called.
std::string ProfileKey(std::string_view name) { return "P" + Hex(name); }

}  // namespace

// Writes the mapping as key:number words separated by spaces, the form CsvMappingFromText reads
// back. Description columns 4 and 6 become "ds:4+6". The delimiter goes out as its character code,
// so a tab cannot be taken for spacing.
std::string CsvMappingText(const CsvMapping& m) {
  std::string descr;
  for (const int c : m.descriptionColumns) descr += (descr.empty() ? "" : "+") + std::to_string(c);
  // Without description columns "0" is written, which the reader takes as none.
  if (descr.empty()) descr = "0";
  char text[256];
  std::snprintf(text, sizeof text,
                "d:%d e:%d s:%d h:%d dt:%d a:%d db:%d cr:%d ds:%s cu:%d n:%d "
                "df:%d payee:%d",
                static_cast<unsigned char>(m.delimiter), static_cast<int>(m.encoding), m.skipLines,
                m.header ? 1 : 0, m.dateColumn, m.amountColumn, m.debitColumn, m.creditColumn,
                descr.c_str(), m.currencyColumn, m.notesColumn, static_cast<int>(m.dateForm),
                m.payeeColumn);
  // No "c" when the decimal mark is taken from each file's amounts.
  std::string out = text;
  if (m.decimalComma) out += *m.decimalComma ? " c:1" : " c:0";
  return out;
}

// One malformed word or number out of range refuses the whole text, so a damaged profile is not
// half applied. Keys that do not occur keep the defaults of CsvMapping.
std::optional<CsvMapping> CsvMappingFromText(std::string_view text) {
  CsvMapping m;
  // Otherwise the stored columns would be added to those a new mapping may start with.
  m.descriptionColumns.clear();
  for (const std::string& word : Words(text)) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string key = word.substr(0, colon), value = word.substr(colon + 1);
    if (key == "ds") {
      size_t start = 0;
      while (start <= value.size()) {
        size_t end = value.find('+', start);
        if (end == std::string::npos) end = value.size();
        int column = 0;
        if (!ParseSettingInt(value.substr(start, end - start), column) || column < 0 ||
            column > 10000)
          return std::nullopt;
        // 0 is the sign for no description columns and is not a column itself.
        if (column > 0) m.descriptionColumns.push_back(column);
        start = end + 1;
      }
      continue;
    }
    int n = 0;
    // This comes before the key is looked at, so an unknown key is passed over just when its value
    // is a number from 0 to 10000.
    if (!ParseSettingInt(value, n) || n < 0 || n > 10000) return std::nullopt;
    if (key == "d") {
      // 0 leaves the delimiter to be detected for each file; other values must be one of those
      // DetectDelimiter knows.
      if (n != 0 && n != ',' && n != ';' && n != '\t') return std::nullopt;
      m.delimiter = static_cast<char>(n);
    } else if (key == "e") {
      // The range is tested before the cast, so the enum cannot take a value beyond its last
      // accepted one; the date form below is treated the same way.
      if (n > int(TextEncoding::Latin1)) return std::nullopt;
      m.encoding = static_cast<TextEncoding>(n);
    } else if (key == "s") {
      m.skipLines = n;
    } else if (key == "h") {
      m.header = n != 0;
    } else if (key == "dt") {
      m.dateColumn = n;
    } else if (key == "a") {
      m.amountColumn = n;
    } else if (key == "db") {
      m.debitColumn = n;
    } else if (key == "cr") {
      m.creditColumn = n;
    } else if (key == "cu") {
      m.currencyColumn = n;
    } else if (key == "n") {
      m.notesColumn = n;
    } else if (key == "df") {
      if (n >= kDateFormCount) return std::nullopt;
      m.dateForm = static_cast<DateForm>(n);
    } else if (key == "c") {
      m.decimalComma = n != 0;
    } else if (key == "payee") {
      m.payeeColumn = n;
    }  // a key of a later version is passed over
  }
  return m;
}

// Names come in the order they were saved. A word that is not valid hex is skipped, so it does not
// hide the others.
std::vector<std::string> CsvProfileNames(const SettingsStore& store) {
  std::vector<std::string> names;
  for (const std::string& word : Words(store.GetString(kProfileSection, "Names", "")))
    if (auto name = FromHex(word)) names.push_back(std::move(*name));
  return names;
}

std::optional<CsvMapping> LoadCsvProfile(const SettingsStore& store, std::string_view name) {
  const std::string text = store.GetString(kProfileSection, ProfileKey(name), "");
  // Empty text means that there is no such profile: a saved mapping is never empty, as its text
  // begins with the delimiter. Callers get nullopt for an unreadable profile too.
  if (text.empty()) return std::nullopt;
  return CsvMappingFromText(text);
}

void SaveCsvProfile(SettingsStore& store, std::string_view name, const CsvMapping& mapping) {
  std::vector<std::string> names = CsvProfileNames(store);
  bool known = false;
  for (const std::string& n : names) known = known || n == name;
  // A known name keeps its place in the list, and just its mapping is replaced.
  if (!known) {
    names.emplace_back(name);
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : " ") + Hex(n);
    store.SetString(kProfileSection, "Names", list);
  }
  store.SetString(kProfileSection, ProfileKey(name), CsvMappingText(mapping));
}

// Takes the name out of the list and removes its key, so that neither stays behind without the
// other. A name not in the list leaves the other names as they are.
void RemoveCsvProfile(SettingsStore& store, std::string_view name) {
  std::string list;
  for (const std::string& n : CsvProfileNames(store))
    if (n != name) list += (list.empty() ? "" : " ") + Hex(n);
  store.SetString(kProfileSection, "Names", list);
  store.Remove(kProfileSection, ProfileKey(name));
}

}  // namespace taliro
