/*
 * Opens a bank statement, decides which format its bytes are in and hands them to the reader for
 * that format. Opening and reading are separate steps joined by StatementFile, which carries
 * either the bytes or an error, so one opened file can be read again with other options. Errors
 * from both steps come out prefixed with the path.
 */
#include "statements/core/statement_file.h"

#include "statements/core/camt_statement.h"
#include "statements/core/ofx_statement.h"
#include "statements/core/qif_statement.h"
#include "storage/file_kinds.h"

namespace taliro {

namespace {

// Only text is folded to upper case, so word must be given in capitals: "!type:" as the word would
// match nothing.
bool ContainsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    size_t k = 0;
    for (; k < word.size(); ++k) {
      char c = text[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != word[k]) break;
    }
    if (k == word.size()) return true;
  }
  return false;
}

}  // namespace

// Tests run from OFX to QIF to CAMT, and CSV is what remains, also for empty input. Only the first
// 4096 bytes after a byte order mark and leading blanks are searched, so a marker further on is
// not seen.
StatementFormat DetectStatementFormat(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  size_t start = 0;
  while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t' ||
                                  bytes[start] == '\r' || bytes[start] == '\n'))
    ++start;
  const std::string_view head = bytes.substr(start, 4096);
  if (head.starts_with("OFXHEADER") || ContainsNoCase(head, "<OFX>") ||
      ContainsNoCase(head, "OFXHEADER="))
    return StatementFormat::Ofx;
  // Some QIF exports open with "#" comment lines, some with their account list.
  std::string_view qif = head;
  while (qif.starts_with("#")) {
    const size_t next = qif.find('\n');
    // A comment with no line end inside the head leaves qif empty, which ends the loop and fails
    // the "!" test below.
    qif = next == std::string_view::npos ? std::string_view() : qif.substr(next + 1);
    while (!qif.empty() && (qif[0] == ' ' || qif[0] == '\t' || qif[0] == '\r' || qif[0] == '\n'))
      qif.remove_prefix(1);
  }
  if (qif.starts_with("!") &&
      (ContainsNoCase(qif, "!TYPE:") || ContainsNoCase(qif.substr(0, 9), "!ACCOUNT") ||
       ContainsNoCase(qif.substr(0, 8), "!OPTION:")))
    return StatementFormat::Qif;
  if (head.starts_with("<") && ContainsNoCase(head, "BKTOCSTMRSTMT"))
    return StatementFormat::Camt053;
  return StatementFormat::Csv;
}

const char* StatementFormatName(StatementFormat format) {
  switch (format) {
    case StatementFormat::Auto: return "auto";
    case StatementFormat::Csv: return "csv";
    case StatementFormat::Ofx: return "ofx";
    case StatementFormat::Qif: return "qif";
    case StatementFormat::Camt053: return "camt053";
  }
  return "";
}

StatementFile OpenStatementFile(const std::string& path, StatementSource source, uint64_t limit) {
  StatementFile file;
  file.path = path;
  WholeFileRead read = ReadWholeFile(
      path, limit, source == StatementSource::CommandLine ? PipeUse::Read : PipeUse::Refuse);
  if (read.status == WholeFileRead::Status::Ok)
    file.bytes = std::move(read.bytes);
  else
    file.error = path + ": " + read.reason;
  return file;
}

// A file that failed to open returns before format is written, so the caller's value stays as it
// was.
StatementRead ReadStatement(const StatementFile& file, const StatementOptions& options,
                            StatementFormat* format) {
  StatementRead read;
  if (!file.Ok()) {
    read.error = file.error;
    return read;
  }
  StatementFormat chosen = options.format;
  if (chosen == StatementFormat::Auto) chosen = DetectStatementFormat(file.bytes);
  // Set before the reader runs, so the caller learns the format even when reading fails.
  if (format) *format = chosen;
  switch (chosen) {
    // Detection never returns Auto; the case shares CSV's branch.
    case StatementFormat::Auto:
    case StatementFormat::Csv: read = ReadCsvStatement(file.bytes, options.csv); break;
    case StatementFormat::Ofx: read = ReadOfxStatement(file.bytes); break;
    case StatementFormat::Qif: read = ReadQifStatement(file.bytes, options.qifDayFirst); break;
    case StatementFormat::Camt053: read = ReadCamtStatement(file.bytes); break;
  }
  if (!read.Ok()) read.error = file.path + ": " + read.error;
  return read;
}

StatementRead ReadStatementFile(const std::string& path, const StatementOptions& options,
                                StatementFormat* format) {
  return ReadStatement(OpenStatementFile(path, StatementSource::Window), options, format);
}

}  // namespace taliro
