#pragma once
// Refuses, as it is typed or pasted, any character Windows-1251 cannot hold: the field simply
// does not take it, so no "?" ever reaches the document.

#include <QValidator>

namespace taliro {

class Cp1251Validator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace taliro
