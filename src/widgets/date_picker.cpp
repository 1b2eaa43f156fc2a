#include "widgets/date_picker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace taliro {

CDatePicker::CDatePicker(QWidget* parent) : QDateEdit(parent) {
  committed_ = date();
  lineEdit()->installEventFilter(this);
  connect(this, &QDateEdit::dateChanged, this, &CDatePicker::OnDateChanged);
}

void CDatePicker::SetDateQuietly(const QDate& value) {
  committed_ = value;
  pending_ = false;
  // Setting the same date again would move the cursor under a user who is typing.
  if (value == date()) return;
  const QSignalBlocker block(this);
  setDate(value);
}

void CDatePicker::OnDateChanged() {
  if (typing_)
    pending_ = true;
  else
    Commit();
}

void CDatePicker::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool edits =
      !enter && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                 (!event->text().isEmpty() && event->text().at(0).isPrint()));
  if (edits) {
    typedSection_ = currentSection();
    typing_ = true;
  }
  QDateEdit::keyPressEvent(event);
  typing_ = false;
  if (enter)
    Commit();
  else
    CommitIfSettled();
}

bool CDatePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease || clicking_ ||
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
    return QDateEdit::eventFilter(watched, event);
  // The field finishes the click first (a click into a selection deselects it).
  clicking_ = true;
  QCoreApplication::sendEvent(lineEdit(), event);
  clicking_ = false;
  // A click puts the cursor into a section whose digits are all there, where a typed digit
  // finds no room; selecting the section lets the first digit replace it.
  if (!lineEdit()->hasSelectedText() && currentSection() != NoSection)
    setSelectedSection(currentSection());
  CommitIfSettled();
  return true;
}

void CDatePicker::focusOutEvent(QFocusEvent* event) {
  QDateEdit::focusOutEvent(event);
  Commit();
}

void CDatePicker::CommitIfSettled() {
  if (pending_ && (currentSection() != typedSection_ || SectionComplete(typedSection_))) Commit();
}

void CDatePicker::Commit() {
  pending_ = false;
  if (date() == committed_) return;
  committed_ = date();
  emit DateCommitted(committed_);
}

bool CDatePicker::SectionComplete(Section section) const {
  if (section == NoSection) return true;
  return sectionText(section).size() >= (section == YearSection ? 4 : 2);
}

}  // namespace taliro
