/*
 * Decides, row by row, whether a row's description, notes and currency satisfy a search, and
 * supplies the dialog's starting values and messages. A RowSearch prepares the query once, folding
 * its case and splitting it into words where the options ask for that. Matches then tests one row
 * against it, either for the whole phrase or by counting words, and MatchRows runs that test over
 * entire columns.
 */
#include "view/core/search.h"

#include "model/cp1251.h"
#include "model/tokenizer.h"
#include "model/translate.h"

namespace taliro {
namespace {

// In place: a search over many rows makes no new string per row.
void FoldCase(std::string& text) {
  for (char& c : text) c = static_cast<char>(LowerCp1251(static_cast<unsigned char>(c)));
}

}  // namespace

SearchOptions SearchDefaults(const SearchMemory& memory) {
  SearchOptions options;
  options.query = memory.lastQuery;
  options.caseSensitive = memory.lastCaseSensitive;
  return options;
}

// query_ is initialised before the body runs, so the words cut from it are already folded. With
// the exact phrase words_ stays empty, because Matches then looks for query_ whole.
RowSearch::RowSearch(const SearchOptions& options)
    : options_(options),
      query_(options.caseSensitive ? options.query : LowerCp1251(options.query)) {
  if (options_.exactPhrase) return;
  Tokenizer words(query_, " ");
  for (std::string word; words.NextToken(word);) words_.push_back(word);
}

// Each field is searched by itself, so a phrase cannot match across the end of one field and the
// start of the next.
bool RowSearch::ContainsPhrase(std::string_view cell) const {
  if (options_.caseSensitive) return cell.find(query_) != std::string_view::npos;
  text_ = cell;
  FoldCase(text_);
  return text_.find(query_) != std::string::npos;
}

bool RowSearch::Matches(std::string_view description, std::string_view notes,
                        std::string_view currency) const {
  if (options_.exactPhrase) {
    const bool found = (options_.inDescription && ContainsPhrase(description)) ||
                       (options_.inNotes && ContainsPhrase(notes)) ||
                       (options_.inCurrency && ContainsPhrase(currency));
    // OR never meets the phrase (the dialog forbids it); counted as AND.
    return options_.mode == SearchMode::Not ? !found : found;
  }
  // Words may be spread over the ticked fields, so these are joined into one text. The space
  // between them keeps a word from matching across a boundary: "ab" is not found where one field
  // ends in "a" and the next begins with "b".
  text_.clear();
  if (options_.inDescription) text_ += description;
  if (options_.inNotes) (text_ += ' ') += notes;
  if (options_.inCurrency) (text_ += ' ') += currency;
  if (!options_.caseSensitive) FoldCase(text_);
  size_t hits = 0;
  // A word counts once however often it occurs in the row, and also counts inside a longer word. A
  // word typed twice adds two to both hits and words_.size(), so And still compares equal. Without
  // any words, And and Not keep every row and Or keeps none.
  for (const std::string& word : words_)
    if (text_.find(word) != std::string::npos) ++hits;
  switch (options_.mode) {
    case SearchMode::And: return hits == words_.size();
    case SearchMode::Or: return hits >= 1;
    case SearchMode::Not: return hits == 0;
  }
  return false;
}

// The descriptions set the number of rows; the other two columns must be at least as long, as they
// are read by the same index.
std::vector<bool> MatchRows(const SearchOptions& options,
                            const std::vector<std::string>& descriptions,
                            const std::vector<std::string>& notes,
                            const std::vector<std::string>& currencies) {
  const RowSearch search(options);
  std::vector<bool> matches(descriptions.size());
  for (size_t r = 0; r < descriptions.size(); ++r)
    matches[r] = search.Matches(descriptions[r], notes[r], currencies[r]);
  return matches;
}

std::optional<Message> CheckSearch(const SearchOptions& options) {
  if (options.inDescription || options.inCurrency || options.inNotes) return std::nullopt;
  return Message{
      Tr("Search", "Задължително е да изберете търсене в поне едно от трите възможни полета!"),
      Tr("Search", "Липсва избор"), MsgButtons::Ok, MsgIcon::Stop};
}

Message OrWithPhraseQuestion() {
  return {Tr("Search",
             "В режим на търсене OR, опцията \"търси същата фраза\" е неприложима. Желаете ли да "
             "бъде деактивирана?"),
          Tr("Search", "Изберете"), MsgButtons::YesNo, MsgIcon::Question};
}

Message PhraseWithOrRefusal() {
  return {Tr("Search", "Съчетанието на тази опция с операция OR е несъвместимо!"),
          Tr("Search", "Невалиден избор"), MsgButtons::Ok, MsgIcon::Stop};
}

Message SearchDoneMessage() {
  return {Tr("Search",
             "Резултатите са филтрирани по зададения критерий.\nНатиснете F5 за опресняване,\nако "
             "желаете да се върнете към предишния\nнабор от записи."),
          "", MsgButtons::Ok, MsgIcon::Exclamation};
}

}  // namespace taliro
