#pragma once
// Keeps each version of the open document that this window read or wrote as the base of a
// later merge (see storage/document_bases.h). A base that cannot be written is skipped: the
// document goes on without, and the user hears of it once per document in a status note.

#include <functional>
#include <string>

#include "storage/document_manager.h"

namespace taliro {

class CTaliroDoc;
class DocumentBases;

class BaseKeeper final : public DocumentCompanion {
 public:
  using Note = std::function<void(const std::string& text)>;
  // bases: where the versions are kept; it outlives the keeper.
  BaseKeeper(CTaliroDoc& doc, DocumentBases& bases, Note note);

  void OnOpened(const std::string& path) override;
  void OnSaved(const std::string& path, const std::string& previousPath,
               const std::string& bytes) override;

 private:
  // The first failure for each document is told; the rest would only repeat it.
  void Told(const std::string& path, const std::string& error);

  CTaliroDoc& doc_;
  DocumentBases& bases_;
  Note note_;
  std::string notedFor_;  // the document whose failure was told
};

}  // namespace taliro
