#pragma once
// The edit field of every number the user types: digits and one decimal point (a comma is
// taken as a point), anything else refused with a beep, and an emptied field shows a selected
// "0" so the next digit replaces it. In plain-text mode it takes any text the document file can
// hold (Windows-1251) and refuses, with the same beep, a character it could not store; pasted
// and dropped text is filtered the same way.
//
// Blue text, a white background while editable and enabled (the owner's colours otherwise), an
// optional caption drawn inside the top-left corner. Gaining the focus selects the whole text
// and emits Entered with the control id (the field's objectName read as a number, 0 if it is
// none); a click into a field without the focus selects the whole text too.

#include <QLineEdit>
#include <QString>

namespace taliro {

class CNumericEdit final : public QLineEdit {
  Q_OBJECT
 public:
  explicit CNumericEdit(QWidget* parent = nullptr);

  // Numeric mode is the default; set before use.
  void SetTextMode(bool textMode);
  bool TextMode() const { return textMode_; }

  // An empty caption removes it.
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

  int ControlId() const;

  // The program's own text goes in unfiltered (a total with its trailing blank, a stored
  // negative value); only what the user types or pastes is filtered.
  void setText(const QString& text);

  // The keyboard rules of numeric mode, for the character typed (already a single character);
  // true when it goes in. Exposed so the rules can be driven without key events.
  bool TypeCharacter(QChar c);

 signals:
  // The field gained the focus.
  void Entered(int controlId);
  // The text changed, after an emptied numeric field has become "0"; once per change.
  void Changed();
  // A character was refused (the beep sounded).
  void Refused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class NumericEditFilter;
  void Beep();
  void OnTextChanged();
  void UpdateColours();

  QString caption_;
  bool textMode_ = false;
  bool fillingZero_ = false;
  bool settingPalette_ = false;
  bool programText_ = false;
  // The press that gave the focus selects everything; its drag must not undo that.
  bool swallowClick_ = false;
};

}  // namespace taliro
