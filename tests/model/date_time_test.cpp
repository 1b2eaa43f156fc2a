/*
 * Tests DateTime, a count of days from 30 December 1899 with the time of day in the fraction: its
 * conversion to calendar parts and back, its comparisons and its day arithmetic. Below zero the
 * fraction still runs forward from midnight, so the order of the raw numbers is not the order in
 * time.
 */
#include "model/date_time.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/text_forms.h"

namespace taliro {
namespace {

struct CivilCase {
  double value;
  int y, mo, d, h, mi, s;
};

TEST(DateTime, CivilPartsOfKnownDayCounts) {
  // -1.25 is day -1, 29 December, plus a quarter of a day, so 6:00. Days 60 and 61 are neighbours,
  // 28 February and 1 March, since 1900 was no leap year.
  const CivilCase cases[] = {
      {0.0, 1899, 12, 30, 0, 0, 0},          {38353.0, 2005, 1, 1, 0, 0, 0},
      {38353.5, 2005, 1, 1, 12, 0, 0},       {-1.25, 1899, 12, 29, 6, 0, 0},
      {-0.5, 1899, 12, 30, 12, 0, 0},        {1.0, 1899, 12, 31, 0, 0, 0},
      {60.0, 1900, 2, 28, 0, 0, 0},          {61.0, 1900, 3, 1, 0, 0, 0},
      {-657434.0, 100, 1, 1, 0, 0, 0},       {2958465.0, 9999, 12, 31, 0, 0, 0},
      {36526.99999999, 2000, 1, 2, 0, 0, 0},  // rounds up to the next midnight
  };
  for (const auto& c : cases) {
    const CivilTime t = DateTime(c.value, 0).Civil();
    EXPECT_TRUE(t.inRange) << c.value;
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array{c.y, c.mo, c.d, c.h, c.mi, c.s}))
        << c.value;
    // And back again, where the value is on a whole second.
    if (c.value != 36526.99999999) {
      // -0.5 and 0.5 both mean noon on day zero, so the way back gives 0.5 for either.
      EXPECT_DOUBLE_EQ(DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s).Value(),
                       c.value == -0.5 ? 0.5 : c.value);
    }
  }
}

TEST(DateTime, ValuesOutsideTheCalendarReadAsZeros) {
  for (double v : {1e300, -1e300, std::nan(""), 3e6}) {
    const CivilTime t = DateTime(v, 0).Civil();
    EXPECT_FALSE(t.inRange);
    EXPECT_EQ(FormatDate(DateTime(v, 0)), "00-00-0");
  }
}

TEST(DateTime, ComparesChronologicallyAcross1899) {
  const DateTime a = DateTime::FromCivil(1899, 12, 29, 6);   // -1.25
  const DateTime b = DateTime::FromCivil(1899, 12, 29, 18);  // -1.75
  // As plain numbers -1.25 is the greater, yet 6:00 comes before 18:00.
  EXPECT_LT(a, b);
  EXPECT_LT(b, DateTime(0.0, 0));
  EXPECT_EQ(a.DayNumber(), b.DayNumber());
  EXPECT_EQ(b.StartOfDay().Value(), -1.0);
  const DateTime nan(std::nan(""), 0);
  // Every comparison with NaN is false, so a negated one cannot stand in for its opposite.
  EXPECT_FALSE(nan <= a);
  EXPECT_FALSE(nan >= a);
  EXPECT_FALSE(a <= nan);
}

TEST(DateTime, AddDaysAndDayBounds) {
  const DateTime t = DateTime::FromCivil(2005, 3, 1, 10, 30, 0);
  // 28 days back from 1 March 2005 is 1 February, and two more give 30 January.
  EXPECT_EQ(FormatDate(t.AddDays(-30)), "30-01-2005");
  EXPECT_EQ(t.AddDays(-30).Civil().hour, 10);
  EXPECT_EQ(t.EndOfDay().Civil().second, 59);
  EXPECT_EQ(t.StartOfDay().Value(), DateTime::FromCivil(2005, 3, 1).Value());
}

}  // namespace
}  // namespace taliro
