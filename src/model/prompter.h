#pragma once
// How every part of the program shows a message box or asks for a file. The desktop program
// answers with real dialogs; tests answer from a script and fail on any message they did not
// expect. Texts are UTF-8.

#include <optional>
#include <string>
#include "model/translate.h"

namespace taliro {

// YesNoDefaultNo: Yes and No with No the default, for a question whose safe answer is No.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MsgIcon { None, Stop, Exclamation, Question, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

// The document filter of the file dialogs, in the "name|pattern|...||" form.
inline constexpr const char* kDocumentFilter =
    QT_TRANSLATE_NOOP("FileFilters", "Файлове на Taliro (*.tlr)|*.tlr|Всички файлове (*.*)|*.*||");
// The caption of a message box given none.
inline constexpr const char* kAppTitle = "Taliro";

// A message a rule hands to its dialog or command to show (UTF-8).
struct Message {
  std::string text;
  std::string caption;  // empty: "Taliro"
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;

  bool operator==(const Message&) const = default;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // An empty caption shows "Taliro".
  virtual MsgResult MessageBox(const std::string& text, const std::string& caption,
                               MsgButtons buttons, MsgIcon icon) = 0;
  // Nothing when the user cancels. defaultExt has no dot ("tlr") or is empty.
  virtual std::optional<std::string> AskOpenFile(const std::string& filter,
                                                 const std::string& defaultExt) = 0;
  // Asks before overwriting an existing file.
  virtual std::optional<std::string> AskSaveFile(const std::string& filter,
                                                 const std::string& defaultExt,
                                                 const std::string& suggestedName) = 0;

  // A Yes/No question (YesNo or YesNoDefaultNo) whose buttons say what they do: yesLabel and
  // noLabel (UTF-8, translated where they were made). A prompter without such buttons asks
  // with its plain ones.
  virtual MsgResult AskWithLabels(const std::string& text, const std::string& caption,
                                  MsgButtons buttons, MsgIcon icon, const std::string& /*yesLabel*/,
                                  const std::string& /*noLabel*/) {
    return MessageBox(text, caption, buttons, icon);
  }

  MsgResult Show(const Message& m) { return MessageBox(m.text, m.caption, m.buttons, m.icon); }
};

}  // namespace taliro
