#pragma once
// The one place where text crosses into Qt, one function per encoding: document text
// (Windows-1251 bytes), and UTF-8 (program messages, paths, settings).

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace taliro {

QString QStringFromCp1251(std::string_view cp1251);
// Nothing when the text holds a character the code page cannot hold; firstBad receives its
// position (in QChar units) so the field can show the user which one.
std::optional<std::string> Cp1251FromQString(const QString& text, qsizetype* firstBad = nullptr);

// UTF-8 (paths, settings) to QString and back.
QString QStringFromUtf8(std::string_view utf8);
QString QStringFromUtf8(const char* utf8);
std::string Utf8FromQString(const QString& text);

}  // namespace taliro
