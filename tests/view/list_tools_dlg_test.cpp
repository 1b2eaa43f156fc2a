// The search, amount-filter and password dialogs on their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "model/cp1251.h"
#include "support/scripted_prompter.h"
#include "view/ui/amount_filter_dlg.h"
#include "view/ui/password_dlg.h"
#include "view/ui/search_dlg.h"

namespace taliro {
namespace {

using namespace Qt::StringLiterals;

// Callers use the returned pointer at once, so the id and the widget type must both match a child
// of the dialog. The id in the message tells which one did not.
template <typename W>
W* Find(const QWidget& w, const char* id) {
  W* found = w.findChild<W*>(QString::fromLatin1(id));
  EXPECT_NE(found, nullptr) << id;
  return found;
}

// Sends key presses instead of calling setText, so the text passes through the widget's own key
// handling as typing does. The character travels in the event's text, hence Key_unknown. sendEvent
// delivers directly, so no event loop has to run.
void Type(QWidget& w, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&w, &press);
  }
}

// Each message a dialog will show is scripted beforehand, together with the answer. The check in
// the destructor catches a message that was expected but did not come. Dialogs are local to the
// test body, so they are gone before the prompter is.
class ListToolsDlgTest : public testing::Test {
 protected:
  ~ListToolsDlgTest() override { prompter_.VerifyDone(); }
  ScriptedPrompter prompter_;
};

namespace sid = search_ids;

// The query is handed over in CP1251 and shown as Unicode. Just the query and the case option are
// carried over; mode, phrase and fields start from fixed defaults.
TEST_F(ListToolsDlgTest, SearchOpensWithTheLastQueryAndCaseAndDefaultsElse) {
  CSearchDlg dlg({Cp("хляб"), true}, prompter_, nullptr);
  EXPECT_EQ(dlg.windowTitle(), u"Търсене"_s);
  EXPECT_EQ(Find<QLineEdit>(dlg, sid::kQuery)->text(), u"хляб"_s);
  EXPECT_TRUE(Find<QCheckBox>(dlg, sid::kCaseSensitive)->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(dlg, sid::kAnd)->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(dlg, sid::kPhrase)->isChecked());
  for (const char* id : {sid::kDescription, sid::kCurrency, sid::kNotes, sid::kShowOnly})
    EXPECT_TRUE(Find<QCheckBox>(dlg, id)->isChecked()) << id;
  EXPECT_TRUE(Find<QPushButton>(dlg, sid::kSearch)->isEnabled());
  EXPECT_FALSE(Find<QRadioButton>(dlg, sid::kOr)->toolTip().isEmpty());
}

TEST_F(ListToolsDlgTest, SearchButtonNeedsAQueryAndBlanksAreOne) {
  CSearchDlg dlg({}, prompter_, nullptr);
  auto* search = Find<QPushButton>(dlg, sid::kSearch);
  EXPECT_FALSE(search->isEnabled());
  Type(*Find<QLineEdit>(dlg, sid::kQuery), u"  "_s);
  EXPECT_TRUE(search->isEnabled());
}

// The two directions differ. Choosing OR while the phrase is on asks a question; ticking the
// phrase while OR is on is refused outright.
TEST_F(ListToolsDlgTest, OrAndThePhraseExcludeEachOtherBothWays) {
  CSearchDlg dlg({"x", false}, prompter_, nullptr);
  auto* phrase = Find<QCheckBox>(dlg, sid::kPhrase);
  auto* andMode = Find<QRadioButton>(dlg, sid::kAnd);
  auto* orMode = Find<QRadioButton>(dlg, sid::kOr);
  const char* question =
      "В режим на търсене OR, опцията \"търси същата фраза\" е неприложима. Желаете ли да бъде "
      "деактивирана?";

  phrase->click();
  ASSERT_TRUE(phrase->isChecked());
  // Scripted before the click, because the click itself brings up the message. Answering No has to
  // put the choice back on AND with the phrase still ticked.
  prompter_.ExpectMessage(question, "Изберете", MsgButtons::YesNo, MsgIcon::Question,
                          MsgResult::No);
  orMode->click();
  EXPECT_TRUE(andMode->isChecked());
  EXPECT_TRUE(phrase->isChecked());

  prompter_.ExpectMessage(question, "Изберете", MsgButtons::YesNo, MsgIcon::Question,
                          MsgResult::Yes);
  orMode->click();
  EXPECT_TRUE(orMode->isChecked());
  EXPECT_FALSE(phrase->isChecked());

  prompter_.ExpectMessage("Съчетанието на тази опция с операция OR е несъвместимо!",
                          "Невалиден избор", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  phrase->click();
  EXPECT_FALSE(phrase->isChecked());
  EXPECT_TRUE(orMode->isChecked());
}

TEST_F(ListToolsDlgTest, SearchNeedsAFieldAndStaysOpenWithoutOne) {
  CSearchDlg dlg({"x", false}, prompter_, nullptr);
  // All three fields are ticked when the dialog opens, so one click on each clears them.
  for (const char* id : {sid::kDescription, sid::kCurrency, sid::kNotes})
    Find<QCheckBox>(dlg, id)->click();
  prompter_.ExpectMessage(
      "Задължително е да изберете търсене в поне едно от трите възможни полета!", "Липсва избор",
      MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  Find<QPushButton>(dlg, sid::kSearch)->click();
  // Rejected is also the result a QDialog starts with, so this shows that the search was not
  // accepted. The dialog is then used further.
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  Find<QCheckBox>(dlg, sid::kNotes)->click();
  Find<QRadioButton>(dlg, sid::kNot)->click();
  Find<QPushButton>(dlg, sid::kSearch)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Options().mode, SearchMode::Not);
  EXPECT_TRUE(dlg.Options().inNotes);
  EXPECT_FALSE(dlg.Options().inDescription);
}

namespace aid = amount_filter_ids;

// A refused entry keeps the dialog and its text as they were, so the user can correct it.
TEST_F(ListToolsDlgTest, AmountFilterOpensAtZeroAndRefusesWhatIsNotANumber) {
  CAmountFilterDlg dlg(prompter_, nullptr);
  EXPECT_EQ(dlg.windowTitle(), u"филтриране по сума"_s);
  auto* amount = Find<QLineEdit>(dlg, aid::kAmount);
  auto* tolerance = Find<QLineEdit>(dlg, aid::kTolerance);
  EXPECT_EQ(amount->text(), u"0"_s);
  EXPECT_EQ(tolerance->text(), u"0"_s);
  EXPECT_FALSE(Find<QCheckBox>(dlg, aid::kWithBGL)->isChecked());

  tolerance->setText(u"."_s);  // what only a paste could leave
  prompter_.ExpectMessage("Моля, въведете число.", "", MsgButtons::Ok, MsgIcon::Exclamation,
                          MsgResult::Ok);
  Find<QPushButton>(dlg, aid::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(tolerance->text(), u"."_s);

  amount->setText(u"100"_s);
  tolerance->setText(u"2.5"_s);
  Find<QCheckBox>(dlg, aid::kWithBGL)->click();
  Find<QPushButton>(dlg, aid::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // 100 and 2.5 are exact in binary, so plain equality is enough.
  EXPECT_EQ(dlg.Filter().amount, 100.0);
  EXPECT_EQ(dlg.Filter().tolerance, 2.5);
  EXPECT_TRUE(dlg.Filter().withBGL);
}

namespace pid = password_ids;

// The passwords differ just in the case of the first letter, so the comparison must be
// case-sensitive.
TEST_F(ListToolsDlgTest, PasswordSetModeComparesTheTwoFields) {
  CPasswordDlg dlg(PasswordMode::Set, prompter_, nullptr);
  EXPECT_EQ(dlg.windowTitle(), u"Заключване"_s);
  auto* first = Find<QLineEdit>(dlg, pid::kPassword);
  auto* second = Find<QLineEdit>(dlg, pid::kRepeat);
  EXPECT_EQ(first->echoMode(), QLineEdit::Password);
  EXPECT_EQ(second->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(second->isEnabled());
  Type(*first, u"Тайна"_s);
  Type(*second, u"тайна"_s);
  prompter_.ExpectMessage("Двете пароли не съвпадат", "Грешка", MsgButtons::Ok, MsgIcon::Stop,
                          MsgResult::Ok);
  Find<QPushButton>(dlg, pid::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(second->text(), u"тайна"_s);  // open with its contents

  // Only the second field is retyped: the first must still hold its text after the refusal.
  second->clear();
  Type(*second, u"Тайна"_s);
  Find<QPushButton>(dlg, pid::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // On acceptance both fields are emptied and the dialog holds the password itself, in CP1251,
  // until TakePassword hands it over.
  EXPECT_TRUE(first->text().isEmpty());
  EXPECT_TRUE(second->text().isEmpty());
  EXPECT_EQ(dlg.TakePassword(), Cp("Тайна"));
  EXPECT_EQ(dlg.TakePassword(), "");  // handed over once
}

// Two empty fields are equal, so they pass the comparison and no message is scripted.
TEST_F(ListToolsDlgTest, PasswordSetModeAcceptsAnEmptyPassword) {
  CPasswordDlg dlg(PasswordMode::Set, prompter_, nullptr);
  Find<QPushButton>(dlg, pid::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.TakePassword(), "");
}

// The repeat field is disabled and stays empty, so accepting "x1" shows that this mode does not
// compare the two.
TEST_F(ListToolsDlgTest, PasswordEnterModeAsksOnce) {
  CPasswordDlg dlg(PasswordMode::Enter, prompter_, nullptr);
  EXPECT_EQ(dlg.windowTitle(), u"Отключване"_s);
  EXPECT_FALSE(Find<QLineEdit>(dlg, pid::kRepeat)->isEnabled());
  Type(*Find<QLineEdit>(dlg, pid::kPassword), u"x1"_s);
  Find<QPushButton>(dlg, pid::kOk)->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.TakePassword(), "x1");
}

}  // namespace
}  // namespace taliro
