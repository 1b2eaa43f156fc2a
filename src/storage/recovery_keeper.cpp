/*
 * Keeps a recovery copy of one open document up to date while it has unsaved changes, and leaves
 * it behind only when a session ends with them. A change sets a due time, Refresh writes once that
 * time has come, and EndSession writes at once and waits for the result. The document is
 * serialized on the calling thread, while hashing, writing and removing go to the manager's
 * background writer. The manager's callbacks on open, save and leave drop the session's copy and
 * start a new Base, which describes the version the changes are built on.
 */
#include "storage/recovery_keeper.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <mutex>

#include "model/translate.h"
#include "storage/document_mark.h"
#include "storage/file_format.h"
#include "storage/file_kinds.h"
#include "storage/recovery_copy.h"
#include "storage/system_errors.h"

namespace taliro {

// Shared with the writer's thread, which hashes the file the first time a copy needs it.
struct RecoveryKeeper::Base {
  // Only Fill locks this. The other fields are set right after a new Base is made, before any task
  // holds it.
  std::mutex mutex;
  std::string documentPath;
  // The file as read: a hash of it stands for the version only while the file is that one.
  bool identified = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec changed = {};
  // Known at once after a save; after an open it is worked out by the first Fill that finds the
  // file unchanged.
  std::optional<uint64_t> hash;
  uint64_t hashedSize = 0;

  void Identify(const struct stat& st) {
    identified = true;
    device = st.st_dev;
    inode = st.st_ino;
    size = st.st_size;
    changed = st.st_mtim;
  }
  // A file replaced by a rename shows up as another inode, and one rewritten in place by its size
  // or time. The nanoseconds tell apart two writes within one second.
  bool Same(const struct stat& st) const {
    return identified && st.st_dev == device && st.st_ino == inode && st.st_size == size &&
           st.st_mtim.tv_sec == changed.tv_sec && st.st_mtim.tv_nsec == changed.tv_nsec;
  }

  // Called on the writer's thread.
  void Fill(RecoveryHeader& header) {
    const std::lock_guard lock(mutex);
    if (!hash && !documentPath.empty()) {
      struct stat before;
      // The file is compared before and after the read: first to see that it is still the version
      // that was opened, then to see that it did not change under the read. If either check fails
      // the hash stays unset, the header says the base is unknown, and the next Fill tries again.
      if (::stat(documentPath.c_str(), &before) == 0 && Same(before)) {
        const WholeFileRead read = ReadWholeFile(documentPath, kMaxStreamBytes, PipeUse::Refuse);
        struct stat after;
        if (read.status == WholeFileRead::Status::Ok && ::stat(documentPath.c_str(), &after) == 0 &&
            Same(after)) {
          hash = ContentHash(read.bytes);
          hashedSize = read.bytes.size();
        }
      }
    }
    header.baseHash = hash;
    header.baseSize = hashedSize;
  }
};

namespace {

// DateTime values count days, hence the 86400 seconds.
double Seconds(const DateTime& from, const DateTime& to) {
  return (to.Value() - from.Value()) * 86400.0;
}

DateTime Later(const DateTime& from, int seconds) {
  return DateTime(from.Value() + seconds / 86400.0, DateTime::kValid);
}

// For "/home/a/.local/share/taliro" the loop tries "/home", "/home/a", "/home/a/.local" and
// "/home/a/.local/share"; starting at 1 skips the root. Its results are ignored because existing
// parents fail with EEXIST, and a parent that is really missing makes the last mkdir fail. A last
// folder that already exists keeps its mode.
bool MakePrivateFolder(const std::string& folder, std::string& error) {
  // Its parents as the user's own folders are; the last one for this user alone.
  for (size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0755);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = SystemErrorReason(errno, FileAction::Save);
    return false;
  }
  return true;
}

}  // namespace

bool RecoveryKeeper::WriteSafely(const std::string& path, const FileContent& content,
                                 std::string& error, WriteFailure& failure,
                                 const std::string& documentPath) {
  return WriteBackupSafely(path, content, error, failure, documentPath);
}

RecoveryKeeper::RecoveryKeeper(CTaliroDoc& doc, DocumentManager& manager, const Clock& clock,
                               UiPoster& poster, std::string dataFolder, WriteFn write)
    : doc_(doc),
      manager_(manager),
      clock_(clock),
      poster_(poster),
      dataFolder_(std::move(dataFolder)),
      write_(std::move(write)),
      base_(std::make_shared<Base>()),
      self_(std::make_shared<RecoveryKeeper*>(this)) {
  following_ = doc_.Listen([this](const DocumentChange&) { OnChange(); });
  manager_.AddCompanion(this);
  documentPath_ = manager_.PathName();
}

RecoveryKeeper::~RecoveryKeeper() {
  manager_.RemoveCompanion(this);
  // A copy kept by EndSession must outlive the keeper. The removal task holds only the path, so it
  // may run after this object is gone.
  if (!kept_) RemoveOwnCopy();
  // From here on a failure note still waiting in the poster finds its weak pointer expired and
  // does nothing.
  self_.reset();
}

void RecoveryKeeper::OnChange() {
  // Only the first change sets the time; later ones do not push it back, so steady typing cannot
  // postpone the copy for ever.
  if (kept_ || !doc_.IsModified() || due_) return;
  due_ = Later(clock_.Now(), kRecoveryRefreshSeconds);
  if (schedule_) schedule_(kRecoveryRefreshSeconds);
}

void RecoveryKeeper::Refresh() {
  if (kept_ || !due_) return;
  if (!doc_.IsModified()) {
    due_.reset();
    return;
  }
  // The clock has whole seconds; day fractions are not exact.
  const long left = std::lround(Seconds(clock_.Now(), *due_));
  if (left > 0) {
    if (schedule_) schedule_(static_cast<int>(left));
    return;
  }
  // Cleared before writing, so that the next change can set a new time.
  due_.reset();
  std::string error;
  Write(false, error);
}

// Called with the document already holding the copy's changes. If this session has written a copy
// under another name, that one goes on and the restored file is removed; otherwise the restored
// file becomes the session's own and is overwritten, so one copy remains either way.
void RecoveryKeeper::Restored(const std::string& copyPath) {
  if (kept_) return;
  due_.reset();
  const auto remove = [this](const std::string& path) {
    manager_.BackgroundWriter().StartTask(path, [path] {
      std::string error;
      RemoveRecoveryCopy(path, error);
    });
  };
  // Saved at once (auto-save): nothing is left to recover.
  if (!doc_.IsModified()) return remove(copyPath);
  if (ownWritten_ && ownPath_ != copyPath)
    remove(copyPath);
  else
    ownPath_ = copyPath;
  std::string error;
  Write(false, error);
}

bool RecoveryKeeper::EndSession(std::string& error) {
  if (kept_) return true;
  due_.reset();
  if (!doc_.IsModified()) {
    RemoveOwnCopy();
    // Waits so that the removal is done before the caller goes on to end the process.
    manager_.BackgroundWriter().Wait();
    return true;
  }
  const bool written = Write(true, error);
  // Once set, later changes, refreshes and restores are ignored and the destructor leaves the
  // copy. After a failed write it stays false, so the call can be repeated.
  kept_ = written;
  return written;
}

std::string RecoveryKeeper::ChooseOwnPath() {
  // The name is chosen once and then reused. Asking again after the first write would find that
  // file taken and move on to "-2".
  if (ownPath_.empty()) ownPath_ = FreeRecoveryPath(documentPath_, dataFolder_);
  return ownPath_;
}

// With wait the result and error are those of the finished write. Without it, true means only that
// the task was queued, and a failure there reaches the user as a posted note.
bool RecoveryKeeper::Write(bool wait, std::string& error) {
  const std::string path = ChooseOwnPath();
  if (path.empty()) {
    error = Tr("RecoveryKeeper", "всички имена за копия за възстановяване са заети");
    if (!wait) manager_.Note(Tr("RecoveryKeeper", "Незаписаните промени не са запазени: ") + error);
    return false;
  }
  std::shared_ptr<std::string> document;
  try {
    // A snapshot, so edits made while the task waits do not reach it; shared, so copying the task
    // does not copy the document.
    document = std::make_shared<std::string>(SerializeDocument(doc_.Data()));
  } catch (const std::exception&) {
    error = Tr("RecoveryKeeper", "документът не може да бъде записан");
    return false;
  }
  RecoveryHeader header;
  header.written = clock_.Now();
  header.host = DocumentMark::Ours().host;
  // Set when the write is queued, not when it succeeds, so that a save in the meantime still
  // queues a removal. Removing a file that was never written is no failure.
  ownWritten_ = true;

  struct Outcome {
    bool written = false;
    std::string error;
  };
  // Shared because without wait this function returns before the task fills it in.
  auto outcome = std::make_shared<Outcome>();
  std::weak_ptr<RecoveryKeeper*> self = self_;
  const std::string documentPath = documentPath_;
  // An untitled document's copy, or one whose own folder takes none, goes to the data folder.
  const std::string folder =
      !dataFolder_.empty() && path.starts_with(dataFolder_ + "/") ? dataFolder_ : std::string();
  // Members are captured as copies, not through this, because the task may outlast the keeper. The
  // poster is held by reference and must outlive it.
  manager_.BackgroundWriter().StartTask(path, [=, write = write_, base = base_, &poster = poster_] {
    RecoveryHeader filled = header;
    base->Fill(filled);
    std::string reason;
    WriteFailure failure = WriteFailure::None;
    bool ok = folder.empty() || MakePrivateFolder(folder, reason);
    if (ok) {
      // Never over the document: the copy's name is always its own.
      const std::string head = RecoveryHeaderText(filled, *document);
      const FileContent content = [&](ByteSink& sink) {
        return sink.Write(head) && sink.Write(*document);
      };
      ok = path != documentPath && write(path, content, reason, failure, documentPath);
    }
    outcome->written = ok;
    outcome->error = reason;
    if (!ok && !wait)
      poster.Post([self, reason] {
        if (const auto keeper = self.lock())
          (*keeper)->manager_.Note(
              Tr("RecoveryKeeper", "Копието за възстановяване не е записано: ") + reason);
      });
  });
  if (!wait) return true;
  manager_.BackgroundWriter().Wait();
  // Read without a lock, which holds only because Wait has let the task finish.
  error = outcome->error;
  return outcome->written;
}

void RecoveryKeeper::RemoveOwnCopy() {
  // A path may be chosen without a file written there, and then the file is not ours to remove.
  // The name itself is kept for the next write.
  if (ownPath_.empty() || !ownWritten_) return;
  ownWritten_ = false;
  manager_.BackgroundWriter().StartTask(ownPath_, [path = ownPath_] {
    std::string error;
    RemoveRecoveryCopy(path, error);
  });
}

void RecoveryKeeper::Forget() {
  // Must come before the path is cleared, since it needs it. The Base is replaced, not emptied,
  // because a queued write may still hold the old one.
  RemoveOwnCopy();
  ownPath_.clear();
  due_.reset();
  base_ = std::make_shared<Base>();
}

void RecoveryKeeper::OnOpened(const std::string& path) {
  Forget();
  documentPath_ = path;
  base_->documentPath = path;
  struct stat st;
  // Only the file's identity is noted here; reading it for the hash waits until a copy is needed.
  // If stat fails, the base stays unknown.
  if (::stat(path.c_str(), &st) == 0) base_->Identify(st);
}

void RecoveryKeeper::OnSaved(const std::string& path, const std::string& previousPath,
                             const std::string& bytes) {
  // Saved: nothing is left to recover. After Save As the document is another file, and so is
  // its copy's name.
  RemoveOwnCopy();
  if (path != previousPath) {
    ownPath_.clear();
    documentPath_ = path;
  }
  due_.reset();
  base_ = std::make_shared<Base>();
  base_->documentPath = path;
  // The saved bytes are at hand, so Fill never has to read the file for this version.
  base_->hash = ContentHash(bytes);
  base_->hashedSize = bytes.size();
}

void RecoveryKeeper::OnLeaving(const std::string& /*path*/) {
  Forget();
  documentPath_.clear();
}

std::vector<std::string> RecoveryKeeper::EarlierCopies(const std::string& path) const {
  std::vector<std::string> copies = ExistingRecoveryCopies(path, dataFolder_);
  // The session's own copy is left out, so that the user is not offered the changes already in the
  // window.
  if (path == documentPath_ && !ownPath_.empty()) std::erase(copies, ownPath_);
  return copies;
}

}  // namespace taliro
