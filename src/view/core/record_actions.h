#pragma once
// What the commands on many operation records do to the document, without the list: each
// runs as one batch of changes, so the document auto-saves once at the end (and only when a
// record changed), however many records it touches.

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace taliro {

class CTaliroDoc;
class OperationRows;

// Deletes the records with these ids, in this order.
void DeleteRecords(CTaliroDoc& doc, const std::vector<int32_t>& ids);

// Of the operation list's rows, marks paid the records of the marked rows whose paid cell reads
// "не"; answers the rows that changed, in order. The rows keep no copies: each row that
// changes is first held as it reads ("да", its last change as shown before), so it reads the
// same while the auto-save at the end asks for a file name, and until the next refresh.
std::vector<int> MarkRowsPaid(CTaliroDoc& doc, OperationRows& rows, const std::vector<int>& marked);

}  // namespace taliro
