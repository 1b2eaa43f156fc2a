#pragma once
// The file operations the document sequences use. The defaults are the real reader, writer
// and safe writer; tests put failures in between (a full disk, a write that takes long).

#include <functional>
#include <string>
#include <string_view>

#include "storage/file_format.h"
#include "storage/safe_file.h"

namespace taliro {

struct DocumentFiles {
  using ReadFn = std::function<ReadResult(const std::string& path, ReadQuestions& questions)>;
  using SerializeFn = std::function<std::string(const DocumentData& data)>;
  // Must be callable from the backup thread as well as the user-interface thread.
  using WriteFn =
      std::function<bool(const std::string& path, std::string_view bytes, std::string& error)>;

  // The backup copy also says how far a failed write got: one that could not even be created
  // is not worth a message box. It never follows a link at its name.
  // It takes the permissions of the document it copies.
  using BackupWriteFn =
      std::function<bool(const std::string& path, std::string_view bytes, std::string& error,
                         WriteFailure& failure, const std::string& documentPath)>;

  ReadFn read = static_cast<ReadResult (*)(const std::string&, ReadQuestions&)>(ReadDocumentFile);
  SerializeFn serialize = SerializeDocument;
  WriteFn write =
      static_cast<bool (*)(const std::string&, std::string_view, std::string&)>(WriteFileSafely);
  BackupWriteFn backupWrite =
      static_cast<bool (*)(const std::string&, std::string_view, std::string&, WriteFailure&,
                           const std::string&)>(WriteBackupSafely);
};

}  // namespace taliro
