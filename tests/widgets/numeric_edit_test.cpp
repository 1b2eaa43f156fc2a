/*
 * Drives CNumericEdit with key events, inserted text, text set by the program, mouse clicks and
 * palette reads, and checks the text it ends up with and the signals it sends. Type delivers its
 * events straight to the widget, so the typing tests need neither a shown window nor the focus;
 * only the focus test shows one. Where typing is judged, the spy on Refused is made after the
 * starting text is set, so that it counts nothing but the typed input.
 */
#include "widgets/numeric_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/dialog_kit.h"

namespace taliro {
namespace {

using namespace Qt::StringLiterals;

// Key presses carrying the characters, as a keyboard layout would send them (QTest only knows
// ASCII keys).
void Type(QWidget& w, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character beyond the 16-bit range fills two QChars, and both must travel in one event. For
    // "a😀", size 3, this gives n = 1 at i = 0 and n = 2 at i = 1. A high surrogate that ends the
    // text is sent alone.
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    // The key code is unknown, so the field has only the event's text to go by.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
    QApplication::sendEvent(&w, &press);
    // With the loop's own ++i this moves on by n, past the low surrogate.
    i += n - 1;
  }
}

struct TypingCase {
  const char* name;
  bool textMode;
  const char* start;  // the field's text before typing; the cursor at its end
  QString typed;
  QString expected;
  // The exact number of Refused signals over the whole typed string.
  int beeps;
};

class NumericEditTyping : public testing::TestWithParam<TypingCase> {};

TEST_P(NumericEditTyping, KeyboardRules) {
  const TypingCase& c = GetParam();
  CNumericEdit edit;
  edit.SetTextMode(c.textMode);
  edit.setText(QString::fromUtf8(c.start));
  // False moves the cursor without marking: a selection would be replaced by the first typed
  // character.
  edit.end(false);
  QSignalSpy refused(&edit, &CNumericEdit::Refused);
  Type(edit, c.typed);
  EXPECT_EQ(edit.text(), c.expected);
  EXPECT_EQ(refused.count(), c.beeps);
}

// googletest builds test names from the last argument, so each case name must be unique and made
// of letters, digits or underscores. A refusal does not end the typing: after "ab", "中" is refused
// once and the "c" behind it still goes in, giving "abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericEditTyping,
    testing::Values(TypingCase{"CommaIsAPoint", false, "", u"1,5"_s, u"1.5"_s, 0},
                    TypingCase{"DigitIntoAnEmptyField", false, "", u"7"_s, u"7"_s, 0},
                    TypingCase{"SecondPointBeeps", false, "1.5", u"."_s, u"1.5"_s, 1},
                    TypingCase{"LetterBeeps", false, "12", u"a"_s, u"12"_s, 1},
                    TypingCase{"MinusBeeps", false, "12", u"-"_s, u"12"_s, 1},
                    TypingCase{"CyrillicLetterBeeps", false, "7", u"ж"_s, u"7"_s, 1},
                    TypingCase{"EmptyFieldGetsZeroFirst", false, "", u"."_s, u"0."_s, 0},
                    TypingCase{"TextModeTakesEverything", true, "", u"Наем, 1.5 - ок"_s,
                               u"Наем, 1.5 - ок"_s, 0},
                    TypingCase{"TextModeRefusesWhatTheFileCannotHold", true, "ab", u"中c"_s,
                               u"abc"_s, 1}),
    [](const testing::TestParamInfo<TypingCase>& p) { return p.param.name; });

TEST(NumericEdit, EmptiedFieldShowsASelectedZeroThatTheNextDigitReplaces) {
  CNumericEdit edit;
  edit.setText(u"12"_s);
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), u"0"_s);
  // The selection is what makes the next digit replace the zero; otherwise "7" would join it as
  // "07" or "70".
  EXPECT_EQ(edit.selectedText(), u"0"_s);
  Type(edit, u"7"_s);
  EXPECT_EQ(edit.text(), u"7"_s);
}

TEST(NumericEdit, TextModeKeepsAnEmptyField) {
  CNumericEdit edit;
  edit.SetTextMode(true);
  edit.setText(u"x"_s);
  edit.clear();
  // QString treats a null and an empty string as equal, so either one passes.
  EXPECT_EQ(edit.text(), QString());
}

TEST(NumericEdit, ChangedComesOncePerChangeAfterTheZeroFilling) {
  CNumericEdit edit;
  edit.setText(u"5"_s);
  QStringList seen;
  // Connected after setText, so the "5" is not recorded. The handler notes the text at the moment
  // of the signal: one sent before the zero was filled in would make the list "", "0".
  QObject::connect(&edit, &CNumericEdit::Changed, [&] { seen << edit.text(); });
  edit.clear();
  EXPECT_EQ(seen, QStringList{u"0"_s});
}

TEST(NumericEdit, PastedTextIsFiltered) {
  CNumericEdit numeric;
  QSignalSpy numericBeeps(&numeric, &CNumericEdit::Refused);
  numeric.insert(u"1,25 лв.3"_s);
  // The comma becomes the point, so the later point is a second one and is dropped along with the
  // space and the two letters; the digit 3 stays. However many characters go, one insertion sends
  // one Refused.
  EXPECT_EQ(numeric.text(), u"1.253"_s);
  EXPECT_EQ(numericBeeps.count(), 1);

  CNumericEdit text;
  text.SetTextMode(true);
  QSignalSpy textBeeps(&text, &CNumericEdit::Refused);
  text.insert(u"Храна 😀 €"_s);
  // Only the emoji is dropped; the spaces on either side of it stay, hence two in a row.
  EXPECT_EQ(text.text(), u"Храна  €"_s);
  EXPECT_EQ(textBeeps.count(), 1);
}

TEST(NumericEdit, TheProgramsOwnTextIsNotFiltered) {
  CNumericEdit edit;
  QSignalSpy refused(&edit, &CNumericEdit::Refused);
  edit.setText(u"-12.50 "_s);
  EXPECT_EQ(edit.text(), u"-12.50 "_s);
  EXPECT_EQ(refused.count(), 0);
}

TEST(NumericEdit, FocusSelectsAllAndTellsTheControlId) {
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* edit = new CNumericEdit(&window);
  // Entered carries the object name read as a number.
  edit->setObjectName(u"1004"_s);
  // There is no layout, so both children start at the window's corner; the move keeps them from
  // overlapping.
  edit->move(0, 40);
  edit->setText(u"12.5"_s);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The focus must be elsewhere, or the click below would not be the one that brings it.
  other->setFocus();
  QSignalSpy entered(edit, &CNumericEdit::Entered);
  // A click into the field without the focus selects everything rather than placing the cursor.
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.at(0).at(0).toInt(), 1004);
  EXPECT_EQ(edit->selectedText(), u"12.5"_s);
  // A second click in the focused field behaves normally.
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
  EXPECT_EQ(edit->selectedText(), QString());
}

TEST(NumericEdit, BlueTextAndWhiteOnlyWhileEditable) {
  CNumericEdit edit;
  EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
  edit.setReadOnly(true);
  EXPECT_NE(edit.palette().color(QPalette::Base), QColor(Qt::white));
  edit.setReadOnly(false);
  edit.setEnabled(false);
  // A disabled widget is painted from the Disabled colour group, so that group is read by name.
  EXPECT_NE(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
}

TEST(NumericEdit, KeepsItsColoursUnderTheFormColours) {
  QWidget form;
  auto* edit = new CNumericEdit(&form);
  // Called when the field is already a child of the form, so colours handed down from the form
  // would reach it.
  ApplyFormColours(form);
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST(NumericEdit, ReadOnlyFieldRefusesNothingAndChangesNothing) {
  CNumericEdit edit;
  edit.setText(u"3"_s);
  edit.setReadOnly(true);
  QSignalSpy refused(&edit, &CNumericEdit::Refused);
  // One character the field would normally take and one it would refuse: neither has an effect or
  // sends a signal.
  Type(edit, u"4a"_s);
  EXPECT_EQ(edit.text(), u"3"_s);
  EXPECT_EQ(refused.count(), 0);
}

}  // namespace
}  // namespace taliro
