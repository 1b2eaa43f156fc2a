#pragma once
// Interface texts are written in Bulgarian and looked up in the chosen translation where they
// are shown. QT_TRANSLATE_NOOP marks a text of a table for lupdate (the same macro as Qt's, so
// the two may meet in one file) and Translated() looks such a text up; Tr() marks a text and
// looks it up at once (lupdate reads it as translate()). With no translator set, every text
// stays exactly as written.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace taliro {

// Gives the translation of a UTF-8 text of the given scope, or the text itself.
using TextTranslator = std::string (*)(const char* scope, const char* text);
// nullptr: the texts as written.
void SetTextTranslator(TextTranslator translator);

std::string Translated(const char* scope, const char* text);
inline std::string Tr(const char* scope, const char* text) { return Translated(scope, text); }
// The same for a table of C strings: the translation is kept for the life of the program.
const char* TrC(const char* scope, const char* text);

// The pattern with "%1".."%9" replaced by the arguments, so that a translation may put them
// where its language needs them. A "%" not followed by a digit of an argument stays.
std::string WithArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace taliro
