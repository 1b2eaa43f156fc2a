/*
 * Plays the user on the dialogs the code opens: Expect queues a name and an action, and Run takes
 * the front entry, shows the dialog without a loop of its own and lets the action act on it. A
 * mismatch fails the test and answers Rejected.
 */
#include "support/ui/scripted_dialog_runner.h"

#include <gtest/gtest.h>

#include "support/block_guard.h"

namespace taliro {

ScriptedDialogRunner::~ScriptedDialogRunner() { VerifyDone(); }

void ScriptedDialogRunner::Expect(std::string objectName, Action action) {
  expected_.push_back({std::move(objectName), std::move(action)});
}

void ScriptedDialogRunner::ExpectAndClose(std::string objectName, int result) {
  Expect(std::move(objectName), [result](QDialog& dialog) { dialog.done(result); });
}

int ScriptedDialogRunner::Run(QDialog& dialog) {
  ++runs_;
  const std::string name = dialog.objectName().toStdString();
  // A progress dialog that closes when its work ends runs as the program runs it, unless the
  // test plays the user on it.
  if (dialog.property("closesByItself").toBool() &&
      (expected_.empty() || expected_.front().objectName != name)) {
    const BlockGuard guard("the dialog \"" + name + "\" waiting for its work");
    return dialog.exec();
  }
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected dialog \"" << name << "\"";
    return QDialog::Rejected;
  }
  // Taken off the queue before its action runs, because the action may open another dialog, which
  // enters Run again and must find its own expectation in front.
  Expectation next = std::move(expected_.front());
  expected_.pop_front();
  if (next.objectName != name) {
    ADD_FAILURE() << "expected dialog \"" << next.objectName << "\", got \"" << name << "\"";
    return QDialog::Rejected;
  }
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  if (next.action) next.action(dialog);
  // An action that called done has already hidden the dialog, so its result stands.
  if (dialog.isVisible()) dialog.reject();
  return dialog.result();
}

void ScriptedDialogRunner::VerifyDone() {
  for (const Expectation& left : expected_)
    ADD_FAILURE() << "expected dialog \"" << left.objectName << "\" never opened";
  expected_.clear();
}

}  // namespace taliro
