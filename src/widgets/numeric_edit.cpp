#include "widgets/numeric_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

#include "model/cp1251.h"

namespace taliro {

namespace {

bool HoldsInCp1251(QChar c) { return CodePointToCp1251(c.unicode()).has_value(); }

}  // namespace

// Filters whatever reaches the text without a key press of its own (paste, drop, input
// methods): the keyboard rules already ran for typed characters, so this only drops what no
// key could have typed.
class NumericEditFilter final : public QValidator {
 public:
  explicit NumericEditFilter(CNumericEdit& edit) : QValidator(&edit), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    if (edit_.programText_) return Acceptable;
    QString out;
    out.reserve(input.size());
    int newPos = pos;
    bool dropped = false;
    bool point = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
      QChar c = input[i];
      bool keep;
      if (edit_.textMode_) {
        keep = HoldsInCp1251(c);
      } else {
        if (c == u',') c = u'.';
        // A minus sign only in front: the program itself may show a negative stored value.
        keep =
            c.isDigit() ? c.unicode() < 128 : (c == u'.' && !point) || (c == u'-' && out.isEmpty());
        if (keep && c == u'.') point = true;
      }
      if (keep) {
        out += c;
      } else {
        dropped = true;
        if (i < pos) --newPos;
      }
    }
    if (dropped) {
      input = out;
      pos = newPos;
      const_cast<CNumericEdit&>(edit_).Beep();
    }
    return Acceptable;
  }

 private:
  const CNumericEdit& edit_;
};

CNumericEdit::CNumericEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new NumericEditFilter(*this));
  connect(this, &QLineEdit::textChanged, this, &CNumericEdit::OnTextChanged);
  UpdateColours();
}

void CNumericEdit::SetTextMode(bool textMode) { textMode_ = textMode; }

void CNumericEdit::setText(const QString& text) {
  programText_ = true;
  QLineEdit::setText(text);
  programText_ = false;
}

void CNumericEdit::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

int CNumericEdit::ControlId() const {
  bool ok = false;
  const int id = objectName().toInt(&ok);
  return ok ? id : 0;
}

void CNumericEdit::Beep() {
  QApplication::beep();
  emit Refused();
}

bool CNumericEdit::TypeCharacter(QChar c) {
  if (textMode_) {
    if (!HoldsInCp1251(c)) {
      Beep();
      return false;
    }
    insert(QString(c));
    return true;
  }
  if (c == u',') c = u'.';
  const bool accepted = (c.isDigit() && c.unicode() < 128) || c == u'\b' || c == u'.' || c == u'-';
  if (!accepted) {
    Beep();
    return false;
  }
  if (text().isEmpty()) {
    // A digit replaces the "0", a point follows it.
    setText(QStringLiteral("0"));
    setModified(true);
    if (c != u'.') selectAll();
  }
  if (c == u'-' || (c == u'.' && text().contains(u'.'))) {
    Beep();
    return false;
  }
  if (c == u'\b') {
    backspace();
  } else {
    insert(QString(c));
  }
  return true;
}

void CNumericEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Only printable characters (and backspace in numeric mode) go through the rules; movement,
  // deletion, shortcuts and the like behave as in any field.
  const bool control = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
  if (typed.size() == 1 && !control && !isReadOnly() &&
      (typed[0].isPrint() || (!textMode_ && typed[0] == u'\b'))) {
    TypeCharacter(typed[0]);
    event->accept();
    return;
  }
  if (typed.size() > 1 && !control && !isReadOnly()) {
    // A key that types several characters at once (a surrogate pair, a dead-key sequence).
    for (const QChar c : typed)
      if (!TypeCharacter(c)) break;
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CNumericEdit::OnTextChanged() {
  if (fillingZero_) return;
  if (!textMode_ && text().isEmpty()) {
    fillingZero_ = true;
    setText(QStringLiteral("0"));
    selectAll();
    fillingZero_ = false;
  }
  emit Changed();
}

void CNumericEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  swallowClick_ = event->reason() == Qt::MouseFocusReason;
  selectAll();
  update();
  emit Entered(ControlId());
}

void CNumericEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  swallowClick_ = false;
  update();
}

void CNumericEdit::mousePressEvent(QMouseEvent* event) {
  // Qt hands over the focus before the press arrives; the press that did so selects all.
  if (swallowClick_ && event->button() == Qt::LeftButton) {
    selectAll();
    event->accept();
    return;
  }
  swallowClick_ = false;
  QLineEdit::mousePressEvent(event);
}

void CNumericEdit::mouseMoveEvent(QMouseEvent* event) {
  if (swallowClick_) {
    event->accept();
    return;
  }
  QLineEdit::mouseMoveEvent(event);
}

void CNumericEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (swallowClick_) {
    swallowClick_ = false;
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void CNumericEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  painter.setFont(small);
  painter.setPen(palette().color(QPalette::Text));
  const QFontMetrics metrics(small);
  painter.drawText(QPoint(2, 2 + metrics.ascent()), caption_);
}

void CNumericEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // A palette handed down (the form colours give fields the platform's) loses the blue text.
  if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange ||
      (event->type() == QEvent::PaletteChange && !settingPalette_))
    UpdateColours();
}

void CNumericEdit::UpdateColours() {
  QPalette pal = palette();
  pal.setColor(QPalette::Text, QColor(0, 0, 255));
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 255));
  if (isReadOnly() || !isEnabled()) {
    // The owner's background shows through.
    pal.setColor(QPalette::All, QPalette::Base, Qt::transparent);
  } else {
    pal.setColor(QPalette::All, QPalette::Base, Qt::white);
  }
  settingPalette_ = true;
  setPalette(pal);
  settingPalette_ = false;
}

}  // namespace taliro
