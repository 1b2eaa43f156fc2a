#pragma once
// The printed report's pages as boxes and texts, in tenths of a millimetre from the top left
// corner of the printable area. The drawing only paints what this computes, so every page is
// tested here without a printer.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "lists/row_texts.h"
#include "model/date_time.h"

namespace taliro {

class Settings;

// The seven width settings, in the order of the printed columns that have one.
enum ReportColumn {
  kRepDate,
  kRepCategory,
  kRepType,
  kRepDescr,
  kRepSum,
  kRepCurrency,
  kRepSumBGL
};
inline constexpr int kReportWidthCount = 7;
using ReportWidths = std::array<int, kReportWidthCount>;
inline constexpr ReportWidths kDefaultReportWidths = {170, 400, 85, 800, 175, 100, 175};
ReportWidths ReadReportWidths(const Settings& settings);

// The page as the device gives it: printable width W and height H, the row height LH.
struct ReportFrame {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  bool landscape = false;
};

// What the filter panel shows and where the document lives (UTF-8).
struct ReportHeading {
  std::string typeChoice;  // "приходи и разходи", "приходи" or "разходи" as displayed
  DateTime dateFrom;
  DateTime dateTo;
  std::string currencyChoice;  // as displayed
  std::string incomeText;
  std::string expenseText;
  std::string balanceText;
  std::string path;               // empty for a document never saved
  DateTime printedAt;             // "now" when the page is drawn
  std::string valueUnit = "BGL";  // the code the value column and the totals are shown in
};

// The rows on display (Windows-1251, as the list makes them), read one at a time: a report of
// 100,000 rows never holds all their texts.
class ReportRows {
 public:
  virtual ~ReportRows() = default;
  virtual size_t Count() const = 0;
  virtual RowTexts Row(size_t index) const = 0;
};

class VectorReportRows final : public ReportRows {
 public:
  explicit VectorReportRows(std::vector<RowTexts> rows) : rows_(std::move(rows)) {}
  size_t Count() const override { return rows_.size(); }
  RowTexts Row(size_t index) const override { return rows_[index]; }

 private:
  std::vector<RowTexts> rows_;
};

// TableItalic: the table's figures of a forecast.
enum class ReportFont { Title, CurrencyLine, Table, Footer, DeviceDefault, TableItalic };
enum class ReportAlign { Left, Centre, Right };

struct ReportRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const ReportRect&) const = default;
};

// A cell: a thin black border around a white interior, grey inset 2 units for header and total.
struct ReportBox {
  ReportRect rect;
  bool grey = false;
};

struct ReportText {
  ReportRect rect;
  std::string text;  // UTF-8
  ReportFont font = ReportFont::Table;
  ReportAlign align = ReportAlign::Left;
  bool centredVertically = false;  // cells; the bands put their text at the top
  bool clipped = false;            // cut at the rectangle's edges
  bool red = false;                // an overspent budget's figures
};

struct ReportPage {
  std::vector<ReportBox> boxes;  // drawn first
  std::vector<ReportText> texts;
};

inline constexpr int kReportMargin = 50;
inline constexpr int kReportGreyInset = 2;
inline constexpr int kReportGrey[3] = {220, 220, 220};
// Font heights by role (the device default font has none of its own).
int ReportFontHeight(ReportFont font);

int RowsPerPage(bool landscape);
// At least one page, also for an empty list.
int PageCount(size_t rows, int rowsPerPage);

// The credit line of the footer.
std::string ReportCreditLine();

// Page n (1..pageCount) of a run whose row count and rows per page were fixed when it was
// prepared.
ReportPage LayoutReportPage(const ReportHeading& heading, const ReportRows& rows, size_t rowCount,
                            const ReportWidths& widths, const ReportFrame& frame, int rowsPerPage,
                            int page, int pageCount);

}  // namespace taliro
