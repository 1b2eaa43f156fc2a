#pragma once
// What the document tells the windows that show it after it changed, so that each window
// follows the document by itself instead of waiting for the command that changed it.
//
//   DocumentSubscription following = doc.Listen([this](const DocumentChange& change) {
//     if (change.records) ShowTheRecordsAgain();
//   });
//
// A change is told once it is over: one operation of the document outside a change batch,
// or everything the operations of the outermost batch changed, when that batch ends (with or
// without Commit). With auto-save on, the save has run by then. Listeners are told on the
// thread that changed the document, in the order they began to listen; they read the
// document and do not change it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace taliro {

struct DocumentChange {
  // Operations added, rewritten, marked paid or deleted. Which ones the record journal
  // (CTaliroDoc::RecordChanges) tells, while it can.
  bool records = false;
  bool categories = false;
  bool currencies = false;
  bool password = false;  // set or removed
  // Locked or unlocked: what may be shown changed, not the document.
  bool lock = false;
  // Another document came in (New, Open) or the lists were read again whole: nothing shown
  // before still holds.
  bool replaced = false;

  bool Any() const { return records || categories || currencies || password || lock || replaced; }
  DocumentChange& operator|=(const DocumentChange& other);
};

using DocumentChangeListener = std::function<void(const DocumentChange&)>;

class DocumentAnnouncer;

// A listener listens while its subscription lives (or until Reset). Either of the document
// and the subscription may go first.
class DocumentSubscription {
 public:
  DocumentSubscription() = default;
  DocumentSubscription(DocumentSubscription&& other) noexcept;
  DocumentSubscription& operator=(DocumentSubscription&& other) noexcept;
  DocumentSubscription(const DocumentSubscription&) = delete;
  DocumentSubscription& operator=(const DocumentSubscription&) = delete;
  ~DocumentSubscription() { Reset(); }
  void Reset();

 private:
  friend class DocumentAnnouncer;
  struct Registry;
  DocumentSubscription(std::weak_ptr<Registry> registry, uint64_t id)
      : registry_(std::move(registry)), id_(id) {}
  std::weak_ptr<Registry> registry_;
  uint64_t id_ = 0;
};

// The document's listeners.
class DocumentAnnouncer {
 public:
  DocumentAnnouncer();
  [[nodiscard]] DocumentSubscription Listen(DocumentChangeListener listener);
  // Tells every listener; one that stops listening meanwhile is not told any more.
  void Announce(const DocumentChange& change) const;

 private:
  std::shared_ptr<DocumentSubscription::Registry> registry_;
};

}  // namespace taliro
