/*
 * Searches the rows of the main list by text and narrows them by amount. Both handlers run a
 * dialog and pass its choices to a free function that works on the view alone. That function first
 * decides about every shown row, filling one flag per row, and then hands the flags to the view in
 * a single call to keep or mark rows. A search also recomputes the totals from the rows left,
 * whereas the amount filter leaves them as they are.
 */
#include "commands/ui/search_commands.h"

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "lists/row_texts.h"
#include "model/prompter.h"
#include "view/core/amount_filter.h"
#include "view/core/filter.h"
#include "view/core/search.h"
#include "view/ui/amount_filter_dlg.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/search_dlg.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"

namespace taliro {
namespace {

// The totals of the rows left, from their cells as shown.
TotalsTexts TotalsOfShownRows(const OperationListModel& model, const std::string& currencyChoice) {
  const ValueUnit& unit = model.Unit();
  ShownRowTotals totals(currencyChoice, unit);
  // Rows with a record are added from its data; for the others the cell texts are added with a
  // value of 0.0.
  for (int row = 0; row < model.rowCount(); ++row) {
    // A row whose record is gone shows empty cells.
    if (const Operation* op = model.Record(row))
      totals.Add(*op);
    else
      totals.Add({model.CellText(row, kColType), model.CellText(row, kColSum),
                  model.CellText(row, kColSumBGL), 0.0});
  }
  return totals.Texts();
}

}  // namespace

SearchCommands::SearchCommands(const CommandContext& context) : CommandGroup(context) {
  CTaliroView* v = &ctx_.view;
  const auto hasRows = [v](CommandState& s) { s.Enable(v->RowCount() > 0); };
  ctx_.router.Register(
      cmd::kSearch, CommandOwner::View, [this] { OnSearch(); }, hasRows);
  ctx_.router.Register(
      cmd::kAmountFilter, CommandOwner::View, [this] { OnAmountFilter(); }, hasRows);
}

void SearchCommands::OnSearch() {
  CTaliroView& view = ctx_.view;
  CSearchDlg dlg(view.LastSearch(), ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(dlg) != QDialog::Accepted) return;
  const SearchOptions& options = dlg.Options();
  // Remembered before the search runs, so the next dialog opens with this query. The choice
  // between marking and showing only matches is not stored with it.
  view.LastSearch() = {options.query, options.caseSensitive};

  SearchShownRows(view, options);
  ctx_.prompter.Show(SearchDoneMessage());
}

void SearchCommands::OnAmountFilter() {
  CTaliroView& view = ctx_.view;
  CAmountFilterDlg dlg(ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(dlg) != QDialog::Accepted) return;
  // The list may have become empty while the dialog was open, although the command needs rows to
  // be enabled.
  if (view.RowCount() == 0) return;
  FilterShownRowsByAmount(view, dlg.Filter());
}

void SearchShownRows(CTaliroView& view, const SearchOptions& options) {
  const OperationListModel& model = view.ListModel();
  const RowSearch search(options);
  static const std::string none;
  // Flags are indexed by the shown row number, so they must be complete before KeepRows changes
  // the rows: with matches in rows 0 and 2 of three, they read true, false, true.
  std::vector<bool> matches(static_cast<size_t>(model.rowCount()));
  for (int r = 0; r < model.rowCount(); ++r) {
    // A row whose record is gone shows empty cells.
    const Operation* op = model.Record(r);
    // Description and notes come from the record, but the currency is matched by the text in its
    // cell. A row without a record is still tested, against three empty texts.
    matches[static_cast<size_t>(r)] =
        op != nullptr ? search.Matches(op->descr, op->notes, model.CellText(r, kColCurrency))
                      : search.Matches(none, none, none);
  }
  // Every mark goes before the rows are tested; mark mode then marks exactly the matches.
  if (options.showOnlyMatching) {
    view.MarkRows({});
    view.KeepRows(matches);
  } else {
    view.MarkRows(matches);
  }
  // The model is read again after the change: with only matches shown, the totals cover those,
  // while in mark mode they cover all rows still shown, marked or not.
  view.ShowTotals(TotalsOfShownRows(model, view.State().currencyChoice));
}

void FilterShownRowsByAmount(CTaliroView& view, const AmountFilter& filter) {
  const OperationListModel& model = view.ListModel();
  static const std::string none;
  std::vector<bool> kept(static_cast<size_t>(model.rowCount()));
  const ValueUnit& unit = model.Unit();
  for (int r = 0; r < model.rowCount(); ++r) {
    const Operation* op = model.Record(r);
    // The filter receives both the operation's own sum and its value in the unit the list shows.
    kept[static_cast<size_t>(r)] = op != nullptr ? AmountRowStays(filter, op->sum, unit.Of(*op))
                                                 : AmountRowStays(filter, none, none);
  }
  // The totals stay those of the last refresh or search, and no message follows.
  view.KeepRows(kept);
}

}  // namespace taliro
