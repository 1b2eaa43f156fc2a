/*
 * Lays out report pages without any device and checks the resulting texts and boxes: positions,
 * alignment, fonts and which rows land on which page. The helpers build a fixed heading and rows,
 * Layout computes the page count and lays out the pages, and the Find functions pick a text out of
 * a page. Expected positions are sums written out from the column widths, the margins and the line
 * height, so changing a default width or a vertical gap means changing them here too.
 */
#include "output/core/report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/cp1251.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace taliro {
namespace {

// With 40 units to a line, a portrait header at 290 puts the first row at 330.
constexpr int kLh = 40;
const ReportFrame kPortrait{2029, 2900, kLh, false};
// Width and height are swapped against portrait, but it is the flag, not the proportions, that
// RowsPerPage is given.
const ReportFrame kLandscape{2900, 2029, kLh, true};

ReportHeading Heading() {
  ReportHeading h;
  h.typeChoice = "приходи и разходи";
  h.dateFrom = DateTime::FromCivil(2004, 1, 1);
  h.dateTo = DateTime::FromCivil(2004, 3, 31);
  h.currencyChoice = ":: ВСИЧКИ ВАЛУТИ В BGL ::";
  h.incomeText = "100.00 BGL";
  h.expenseText = "12.50 BGL";
  h.balanceText = "87.50 BGL";
  h.path = "/home/ana/пари.tlr";
  h.printedAt = DateTime::FromCivil(2024, 5, 6, 14, 7, 30);
  return h;
}

// A row as the list makes it (Windows-1251); type "П", "Р" or "".
RowTexts Row(const std::string& type, const std::string& sum = "12.50",
             const std::string& notes = "бележка") {
  // Texts outside ASCII go through Cp, since rows carry Windows-1251 while the tests compare the
  // page's texts with plain literals.
  RowTexts t;
  t[kColDate] = "05-03-2004";
  t[kColDescr] = Cp("обяд");
  t[kColType] = Cp(type);
  t[kColCategory] = Cp("Храна :: Месо");
  t[kColSum] = sum;
  t[kColCurrency] = "BGL";
  t[kColSumBGL] = sum;
  t[kColNotes] = Cp(notes);
  return t;
}

// The rows are all alike, so tests that use several of them count cells instead of looking for a
// particular row.
VectorReportRows Rows(size_t count) {
  return VectorReportRows(std::vector<RowTexts>(count, Row("Р")));
}

struct Laid {
  int pageCount;
  std::vector<ReportPage> pages;
};

// Lays out the whole report: the orientation gives the rows per page, these give the page count,
// and the pages are then made with numbers from 1. Page n is therefore found at pages[n - 1].
Laid Layout(const ReportRows& rows, const ReportFrame& frame,
            const ReportHeading& heading = Heading(),
            const ReportWidths& widths = kDefaultReportWidths) {
  const int rpp = RowsPerPage(frame.landscape);
  Laid laid{PageCount(rows.Count(), rpp), {}};
  for (int n = 1; n <= laid.pageCount; ++n)
    laid.pages.push_back(
        LayoutReportPage(heading, rows, rows.Count(), widths, frame, rpp, n, laid.pageCount));
  return laid;
}

// Gives the first text equal to the whole string, blanks included, or null. The pointer leads into
// the page, so the page has to outlive it.
const ReportText* Find(const ReportPage& page, const std::string& text) {
  const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                               [&](const ReportText& t) { return t.text == text; });
  return it == page.texts.end() ? nullptr : &*it;
}

// compare stops at the end of the text, so a text shorter than start does not match and does not
// throw.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

const ReportText* FindStart(const ReportPage& page, const std::string& start) {
  for (const ReportText& t : page.texts)
    if (StartsWith(t.text, start)) return &t;
  return nullptr;
}

// White boxes are the data cells.
size_t DataCells(const ReportPage& page) {
  return static_cast<size_t>(std::count_if(page.boxes.begin(), page.boxes.end(),
                                           [](const ReportBox& b) { return !b.grey; }));
}

// The leading blank is part of the label, because Find compares whole texts.
bool HasTotals(const ReportPage& page) { return Find(page, " ПРИХОД:") != nullptr; }

TEST(ReportLayoutTest, AnEmptyListPrintsOnePageWithEverythingButRows) {
  const VectorReportRows none({});
  const Laid laid = Layout(none, kPortrait);
  // No rows still make one page; the heading and the totals need a place to stand.
  ASSERT_EQ(laid.pageCount, 1);
  const ReportPage& page = laid.pages[0];
  EXPECT_NE(FindStart(page, "СПРАВКА ЗА "), nullptr);
  EXPECT_NE(FindStart(page, "ВАЛУТЕН КРИТЕРИЙ: "), nullptr);
  EXPECT_NE(Find(page, "дата"), nullptr);
  EXPECT_NE(Find(page, "сума BGL"), nullptr);
  EXPECT_EQ(DataCells(page), 0u);
  EXPECT_NE(Find(page, " РАЗХОД:"), nullptr);
  EXPECT_NE(Find(page, " БАЛАНС:"), nullptr);
  EXPECT_NE(Find(page, "87.50 BGL "), nullptr);
  EXPECT_NE(FindStart(page, "отпечатано на: "), nullptr);
  EXPECT_NE(Find(page, ReportCreditLine()), nullptr);
  EXPECT_NE(Find(page, "1/1"), nullptr);
}

TEST(ReportLayoutTest, PagesHoldFiftyRowsInPortraitAndThirtyFiveInLandscape) {
  struct Case {
    const char* name;
    size_t rows;
    ReportFrame frame;
    std::vector<size_t> rowsPerPage;
  };
  // A full last page does not open another one: 100 portrait rows give 50 and 50, while 51 give 50
  // and 1.
  const Case cases[] = {
      {"fifty portrait", 50, kPortrait, {50}},
      {"fifty-one portrait", 51, kPortrait, {50, 1}},
      {"a hundred portrait", 100, kPortrait, {50, 50}},
      {"thirty-five landscape", 35, kLandscape, {35}},
      {"thirty-six landscape", 36, kLandscape, {35, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VectorReportRows rows = Rows(c.rows);
    const Laid laid = Layout(rows, c.frame);
    ASSERT_EQ(laid.pages.size(), c.rowsPerPage.size());
    const size_t columns = c.frame.landscape ? 8 : 7;
    for (size_t p = 0; p < laid.pages.size(); ++p) {
      // A row gives one white box per column, so the single row on page 2 of the 51-row report
      // counts 1 * 7.
      EXPECT_EQ(DataCells(laid.pages[p]), c.rowsPerPage[p] * columns) << "page " << p + 1;
      EXPECT_EQ(HasTotals(laid.pages[p]), p + 1 == laid.pages.size()) << "page " << p + 1;
      const std::string number = std::to_string(p + 1) + "/" + std::to_string(laid.pages.size());
      EXPECT_NE(Find(laid.pages[p], number), nullptr) << number;
      // Title, currency line and header on every page.
      EXPECT_NE(FindStart(laid.pages[p], "СПРАВКА ЗА "), nullptr);
      EXPECT_NE(Find(laid.pages[p], "описание"), nullptr);
    }
  }
}

TEST(ReportLayoutTest, TheNotesColumnIsPrintedOnlyInLandscape) {
  const VectorReportRows rows = Rows(35);
  const ReportPage landscape = Layout(rows, kLandscape).pages[0];
  const ReportText* header = Find(landscape, "забележки");
  ASSERT_NE(header, nullptr);
  // From the base value's right edge to the right margin.
  EXPECT_EQ(header->rect.left, 50 + 170 + 400 + 85 + 800 + 175 + 100 + 175);
  // The notes have no width of their own but take what is left: from 1955 to 2850 in a frame 2900
  // wide, which is 895 units.
  EXPECT_EQ(header->rect.Right(), kLandscape.width - 50);
  EXPECT_NE(Find(landscape, " бележка"), nullptr);

  // The same 35 rows fit on one portrait page, so looking at page 1 covers the whole report.
  const Laid portrait = Layout(rows, kPortrait);
  ASSERT_EQ(portrait.pageCount, 1);
  EXPECT_EQ(Find(portrait.pages[0], "забележки"), nullptr);
  EXPECT_EQ(Find(portrait.pages[0], " бележка"), nullptr);
}

TEST(ReportLayoutTest, EveryCellOfARowWithItsBlanksSignAndAlignment) {
  const VectorReportRows rows({Row("Р", "12.50")});
  const ReportPage page = Layout(rows, kLandscape).pages[0];
  struct Cell {
    const char* text;
    int left;
    int width;
    ReportAlign align;
  };
  // A left edge is the previous one plus the previous width: 50 + 170 = 220, + 400 = 620, + 85 =
  // 705, + 800 = 1505, + 175 = 1680. The base value at 1780 is not listed, because its text equals
  // that of the sum; it is counted further down. Left-aligned texts carry a leading blank and
  // right-aligned ones a trailing blank, which holds them off the cell's border.
  const Cell cells[] = {
      {"05-03-2004", 50, 170, ReportAlign::Centre},
      {" Храна :: Месо", 220, 400, ReportAlign::Left},
      {"Р", 620, 85, ReportAlign::Centre},
      {" обяд", 705, 800, ReportAlign::Left},
      {"-12.50 ", 1505, 175, ReportAlign::Right},
      {"BGL", 1680, 100, ReportAlign::Centre},
      {" бележка", 1955, 2900 - 50 - 1955, ReportAlign::Left},
  };
  // Landscape starts at 50: title 50, currency line 50 + LH + 10, header LH + 100 below that.
  const int rowTop = 50 + kLh + 10 + kLh + 100 + kLh;
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.text);
    // Find gives the first match, so for the amount this relies on the sum being laid out before
    // the base value.
    const ReportText* t = Find(page, c.text);
    ASSERT_NE(t, nullptr);
    // With a line height of 40, rowTop is 50 + 40 + 10 + 40 + 100 + 40 = 280.
    EXPECT_EQ(t->rect, (ReportRect{c.left, rowTop, c.width, kLh}));
    EXPECT_EQ(t->align, c.align);
    EXPECT_TRUE(t->centredVertically);
    EXPECT_TRUE(t->clipped);
    EXPECT_EQ(t->font, ReportFont::Table);
  }
  // The base value follows the same sign rule.
  int minusTexts = 0;
  // The comparison counts as 1 when it holds; the sum and the base value together make two.
  for (const ReportText& t : page.texts) minusTexts += t.text == "-12.50 ";
  EXPECT_EQ(minusTexts, 2);
}

TEST(ReportLayoutTest, OnlyIncomeRowsGoWithoutTheSign) {
  struct Case {
    const char* type;
    const char* printed;
  };
  // A row without a type is signed like an expense. The match is on the whole text, so a signed
  // amount cannot pass for an unsigned one.
  const Case cases[] = {{"П", "12.50 "}, {"Р", "-12.50 "}, {"", "-12.50 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const VectorReportRows rows({Row(c.type)});
    const ReportPage page = Layout(rows, kPortrait).pages[0];
    EXPECT_NE(Find(page, c.printed), nullptr);
  }
}

TEST(ReportLayoutTest, TheTitleNamesTheTypeAndThePeriod) {
  struct Case {
    const char* typeChoice;
    const char* title;
  };
  // An empty choice gives the same title as the choice of both types.
  const Case cases[] = {
      {"разходи", "СПРАВКА ЗА РАЗХОДИТЕ ОТ 01-01-2004 ДО 31-03-2004"},
      {"приходи", "СПРАВКА ЗА ПРИХОДИТЕ ОТ 01-01-2004 ДО 31-03-2004"},
      {"приходи и разходи", "СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ 01-01-2004 ДО 31-03-2004"},
      {"", "СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ 01-01-2004 ДО 31-03-2004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeChoice);
    ReportHeading heading = Heading();
    heading.typeChoice = c.typeChoice;
    const ReportPage page = Layout(VectorReportRows({}), kPortrait, heading).pages[0];
    const ReportText* title = Find(page, c.title);
    ASSERT_NE(title, nullptr);
    // In portrait the title starts at 100, is one and a half lines (60 units) high and spans the
    // width between the two margins of 50.
    EXPECT_EQ(title->rect, (ReportRect{50, 100, 2029 - 100, kLh * 3 / 2}));
    EXPECT_EQ(title->font, ReportFont::Title);
    EXPECT_EQ(title->align, ReportAlign::Centre);
    EXPECT_FALSE(title->clipped);
  }
}

TEST(ReportLayoutTest, TheCurrencyLineLeavesOutTheEntrysMarks) {
  struct Case {
    const char* choice;
    const char* line;
  };
  // The marks are dropped wherever they stand, at the ends or in the middle, and the blanks around
  // an inner one shrink to a single blank.
  const Case cases[] = {
      {":: ВСИЧКИ ВАЛУТИ В BGL ::", "ВАЛУТЕН КРИТЕРИЙ: ВСИЧКИ ВАЛУТИ В BGL"},
      {"USD", "ВАЛУТЕН КРИТЕРИЙ: USD"},
      {"BGL", "ВАЛУТЕН КРИТЕРИЙ: BGL"},
      {"x :: y", "ВАЛУТЕН КРИТЕРИЙ: x y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ReportHeading heading = Heading();
    heading.currencyChoice = c.choice;
    const ReportPage page = Layout(VectorReportRows({}), kPortrait, heading).pages[0];
    const ReportText* line = Find(page, c.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->rect.top, 100 + kLh + 10);
    EXPECT_EQ(line->font, ReportFont::CurrencyLine);
  }
}

TEST(ReportLayoutTest, TheFooterTellsWhenAndFromWhichFile) {
  struct Case {
    const char* name;
    std::string path;
    DateTime at;
    const char* footer;
  };
  // Day and month are padded to two digits, hours and minutes are not: 9:05 prints as 9:5. An
  // empty path leaves the label with its trailing blank.
  const Case cases[] = {
      {"minutes without a leading zero", "/home/ana/пари.tlr",
       DateTime::FromCivil(2024, 5, 6, 14, 7, 30),
       "отпечатано на: 06-05-2024 14:7 / файл: /home/ana/пари.tlr"},
      {"hours too", "/a.tlr", DateTime::FromCivil(2024, 12, 31, 9, 5),
       "отпечатано на: 31-12-2024 9:5 / файл: /a.tlr"},
      {"never saved", "", DateTime::FromCivil(2024, 5, 6, 0, 0),
       "отпечатано на: 06-05-2024 0:0 / файл: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportHeading heading = Heading();
    heading.path = c.path;
    heading.printedAt = c.at;
    const ReportPage page = Layout(VectorReportRows({}), kPortrait, heading).pages[0];
    const ReportText* footer = Find(page, c.footer);
    ASSERT_NE(footer, nullptr);
    // The box covers the last two lines, 2820 to 2900. Its text has to stay at the top, because
    // the credit line and the page number share the lower line at 2860.
    EXPECT_EQ(footer->rect, (ReportRect{50, 2900 - 2 * kLh, 2029 - 100, 2 * kLh}));
    EXPECT_EQ(footer->font, ReportFont::Footer);
    EXPECT_EQ(footer->align, ReportAlign::Centre);
    EXPECT_FALSE(footer->centredVertically);
  }
  const ReportPage page = Layout(VectorReportRows({}), kPortrait).pages[0];
  const ReportText* credit = Find(page, ReportCreditLine());
  const ReportText* number = Find(page, "1/1");
  ASSERT_TRUE(credit && number);
  EXPECT_EQ(credit->rect.top, 2900 - kLh);
  EXPECT_EQ(number->rect.top, 2900 - kLh);
  EXPECT_EQ(number->align, ReportAlign::Left);
  EXPECT_EQ(number->font, ReportFont::DeviceDefault);
}

TEST(ReportLayoutTest, HeaderAndTotalsAreGreyCellsInTheirColumns) {
  const ReportPage page = Layout(Rows(2), kPortrait).pages[0];
  // 100 + 40 + 10 + 40 + 100 = 290; in landscape the same sum starts from 50.
  const int headerTop = 100 + kLh + 10 + kLh + 100;
  const ReportText* header = Find(page, "категория");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->rect, (ReportRect{220, headerTop, 400, kLh}));
  EXPECT_EQ(header->align, ReportAlign::Centre);

  // The totals follow directly under the last row: 290 + 40 + 2 * 40 = 410.
  const int totalsTop = headerTop + kLh + 2 * kLh;
  const char* labels[] = {" ПРИХОД:", " РАЗХОД:", " БАЛАНС:"};
  const char* values[] = {"100.00 BGL ", "12.50 BGL ", "87.50 BGL "};
  for (int t = 0; t < 3; ++t) {
    const ReportText* label = Find(page, labels[t]);
    const ReportText* value = Find(page, values[t]);
    ASSERT_TRUE(label && value) << labels[t];
    // The label fills the sum column. The value spans the currency and base value columns, 100 +
    // 175 = 275, and so ends at the table's right edge.
    EXPECT_EQ(label->rect, (ReportRect{1505, totalsTop + t * kLh, 175, kLh}));
    EXPECT_EQ(label->align, ReportAlign::Left);
    EXPECT_EQ(value->rect, (ReportRect{1680, totalsTop + t * kLh, 275, kLh}));
    EXPECT_EQ(value->align, ReportAlign::Right);
  }
  // 7 header cells and 6 total cells are grey, the 14 cells of the rows white.
  const size_t grey = static_cast<size_t>(std::count_if(page.boxes.begin(), page.boxes.end(),
                                                        [](const ReportBox& b) { return b.grey; }));
  EXPECT_EQ(grey, 13u);
  EXPECT_EQ(DataCells(page), 14u);
}

TEST(ReportLayoutTest, ARowThatWouldStartBelowTheBottomIsNotPrintedAnywhere) {
  // Rows start at 330; with H = 500 the rows at 330, 370, 410, 450 and 490 fit.
  const ReportFrame shortPage{2029, 500, kLh, false};
  const VectorReportRows rows = Rows(60);
  const Laid laid = Layout(rows, shortPage);
  // Rows are assigned to pages by their number, 50 to a page, whatever the height, so 60 rows make
  // two pages even here.
  ASSERT_EQ(laid.pageCount, 2);
  // Only the start of a row is held against the height: the row at 490 runs to 530 and is still
  // printed, while the next would start at 530.
  EXPECT_EQ(DataCells(laid.pages[0]), 5u * 7);
  EXPECT_EQ(DataCells(laid.pages[1]), 5u * 7);  // rows 50..54; 55..59 and 5..49 are lost
}

TEST(ReportLayoutTest, TheWidthsComeFromTheSettings) {
  MemorySettingsStore store;
  Settings settings(store);
  // An empty store yields the default widths.
  EXPECT_EQ(ReadReportWidths(settings), kDefaultReportWidths);
  settings.SetPrintColumnWidth(PrintWidth::Date, 200);
  settings.SetPrintColumnWidth(PrintWidth::Descr, 500);
  const ReportWidths widths = ReadReportWidths(settings);
  const ReportPage page = Layout(Rows(1), kPortrait, Heading(), widths).pages[0];
  const ReportText* category = Find(page, "категория");
  const ReportText* sum = Find(page, "сума");
  ASSERT_TRUE(category && sum);
  // Widening the date from 170 to 200 moves every column to its right: the category goes from 220
  // to 250, and the sum, behind the narrower description, lands at 1235.
  EXPECT_EQ(category->rect.left, 250);
  EXPECT_EQ(sum->rect.left, 50 + 200 + 400 + 85 + 500);
}

}  // namespace
}  // namespace taliro
