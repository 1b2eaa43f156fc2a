#pragma once
// The one document: owns every record, issues identifiers, enforces the rules between
// records and answers the look-ups. Callers read the lists in order; every change goes
// through an operation here, which ends by marking the document modified and, with
// auto-save on, asking the host to save.
//
// The lists keep file order and the first match in list order wins, as users' files expect;
// look-ups by id still avoid scanning (see the indexes below), so a register of decades
// stays fast.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/clock.h"
#include "model/document_data.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/undo_history.h"

namespace taliro {

struct CurrencyStats {
  double balance = 0.0;
  double balanceBGL = 0.0;
  double incomeSum = 0.0;
  double expenseSum = 0.0;
  int32_t count = 0;
  double averageRate = 0.0;
  double lastRate = 0.0;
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
  CTaliroDoc(SettingsStore& store, const Clock& clock);
  CTaliroDoc(const CTaliroDoc&) = delete;
  CTaliroDoc& operator=(const CTaliroDoc&) = delete;

  void SetHost(DocumentHost* host) { host_ = host; }
  Settings& GetSettings() { return settings_; }
  const Settings& GetSettings() const { return settings_; }
  const Clock& GetClock() const { return clock_; }

  // --- the lists, read-only, in list order
  const std::vector<Currency>& Currencies() const { return data_.currencies; }
  const std::vector<Category>& Categories() const { return data_.categories; }
  // References and pointers into the lists hold only until the next change (an auto-save after
  // a change also closes the holes deletions left): look records up again after changing one.
  const std::vector<Operation>& Operations() const;
  const DocumentData& Data() const;
  // For lists that keep places in Operations() instead of copies of records. The count changes
  // whenever a place may come to hold another record (holes closed, the list emptied, a
  // document loaded); adding a record, changing one in place or deleting one (it leaves a
  // hole) keeps it. While it stays the same, a place taken from Operations() keeps its record
  // until that record is deleted: OperationAt answers null from then on. Neither closes holes.
  uint64_t OperationPlacesCount() const { return placesCount_; }
  const Operation* OperationAt(size_t place) const;

  // --- categories
  bool AddCategory(const std::string& name, int32_t parentId);
  bool ChangeCategory(int32_t id, const std::string& name, int32_t parentId);
  bool DeleteCategory(int32_t id);
  bool HasSubcategories(int32_t id) const;
  std::string GetCategoryName(int32_t id) const;
  int32_t GetCategoryParent(int32_t id) const;
  // Walks up the parent chain. The walk stops after as many steps as there are categories,
  // so a file whose chains loop answers false instead of hanging.
  bool IsSubcategoryOf(int32_t id, int32_t ancestorId) const;
  const Category* FindCategory(int32_t id) const;

  // --- currencies
  bool AddCurrency(const std::string& name);
  bool RenameCurrency(int32_t id, const std::string& name);
  bool DeleteCurrency(int32_t id);
  std::string GetBaseCurrencyName() const { return BaseCurrencyName(); }
  std::string GetCurrencyName(int32_t id) const;
  int32_t GetCurrencyId(const std::string& name) const;
  const Currency* FindCurrency(int32_t id) const;

  // --- operations
  void AddOperation(DateTime date, std::string descr, int32_t type, int32_t categoryId, double sum,
                    int32_t currencyId, double sumBGL, std::string notes, int32_t paid,
                    int32_t masterOpId);
  void UpdateOperation(int32_t id, DateTime date, std::string descr, int32_t type,
                       int32_t categoryId, double sum, int32_t currencyId, double sumBGL,
                       std::string notes, int32_t paid, int32_t masterOpId);
  // The same with one record: its id and lastModified are issued and stamped here.
  void AddOperation(Operation op);
  // Finds the record by op.id and takes every other field from op, lastModified stamped here.
  void UpdateOperation(Operation op);
  void DeleteOperation(int32_t id);
  void DeleteAllOperations();
  void MarkPaid(int32_t id);
  Operation GetOperation(int32_t id) const;
  const Operation* FindOperation(int32_t id) const;
  // Sets the last-modified time of the record the last AddOperation appended (the import
  // keeps the imported time).
  void SetLastAddedModified(DateTime lastModified);
  int32_t NewMasterOpId();
  int32_t GetOperationCount() const;
  DateTime GetEarliestDate() const;
  DateTime GetLatestDate() const;
  bool IsDuplicate(const Operation& op) const;
  CurrencyStats GetCurrencyStats(int32_t currencyId) const;
  bool GetYearStats(int year, YearStats& stats) const;

  // --- lock password
  void SetPassword(std::string_view text);
  // On the right text: RemovePassword clears the password (a change), Unlock only unlocks.
  enum class PasswordCheck { Unlock = 0, RemovePassword = 1 };
  bool CheckPassword(std::string_view text, PasswordCheck mode);
  bool IsLocked() const { return !data_.password.empty() && unlocked_ == 0; }
  void Lock() { unlocked_ = 0; }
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
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  UndoKind NextUndoKind() const { return history_.NextUndo(); }
  UndoKind NextRedoKind() const { return history_.NextRedo(); }
  bool Undo() { return Replay(true); }
  bool Redo() { return Replay(false); }
  const UndoHistory& History() const { return history_; }

  // --- life cycle
  void DeleteContents();
  // Takes a whole document read from a file (after DeleteContents); nothing is renumbered.
  void Load(DocumentData data);
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified) { modified_ = modified; }
  const std::string& CurrentPath() const { return currentPath_; }
  // The path and the "LastFileUsed" setting.
  void SetCurrentPath(const std::string& path);

  // --- the accessors of the settings that callers reach through the document
  int GetOpType() const { return settings_.OpType(); }
  int GetLastOpType() const { return settings_.LastOpType(); }
  int GetAutoSave() const { return settings_.AutoSave(); }
  int GetShowForTodayOnOpen() const { return settings_.ShowForTodayOnOpen(); }
  void SetShowForTodayOnOpen(int value) { settings_.SetShowForTodayOnOpen(value); }
  int GetFixingSuggestMode() const { return settings_.FixingSuggestMode(); }
  void SetFixingSuggestMode(int value) { settings_.SetFixingSuggestMode(value); }
  int GetAskForFixingSuggestion() const { return settings_.AskForFixingSuggestion(); }
  void SetAskForFixingSuggestion(int value) { settings_.SetAskForFixingSuggestion(value); }
  std::string GetLastFileUsed() const { return settings_.LastFileUsed(); }
  int GetAutoOpen() const { return settings_.AutoOpen(); }
  void SetAutoOpen(int value) { settings_.SetAutoOpen(value); }
  std::string GetBackupDir() const { return settings_.BackupDir(); }
  std::array<int, kColumnCount> GetColumnVisibility() const { return settings_.ColumnVisibility(); }
  // Nothing for the base currency.
  void SetLastRate(int32_t currencyId, double rate);

 private:
  friend class ChangeBatch;
  void MarkAndAutoSave();
  void EndChangeBatch();
  std::optional<size_t> OperationSlot(int32_t id) const;
  void EraseOperationSlot(size_t slot);
  void CompactOperations() const;
  void InvalidateOperationIndexes() const;
  size_t CategoryIndex(int32_t id) const;  // npos when absent
  size_t CurrencyIndex(int32_t id) const;
  void RebuildCategoryIndex() const;
  void RebuildCurrencyIndex() const;
  void BuildDuplicateIndex() const;
  static uint64_t DuplicateKey(const Operation& op);
  // The undo bookkeeping (taliro_doc_undo.cpp). Begin... opens the list's part of the step and
  // answers whether slots moved (a command's step starts on a list without holes).
  bool BeginOperationStep();
  size_t PlaceOfSlot(size_t slot) const;
  size_t HolesBefore(size_t slot) const;
  void RecordRemoval(size_t slot, bool take);
  void RecordRewrite(size_t slot, bool markPaid);
  void CommitStep();
  bool Replay(bool back);
  bool ReplayOperations(HistoryStep& step, bool back);

  Settings settings_;
  const Clock& clock_;
  DocumentHost* host_ = nullptr;

  // Operations are deleted by leaving a hole (dead flag) and closing the holes the next time
  // somebody reads the list, so deleting many records one by one stays linear.
  mutable DocumentData data_;
  mutable std::vector<bool> deadOps_;  // empty while there are no holes
  mutable size_t deadCount_ = 0;
  // Never restarts, not even for another document: a list kept across an Open must not take
  // the new document's places for its own.
  mutable uint64_t placesCount_ = 0;
  // Files written by the program hold ids in rising order: then a binary search finds a
  // record. Any other file falls back to a hash index built when first needed.
  mutable bool opsSortedById_ = true;
  mutable bool opIndexValid_ = false;
  mutable bool opIdsRepeat_ = false;
  mutable std::unordered_map<int32_t, uint32_t> opIndex_;  // id -> first live slot
  mutable bool dupIndexValid_ = false;
  mutable std::unordered_multimap<uint64_t, uint32_t> dupIndex_;

  mutable bool categoryIndexValid_ = false;
  mutable std::unordered_map<int32_t, uint32_t> categoryIndex_;  // id -> first index
  mutable bool currencyIndexValid_ = false;
  mutable std::unordered_map<int32_t, uint32_t> currencyIndex_;

  // Holes before each slot (a Fenwick tree over the holes), built when a single change outside
  // a batch needs the place of a record in a list with holes; empty otherwise.
  mutable std::vector<uint32_t> holeTree_;
  mutable StepRecorder recorder_;  // the step being recorded (closing holes is recorded too)
  UndoHistory history_;

  int32_t unlocked_ = 0;
  bool modified_ = false;
  int batchDepth_ = 0;         // open ChangeBatch objects
  bool batchChanged_ = false;  // a change happened inside the outermost batch
  std::string currentPath_;
};

// One save and one undo step for a command that changes many records. While a batch is open,
// every change of the document still sets its modified flag but does not auto-save; when the
// outermost batch ends, the document auto-saves once if anything changed and AutoSave is on.
// The file on disk is then the one a save after the last change would have written, and the
// .bak is written once. Everything changed while the outermost batch is open is one step of
// the undo history, named by the first kind a batch gives (or by what it changed). Batches
// nest; only the outermost one saves and closes the step.
//
//   {
//     ChangeBatch batch(doc, UndoKind::Delete);
//     for (const int32_t id : ids) doc.DeleteOperation(id);
//   }  // saved here, once; one step to undo
//
// DeleteAllOperations keeps its own save question and is not deferred.
class ChangeBatch {
 public:
  explicit ChangeBatch(CTaliroDoc& doc, UndoKind kind = UndoKind::Auto) : doc_(doc) {
    ++doc_.batchDepth_;
    doc_.recorder_.SetKind(kind);
  }
  ~ChangeBatch() { doc_.EndChangeBatch(); }
  ChangeBatch(const ChangeBatch&) = delete;
  ChangeBatch& operator=(const ChangeBatch&) = delete;

 private:
  CTaliroDoc& doc_;
};

}  // namespace taliro
