#pragma once
// The one document: owns every record, issues identifiers, enforces the rules between
// records and answers the look-ups. Callers read the lists in order; every change goes
// through an operation here, which ends by marking the document modified, with auto-save on
// asking the host to save, and telling its listeners what changed (Listen).
//
// The work is done by its parts: the operation store (operation_store.h), the catalogue of
// categories and currencies (catalogue.h) and the undo recorder (undo_recorder.h), which both
// of them tell about their changes. The lists keep file order and the first match in list
// order wins, as users' files expect; look-ups by id still avoid scanning, so a register of
// decades stays fast.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.h"
#include "model/clock.h"
#include "model/document_changes.h"
#include "model/document_data.h"
#include "model/operation_store.h"
#include "model/records.h"
#include "model/undo_history.h"
#include "model/undo_recorder.h"
#include "model/value_unit.h"

namespace taliro {

struct CurrencyStats {
  double balance = 0.0;
  double balanceBGL = 0.0;
  double incomeSum = 0.0;
  double expenseSum = 0.0;
  int32_t count = 0;
  double averageRate = 0.0;
  double paidSum = 0.0;
  double paidSumBGL = 0.0;
};

struct YearStats {
  double largest = 0.0;
  double income = 0.0;
  double expense = 0.0;
  double monthIncome[12] = {};
  double monthExpense[12] = {};
};

// What the document asks of the saving layer after a change.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // Whether a change is saved at once (the user's auto-save setting).
  virtual bool AutoSaves() const = 0;
  virtual void SaveWithoutAsking() = 0;
  // The save question; its answer does not matter to the document.
  virtual bool SaveModified() = 0;
};

// The password scramble's multipliers are part of the file format: every build must agree.
inline constexpr int64_t kScrambleK1 = 31;
inline constexpr int64_t kScrambleK2 = 17;
std::string ScramblePassword(std::string_view text);

// "BGL", Windows-1251.
const std::string& BaseCurrencyName();

class CTaliroDoc {
 public:
  explicit CTaliroDoc(const Clock& clock);
  CTaliroDoc(const CTaliroDoc&) = delete;
  CTaliroDoc& operator=(const CTaliroDoc&) = delete;

  void SetHost(DocumentHost* host) { host_ = host; }
  // The windows showing the document follow it through this: each change is told to every
  // listener once it is over (see document_changes.h), so no command refreshes a window.
  [[nodiscard]] DocumentSubscription Listen(DocumentChangeListener listener) {
    return announcer_.Listen(std::move(listener));
  }
  const Clock& GetClock() const { return clock_; }

  // --- the lists, read-only, in list order
  const std::vector<Currency>& Currencies() const { return data_.currencies; }
  const std::vector<Category>& Categories() const { return data_.categories; }
  // The live records; reading never moves one. References hold only until the next change:
  // look records up again after changing one. The holes deletions leave are closed by Data,
  // when they outgrow the records, and by an Undo or Redo that cannot use them.
  OperationRange Operations() const { return store_.Live(); }
  // The whole document as a file holds it. The holes deletions left are closed first.
  const DocumentData& Data();
  // For lists that keep places (OperationRange's slots) instead of copies of records. The
  // count changes whenever a place may come to hold another record (see
  // OperationStore::PlacesCount); changing a record in place or deleting one (it leaves a
  // hole) keeps it. While it stays the same, a place keeps its record until that
  // record is deleted: OperationAt answers null from then on.
  uint64_t OperationPlacesCount() const { return store_.PlacesCount(); }
  const Operation* OperationAt(size_t place) const { return store_.AtSlot(place); }
  // The latest changes of records, for a list that follows them; any change of the categories
  // or currencies leaves it unable to tell.
  const ChangeJournal& RecordChanges() const { return store_.Changes(); }

  // --- categories
  bool AddCategory(const std::string& name, int32_t parentId);
  bool ChangeCategory(int32_t id, const std::string& name, int32_t parentId);
  bool DeleteCategory(int32_t id);
  bool HasSubcategories(int32_t id) const { return catalogue_.HasSubcategories(id); }
  std::string GetCategoryName(int32_t id) const;
  int32_t GetCategoryParent(int32_t id) const;
  // Walks up the parent chain. The walk stops after as many steps as there are categories,
  // so a file whose chains loop answers false instead of hanging.
  bool IsSubcategoryOf(int32_t id, int32_t ancestorId) const {
    return catalogue_.IsSubcategoryOf(id, ancestorId);
  }
  const Category* FindCategory(int32_t id) const { return catalogue_.FindCategory(id); }

  // --- currencies
  bool AddCurrency(const std::string& name);
  bool RenameCurrency(int32_t id, const std::string& name);
  bool DeleteCurrency(int32_t id);
  std::string GetBaseCurrencyName() const { return BaseCurrencyName(); }
  std::string GetCurrencyName(int32_t id) const;
  int32_t GetCurrencyId(const std::string& name) const;
  const Currency* FindCurrency(int32_t id) const { return catalogue_.FindCurrency(id); }

  // --- operations
  void AddOperation(DateTime date, Text descr, int32_t type, int32_t categoryId, double sum,
                    int32_t currencyId, double sumBGL, Text notes, int32_t paid,
                    int32_t masterOpId);
  void UpdateOperation(int32_t id, DateTime date, Text descr, int32_t type, int32_t categoryId,
                       double sum, int32_t currencyId, double sumBGL, Text notes, int32_t paid,
                       int32_t masterOpId);
  // The same with one record: its id and lastModified are issued and stamped here.
  void AddOperation(Operation op);
  // Finds the record by op.id and takes every other field from op, lastModified stamped here.
  void UpdateOperation(Operation op);
  void DeleteOperation(int32_t id);
  void DeleteAllOperations();
  void MarkPaid(int32_t id);
  Operation GetOperation(int32_t id) const;
  const Operation* FindOperation(int32_t id) const { return store_.Find(id); }
  // Sets the last-modified time of the record the last AddOperation appended (the import
  // keeps the imported time).
  void SetLastAddedModified(DateTime lastModified);
  // Room for this many more records, so that adding them moves the list at most once.
  void ReserveOperations(size_t more) { store_.Reserve(more); }
  int32_t NewMasterOpId() { return ++data_.lastMasterOpId; }
  // The ids of count records that go into the file after the document's own without entering
  // its list (taliro-cli's import, which writes the document once and ends): the first of them.
  // The counter moves past them, as adding them would have moved it, and the document is
  // modified; nothing is recorded for undo, which never sets a counter back.
  int32_t IssueOperationIds(int32_t count);
  int32_t GetOperationCount() const { return static_cast<int32_t>(store_.Count()); }
  DateTime GetEarliestDate() const;
  DateTime GetLatestDate() const;
  bool IsDuplicate(const Operation& op) const { return store_.IsDuplicate(op); }
  CurrencyStats GetCurrencyStats(int32_t currencyId) const;
  // The months' values in the unit given (leva unless asked).
  bool GetYearStats(int year, YearStats& stats, const ValueUnit& unit = {}) const;

  // --- lock password
  void SetPassword(std::string_view text);
  // On the right text: RemovePassword clears the password (a change), Unlock only unlocks.
  enum class PasswordCheck { Unlock = 0, RemovePassword = 1 };
  bool CheckPassword(std::string_view text, PasswordCheck mode);
  bool IsLocked() const { return !data_.password.empty() && unlocked_ == 0; }
  void Lock();
  const std::string& Password() const { return data_.password; }
  int32_t Unlocked() const { return unlocked_; }

  // --- counters
  int32_t LastCurrencyId() const { return data_.lastCurrencyId; }
  int32_t LastCategoryId() const { return data_.lastCategoryId; }
  int32_t LastOperationId() const { return data_.lastOperationId; }
  int32_t LastMasterOpId() const { return data_.lastMasterOpId; }

  // --- undo and redo
  // Every change above is recorded into the step that is open: a ChangeBatch makes one step of
  // everything changed while it is open, a change outside any batch is a step of its own. Undo
  // puts the records back exactly as they were, at their places in the list; Redo does the
  // step again. Both mark the document and auto-save once, and refuse (false) while a batch
  // is open. The four counters are never set back. Restoring a password leaves the document
  // unlocked: the user who undoes is the one who could read it a moment ago. Load, so New and
  // Open, empties the history; a save keeps it.
  bool CanUndo() const { return History().CanUndo(); }
  bool CanRedo() const { return History().CanRedo(); }
  UndoKind NextUndoKind() const { return History().NextUndo(); }
  UndoKind NextRedoKind() const { return History().NextRedo(); }
  bool Undo() { return Replay(true); }
  bool Redo() { return Replay(false); }
  const UndoHistory& History() const { return undo_.History(); }

  // Changes the document into target as the records' ids pair them: a record target lacks is
  // removed, one that differs rewritten in place, one the document lacks appended (in target's
  // order), and the categories, currencies and password set likewise, each recorded for undo
  // (one step), with target's values as they are: no id is issued and no time stamped. The
  // counters only move up. A document that was not locked is not locked by a password it takes;
  // a locked one stays locked. For a merge of two copies.
  void TakeContents(const DocumentData& target);
  // Forgets every step to undo and redo, for a change after which the earlier steps would
  // mean other records. Not while a batch is open.
  void ClearUndoHistory();

  // --- life cycle
  void DeleteContents();
  // Takes a whole document read from a file (after DeleteContents); nothing is renumbered.
  void Load(DocumentData data);
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified) { modified_ = modified; }

 private:
  friend class ChangeBatch;
  void MarkAndAutoSave(const DocumentChange& what);
  // Told now, or when the outermost batch ends.
  void Tell(const DocumentChange& what);
  void AutoSave();
  void EndChangeBatch(bool save);
  bool Replay(bool back);

  const Clock& clock_;
  DocumentHost* host_ = nullptr;
  DocumentAnnouncer announcer_;
  DocumentChange untold_;  // changed in the open batch

  DocumentData data_;  // the parts below work on its lists
  OperationStore store_{data_.operations};
  Catalogue catalogue_{data_.categories, data_.lastCategoryId, data_.currencies,
                       data_.lastCurrencyId};
  UndoRecorder undo_{store_};

  int32_t unlocked_ = 0;
  bool modified_ = false;
  bool batchChanged_ = false;  // a change happened inside the outermost batch
};

// One save and one undo step for a command that changes many records. While a batch is open,
// every change of the document still sets its modified flag but does not auto-save; Commit
// closes the batch, and when that is the outermost one and anything changed, the document
// auto-saves once (AutoSave on). The file on disk is then the one a save after the last change
// would have written, and the .bak is written once. A batch that ends without Commit (an
// exception, an early return) keeps its undo step but saves nothing and shows no message; the
// document stays modified. Either way the listeners are told of the batch's changes once, when
// the outermost batch ends. Everything changed while the outermost batch is open is one step of
// the undo history, named by the first kind a batch gives (or by what it changed). Batches
// nest; only the outermost one saves and closes the step.
//
//   ChangeBatch batch(doc, UndoKind::Delete);
//   for (const int32_t id : ids) doc.DeleteOperation(id);
//   batch.Commit();  // saved here, once; one step to undo
//
// DeleteAllOperations keeps its own save question and is not deferred.
class ChangeBatch {
 public:
  explicit ChangeBatch(CTaliroDoc& doc, UndoKind kind = UndoKind::Auto) : doc_(doc) {
    doc_.undo_.OpenBatch(kind);
  }
  ~ChangeBatch() {
    if (open_) doc_.EndChangeBatch(false);
  }
  ChangeBatch(const ChangeBatch&) = delete;
  ChangeBatch& operator=(const ChangeBatch&) = delete;

  // Ends the batch; the save it may do can show the save's messages. Once only.
  void Commit() {
    if (!open_) return;
    open_ = false;
    doc_.EndChangeBatch(true);
  }

 private:
  CTaliroDoc& doc_;
  bool open_ = true;
};

}  // namespace taliro
