/*
 * Reads the filter options one at a time into FilterOptions and later turns them into a
 * FilterState for an open document. ReadFilterOption needs no document, so it checks only the form
 * of a value; whether the currency exists is settled in FilterFromOptions. Options not given stay
 * empty there, which lets FilterFromOptions tell "not asked for" from a chosen default and leave
 * the base state's field alone.
 */
#include "view/core/filter_options.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

// FindFilterOption decides by this table what counts as a filter option. A name added here without
// a branch in ReadFilterOption would be accepted and do nothing.
constexpr FilterOptionSpec kFilterOptions[] = {
    {"--from", "ДД-ММ-ГГГГ", "първият ден на периода (без нея: най-ранната дата)"},
    {"--to", "ДД-ММ-ГГГГ", "последният ден на периода (без нея: най-късната дата)"},
    {"--type", "both|income|expense", "приходи и разходи, само приходи или само разходи"},
    {"--category", "НОМЕР", "само тази категория; може да се повтаря"},
    {"--subcategories", "", "и подкатегориите на избраните категории"},
    {"--currency", "КОД", "само тази валута (или BGL); без нея: всички валути в BGL"},
    {"--paid", "all|paid|unpaid", "всички, само платените или само неплатените"},
};

// The number must fill the whole text: "12a", " 12", "+12", "" and 2147483648 (out of range) give
// nothing, while "-5" is taken.
std::optional<int32_t> ParseId(const std::string& text) {
  int32_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The index of the word among the choices.
std::optional<int> ParseChoice(const std::string& text, std::initializer_list<const char*> words) {
  int index = 0;
  for (const char* word : words) {
    if (text == word) return index;
    ++index;
  }
  return std::nullopt;
}

}  // namespace

std::span<const FilterOptionSpec> FilterOptionSpecs() { return kFilterOptions; }

const FilterOptionSpec* FindFilterOption(std::string_view name) {
  for (const FilterOptionSpec& o : kFilterOptions)
    if (o.name == name) return &o;
  return nullptr;
}

std::optional<DateTime> ParseDayOption(std::string_view text) { return ParseDayText(text); }

bool ReadFilterOption(std::string_view name, const std::string& value, FilterOptions& options,
                      std::string& reason) {
  reason.clear();
  if (FindFilterOption(name) == nullptr) return false;
  const auto bad = [&](const std::string& pattern) { return WithArgs(pattern, {name, value}); };
  if (name == "--from" || name == "--to") {
    const std::optional<DateTime> day = ParseDayOption(value);
    if (!day)
      reason =
          bad(Tr("FilterOptions", "неправилна стойност за %1: \"%2\" (очаква се дата ДД-ММ-ГГГГ)"));
    else
      (name == "--from" ? options.from : options.to) = day;
  } else if (name == "--type") {
    // The word's place is stored as the TypeChoice number, so the order here must follow that
    // enum: "expense" is at index 2, which is kExpenseOnly. The words of --paid follow PaidChoice
    // the same way.
    const std::optional<int> choice = ParseChoice(value, {"both", "income", "expense"});
    if (!choice)
      reason =
          bad(Tr("FilterOptions", "неправилна стойност за %1: \"%2\" (both, income или expense)"));
    else
      options.typeChoice = *choice;
  } else if (name == "--paid") {
    const std::optional<int> choice = ParseChoice(value, {"all", "paid", "unpaid"});
    if (!choice)
      reason = bad(Tr("FilterOptions", "неправилна стойност за %1: \"%2\" (all, paid или unpaid)"));
    else
      options.paidChoice = *choice;
  } else if (name == "--category") {
    // A repeated id is dropped without complaint, since chosenCategories holds each id once; the
    // others keep the order they were typed in.
    const std::optional<int32_t> id = ParseId(value);
    auto& chosen = options.categories;
    if (!id)
      reason = bad(Tr("FilterOptions", "неправилна стойност за %1: \"%2\" (очаква се цяло число)"));
    else if (std::find(chosen.begin(), chosen.end(), *id) == chosen.end())
      chosen.push_back(*id);
  } else if (name == "--subcategories") {
    options.subcategories = true;
  } else if (name == "--currency") {
    options.currency = value;
  }
  return true;
}

std::optional<FilterState> FilterFromOptions(const CTaliroDoc& doc, const FilterOptions& options,
                                             std::string& reason, const FilterState* base) {
  FilterState state;
  if (base)
    state = *base;
  else
    ResetFilter(state, doc);
  if (options.from) state.dateFrom = *options.from;
  if (options.to) state.dateTo = *options.to;
  if (options.typeChoice) state.typeChoice = *options.typeChoice;
  if (options.paidChoice) state.paidChoice = *options.paidChoice;
  // Categories given here replace those of the base as a whole; the two lists are never merged.
  // With a base and no --category the base's list stays.
  if (!options.categories.empty() || !base) state.chosenCategories = options.categories;
  if (options.currency) {
    // Converted before the lookup because currencyChoice is kept in Windows-1251. A code with a
    // character outside that set gets the same complaint as an unknown one.
    const std::optional<std::string> code1251 = Utf8ToCp1251(*options.currency);
    if (!code1251 || doc.GetCurrencyId(*code1251) == -1) {
      reason = WithArgs(Tr("FilterOptions", "документът няма валута \"%1\""), {*options.currency});
      return std::nullopt;
    }
    state.currencyChoice = *code1251;
  }
  return state;
}

}  // namespace taliro
