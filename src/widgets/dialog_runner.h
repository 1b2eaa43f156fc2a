#pragma once
// Runs a modal dialog. Dialogs never call exec() on themselves: whoever opens one hands it to a
// runner, so that the program shows it and the tests play the user instead.

class QDialog;

namespace taliro {

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // QDialog::Accepted or QDialog::Rejected (or the code the dialog closed with).
  virtual int Run(QDialog& dialog) = 0;
};

class QtDialogRunner final : public DialogRunner {
 public:
  int Run(QDialog& dialog) override;
};

}  // namespace taliro
