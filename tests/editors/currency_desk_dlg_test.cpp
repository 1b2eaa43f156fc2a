/*
 * Drives the currency desk and its name dialog as a user would, with clicks and key events, over a
 * document where USD (1) has a record and EUR (2) has none. A click runs its handler to the end,
 * so the nested dialogs and messages it will bring must be scripted before it. The tests then
 * compare the rows shown with what the document holds. The settings store and the sort state
 * belong to the fixture, so they outlast a single desk window.
 */
#include "editors/ui/currency_desk_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editors/core/currency_desk.h"
#include "editors/ui/currency_desk_model.h"
#include "editors/ui/new_currency_dlg.h"
#include "lists/sort_click_state.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "model/value_unit.h"
#include "support/scripted_prompter.h"
#include "support/ui/scripted_dialog_runner.h"
#include "widgets/dialog_kit.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

using namespace Qt::StringLiterals;
namespace ids = currency_desk_ids;
namespace name_ids = new_currency_ids;

// Key presses carrying the characters, as a keyboard layout sends them.
void Type(QWidget& w, const QString& text) {
  // The key code stays unknown; a line edit inserts the text of the event, so Cyrillic letters go
  // in like Latin ones. sendEvent() delivers at once and straight to the widget, so the field
  // needs no focus and has its text on return.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&w, &press);
  }
}

QPushButton* Button(const QWidget& w, const char* id) {
  // Gives null for an id that no button has, and the callers use the result without a check.
  return w.findChild<QPushButton*>(QString::fromLatin1(id));
}

// The name dialog's user: types the text into an emptied field and saves.
ScriptedDialogRunner::Action TypeName(QString text) {
  // The text is captured by value because the action runs later, when the dialog has opened and
  // the argument is gone.
  return [text](QDialog& d) {
    auto* field = d.findChild<QLineEdit*>(QString::fromLatin1(name_ids::kName));
    // Needed for a rename, where the field starts with the current code and the typed text would
    // be added to it.
    field->clear();
    Type(*field, text);
    // click() does nothing on a disabled button, so the text has to be one that enables saving.
    Button(d, name_ids::kSave)->click();
  };
}

class CurrencyDeskDlgTest : public testing::Test {
 protected:
  CurrencyDeskDlgTest() : clock_(DateTime::FromCivil(2024, 5, 1)), doc_(clock_) {
    doc_.AddCurrency("USD");  // 1, in use
    doc_.AddCurrency("EUR");  // 2
    // A paid income of 100 USD worth 195 BGL: the source of the balance 100.00 and the rate 1.95
    // seen in the tests, and the reason USD can't be deleted.
    doc_.AddOperation(DateTime::FromCivil(2024, 4, 2), "x", 1, 0, 100, 1, 195, "", 1, 0);
  }
  // Checked here for every test of the fixture, after the test body and its desk window are gone.
  ~CurrencyDeskDlgTest() override {
    prompter_.VerifyDone();
    dialogs_.VerifyDone();
  }

  std::unique_ptr<CCurrencyDeskDlg> Open() {
    return std::make_unique<CCurrencyDeskDlg>(doc_, prompter_, store_, dialogs_, sortClicks_,
                                              nullptr);
  }
  static std::vector<std::string> Codes(const CCurrencyDeskDlg& desk) {
    std::vector<std::string> codes;
    for (int r = 0; r < desk.Model().rowCount(); ++r)
      codes.push_back(desk.Model().CellText(r, kDeskColCode));
    return codes;
  }
  static void Select(CCurrencyDeskDlg& desk, const std::string& code) {
    // Looks the row up by its code because sorting and new currencies move rows about. A code that
    // isn't listed leaves the selection as it was.
    for (int r = 0; r < desk.Model().rowCount(); ++r)
      if (desk.Model().CellText(r, kDeskColCode) == code) desk.List().selectRow(r);
  }
  void ExpectStop(const char* text, const char* caption) {
    prompter_.ExpectMessage(text, caption, MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  }
  void ExpectDeleteQuestion(MsgResult answer) {
    prompter_.ExpectMessage("Сигурни ли сте, че желаете да премахнете тази валута?", "Потвърдете!",
                            MsgButtons::YesNo, MsgIcon::Question, answer);
  }

  MemorySettingsStore store_;
  FixedClock clock_;
  CTaliroDoc doc_;
  ScriptedPrompter prompter_;
  ScriptedDialogRunner dialogs_;
  SortClickState sortClicks_;
};

TEST_F(CurrencyDeskDlgTest, OpensWithTheCoreRowsAndNoSelection) {
  auto desk = Open();
  EXPECT_EQ(desk->windowTitle(), u"валутна каса"_s);
  const std::vector<CurrencyDeskRow> expected = SortedDeskRows(doc_);
  // Has to stop the test on a difference, since the loop below uses the same row number for both
  // lists.
  ASSERT_EQ(desk->Model().rowCount(), static_cast<int>(expected.size()));
  for (int r = 0; r < desk->Model().rowCount(); ++r)
    EXPECT_EQ(desk->Model().Row(r).texts, expected[static_cast<size_t>(r)].texts) << r;
  EXPECT_TRUE(desk->List().isColumnHidden(kDeskColId));
  EXPECT_EQ(desk->Model().headerData(kDeskColAverageValue, Qt::Horizontal, Qt::DisplayRole),
            u"ср. стойност в BGL"_s);
  // Rename and delete need a row, so both stay off until one is selected.
  EXPECT_FALSE(Button(*desk, ids::kRename)->isEnabled());
  EXPECT_FALSE(Button(*desk, ids::kDelete)->isEnabled());
  desk->List().selectRow(1);
  EXPECT_TRUE(Button(*desk, ids::kRename)->isEnabled());
  EXPECT_TRUE(Button(*desk, ids::kDelete)->isEnabled());
}

TEST_F(CurrencyDeskDlgTest, NewCurrencyGoesToTheTopWithZerosAndBglIsRefused) {
  auto desk = Open();
  // The name typed in small letters is refused too, because the field turns it into BGL before the
  // check.
  dialogs_.Expect(name_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"Нова валута"_s);
    TypeName(u"bgl"_s)(d);
  });
  ExpectStop(
      "Не можете да създавате валута с това име!\nТова означение е основно за програмата,\nи по "
      "тази причина се създава автоматично.",
      "Грешка");
  Button(*desk, ids::kNew)->click();
  dialogs_.Expect(name_ids::kDialog, TypeName(u"usd"_s));
  ExpectStop("Тази валута вече съществува в този документ!", "Грешка");
  Button(*desk, ids::kNew)->click();
  // Closing the name dialog without saving brings no message and creates nothing, so the two
  // currencies of the fixture are still the only ones.
  dialogs_.ExpectAndClose(name_ids::kDialog);
  Button(*desk, ids::kNew)->click();
  EXPECT_EQ(doc_.Currencies().size(), 2u);

  dialogs_.Expect(name_ids::kDialog, TypeName(u"чфр"_s));
  Button(*desk, ids::kNew)->click();
  ASSERT_EQ(doc_.Currencies().size(), 3u);
  EXPECT_EQ(doc_.Currencies().back().name, Cp("ЧФР"));
  // The new row shows plain "0" and not the "0.00" of a row counted from records.
  EXPECT_EQ(desk->Model().Row(0).texts, (std::array<std::string, kDeskColumnCount>{
                                            "3", Cp("ЧФР"), "0", "0", "n/a", "0", "0", "0"}));
  // The new currency stays at the top although sorting would put Cyrillic codes last; the rows
  // below keep their order.
  EXPECT_EQ(Codes(*desk), (std::vector<std::string>{Cp("ЧФР"), "BGL", "EUR", "USD"}));
}

// "нова валута" offers EUR while the document has none, and creates it only when saved.
TEST_F(CurrencyDeskDlgTest, NewOffersTheEuroFirstWhileTheDocumentHasNone) {
  const auto field = [](QDialog& d) {
    return d.findChild<QLineEdit*>(QString::fromLatin1(name_ids::kName));
  };
  {
    auto desk = Open();  // EUR is there: nothing offered
    dialogs_.Expect(name_ids::kDialog, [&field](QDialog& d) {
      EXPECT_EQ(field(d)->text(), QString());
      d.reject();
    });
    Button(*desk, ids::kNew)->click();
  }
  // Removes EUR directly in the document, with no desk open. The call returns a refusal, so an
  // empty result means that it was deleted.
  ASSERT_FALSE(DeleteDeskCurrency(doc_, 2, "EUR"));
  auto desk = Open();
  dialogs_.Expect(name_ids::kDialog, [&field](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"Нова валута"_s);
    EXPECT_EQ(field(d)->text(), u"EUR"_s);
    EXPECT_EQ(field(d)->selectedText(), u"EUR"_s);  // typing replaces it
    d.reject();
  });
  Button(*desk, ids::kNew)->click();
  // -1 is the answer for a code the document lacks: turning the offer down has created nothing.
  EXPECT_EQ(doc_.GetCurrencyId("EUR"), -1);
  // The offered text is enough for saving; the user doesn't have to touch the field.
  dialogs_.Expect(name_ids::kDialog, [](QDialog& d) { Button(d, name_ids::kSave)->click(); });
  Button(*desk, ids::kNew)->click();
  EXPECT_GT(doc_.GetCurrencyId("EUR"), 0);
}

// In euro the average values are converted, BGL's too, and the header says so; the balances
// and the rates stay as they are.
TEST_F(CurrencyDeskDlgTest, TheAverageValuesInEuro) {
  // 391.17 BGL is chosen because it gives a round 200.00 in euro.
  doc_.AddOperation(DateTime::FromCivil(2024, 4, 3), "y", 1, 0, 391.17, 0, 391.17, "", 1, 0);
  Settings(store_).Set(kShowInEuroSetting, 1);
  auto desk = Open();
  EXPECT_EQ(desk->Model().headerData(kDeskColAverageValue, Qt::Horizontal, Qt::DisplayRole),
            u"ср. стойност в EUR"_s);
  Select(*desk, "USD");
  const int usd = desk->List().selectionModel()->selectedRows().front().row();
  EXPECT_EQ(desk->Model().CellText(usd, kDeskColAverageValue), "99.70");  // 195 / 1.95583
  // The rate is still 195 / 100 in BGL; dividing it by 1.95583 as well would give about 0.997.
  EXPECT_EQ(desk->Model().CellText(usd, kDeskColAverageRate), "1.950000");
  Select(*desk, "BGL");
  const int bgl = desk->List().selectionModel()->selectedRows().front().row();
  EXPECT_EQ(desk->Model().CellText(bgl, kDeskColBalance), "391.17");
  EXPECT_EQ(desk->Model().CellText(bgl, kDeskColAverageValue), "200.00");  // 391.17 / 1.95583
}

TEST_F(CurrencyDeskDlgTest, RenameRefusesBglBeforeAskingAndShowsTheNewCodeInPlace) {
  auto desk = Open();
  Select(*desk, "BGL");
  // No name dialog is scripted for BGL: the refusal has to come before one opens.
  ExpectStop(
      "Не можете да променяте наименованието на тази валута.\nТя е основната за програмата,\nи по "
      "тази причина се създава автоматично.",
      "Грешка");
  Button(*desk, ids::kRename)->click();

  Select(*desk, "EUR");
  dialogs_.Expect(name_ids::kDialog, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"Промяна"_s);
    EXPECT_EQ(d.findChild<QLineEdit*>(QString::fromLatin1(name_ids::kName))->text(), u"EUR"_s);
    TypeName(u"USD"_s)(d);
  });
  ExpectStop("Тази валута вече съществува в този документ!", "Грешка");
  Button(*desk, ids::kRename)->click();
  // As a new name for another currency BGL counts as taken, and gets a different message from the
  // one for creating it.
  dialogs_.Expect(name_ids::kDialog, TypeName(u"BGL"_s));
  ExpectStop("Тази валута вече съществува в този документ!", "Грешка");
  Button(*desk, ids::kRename)->click();
  EXPECT_EQ(doc_.GetCurrencyName(2), "EUR");

  dialogs_.Expect(name_ids::kDialog, TypeName(u"ZAR"_s));
  Button(*desk, ids::kRename)->click();
  EXPECT_EQ(doc_.GetCurrencyName(2), "ZAR");
  // ZAR stands where EUR was, between BGL and USD. Sorted anew, it would be last.
  EXPECT_EQ(Codes(*desk), (std::vector<std::string>{"BGL", "ZAR", "USD"}));
}

TEST_F(CurrencyDeskDlgTest, DeleteAsksFirstThenRefusesBglAndCurrenciesInUse) {
  auto desk = Open();
  Select(*desk, "BGL");
  // Even for BGL the question comes first, and the refusal follows only after a "yes".
  ExpectDeleteQuestion(MsgResult::Yes);
  ExpectStop("Не можете да изтриете тази валута.\nТя е основната валута в програмата.", "Отказ");
  Button(*desk, ids::kDelete)->click();

  Select(*desk, "USD");
  ExpectDeleteQuestion(MsgResult::Yes);
  ExpectStop(
      "Валутата не може да бъде изтрита.\nВероятната причина е наличието\nна записи асоциирани с "
      "нея.",
      "Отказ");
  Button(*desk, ids::kDelete)->click();

  Select(*desk, "EUR");
  // After a "no" the row is still there and still selected, so the next click can ask again
  // without another Select().
  ExpectDeleteQuestion(MsgResult::No);
  Button(*desk, ids::kDelete)->click();
  EXPECT_EQ(doc_.Currencies().size(), 2u);
  ExpectDeleteQuestion(MsgResult::Yes);
  Button(*desk, ids::kDelete)->click();
  EXPECT_EQ(doc_.FindCurrency(2), nullptr);
  EXPECT_EQ(Codes(*desk), (std::vector<std::string>{"BGL", "USD"}));
  // The selection went with the deleted row, which turns both buttons off again.
  EXPECT_FALSE(Button(*desk, ids::kDelete)->isEnabled());
  EXPECT_FALSE(Button(*desk, ids::kRename)->isEnabled());
}

TEST_F(CurrencyDeskDlgTest, HeaderClicksShareTheTypedListsState) {
  auto desk = Open();
  desk->List().OnHeaderClicked(kDeskColBalance);  // ascending: 0.00, 0.00, 100.00
  EXPECT_EQ(desk->Model().CellText(2, kDeskColCode), "USD");
  // A second click on the same column turns the order round, so USD with its 100.00 moves from the
  // last row to the first.
  desk->List().OnHeaderClicked(kDeskColBalance);
  EXPECT_EQ(desk->Model().CellText(0, kDeskColCode), "USD");
  // The desk writes the column and direction into the state it was given, so a list that shares it
  // sees them.
  EXPECT_EQ(sortClicks_.lastColumn, kDeskColBalance);
  EXPECT_FALSE(sortClicks_.ascending);
}

// Takes the place of the help viewer and keeps the topics it was asked for, so no window opens.
class RecordedTopics final : public HelpTopics {
 public:
  void ShowTopic(const std::string& topic) override { topics.push_back(topic); }
  std::vector<std::string> topics;
};

TEST_F(CurrencyDeskDlgTest, HelpTopicAndStoredPlacement) {
  RecordedTopics topics;
  SetDefaultHelpTopics(&topics);
  auto desk = Open();
  Button(*desk, ids::kHelp)->click();
  // The default outlives this test while the recorder is a local, so the pointer is cleared before
  // the recorder goes.
  SetDefaultHelpTopics(nullptr);
  EXPECT_EQ(topics.topics, std::vector<std::string>{"help.chm::/case_elem.htm"});

  desk->show();
  desk->resize(desk->width() + 50, desk->height() + 40);
  // The list grows both ways; the buttons keep their distance from the bottom (and "?" and
  // "&затвори" from the right edge).
  const QRect list = desk->List().geometry();
  // 8 pixels are left on both sides, 16 together.
  EXPECT_EQ(list.width(), desk->width() - 16);
  // bottom() is the last pixel row inside the list, so adding 9 leaves 8 free rows above the
  // button.
  EXPECT_EQ(list.bottom() + 9, Button(*desk, ids::kNew)->geometry().top());
  EXPECT_EQ(Button(*desk, ids::kNew)->geometry().left(), 8);
  // right() is also the last pixel inside: in a window 400 wide it is 391, which leaves 392 to
  // 399, again 8 pixels.
  EXPECT_EQ(Button(*desk, ids::kClose)->geometry().right(), desk->width() - 9);
  // Hiding the window is what stores its placement, so the store is read after this.
  desk->hide();
  EXPECT_FALSE(store_.GetString("WindowPositions", "ID=0x00000095", "").empty());
}

TEST(NewCurrencyDlgTest, CapitalsAndTheSaveButton) {
  // An empty name means that nothing is offered, so the dialog starts with saving turned off.
  CNewCurrencyDlg dlg(std::string(), nullptr);
  auto* field = dlg.findChild<QLineEdit*>(QString::fromLatin1(name_ids::kName));
  QPushButton* save = Button(dlg, name_ids::kSave);
  EXPECT_FALSE(save->isEnabled());
  // Latin and Cyrillic letters become capitals, while the digit and the micro sign stay as typed.
  Type(*field, u"eур1µ"_s);
  EXPECT_EQ(field->text(), u"EУР1µ"_s);
  EXPECT_TRUE(save->isEnabled());
  field->selectAll();
  // Emptied by a key and not with clear(), so that the button is seen to follow the user's own
  // editing.
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_FALSE(save->isEnabled());
  Type(*field, u"abc"_s);
  save->click();
  // The dialog was never run with exec(); saving sets the result all the same.
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Name(), "ABC");
}

}  // namespace
}  // namespace taliro
