#include "sync/core/base_keeper.h"

#include <new>
#include <stdexcept>

#include "model/taliro_doc.h"
#include "model/translate.h"
#include "storage/document_bases.h"
#include "storage/file_format.h"

namespace taliro {

BaseKeeper::BaseKeeper(CTaliroDoc& doc, std::string folder, Note note)
    : doc_(doc), folder_(std::move(folder)), note_(std::move(note)) {}

void BaseKeeper::OnOpened(const std::string& path) {
  // The document as read, in today's form: what an older file's bytes read back as.
  std::string bytes;
  try {
    bytes = SerializeDocument(doc_.Data());
  } catch (const std::bad_alloc&) {
    return;  // no room for a second copy: no base this time
  } catch (const std::length_error&) {
    return;
  }
  Keep(path, bytes);
}

void BaseKeeper::OnSaved(const std::string& path, const std::string&, const std::string& bytes) {
  Keep(path, bytes);
}

void BaseKeeper::Keep(const std::string& path, const std::string& bytes) {
  std::string error;
  if (DocumentBases(folder_).Keep(path, bytes, error)) return;
  if (notedFor_ == path || !note_) return;
  notedFor_ = path;
  note_(Tr("BaseKeeper", "Версията за бъдещо сливане не е запазена: ") + error);
}

}  // namespace taliro
