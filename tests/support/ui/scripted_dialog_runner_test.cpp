/*
 * Checks the scripted runner with bare dialogs that have only an object name. The good cases cover
 * nesting and a dialog nobody closes. The bad ones each build a runner inside the macro's block,
 * so that its destructor also runs there.
 */
#include "support/ui/scripted_dialog_runner.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>

namespace taliro {
namespace {

struct NamedDialog : QDialog {
  explicit NamedDialog(const char* name) { setObjectName(QString::fromLatin1(name)); }
};

TEST(ScriptedDialogRunner, ActsOnTheExpectedDialogAndReturnsItsResult) {
  ScriptedDialogRunner runner;
  // Run(outer) takes "outer" first; its action then runs inner, which takes "inner", queued
  // second. Both end up accepted.
  runner.Expect("outer", [&runner](QDialog& outer) {
    NamedDialog inner("inner");
    EXPECT_EQ(runner.Run(inner), QDialog::Accepted);
    outer.accept();
  });
  runner.ExpectAndClose("inner", QDialog::Accepted);
  NamedDialog outer("outer");
  EXPECT_EQ(runner.Run(outer), QDialog::Accepted);
  EXPECT_FALSE(outer.isVisible());
}

TEST(ScriptedDialogRunner, ADialogLeftOpenIsRejected) {
  ScriptedDialogRunner runner;
  runner.Expect("d", [](QDialog&) {});
  NamedDialog d("d");
  EXPECT_EQ(runner.Run(d), QDialog::Rejected);
  EXPECT_FALSE(d.isVisible());
}

TEST(ScriptedDialogRunner, FailsOnUnexpectedWrongAndLeftOverDialogs) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogRunner runner;
        NamedDialog d("surprise");
        runner.Run(d);
      },
      "unexpected dialog \"surprise\"");
  // The wrong dialog still uses up "a", so the destructor has nothing left to report and the
  // failure stays a single one.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogRunner runner;
        runner.ExpectAndClose("a");
        NamedDialog d("b");
        runner.Run(d);
      },
      "expected dialog \"a\", got \"b\"");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogRunner runner;
        runner.ExpectAndClose("never");
      },
      "\"never\" never opened");
}

}  // namespace
}  // namespace taliro
