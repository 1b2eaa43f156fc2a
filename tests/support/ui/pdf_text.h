#pragma once
// What a PDF says, read back as pdftotext -layout lays it out (UTF-8).

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <string>

namespace taliro {

inline bool HavePdfToText() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// One page, or every page with page 0; pages are separated by form feeds.
inline std::string PdfText(const std::string& path, int page = 0) {
  QStringList args{QStringLiteral("-layout")};
  if (page > 0)
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
         << QString::number(page);
  args << QString::fromStdString(path) << QStringLiteral("-");
  QProcess process;
  process.start(QStringLiteral("pdftotext"), args);
  process.waitForFinished(30000);
  return process.readAllStandardOutput().toStdString();
}

inline int PdfPageCount(const std::string& path) {
  int pages = 0;
  for (const char c : PdfText(path)) pages += c == '\f';
  return pages;
}

}  // namespace taliro
