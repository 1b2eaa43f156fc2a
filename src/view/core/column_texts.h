#pragma once
// One column of the operation list's cell texts for every row, the input of one sort.

#include <string>
#include <vector>

#include "model/records.h"

namespace taliro {

class CTaliroDoc;

std::vector<std::string> OperationColumnTexts(const CTaliroDoc& doc,
                                              const std::vector<Operation>& rows, int column);

}  // namespace taliro
