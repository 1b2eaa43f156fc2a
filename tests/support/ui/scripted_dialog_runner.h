#pragma once
// The tests' DialogRunner: each dialog the code opens must be the next one expected, by object
// name; the expectation's action plays the user on it (types, ticks, presses buttons). A dialog
// opened from inside an action (a chooser opened by an editor) is taken in the same way. An
// unexpected dialog, a wrong one or an expectation left over fails the test. A dialog that
// closes by itself once its work ends (property "closesByItself") runs to its end unless it
// is the one expected next.

#include <QDialog>
#include <deque>
#include <functional>
#include <string>

#include "widgets/dialog_runner.h"

namespace taliro {

class ScriptedDialogRunner final : public DialogRunner {
 public:
  using Action = std::function<void(QDialog&)>;

  ~ScriptedDialogRunner() override;

  // An action that leaves the dialog open closes it as the window's close box would (rejected).
  void Expect(std::string objectName, Action action);
  // Just closes it with the given result.
  void ExpectAndClose(std::string objectName, int result = QDialog::Rejected);

  int Run(QDialog& dialog) override;

  // Fails the test for every expectation left over, and forgets them.
  void VerifyDone();
  int RunCount() const { return runs_; }

 private:
  struct Expectation {
    std::string objectName;
    Action action;
  };
  std::deque<Expectation> expected_;
  int runs_ = 0;
};

}  // namespace taliro
