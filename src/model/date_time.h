#pragma once
// A date and time of day as an OLE day count from 30 December 1899 00:00.
//
// The whole part counts days (down before 1899); the fraction's absolute value is the time
// of day, so -1.25 is 29 December 1899 06:00. Civil conversion is our own arithmetic: no time
// zones and no C library calls, so every date reads the same on every machine.

#include <bit>
#include <cmath>
#include <cstdint>

namespace taliro {

struct CivilTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool inRange = false;  // false for values outside 1 January 100 .. 31 December 9999 and NaN
};

class DateTime {
 public:
  enum Status : int32_t { kValid = 0, kInvalid = 1, kNull = 2 };

  constexpr DateTime() = default;
  constexpr DateTime(double value, int32_t status) : value_(value), status_(status) {}

  // Nothing is checked: an impossible date (31 February) rolls over the way day counts do.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);

  double Value() const { return value_; }
  int32_t Status() const { return status_; }
  void SetValue(double value) { value_ = value; }
  void SetStatus(int32_t status) { status_ = status; }

  // The calendar parts, rounded to the second. Out-of-range values read as all zeros.
  CivilTime Civil() const;
  int Year() const { return Civil().year; }
  int Month() const { return Civil().month; }
  int Day() const { return Civil().day; }

  // The calendar day as a plain number (0 = 30 December 1899), for comparing days without the
  // civil conversion; equal numbers mean equal year, month and day.
  // Here, with what they share with Civil, so that the filter's scan over every record and
  // the lists' dates cost no call.
  int64_t DayNumber() const {
    if (!InRange(value_)) return INT64_MIN;
    int64_t day = 0;
    int second = 0;
    Split(value_, day, second);
    return day;
  }
  // DayNumber and the second of that day as Civil rounds them, without the calendar's
  // arithmetic (a list writing many dates converts each day once); false where Civil reads zeros.
  bool DayAndSecond(int64_t& day, int& second) const {
    if (!InRange(value_)) return false;
    Split(value_, day, second);
    return true;
  }

  // A number that grows with time, also across 1899; what chronological comparison uses.
  // Here, so that the sorts and the scans over every record compare without a call.
  double Chronological() const {
    if (std::isnan(value_)) return value_;
    const double whole = std::trunc(value_);
    return whole + std::fabs(value_ - whole);
  }

  // The same day at 00:00:00 and at 23:59:59.
  DateTime StartOfDay() const;
  DateTime EndOfDay() const;

  DateTime AddDays(int days) const;

  friend bool operator<(const DateTime& a, const DateTime& b) {
    return a.Chronological() < b.Chronological();
  }
  friend bool operator>(const DateTime& a, const DateTime& b) { return b < a; }
  // Written out so that a NaN day count compares false both ways, as < does.
  friend bool operator<=(const DateTime& a, const DateTime& b) {
    return a.Chronological() <= b.Chronological();
  }
  friend bool operator>=(const DateTime& a, const DateTime& b) {
    return a.Chronological() >= b.Chronological();
  }
  // Bit-exact equality of both fields: what a round trip through the file must preserve.
  friend bool operator==(const DateTime& a, const DateTime& b) {
    return a.status_ == b.status_ &&
           std::bit_cast<uint64_t>(a.value_) == std::bit_cast<uint64_t>(b.value_);
  }

 private:
  // 1 January 100 and 31 December 9999, the range the file's day counts are meant to hold.
  static constexpr double kMinValue = -657434.0;
  static constexpr double kMaxValue = 2958465.99999999;
  static bool InRange(double v) { return v > kMinValue - 1.0 && v < kMaxValue + 1e-9; }
  // Whole day (toward zero) and seconds of the day, rounded; a rounding to 24:00 moves to the
  // next calendar day. For values in range only, where converting to an integer truncates
  // exactly and, unlike trunc and llround, costs no call.
  static void Split(double v, int64_t& day, int& second) {
    day = static_cast<int64_t>(v);
    const double scaled = std::fabs(v - static_cast<double>(day)) * 86400.0;
    auto s = static_cast<int64_t>(scaled);
    if (scaled - static_cast<double>(s) >= 0.5) ++s;  // half away from zero, as llround
    if (s >= 86400) {
      s = 0;
      ++day;
    }
    second = static_cast<int>(s);
  }

  double value_ = 0.0;
  int32_t status_ = kValid;
};

// Days from 1 January 1970 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day);

}  // namespace taliro
