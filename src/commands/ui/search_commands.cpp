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
  std::vector<std::string> types = model.ColumnTexts(kColType);
  std::vector<std::string> sums = model.ColumnTexts(kColSum);
  std::vector<std::string> sumsBGL = model.ColumnTexts(kColSumBGL);
  std::vector<ShownRowAmounts> rows(types.size());
  const ValueUnit& unit = model.Unit();
  for (size_t r = 0; r < rows.size(); ++r) {
    const Operation* op = model.Record(static_cast<int>(r));
    rows[r] = {std::move(types[r]), std::move(sums[r]), std::move(sumsBGL[r]),
               op != nullptr ? unit.Of(*op) : 0.0};
  }
  return TotalsFromRows(rows, currencyChoice, unit);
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
  view.LastSearch() = {options.query, options.caseSensitive};

  const OperationListModel& model = view.ListModel();
  const std::vector<bool> matches =
      MatchRows(options, model.ColumnTexts(kColDescr), model.ColumnTexts(kColNotes),
                model.ColumnTexts(kColCurrency));
  // Every mark goes before the rows are tested; mark mode then marks exactly the matches.
  if (options.showOnlyMatching) {
    view.MarkRows({});
    view.KeepRows(matches);
  } else {
    view.MarkRows(matches);
  }
  view.ShowTotals(TotalsOfShownRows(model, view.State().currencyChoice));
  ctx_.prompter.Show(SearchDoneMessage());
}

void SearchCommands::OnAmountFilter() {
  CTaliroView& view = ctx_.view;
  CAmountFilterDlg dlg(ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(dlg) != QDialog::Accepted) return;
  if (view.RowCount() == 0) return;
  const OperationListModel& model = view.ListModel();
  const bool withBGL = dlg.Filter().withBGL;
  // The totals stay those of the last refresh or search, and no message follows.
  view.KeepRows(AmountRowsKept(
      dlg.Filter(), model.ColumnTexts(kColSum),
      withBGL ? model.ColumnTexts(kColSumBGL) : std::vector<std::string>(model.rowCount())));
}

}  // namespace taliro
