/*
 * Plays the user from a queue of expectations and reports each mismatch as a test failure while
 * the code under test runs on. The Expect calls append to script_; MessageBox and AskFile first
 * add the request to history_, then compare it with the front entry. That entry is used up only
 * when its kind fits. mutex_ guards both lists, since a request may come from the wrong thread,
 * which is itself reported.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace taliro {
namespace {

// Applied to the expected and the shown caption alike, so "" and kAppTitle compare as equal.
std::string CaptionShown(const std::string& caption) {
  return caption.empty() ? std::string(kAppTitle) : caption;
}

bool Offers(MsgButtons buttons, MsgResult result) {
  switch (buttons) {
    case MsgButtons::Ok: return result == MsgResult::Ok;
    case MsgButtons::OkCancel: return result == MsgResult::Ok || result == MsgResult::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return result == MsgResult::Yes || result == MsgResult::No;
    // Of the four results only Ok has no button here.
    case MsgButtons::YesNoCancel: return result != MsgResult::Ok;
  }
  // With no default in the switch, compilers can warn of an enumerator left out. A value outside
  // the enum ends here and offers nothing.
  return false;
}

// Goes through Offers so the answer is one the box has: OkCancel gives Cancel, YesNo gives No, and
// a box with Ok alone gives Ok.
MsgResult SafeAnswer(MsgButtons buttons) {
  if (Offers(buttons, MsgResult::Cancel)) return MsgResult::Cancel;
  if (Offers(buttons, MsgResult::No)) return MsgResult::No;
  return MsgResult::Ok;
}

const char* KindName(ScriptedPrompter::Shown::Kind kind) {
  switch (kind) {
    case ScriptedPrompter::Shown::Kind::Message: return "message box";
    case ScriptedPrompter::Shown::Kind::OpenFile: return "open-file dialog";
    case ScriptedPrompter::Shown::Kind::SaveFile: return "save-file dialog";
  }
  return "?";
}

}  // namespace

const char* ToString(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return "Ok";
    case MsgButtons::OkCancel: return "OkCancel";
    case MsgButtons::YesNo: return "YesNo";
    case MsgButtons::YesNoDefaultNo: return "YesNoDefaultNo";
    case MsgButtons::YesNoCancel: return "YesNoCancel";
  }
  return "?";
}

const char* ToString(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return "None";
    case MsgIcon::Stop: return "Stop";
    case MsgIcon::Exclamation: return "Exclamation";
    case MsgIcon::Question: return "Question";
    case MsgIcon::Information: return "Information";
  }
  return "?";
}

const char* ToString(MsgResult result) {
  switch (result) {
    case MsgResult::Ok: return "Ok";
    case MsgResult::Cancel: return "Cancel";
    case MsgResult::Yes: return "Yes";
    case MsgResult::No: return "No";
  }
  return "?";
}

// The constructing thread becomes the one CheckThread accepts, so make the prompter on the thread
// that is to show the dialogs.
ScriptedPrompter::ScriptedPrompter() : uiThread_(std::this_thread::get_id()) {}

ScriptedPrompter::~ScriptedPrompter() { VerifyDone(); }

ScriptedPrompter& ScriptedPrompter::ExpectMessage(std::string text, std::string caption,
                                                  MsgButtons buttons, MsgIcon icon,
                                                  MsgResult answer) {
  // A wrong script is reported where it is written, before the code under test runs. The entry is
  // queued all the same, and MessageBox won't hand out an answer its box lacks.
  if (!Offers(buttons, answer))
    ADD_FAILURE() << "script answers " << ToString(answer) << " to a " << ToString(buttons)
                  << " box: " << text;
  const std::lock_guard lock(mutex_);
  script_.push_back(Expectation{Shown::Kind::Message, std::move(text), false, CaptionShown(caption),
                                buttons, icon, answer, std::nullopt});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectMessageContaining(std::string part, std::string caption,
                                                            MsgButtons buttons, MsgIcon icon,
                                                            MsgResult answer) {
  // ExpectMessage takes and releases mutex_ itself. Locking before this call would deadlock, as
  // std::mutex can't be locked twice by one thread.
  ExpectMessage(std::move(part), std::move(caption), buttons, icon, answer);
  const std::lock_guard lock(mutex_);
  script_.back().partial = true;
  return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectOpenFile(std::optional<std::string> answer,
                                                   std::string filter) {
  const std::lock_guard lock(mutex_);
  // For a file dialog, text holds the filter and the last field the chosen path. The caption,
  // buttons, icon and answer between them are fillers that AskFile does not read.
  script_.push_back(Expectation{Shown::Kind::OpenFile, std::move(filter), false, "", MsgButtons::Ok,
                                MsgIcon::None, MsgResult::Ok, std::move(answer)});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectSaveFile(std::optional<std::string> answer,
                                                   std::string filter) {
  const std::lock_guard lock(mutex_);
  script_.push_back(Expectation{Shown::Kind::SaveFile, std::move(filter), false, "", MsgButtons::Ok,
                                MsgIcon::None, MsgResult::Ok, std::move(answer)});
  return *this;
}

void ScriptedPrompter::VerifyDone() {
  const std::lock_guard lock(mutex_);
  for (const Expectation& e : script_)
    ADD_FAILURE() << "expected " << KindName(e.kind) << " never shown: " << e.text;
  // Keeps a later call, such as the destructor's, from reporting the same entries again.
  script_.clear();
}

size_t ScriptedPrompter::Remaining() const {
  const std::lock_guard lock(mutex_);
  return script_.size();
}

std::vector<ScriptedPrompter::Shown> ScriptedPrompter::History() const {
  const std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can read it while further requests come in.
  return history_;
}

// Needs no lock, as uiThread_ is set in the constructor and not changed afterwards. A wrong thread
// is only reported; the request is still answered from the script.
void ScriptedPrompter::CheckThread(const std::string& what) const {
  if (std::this_thread::get_id() != uiThread_)
    ADD_FAILURE() << "shown off the user-interface thread: " << what;
}

MsgResult ScriptedPrompter::MessageBox(const std::string& text, const std::string& caption,
                                       MsgButtons buttons, MsgIcon icon) {
  CheckThread(text);
  const std::string shownCaption = CaptionShown(caption);
  const std::lock_guard lock(mutex_);
  // Recorded before any comparison, so History also has the unexpected boxes.
  history_.push_back(Shown{Shown::Kind::Message, text, shownCaption, buttons, icon, "", ""});
  // On a wrong kind the front entry stays queued. If a save dialog is expected and a message box
  // comes first, the box fails the test and the save dialog can still match afterwards.
  if (script_.empty() || script_.front().kind != Shown::Kind::Message) {
    ADD_FAILURE() << "unexpected message box (" << ToString(buttons) << ", " << ToString(icon)
                  << ", caption \"" << shownCaption << "\"):\n"
                  << text
                  << (script_.empty()
                          ? std::string("\nnothing more was expected")
                          : "\nexpected a " + std::string(KindName(script_.front().kind)));
    return SafeAnswer(buttons);
  }
  // Copied because pop_front destroys the entry. It is used up even if the details below differ,
  // which keeps later expectations in step.
  const Expectation e = script_.front();
  script_.pop_front();
  const bool textMatches = e.partial ? text.find(e.text) != std::string::npos : text == e.text;
  // Each difference is reported on its own, so one run shows all that is wrong with the box.
  if (!textMatches)
    ADD_FAILURE() << "message text differs.\n  shown:    " << text
                  << "\n  expected: " << (e.partial ? "(a text containing) " : "") << e.text;
  if (shownCaption != e.caption)
    ADD_FAILURE() << "caption \"" << shownCaption << "\", expected \"" << e.caption
                  << "\", for: " << text;
  if (buttons != e.buttons)
    ADD_FAILURE() << "buttons " << ToString(buttons) << ", expected " << ToString(e.buttons)
                  << ", for: " << text;
  if (icon != e.icon)
    ADD_FAILURE() << "icon " << ToString(icon) << ", expected " << ToString(e.icon)
                  << ", for: " << text;
  // The box shown may differ from the one scripted. If the script says Yes to a YesNo box but an
  // OkCancel box appears, Yes is impossible and Cancel is returned.
  return Offers(buttons, e.answer) ? e.answer : SafeAnswer(buttons);
}

std::optional<std::string> ScriptedPrompter::AskOpenFile(const std::string& filter,
                                                         const std::string& defaultExt) {
  return AskFile(Shown::Kind::OpenFile, filter, defaultExt, "");
}

std::optional<std::string> ScriptedPrompter::AskSaveFile(const std::string& filter,
                                                         const std::string& defaultExt,
                                                         const std::string& suggestedName) {
  return AskFile(Shown::Kind::SaveFile, filter, defaultExt, suggestedName);
}

// Serves both file dialogs in the same steps as MessageBox. The default extension and suggested
// name are not compared, only kept in history_ for tests that want to check them.
std::optional<std::string> ScriptedPrompter::AskFile(Shown::Kind kind, const std::string& filter,
                                                     const std::string& defaultExt,
                                                     const std::string& suggestedName) {
  CheckThread(KindName(kind));
  const std::lock_guard lock(mutex_);
  history_.push_back(
      Shown{kind, filter, "", MsgButtons::Ok, MsgIcon::None, defaultExt, suggestedName});
  if (script_.empty() || script_.front().kind != kind) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " (filter " << filter << ")"
                  << (script_.empty()
                          ? std::string("; nothing more was expected")
                          : "; expected a " + std::string(KindName(script_.front().kind)) + ": " +
                                script_.front().text);
    // The same value a scripted Cancel gives, so the caller takes its usual cancelled path.
    return std::nullopt;
  }
  const Expectation e = script_.front();
  script_.pop_front();
  if (!e.text.empty() && e.text != filter)
    ADD_FAILURE() << KindName(kind) << " filter \"" << filter << "\", expected \"" << e.text
                  << "\"";
  // A filter that differs fails the test but does not change the answer; the scripted path is
  // returned either way.
  return e.path;
}

}  // namespace taliro
