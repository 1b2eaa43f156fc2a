#include "statements/core/statement_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "statements/core/camt_statement.h"
#include "statements/core/ofx_statement.h"
#include "statements/core/qif_statement.h"
#include "storage/system_errors.h"

namespace taliro {

namespace {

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

bool ReadStatementBytes(const std::string& path, std::string& bytes, std::string& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    error = SpecialFileReason(SpecialFile::Folder);
    return false;
  }
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = SystemErrorReason(errno, FileAction::Open);
    return false;
  }
  bytes.clear();
  char buffer[1 << 16];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
  if (std::ferror(file.get())) {
    error = SystemErrorReason(errno, FileAction::Open);
    return false;
  }
  return true;
}

StatementRead ReadStatementFile(const std::string& path, const StatementOptions& options,
                                StatementFormat* format) {
  StatementRead read;
  std::string bytes, why;
  if (!ReadStatementBytes(path, bytes, why)) {
    read.error = path + ": " + why;
    return read;
  }
  StatementFormat chosen = options.format;
  if (chosen == StatementFormat::Auto) chosen = DetectStatementFormat(bytes);
  if (format) *format = chosen;
  switch (chosen) {
    case StatementFormat::Auto:
    case StatementFormat::Csv: read = ReadCsvStatement(bytes, options.csv); break;
    case StatementFormat::Ofx: read = ReadOfxStatement(bytes); break;
    case StatementFormat::Qif: read = ReadQifStatement(bytes, options.qifDayFirst); break;
    case StatementFormat::Camt053: read = ReadCamtStatement(bytes); break;
  }
  if (!read.Ok()) read.error = path + ": " + read.error;
  return read;
}

}  // namespace taliro
