/*
 * Converts between calendar fields and a day number counted from 30 December 1899 with the time as
 * a fraction. FromCivil and Civil are the two directions, both going through day counts from 1970;
 * the other methods take a date apart, change fields and rebuild it, and return an out-of-range
 * date unchanged.
 */
#include "model/date_time.h"

#include <cmath>

namespace taliro {
namespace {

// 30 December 1899 counted from 1 January 1970.
constexpr int64_t kOleEpoch = -25569;
}  // namespace

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end. January 1970 thus belongs
  // to year 1969.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& year, unsigned& month, unsigned& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int64_t>(yoe) + era * 400 + (month <= 2);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // Months outside 1..12 roll into neighbouring years.
  int64_t y = year;
  int64_t m = month - 1;
  // Division truncates towards zero, hence the separate negative case: month 0 gives m = -1, one
  // year back and December.
  y += m >= 0 ? m / 12 : (m - 11) / 12;
  m = ((m % 12) + 12) % 12;
  // The day is simply added to the first of the month, so 32 January becomes 1 February; AddDays
  // relies on this.
  const int64_t days = DaysFromCivil(y, static_cast<unsigned>(m + 1), 1) + (day - 1) - kOleEpoch;
  const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Before the epoch the fraction still counts forward from midnight, so it is subtracted: 06:00
  // on 29 December 1899 is -1.25.
  const double value =
      days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
  return DateTime(value, kValid);
}

CivilTime DateTime::Civil() const {
  CivilTime c;
  if (!InRange(value_)) return c;
  int64_t dayIndex = 0;
  int seconds = 0;
  Split(value_, dayIndex, seconds);
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(dayIndex + kOleEpoch, y, m, d);
  c.year = static_cast<int>(y);
  c.month = static_cast<int>(m);
  c.day = static_cast<int>(d);
  c.hour = seconds / 3600;
  c.minute = seconds / 60 % 60;
  c.second = seconds % 60;
  c.inRange = true;
  return c;
}

DateTime DateTime::StartOfDay() const {
  const CivilTime c = Civil();
  if (!c.inRange) return *this;
  return FromCivil(c.year, c.month, c.day);
}

DateTime DateTime::EndOfDay() const {
  const CivilTime c = Civil();
  if (!c.inRange) return *this;
  return FromCivil(c.year, c.month, c.day, 23, 59, 59);
}

DateTime DateTime::AddDays(int days) const {
  const CivilTime c = Civil();
  if (!c.inRange) return *this;
  return FromCivil(c.year, c.month, c.day + days, c.hour, c.minute, c.second);
}

}  // namespace taliro
