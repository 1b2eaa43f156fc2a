#pragma once
// Keeps the open window's unsaved changes in a recovery copy (storage/recovery_copy.h), so that
// a session that ends without the save question (logout, shutdown, kill -9, a power cut) loses
// at most the last two minutes.
//
// While the document has unsaved changes the copy is refreshed at most every two minutes,
// written in the backup copies' line (BackupWriter), never on this thread's time; the first
// change after a copy (or a save) sets when the next one is due. EndSession() writes it at
// once, before the program ends on a signal; a save, leaving the document or the program's
// ordinary end removes it, since the changes are then saved or given up by the user. Copies
// of an earlier session that the user keeps for later are never this session's own: its own
// copy takes the next free name.

#include <sys/types.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/clock.h"
#include "model/document_changes.h"
#include "model/taliro_doc.h"
#include "storage/document_manager.h"
#include "storage/safe_file.h"
#include "storage/ui_poster.h"

namespace taliro {

inline constexpr int kRecoveryRefreshSeconds = 120;

class RecoveryKeeper final : public DocumentCompanion {
 public:
  // Asks for Refresh() in `seconds` (the program's timer; tests call Refresh themselves).
  using Schedule = std::function<void(int seconds)>;
  // The copy's writer: the backup copy's, which never follows a link and takes the
  // document's permissions; the bytes are made as they are written (a large register's copy
  // is never a second whole string). Tests put failures in between.
  using WriteFn =
      std::function<bool(const std::string& path, const FileContent& content, std::string& error,
                         WriteFailure& failure, const std::string& documentPath)>;
  static bool WriteSafely(const std::string& path, const FileContent& content, std::string& error,
                          WriteFailure& failure, const std::string& documentPath);

  // Registers itself with manager. dataFolder: where an untitled document's copy goes.
  RecoveryKeeper(CTaliroDoc& doc, DocumentManager& manager, const Clock& clock, UiPoster& poster,
                 std::string dataFolder, WriteFn write = WriteSafely);
  // The program's ordinary end: this session's copy goes (unless EndSession kept it).
  ~RecoveryKeeper() override;
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  void SetSchedule(Schedule schedule) { schedule_ = std::move(schedule); }

  // The timer's call: writes the copy when one is due, else asks again for when it will be.
  void Refresh();
  // The session ends now: the unsaved changes written and waited for, and kept. False with
  // error (UTF-8) when they could not be; true when there was nothing to keep.
  bool EndSession(std::string& error);
  // The earlier session's copy at copyPath was merged into the window: it becomes this
  // session's own, written again at once from the merged document (against the version on
  // disk now), and goes as this session's copy goes: with the save that includes it, or at
  // the program's ordinary end. Removed at once when the merge was saved already.
  void Restored(const std::string& copyPath);

  // The copies of earlier sessions of the document at path ("" untitled): all but our own.
  std::vector<std::string> EarlierCopies(const std::string& path) const;
  // This session's copy, once one was chosen.
  const std::string& OwnPath() const { return ownPath_; }
  const std::string& DataFolder() const { return dataFolder_; }
  // Whether the copy is written when due (for the tests: the refresh's state).
  bool RefreshPending() const { return due_.has_value(); }

  // The version of the document the window read or saved last: a hash of its bytes, when it
  // can be told. (Computed once, from the file, while it is still the one read.)
  struct Base;

  void OnOpened(const std::string& path) override;
  void OnSaved(const std::string& path, const std::string& previousPath,
               const std::string& bytes) override;
  void OnLeaving(const std::string& path) override;

 private:
  void OnChange();
  void Forget();
  // Queues the copy of the document as it is now; waits for it when wait is true.
  bool Write(bool wait, std::string& error);
  void RemoveOwnCopy();
  std::string ChooseOwnPath();

  CTaliroDoc& doc_;
  DocumentManager& manager_;
  const Clock& clock_;
  UiPoster& poster_;
  std::string dataFolder_;
  WriteFn write_;
  Schedule schedule_;
  DocumentSubscription following_;
  std::string documentPath_;  // "" while untitled
  std::string ownPath_;       // chosen at the first copy of this document
  bool ownWritten_ = false;
  bool kept_ = false;
  std::optional<DateTime> due_;
  std::shared_ptr<Base> base_;
  // Notes posted from the writer's thread check it.
  std::shared_ptr<RecoveryKeeper*> self_;
};

}  // namespace taliro
