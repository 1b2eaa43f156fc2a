#pragma once
// The search over the rows the operation list shows: which rows match, from the row's own
// cell texts only (description, notes, currency), and the dialog's rules and messages.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/prompter.h"

namespace taliro {

enum class SearchMode { And = 0, Or = 1, Not = 2 };

struct SearchOptions {
  std::string query;  // Windows-1251, as typed
  SearchMode mode = SearchMode::And;
  bool exactPhrase = false;
  bool inDescription = true;
  bool inCurrency = true;
  bool inNotes = true;
  bool caseSensitive = false;
  bool showOnlyMatching = true;
};

// What the view keeps of the last search for the program run.
struct SearchMemory {
  std::string lastQuery;  // as typed, before any case folding
  bool lastCaseSensitive = false;
};

// The dialog's values when it opens: the last query and case choice, every other option at
// its default.
SearchOptions SearchDefaults(const SearchMemory& memory);

// The test of one row. Made once per search: the query is folded and split here.
class RowSearch {
 public:
  explicit RowSearch(const SearchOptions& options);
  // The row's cells as the list shows them (Windows-1251).
  bool Matches(std::string_view description, std::string_view notes,
               std::string_view currency) const;

 private:
  bool ContainsPhrase(std::string_view cell) const;

  SearchOptions options_;
  std::string query_;  // folded unless case-sensitive
  std::vector<std::string> words_;
  mutable std::string text_;  // one row's search text, reused
};

// The rows that match, one flag per row; the three columns hold every row's cells.
std::vector<bool> MatchRows(const SearchOptions& options,
                            const std::vector<std::string>& descriptions,
                            const std::vector<std::string>& notes,
                            const std::vector<std::string>& currencies);

// --- the dialog's rules
// "търси" with none of the three fields ticked.
std::optional<Message> CheckSearch(const SearchOptions& options);
// OR chosen while the exact phrase is ticked: Yes keeps OR and unticks the phrase.
Message OrWithPhraseQuestion();
// The phrase ticked while OR is chosen: the tick is undone.
Message PhraseWithOrRefusal();
// Shown after every search, whatever it found.
Message SearchDoneMessage();

}  // namespace taliro
