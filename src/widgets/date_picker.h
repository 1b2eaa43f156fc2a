#pragma once
// The date picker of the filter panel: a date field with a calendar that tells its owner a
// date only once the user has settled on it. Stepping (arrow keys, the wheel) and the
// calendar count at once; typed digits count when their section is complete (four for the
// year, two for day and month), on Enter, or when the typing leaves the section or the
// picker — never at a half-typed year such as 202.

#include <QDateEdit>

namespace taliro {

class CDatePicker final : public QDateEdit {
  Q_OBJECT
 public:
  explicit CDatePicker(QWidget* parent = nullptr);

  // Shows the date without telling anyone (the owner writing its own state back).
  void SetDateQuietly(const QDate& date);

 signals:
  void DateCommitted(const QDate& date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Clicks land on the text field inside.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnDateChanged();
  void CommitIfSettled();
  void Commit();
  bool SectionComplete(Section section) const;

  QDate committed_;
  bool typing_ = false;    // inside a key press that edits the text
  bool pending_ = false;   // a typed date not told yet
  bool clicking_ = false;  // handing a click to the text field
  Section typedSection_ = NoSection;
};

}  // namespace taliro
