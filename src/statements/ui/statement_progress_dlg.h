#pragma once
// What the window shows while a statement is read and matched on a thread of its own: what is
// being done, a bar that moves, and "Отказ". The work only reads what it is given (the
// statement's bytes, the document as const); the dialog stays until it has ended, so nothing
// it reads can change under it, and a cancelled work's result is dropped whole.

#include <QDialog>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace taliro {

namespace statement_progress_ids {
inline constexpr const char* kDialog = "statementProgress";
inline constexpr const char* kText = "text";
inline constexpr const char* kBar = "bar";
inline constexpr const char* kCancel = "cancel";
}  // namespace statement_progress_ids

class CStatementProgressDlg final : public QDialog {
  Q_OBJECT
 public:
  // Tells the work whether the user cancelled and names the step it starts; for the work's
  // thread.
  class Steps {
   public:
    bool Cancelled() const { return dialog_.cancelled_.load(); }
    void Step(const QString& text) const;

   private:
    friend class CStatementProgressDlg;
    explicit Steps(CStatementProgressDlg& dialog) : dialog_(dialog) {}
    CStatementProgressDlg& dialog_;
  };
  using Work = std::function<void(const Steps&)>;

  // The dialog closes by itself once the work has ended: accepted, or rejected when the user
  // cancelled. A test's runner may run it to its end as it is.
  static constexpr const char* kClosesByItself = "closesByItself";

  CStatementProgressDlg(const QString& text, QWidget* parent);
  ~CStatementProgressDlg() override;

  // Starts the work at once, before the dialog is shown.
  void Start(Work work);
  // Waits for the work to end (the dialog's runner may return before it); what the work threw
  // is thrown again here, on the window's thread.
  void Finish();
  // Whether the work ran to its end without a cancel.
  bool Completed() const { return ended_ && !cancelled_.load(); }

  void reject() override;  // the close box and Escape cancel too

 private:
  void Join();
  void OnStepStarted(const QString& text);
  void OnWorkEnded();

  QLabel* text_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::atomic<bool> cancelled_{false};
  bool ended_ = false;
  std::exception_ptr thrown_;
  std::thread worker_;
};

}  // namespace taliro
