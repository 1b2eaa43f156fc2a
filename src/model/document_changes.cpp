/*
 * Keeps the listeners in a registry that the announcer owns and each subscription refers to
 * weakly, so neither keeps the other alive. Listen stores a function under a fresh id, Reset takes
 * that id out again, and Announce walks a copy of the list.
 */
#include "model/document_changes.h"

#include <algorithm>
#include <utility>

namespace taliro {

DocumentChange& DocumentChange::operator|=(const DocumentChange& other) {
  records = records || other.records;
  categories = categories || other.categories;
  currencies = currencies || other.currencies;
  password = password || other.password;
  lock = lock || other.lock;
  replaced = replaced || other.replaced;
  return *this;
}

struct DocumentSubscription::Registry {
  struct Entry {
    uint64_t id;
    std::shared_ptr<const DocumentChangeListener> listener;
  };
  // Ids start at 1, so 0 can mark a subscription that follows nothing.
  uint64_t next = 1;
  std::vector<Entry> entries;

  bool Has(uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  }
};

DocumentSubscription::DocumentSubscription(DocumentSubscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

DocumentSubscription& DocumentSubscription::operator=(DocumentSubscription&& other) noexcept {
  if (this != &other) {
    // Ends the subscription held so far; once its id is overwritten, nothing could take that entry
    // out.
    Reset();
    registry_ = std::move(other.registry_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void DocumentSubscription::Reset() {
  if (const std::shared_ptr<Registry> registry = registry_.lock())
    std::erase_if(registry->entries, [this](const Registry::Entry& e) { return e.id == id_; });
  registry_.reset();
  id_ = 0;
}

DocumentAnnouncer::DocumentAnnouncer()
    : registry_(std::make_shared<DocumentSubscription::Registry>()) {}

DocumentSubscription DocumentAnnouncer::Listen(DocumentChangeListener listener) {
  const uint64_t id = registry_->next++;
  registry_->entries.push_back(
      {id, std::make_shared<const DocumentChangeListener>(std::move(listener))});
  return DocumentSubscription(registry_, id);
}

void DocumentAnnouncer::Announce(const DocumentChange& change) const {
  if (!change.Any() || registry_->entries.empty()) return;
  // A listener may end its own or another one's subscription while it is told.
  const std::vector<DocumentSubscription::Registry::Entry> told = registry_->entries;
  // The copy shares ownership of each function, so a listener that ends its own subscription is
  // not destroyed while it runs.
  for (const auto& entry : told)
    if (registry_->Has(entry.id)) (*entry.listener)(change);
}

}  // namespace taliro
