/*
 * Runs backup writes and other file tasks one at a time on a single background thread. Start and
 * StartTask put a job in a map keyed by path, and Run takes the jobs out and does them. One mutex
 * guards the map and the flags; it is released while a job runs, so callers can queue more
 * meanwhile.
 */
#include "storage/backup_writer.h"
#include "model/translate.h"

#include <exception>
#include <new>

namespace taliro {
namespace {

std::string FileNamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The directory is joined as it stands: "/bak/" and "/home/a.x" give "/bak/a.x.bak".
std::string BackupPath(const std::string& documentPath, const std::string& backupDir) {
  if (backupDir.empty()) return documentPath + ".bak";
  return backupDir + FileNamePart(documentPath) + ".bak";
}

BackupWriter::BackupWriter(DocumentFiles::BackupWriteFn write, ErrorHandler onError)
    : write_(std::move(write)), onError_(std::move(onError)) {}

BackupWriter::~BackupWriter() {
  {
    std::unique_lock lock(mutex_);
    // The queue is drained before stopping_ is set, so no accepted job is lost.
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackupWriter::Start(const std::string& backupPath, std::shared_ptr<const std::string> bytes,
                         const std::string& documentPath) {
  {
    const std::lock_guard lock(mutex_);
    // Assigning by key replaces a job still waiting for this path; one already running has left
    // the map and is not affected.
    waiting_[backupPath] = {std::move(bytes), documentPath, {}};
    if (!thread_.joinable()) thread_ = std::thread(&BackupWriter::Run, this);
  }
  wake_.notify_one();
}

void BackupWriter::StartTask(const std::string& path, std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    waiting_[path] = {nullptr, {}, std::move(task)};
    if (!thread_.joinable()) thread_ = std::thread(&BackupWriter::Run, this);
  }
  wake_.notify_one();
}

void BackupWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void BackupWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping
    // Jobs are taken in the order of their paths, not of their arrival.
    auto job = waiting_.begin();
    const std::string path = job->first;
    const std::shared_ptr<const std::string> bytes = std::move(job->second.bytes);
    const std::string documentPath = std::move(job->second.documentPath);
    const std::function<void()> task = std::move(job->second.task);
    waiting_.erase(job);
    // Set under the same lock as the erase, so Wait cannot find the map empty and the thread idle
    // between the two.
    busy_ = true;
    lock.unlock();

    if (task) {
      try {
        task();
      } catch (...) {  // its own failures are its to report; the line goes on
      }
      lock.lock();
      busy_ = false;
      if (waiting_.empty()) idle_.notify_all();
      continue;
    }

    std::string error;
    WriteFailure failure = WriteFailure::None;
    bool written = true;
    try {
      written = write_(path, *bytes, error, failure, documentPath);
    } catch (const std::bad_alloc&) {
      written = false;
      failure = WriteFailure::Unfinished;
      error = Tr("BackupWriter", "Няма достатъчно памет.");
    } catch (const std::exception& e) {
      written = false;
      failure = WriteFailure::Unfinished;
      error = e.what();
    }
    // Called without the lock but while busy_ is set, so Wait returns only after the handler has;
    // the handler itself must not call Wait.
    if (!written && onError_) onError_(path, error, failure);

    lock.lock();
    busy_ = false;
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace taliro
