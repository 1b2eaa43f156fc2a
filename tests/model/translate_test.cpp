// The core's lookup of interface texts and its placing of arguments.
#include "model/translate.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/core/command_strings.h"
#include "commands/core/undo_captions.h"

namespace taliro {
namespace {

TEST(WithArgs, PutsEachArgumentInItsPlaceOnce) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"сума в %1", {"BGL"}, "сума в BGL"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1%1", {"x"}, "xx"},
      // An argument is never read as a pattern itself.
      {"%1 and %2", {"%2", "y"}, "%2 and y"},
      // A place without an argument, a lone "%" and "%0" stay as written.
      {"%3 of %1", {"a"}, "%3 of a"},
      {"100% sure %", {"a"}, "100% sure %"},
      {"%0", {"a"}, "%0"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithArgs(c.pattern, c.args), c.expected) << c.pattern;
}

std::string Tagged(const char* scope, const char* text) { return std::string(scope) + ":" + text; }

TEST(Translated, GoesThroughTheTranslatorOnlyWhileOneIsSet) {
  EXPECT_EQ(Tr("Scope", "текст"), "текст");
  EXPECT_STREQ(TrC("Scope", "текст"), "текст");
  SetTextTranslator(&Tagged);
  EXPECT_EQ(Tr("Scope", "текст"), "Scope:текст");
  EXPECT_STREQ(TrC("Scope", "текст"), "Scope:текст");
  // Texts the core looks up where it shows them: a prompt and an undo caption.
  EXPECT_EQ(CommandPrompt(57600), "CommandStrings:Създава нов празен документ");
  EXPECT_EQ(CommandTooltip(57600), "Нов");
  EXPECT_EQ(UndoMenuText(true, UndoKind::Delete),
            "UndoCaptions:Отм&ени UndoCaptions:изтриването\tCtrl+Z");
  SetTextTranslator(nullptr);
  EXPECT_EQ(CommandPrompt(57600), "Създава нов празен документ");
  EXPECT_EQ(UndoMenuText(true, UndoKind::Delete), "Отм&ени изтриването\tCtrl+Z");
}

}  // namespace
}  // namespace taliro
