#pragma once
// The open document's plan: read from its companion when the document opens, written when
// it changes, copied along by Save As, dropped when the document is left.

#include <functional>
#include <string>

#include "model/plan.h"
#include "storage/document_manager.h"
#include "storage/plan_file.h"

namespace taliro {

class PlanKeeper final : public DocumentCompanion {
 public:
  // note: a message for the user (UTF-8), e.g. a companion that could not be read; told
  // once per opening.
  using Notice = std::function<void(const std::string& text)>;
  PlanKeeper(DocumentManager& documents, Notice notice);
  ~PlanKeeper() override;
  PlanKeeper(const PlanKeeper&) = delete;
  PlanKeeper& operator=(const PlanKeeper&) = delete;

  Plan& Current() { return plan_; }
  const Plan& Current() const { return plan_; }
  // A companion of a newer program (or of another document) is not written over.
  bool ReadOnly() const { return readOnly_; }
  // Writes the companion beside the open document; the untitled document's plan waits for
  // its first save. False with error (UTF-8).
  bool Write(std::string& error);
  // Told after the plan was read anew or changed, so that windows showing it follow.
  void Listen(std::function<void()> listener) { listener_ = std::move(listener); }

  void OnOpened(const std::string& path) override;
  void OnSaved(const std::string& path, const std::string& previousPath,
               const std::string& bytes) override;
  void OnLeaving(const std::string& path) override;

 private:
  DocumentManager& documents_;
  Notice notice_;
  std::function<void()> listener_;
  Plan plan_;
  bool readOnly_ = false;
};

}  // namespace taliro
