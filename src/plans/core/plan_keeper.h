#pragma once
// The open document's plan: read from its companion when the document opens, written when
// it changes, copied along by Save As, dropped when the document is left. New and the opening
// of another document leave the companion on disk as it is.

#include <functional>
#include <string>

#include "model/plan.h"
#include "plans/core/plan_posting.h"
#include "storage/document_manager.h"
#include "storage/plan_file.h"

namespace taliro {

class PlanKeeper final : public DocumentCompanion {
 public:
  // note: a message for the user (UTF-8), e.g. a companion that could not be read; told
  // once per opening, and when the plan could not be written after a save.
  using Notice = std::function<void(const std::string& text)>;
  PlanKeeper(DocumentManager& documents, Notice notice);
  ~PlanKeeper() override;
  PlanKeeper(const PlanKeeper&) = delete;
  PlanKeeper& operator=(const PlanKeeper&) = delete;

  Plan& Current() { return plan_; }
  const Plan& Current() const { return plan_; }
  // A companion of a newer program (or of another document) is not written over.
  bool ReadOnly() const { return readOnly_; }
  // Why (UTF-8, naming the file); empty while it is not.
  const std::string& ReadOnlyReason() const { return readOnlyReason_; }
  // Writes the companion beside the open document; the untitled document's plan waits for
  // its first save. False with error (UTF-8).
  bool Write(std::string& error);
  // What PostOccurrences writes the plan through: the given plan beside the open document.
  CompanionWriter Writer();
  // The companion read again after the document took in changes from elsewhere (a recovery
  // copy): its records of postings now in the document count again. Left as it is while the
  // plan is read-only, not yet written, or the companion cannot be read.
  void ReadAgain();
  // Told after the plan was read anew or changed, so that windows showing it follow.
  void Listen(std::function<void()> listener) { listener_ = std::move(listener); }
  // For the changes made through Current(): tells the listener.
  void Changed();

  void OnOpened(const std::string& path) override;
  bool OnBeforeSave(const std::string& path) override;
  void OnSaved(const std::string& path, const std::string& previousPath,
               const std::string& bytes) override;
  void OnLeaving(const std::string& path) override;

 private:
  bool WritePlan(const std::string& path, const Plan& plan, std::string& error);

  DocumentManager& documents_;
  Notice notice_;
  std::function<void()> listener_;
  Plan plan_;
  bool readOnly_ = false;
  std::string readOnlyReason_;
  // The plan differs from its companion: the document has no file yet, or a write failed.
  bool unwritten_ = false;
  // Postings forgotten at the opening that the file still holds.
  bool forgottenUnwritten_ = false;
};

}  // namespace taliro
