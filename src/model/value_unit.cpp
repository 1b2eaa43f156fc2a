/*
 * Shows amounts in the base currency or in euro: Shown picks the unit from the settings, and Of
 * and FromLeva convert by the fixed rate.
 */
#include "model/value_unit.h"

#include "model/euro.h"
#include "model/settings.h"
#include "model/taliro_doc.h"

namespace taliro {

const std::string& EuroName() {
  static const std::string name = kEuroCode;
  return name;
}

ValueUnit ValueUnit::Euro(const CTaliroDoc& doc) {
  ValueUnit unit;
  unit.euro_ = true;
  // -1 marks that no listed currency is the euro; Of then converts every record from its leva sum.
  const int32_t id = doc.GetCurrencyId(EuroName());
  // The base currency's id never names the euro, whatever a file calls its currencies.
  unit.euroId_ = id > kBaseCurrencyId ? id : -1;
  return unit;
}

ValueUnit ValueUnit::Shown(const CTaliroDoc& doc, const Settings& settings) {
  return settings.Get(kShowInEuroSetting) != 0 ? Euro(doc) : ValueUnit();
}

const std::string& ValueUnit::Name() const { return euro_ ? EuroName() : BaseCurrencyName(); }

double ValueUnit::Of(const Operation& op) const {
  if (!euro_) return op.sumBGL;
  // A record entered in euro gives its own sum, avoiding a detour through leva and its rounding.
  if (euroId_ != -1 && op.currencyId == euroId_) return op.sum;
  return op.sumBGL / kLevaPerEuro;
}

double ValueUnit::FromLeva(double leva) const { return euro_ ? leva / kLevaPerEuro : leva; }

}  // namespace taliro
