#pragma once
// At the open of a document (and at the program's start, for an untitled one) the unsaved
// changes of an earlier session that ended without saving them are offered back: restored by a
// merge with the document on disk (against the version that session had read, so nothing
// saved since is undone), kept for later, or thrown away. A damaged copy is named, set aside
// and never applied.

#include <functional>
#include <optional>
#include <string>

#include "model/document_changes.h"
#include "storage/document_bases.h"
#include "storage/document_manager.h"
#include "storage/recovery_copy.h"
#include "storage/recovery_keeper.h"
#include "storage/ui_poster.h"

class QWidget;

namespace taliro {

class DialogRunner;
class SettingsStore;

class RecoveryOffer final : public DocumentCompanion {
 public:
  // Registers itself with manager, after keeper. parent: the main window, for the dialogs.
  RecoveryOffer(CTaliroDoc& doc, DocumentManager& manager, RecoveryKeeper& keeper,
                DocumentBases& bases, Prompter& prompter, DialogRunner& dialogs,
                SettingsStore& store, UiPoster& poster, QWidget* parent);
  ~RecoveryOffer() override;
  RecoveryOffer(const RecoveryOffer&) = delete;
  RecoveryOffer& operator=(const RecoveryOffer&) = delete;

  // The untitled document's copies, once the program has started.
  void OfferUntitled();
  // The opened document's copies; after an open the offer comes once the open is over.
  void OnOpened(const std::string& path) override;
  // The offer of the last open now, when it has not come yet (before the start's tip). A
  // locked document's offer waits until it is unlocked: a merge needs its records.
  void OfferPending();

  // The window the dialogs stand over, once it is made.
  void SetParent(QWidget* parent) { parent_ = parent; }
  // Called after a copy was restored into the window (the plan beside the document read again).
  void AfterRestore(std::function<void()> call) { afterRestore_ = std::move(call); }

  // Offers each earlier copy of the document at path ("" untitled), oldest name first.
  void OfferCopies(const std::string& path);

 private:
  void OfferCopy(const std::string& path, const std::string& copyPath);
  void Restore(const std::string& path, const std::string& copyPath, const RecoveryCopy& copy);
  // The version the copy's session had read: the document on disk when it still is that one,
  // else a kept base; nullopt when none is known (the merge is then two-way).
  std::optional<DocumentData> BaseOf(const std::string& path, const RecoveryCopy& copy);

  CTaliroDoc& doc_;
  DocumentManager& manager_;
  RecoveryKeeper& keeper_;
  DocumentBases& bases_;
  Prompter& prompter_;
  DialogRunner& dialogs_;
  SettingsStore& store_;
  UiPoster& poster_;
  QWidget* parent_;
  std::function<void()> afterRestore_;
  std::optional<std::string> pending_;  // the open whose offer is still to come
  bool lockNoted_ = false;
  DocumentSubscription following_;
  std::shared_ptr<RecoveryOffer*> self_;
};

// "Има незаписани промени от 15-03-2024 12:05 …" (UTF-8).
std::string RecoveryOfferText(const std::string& documentTitle, const RecoveryHeader& header);

}  // namespace taliro
