/*
 * Routes interface texts through one replaceable translator function, held in an atomic pointer,
 * and fills numbered placeholders in the result.
 */
#include "model/translate.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace taliro {
namespace {

std::atomic<TextTranslator> gTranslator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) { gTranslator.store(translator); }

std::string Translated(const char* scope, const char* text) {
  const TextTranslator translator = gTranslator.load();
  return translator ? translator(scope, text) : std::string(text);
}

// Map nodes never move, so a returned pointer stays valid as more texts are added. The first
// translation kept for a scope and text stays, even after another translator is set.
const char* TrC(const char* scope, const char* text) {
  if (gTranslator.load() == nullptr) return text;
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, std::string> kept;
  std::string translated = Translated(scope, text);
  const std::lock_guard lock(mutex);
  auto [it, added] = kept.try_emplace({scope, text}, std::move(translated));
  return it->second.c_str();
}

std::string WithArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const char d = pattern[i + 1];
      // With two arguments "%2" is replaced but "%3" stays. Inserted text is not scanned again.
      if (d >= '1' && d <= '9' && static_cast<size_t>(d - '1') < args.size()) {
        out += *(args.begin() + (d - '1'));
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace taliro
