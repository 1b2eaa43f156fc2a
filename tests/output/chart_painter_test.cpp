// The chart laid out with the fonts it is drawn in (the dialog's and the picture mode's):
// nothing of it is drawn over anything else.
#include "output/ui/chart_painter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "model/cp1251.h"
#include "output/core/year_diagram.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// What of a drawing lies over what, measured with the fonts it is drawn in; empty when the
// legend, the months, the numbers and the titles each keep to their own place on the surface.
std::vector<std::string> Collisions(const CChartCtrl& chart, QSize size) {
  const QtChartMetrics metrics;
  const ChartLayout l = chart.Layout(size.width(), size.height(), metrics);
  struct Part {
    std::string name;
    QRect rect;
  };
  std::vector<Part> numbers, months, others;
  int bars = 0;
  // The ink of a text as the painter places it; the title's lines down to their baseline.
  const auto textRect = [&](const ChartText& t) {
    const QFontMetrics font(ChartFont(t.fontHeight));
    const QString text = QStringFromCp1251(t.text);
    if (t.placement == TextPlacement::CentredWrapped)
      return font
          .boundingRect(QRect(QPoint(t.x, t.y), QPoint(t.right - 1, t.bottom - 1)),
                        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text)
          .adjusted(0, 0, 0, -font.descent());
    const QRect ink = font.tightBoundingRect(text).translated(0, font.ascent());
    if (t.placement == TextPlacement::Upward)
      return QRect(t.x + ink.top(), t.y - ink.right() - 1, ink.height(), ink.width());
    return ink.translated(t.x, t.y);
  };
  for (const ChartItem& item : l.items) {
    if (const auto* t = std::get_if<ChartText>(&item)) {
      const QRect r = textRect(*t);
      if (l.hasLegend && QRect(QPoint(l.legend.left, l.legend.top),
                               QPoint(l.legend.right - 1, l.legend.bottom - 1))
                             .contains(r))
        continue;  // the legend's own texts
      if (t->x == l.x0 - 10 - static_cast<int>(t->text.size()) * 6)
        numbers.push_back({"number " + t->text, r});
      else if (t->y == l.y0 + 8)
        months.push_back({"month " + Cp1251ToUtf8(t->text), r});
      else
        others.push_back({"text " + Cp1251ToUtf8(t->text), r});
    } else if (const auto* b = std::get_if<ChartBox>(&item)) {
      if (b->fill == b->border && b->fill != kChartWhite && b->fill != kChartBlack) ++bars;
    }
  }
  std::vector<std::string> found;
  const QRect surface(QPoint(0, 0), size);
  const QRect legend(QPoint(l.legend.left, l.legend.top),
                     QPoint(l.legend.right - 1, l.legend.bottom - 1));
  // Where bars and ticks may stand, and the vertical axis above them.
  const QRect plot(QPoint(l.x0 - 4, l.y0 - (l.yl - 10)), QPoint(l.x0 + l.xl, l.y0 + 2));
  const QRect axis(QPoint(l.x0 - 2, l.y0 - l.yl + 1), QPoint(l.x0, l.y0));
  std::vector<Part> all = numbers;
  all.insert(all.end(), months.begin(), months.end());
  all.insert(all.end(), others.begin(), others.end());
  if (l.hasLegend) all.push_back({"legend", legend});
  for (size_t i = 0; i < all.size(); ++i) {
    if (!surface.contains(all[i].rect)) found.push_back(all[i].name + " off the surface");
    for (size_t j = i + 1; j < all.size(); ++j)
      if (all[i].rect.intersects(all[j].rect)) found.push_back(all[i].name + " on " + all[j].name);
    if (all[i].rect.intersects(plot) || all[i].rect.intersects(axis))
      found.push_back(all[i].name + " on the plot");
  }
  if (bars != 24) found.push_back(std::to_string(bars) + " bars");
  if (l.barWidth < 2) found.push_back("bars " + std::to_string(l.barWidth) + " wide");
  if (numbers.size() < 2) found.push_back("no number but the origin's");
  return found;
}

// From the smallest picture up, with the widest numbers a month can have: the legend, the
// twelve months' bars and labels, the numbers and the titles each in a place of their own.
TEST(ChartPainter, WithTheRealFontsNothingLiesOverAnything) {
  const QSize smallest(kSmallestChartWidth, kSmallestChartHeight);
  for (const int32_t largest : {0, 19992, INT32_MAX}) {
    YearStats stats;
    for (int m = 0; m < 12; ++m) {
      stats.monthIncome[m] = largest;
      stats.monthExpense[m] = largest / 2;
    }
    stats.largest = largest;
    const CChartCtrl chart = BuildYearChart(2024, stats, ValueUnit());
    // 640 x 160: the title at its widest beside the value axis's title.
    for (const QSize size :
         {smallest, QSize(640, smallest.height()), QSize(smallest.width(), 600), QSize(300, 200),
          QSize(400, 300), QSize(700, 400), QSize(1340, 688), QSize(10000, smallest.height())}) {
      std::string found;
      for (const std::string& c : Collisions(chart, size)) found += c + "; ";
      EXPECT_EQ(found, "") << largest << " at " << size.width() << "x" << size.height();
    }
  }
}

}  // namespace
}  // namespace taliro
