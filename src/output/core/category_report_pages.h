#pragma once
// The report by category on paper (A4, tenths of a millimetre): a title with the period and the
// choices, the grid in pages of rows and, when the columns do not fit across, of columns (the
// names repeated on each), page numbers, and a last page for the chart, which its painter fills.

#include <string>
#include <vector>

#include "output/core/category_report.h"
#include "output/core/report_layout.h"

namespace taliro {

inline constexpr int kReportNameWidth = 520;
inline constexpr int kReportFigureWidth = 185;
// A4's printable width upright, with the device's usual margins.
inline constexpr int kPortraitPrintableWidth = 2029;

// Landscape when the name and every figure column do not fit upright.
bool CategoryReportNeedsLandscape(const CategoryReport& report);

// What heads every page (UTF-8).
struct CategoryReportHeading {
  std::string choices;  // "по месеци; всички валути в BGL; всички операции"
  std::string path;  // the document's, empty for one never saved
  DateTime printedAt;
};

// The grid's pages, then the chart's: its page holds the title and the footer, and chartArea the
// rectangle left for the chart.
struct CategoryReportPages {
  std::vector<ReportPage> pages;  // the last one is the chart's
  ReportRect chartArea;
};
CategoryReportPages LayoutCategoryReportPages(const CategoryReport& report,
                                              const CategoryReportHeading& heading,
                                              const ReportFrame& frame);

// The report's choices in words: "по месеци; всички валути в BGL; всички операции" (UTF-8).
std::string ReportChoicesLine(const CategoryReport& report);

// "СПРАВКА ПО КАТЕГОРИИ: РАЗХОДИ ОТ 01-01-2024 ДО 31-12-2024" (UTF-8).
std::string CategoryReportTitle(const CategoryReport& report);

}  // namespace taliro
