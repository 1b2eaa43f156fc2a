#pragma once
// Replacing a file so that a failure never leaves it damaged: a temporary file in the same
// folder, flushed to disk, renamed over the old one, the folder flushed too. Where the file
// system allows it the temporary file has no name until it is complete, so a save killed
// halfway leaves nothing behind; otherwise it is a hidden file beside the target that the
// next save of the same file removes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace taliro {

// The system calls the writer makes that can fail on a full disk or a vanished medium;
// tests replace them to make those failures happen (and Unlink to leave a temporary file
// behind as a killed save would). Each follows the system call's convention: -1 and errno on
// failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, unsigned mode);
  virtual long Write(int fd, const char* data, size_t size);
  virtual int Fsync(int fd);
  virtual int Rename(const char* from, const char* to);
  // Gives the unnamed file open at fd the name to.
  virtual int Link(int fd, const char* to);
  virtual int Unlink(const char* path);
  // Whether the file may be written (a read-only medium says EROFS here).
  virtual int Access(const char* path, int mode);
};

// Where a file's bytes go while it is written, in pieces of any size.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False once writing failed; nothing more is written after that.
  virtual bool Write(std::string_view bytes) = 0;
};

// A file's bytes made while they are written, so that they never lie in memory whole (a
// document of a million records). It may be asked again from the start (when the file has to
// be created another way) and must give the same bytes each time; false, or an exception,
// abandons the file.
using FileContent = std::function<bool(ByteSink& sink)>;

// How far a failed write got: the new file could not be created at all (nothing was
// written), or it was created and could not be finished (written, flushed, closed, renamed).
enum class WriteFailure { None, CannotCreate, Unfinished };

// On failure the old file is untouched, the temporary file is gone and error says why (UTF-8).
// The new file keeps the old one's permissions; a symbolic link keeps pointing where it did
// (its target is replaced).
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error);
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     FileCalls& calls);
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     FileCalls& calls, WriteFailure& failure);
// The same with the real system calls.
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error,
                     WriteFailure& failure);

// The same with bytes made while they are written.
bool WriteFileSafely(const std::string& path, const FileContent& content, std::string& error,
                     WriteFailure& failure);
bool WriteFileSafely(const std::string& path, const FileContent& content, std::string& error,
                     FileCalls& calls, WriteFailure& failure);

// For a file at a name that someone else may have put something at (the backup copy in a
// folder others can write): a link there is never followed, and only a regular file of this
// user is replaced. Anything else is left as it is, and the write fails as one that could not
// create its file.
bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       WriteFailure& failure);
bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       FileCalls& calls, WriteFailure& failure);
bool WriteBackupSafely(const std::string& path, const FileContent& content, std::string& error,
                       WriteFailure& failure);
// The copy of a document takes the document's permissions, whatever the umask or the old
// copy's were: a private document keeps a private copy.
bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       WriteFailure& failure, const std::string& documentPath);
bool WriteBackupSafely(const std::string& path, const FileContent& content, std::string& error,
                       WriteFailure& failure, const std::string& documentPath);
bool WriteBackupSafely(const std::string& path, std::string_view bytes, std::string& error,
                       FileCalls& calls, WriteFailure& failure, const std::string& documentPath);

// The name of the temporary file that saving fileName uses, with random standing for the
// eight random letters and digits. It never exceeds 255 bytes.
std::string TemporaryFileName(std::string_view fileName, std::string_view random);

}  // namespace taliro
