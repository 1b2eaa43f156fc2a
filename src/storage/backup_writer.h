#pragma once
// Writes the .bak copy of every save on a thread of its own, so the user never waits for it.
//
// Each save hands over the very bytes written to the main file; they are never changed, so
// the copy holds the document as it stood when the save began, whatever happens after.
// Writes run one at a time: a save that arrives while a copy of the same file is still
// waiting replaces it, so with auto-save a burst of changes ends in one whole copy of the
// newest state, never two writers on one file.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "storage/document_files.h"

namespace taliro {

// "BackupDir" empty: beside the document. Otherwise the directory text as the user gave it
// (it ends with the separator) followed by the document's file name.
std::string BackupPath(const std::string& documentPath, const std::string& backupDir);

class BackupWriter {
 public:
  // Called on the backup thread when a copy could not be written; failure tells a file that
  // could not be created from one that failed on the way.
  using ErrorHandler = std::function<void(const std::string& backupPath, const std::string& error,
                                          WriteFailure failure)>;

  BackupWriter(DocumentFiles::BackupWriteFn write, ErrorHandler onError);
  // Waits for the copy being written and those still waiting.
  ~BackupWriter();
  BackupWriter(const BackupWriter&) = delete;
  BackupWriter& operator=(const BackupWriter&) = delete;

  // documentPath: the document the copy is of, whose permissions it takes.
  void Start(const std::string& backupPath, std::shared_ptr<const std::string> bytes,
             const std::string& documentPath = {});
  // Other work on a file beside the document (the recovery copy: written, or removed) in the
  // same line, keyed by that file's path as a copy is: a later task for the same path
  // replaces one still waiting, and never runs before one already running ends. The task
  // reports its own failures.
  void StartTask(const std::string& path, std::function<void()> task);
  // Returns when no copy is being written or waiting.
  void Wait();

 private:
  void Run();

  DocumentFiles::BackupWriteFn write_;
  ErrorHandler onError_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  struct Job {
    std::shared_ptr<const std::string> bytes;
    std::string documentPath;
    std::function<void()> task;  // instead of a copy
  };
  std::map<std::string, Job> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started with the first copy
};

}  // namespace taliro
