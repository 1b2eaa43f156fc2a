#pragma once
// A Prompter for tests: every message box and file dialog must be expected, in order, and
// is answered from the script. Anything else fails the test (GoogleTest's ADD_FAILURE, with
// the text that was shown), and so does an expectation left over at the end.
//
//   ScriptedPrompter prompter;
//   prompter.ExpectMessage("Текущия документ е бил модифициран. ...", "",
//                          MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
//   prompter.ExpectSaveFile(dir + "/home.tlr");   // the user picks this file
//   prompter.ExpectOpenFile(std::nullopt);        // the user presses Cancel
//   ... run the code under test ...
//   prompter.VerifyDone();  // optional: the destructor checks too
//
// - Messages and file dialogs share one queue: the order of the Expect calls is the order
//   the code must ask in.
// - Text, caption, buttons and icon are compared exactly (UTF-8). An empty caption stands
//   for "Taliro" on both sides, as the real box shows it. ExpectMessageContaining compares
//   only a part of the text, for messages that quote a system's reason.
// - A file dialog's filter is compared when the expectation gives one.
// - A message shown off the thread that made the prompter fails the test: only the
//   user-interface thread may show one.
// - An unexpected message is answered with Cancel, else No, else OK; an unexpected file
//   dialog is cancelled.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/prompter.h"

namespace taliro {

class ScriptedPrompter final : public Prompter {
 public:
  // What the code under test asked, in order (for checks the script does not make).
  struct Shown {
    enum class Kind { Message, OpenFile, SaveFile } kind;
    std::string text;  // the message, or the dialog's filter
    std::string caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string defaultExt;     // file dialogs
    std::string suggestedName;  // save dialog
  };

  ScriptedPrompter();
  ~ScriptedPrompter() override;

  ScriptedPrompter& ExpectMessage(std::string text, std::string caption, MsgButtons buttons,
                                  MsgIcon icon, MsgResult answer);
  ScriptedPrompter& ExpectMessageContaining(std::string part, std::string caption,
                                            MsgButtons buttons, MsgIcon icon, MsgResult answer);
  // answer: the path chosen, or nothing for Cancel. filter: compared unless empty.
  ScriptedPrompter& ExpectOpenFile(std::optional<std::string> answer, std::string filter = "");
  ScriptedPrompter& ExpectSaveFile(std::optional<std::string> answer, std::string filter = "");

  // Fails the test for each expectation not used yet, and forgets them.
  void VerifyDone();
  size_t Remaining() const;
  std::vector<Shown> History() const;

  MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                       MsgIcon icon) override;
  std::optional<std::string> AskOpenFile(const std::string& filter,
                                         const std::string& defaultExt) override;
  std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                         const std::string& suggestedName) override;

 private:
  struct Expectation {
    Shown::Kind kind;
    std::string text;
    bool partial = false;
    std::string caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgResult answer = MsgResult::Ok;
    std::optional<std::string> path;
  };

  std::optional<std::string> AskFile(Shown::Kind kind, const std::string& filter,
                                     const std::string& defaultExt,
                                     const std::string& suggestedName);
  void CheckThread(const std::string& what) const;

  mutable std::mutex mutex_;
  std::thread::id uiThread_;
  std::deque<Expectation> script_;
  std::vector<Shown> history_;
};

// For failure messages.
const char* ToString(MsgButtons buttons);
const char* ToString(MsgIcon icon);
const char* ToString(MsgResult result);

}  // namespace taliro
