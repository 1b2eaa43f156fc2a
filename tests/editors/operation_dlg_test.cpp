/*
 * Drives the operation editor from entry to storage: the amount, currency, rate and value fields
 * feed the add/change button, which turns them into a row of the payment list, and the document
 * changes only when the operation is saved. One fixture works on a dialog that isn't shown and
 * sends it events by hand; the other shows the window, because focus, the mouse and the drop-down
 * list need an active one. Expected messages and nested dialogs are scripted before the click that
 * brings them. The settings store sets the rate proposals and the use of the euro.
 */
#include "editors/ui/operation_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "editors/core/euro_entry.h"
#include "editors/core/operation_save.h"
#include "editors/core/rate_suggestion.h"
#include "editors/ui/category_chooser_dlg.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"
#include "support/ui/scripted_dialog_runner.h"
#include "widgets/numeric_edit.h"

namespace taliro {
namespace {

using namespace Qt::StringLiterals;

class OperationDlgTest : public testing::Test {
 protected:
  // The time of day is set so that a saved operation can be seen to keep it. The category and USD
  // both get id 1, which the tests use as plain numbers.
  OperationDlgTest() : clock(DateTime::FromCivil(2024, 6, 15, 10, 30, 0)), doc(clock) {
    doc.AddCategory(Cp("Жилище"), 0);
    doc.AddCurrency("USD");
  }

  // The defaults give a new operation in category 1. An existing one is opened by its master id
  // and the id of one of its records; category 0 means none chosen.
  std::unique_ptr<COperationDlg> Open(int32_t master = 0, int32_t id = 0, int32_t category = 1) {
    return std::make_unique<COperationDlg>(doc, prompter, store, dialogs, master, id, category,
                                           nullptr);
  }
  template <typename T = QWidget>
  static T* Find(QDialog& d, const char* id) {
    T* w = d.findChild<T*>(QString::fromLatin1(id));
    // An ASSERT can't be used in a function that returns a value, so a wrong id is reported here
    // and the test goes on with a null pointer.
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  static CNumericEdit* Field(QDialog& d, const char* id) { return Find<CNumericEdit>(d, id); }
  static void Click(QDialog& d, const char* id) { Find<QPushButton>(d, id)->click(); }
  // Enters the field as the user would (focus) and types the text over the selection.
  static void Type(QDialog& d, const char* id, const QString& text) {
    CNumericEdit* f = Field(d, id);
    // The window isn't shown in these tests, so real focus doesn't come; the event tells the field
    // that the user has entered it.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f, &in);
    f->selectAll();
    QTest::keyClicks(f, text);
  }
  static void PickCurrency(QDialog& d, const QString& code) {
    auto* combo = Find<QComboBox>(d, operation_editor_ids::kCurrency);
    combo->setCurrentIndex(combo->findText(code));
    // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so it is
    // sent by hand to set off what follows a choice.
    emit combo->activated(combo->currentIndex());
  }
  // Reads the cells of a row from left to right: record id, amount, currency, value in BGL, rate,
  // and the rest. The row must exist.
  static QStringList Row(QDialog& d, int row) {
    auto* list = Find<QTableWidget>(d, operation_editor_ids::kPayments);
    QStringList cells;
    for (int c = 0; c < list->columnCount(); ++c) cells << list->item(row, c)->text();
    return cells;
  }
  void ExpectStop(const char* text) {
    // For the messages with this caption about something left out; others spell out their caption
    // in the test.
    prompter.ExpectMessage(text, "Липсват данни", MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  }

  MemorySettingsStore store;
  // Declared before doc, which is built from it.
  FixedClock clock;
  CTaliroDoc doc;
  ScriptedPrompter prompter;
  ScriptedDialogRunner dialogs;
};

TEST_F(OperationDlgTest, BaseCurrencyPaymentFollowsTheAmountAndIsSavedAlone) {
  auto dlg = Open();
  EXPECT_EQ(dlg->windowTitle(), u"нова операция"_s);
  // A payment in BGL is its own value, so the rate is 1 and can't be typed.
  EXPECT_TRUE(Field(*dlg, operation_editor_ids::kRate)->isReadOnly());
  Field(*dlg, operation_editor_ids::kDescription)->setText(u"Наем"_s);
  Type(*dlg, operation_editor_ids::kAmount, u"12.5"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.000000"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"12.50"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  // The first cell is empty because a payment gets its record id only when the operation is
  // stored.
  EXPECT_EQ(Row(*dlg, 0),
            (QStringList{u""_s, u"12.50"_s, u"BGL"_s, u"12.50"_s, u"1.000000"_s, u"ДА"_s, u"1"_s}));
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kAmount)->text(), u"0"_s);  // cleared
  // The total ends in a space, which belongs to the expected text.
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kTotal)->text(), u"12.50 "_s);
  Find<QRadioButton>(*dlg, operation_editor_ids::kExpense)->setChecked(true);
  Click(*dlg, operation_editor_ids::kOk);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  ASSERT_EQ(doc.GetOperationCount(), 1);
  const Operation op = doc.Operations()[0];
  EXPECT_EQ(op.descr, Cp("Наем"));
  EXPECT_EQ(op.sum, 12.5);
  EXPECT_EQ(op.type, kExpense);
  EXPECT_EQ(op.masterOpId, 0);
  EXPECT_EQ(op.date.Value(), clock.Now().Value());  // the time of day kept
  // The setting holds 1 for an expense; a new operation starts with the type kept here.
  EXPECT_EQ(Settings(store).Get(kLastOpTypeSetting), 1);
  // A rate is remembered for foreign currencies; BGL leaves no entry.
  EXPECT_FALSE(store.Has("Settings", "LastFixingBGL"));
}

TEST_F(OperationDlgTest, ForeignPaymentArithmeticAndTheLastRate) {
  auto dlg = Open();
  PickCurrency(*dlg, u"USD"_s);
  EXPECT_FALSE(Field(*dlg, operation_editor_ids::kRate)->isReadOnly());
  Type(*dlg, operation_editor_ids::kAmount, u"100"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.000000"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"100.00"_s);
  // The comma is taken as a decimal sign, and the value follows: 100 * 1.95583 = 195.58.
  Type(*dlg, operation_editor_ids::kRate, u"1,95583"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"195.58"_s);
  // A typed value works backwards and changes the rate, not the amount: 200 / 100 = 2.
  Type(*dlg, operation_editor_ids::kValue, u"200"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"2.000000"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  EXPECT_EQ(Row(*dlg, 0)[kPayColRate], u"2.000000"_s);
  // The last rate is stored when the payment is added to the list, before the operation is saved.
  EXPECT_EQ(store.GetString("Settings", "LastFixingUSD", ""), "2.000000");
}

// The euro is entered at its fixed rate without the rate suggestion's question (mode 1 with a
// last rate would ask), a typed rate stays through later amounts, and a stored payment keeps
// the rate it was saved with.
TEST_F(OperationDlgTest, TheEuroTakesTheFixedRateWithoutAQuestionAndKeepsATypedOne) {
  doc.AddCurrency("EUR");
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  Settings(store).SetLastFixing(doc.GetCurrencyName(2), 1.8);
  // 10 EUR worth 20 BGL: a stored payment at rate 2, neither the fixed rate nor the last one, so
  // that the end of the test can tell them apart.
  doc.AddOperation(clock.Now(), Cp("Стара"), 2, 1, 10, 2, 20, "", 1, 0);
  auto dlg = Open();
  Type(*dlg, operation_editor_ids::kAmount, u"100"_s);
  PickCurrency(*dlg, u"EUR"_s);
  // No question is scripted, so the fixed rate has to come in without one.
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.95583"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"195.58"_s);
  Type(*dlg, operation_editor_ids::kAmount, u"50"_s);
  // Typing an amount writes the rate again with six decimals; 50 * 1.95583 = 97.79.
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.955830"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"97.79"_s);
  // The typed rate must survive the next amount: 60 * 1.9 = 114, where the fixed rate would give
  // 117.35.
  Type(*dlg, operation_editor_ids::kRate, u"1.9"_s);
  Type(*dlg, operation_editor_ids::kAmount, u"60"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.900000"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"114.00"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  EXPECT_EQ(Row(*dlg, 0)[kPayColRate], u"1.900000"_s);
  // A row added but not yet stored comes back with the rate it was added with.
  Find<QTableWidget>(*dlg, operation_editor_ids::kPayments)->selectRow(0);
  Click(*dlg, operation_editor_ids::kEdit);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.9"_s);

  auto stored = Open(0, 1, 0);
  // No row is selected first: the record the dialog was opened with already is.
  Click(*stored, operation_editor_ids::kEdit);
  EXPECT_EQ(Field(*stored, operation_editor_ids::kRate)->text(), u"2"_s);
  // 20 * 2 = 40, at the rate of the stored payment and not at 1.95583.
  Type(*stored, operation_editor_ids::kAmount, u"20"_s);
  EXPECT_EQ(Field(*stored, operation_editor_ids::kValue)->text(), u"40.00"_s);
}

// With new payments in euro a payment starts in EUR at the fixed rate, also after each add and
// in an existing operation; the total is in euro; the document gains the euro only when a
// payment in it is saved. Off, the editor is as it always was.
TEST_F(OperationDlgTest, NewPaymentsInEuroOnAndOff) {
  namespace ids = operation_editor_ids;
  Settings(store).Set(kNewPaymentsInEuroSetting, 1);
  auto* currency = static_cast<QComboBox*>(nullptr);
  // The cancelled run has to come first. The saved one leaves EUR in the document, and the check
  // that cancelling adds nothing would then fail.
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "cancelled");
    auto dlg = Open();
    currency = Find<QComboBox>(*dlg, ids::kCurrency);
    // EUR can be chosen although the document doesn't have it yet.
    EXPECT_EQ(currency->currentText(), u"EUR"_s);
    EXPECT_EQ(Field(*dlg, ids::kRate)->text(), u"1.95583"_s);
    EXPECT_FALSE(Field(*dlg, ids::kRate)->isReadOnly());
    EXPECT_EQ(Field(*dlg, ids::kTotal)->Caption(), u"ОБЩО EUR"_s);
    Field(*dlg, ids::kDescription)->setText(u"Заплата"_s);
    Type(*dlg, ids::kAmount, u"30"_s);
    // 30 * 1.95583 = 58.67.
    EXPECT_EQ(Field(*dlg, ids::kValue)->text(), u"58.67"_s);
    Click(*dlg, ids::kAddChange);
    EXPECT_EQ(Row(*dlg, 0), (QStringList{u""_s, u"30.00"_s, u"EUR"_s, u"58.67"_s, u"1.955830"_s,
                                         u"ДА"_s, u"1"_s}));
    EXPECT_EQ(currency->currentText(), u"EUR"_s);  // the next payment too
    EXPECT_EQ(Field(*dlg, ids::kRate)->text(), u"1.95583"_s);
    // Changes this payment alone to BGL, so that the total has to bring two currencies together.
    PickCurrency(*dlg, u"BGL"_s);
    Type(*dlg, ids::kAmount, u"19.56"_s);
    Click(*dlg, ids::kAddChange);
    EXPECT_EQ(Field(*dlg, ids::kTotal)->text(), u"40.00 "_s);  // 30 + 19.56 / 1.95583
    if (!save) {
      dlg->reject();
      EXPECT_EQ(doc.GetCurrencyId("EUR"), -1);
      continue;
    }
    Click(*dlg, ids::kOk);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(dlg->AddedEuro());
    const int32_t euro = doc.GetCurrencyId("EUR");
    ASSERT_GT(euro, 0);
    // The operation is stored as one record for each of its two payments.
    ASSERT_EQ(doc.GetOperationCount(), 2);
    EXPECT_EQ(doc.Operations()[0].currencyId, euro);
    EXPECT_EQ(doc.Operations()[0].sumBGL, 58.67);
    EXPECT_EQ(doc.Operations()[1].sumBGL, 19.56);
  }

  // An existing operation: its stored payments keep their rates, a new one starts in euro.
  auto existing = Open(doc.Operations()[0].masterOpId, doc.Operations()[0].id, 0);
  EXPECT_EQ(Find<QComboBox>(*existing, ids::kCurrency)->currentText(), u"EUR"_s);
  Type(*existing, ids::kAmount, u"10"_s);
  // 10 * 1.95583 = 19.56. This payment is in the fields but not in the list, so the total below
  // stays at 40.00.
  EXPECT_EQ(Field(*existing, ids::kValue)->text(), u"19.56"_s);
  EXPECT_EQ(Field(*existing, ids::kTotal)->text(), u"40.00 "_s);
  PickCurrency(*existing, u"USD"_s);
  // Leaving EUR drops the fixed rate: USD starts again at 1 and the value equals the amount. No
  // proposal mode is set, so nothing is asked.
  EXPECT_EQ(Field(*existing, ids::kRate)->text(), u"1"_s);
  EXPECT_EQ(Field(*existing, ids::kValue)->text(), u"10"_s);
  existing->reject();
  auto again = Open();
  Field(*again, ids::kDescription)->setText(u"Заплата"_s);
  Type(*again, ids::kAmount, u"1"_s);
  Click(*again, ids::kAddChange);
  Click(*again, ids::kOk);
  // The document has EUR from the earlier save, so this one adds no currency, though its payment
  // is in euro as well.
  EXPECT_FALSE(again->AddedEuro());

  Settings(store).Set(kNewPaymentsInEuroSetting, 0);
  auto off = Open();
  EXPECT_EQ(Find<QComboBox>(*off, ids::kCurrency)->currentText(), u"BGL"_s);
  EXPECT_TRUE(Field(*off, ids::kRate)->isReadOnly());
  EXPECT_EQ(Field(*off, ids::kTotal)->Caption(), u"ОБЩО BGL"_s);
}

// What the user meets with the mouse and the keys, on the shown dialog.
class ShownOperationDlgTest : public OperationDlgTest {
 protected:
  std::unique_ptr<COperationDlg> Show() {
    auto dlg = Open();
    dlg->show();
    dlg->activateWindow();
    // Keyboard focus works only in an active window, so the tests wait for it before they click or
    // type.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    return dlg;
  }
  static void MouseClick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  // Opens the drop-down list and clicks the currency in it.
  static void MouseChooseCurrency(QDialog& d, const QString& code) {
    auto* combo = Find<QComboBox>(d, operation_editor_ids::kCurrency);
    combo->setFocus(Qt::MouseFocusReason);  // as the click that opens the list gives it
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // An ASSERT in a helper leaves the helper and not the test; the test goes on after the failure
    // is reported.
    ASSERT_TRUE(list->isVisible());
    const QRect item = list->visualRect(combo->model()->index(combo->findText(code), 0));
    // visualRect() is in the coordinates of the viewport, so the click goes there and not to the
    // list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_FALSE(list->isVisible());
    ASSERT_EQ(combo->currentText(), code);
  }
  // Keys go where the focus is, as they do for the user.
  static void TypeHere(const QString& text) {
    // Without a focused widget keyClicks() would get a null pointer.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
};

TEST_F(ShownOperationDlgTest, TheValueFieldFollowsACurrencyChosenWithTheMouse) {
  auto dlg = Show();
  MouseClick(Field(*dlg, operation_editor_ids::kAmount));
  TypeHere(u"100"_s);
  MouseChooseCurrency(*dlg, u"USD"_s);
  CNumericEdit* value = Field(*dlg, operation_editor_ids::kValue);
  // The value can be entered only for a foreign currency; in BGL it equals the amount and the
  // field is shut.
  EXPECT_TRUE(value->isEnabled());
  MouseClick(value);
  EXPECT_EQ(QApplication::focusWidget(), value);
  TypeHere(u"200"_s);
  // A field wrongly left disabled wouldn't take the focus, and the keys would have changed the
  // amount. It still holds 100, and the rate has become 200 / 100 = 2.
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kAmount)->text(), u"100"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"2.000000"_s);

  // Back to BGL with the mouse: the field is shut again, and a later choice by the keys or
  // the wheel opens it as well.
  MouseChooseCurrency(*dlg, u"BGL"_s);
  EXPECT_FALSE(value->isEnabled());
  auto* combo = Find<QComboBox>(*dlg, operation_editor_ids::kCurrency);
  combo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(combo, Qt::Key_Down);
  ASSERT_EQ(combo->currentText(), u"USD"_s);
  EXPECT_TRUE(value->isEnabled());
  QTest::keyClick(combo, Qt::Key_Up);
  ASSERT_EQ(combo->currentText(), u"BGL"_s);
  EXPECT_FALSE(value->isEnabled());
  // One notch of the wheel is 120, negative for down, which moves the choice one currency on.
  QWheelEvent down(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &down);
  ASSERT_EQ(combo->currentText(), u"USD"_s);
  EXPECT_TRUE(value->isEnabled());

  // A payment in USD loaded for change after BGL was chosen from the list.
  Click(*dlg, operation_editor_ids::kAddChange);
  MouseChooseCurrency(*dlg, u"BGL"_s);
  ASSERT_FALSE(value->isEnabled());
  // The payment just added is the top row. Loading it sets the currency from the program and not
  // by the user, and the value field has to open all the same.
  Find<QTableWidget>(*dlg, operation_editor_ids::kPayments)->selectRow(0);
  Click(*dlg, operation_editor_ids::kEdit);
  ASSERT_EQ(combo->currentText(), u"USD"_s);
  EXPECT_TRUE(value->isEnabled());
}

// The currency walked by the keys or the wheel over the euro to GBP and USD: only the euro has
// the fixed rate, and the rate question comes once, for USD, when the focus leaves the list;
// a choice with the mouse asks once the list has closed.
TEST_F(ShownOperationDlgTest, ACurrencyWalkOverTheEuroLeavesItsRateBehindAndAsksOnce) {
  // EUR gets id 2 and GBP id 3. The list goes BGL, EUR, GBP, USD, so three steps down from BGL
  // pass over both on the way to USD.
  doc.AddCurrency("EUR");
  doc.AddCurrency("GBP");
  // The averages come from these two records: 180 / 100 = 1.8 for USD and 23 / 10 = 2.3 for GBP.
  doc.AddOperation(clock.Now(), Cp("Долари"), 2, 1, 100, 1, 180, "", 1, 0);
  doc.AddOperation(clock.Now(), Cp("Лири"), 2, 1, 10, 3, 23, "", 1, 0);
  const auto question = [](const char* code) {
    return std::string("Желаете ли да приложите усреднен курс за валутата ") + code + "?";
  };
  // Mode 0 proposes nothing, so USD keeps rate 1 and the value 30. Mode 2 asks about the averaged
  // rate, and after a "yes" the value is 30 * 1.8 = 54.
  const struct {
    const char* name;
    int mode;
    bool wheel;
    const char* usdRate;  // once the walk has settled on USD
    const char* usdValue;
  } cases[] = {
      {"keys, no proposal", 0, false, "1", "30"},
      {"wheel, averaged rate", 2, true, "1.8", "54"},
      {"keys, averaged rate", 2, false, "1.8", "54"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(store).Set(kFixingSuggestModeSetting, c.mode);
    auto dlg = Show();
    CNumericEdit* rate = Field(*dlg, operation_editor_ids::kRate);
    CNumericEdit* value = Field(*dlg, operation_editor_ids::kValue);
    MouseClick(Field(*dlg, operation_editor_ids::kAmount));
    TypeHere(u"30"_s);
    auto* combo = Find<QComboBox>(*dlg, operation_editor_ids::kCurrency);
    combo->setFocus(Qt::TabFocusReason);
    const auto step = [&](const QString& to) {
      if (c.wheel) {
        QWheelEvent down(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &down);
      } else {
        QTest::keyClick(combo, Qt::Key_Down);
      }
      // Lets waiting events run between the steps. A question that comes too early would appear
      // here, where none is scripted.
      QCoreApplication::processEvents();
      ASSERT_EQ(combo->currentText(), to);
    };
    step(u"EUR"_s);
    EXPECT_EQ(rate->text(), u"1.95583"_s);
    EXPECT_EQ(value->text(), u"58.67"_s);
    step(u"GBP"_s);  // passed over: no question
    // The fixed rate of the euro must not stay behind when the walk moves on.
    EXPECT_EQ(rate->text(), u"1"_s);
    EXPECT_EQ(value->text(), u"30"_s);
    step(u"USD"_s);
    // Scripted just before the Tab, because leaving the list is what brings the question.
    if (c.mode == 2)
      prompter.ExpectMessageContaining(question("USD"), "Указване на курс", MsgButtons::YesNoCancel,
                                       MsgIcon::Question, MsgResult::Yes);
    QTest::keyClick(combo, Qt::Key_Tab);
    // The question comes through the event loop after the focus has moved, so it needs a moment
    // before the script is checked.
    QTest::qWait(20);
    EXPECT_EQ(prompter.Remaining(), 0u);
    EXPECT_EQ(rate->text(), QString::fromLatin1(c.usdRate));
    EXPECT_EQ(value->text(), QString::fromLatin1(c.usdValue));
    // Back into the list and out again without a change: nothing more is asked.
    combo->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(combo, Qt::Key_Tab);
    QTest::qWait(20);

    if (c.mode == 2)
      prompter.ExpectMessageContaining(question("GBP"), "Указване на курс", MsgButtons::YesNoCancel,
                                       MsgIcon::Question, MsgResult::Yes);
    // With the mouse the choice is final once the list closes, so the question comes without
    // leaving the field.
    MouseChooseCurrency(*dlg, u"GBP"_s);
    QTest::qWait(20);
    EXPECT_EQ(prompter.Remaining(), 0u);
    // In mode 0 usdRate is "1", which is the rate of GBP without a proposal too.
    EXPECT_EQ(rate->text(), c.mode == 2 ? u"2.3"_s : QString::fromLatin1(c.usdRate));
    // Neither EUR nor BGL brings a question, even in mode 2: the one has its fixed rate and the
    // other rate 1. In BGL the value is the amount of 30 again.
    MouseChooseCurrency(*dlg, u"EUR"_s);
    MouseChooseCurrency(*dlg, u"BGL"_s);
    EXPECT_EQ(rate->text(), u"1"_s);
    EXPECT_EQ(value->text(), u"30"_s);
    dlg->reject();
  }
}

TEST_F(ShownOperationDlgTest, OneClickOnSaveRightAfterTheChooserClosesSaves) {
  auto dlg = Show();
  Field(*dlg, operation_editor_ids::kDescription)->setText(u"Наем"_s);
  MouseClick(Field(*dlg, operation_editor_ids::kAmount));
  TypeHere(u"10"_s);
  MouseClick(Find<QPushButton>(*dlg, operation_editor_ids::kAddChange));
  // Runs while the chooser is open, inside the click on the "..." button further down.
  dialogs.Expect(category_chooser_ids::kDialog, [](QDialog& chooser) {
    auto* tree = chooser.findChild<QTreeWidget*>(QString::fromLatin1(category_chooser_ids::kTree));
    ASSERT_NE(tree, nullptr);
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // Ends the gesture with the button up, before the next button is clicked.
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    MouseClick(chooser.findChild<QPushButton*>(QString::fromLatin1(category_chooser_ids::kChoose)));
  });
  MouseClick(Find<QPushButton>(*dlg, operation_editor_ids::kChooseCategory));
  EXPECT_EQ(dlg->ChosenCategory(), 1);
  // One click has to do. If it were lost after the chooser closed, the editor would still be open
  // and nothing stored.
  MouseClick(Find<QPushButton>(*dlg, operation_editor_ids::kOk));
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(doc.GetOperationCount(), 1);
}

TEST_F(ShownOperationDlgTest, TabReachesTheTypeAsOneStopTheCheckedButton) {
  for (const char* checked : {operation_editor_ids::kIncome, operation_editor_ids::kExpense}) {
    SCOPED_TRACE(checked);
    auto dlg = Show();
    Find<QRadioButton>(*dlg, checked)->setChecked(true);
    // Sends the key to the widget that has the focus and gives the name of the one that has it
    // afterwards.
    const auto tab = [](Qt::Key key) {
      QTest::keyClick(QApplication::focusWidget(), key);
      return QApplication::focusWidget()->objectName().toStdString();
    };
    Field(*dlg, operation_editor_ids::kDescription)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tab(Qt::Key_Tab), operation_editor_ids::kDate);
    // The two type buttons are one stop, and the checked one takes the focus, in both directions.
    EXPECT_EQ(tab(Qt::Key_Tab), checked);
    EXPECT_EQ(tab(Qt::Key_Tab), operation_editor_ids::kAmount);
    EXPECT_EQ(tab(Qt::Key_Backtab), checked);
    EXPECT_EQ(tab(Qt::Key_Backtab), operation_editor_ids::kDate);
  }
  // The arrow keys move the choice, and the stop follows it.
  auto dlg = Show();
  Find<QRadioButton>(*dlg, operation_editor_ids::kIncome)->setFocus(Qt::TabFocusReason);
  // The arrow key moves the focus to the other button and checks it in the same step.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_TRUE(Find<QRadioButton>(*dlg, operation_editor_ids::kExpense)->isChecked());
  // Goes past the type buttons and comes back, to see that the stop is now the expense button.
  Field(*dlg, operation_editor_ids::kAmount)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(),
            operation_editor_ids::kExpense);
}

// Dark pixels a button shows while it has the focus and not while another control has it.
int FocusMarkPixels(QPushButton& button, QWidget& elsewhere) {
  // Takes one picture of the button without the focus and one with it, so lettering and icons,
  // which are in both, don't count. The other widget has to be able to take the focus, or the
  // first picture would show the mark too.
  elsewhere.setFocus(Qt::TabFocusReason);
  const QImage without = button.grab().toImage();
  button.setFocus(Qt::TabFocusReason);
  // If the button doesn't get the focus, the two pictures are alike and the count of 0 would say
  // nothing about the mark.
  EXPECT_TRUE(button.hasFocus());
  const QImage with = button.grab().toImage();
  int dark = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y) && qGray(with.pixel(x, y)) < 96) ++dark;
  return dark;
}

TEST_F(ShownOperationDlgTest, EveryButtonShowsWhenItHasTheFocus) {
  auto dlg = Show();
  int checked = 0;
  for (QPushButton* button : dlg->findChildren<QPushButton*>()) {
    // A hidden or disabled button can't get the focus.
    if (!button->isVisible() || !button->isEnabled()) continue;
    // The way round a button is 2 * (width + height), so a quarter is (width + height) / 2: for
    // one of 80 by 24 that is 52 dark pixels.
    SCOPED_TRACE(button->objectName().toStdString());
    // A dotted frame: at least a quarter of the way round the button.
    EXPECT_GE(FocusMarkPixels(*button, *Field(*dlg, operation_editor_ids::kDescription)),
              (button->width() + button->height()) / 2);
    // Counted so that the test can't pass by skipping buttons.
    ++checked;
  }
  // The picture buttons, "...", "?", the two saves and "отказ".
  EXPECT_EQ(checked, 7);
}

TEST_F(ShownOperationDlgTest, ThePaymentListShowsItsColumnsWhole) {
  auto dlg = Show();
  auto* list = Find<QTableWidget>(*dlg, operation_editor_ids::kPayments);
  // Enough payments for a vertical scroll bar, with wide numbers.
  for (int i = 0; i < 12; ++i) {
    Type(*dlg, operation_editor_ids::kAmount, u"99999.99"_s);
    Click(*dlg, operation_editor_ids::kAddChange);
  }
  // The scroll bars follow the rows through posted events.
  for (int i = 0; i < 10 && !list->verticalScrollBar()->isVisible(); ++i)
    QApplication::processEvents();
  // The vertical bar takes width from the columns, so they are measured while it is there.
  ASSERT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  QHeaderView* header = list->horizontalHeader();
  // The columns together must fit beside the bar, or the list would scroll sideways.
  EXPECT_LE(header->length(), list->viewport()->width());
  for (int c = kPayColAmount; c <= kPayColPaid; ++c) {
    SCOPED_TRACE(header->model()->headerData(c, Qt::Horizontal).toString().toStdString());
    // Wide enough for the heading; the next check does the same for the text in the first row.
    EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
    EXPECT_GT(header->sectionSize(c),
              list->fontMetrics().horizontalAdvance(list->item(0, c)->text()));
  }
}

TEST_F(ShownOperationDlgTest, WithALargeFontThePaymentListStillNeverScrollsSideways) {
  const QFont before = QApplication::font();
  QFont large = before;
  large.setPointSize(16);
  // Set before the dialog is built, so that it is laid out with the large font.
  QApplication::setFont(large);
  auto dlg = Show();
  // The font belongs to the whole application, so it is put back for the tests that follow.
  QApplication::setFont(before);
  auto* list = Find<QTableWidget>(*dlg, operation_editor_ids::kPayments);
  const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  // The empty list shows no vertical bar, so the room for one is taken off by hand: a list 300
  // wide with a frame of 1 and a bar of 16 leaves 282 for the columns.
  EXPECT_LE(list->horizontalHeader()->length(), list->width() - 2 * list->frameWidth() - scrollBar);
  for (int c = kPayColAmount; c <= kPayColPaid; ++c) EXPECT_GT(list->columnWidth(c), 0);
}

TEST_F(OperationDlgTest, AmountZeroIsRefusedAndTheChecksComeInOrder) {
  // Opened without a category, so that the check for one can fail.
  auto dlg = Open(0, 0, 0);
  prompter.ExpectMessage("Не сте указали сума.", "Липсват данни", MsgButtons::Ok, MsgIcon::Stop,
                         MsgResult::Ok);
  Click(*dlg, operation_editor_ids::kAddChange);
  EXPECT_EQ(Find<QTableWidget>(*dlg, operation_editor_ids::kPayments)->rowCount(), 0);
  EXPECT_EQ(Find<QLabel>(*dlg, operation_editor_ids::kCategoryBox)->text(),
            u"изберете категория"_s);
  ExpectStop("Моля, въведете описание на операцията.");
  // Description, category and payment are all absent here, and only the first is named. The steps
  // below fill them in one at a time, and the next message comes up.
  Click(*dlg, operation_editor_ids::kOk);
  // A single blank counts as a description.
  Field(*dlg, operation_editor_ids::kDescription)->setText(u" "_s);
  ExpectStop("Моля, изберете категория!");
  Click(*dlg, operation_editor_ids::kOk);
  // Sets the category as the chooser would, without opening it.
  dlg->TakeChosenCategory(1);
  ExpectStop("Моля, въведете поне eдно плащане по операцията!");
  Click(*dlg, operation_editor_ids::kOk);
  // A result of 0 means that the dialog was neither saved nor closed by the refusals.
  EXPECT_EQ(dlg->result(), 0);
  EXPECT_EQ(doc.GetOperationCount(), 0);
}

// The add/change button refuses what would be kept as 0.00 and what is beyond the bound.
TEST_F(OperationDlgTest, AmountsThatCannotBeKeptAreRefused) {
  auto dlg = Open(0, 0, 0);
  const auto table = Find<QTableWidget>(*dlg, operation_editor_ids::kPayments);
  prompter.ExpectMessage("Не сте указали сума.", "Липсват данни", MsgButtons::Ok, MsgIcon::Stop,
                         MsgResult::Ok);
  // Rounded to two decimals this is 0.00, so it gets the same message as no amount at all.
  Type(*dlg, operation_editor_ids::kAmount, u"0.004"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  prompter.ExpectMessage("Сумата е твърде голяма (най-много 1000000000000).", "Грешни данни",
                         MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  // Half a unit above the bound, which the message names as the largest amount.
  Type(*dlg, operation_editor_ids::kAmount, u"1000000000000.5"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  EXPECT_EQ(table->rowCount(), 0);
  // Both refusals must have been shown by now; the next amount has to pass without one.
  prompter.VerifyDone();
  // The smallest step that is kept: 0.005 rounds up to 0.01.
  Type(*dlg, operation_editor_ids::kAmount, u"0.005"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(Row(*dlg, 0)[kPayColAmount], u"0.01"_s);
}

TEST_F(OperationDlgTest, AStoredForeignPaymentIsListedWithItsRateAndNeverProposesOne) {
  doc.AddOperation(clock.Now(), Cp("Пътуване"), 2, 1, 10, 1, 15, Cp("бележка"), 1, 0);
  // In this mode a newly chosen USD could bring a question. Loading a stored payment must not, and
  // none is scripted.
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  auto dlg = Open(0, 1, 0);
  // "Save and add another" is offered for a new operation only.
  EXPECT_TRUE(Find<QPushButton>(*dlg, operation_editor_ids::kSaveAndAdd)->isHidden());
  EXPECT_EQ(Row(*dlg, 0), (QStringList{u"1"_s, u"10.00"_s, u"USD"_s, u"15.00"_s, u"1.500000"_s,
                                       u"ДА"_s, u"1"_s}));
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kDescription)->text(), u"Пътуване"_s);
  EXPECT_TRUE(Find<QRadioButton>(*dlg, operation_editor_ids::kExpense)->isChecked());
  Click(*dlg, operation_editor_ids::kEdit);  // no question: the payment is stored
  EXPECT_EQ(dlg->CurrentRecordId(), 1);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.5"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kAmount)->text(), u"10"_s);
  Type(*dlg, operation_editor_ids::kAmount, u"20"_s);  // a stored payment keeps its rate
  // 20 * 1.5 = 30, with the rate taken from the stored 15 / 10.
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"30.00"_s);
  // Puts the changed payment back into its row; the save after it then writes to record 1.
  Click(*dlg, operation_editor_ids::kAddChange);
  Click(*dlg, operation_editor_ids::kOk);
  EXPECT_EQ(doc.GetOperation(1).sumBGL, 30.0);
  // The notes were not touched, and must come through the change unharmed.
  EXPECT_EQ(doc.GetOperation(1).notes, Cp("бележка"));
}

TEST_F(OperationDlgTest, EditedRowDeletedLeavesAddChangeIdleAndSavingAsks) {
  auto dlg = Open();
  Field(*dlg, operation_editor_ids::kDescription)->setText(u"x"_s);
  Type(*dlg, operation_editor_ids::kAmount, u"5"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  Type(*dlg, operation_editor_ids::kAmount, u"6"_s);
  Click(*dlg, operation_editor_ids::kAddChange);
  auto* list = Find<QTableWidget>(*dlg, operation_editor_ids::kPayments);
  // New payments go in at the top, so row 0 is the 6 added last.
  list->selectRow(0);
  Click(*dlg, operation_editor_ids::kEdit);
  // This is the number the payment got when it was added, not its place in the list: the 6 came
  // second.
  EXPECT_EQ(dlg->RowUnderEdit(), 2);
  prompter.ExpectMessage("Сигурни ли сте, че желаете да изтриете маркираните записи?",
                         "Потвърдете!", MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  Click(*dlg, operation_editor_ids::kDelete);
  EXPECT_EQ(list->rowCount(), 1);
  // The payment is gone from the list but the tracker still knows it, as a new one that was
  // dropped and has nothing to delete in the document.
  EXPECT_EQ(dlg->Tracker().Find(2)->state, RowNewDropped);
  Click(*dlg, operation_editor_ids::kAddChange);  // its row is gone: nothing happens
  EXPECT_EQ(list->rowCount(), 1);
  const char* question =
      "Имате 1 плащане в режим на промяна, което не е било съхранено.\nЖелаете ли да продължите "
      "въпреки това?";
  prompter.ExpectMessage(question, "Потвърдете", MsgButtons::YesNo, MsgIcon::Exclamation,
                         MsgResult::No);
  // The fields still hold the 6, so saving asks first. A "no" stores nothing and leaves the editor
  // as it was.
  Click(*dlg, operation_editor_ids::kOk);
  EXPECT_EQ(doc.GetOperationCount(), 0);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kAmount)->text(), u"6"_s);  // still loaded
  prompter.ExpectMessage(question, "Потвърдете", MsgButtons::YesNo, MsgIcon::Exclamation,
                         MsgResult::Yes);
  // After the "yes" the 6 in the fields is given up, and the 5 in the list is the one payment
  // stored.
  Click(*dlg, operation_editor_ids::kSaveAndAdd);
  EXPECT_TRUE(dlg->AddAnother());
  ASSERT_EQ(doc.GetOperationCount(), 1);
  EXPECT_EQ(doc.Operations()[0].sum, 5.0);
}

TEST_F(OperationDlgTest, ProposedRateOnCurrencySelectionAndTheTypeOfANewOperation) {
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  Settings(store).SetLastFixing(doc.GetCurrencyName(1), 1.8);
  // 1 stands for an expense, so the new operation must open with that type.
  Settings(store).Set(kLastOpTypeSetting, 1);
  auto dlg = Open();
  EXPECT_TRUE(Find<QRadioButton>(*dlg, operation_editor_ids::kExpense)->isChecked());
  Type(*dlg, operation_editor_ids::kAmount, u"10"_s);
  // Only part of the text is compared here. The message has to be scripted before the currency is
  // picked, since the choice brings it at once.
  prompter.ExpectMessageContaining("последния използван курс за валутата USD?", "Указване на курс",
                                   MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes);
  PickCurrency(*dlg, u"USD"_s);
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kRate)->text(), u"1.8"_s);
  // 10 * 1.8 = 18, with the proposed rate accepted.
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kValue)->text(), u"18"_s);
}

TEST_F(OperationDlgTest, TheChooserOpensOverTheEditorAndSetsTheCategory) {
  doc.AddCategory(Cp("Храна"), 0);
  auto dlg = Open(0, 0, 0);
  dialogs.Expect(category_chooser_ids::kDialog, [](QDialog& chooser) {
    auto* tree = chooser.findChild<QTreeWidget*>(QString::fromLatin1(category_chooser_ids::kTree));
    ASSERT_NE(tree, nullptr);
    const auto items = tree->findItems(u"Храна"_s, Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    // Sent by hand in place of a real double click, which needs the item's place on the screen.
    // This is what marks the category before the choose button is pressed.
    emit tree->itemDoubleClicked(items[0], 0);
    chooser.findChild<QPushButton*>(QString::fromLatin1(category_chooser_ids::kChoose))->click();
  });
  Click(*dlg, operation_editor_ids::kChooseCategory);
  EXPECT_EQ(dlg->ChosenCategory(), 2);
  EXPECT_EQ(Find<QLabel>(*dlg, operation_editor_ids::kCategoryBox)->text(), u"Храна"_s);
  // Leaving the chooser without a choice must keep the category picked before.
  dialogs.ExpectAndClose(category_chooser_ids::kDialog, QDialog::Rejected);
  Click(*dlg, operation_editor_ids::kChooseCategory);
  EXPECT_EQ(dlg->ChosenCategory(), 2);
}

TEST_F(OperationDlgTest, DeleteAllAndCancelLeaveTheDocumentAlone) {
  // Both records share master id 4, so they are two payments of one operation, and opening it with
  // record 2 lists them both.
  doc.AddOperation(clock.Now(), "a", 1, 1, 1, 0, 1, "", 1, 4);
  doc.AddOperation(clock.Now(), "a", 1, 1, 2, 0, 2, "", 1, 4);
  auto dlg = Open(4, 2, 0);
  auto* list = Find<QTableWidget>(*dlg, operation_editor_ids::kPayments);
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(Row(*dlg, 0)[kPayColId], u"2"_s);  // the newest record at the top
  EXPECT_EQ(list->currentRow(), 0);            // the record picked by the caller
  EXPECT_EQ(Field(*dlg, operation_editor_ids::kTotal)->text(), u"3.00 "_s);
  prompter.ExpectMessage("Сигурни ли сте, че желаете да изтриете всички записи?", "Потвърдете!",
                         MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
  Click(*dlg, operation_editor_ids::kDeleteAll);
  // The rows leave the list at once, but the records are only marked for deletion until the
  // operation is saved.
  EXPECT_EQ(list->rowCount(), 0);
  Click(*dlg, operation_editor_ids::kCancel);
  // Cancelling drops the pending deletions, so both records are still in the document.
  EXPECT_EQ(doc.GetOperationCount(), 2);
}

}  // namespace
}  // namespace taliro
