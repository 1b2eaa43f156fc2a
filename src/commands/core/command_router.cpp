/*
 * Keeps one row per command id, with a slot for each owner at the index of its enum value. Find
 * picks the first slot that can run, and both Update and Dispatch go through it, so the state
 * shown and the code run come from the same owner.
 */
#include "commands/core/command_router.h"

namespace taliro {

void CommandRouter::Register(int id, CommandOwner owner, CommandHandler run, UpdateHandler update) {
  handlers_[id][static_cast<size_t>(owner)] = Entry{std::move(run), std::move(update)};
}

void CommandRouter::Unregister(int id, CommandOwner owner) {
  const auto it = handlers_.find(id);
  if (it == handlers_.end()) return;
  // The row stays with this slot empty; Find skips it, so a later owner's entry takes over.
  it->second[static_cast<size_t>(owner)].reset();
}

const CommandRouter::Entry* CommandRouter::Find(int id) const {
  const auto it = handlers_.find(id);
  if (it == handlers_.end()) return nullptr;
  for (const auto& entry : it->second)
    if (entry && entry->run) return &*entry;
  return nullptr;
}

bool CommandRouter::HasHandler(int id) const { return Find(id) != nullptr; }

CommandState CommandRouter::Update(int id) const {
  CommandState state;
  const Entry* entry = Find(id);
  if (!entry) {
    state.enabled = false;
    return state;
  }
  if (entry->update) entry->update(state);
  return state;
}

bool CommandRouter::Dispatch(int id) {
  const Entry* entry = Find(id);
  if (!entry) return false;
  if (entry->update) {
    CommandState state;
    entry->update(state);
    if (!state.enabled) return false;
  }
  // A handler may re-register commands while it runs; keep its own function alive.
  const CommandHandler run = entry->run;
  run();
  return true;
}

}  // namespace taliro
