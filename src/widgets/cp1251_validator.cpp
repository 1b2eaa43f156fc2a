/*
 * Accepts text exactly when Cp1251FromQString can convert it, with no Intermediate state.
 */
#include "widgets/cp1251_validator.h"

#include "widgets/qt_text.h"

namespace taliro {

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
  return Cp1251FromQString(input) ? Acceptable : Invalid;
}

}  // namespace taliro
