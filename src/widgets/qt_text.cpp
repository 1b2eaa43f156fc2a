/*
 * Converts text between QString and the program's byte strings, in Windows-1251 or UTF-8, with one
 * QChar for each code page byte and a refusal for text the code page cannot hold.
 */
#include "widgets/qt_text.h"

#include "model/cp1251.h"

namespace taliro {

QString QStringFromCp1251(std::string_view cp1251) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1251.size()));
  // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed: 0xC0
  // must arrive as 192, not -64.
  for (const char c : cp1251)
    out += QChar(static_cast<char16_t>(Cp1251ToCodePoint(static_cast<unsigned char>(c))));
  return out;
}

std::optional<std::string> Cp1251FromQString(const QString& text, qsizetype* firstBad) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const auto b = CodePointToCp1251(text[i].unicode());
    // Surrogates never map, so characters beyond the BMP are refused too.
    if (!b) {
      // Written only on failure; on success the caller's variable keeps its old value.
      if (firstBad) *firstBad = i;
      return std::nullopt;
    }
    out += static_cast<char>(*b);
  }
  return out;
}

QString QStringFromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString QStringFromUtf8(const char* utf8) { return QString::fromUtf8(utf8); }

std::string Utf8FromQString(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace taliro
