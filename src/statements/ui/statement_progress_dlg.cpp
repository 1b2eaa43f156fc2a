/*
 * Runs one piece of work on a second thread while a window shows its current step and offers a
 * cancel button. Start launches the work, and both its step texts and its end come back as calls
 * queued to the window's thread. Cancelling only sets a flag that the work can poll, so the window
 * stays until the work has returned. Finish then throws again what the work threw.
 */
#include "statements/ui/statement_progress_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "model/translate.h"
#include "widgets/dialog_kit.h"
#include "widgets/dialog_units.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace ids = statement_progress_ids;

void CStatementProgressDlg::Steps::Step(const QString& text) const {
  // Queued, because widgets may be touched only on the window's thread; the text is captured by
  // value, so it outlives the work's own string.
  QMetaObject::invokeMethod(
      &dialog_, [d = &dialog_, text] { d->OnStepStarted(text); }, Qt::QueuedConnection);
}

CStatementProgressDlg::CStatementProgressDlg(const QString& text, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(ids::kDialog));
  setProperty(kClosesByItself, true);
  setWindowTitle(QStringFromUtf8(Tr("StatementProgressDlg", "Импортиране на извлечение")));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  const DialogUnits du(*this);
  text_ = new QLabel(text, this);
  text_->setObjectName(QString::fromLatin1(ids::kText));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QString::fromLatin1(ids::kBar));
  bar_->setRange(0, 0);  // how far a reader is, it does not tell: the bar only moves
  bar_->setTextVisible(false);
  cancel_ = new QPushButton(QStringFromUtf8(Tr("StatementProgressDlg", "Отказ")), this);
  cancel_->setObjectName(QString::fromLatin1(ids::kCancel));
  du.Fix(cancel_, 50, 14);
  connect(cancel_, &QPushButton::clicked, this, &CStatementProgressDlg::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(du.Margins(7, 7, 7, 7));
  layout->setSpacing(du.Y(5));
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addLayout(buttons);
  setMinimumWidth(du.X(200));
  ApplyFormColours(*this);
}

// Destroying a std::thread that is still joinable ends the program, so this blocks until the work
// returns.
CStatementProgressDlg::~CStatementProgressDlg() { Join(); }

void CStatementProgressDlg::Start(Work work) {
  worker_ = std::thread([this, work = std::move(work)] {
    try {
      work(Steps(*this));
    } catch (...) {
      // An exception leaving the thread function would end the program. It is read only after the
      // join, so it needs no lock.
      thrown_ = std::current_exception();
    }
    QMetaObject::invokeMethod(this, &CStatementProgressDlg::OnWorkEnded, Qt::QueuedConnection);
  });
}

void CStatementProgressDlg::Join() {
  if (worker_.joinable()) worker_.join();
  ended_ = true;
}

void CStatementProgressDlg::Finish() {
  Join();
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void CStatementProgressDlg::reject() {
  if (ended_) {
    QDialog::reject();
    return;
  }
  // The work ends at its next step; until then it may still read what it was given.
  cancelled_ = true;
  cancel_->setEnabled(false);
  text_->setText(QStringFromUtf8(Tr("StatementProgressDlg", "Отказване…")));
}

void CStatementProgressDlg::OnStepStarted(const QString& text) {
  // A step queued before the cancel can arrive after it and would overwrite the cancelling text.
  if (!cancelled_) text_->setText(text);
}

void CStatementProgressDlg::OnWorkEnded() {
  Join();
  if (cancelled_)
    QDialog::reject();
  else
    accept();
}

}  // namespace taliro
