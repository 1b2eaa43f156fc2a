/*
 * Reads the options of a list request and runs the request against a document. ReadListRequest
 * takes all the given name and value pairs, hands the filter's options to ReadFilterOption, and
 * leaves the search and amount options to ReadSearch and ReadAmount, which look them up by name.
 * RunListRequest then filters, searches and compares amounts, in that order, narrowing
 * ListOutcome::shown at each step. The order matters for the totals: the search recomputes them,
 * the amount filter does not touch them.
 */
#include "view/core/list_request.h"

#include <algorithm>
#include <iterator>

#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {
namespace {

using Given = std::vector<std::pair<std::string, std::string>>;

// The list's own options, after those of the filter.
constexpr FilterOptionSpec kListToolOptions[] = {
    {"--filter-file", "ФАЙЛ.tfl", "филтърът от файл; дадените опции заменят полетата му"},
    {"--search", "ТЕКСТ", "само редовете, в които е текстът (сумите се преизчисляват от тях)"},
    {"--search-mode", "and|or|not", "всички думи, някоя от думите или нито една (без нея: and)"},
    {"--phrase", "", "търси текста като една фраза (не с or)"},
    {"--in", "СПИСЪК", "къде да търси: description,currency,notes (без нея: и трите)"},
    {"--case-sensitive", "", "прави разлика между малки и главни букви"},
    {"--amount", "СУМА", "само редовете със сума в границите (сумите остават)"},
    {"--tolerance", "ТОЛЕРАНС", "допустимото отклонение ± от сумата (без нея: 0)"},
    {"--with-bgl", "", "и стойността в BGL се сравнява със сумата"},
};

// Joined once, at first use, and never changed afterwards, so the span from ListOptionSpecs and
// the pointers from FindListOption stay valid while the program runs.
const std::vector<FilterOptionSpec>& ListOptions() {
  static const std::vector<FilterOptionSpec> all = [] {
    const std::span<const FilterOptionSpec> filter = FilterOptionSpecs();
    std::vector<FilterOptionSpec> options(filter.begin(), filter.end());
    options.insert(options.end(), std::begin(kListToolOptions), std::end(kListToolOptions));
    return options;
  }();
  return all;
}

// The last one given.
const std::pair<std::string, std::string>* Find(const Given& options, std::string_view name) {
  const std::pair<std::string, std::string>* last = nullptr;
  for (const auto& o : options)
    if (o.first == name) last = &o;
  return last;
}

// Empty on success. The combinations the search dialog refuses are refused here too.
std::string ReadSearch(const Given& options, ListRequest& request) {
  const std::pair<std::string, std::string>* search = Find(options, "--search");
  if (search == nullptr) {
    // These options only shape a search, so without one they are refused instead of being silently
    // ignored.
    for (const char* name : {"--search-mode", "--phrase", "--in", "--case-sensitive"})
      if (Find(options, name) != nullptr)
        return WithArgs(Tr("ListRequest", "%1 иска --search"), {name});
    return {};
  }
  SearchOptions o;
  // The dialog's "търси" stays disabled while the text is empty; blanks are a query.
  if (search->second.empty()) return Tr("ListRequest", "празен текст за --search");
  const std::optional<std::string> query = Utf8ToCp1251(search->second);
  if (!query)
    return Tr("ListRequest",
              "текстът за --search съдържа знак, който документът не може да съхрани");
  o.query = *query;
  if (const std::pair<std::string, std::string>* mode = Find(options, "--search-mode")) {
    const std::string modes[] = {"and", "or", "not"};
    const auto* found = std::find(std::begin(modes), std::end(modes), mode->second);
    if (found == std::end(modes))
      return WithArgs(
          Tr("ListRequest", "неправилна стойност за --search-mode: \"%1\" (and, or или not)"),
          {mode->second});
    // The position in modes becomes the SearchMode value, so the words must stay in the order of
    // that enum.
    o.mode = static_cast<SearchMode>(found - std::begin(modes));
  }
  o.exactPhrase = Find(options, "--phrase") != nullptr;
  o.caseSensitive = Find(options, "--case-sensitive") != nullptr;
  if (const std::pair<std::string, std::string>* in = Find(options, "--in")) {
    // Giving --in clears all three fields first, so only those named are searched.
    o.inDescription = o.inCurrency = o.inNotes = false;
    std::string_view rest = in->second;
    while (true) {
      // Without a further comma, find gives npos and min turns it into the length, which marks the
      // last field. For "notes," the first pass takes "notes", the second sees an empty rest,
      // skips the empty name and stops. A lone "," therefore names nothing, which CheckSearch
      // below has to catch.
      const size_t comma = std::min(rest.find(','), rest.size());
      const std::string_view field = rest.substr(0, comma);
      if (field == "description")
        o.inDescription = true;
      else if (field == "currency")
        o.inCurrency = true;
      else if (field == "notes")
        o.inNotes = true;
      else if (!field.empty())
        return WithArgs(
            Tr("ListRequest", "неправилно поле за --in: \"%1\" (description, currency, notes)"),
            {field});
      if (comma == rest.size()) break;
      rest.remove_prefix(comma + 1);
    }
  }
  // Tested ahead of CheckSearch so that this pair gets its own message: any problem CheckSearch
  // finds is reported as a lack of fields.
  if (o.mode == SearchMode::Or && o.exactPhrase)
    return Tr("ListRequest", "--phrase не се съчетава с --search-mode or");
  if (CheckSearch(o))
    return Tr("ListRequest", "--in не назовава нито едно от полетата description, currency, notes");
  // Set only once everything has passed, so a refused search leaves request.search as it was.
  request.search = std::move(o);
  return {};
}

std::string ReadAmount(const Given& options, ListRequest& request) {
  const std::pair<std::string, std::string>* amount = Find(options, "--amount");
  if (amount == nullptr) {
    for (const char* name : {"--tolerance", "--with-bgl"})
      if (Find(options, name) != nullptr)
        return WithArgs(Tr("ListRequest", "%1 иска --amount"), {name});
    return {};
  }
  AmountFilter f;
  const std::optional<double> value = ReadNumberField(amount->second);
  if (!value)
    return WithArgs(Tr("ListRequest", "неправилна стойност за --amount: \"%1\" (число)"),
                    {amount->second});
  f.amount = *value;
  if (const std::pair<std::string, std::string>* tolerance = Find(options, "--tolerance")) {
    const std::optional<double> t = ReadNumberField(tolerance->second);
    // A negative tolerance is refused, but the amount itself may be negative.
    if (!t || *t < 0)
      return WithArgs(
          Tr("ListRequest", "неправилна стойност за --tolerance: \"%1\" (неотрицателно число)"),
          {tolerance->second});
    f.tolerance = *t;
  }
  f.withBGL = Find(options, "--with-bgl") != nullptr;
  request.amount = f;
  return {};
}

// Compacts shown in place and in order; kept never runs ahead of i, so no entry is overwritten
// before it is read. With shown {0, 1, 2, 3} and keep {true, false, true, false} the result is {0,
// 2}. keep must have an entry for each one in shown.
void Keep(std::vector<uint32_t>& shown, const std::vector<bool>& keep) {
  size_t kept = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    if (keep[i]) shown[kept++] = shown[i];
  shown.resize(kept);
}

}  // namespace

std::span<const FilterOptionSpec> ListOptionSpecs() { return ListOptions(); }

const FilterOptionSpec* FindListOption(std::string_view name) {
  for (const FilterOptionSpec& o : ListOptions())
    if (o.name == name) return &o;
  return nullptr;
}

ListRequestProblem ReadListRequest(const Given& given, ListRequest& request, PipeUse pipes) {
  for (const auto& [name, value] : given) {
    // Names that are not list options are passed over without a complaint; they are left to the
    // caller.
    if (FindListOption(name) == nullptr) continue;
    request.any = true;
    if (name == "--filter-file") {
      const FilterReadResult read = ReadFilterFile(value, pipes);
      // Of the problems returned here, only one with the filter file carries true as its second
      // value.
      if (!read.ok) return {read.error, true};
      // A later --filter-file replaces an earlier one whole. Its place among the other options
      // does not matter, because file and options are kept apart until RunListRequest lays the
      // options over the file.
      request.stored = read.filter;
      continue;
    }
    std::string reason;
    // A false return means a search or amount option, which the two calls after the loop pick up.
    // The first bad value ends the reading, with the fields read so far already in request.
    if (ReadFilterOption(name, value, request.filter, reason) && !reason.empty()) return {reason};
  }
  if (std::string reason = ReadSearch(given, request); !reason.empty()) return {reason};
  // An empty text here means that the whole request was read without a problem.
  return {ReadAmount(given, request)};
}

const Operation& ListOutcome::Shown(const CTaliroDoc& doc, size_t i) const {
  // Two steps: shown[i] is an index into places, and places holds the record's slot in the
  // document. With places {7, 3, 9} and shown {0, 2}, i = 1 gives slot 9. Nothing is checked, so i
  // must be below shown.size() and the document unchanged since the filter ran.
  return *doc.OperationAt(result.places[shown[i]]);
}

ListOutcome FilteredList(const CTaliroDoc& doc, FilterState state, bool includeSubcategories,
                         const ValueUnit& unit) {
  ListOutcome out;
  out.state = std::move(state);
  out.includeSubcategories = includeSubcategories;
  out.result = ApplyFilter(doc, out.state, includeSubcategories, FilterRows::Places, unit);
  out.shown.resize(out.result.places.size());
  // At first every row that passed is shown, in the filter's order; Keep later removes entries
  // from shown and leaves places alone.
  for (uint32_t i = 0; i < out.shown.size(); ++i) out.shown[i] = i;
  out.totals = {out.result.incomeText, out.result.expenseText, out.result.balanceText};
  return out;
}

std::optional<ListOutcome> RunListRequest(const CTaliroDoc& doc, const ListRequest& request,
                                          std::string& reason) {
  // Points into request, or is null when no filter file was given and FilterFromOptions starts
  // from the reset filter. --subcategories and the file's own choice are joined by "or" below, so
  // the option can switch subcategories on but not off.
  const FilterState* base = request.stored ? &request.stored->state : nullptr;
  std::optional<FilterState> state = FilterFromOptions(doc, request.filter, reason, base);
  if (!state) return std::nullopt;
  // The file's choice is used as it is, without writing the setting the panel would.
  ListOutcome out = FilteredList(
      doc, std::move(*state),
      request.filter.subcategories || (request.stored && request.stored->includeSubcategories == 1),
      request.inEuro ? ValueUnit::Euro(doc) : ValueUnit());
  const ValueUnit& unit = out.result.unit;
  // The rows' texts are read in place or made one row at a time, never a column for every row.
  std::vector<bool> keep(out.shown.size());
  if (request.search) {
    const RowSearch search(*request.search);
    // Filled only with rows that match, replacing the totals FilteredList made. Rows the amount
    // filter removes afterwards are still counted in them.
    ShownRowTotals totals(out.state.currencyChoice, unit);
    for (size_t i = 0; i < out.shown.size(); ++i) {
      const Operation& op = out.Shown(doc, i);
      keep[i] = search.Matches(op.descr, op.notes, MakeCellText(doc, op, kColCurrency));
      if (keep[i]) totals.Add(op);
    }
    Keep(out.shown, keep);
    out.totals = totals.Texts();
  }
  // The amount filter leaves the totals as they were, as in the window.
  if (request.amount) {
    // A search may have shortened shown, and keep goes by position in it, so its size is matched
    // again. Values left from the search do no harm, as the loop sets each entry before Keep reads
    // it.
    keep.resize(out.shown.size());
    for (size_t i = 0; i < out.shown.size(); ++i) {
      const Operation& op = out.Shown(doc, i);
      // The record's own sum and its value in the list's unit are both handed over; request.amount
      // carries the --with-bgl choice along with them.
      keep[i] = AmountRowStays(*request.amount, op.sum, unit.Of(op));
    }
    Keep(out.shown, keep);
  }
  return out;
}

}  // namespace taliro
