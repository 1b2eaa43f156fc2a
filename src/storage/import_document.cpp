/*
 * Turns another document's file into records of the open one and words the messages that go with
 * it. ReadImportSource yields the source's data; its operations then go either through Merge,
 * which adds them to the document one by one, or through TakeImportedRecords, which renumbers them
 * in the source's own list. Both call Prepare first, while the document still holds only its own
 * records, and then map each kept record's category and currency with the same two helpers.
 * Everything that touches the document happens inside a ChangeBatch that is committed last.
 */
#include "storage/import_document.h"

#include <cstdio>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "storage/document_messages.h"
#include "storage/file_format.h"

namespace taliro {

// Every outcome but Ok leaves data empty. NewerVersion also leaves error empty, as
// ImportNewerVersionMessage makes its own text from the path.
ImportSource ReadImportSource(const std::string& path, PipeUse pipes) {
  FixedAnswer readOlderLayouts(true);
  ReadResult read = ReadDocumentFile(path, readOlderLayouts, pipes);
  ImportSource source;
  switch (read.status) {
    case ReadStatus::Ok: source.data = std::move(read.data); break;
    case ReadStatus::NewerVersion: source.status = ImportSource::Status::NewerVersion; break;
    case ReadStatus::Damaged:
      source.status = ImportSource::Status::Unreadable;
      source.error = DamagedFileMessage(path, read.error);
      break;
    case ReadStatus::CannotOpen:
    case ReadStatus::ConversionRefused:
      source.status = ImportSource::Status::Unreadable;
      source.error = CannotOpenMessage(path, read.error);
      break;
  }
  return source;
}

// The document holds the password scrambled, so the typed one is scrambled too and the two results
// are compared; nothing is turned back into plain text.
bool PasswordOpens(const DocumentData& data, std::string_view typed) {
  return ScramblePassword(typed) == data.password;
}

// The numbers are simply run together: 5 January 2026, 09:07:03 gives the digits 202615973.
std::string ImportCategoryName(const Clock& clock) {
  const CivilTime t = clock.Now().Civil();
  char digits[64];
  std::snprintf(digits, sizeof digits, "%d%d%d%d%d%d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return Cp("Импорт-") + digits;
}

// Works in one direction: categories that only the document has do not matter, and an import
// without categories matches any document.
bool CategoryTreesMatch(const CTaliroDoc& doc, const DocumentData& imported) {
  for (const Category& c : imported.categories) {
    bool found = false;
    for (const Category& own : doc.Categories()) {
      if (own == c) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

// Goes from id to name in one list and from name to id in the other. If the file calls its id 3
// "EUR" and the document has "EUR" under 5, the result is 5.
int32_t CurrencyIdByName(const std::vector<Currency>& into, const std::vector<Currency>& from,
                         int32_t currencyId) {
  // The currency a record names: the first of its file with the id.
  const Currency* named = nullptr;
  for (const Currency& c : from)
    if (c.id == currencyId) {
      named = &c;
      break;
    }
  if (!named) return currencyId;
  // Tested ahead of the search, so a file entry with the base currency's name gets the fixed id
  // whether or not the document's list has such an entry.
  if (named->name == BaseCurrencyName()) return kBaseCurrencyId;
  for (const Currency& c : into)
    if (c.name == named->name) return c.id;
  return kUnknownCurrencyId;
}

namespace {

// The record as the document would hold it, for the duplicate test: its currency renumbered
// by name. A currency the document lacks has no record there yet, so nothing matches.
bool IsDuplicateOnceMapped(const CTaliroDoc& doc, const DocumentData& imported,
                           const Operation& op) {
  const int32_t mapped = CurrencyIdByName(doc.Currencies(), imported.currencies, op.currencyId);
  if (mapped == kUnknownCurrencyId) return false;
  // With an unchanged id the record can be tested as it is; only a renumbered one costs a copy,
  // since the imported record must stay as read.
  if (mapped == op.currencyId) return doc.IsDuplicate(op);
  Operation renumbered = op;
  renumbered.currencyId = mapped;
  return doc.IsDuplicate(renumbered);
}

// What every import does before its records go anywhere: decides which records it keeps, on
// the document as it was, then adds the currencies and, when the trees differ, the category
// for the import. Inside the import's batch.
struct Prepared {
  // Indexes into the imported operations, ascending. TakeImportedRecords relies on that order when
  // it moves records down.
  std::vector<size_t> kept;
  // Used only when the trees differ.
  int32_t importCategoryId = 0;
};
// The loop must finish before anything is added. Since it adds nothing itself, two equal records
// within the imported file are not compared with each other: both are kept unless the document
// already has one like them.
Prepared Prepare(CTaliroDoc& doc, const DocumentData& imported, bool skipDuplicates,
                 Prompter* prompter, ImportResult& result) {
  Prepared prepared;
  prepared.kept.reserve(imported.operations.size());
  for (size_t i = 0; i < imported.operations.size(); ++i) {
    if (skipDuplicates && IsDuplicateOnceMapped(doc, imported, imported.operations[i])) {
      ++result.skipped;
      continue;
    }
    prepared.kept.push_back(i);
  }
  // Worked out before AddCategory runs, as the id the new category is to get: after a last id of
  // 12 it is 13.
  prepared.importCategoryId = doc.LastCategoryId() + 1;
  // Has to precede the mapping of records, because CurrencyIdByName answers kUnknownCurrencyId for
  // a name that is not in the document's list yet.
  for (const Currency& c : imported.currencies) doc.AddCurrency(c.name);
  result.treesMatch = CategoryTreesMatch(doc, imported);
  if (!result.treesMatch) {
    result.importCategory = ImportCategoryName(doc.GetClock());
    doc.AddCategory(result.importCategory, 0);
    // Without a prompter the mismatch shows only in the result's treesMatch and importCategory.
    if (prompter) prompter->Show(ImportMismatchMessage());
  }
  return prepared;
}

// The ids a record's currency and category get in the document.
int32_t MappedCurrencyId(const CTaliroDoc& doc, const DocumentData& imported, const Operation& op) {
  return CurrencyIdByName(doc.Currencies(), imported.currencies, op.currencyId);
}
int32_t MappedCategoryId(const ImportResult& result, const Prepared& prepared,
                         const Operation& op) {
  return result.treesMatch ? op.categoryId : prepared.importCategoryId;
}

// taken: imported's own list, whose texts may be moved out; null to copy them.
ImportResult Merge(CTaliroDoc& doc, const DocumentData& imported, bool skipDuplicates,
                   Prompter* prompter, std::vector<Operation>* taken) {
  ImportResult result;
  // One save at the end instead of one per record when auto-save is on.
  ChangeBatch batch(doc, UndoKind::Import);
  const Prepared prepared = Prepare(doc, imported, skipDuplicates, prompter, result);
  doc.ReserveOperations(prepared.kept.size());
  for (const size_t i : prepared.kept) {
    const Operation& op = imported.operations[i];
    Operation record = taken ? std::move((*taken)[i]) : op;
    // From here on the code reads record and not op: when taken is set, op names the same element
    // and may already have given its texts away.
    record.categoryId = MappedCategoryId(result, prepared, record);
    record.currencyId = MappedCurrencyId(doc, imported, record);
    // An id from the source file would mean some other operation here, as the records are numbered
    // anew.
    record.masterOpId = 0;
    // Taken out before record is moved from, and set again after the adding, so that the operation
    // keeps the time it had in its own file.
    const DateTime lastModified = record.lastModified;
    doc.AddOperation(std::move(record));
    doc.SetLastAddedModified(lastModified);
    ++result.added;
  }
  // Swapping with an empty vector gives back the list's storage too, which clear() would keep.
  if (taken) std::vector<Operation>().swap(*taken);
  batch.Commit();
  return result;
}

}  // namespace

ImportResult MergeImportedRecords(CTaliroDoc& doc, const DocumentData& imported,
                                  bool skipDuplicates, Prompter* prompter) {
  return Merge(doc, imported, skipDuplicates, prompter, nullptr);
}

ImportResult MergeImportedRecords(CTaliroDoc& doc, DocumentData&& imported, bool skipDuplicates,
                                  Prompter* prompter) {
  return Merge(doc, imported, skipDuplicates, prompter, &imported.operations);
}

// Works in place: the surviving records get their new ids and mapped fields where they lie, and
// their lastModified is not touched.
ImportResult TakeImportedRecords(CTaliroDoc& doc, DocumentData& imported, bool skipDuplicates) {
  ImportResult result;
  ChangeBatch batch(doc, UndoKind::Import);
  const Prepared prepared = Prepare(doc, imported, skipDuplicates, nullptr, result);
  std::vector<Operation>& records = imported.operations;
  // The kept records move down over the skipped ones, in order, and are numbered as adding
  // them one by one would have numbered them.
  int32_t id = doc.IssueOperationIds(static_cast<int32_t>(prepared.kept.size()));
  size_t to = 0;
  for (const size_t i : prepared.kept) {
    Operation& op = records[i];
    op.categoryId = MappedCategoryId(result, prepared, op);
    op.currencyId = MappedCurrencyId(doc, imported, op);
    op.masterOpId = 0;
    op.id = id++;
    // With records 0, 2 and 3 kept, 0 stays, 2 goes to place 1 and 3 to place 2. The target is
    // never past the source, so no kept record is overwritten before it is read, and the test
    // avoids moving a record onto itself.
    if (to != i) records[to] = std::move(op);
    ++to;
    ++result.added;
  }
  // What remains past the last kept record is skipped or moved-from.
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(to), records.end());
  batch.Commit();
  return result;
}

Message ImportMismatchMessage() {
  return {Tr("ImportDocument",
             "По време на анализирането на импортираните данни, програмата установи, че\n"
             "структурите на категориите в двата документа не съвпадат.\n"
             "По тази причина всички импортирани операции ще бъдат записани в нова\n"
             "категория, автоматично създадена от програмата,\n"
             "а за Вас остава да подредите импортираните операции по подходящ начин..."),
          Tr("ImportDocument", "Несъвпадение"), MsgButtons::Ok, MsgIcon::Exclamation};
}

// The count is mentioned only when skipping was asked for and something was in fact skipped.
Message ImportResultMessage(const ImportResult& result, bool skipDuplicates) {
  std::string text = Tr("ImportDocument", "Данните бяха импортирани успешно");
  if (skipDuplicates && result.skipped > 0)
    text = Tr("ImportDocument", "Данните бяха импортирани успешно. Бяха пропуснати ") +
           std::to_string(result.skipped) + Tr("ImportDocument", " повтарящи се записа.");
  return {text, Tr("ImportDocument", "Резултат"), MsgButtons::Ok, MsgIcon::Information};
}

Message ImportSkipQuestion() {
  return {Tr("ImportDocument", "Да се пропуснат ли записите, които вече са в документа?"),
          Tr("ImportDocument", "Импортиране"), MsgButtons::YesNoCancel, MsgIcon::Question};
}

Message ImportNewerVersionMessage(const std::string& path) {
  return {Tr("ImportDocument", "Файлът \"") + path +
              Tr("ImportDocument",
                 "\" е създаден от по-нова версия на програмата и не може да бъде импортиран."),
          Tr("ImportDocument", "Импортиране"), MsgButtons::Ok, MsgIcon::Stop};
}

Message ImportWrongPasswordMessage() {
  return {Tr("ImportDocument", "Указаната парола не е валидна за този документ!"),
          Tr("ImportDocument", "Грешна парола"), MsgButtons::Ok, MsgIcon::Stop};
}

}  // namespace taliro
