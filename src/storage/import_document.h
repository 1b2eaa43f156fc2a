#pragma once
// Copying the currencies and operations of another document file into the open one.
//
// The file is read whole before anything changes, so a file that cannot be read changes
// nothing. Currencies are merged by name; the operations keep their categories when the
// category trees agree and otherwise all go into one category made for the import.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/document_data.h"
#include "model/prompter.h"
#include "storage/file_kinds.h"

namespace taliro {

class CTaliroDoc;
class Clock;

struct ImportSource {
  enum class Status { Ok, Unreadable, NewerVersion };
  Status status = Status::Ok;
  std::string error;  // UTF-8, names the file and the reason
  DocumentData data;
  bool IsProtected() const { return !data.password.empty(); }
};

// Any older version is read in its own layout without the conversion question: nothing of
// the file is written back. A newer version is refused. A pipe is read only with PipeUse::Read
// (the file named on taliro-cli's command line).
ImportSource ReadImportSource(const std::string& path, PipeUse pipes = PipeUse::Refuse);

// Whether a typed password opens a protected file.
bool PasswordOpens(const DocumentData& data, std::string_view typed);

struct ImportResult {
  int32_t added = 0;
  int32_t skipped = 0;
  bool treesMatch = true;
  std::string importCategory;  // Windows-1251; empty when the trees matched
};

// "Импорт-" with year, month, day, hour, minute and second without leading zeros
// (Windows-1251).
std::string ImportCategoryName(const Clock& clock);

// The category trees match when every imported category has an equal one in the document.
bool CategoryTreesMatch(const CTaliroDoc& doc, const DocumentData& imported);

// The id a record's currency gets among `into` (a document's currencies) when it comes from a
// file whose currencies are `from`: that file's currency of the id (the first with it) found in
// `into` by name, the first there of that name; kUnknownCurrencyId when `into` lacks it. An id
// the file has no currency for (the base currency's) stays as it is. The import and the merge
// of two copies map currencies by this one rule.
int32_t CurrencyIdByName(const std::vector<Currency>& into, const std::vector<Currency>& from,
                         int32_t currencyId);

// Merges records already read. The duplicate test compares each record, its currency
// renumbered by name as it will be stored, with the document as it was before the import; a
// record in a currency the document lacks is never a duplicate. With auto-save on, the
// document is saved once at the end. prompter, when given, shows the mismatch message at the
// point where the import category is made.
ImportResult MergeImportedRecords(CTaliroDoc& doc, const DocumentData& imported,
                                  bool skipDuplicates, Prompter* prompter);
// The same, moving the records' texts out of imported instead of copying them; its operation
// list is empty afterwards.
ImportResult MergeImportedRecords(CTaliroDoc& doc, DocumentData&& imported, bool skipDuplicates,
                                  Prompter* prompter);

// For a program that writes the document once and is done with it (taliro-cli): the same
// import, but the records kept stay in imported's list, in order, numbered and mapped exactly as
// MergeImportedRecords would have added them, to be written after the document's own
// (WriteDocumentFile's more). The document gets the currencies, the category and the counter,
// not the records; nothing is shown.
ImportResult TakeImportedRecords(CTaliroDoc& doc, DocumentData& imported, bool skipDuplicates);

Message ImportMismatchMessage();
Message ImportResultMessage(const ImportResult& result, bool skipDuplicates);
// Asked before the file is read.
Message ImportSkipQuestion();
Message ImportNewerVersionMessage(const std::string& path);
Message ImportWrongPasswordMessage();

}  // namespace taliro
