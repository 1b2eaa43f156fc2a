// The chart laid out with the fonts it is drawn in (the dialog's and the picture mode's):
// no two labels of either axis run into each other.
#include "output/ui/chart_painter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "output/core/year_diagram.h"

namespace taliro {
namespace {

TEST(ChartPainter, WithTheRealFontsTheLabelsOfALargeMonthStayApart) {
  YearStats stats;
  stats.monthIncome[8] = 14000;
  stats.monthExpense[9] = 3000;
  stats.largest = 14000;
  const CChartCtrl chart = BuildYearChart(2024, stats);
  const QtChartMetrics metrics;
  for (const QSize size : {QSize(700, 400), QSize(400, 300), QSize(1000, 600), QSize(300, 200)}) {
    const ChartLayout l = chart.Layout(size.width(), size.height(), metrics);
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    EXPECT_GE(l.tickSpacing, CChartCtrl::kMinTickSpacing) << name;
    int previousRight = -1000;
    for (const ChartItem& item : l.items) {
      const auto* t = std::get_if<ChartText>(&item);
      if (!t || t->y != l.y0 + 8) continue;
      EXPECT_GE(t->x, previousRight + CChartCtrl::kLabelGap) << name << " " << t->x;
      previousRight = t->x + metrics.TextWidth(t->text, t->fontHeight);
    }
  }
  // Numbers 11 pixels apart: the digits' ink is lower than that.
  const QRect ink = QFontMetrics(ChartFont(12)).tightBoundingRect(QStringLiteral("0123456789"));
  EXPECT_LT(ink.height(), CChartCtrl::kMinTickSpacing);
}

}  // namespace
}  // namespace taliro
