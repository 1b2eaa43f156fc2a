/*
 * Opens the category report window and feeds it from the document, the main filter and the plan.
 * The window is built on the first call of OnCategoryReport and given callbacks that fetch the
 * current path, filter choices and plan when it asks for them; later calls rebuild it and bring it
 * to the front. Changes of the document, the main list or the plan reach it only while it is
 * visible. In the other direction, OnDrill turns a clicked figure into a filter for the main view.
 */
#include "commands/ui/report_commands.h"

#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "commands/ui/output_commands.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "model/value_unit.h"
#include "output/ui/category_report_print.h"
#include "output/ui/category_report_wnd.h"
#include "plans/core/plan_forecast.h"
#include "plans/core/plan_keeper.h"
#include "storage/document_manager.h"
#include "view/core/filter.h"
#include "view/core/filter_file.h"
#include "view/core/list_csv.h"
#include "view/core/lock_refusal.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_text.h"

namespace taliro {

ReportCommands::ReportCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kCategoryReport, CommandOwner::View, [this] { OnCategoryReport(); });
}

ReportCommands::~ReportCommands() = default;

// The keeper is held by pointer and must outlive its use here, while its listener holds this
// object. window_ is looked up at each call, so this may run before the window exists.
void ReportCommands::FollowPlan(PlanKeeper& keeper) {
  plan_ = &keeper;
  keeper.Listen([this] {
    // A hidden window is left stale, since OnCategoryReport rebuilds it before showing it again.
    if (window_ != nullptr && window_->isVisible()) window_->Rebuild();
  });
}

void ReportCommands::OnCategoryReport() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  if (window_ == nullptr) {
    window_ = new CCategoryReportWnd(ctx_.doc, ctx_.prompter, ctx_.store, ctx_.window);
    // Makes the widget a top-level window of its own although it has a parent, which still owns
    // and deletes it.
    window_->setWindowFlag(Qt::Window, true);
    window_->SetLockedText(LockRefusal().text);
    window_->SetCsvFieldRule(&CsvField);
    DocumentManager& documents = ctx_.documents;
    window_->SetDocumentPath([&documents] { return documents.PathName(); });
    window_->SetPrintPages([this](const CategoryReport& report, ReportChartKind kind,
                                  const CategoryReportHeading& heading) {
      QPrinter printer;
      // The report's width only presets the orientation. The user may change it in the dialog, so
      // painting reads it back from the printer afterwards.
      const bool landscape = CategoryReportNeedsLandscape(report);
      printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      QPrintDialog dialog(&printer, window_);
      dialog.setObjectName(QString::fromLatin1(kPrintDialogName));
      if (ctx_.dialogs.Run(dialog) != QDialog::Accepted) return;
      QString error;
      if (!PaintCategoryReport(printer,
                               printer.pageLayout().orientation() == QPageLayout::Landscape, report,
                               kind, heading, error))
        ctx_.prompter.MessageBox(
            Tr("ReportCommands", "Справката не е отпечатана.\n") + Utf8FromQString(error), "",
            MsgButtons::Ok, MsgIcon::Exclamation);
    });
    CTaliroView& view = ctx_.view;
    const CTaliroDoc& doc = ctx_.doc;
    const Settings* settings = &settings_;
    window_->SetMainChoices([&view, &doc, settings] {
      const FilterState& state = view.State();
      const ValueUnit unit = ValueUnit::Shown(doc, *settings);
      const CurrencyMode mode = CurrencyModeOf(doc, state.currencyChoice, unit);
      ReportMainChoices choices;
      // With all currencies chosen, both the id and the text stay unset, and that absence is what
      // tells the report not to narrow by currency.
      if (!mode.allCurrencies) choices.currencyId = mode.currencyId;
      choices.paidChoice = state.paidChoice;
      if (!mode.allCurrencies) choices.currencyText = state.currencyChoice;
      return choices;
    });
    // The document says what changed (its lock, New and Open too); the main filter's currency
    // and paid choices end in a refresh of the main list.
    const QPointer<CCategoryReportWnd> window = window_;
    // The QPointer turns null when the main window deletes the report window, so a notification
    // that comes later finds nothing to call.
    following_ = ctx_.doc.Listen([window](const DocumentChange&) {
      if (window && window->isVisible()) window->DocumentMayHaveChanged();
    });
    QObject::connect(&view, &CTaliroView::SelectionChanged, window_, [window] {
      if (window && window->isVisible()) window->DocumentMayHaveChanged();
    });
    window_->SetPlanInputs([this](const ReportRequest& request) {
      ReportPlanInputs inputs;
      // Until FollowPlan has been called there is no plan, and the report gets empty budgets and
      // planned operations.
      if (plan_ == nullptr) return inputs;
      const Plan& plan = plan_->Current();
      inputs.budgets = plan.budgets;
      // The forecast is worked out only on request and runs up to the end date of the report.
      if (request.forecast) inputs.planned = ForecastOperations(plan, ctx_.doc, request.to);
      return inputs;
    });
    QObject::connect(window_, &CCategoryReportWnd::DrillRequested, window_,
                     [this](const ReportDrill& drill) { OnDrill(drill); });
  }
  // Rebuilt before it is shown, so the window does not appear with old figures. Raising and
  // activating matter when it is already open behind another one.
  window_->Rebuild();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ReportCommands::OnDrill(const ReportDrill& drill) {
  // Starts from a fresh filter, not the one in use, so fields not set below take their defaults
  // instead of the user's present choices.
  StoredFilter filter;
  FilterState& state = filter.state;
  state.dateFrom = drill.from;
  state.dateTo = drill.to;
  // A drill that is neither expense nor income shows both types.
  state.typeChoice = drill.type == ReportType::Expense  ? kExpenseOnly
                     : drill.type == ReportType::Income ? kIncomeOnly
                                                        : kBothTypes;
  if (drill.categoryId) state.chosenCategories = {*drill.categoryId};
  // The filter holds a currency by name while the drill carries an id. No id means all currencies,
  // the base currency has its own name, and an id the document does not know leaves the choice at
  // its default.
  if (!drill.currencyId)
    state.currencyChoice = AllCurrenciesEntry();
  else if (*drill.currencyId == kBaseCurrencyId)
    state.currencyChoice = BaseCurrencyName();
  else if (const Currency* currency = ctx_.doc.FindCurrency(*drill.currencyId))
    state.currencyChoice = currency->name;
  state.paidChoice = drill.paidChoice;
  // Without a category the choice changes nothing; keep the user's.
  filter.includeSubcategories =
      drill.categoryId ? (drill.subcategories ? 1 : 0) : (IncludeSubcategories(settings_) ? 1 : 0);
  // Loading the filter refreshes the list, which ends a search or an amount filter.
  ctx_.view.ApplyStoredFilter(filter);
  // The click came from the report window, so the main window is brought forward to show the
  // result.
  if (ctx_.window != nullptr) ctx_.window->activateWindow();
}

}  // namespace taliro
