/*
 * Lays out one printed page of the list as boxes and texts, from the title and currency line
 * through the header row and the page's rows to the totals and the footer. A running height moves
 * down as each block is placed, so the blocks must stay in this order; only the footer is measured
 * from the bottom edge. PageCount and LayoutReportPage must be given the same rows per page, or
 * rows are lost and the totals land on the wrong page.
 */
#include "output/core/report_layout.h"

#include <algorithm>
#include <string_view>

#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "model/version.h"

namespace taliro {
namespace {

// The program's texts, made once: a long report lays out thousands of pages.
struct Texts {
  std::string titleStart = Tr("ReportLayout", "СПРАВКА ЗА ");
  // As the main view's type choice shows them, which they are compared with.
  std::string income = Tr("TaliroView", "приходи");
  std::string expense = Tr("TaliroView", "разходи");
  std::string incomePart = Tr("ReportLayout", "ПРИХОДИТЕ");
  std::string expensePart = Tr("ReportLayout", "РАЗХОДИТЕ");
  std::string bothPart = Tr("ReportLayout", "ПРИХОДИТЕ И РАЗХОДИТЕ");
  std::string from = Tr("ReportLayout", " ОТ ");
  std::string to = Tr("ReportLayout", " ДО ");
  std::string currencyStart = Tr("ReportLayout", "ВАЛУТЕН КРИТЕРИЙ: ");
  // Row texts are Windows-1251 until they are converted for the page, so this one is made with Cp
  // and not with Tr like the others.
  std::string incomeLetter = Cp("П");  // compared with the row's own text
  std::array<std::string, 8> headers = {
      Tr("ReportLayout", "дата"),     Tr("ReportLayout", "категория"), Tr("ReportLayout", "тип"),
      Tr("ReportLayout", "описание"), Tr("ReportLayout", "сума"),      Tr("ReportLayout", "вал."),
      Tr("ReportLayout", "сума BGL"), Tr("ReportLayout", "забележки")};
  std::array<std::string, 3> totalLabels = {Tr("ReportLayout", " ПРИХОД:"),
                                            Tr("ReportLayout", " РАЗХОД:"),
                                            Tr("ReportLayout", " БАЛАНС:")};
  std::string printedOn = Tr("ReportLayout", "отпечатано на: ");
  std::string file = Tr("ReportLayout", " / файл: ");
};

const Texts& T() {
  // Built at the first call and not at program start, then shared by every page.
  static const Texts texts;
  return texts;
}

// Every ":: " and every " ::" taken out, so the all-currencies entry reads as a plain phrase.
std::string WithoutMarks(std::string text) {
  for (const std::string_view mark : {std::string_view(":: "), std::string_view(" ::")}) {
    // The search goes on from the same place, because erasing moves the following text there. "::
    // всички ::" loses its start, then its end, and leaves "всички".
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.erase(at, mark.size());
  }
  return text;
}

// Any choice that is neither of the two words counts as both, so the title always has a middle
// part.
const std::string& TypePart(const std::string& typeChoice) {
  if (typeChoice == T().income) return T().incomePart;
  if (typeChoice == T().expense) return T().expensePart;
  return T().bothPart;
}

constexpr int kNotesColumn = kReportWidthCount;  // the eighth printed column has no setting

struct PrintedColumn {
  int left;
  int width;
};

// Left edges and widths of the printed columns; the notes column only in landscape.
std::vector<PrintedColumn> Columns(const ReportWidths& widths, const ReportFrame& frame) {
  // Each column starts where the one before it ends, in the order of the widths, so the result can
  // be indexed by the same column constants.
  std::vector<PrintedColumn> columns;
  int x = kReportMargin;
  for (const int width : widths) {
    columns.push_back({x, width});
    x += width;
  }
  // The notes take what is left up to the right margin, or nothing when the seven widths already
  // use up the page.
  if (frame.landscape) columns.push_back({x, std::max(0, frame.width - kReportMargin - x)});
  return columns;
}

// Appends to the page it was given, which must outlive it. Cell adds a box and a text with the
// same rectangle, so a cell's border and its content cannot drift apart.
class PageBuilder {
 public:
  explicit PageBuilder(ReportPage& page) : page_(page) {}

  void Text(ReportRect rect, std::string text, ReportFont font, ReportAlign align) {
    page_.texts.push_back({rect, std::move(text), font, align, false, false});
  }
  void Cell(ReportRect rect, std::string text, ReportAlign align, bool grey) {
    page_.boxes.push_back({rect, grey});
    page_.texts.push_back({rect, std::move(text), ReportFont::Table, align, true, true});
  }

 private:
  ReportPage& page_;
};

}  // namespace

ReportWidths ReadReportWidths(const Settings& settings) {
  ReportWidths widths{};
  // The index is cast straight to PrintWidth, so that enumeration and the printed column constants
  // must keep the same order.
  for (int i = 0; i < kReportWidthCount; ++i)
    widths[static_cast<size_t>(i)] = settings.PrintColumnWidth(static_cast<PrintWidth>(i));
  return widths;
}

int ReportFontHeight(ReportFont font) {
  switch (font) {
    case ReportFont::Title: return 48;
    case ReportFont::CurrencyLine: return 32;
    case ReportFont::Table:
    case ReportFont::TableItalic: return 28;
    case ReportFont::Footer: return 24;
    case ReportFont::DeviceDefault: break;
  }
  // Zero means that the font has no height of its own here, as with the device's default font.
  return 0;
}

int RowsPerPage(bool landscape) { return landscape ? 35 : 50; }

int PageCount(size_t rows, int rowsPerPage) {
  // At least one row a page, which avoids a division by zero. LayoutReportPage applies the same
  // limit, so both split the rows alike.
  const size_t perPage = static_cast<size_t>(std::max(1, rowsPerPage));
  // Rounded up: 101 rows at 50 a page make 3 pages. An empty list still gets one page, for the
  // headers and totals.
  return static_cast<int>(std::max<size_t>(1, (rows + perPage - 1) / perPage));
}

std::string ReportCreditLine() {
  return std::string("Taliro ") + kReleaseName +
         Tr("ReportLayout", " — регистър на приходите и разходите");
}

ReportPage LayoutReportPage(const ReportHeading& heading, const ReportRows& rows, size_t rowCount,
                            const ReportWidths& widths, const ReportFrame& frame, int rowsPerPage,
                            int page, int pageCount) {
  ReportPage result;
  PageBuilder b(result);
  const int lh = frame.lineHeight;
  const int bandWidth = frame.width - 2 * kReportMargin;
  const int titleBand = lh * 3 / 2;

  // 1-4: the title and the currency line, each centred at the top of its band.
  int d = frame.landscape ? 50 : 100;
  b.Text({kReportMargin, d, bandWidth, titleBand},
         T().titleStart + TypePart(heading.typeChoice) + T().from + FormatDate(heading.dateFrom) +
             T().to + FormatDate(heading.dateTo),
         ReportFont::Title, ReportAlign::Centre);
  d += lh + 10;
  b.Text({kReportMargin, d, bandWidth, titleBand},
         T().currencyStart + WithoutMarks(heading.currencyChoice), ReportFont::CurrencyLine,
         ReportAlign::Centre);
  d += lh + 100;

  // 6: the header row.
  const std::vector<PrintedColumn> columns = Columns(widths, frame);
  // The heading of the value column is built for each page because it names the unit from the
  // report's heading; the others come from the shared texts.
  for (size_t c = 0; c < columns.size(); ++c)
    b.Cell({columns[c].left, d, columns[c].width, lh},
           c == kRepSumBGL ? WithArgs(Tr("ReportLayout", "сума %1"), {heading.valueUnit})
                           : T().headers[c],
           ReportAlign::Centre, true);
  d += lh;

  // 7: the rows of this page; one that would start at or below the bottom edge is not drawn.
  const size_t perPage = static_cast<size_t>(std::max(1, rowsPerPage));
  // Pages count from 1, so at 50 rows a page the second page holds the rows with index 50 to 99.
  const size_t first = static_cast<size_t>(page - 1) * perPage;
  const size_t end = std::min(first + perPage, rowCount);
  for (size_t i = first; i < end && d < frame.height; ++i) {
    const RowTexts row = rows.Row(i);
    // Any type other than the income letter gets a minus in both amount columns. The comparison
    // uses the row's raw bytes, before the conversion to UTF-8.
    const std::string sign = row[kColType] == T().incomeLetter ? std::string() : std::string("-");
    // Draws one cell at the current height, since d is captured by reference. The blanks put
    // before or after a text keep it off the cell's border.
    const auto cell = [&](int column, const std::string& before, int text, const char* after,
                          ReportAlign align) {
      const PrintedColumn& c = columns[static_cast<size_t>(column)];
      b.Cell({c.left, d, c.width, lh},
             before + Cp1251ToUtf8(row[static_cast<size_t>(text)]) + after, align, false);
    };
    cell(kRepDate, "", kColDate, "", ReportAlign::Centre);
    cell(kRepCategory, " ", kColCategory, "", ReportAlign::Left);
    // The type is drawn apart from the others because its text goes through ShownCellText first.
    const PrintedColumn& type = columns[static_cast<size_t>(kRepType)];
    b.Cell({type.left, d, type.width, lh}, Cp1251ToUtf8(ShownCellText(kColType, row[kColType])),
           ReportAlign::Centre, false);
    cell(kRepDescr, " ", kColDescr, "", ReportAlign::Left);
    cell(kRepSum, sign, kColSum, " ", ReportAlign::Right);
    cell(kRepCurrency, "", kColCurrency, "", ReportAlign::Centre);
    cell(kRepSumBGL, sign, kColSumBGL, " ", ReportAlign::Right);
    // Columns adds the eighth column only in landscape; in portrait this index would lie past the
    // end.
    if (frame.landscape) cell(kNotesColumn, " ", kColNotes, "", ReportAlign::Left);
    d += lh;
  }

  // 8: the totals, on the last page only.
  if (page == pageCount) {
    const PrintedColumn& sum = columns[kRepSum];
    // The amount cell spans the currency column and the one after it, so its right edge meets the
    // table's value column.
    const int valueWidth = widths[kRepCurrency] + widths[kRepSumBGL];
    // In the order of totalLabels: income, expense, balance.
    const std::string* values[] = {&heading.incomeText, &heading.expenseText, &heading.balanceText};
    for (size_t t = 0; t < 3; ++t) {
      b.Cell({sum.left, d, sum.width, lh}, T().totalLabels[t], ReportAlign::Left, true);
      b.Cell({columns[kRepCurrency].left, d, valueWidth, lh}, *values[t] + " ", ReportAlign::Right,
             true);
      d += lh;
    }
  }

  // 9: the footer, counted up from the bottom edge.
  const CivilTime now = heading.printedAt.Civil();
  b.Text({kReportMargin, frame.height - 2 * lh, bandWidth, 2 * lh},
         T().printedOn + FormatDate(heading.printedAt) + " " + std::to_string(now.hour) + ":" +
             std::to_string(now.minute) + T().file + heading.path,
         ReportFont::Footer, ReportAlign::Centre);
  // The credit line and the page number share the bottom line, one centred and the other at the
  // left.
  b.Text({kReportMargin, frame.height - lh, bandWidth, lh}, ReportCreditLine(), ReportFont::Footer,
         ReportAlign::Centre);
  b.Text({kReportMargin, frame.height - lh, bandWidth, lh},
         std::to_string(page) + "/" + std::to_string(pageCount), ReportFont::DeviceDefault,
         ReportAlign::Left);
  return result;
}

}  // namespace taliro
