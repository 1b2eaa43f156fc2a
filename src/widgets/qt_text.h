#pragma once
// Document text (Windows-1251 bytes) to and from QString, at the edge of every widget.

#include <QString>
#include <optional>
#include <string>

namespace taliro {

QString ToQString(const std::string& cp1251);
// Nothing when the text holds a character the code page cannot hold; firstBad receives its
// position (in QChar units) so the field can show the user which one.
std::optional<std::string> FromQString(const QString& text, qsizetype* firstBad = nullptr);

// UTF-8 (paths, settings) to QString and back.
QString FromUtf8(const std::string& utf8);

}  // namespace taliro
