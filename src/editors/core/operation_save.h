#pragma once
// The operation editor's rules that need no window: what it shows on opening, the checks of
// "съхрани", the masterOpId an operation gets, and the save walk over the row tracker. The
// command line's add command saves through the same walk.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editors/core/payment_list.h"
#include "model/date_time.h"
#include "model/prompter.h"
#include "model/settings.h"

namespace taliro {

// The type a new operation starts with: 0 income, 1 expense, 2 (or more) the last one used.
inline constexpr IntSetting kOpTypeSetting{kSettingsSection, "OpType", 2};
// The type of the last operation saved: 0 income, 1 expense; 2 or more reads as 0.
inline constexpr IntSetting kLastOpTypeSetting{kSettingsSection, "LastOpType", 0, INT_MIN, 1};

class CTaliroDoc;
class Settings;

// The fields every record of one operation shares. Texts are Windows-1251.
struct OperationInput {
  DateTime date;
  std::string descr;
  int typeChoice = 0;  // 0 income, 1 expense
  int32_t categoryId = 0;
  std::string notes;
};

// The type choice of a new operation: "OpType" when it is 0 or 1, else the last type saved.
int InitialTypeChoice(const Settings& settings);

// An existing operation as the editor opens it: the shared fields from its (first) record, and
// a stored row added to the payments per record in document order (so the last one is shown
// at the top).
OperationInput OpenOperation(const CTaliroDoc& doc, int32_t masterOpId, int32_t recordId,
                             PaymentList& payments);

// The three refusals of "съхрани", in order; nothing when the operation may be saved.
std::optional<Message> CheckOperation(const OperationInput& input, size_t rowCount);
// Asked (Yes / No) when a payment is still loaded for change.
std::optional<Message> ChangeModeQuestion(int32_t rowUnderEdit);

// One row keeps no masterOpId, several share one: a kept one, or a new one of the document.
int32_t ResolveMasterOpId(int32_t masterOpId, size_t rowCount, CTaliroDoc& doc);

// Writes the operation: the masterOpId rule, then for each tracker entry in order one document
// operation (delete, add or rewrite) with the row's payment. The document auto-saves once, at
// the end. Answers the ids of the records added, in tracker order.
std::vector<int32_t> SaveOperation(CTaliroDoc& doc, const OperationInput& input, int32_t masterOpId,
                                   const PaymentList& payments);

}  // namespace taliro
