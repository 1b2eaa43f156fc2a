/*
 * Turns a finished category report into positioned boxes and texts, page by page. A single
 * function decides the printed columns and their order, and the orientation check, the headings,
 * the cells and the split across pages all work from it, so they agree. The layout measures the
 * heading first, derives from it how many rows fit, then the page count, and only then builds
 * pages, because each footer states the total. The report is only read; depth and page number are
 * carried in local variables.
 */
#include "output/core/category_report_pages.h"

#include <algorithm>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// The printed columns after the name: the report's figures, then average and share.
struct Printed {
  std::optional<ReportFigureColumn> figure;  // nothing: average (first) and share (second)
  // Read only when figure is empty, so its value beside a real figure has no effect.
  bool share = false;
};

// The order here is the order on paper, and the layout cuts this list into page-wide slices by
// index. Average and share come after the report's figures, so they land on the last slice or
// slices.
std::vector<Printed> PrintedColumns(const CategoryReport& report) {
  std::vector<Printed> out;
  for (const ReportFigureColumn& f : ReportFigureColumns(report)) out.push_back({f, false});
  out.push_back({std::nullopt, false});
  out.push_back({std::nullopt, true});
  return out;
}

std::string ColumnHead(const CategoryReport& report, const Printed& p) {
  if (p.figure) {
    // A budget's figures follow their column, whose title is beside them; the forecast's
    // heading stands above its column.
    if (p.figure->figure != ReportFigure::Cell) {
      // The line break is only a marker to cut at: "03-2024\nбюджет" becomes "бюджет". A head
      // without one is kept whole, since npos + 1 wraps to 0.
      const std::string head = ReportFigureHead(report, *p.figure, "\n");
      return head.substr(head.find('\n') + 1);
    }
    // A period column takes its bare title here, because the word for a forecast is drawn
    // separately, one line above the header row.
    return p.figure->column ? Cp1251ToUtf8(ReportColumnTitle(report, *p.figure->column))
                            : ReportFigureHead(report, *p.figure, " ");
  }
  return p.share ? Tr("CategoryReportPages", "дял %") : Tr("CategoryReportPages", "средно");
}

// The average is stored unrounded and becomes text only here; the other figures come already
// formatted from the report's own functions, so paper shows the same text as they give elsewhere.
std::string Cell(const ReportRow& row, const Printed& p) {
  if (p.figure) return ReportFigureText(row, *p.figure);
  return p.share ? ShareText(row.share) : Cp1251ToUtf8(AmountText(row.average));
}

// Title, choices, and returns the depth below them.
int Head(ReportPage& page, const CategoryReport& report, const CategoryReportHeading& heading,
         const ReportFrame& frame) {
  const int width = frame.width - 2 * kReportMargin;
  int d = frame.landscape ? 50 : 100;
  page.texts.push_back({{kReportMargin, d, width, frame.lineHeight * 3 / 2},
                        CategoryReportTitle(report),
                        ReportFont::Title,
                        ReportAlign::Centre});
  d += frame.lineHeight + 10;
  page.texts.push_back({{kReportMargin, d, width, frame.lineHeight * 3 / 2},
                        heading.choices,
                        ReportFont::CurrencyLine,
                        ReportAlign::Centre});
  // With a line height of 40 in landscape this is 50 + 50 + 40 + 60 = 200. The 60 leaves space for
  // the forecast heading, which is drawn one line above the returned depth.
  return d + frame.lineHeight + 60;
}

// Takes the two lowest lines of the page. The layout ends the grid three line heights above the
// edge, so a line stays free between them. The number counts from 1.
void Foot(ReportPage& page, const CategoryReportHeading& heading, const ReportFrame& frame,
          int number, int count) {
  const int width = frame.width - 2 * kReportMargin;
  const CivilTime at = heading.printedAt.Civil();
  page.texts.push_back(
      {{kReportMargin, frame.height - 2 * frame.lineHeight, width, frame.lineHeight},
       WithArgs(Tr("CategoryReportPages", "отпечатано на: %1 %2:%3 / файл: %4"),
                {Cp1251ToUtf8(FormatDate(heading.printedAt)), std::to_string(at.hour),
                 std::to_string(at.minute), heading.path}),
       ReportFont::Footer,
       ReportAlign::Centre});
  page.texts.push_back({{kReportMargin, frame.height - frame.lineHeight, width, frame.lineHeight},
                        WithArgs(Tr("CategoryReportPages", "страница %1 от %2"),
                                 {std::to_string(number), std::to_string(count)}),
                        ReportFont::DeviceDefault,
                        ReportAlign::Centre});
}

}  // namespace

std::string CategoryReportTitle(const CategoryReport& report) {
  // The literals are only marked for translation here; the lookup happens at run time in the call
  // below, with the same context name.
  const char* type = report.request.type == ReportType::Expense
                         ? QT_TRANSLATE_NOOP("CategoryReportPages", "РАЗХОДИ")
                     : report.request.type == ReportType::Income
                         ? QT_TRANSLATE_NOOP("CategoryReportPages", "ПРИХОДИ")
                         : QT_TRANSLATE_NOOP("CategoryReportPages", "ПРИХОДИ МИНУС РАЗХОДИ");
  return WithArgs(
      Tr("CategoryReportPages", "СПРАВКА ПО КАТЕГОРИИ: %1 ОТ %2 ДО %3"),
      {Translated("CategoryReportPages", type), Cp1251ToUtf8(FormatDate(report.request.from)),
       Cp1251ToUtf8(FormatDate(report.request.to))});
}

std::string ReportChoicesLine(const CategoryReport& report) {
  // Indexed by the numeric value of ReportColumns, so the words must stay in the order of that
  // enum.
  static const char* const kColumnWords[] = {
      QT_TRANSLATE_NOOP("CategoryReportPages", "по месеци"),
      QT_TRANSLATE_NOOP("CategoryReportPages", "по тримесечия"),
      QT_TRANSLATE_NOOP("CategoryReportPages", "по години"),
      QT_TRANSLATE_NOOP("CategoryReportPages", "за целия период")};
  static const char* const kPaidWords[] = {
      QT_TRANSLATE_NOOP("CategoryReportPages", "всички операции"),
      QT_TRANSLATE_NOOP("CategoryReportPages", "само платените"),
      QT_TRANSLATE_NOOP("CategoryReportPages", "само неплатените")};
  const ReportRequest& r = report.request;
  // Tests whether a currency is set, not its value: id 0 is a real currency and takes the first
  // branch.
  const std::string currency = r.currencyId
                                   ? Cp1251ToUtf8(report.label)
                                   : WithArgs(Tr("CategoryReportPages", "всички валути в %1"),
                                              {Cp1251ToUtf8(r.unit.Name())});
  // The paid choice is a plain int, so it is clamped before indexing: 5 reads the last word and -1
  // the first.
  return Translated("CategoryReportPages", kColumnWords[static_cast<int>(r.columns)]) + "; " +
         currency + "; " +
         Translated("CategoryReportPages", kPaidWords[std::clamp(r.paidChoice, 0, 2)]);
}

// Twelve months with a total, average and share make 15 columns, and 15 * 185 = 2775 is already
// wider than the 2029 available.
bool CategoryReportNeedsLandscape(const CategoryReport& report) {
  return 2 * kReportMargin + kReportNameWidth +
             static_cast<int>(PrintedColumns(report).size()) * kReportFigureWidth >
         kPortraitPrintableWidth;
}

CategoryReportPages LayoutCategoryReportPages(const CategoryReport& report,
                                              const CategoryReportHeading& heading,
                                              const ReportFrame& frame) {
  CategoryReportPages result;
  // At least 1, because the row count below divides by it.
  const int lh = std::max(1, frame.lineHeight);
  const std::vector<Printed> columns = PrintedColumns(report);
  const size_t printed = columns.size();
  // A frame too narrow for one figure still gets one column a page, which keeps the next division
  // valid and the page loop advancing.
  const size_t perPageColumns = static_cast<size_t>(
      std::max(1, (frame.width - 2 * kReportMargin - kReportNameWidth) / kReportFigureWidth));
  // Rounded up: 15 columns at 8 a page give (15 + 7) / 8 = 2 groups.
  const size_t columnGroups = (printed + perPageColumns - 1) / perPageColumns;
  // This page is thrown away; the heading is laid out on it only to learn its depth, needed before
  // the page count.
  ReportPage probe;
  const int top = Head(probe, report, heading, frame);
  const int bottom = frame.height - 3 * lh;
  // The header row, then the rows; an empty report says so on one page.
  const size_t perPageRows = static_cast<size_t>(std::max(1, (bottom - top) / lh - 1));
  const size_t shownRows = report.rows.size() + (report.balance.empty() ? 0 : 1);
  const size_t rowGroups = std::max<size_t>(1, (shownRows + perPageRows - 1) / perPageRows);
  // The extra page is the chart's. Three row groups and two column groups make 7 pages.
  const int count = static_cast<int>(rowGroups * columnGroups) + 1;

  int number = 0;
  // All rows of the first column slice come first, then all rows of the next, so pages laid side
  // by side continue each other.
  for (size_t g = 0; g < columnGroups; ++g) {
    const size_t first = g * perPageColumns;
    const size_t last = std::min(printed, first + perPageColumns);
    for (size_t r = 0; r < rowGroups; ++r) {
      ReportPage page;
      int d = Head(page, report, heading, frame);
      // The header row.
      int x = kReportMargin;
      page.boxes.push_back({{x, d, kReportNameWidth, lh}, true});
      page.texts.push_back({{x + 10, d, kReportNameWidth - 20, lh},
                            Tr("CategoryReportPages", "категория"),
                            ReportFont::Table,
                            ReportAlign::Left,
                            true,
                            true});
      x += kReportNameWidth;
      for (size_t c = first; c < last; ++c, x += kReportFigureWidth) {
        const bool forecast = columns[c].figure && ReportFigureForecast(report, *columns[c].figure);
        page.boxes.push_back({{x, d, kReportFigureWidth, lh}, true});
        page.texts.push_back({{x + 5, d, kReportFigureWidth - 10, lh},
                              ColumnHead(report, columns[c]),
                              forecast ? ReportFont::TableItalic : ReportFont::Table,
                              ReportAlign::Right,
                              true,
                              true});
        // The Cell test keeps the word from being repeated over the budget figures beside the same
        // column.
        if (forecast && columns[c].figure->figure == ReportFigure::Cell)
          page.texts.push_back({{x + 5, d - lh, kReportFigureWidth - 10, lh},
                                ForecastHeading(),
                                ReportFont::TableItalic,
                                ReportAlign::Right,
                                true,
                                true});
      }
      d += lh;
      if (report.rows.empty())
        page.texts.push_back({{kReportMargin + 10, d, frame.width - 2 * kReportMargin, lh},
                              EmptyReportNote(),
                              ReportFont::Table,
                              ReportAlign::Left,
                              true,
                              true});
      const size_t rowEnd = std::min(report.rows.size(), (r + 1) * perPageRows);
      // The expected balance is the last page's last row.
      const bool balance = !report.balance.empty() && r + 1 == rowGroups;
      // The index one past the last row stands for the balance. With 40 rows at 40 a page, the
      // second page starts at 40, rowEnd is 40 too, and the added 1 lets the balance stand there
      // alone.
      for (size_t i = r * perPageRows; i < rowEnd + (balance ? 1 : 0); ++i, d += lh) {
        // Null means the balance row, so each later use of row must test it first.
        const ReportRow* row = i < report.rows.size() ? &report.rows[i] : nullptr;
        const bool grey = !row || row->kind == ReportRowKind::Total;
        const int level = row ? row->level : 0;
        x = kReportMargin;
        page.boxes.push_back({{x, d, kReportNameWidth, lh}, grey});
        // Each level moves the name 40 to the right and narrows its box by as much, so the right
        // edge stays put: level 2 starts 90 in and is 420 wide.
        page.texts.push_back({{x + 10 + 40 * level, d, kReportNameWidth - 20 - 40 * level, lh},
                              row ? Cp1251ToUtf8(row->name) : BalanceRowName(),
                              ReportFont::Table,
                              ReportAlign::Left,
                              true,
                              true});
        x += kReportNameWidth;
        for (size_t c = first; c < last; ++c, x += kReportFigureWidth) {
          const Printed& p = columns[c];
          const bool forecast = p.figure && ReportFigureForecast(report, *p.figure);
          ReportText text{{x + 5, d, kReportFigureWidth - 10, lh},
                          row        ? Cell(*row, p)
                          : p.figure ? ReportBalanceText(report, *p.figure)
                                     : "",
                          forecast ? ReportFont::TableItalic : ReportFont::Table,
                          ReportAlign::Right,
                          true,
                          true};
          // The order of the tests matters: the balance row has no row and average and share have
          // no figure, and both are ruled out before anything is dereferenced.
          text.red = row && p.figure && ReportFigureOverspent(*row, *p.figure);
          page.boxes.push_back({{x, d, kReportFigureWidth, lh}, grey});
          page.texts.push_back(std::move(text));
        }
      }
      // Numbered as pages are stored, and done before the page is moved into the result.
      Foot(page, heading, frame, ++number, count);
      result.pages.push_back(std::move(page));
    }
  }
  ReportPage chart;
  const int chartTop = Head(chart, report, heading, frame);
  Foot(chart, heading, frame, ++number, count);
  result.pages.push_back(std::move(chart));
  // Starts where the grid's header row would and ends at the grid's lower limit, clear of the
  // footer; the height is kept at 1 or more on a very low frame.
  result.chartArea = {kReportMargin, chartTop, frame.width - 2 * kReportMargin,
                      std::max(1, bottom - chartTop)};
  return result;
}

}  // namespace taliro
