#include "view/ui/taliro_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <clocale>
#include <functional>
#include <random>

#include "lists/sort_click_state.h"
#include "model/cp1251.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/value_unit.h"
#include "storage/document_manager.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/ui_poster.h"
#include "support/document_builder.h"
#include "support/scripted_prompter.h"
#include "view/core/filter.h"
#include "view/ui/operation_list_model.h"
#include "widgets/qt_language.h"
#include "widgets/qt_text.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

// A widget's double-click as a user makes it: a click, then the double-click event.
void DoubleClick(QWidget* widget, QPoint pos) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}
using Texts = std::vector<std::string>;

DocumentData SmallDocument() {
  return DocumentBuilder()
      .Currency("EUR")
      .Currency("USD")
      .Category("Храна")
      .Category("Месо", "Храна")
      .Category("Говеждо", "Месо")
      .Category("Заплата")
      .Record(Day(2024, 3, 1), "Хляб", kExpense, "Храна", 2.5)
      .Record(DateTime::FromCivil(2024, 3, 10, 8), "Заплата март", kIncome, "Заплата", 1500)
      .Record(Day(2024, 3, 5), "Пържоли", kExpense, "Говеждо", 20, "EUR", 39.12)
      .Notes("за неделя")
      .Unpaid()
      .Modified(DateTime::FromCivil(2024, 3, 1, 9, 5, 7))
      .Record(Day(2024, 1, 1), "Стар запис", kExpense, "Храна", 7)
      .Build();
}

class TaliroViewTest : public testing::Test {
 protected:
  TaliroViewTest() : doc(clock), view(doc, store, prompter, clock, sortClicks) {
    view.resize(1200, 700);
  }

  void Open(DocumentData data) {
    doc.DeleteContents();
    doc.Load(std::move(data));
    view.OnInitialUpdate();
  }

  template <typename T>
  T* Find(const char* id) {
    T* widget = view.findChild<T*>(QString::fromLatin1(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
  }

  // UTF-8, as the cell shows it.
  std::string Cell(int row, int column) {
    return view.ListModel().index(row, column).data().toString().toStdString();
  }
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int r = 0; r < view.ListModel().rowCount(); ++r) texts.push_back(Cell(r, column));
    return texts;
  }
  std::string Text(const char* id) { return Find<QLabel>(id)->text().toStdString(); }

  void ClickHeader(int column) {
    QHeaderView* header = view.List().horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, 5));
  }

  QTreeWidgetItem* TreeItem(const char* name) {
    const auto found = Find<QTreeWidget>("1019")->findItems(QStringFromUtf8(name),
                                                            Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << name;
    return found.value(0);
  }
  // Marks a tree item as a click does.
  void Mark(const char* name) { Find<QTreeWidget>("1019")->setCurrentItem(TreeItem(name)); }

  MemorySettingsStore store;
  FixedClock clock{DateTime::FromCivil(2024, 3, 15, 12, 0, 0)};
  CTaliroDoc doc;
  ScriptedPrompter prompter;
  SortClickState sortClicks;
  CTaliroView view;
};

TEST_F(TaliroViewTest, ShowsTheFilteredRowsWithTheirCellTextsAndTotals) {
  Open(SmallDocument());
  // The last 30 days: the January record stays out; the rows come by date.
  ASSERT_EQ(view.ListModel().rowCount(), 3);
  EXPECT_EQ(Column(kColId), (Texts{"1", "3", "2"}));
  const Texts beef = {
      "3",   "0",     "05-03-2024", "Пържоли",        "Р", "Месо :: Говеждо", "20.00",
      "EUR", "39.12", "за неделя",  "1-3-2024 9:5:7", "не"};
  for (int c = 0; c < kOpColumnCount; ++c) EXPECT_EQ(Cell(1, c), beef[c]) << c;
  EXPECT_EQ(Cell(2, kColType), "П");
  EXPECT_EQ(Cell(2, kColPaid), "да");

  EXPECT_EQ(Text("1003"), "1500.00 BGL");
  EXPECT_EQ(Text("1004"), "41.62 BGL");
  EXPECT_EQ(Text("1006"), "1458.38 BGL");

  const QAbstractItemModel& model = view.ListModel();
  EXPECT_EQ(model.headerData(kColSumBGL, Qt::Horizontal).toString(), QStringFromUtf8("сума в BGL"));
  EXPECT_EQ(model.headerData(kColLastModified, Qt::Horizontal).toString(),
            QStringFromUtf8("последна модификация"));
  EXPECT_EQ(model.index(0, kColSum).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(model.index(0, kColType).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);

  // The latest row alone is marked and current, and the marked rows name their records.
  const auto marked = view.MarkedRows();
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].row, 2);
  EXPECT_EQ(marked[0].id, 2);
  EXPECT_EQ(view.List().currentIndex().row(), 2);
}

TEST_F(TaliroViewTest, EveryFilterControlRefreshesAtOnce) {
  Open(SmallDocument());
  Find<QComboBox>("1010")->setCurrentIndex(1);  // "приходи"
  EXPECT_EQ(Column(kColId), (Texts{"2"}));
  Find<QComboBox>("1010")->setCurrentIndex(0);
  Find<QRadioButton>("1069")->click();  // unpaid only
  EXPECT_EQ(Column(kColId), (Texts{"3"}));
  EXPECT_EQ(view.State().paidChoice, 2);
  Find<QRadioButton>("1067")->click();
  Find<QDateEdit>("1015")->setDate(QDate(2023, 12, 31));
  EXPECT_EQ(Column(kColId), (Texts{"4", "1", "3", "2"}));
  Find<QDateEdit>("1017")->setDate(QDate(2024, 3, 4));
  EXPECT_EQ(Column(kColId), (Texts{"4", "1"}));
  // The panel shows the state in the program's own date form.
  EXPECT_EQ(Find<QDateEdit>("1015")->text(), QStringFromUtf8("31-12-2023"));
}

// A Bulgarian desktop writes "12,50"; the list and the totals keep the program's own form,
// while the pickers' calendars name the months in Bulgarian.
TEST(TaliroViewLocale, UnderABulgarianLocaleNumbersKeepTheirPoint) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "bg_BG.UTF-8") == nullptr) GTEST_SKIP() << "no bg_BG.UTF-8 locale";
  {
    const BulgarianInterface bulgarian;
    MemorySettingsStore store;
    FixedClock clock{DateTime::FromCivil(2024, 3, 15, 12, 0, 0)};
    CTaliroDoc doc(clock);
    ScriptedPrompter prompter;
    SortClickState sortClicks;
    CTaliroView view(doc, store, prompter, clock, sortClicks);
    DocumentBuilder()
        .Record(Day(2024, 3, 1), "Хляб", kExpense, "", 12.5)
        .Record(Day(2024, 3, 2), "Заплата", kIncome, "", 1247)
        .LoadInto(doc);
    view.OnInitialUpdate();
    const QAbstractItemModel& model = view.ListModel();
    EXPECT_EQ(model.index(0, kColSum).data().toString(), QStringLiteral("12.50"));
    EXPECT_EQ(model.index(0, kColSumBGL).data().toString(), QStringLiteral("12.50"));
    EXPECT_EQ(view.findChild<QLabel*>(QString::fromLatin1(view_ids::kBalance))->text(),
              QStringLiteral("1234.50 BGL"));
    auto* from = view.findChild<QDateEdit*>(QString::fromLatin1(view_ids::kDateFrom));
    EXPECT_EQ(from->text(), QStringLiteral("14-02-2024"));
    EXPECT_EQ(from->calendarWidget()->locale().monthName(3), QStringLiteral("март"));
  }
  std::setlocale(LC_ALL, before.c_str());
  std::setlocale(LC_NUMERIC, "C");
}

// The operation list is one Tab stop: Tab, Shift+Tab and Ctrl+Tab leave it, and Tab goes on
// round the form to the filter panel.
TEST_F(TaliroViewTest, TabLeavesTheOperationListAndReachesTheFilterPanel) {
  Open(SmallDocument());
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  auto* list = Find<QWidget>(view_ids::kList);
  ASSERT_GT(view.ListModel().rowCount(), 1);
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Tab, Qt::NoModifier},
      {Qt::Key_Backtab, Qt::ShiftModifier},
      {Qt::Key_Tab, Qt::ControlModifier},
  };
  for (const auto& [key, modifiers] : keys) {
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, key, modifiers);
    EXPECT_NE(QApplication::focusWidget(), list) << key << " " << modifiers;
  }
  auto* from = Find<QWidget>(view_ids::kDateFrom);
  list->setFocus(Qt::TabFocusReason);
  int tabs = 0;
  for (; tabs < 40; ++tabs) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == from || from->isAncestorOf(focus)) break;
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_LT(tabs, 40) << "the date field never took the focus";
}

// Clicking into the year of "до" and typing a year works the first time; the list follows
// when a section is complete, at once for the arrow keys, and when the typing leaves.
TEST_F(TaliroViewTest, TypingIntoADatePickerRefreshesWhenTheSectionIsComplete) {
  Open(SmallDocument());
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  auto* to = Find<QDateEdit>("1017");
  auto* edit = to->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  ASSERT_EQ(edit->text(), QStringLiteral("15-03-2024"));
  // The middle of a character of the text, as the user points at it.
  auto at = [edit](int position) {
    const QString text = edit->text();
    const QFontMetrics metrics = edit->fontMetrics();
    const int x = edit->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(position)) +
                  metrics.horizontalAdvance(text.at(position)) / 2;
    return QPoint(x, edit->height() / 2);
  };

  // Every refresh fills the list anew.
  QSignalSpy refreshes(&view.ListModel(), &QAbstractItemModel::modelReset);
  QTest::mouseClick(edit, Qt::LeftButton, {}, at(8));
  for (const char digit : {'2', '0', '2'}) QTest::keyClick(to, digit);
  EXPECT_EQ(refreshes.count(), 0) << "a half-typed year refreshed the list";
  QTest::keyClick(to, '3');
  EXPECT_EQ(refreshes.count(), 1);
  EXPECT_EQ(view.State().dateTo.Civil().year, 2023);
  EXPECT_EQ(edit->text(), QStringLiteral("15-03-2023"));

  // An arrow key steps the section at once.
  QTest::keyClick(to, Qt::Key_Up);
  EXPECT_EQ(refreshes.count(), 2);
  EXPECT_EQ(view.State().dateTo.Civil().year, 2024);

  // A day: one digit waits, the second completes it.
  QTest::mouseClick(edit, Qt::LeftButton, {}, at(1));
  QTest::keyClick(to, '1');
  EXPECT_EQ(refreshes.count(), 2);
  QTest::keyClick(to, '2');
  EXPECT_EQ(refreshes.count(), 3);
  EXPECT_EQ(view.State().dateTo.Civil().day, 12);
  EXPECT_EQ(Column(kColId), (Texts{"1", "3", "2"}));

  // One digit, then the picker is left.
  QTest::mouseClick(edit, Qt::LeftButton, {}, at(0));
  QTest::keyClick(to, '3');  // 30 and 31 could still follow
  EXPECT_EQ(refreshes.count(), 3);
  Find<QComboBox>("1010")->setFocus();
  EXPECT_EQ(refreshes.count(), 4);
  EXPECT_EQ(view.State().dateTo.Civil().day, 3);
  EXPECT_EQ(Column(kColId), (Texts{"1"}));
}

TEST_F(TaliroViewTest, ColumnCommandsHideAndRestoreDefaultWidths) {
  store.SetInt("ColStatus", "Sum", 0);
  Open(SmallDocument());
  CSortableList& list = view.List();
  EXPECT_TRUE(list.isColumnHidden(kColId));
  EXPECT_TRUE(list.isColumnHidden(kColMasterId));
  EXPECT_TRUE(list.isColumnHidden(kColSum));
  EXPECT_FALSE(view.IsColumnShown(static_cast<int>(Column::Sum)));

  view.OnToggleColumn(static_cast<int>(Column::Sum));
  EXPECT_EQ(store.GetInt("ColStatus", "Sum", -1), 1);
  EXPECT_FALSE(list.isColumnHidden(kColSum));
  EXPECT_EQ(list.columnWidth(kColSum), view.DefaultColumnWidth(kColSum));

  view.OnToggleColumn(static_cast<int>(Column::Notes));
  view.OnToggleColumn(static_cast<int>(Column::Payed));
  EXPECT_TRUE(list.isColumnHidden(kColNotes));
  list.setColumnWidth(kColDate, 200);  // a dragged border lasts until the widths are applied
  // With a font as narrow as the one the widths were made for, they are the table's own.
  QFont narrow = list.font();
  narrow.setPixelSize(8);
  list.setFont(narrow);
  view.OnShowAllColumns();
  const int widths[] = {75, 250, 40, 150, 80, 50, 80, 250, 150, 80};
  for (int i = 0; i < kColumnCount; ++i) {
    EXPECT_TRUE(view.IsColumnShown(i)) << i;
    EXPECT_EQ(list.columnWidth(kColDate + i), widths[i]) << i;
  }
  EXPECT_TRUE(list.isColumnHidden(kColId));
}

TEST_F(TaliroViewTest, ColumnsGrowWithAWiderFontSoTheDateStillFits) {
  QFont wide = view.List().font();
  wide.setPixelSize(20);
  view.List().setFont(wide);
  Open(SmallDocument());
  CSortableList& list = view.List();
  EXPECT_GT(list.columnWidth(kColDate), 75);
  EXPECT_LT(list.fontMetrics().horizontalAdvance(QStringLiteral("28-12-2026")),
            list.columnWidth(kColDate));
  // In proportion: "сума" stays as wide as "сума в BGL", a third of "описание".
  EXPECT_EQ(list.columnWidth(kColSum), list.columnWidth(kColSumBGL));
  EXPECT_NEAR(list.columnWidth(kColDescr), list.columnWidth(kColSum) * 250.0 / 80.0, 2.0);
}

DocumentData SortDocument() {
  return DocumentBuilder()
      .Record(Day(2024, 3, 10), "banana", kExpense, "", 10)
      .Record(Day(2024, 2, 29), "Apple", kExpense, "", 9)
      .Record(Day(2024, 3, 2), "cherry", kExpense, "", 100)
      .Record(Day(2023, 12, 31), "apricot", kExpense, "", 9.5)
      .Build();
}

TEST_F(TaliroViewTest, HeaderClicksSortByTheColumnsTypeAndShareTheirState) {
  Open(SortDocument());
  view.OnResetFilter();
  ASSERT_EQ(view.ListModel().rowCount(), 4);
  struct Step {
    int column;
    Texts ids;
  };
  const Step steps[] = {
      {kColSum, {"2", "4", "1", "3"}},    // 9.00 9.50 10.00 100.00
      {kColSum, {"3", "1", "4", "2"}},    // the same column again flips
      {kColDescr, {"2", "4", "1", "3"}},  // another column: ascending, case ignored
      {kColDate, {"4", "2", "3", "1"}},   // 31-12-2023, 29-02-2024, 02-03, 10-03
      {kColDate, {"1", "3", "2", "4"}},  {kColSum, {"2", "4", "1", "3"}},
  };
  for (const Step& step : steps) {
    ClickHeader(step.column);
    EXPECT_EQ(Column(kColId), step.ids) << "column " << step.column;
  }
  // The marks move with their rows.
  view.List().selectRow(0);
  ClickHeader(kColSum);
  ASSERT_EQ(view.MarkedRows().size(), 1u);
  EXPECT_EQ(view.MarkedRows()[0].id, 2);
  EXPECT_EQ(view.MarkedRows()[0].row, 3);

  // A refresh sorts by date ascending and leaves the click state alone: the next click on
  // "сума" flips the descending order it had.
  view.OnRefresh();
  EXPECT_EQ(Column(kColId), (Texts{"4", "2", "3", "1"}));
  EXPECT_EQ(sortClicks.lastColumn, kColSum);
  ClickHeader(kColSum);
  EXPECT_EQ(Column(kColId), (Texts{"2", "4", "1", "3"}));
}

TEST_F(TaliroViewTest, TotalsAreWhiteOnBlackAndTheBalanceRedOnlyWhenNegative) {
  DocumentData data = SmallDocument();
  Open(data);
  const auto background = [this](const char* id) {
    return Find<QLabel>(id)->palette().color(QPalette::Window);
  };
  EXPECT_EQ(background("1003"), QColor(Qt::black));
  EXPECT_EQ(Find<QLabel>("1003")->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(background("1004"), QColor(Qt::black));
  EXPECT_EQ(background("1006"), QColor(0, 128, 0));
  Find<QComboBox>("1010")->setCurrentIndex(2);  // expenses only
  EXPECT_EQ(Text("1006"), "-41.62 BGL");
  EXPECT_EQ(background("1006"), QColor(255, 0, 0));
  Find<QComboBox>("1010")->setCurrentIndex(0);
  EXPECT_EQ(background("1006"), QColor(0, 128, 0));
  // The form itself: white texts on its own blue-grey.
  EXPECT_EQ(view.palette().color(QPalette::Window), QColor(120, 156, 192));
  EXPECT_EQ(Find<QCheckBox>("1071")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(TaliroViewTest, InitialUpdateAfterNewAndOpen) {
  Open(SmallDocument());
  Mark("Храна");
  view.OnChooseCategory();
  Find<QComboBox>("1010")->setCurrentIndex(2);
  Find<QRadioButton>("1068")->click();
  auto* currency = Find<QComboBox>("1012");
  currency->setCurrentIndex(currency->findText(QStringFromUtf8("USD")));
  EXPECT_EQ(view.State().currencyChoice, "USD");
  Find<QDateEdit>("1015")->setDate(QDate(2020, 1, 1));

  // New: the last 30 days, both types, no categories; the paid choice and the currency stay,
  // even though the new document has no USD: an empty list with that label.
  doc.DeleteContents();
  view.OnInitialUpdate();
  EXPECT_EQ(Find<QDateEdit>("1015")->date(), QDate(2024, 2, 14));
  EXPECT_EQ(Find<QDateEdit>("1017")->date(), QDate(2024, 3, 15));
  EXPECT_EQ(Find<QComboBox>("1010")->currentIndex(), 0);
  EXPECT_TRUE(view.State().chosenCategories.empty());
  EXPECT_EQ(Find<QTreeWidget>("1027")->topLevelItemCount(), 0);
  EXPECT_EQ(Find<QTreeWidget>("1019")->topLevelItemCount(), 0);
  EXPECT_TRUE(Find<QRadioButton>("1068")->isChecked());
  EXPECT_EQ(currency->currentText(), QStringFromUtf8("USD"));
  EXPECT_EQ(Text("1003"), "0.00 USD");
  EXPECT_EQ(Text("1006"), "0.00 USD");

  // Open of a protected document: the message first; the list stays empty, the tree is filled
  // and the totals reveal nothing.
  DocumentData locked = SmallDocument();
  locked.password = ScramblePassword("secret");
  prompter.ExpectMessage(
      "Този документ е защитен с парола. Изберете \"Отключване\" от менюто "
      "\"Настройки\", за да го отключите.",
      "Защита", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  Open(locked);
  EXPECT_EQ(view.ListModel().rowCount(), 0);
  EXPECT_EQ(Find<QTreeWidget>("1019")->topLevelItemCount(), 2);
  EXPECT_EQ(Text("1003"), "");
  EXPECT_TRUE(view.MarkedRows().empty());

  store.SetInt("Settings", "ShowForTodayOnOpen", 1);
  Open(SmallDocument());
  EXPECT_EQ(Find<QDateEdit>("1015")->date(), QDate(2024, 3, 15));
  EXPECT_EQ(Find<QDateEdit>("1017")->date(), QDate(2024, 3, 15));
  EXPECT_EQ(view.ListModel().rowCount(), 0);
}

TEST_F(TaliroViewTest, TheFirstInitialUpdateRunsTheAutoOpenOnce) {
  int runs = 0;
  view.SetAutoOpenHook([&] {
    ++runs;
    // Opening a file runs the initial update again, inside this one.
    Open(SmallDocument());
  });
  view.OnInitialUpdate();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(view.ListModel().rowCount(), 3);
  Open(SmallDocument());
  EXPECT_EQ(runs, 1);
}

TEST_F(TaliroViewTest, TheCurrencySelectorIsRebuiltSortedWhenItDropsDown) {
  Open(SmallDocument());
  auto* currency = Find<QComboBox>("1012");
  const auto entries = [currency] {
    std::vector<std::string> out;
    for (int i = 0; i < currency->count(); ++i) out.push_back(currency->itemText(i).toStdString());
    return out;
  };
  EXPECT_EQ(entries(), (Texts{":: ВСИЧКИ ВАЛУТИ В BGL ::", "BGL", "EUR", "USD"}));
  ASSERT_TRUE(doc.AddCurrency("CHF"));
  ASSERT_TRUE(doc.AddCurrency(Cp("лв")));
  currency->showPopup();
  EXPECT_EQ(entries(), (Texts{":: ВСИЧКИ ВАЛУТИ В BGL ::", "BGL", "CHF", "EUR", "USD", "лв"}));
  currency->setCurrentIndex(currency->findText(QStringFromUtf8("EUR")));
  currency->hidePopup();
  EXPECT_EQ(Column(kColId), (Texts{"3"}));
  EXPECT_EQ(Text("1004"), "20.00 EUR");
}

// A total is program text (the amount) and document text (the currency's code) in one line: it
// is built in Windows-1251 and converted once, so a Cyrillic code arrives intact.
TEST_F(TaliroViewTest, TotalsWithACyrillicCurrencyCodeShowItIntact) {
  DocumentData data = SmallDocument();
  data.currencies[0].name = Cp("лв");
  Open(std::move(data));
  auto* currency = Find<QComboBox>("1012");
  currency->showPopup();
  currency->setCurrentIndex(currency->findText(QStringFromUtf8("лв")));
  currency->hidePopup();
  EXPECT_EQ(Column(kColCurrency), (Texts{"лв"}));
  EXPECT_EQ(Text("1003"), "0.00 лв");
  EXPECT_EQ(Text("1004"), "20.00 лв");
  EXPECT_EQ(Text("1006"), "-20.00 лв");
}

TEST_F(TaliroViewTest, ATreeFromAFileWithACycleIsBuiltInDocumentOrder) {
  DocumentData data = SmallDocument();
  // "Цикъл" and "Кръг" are each other's parents; "Аз" is its own.
  data.categories.push_back({5, Cp("Цикъл"), 6});
  data.categories.push_back({6, Cp("Кръг"), 5});
  data.categories.push_back({7, Cp("Аз"), 7});
  data.categories.push_back({8, Cp("Сладкиши"), 1});
  data.lastCategoryId = 8;
  FixedAnswer yes(true);
  ReadResult read = ReadDocument(SerializeDocument(data), yes);
  ASSERT_EQ(read.status, ReadStatus::Ok);
  Open(std::move(read.data));
  auto* tree = Find<QTreeWidget>("1019");
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* food = tree->topLevelItem(0);
  EXPECT_EQ(food->text(0), QStringFromUtf8("Храна"));
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringFromUtf8("Заплата"));
  ASSERT_EQ(food->childCount(), 2);
  EXPECT_EQ(food->child(0)->text(0), QStringFromUtf8("Месо"));
  EXPECT_EQ(food->child(0)->child(0)->text(0), QStringFromUtf8("Говеждо"));
  EXPECT_EQ(food->child(1)->text(0), QStringFromUtf8("Сладкиши"));
  EXPECT_EQ(food->child(1)->data(0, Qt::UserRole).toInt(), 8);
}

TEST_F(TaliroViewTest, TheLatestRowIsMarkedAndVisibleInALongList) {
  DocumentBuilder data;
  for (int i = 1; i <= 400; ++i)
    data.Record(Day(2024, 3, 15).AddDays(-(i % 30)), "ред", kExpense, "", i);
  Open(data.Build());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  CSortableList& list = view.List();
  const int last = view.ListModel().rowCount() - 1;
  EXPECT_EQ(Cell(last, kColDate), "15-03-2024");
  EXPECT_EQ(list.currentIndex().row(), last);
  EXPECT_TRUE(list.viewport()->rect().contains(
      list.visualRect(view.ListModel().index(last, kColDate)).center()));
  ASSERT_EQ(view.MarkedRows().size(), 1u);
}

TEST_F(TaliroViewTest, ChoosingACategoryTwiceKeepsOneEntry) {
  Open(SmallDocument());
  auto* chosen = Find<QTreeWidget>("1027");
  auto* remove = Find<QPushButton>("1023");
  auto* clear = Find<QPushButton>("1020");
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_FALSE(clear->isEnabled());

  prompter.ExpectMessage("Не сте избрали категория от списъка на категориите!", "Липсва селекция",
                         MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  view.OnChooseCategory();
  EXPECT_TRUE(view.State().chosenCategories.empty());

  Mark("Месо");
  view.OnChooseCategory();
  view.OnChooseCategory();
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{2}));
  ASSERT_EQ(chosen->topLevelItemCount(), 1);
  EXPECT_EQ(chosen->topLevelItem(0)->text(0), QStringFromUtf8("Месо"));
  EXPECT_TRUE(clear->isEnabled());
  EXPECT_FALSE(remove->isEnabled());
  // Without subcategories "Месо" has no record of its own; with them the beef shows.
  EXPECT_EQ(view.ListModel().rowCount(), 0);
  Find<QCheckBox>("1071")->click();
  EXPECT_EQ(store.GetInt("Settings", "ShowDataForSubCategories", -1), 1);
  EXPECT_EQ(Column(kColId), (Texts{"3"}));
  view.OnToggleIncludeSubcategories();
  EXPECT_FALSE(Find<QCheckBox>("1071")->isChecked());
  EXPECT_FALSE(view.IsIncludeSubcategoriesChecked());
  EXPECT_EQ(view.ListModel().rowCount(), 0);

  // A newer choice goes to the front.
  Mark("Заплата");
  view.OnChooseCategory();
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(chosen->topLevelItem(0)->text(0), QStringFromUtf8("Заплата"));
  EXPECT_EQ(Column(kColId), (Texts{"2"}));

  chosen->setCurrentItem(chosen->topLevelItem(1));
  EXPECT_TRUE(remove->isEnabled());
  remove->click();  // no question
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{4}));
  clear->click();
  EXPECT_TRUE(view.State().chosenCategories.empty());
  EXPECT_FALSE(clear->isEnabled());
  EXPECT_EQ(view.ListModel().rowCount(), 3);
}

TEST_F(TaliroViewTest, DoubleClicksOnTheTreeAndTheChosenList) {
  Open(SmallDocument());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  auto* tree = Find<QTreeWidget>("1019");
  QTreeWidgetItem* food = TreeItem("Храна");
  DoubleClick(tree->viewport(), tree->visualItemRect(food).center());
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{1}));

  // With double-click set to add operations the tree asks for a new operation instead.
  int addRequests = 0;
  QObject::connect(&view, &CTaliroView::AddInCategoryRequested, [&] { ++addRequests; });
  store.SetInt("Settings", "AddOnDblClick", 1);
  QTreeWidgetItem* salary = TreeItem("Заплата");
  DoubleClick(tree->viewport(), tree->visualItemRect(salary).center());
  EXPECT_EQ(addRequests, 1);
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{1}));

  auto* chosen = Find<QTreeWidget>("1027");
  const QPoint entry = chosen->visualItemRect(chosen->topLevelItem(0)).center();
  const char* question = "Сигурни сте, че желаете да премахнете избраната категория?";
  prompter.ExpectMessage(question, "Потвърдете", MsgButtons::YesNo, MsgIcon::Question,
                         MsgResult::No);
  DoubleClick(chosen->viewport(), entry);
  EXPECT_EQ(view.State().chosenCategories, (std::vector<int32_t>{1}));
  prompter.ExpectMessage(question, "Потвърдете", MsgButtons::YesNo, MsgIcon::Question,
                         MsgResult::Yes);
  DoubleClick(chosen->viewport(), entry);
  EXPECT_TRUE(view.State().chosenCategories.empty());
  EXPECT_EQ(chosen->topLevelItemCount(), 0);

  // A double-click in the operation list asks for the edit command on that row.
  int editRequests = 0;
  QObject::connect(&view, &CTaliroView::EditRequested, [&] { ++editRequests; });
  CSortableList& list = view.List();
  DoubleClick(list.viewport(), list.visualRect(view.ListModel().index(0, kColDescr)).center());
  EXPECT_EQ(editRequests, 1);
  ASSERT_EQ(view.MarkedRows().size(), 1u);
  EXPECT_EQ(view.MarkedRows()[0].row, 0);
}

TEST_F(TaliroViewTest, MarkPaidShowsYesWithTheOldLastModificationUntilTheNextRefresh) {
  Open(SmallDocument());
  // "Пържоли", unpaid, is the second row.
  ASSERT_EQ(Cell(1, kColPaid), "не");
  const std::string before = Cell(1, kColLastModified);
  clock.Set(DateTime::FromCivil(2024, 3, 16, 8, 30, 0));
  EXPECT_EQ(view.MarkRowsPaid({1}), std::vector<int>{1});
  view.List().grab();
  EXPECT_EQ(Cell(1, kColPaid), "да");
  EXPECT_TRUE(view.ListModel().PaidShown(1));
  EXPECT_EQ(Cell(1, kColLastModified), before);
  view.OnRefresh();
  EXPECT_EQ(Cell(1, kColPaid), "да");
  EXPECT_EQ(Cell(1, kColLastModified), "16-3-2024 8:30:0");
}

// What a refresh leaves on display: the rows with every cell, the totals, the marks.
struct Shown {
  std::vector<RowTexts> rows;
  std::string income, expense, balance;
  std::vector<int> marked;
  int current = -1;
  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown ShownBy(CTaliroView& view) {
  Shown shown;
  for (int r = 0; r < view.RowCount(); ++r) shown.rows.push_back(view.ListModel().Texts(r));
  const ShownPanel panel = view.Panel();
  shown.income = panel.incomeText;
  shown.expense = panel.expenseText;
  shown.balance = panel.balanceText;
  for (const MarkedRow& row : view.MarkedRows()) shown.marked.push_back(row.row);
  shown.current = view.List().currentIndex().row();
  return shown;
}

// The refresh after a change of a few records updates the rows already listed: whatever the
// changes, the filter and what the list went through since (a sort, a search), it must show
// exactly what a full refresh of the same filter shows.
TEST_F(TaliroViewTest, ARefreshAfterChangesShowsWhatAFullRefreshShows) {
  std::mt19937 random(2024);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const auto randomRecord = [&](int32_t id) {
    const int currency = pick(3);  // BGL, EUR, USD
    // Cents, and now and then a value that is no exact number of cents in euro.
    const double sum = (pick(4) == 0 ? pick(100000) / 7.0 : pick(100000)) / 100.0;
    const double rate = currency == 0 ? 1.0 : currency == 1 ? 1.95583 : 1.79;
    Operation op(id, Day(2024, 3, 1 + pick(20)), Cp("запис"), 1 + pick(2), pick(5), sum, currency,
                 sum * rate, "", pick(2) == 0 ? kUnpaid : kPaid, 0);
    return op;
  };
  for (int round = 0; round < 12; ++round) {
    DocumentBuilder builder;
    builder.Currency("EUR").Currency("USD").Category("Храна").Category("Месо", "Храна");
    builder.Category("Заплата").Category("Наем");
    const int count = pick(40);
    const char* categories[] = {"", "Храна", "Месо", "Заплата", "Наем"};
    const char* currencies[] = {"BGL", "EUR", "USD"};
    for (int i = 0; i < count; ++i) {
      const Operation op = randomRecord(0);
      builder.Record(op.date, "запис", op.type, categories[op.categoryId], op.sum,
                     currencies[op.currencyId], op.sumBGL);
      if (op.paid == kUnpaid) builder.Unpaid();
    }
    Open(builder.Build());
    Settings(store).Set(kShowInEuroSetting, pick(2));
    Settings(store).Set(kShowDataForSubCategoriesSetting, pick(2));
    FilterState& state = view.State();
    const int from = pick(20);
    state.dateFrom = Day(2024, 3, 1 + from);
    state.dateTo = Day(2024, 3, 1 + from + pick(20 - from));
    state.typeChoice = pick(3);
    state.paidChoice = pick(3);
    const std::string choices[] = {AllCurrenciesEntry(), "BGL", "EUR", "USD"};
    state.currencyChoice = choices[pick(4)];
    if (pick(2) == 0) state.chosenCategories = {1 + pick(4)};
    // Every other round shows every record, so that most changes touch listed rows.
    if (round % 2 == 0) ResetFilter(state, doc);
    view.RefreshList();

    for (int step = 0; step < 60; ++step) {
      clock.Set(DateTime::FromCivil(2024, 3, 15, 12, step / 60, step % 60));
      for (int change = 1 + (pick(4) == 0 ? pick(3) : 0); change > 0; --change) {
        const int ids = doc.LastOperationId();
        const int32_t id = ids > 0 ? 1 + pick(ids) : 0;
        switch (pick(10)) {
          case 0:
          case 1: doc.AddOperation(randomRecord(0)); break;
          case 2: doc.UpdateOperation(randomRecord(id)); break;
          case 3: doc.DeleteOperation(id); break;
          case 4: {
            ChangeBatch batch(doc, UndoKind::Delete);
            doc.DeleteOperation(id);
            batch.Commit();
            break;
          }
          case 5: {
            // As the command does, on a row that reads "не" when there is one.
            std::vector<int> unpaid;
            for (int r = 0; r < view.RowCount(); ++r)
              if (!view.ListModel().PaidShown(r)) unpaid.push_back(r);
            if (!unpaid.empty())
              view.ListModel().MarkRowsPaid(
                  doc, {unpaid[static_cast<size_t>(pick(static_cast<int>(unpaid.size())))]});
            else
              doc.MarkPaid(id);
            break;
          }
          case 6:
          case 7: doc.Undo(); break;
          case 8: doc.Redo(); break;
          default:
            // What the list may have gone through since the refresh.
            if (pick(2) == 0) {
              view.List().OnHeaderClicked(kColDescr + pick(3));
            } else {
              std::vector<bool> keep(static_cast<size_t>(view.RowCount()));
              for (size_t r = 0; r < keep.size(); ++r) keep[r] = pick(2) == 0;
              view.KeepRows(keep);
            }
        }
      }
      view.RefreshList();
      SortClickState clicks;
      CTaliroView full(doc, store, prompter, clock, clicks);
      full.State() = view.State();
      full.RefreshList();
      ASSERT_EQ(ShownBy(view), ShownBy(full)) << "round " << round << ", step " << step;
    }
  }
}

std::vector<std::string> TreeTexts(CTaliroView& view) {
  std::vector<std::string> texts;
  auto* tree = view.findChild<QTreeWidget*>(QString::fromLatin1(view_ids::kCategoryTree));
  for (QTreeWidgetItemIterator it(tree); *it; ++it) texts.push_back((*it)->text(0).toStdString());
  return texts;
}

// Nobody refreshes the view: it follows each change of the document, told once the change (or
// its batch) is over, to show what a view opened afterwards shows. A change of a few records,
// or one of the catalogue alone, updates the rows listed without reading every record again.
TEST_F(TaliroViewTest, FollowsTheDocumentChangesItDidNotMake) {
  Open(SmallDocument());
  view.OnResetFilter();
  int resets = 0;
  QObject::connect(&view.ListModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  const struct {
    const char* name;
    std::function<void()> change;
    bool readsEveryRecord;
  } changes[] = {
      {"one added",
       [&] {
         doc.AddOperation(
             Operation(0, Day(2024, 3, 7), Cp("Мляко"), kExpense, 1, 3, 0, 3, "", kPaid, 0));
       },
       false},
      {"one rewritten",
       [&] {
         Operation op = doc.GetOperation(1);
         op.sum = op.sumBGL = 4;
         doc.UpdateOperation(op);
       },
       false},
      {"a category added", [&] { doc.AddCategory(Cp("Наем"), 0); }, false},
      {"that undone", [&] { doc.Undo(); }, false},
      {"a category renamed", [&] { doc.ChangeCategory(1, Cp("Храни"), 0); }, false},
      {"a currency renamed", [&] { doc.RenameCurrency(2, "USX"); }, false},
      {"one deleted after the catalogue changed", [&] { doc.DeleteOperation(2); }, false},
      {"two deleted in one batch",
       [&] {
         const int rows = view.RowCount();
         ChangeBatch batch(doc, UndoKind::Delete);
         doc.DeleteOperation(3);
         doc.DeleteOperation(4);
         EXPECT_EQ(view.RowCount(), rows);  // told when the batch ends
         batch.Commit();
       },
       false},
      {"the batch undone", [&] { doc.Undo(); }, false},
      {"locked",
       [&] {
         doc.SetPassword(Cp("тайна"));
         doc.Lock();
       },
       true},
      {"unlocked", [&] { doc.CheckPassword(Cp("тайна"), CTaliroDoc::PasswordCheck::Unlock); },
       true},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    const int resetsBefore = resets;
    c.change();
    SortClickState clicks;
    CTaliroView fresh(doc, store, prompter, clock, clicks);
    fresh.State() = view.State();
    fresh.RebuildCategoryTree();
    fresh.RefreshList();
    EXPECT_EQ(ShownBy(view), ShownBy(fresh));
    EXPECT_EQ(TreeTexts(view), TreeTexts(fresh));
    EXPECT_EQ(resets > resetsBefore, c.readsEveryRecord);
  }
  EXPECT_EQ(Cell(0, kColCategory), "Храни");
}

// The file dialog of an auto-save stands for any modal dialog that opens between a change and
// the refresh after it; the list repaints under it.
class DialogDuringSave final : public Prompter {
 public:
  explicit DialogDuringSave(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {}
  MsgResult MessageBox(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
    return MsgResult::Cancel;
  }
  std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                         const std::string&) override {
    whileOpen_();
    return std::nullopt;
  }

 private:
  std::function<void()> whileOpen_;
};

TEST_F(TaliroViewTest, ARowWhoseRecordWasDeletedPaintsEmptyWhileTheAutoSaveAsksForAName) {
  Open(SmallDocument());
  const std::vector<std::string> descriptions = Column(kColDescr);
  ASSERT_EQ(descriptions.size(), 3u);
  std::vector<std::vector<std::string>> shown;
  DialogDuringSave dialog([&] {
    view.List().grab();
    std::vector<std::string> row0;
    for (int c = 0; c < kOpColumnCount; ++c) row0.push_back(Cell(0, c));
    shown.push_back(row0);
    shown.push_back(Column(kColDescr));
  });
  PendingUiPoster poster;
  DocumentManager manager(doc, store, dialog, poster);
  Settings(store).Set(kAutoSaveSetting, 1);
  // What deleting the marked rows does: the rows stay on display until the refresh.
  doc.DeleteOperation(view.ListModel().RecordId(0));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], std::vector<std::string>(kOpColumnCount));
  EXPECT_EQ(shown[1], (std::vector<std::string>{"", descriptions[1], descriptions[2]}));
  view.OnRefresh();
  EXPECT_EQ(Column(kColDescr), (std::vector<std::string>{descriptions[1], descriptions[2]}));
}

}  // namespace
}  // namespace taliro
