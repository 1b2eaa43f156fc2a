#include "storage/file_format.h"

// Placeholder until the reader and writer land.
namespace taliro {

ReadResult ReadDocument(std::string_view, ReadQuestions&) {
  ReadResult r;
  r.status = ReadStatus::CannotOpen;
  r.error = "not implemented";
  return r;
}

ReadResult ReadDocumentFile(const std::string&, ReadQuestions&) {
  ReadResult r;
  r.status = ReadStatus::CannotOpen;
  r.error = "not implemented";
  return r;
}

std::string SerializeDocument(const DocumentData&) { return {}; }

}  // namespace taliro
