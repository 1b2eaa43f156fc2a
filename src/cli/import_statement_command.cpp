// taliro-cli import-statement DEST FILE: a bank statement's lines added to DEST as operations,
// by the same rules as the desktop program's review, for scripts.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/write_document.h"
#include "model/cp1251.h"
#include "model/euro.h"
#include "model/text_forms.h"
#include "settings/settings_file.h"
#include "statements/core/statement_file.h"
#include "statements/core/statement_import.h"
#include "storage/document_mark.h"

namespace taliro::cli {

namespace {

// RunCli accepts only the names listed here, and an empty placeholder makes a flag. ReadRequest
// has no final else, so an option added here without a branch there would be accepted and silently
// do nothing.
constexpr OptionSpec kOptions[] = {
    {"--format", "auto|csv|ofx|qif|camt053", "видът на извлечението (auto: по съдържанието)"},
    {"--profile", "ИМЕ", "профил за CSV, записан в програмата"},
    {"--delimiter", "C|tab", "разделителят на CSV (по подразбиране се разпознава)"},
    {"--encoding", "utf-8|cp1251|cp1252|latin1",
     "кодировката на CSV (по подразбиране се разпознава)"},
    {"--skip-lines", "N", "пропуска N реда в началото"},
    {"--header", "", "първият ред са заглавия (по подразбиране)"},
    {"--no-header", "", "няма ред със заглавия"},
    {"--date-column", "N|ИМЕ", "колоната с датата (от 1 или по заглавието ѝ)"},
    {"--date-format", "F",
     "DD.MM.YYYY (по подразбиране), DD/MM/YYYY, MM/DD/YYYY, YYYY-MM-DD, DD.MM.YY"},
    {"--amount-column", "N|ИМЕ", "колоната със сумата със знак"},
    {"--debit-column", "N|ИМЕ", "колоната за дебит"},
    {"--credit-column", "N|ИМЕ", "колоната за кредит"},
    {"--description-column", "N|ИМЕ", "колона на описанието; може да се повтаря"},
    {"--payee-column", "N|ИМЕ", "колоната с получателя (по подразбиране първата на описанието)"},
    {"--currency-column", "N|ИМЕ", "колоната с кода на валутата"},
    {"--notes-column", "N|ИМЕ", "колоната с референцията на банката"},
    {"--decimal-comma", "", "десетична запетая (по подразбиране се разпознава по сумите)"},
    {"--decimal-point", "", "десетична точка (по подразбиране се разпознава по сумите)"},
    {"--day-first", "", "QIF: денят е преди месеца, когато датите позволяват и двете"},
    {"--month-first", "", "QIF: месецът е преди деня, когато датите позволяват и двете"},
    {"--currency", "КОД", "валутата, когато файлът не я посочва (по подразбиране BGL)"},
    {"--rate", "КОД=КУРС", "курс в BGL за единица от валутата; може да се повтаря"},
    {"--category", "НОМЕР", "категорията на редовете, за които няма научена"},
    {"--keep-duplicates", "", "добавя и вероятните повторения"},
    {"--dry-run", "", "само извежда редовете, без да записва"},
};

// The whole text must be a number from 0 up: "12" gives 12, while "12a" stops before the end, "-3"
// is below zero, and "+5", an empty text or a value too large for int fail in from_chars. All of
// these give nullopt.
std::optional<int> Count(const std::string& text) {
  int n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || n < 0)
    return std::nullopt;
  return n;
}

// What the options ask for, before any file is opened. The options part steers the parsing and the
// choices part the proposal. The category waits on its own until the document is open, because
// only then can its number be checked.
struct Request {
  StatementOptions options;
  StatementChoices choices;
  bool keepDuplicates = false;
  bool dryRun = false;
  bool columnsGiven = false;  // by options or a profile; else taken from the header's words
  std::optional<int32_t> category;
};

// "" when the options make a request, else what is wrong.
std::string ReadRequest(const CommandLine& line, Request& r, CliIo& io) {
  CsvMapping& m = r.options.csv;
  bool columnsGiven = false;
  bool markGiven = false;
  std::string profile;
  // The profile is looked for in a pass of its own because loading it replaces the whole mapping.
  // The second pass then lays the other options over it, wherever they stand on the command line.
  // The last --profile wins.
  for (const GivenOption& o : line.options)
    if (o.name == "--profile") profile = o.value;
  if (!profile.empty()) {
    // The desktop program's own settings file, read as the desktop reads it.
    const FileSettingsStore desktop(UserSettingsPath(),
                                    [&io](const std::string& text) { Complain(io, text); });
    const auto loaded = LoadCsvProfile(desktop, profile);
    if (!loaded) return "няма профил \"" + profile + "\" в настройките на програмата";
    m = *loaded;
    // Set before the second pass, so an explicit --format still overrides it.
    r.options.format = StatementFormat::Csv;
  }
  for (const GivenOption& o : line.options) {
    const std::string& v = o.value;
    // A number of digits only, else the column's header.
    auto column = [&](int& into, CsvRole role) -> std::string {
      columnsGiven = true;
      if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) {
        const auto n = Count(v);
        // Refuses "0", as columns count from 1, and also digits too long for an int.
        if (!n || *n < 1) return "опцията " + o.name + " иска номер на колона от 1 нагоре";
        into = *n;
        return "";
      }
      if (v.empty()) return "опцията " + o.name + " иска номер или заглавие на колона";
      m.namedColumns.emplace_back(role, v);
      into = 0;
      return "";
    };
    std::string wrong;
    if (o.name == "--format") {
      if (v == "auto")
        r.options.format = StatementFormat::Auto;
      else if (v == "csv")
        r.options.format = StatementFormat::Csv;
      else if (v == "ofx")
        r.options.format = StatementFormat::Ofx;
      else if (v == "qif")
        r.options.format = StatementFormat::Qif;
      else if (v == "camt053")
        r.options.format = StatementFormat::Camt053;
      else
        wrong = "непознат вид " + v;
    } else if (o.name == "--delimiter") {
      if (v == "tab")
        m.delimiter = '\t';
      else if (v == "," || v == ";")
        m.delimiter = v[0];
      else
        wrong = "разделителят е \",\", \";\" или tab";
    } else if (o.name == "--encoding") {
      if (v == "utf-8")
        m.encoding = TextEncoding::Utf8;
      else if (v == "cp1251")
        m.encoding = TextEncoding::Cp1251;
      else if (v == "cp1252")
        m.encoding = TextEncoding::Cp1252;
      else if (v == "latin1")
        m.encoding = TextEncoding::Latin1;
      else
        wrong = "кодировката е utf-8, cp1251, cp1252 или latin1";
    } else if (o.name == "--skip-lines") {
      const auto n = Count(v);
      if (!n)
        wrong = "опцията --skip-lines иска число";
      else
        m.skipLines = *n;
    } else if (o.name == "--header") {
      m.header = true;
    } else if (o.name == "--no-header") {
      m.header = false;
    } else if (o.name == "--date-column") {
      wrong = column(m.dateColumn, CsvRole::Date);
    } else if (o.name == "--date-format") {
      const auto form = DateFormFromName(v);
      if (!form)
        wrong = "непознат вид на датата " + v;
      else
        m.dateForm = *form;
    } else if (o.name == "--amount-column") {
      wrong = column(m.amountColumn, CsvRole::Amount);
    } else if (o.name == "--debit-column") {
      wrong = column(m.debitColumn, CsvRole::Debit);
    } else if (o.name == "--credit-column") {
      wrong = column(m.creditColumn, CsvRole::Credit);
    } else if (o.name == "--description-column") {
      // The option repeats, so a number goes into a local and is appended. A header leaves n at 0
      // and is not appended, being already in namedColumns.
      int n = 0;
      wrong = column(n, CsvRole::Description);
      if (wrong.empty() && n > 0) m.descriptionColumns.push_back(n);
    } else if (o.name == "--payee-column") {
      wrong = column(m.payeeColumn, CsvRole::Payee);
    } else if (o.name == "--currency-column") {
      wrong = column(m.currencyColumn, CsvRole::Currency);
    } else if (o.name == "--notes-column") {
      wrong = column(m.notesColumn, CsvRole::Notes);
    } else if (o.name == "--decimal-comma" || o.name == "--decimal-point") {
      const bool comma = o.name == "--decimal-comma";
      // The mapping may already hold a mark from a profile, which an option may override.
      // markGiven tells that apart from two opposite options, which are refused; the same option
      // twice is fine.
      if (m.decimalComma && *m.decimalComma != comma && markGiven)
        wrong = "--decimal-comma и --decimal-point не се дават заедно";
      m.decimalComma = comma;
      markGiven = true;
    } else if (o.name == "--month-first" || o.name == "--day-first") {
      const bool dayFirst = o.name == "--day-first";
      // No profile can have set this one, so a differing value can only come from an earlier
      // option and needs no extra flag.
      if (r.options.qifDayFirst && *r.options.qifDayFirst != dayFirst)
        wrong = "--day-first и --month-first не се дават заедно";
      r.options.qifDayFirst = dayFirst;
    } else if (o.name == "--currency") {
      if (v.empty()) wrong = "опцията --currency иска код";
      r.choices.defaultCurrency = v;
    } else if (o.name == "--rate") {
      // "usd=1.8" becomes the code "USD" and the rate 1.8. Only ASCII letters are raised to
      // capitals.
      const size_t equals = v.find('=');
      double rate = 0.0;
      std::string code = equals == std::string::npos ? "" : v.substr(0, equals);
      for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      const std::string number = equals == std::string::npos ? "" : v.substr(equals + 1);
      const auto p = std::from_chars(number.data(), number.data() + number.size(), rate);
      // from_chars reads a decimal point in any locale, so "1,8" stops at the comma and is
      // refused. It also accepts "inf" and "nan": the negated comparison catches NaN and isfinite
      // the infinity.
      if (code.empty() || number.empty() || p.ec != std::errc() ||
          p.ptr != number.data() + number.size() || !(rate > 0.0) || !std::isfinite(rate))
        wrong = "опцията --rate иска КОД=КУРС с курс над 0";
      else if (code == kEuroCode || code == "BGN" || code == "BGL")
        wrong = "курсът на " + code + " е фиксиран: --rate не се приема";
      else
        r.choices.rates[code] = rate;
    } else if (o.name == "--category") {
      // 0 passes here, and whether another number exists is checked once the document is open.
      const auto n = Count(v);
      if (!n)
        wrong = "опцията --category иска номер на категория";
      else
        r.category = *n;
    } else if (o.name == "--keep-duplicates") {
      r.keepDuplicates = true;
    } else if (o.name == "--dry-run") {
      r.dryRun = true;
    }
    // Stops at the first bad option, so one complaint is shown at a time.
    if (!wrong.empty()) return wrong;
  }
  // Checked after the loop, when all the column options have been seen. Other CSV options, such as
  // the delimiter or the encoding, may still adjust a profile.
  if (!profile.empty() && columnsGiven) return "--profile и колоните на CSV не се дават заедно";
  r.columnsGiven = columnsGiven || !profile.empty();
  return "";
}

// The CSV mapping completed from the file: the columns from the header's words when no option
// gave them, the decimal mark refused when every amount fits both readings.
int PrepareCsv(std::string_view bytes, Request& r, CliIo& io) {
  // A reference, so the columns proposed below go into the request that ReadStatement later gets.
  CsvMapping& m = r.options.csv;
  const std::vector<std::string> header = CsvHeader(bytes, m);
  if (!r.columnsGiven) ProposeCsvColumns(header, m);
  // A column asked for by name needs a header row: with --no-header each named column is refused,
  // and 0 from CsvColumnNamed means the header lacks it.
  for (const auto& named : m.namedColumns)
    if (!m.header || CsvColumnNamed(header, named.second) == 0) {
      // The file's fault as much as the options': said alone, without the usage.
      Complain(io, "CSV: редът със заглавия няма колона \"" + named.second + "\"");
      return kExitUsage;
    }
  // Runs after the proposal, so it judges the final mapping, whether that came from options, a
  // profile or the header.
  if (const auto wrong = CheckCsvMapping(m))
    return UsageError(io, "CSV: " + *wrong +
                              " (--amount-column или --debit-column и "
                              "--credit-column, или --profile)");
  // A mark from an option or a profile settles the question, and the amounts need no scan.
  if (m.decimalComma) return kExitOk;
  const CsvDecimalMark mark = FindCsvDecimalMark(bytes, m);
  if (!mark.Ambiguous()) return kExitOk;
  std::string lines;
  // Joins the doubtful lines for the complaint, for instance: ред 2 "1,234", ред 5 "2,500". Such
  // amounts read as thousands or as three decimals.
  for (const auto& [line, amount] : mark.ambiguous)
    lines += (lines.empty() ? "" : ", ") + ("ред " + std::to_string(line)) + " \"" + amount + "\"";
  Complain(io, "сумите могат да се четат и с десетична точка, и с десетична запетая (" + lines +
                   "): дайте --decimal-point или --decimal-comma");
  return kExitUsage;
}

// The word for a line's status column. A duplicate shows as "new" under --keep-duplicates, because
// the real import would then tick it for adding.
std::string StatusText(const StatementProposal& proposal, size_t i, bool keepDuplicates) {
  switch (proposal.lines[i].status) {
    case LineStatus::New: return "new";
    case LineStatus::Duplicate: return keepDuplicates ? "new" : "duplicate";
    case LineStatus::Refused: return "refused: " + proposal.ReasonOf(i);
  }
  return "";
}

// Prints the seven tab-separated columns of a dry run: date, type, sum, currency, category, status
// and description.
void PrintLines(const StatementProposal& proposal, int32_t newCategoryId, bool keepDuplicates,
                std::ostream& out) {
  for (size_t i = 0; i < proposal.lines.size(); ++i) {
    // A line that wasn't read has no operation to ask for. The five tabs leave the first five
    // columns empty, so the status still stands in the sixth.
    if (!proposal.IsRead(i)) {
      out << "\t\t\t\t\t" << StatusText(proposal, i, keepDuplicates) << "\t\n";
      continue;
    }
    const Operation op = proposal.OperationOf(i);
    // The proposal marks a category yet to be created with a constant. The caller passes the last
    // issued id plus one, so with a last id of 41 the preview shows 42.
    const int32_t category = op.categoryId == kNewImportCategory ? newCategoryId : op.categoryId;
    out << FormatDate(op.date) << '\t' << Cp1251ToUtf8(TypeLetter(op)) << '\t'
        << FormatMoney(op.sum) << '\t' << Cp1251ToUtf8(proposal.CurrencyOf(i)) << '\t' << category
        << '\t' << StatusText(proposal, i, keepDuplicates) << '\t' << Cp1251ToUtf8(op.descr)
        << '\n';
  }
}

}  // namespace

std::span<const OptionSpec> ImportStatementOptions() { return kOptions; }

// Works in stages: options, statement, document, proposal, then preview or writing. Each stage
// returns its own exit code on failure, and the document changes on disk only in the last one.
int RunImportStatement(const CommandLine& line, CliIo& io) {
  const std::string& destPath = line.operands[0];
  const std::string& filePath = line.operands[1];
  Request request;
  if (const std::string wrong = ReadRequest(line, request, io); !wrong.empty())
    return UsageError(io, wrong);
  request.choices.averagedRates = true;

  // The statement first, read once through the gate and parsed, so that nothing of the
  // document is held while a pipe is still being written.
  StatementFile file = OpenStatementFile(filePath, StatementSource::CommandLine, io.streamLimit);
  if (!file.Ok()) {
    Complain(io, file.error);
    return kExitUnreadable;
  }
  // Settled before the CSV step, so a file recognised as CSV gets the same preparation as one
  // declared so.
  if (request.options.format == StatementFormat::Auto)
    request.options.format = DetectStatementFormat(file.bytes);
  if (request.options.format == StatementFormat::Csv)
    if (const int wrong = PrepareCsv(file.bytes, request, io); wrong != kExitOk) return wrong;
  StatementRead read = ReadStatement(file, request.options);
  // Drops the statement's bytes before the document is loaded; from here only the parsed lines are
  // used.
  file = StatementFile();
  if (!read.Ok()) {
    Complain(io, read.error);
    return kExitUnreadable;
  }
  // A note is only passed on: the reading succeeded and the import continues.
  if (!read.note.empty()) Complain(io, filePath + ": " + read.note);

  // Declared outside the condition so that it lasts until the function returns, past the write. A
  // dry run writes nothing and takes no mark.
  DocumentMark mark;
  if (!request.dryRun)
    if (const int taken = TakeMarkForCommand(destPath, io, mark); taken != kExitOk) return taken;
  OpenedDocument dest;
  int code = OpenForCommand(destPath, line, io, Access::Records, dest);
  if (code != kExitOk) return code;
  // An older document can still be previewed; only writing to it is refused.
  if (dest.converted && !request.dryRun) {
    Complain(io, destPath + ": документът е от по-стара версия; конвертирайте го първо (convert)");
    return kExitUnreadable;
  }
  CTaliroDoc& doc = *dest.doc;
  if (request.category) {
    // 0 is accepted without a lookup; any other number must exist in this document.
    if (*request.category != 0 && !doc.FindCategory(*request.category))
      return UsageError(io,
                        "в документа няма категория с номер " + std::to_string(*request.category));
    request.choices.categoryId = *request.category;
  }

  // The lines are moved into the proposal, so read.lines must not be used after this.
  StatementProposal proposal = ProposeOperations(doc, std::move(read.lines), request.choices);
  // Ticks the probable duplicates as well; refused lines keep their state.
  if (request.keepDuplicates)
    for (ProposedLine& p : proposal.lines)
      if (p.status == LineStatus::Duplicate) p.ticked = true;

  if (request.dryRun) {
    PrintLines(proposal, doc.LastCategoryId() + 1, request.keepDuplicates, io.out);
    return kExitOk;
  }
  // Must come before ApplyStatement, which gives the new operations their ids: afterwards an
  // unissued id could no longer be told from an issued one.
  ForgetUnissuedPostings(destPath, doc, io);
  const StatementImportResult result = ApplyStatement(doc, proposal);
  // When nothing changed the document, the file isn't rewritten and the counts are still printed.
  if (doc.IsModified()) {
    code = WriteDocumentBack(destPath, doc, io);
    if (code != kExitOk) return code;
  }
  // Printed only after a needed write has succeeded, so a script that sees these counts can rely
  // on the file holding the added operations.
  io.out << "добавени: " << result.added << '\n'
         << "пропуснати: " << result.skipped << '\n'
         << "отказани: " << result.refused << '\n';
  if (!result.newCurrencies.empty()) {
    io.out << "нови валути: ";
    for (size_t i = 0; i < result.newCurrencies.size(); ++i)
      io.out << (i ? ", " : "") << Cp1251ToUtf8(result.newCurrencies[i]);
    io.out << '\n';
  }
  return kExitOk;
}

}  // namespace taliro::cli
