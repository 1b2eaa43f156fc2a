#include "sync/core/base_keeper.h"

#include <exception>

#include "model/taliro_doc.h"
#include "model/translate.h"
#include "storage/document_bases.h"
#include "storage/file_format.h"

namespace taliro {

BaseKeeper::BaseKeeper(CTaliroDoc& doc, DocumentBases& bases, Note note)
    : doc_(doc), bases_(bases), note_(std::move(note)) {}

void BaseKeeper::OnOpened(const std::string& path) {
  // The document as read, written in today's form straight into the cache (what an older
  // file's bytes read back as), so a large register never lies in memory twice.
  const DocumentData& data = doc_.Data();
  std::string error;
  try {
    if (bases_.Keep(
            path, [&data](ByteSink& sink) { return WriteDocumentFile(data, sink); }, error))
      return;
  } catch (const std::exception&) {
    return;  // no room for it, or nothing the format could hold: no base this time
  }
  Told(path, error);
}

void BaseKeeper::OnSaved(const std::string& path, const std::string&, const std::string& bytes) {
  std::string error;
  if (!bases_.Keep(path, bytes, error)) Told(path, error);
}

void BaseKeeper::Told(const std::string& path, const std::string& error) {
  if (notedFor_ == path || !note_) return;
  notedFor_ = path;
  note_(Tr("BaseKeeper", "Версията за бъдещо сливане не е запазена: ") + error);
}

}  // namespace taliro
