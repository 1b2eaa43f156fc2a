#pragma once
// The machine's time zone set for the life of the guard (TZ and tzset), and what it was put
// back after: for readers whose dates must not move with the zone.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace taliro {

class TimeZoneGuard {
 public:
  explicit TimeZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneGuard() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TimeZoneGuard(const TimeZoneGuard&) = delete;
  TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Zones on both sides of UTC and UTC itself.
inline constexpr const char* kTestTimeZones[] = {"UTC", "Europe/Sofia", "Pacific/Pago_Pago"};

}  // namespace taliro
