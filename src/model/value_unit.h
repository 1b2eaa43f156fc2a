#pragma once
// The unit in which the program shows a payment's value and the totals of values: leva, as the
// register keeps them, or euro at the fixed rate. Stored values never change; this is a view.
//
// In euro a row's value is the payment's own amount when it was paid in euro (what was paid, not
// a conversion of its rate), else its value in leva divided by kLevaPerEuro. A total adds the
// unrounded row values and is rounded once, when it is shown.

#include <cstdint>
#include <string>

#include "model/records.h"
#include "model/settings.h"

namespace taliro {

class CTaliroDoc;
class Settings;

// Not 0: the values and totals are shown in euro (display only; the file stays in leva).
inline constexpr IntSetting kShowInEuroSetting{kSettingsSection, "ShowInEuro", 0};

// "EUR" as the documents name it (Windows-1251).
const std::string& EuroName();

class ValueUnit {
 public:
  ValueUnit() = default;  // leva
  // Euro, for the currencies of this document.
  static ValueUnit Euro(const CTaliroDoc& doc);
  // The desktop's display setting "ShowInEuro"; the window-free modes never ask it.
  static ValueUnit Shown(const CTaliroDoc& doc, const Settings& settings);

  bool InEuro() const { return euro_; }
  // "BGL" or "EUR" (Windows-1251).
  const std::string& Name() const;
  // The value of one payment in this unit, unrounded.
  double Of(const Operation& op) const;
  // An amount in leva that belongs to no one payment in euro.
  double FromLeva(double leva) const;

 private:
  bool euro_ = false;
  int32_t euroId_ = -1;  // the document's EUR, or -1 when it has none
};

}  // namespace taliro
