/*
 * Builds a table of makers, one per dialog, each constructing its dialog with enough content to be
 * worth looking at. No dialog exists when the table is returned: a maker runs once the caller
 * hands it a DialogParts, and takes the document, stores and clock from there. Helpers ahead of
 * the table derive a statement, merge conflicts and a plan from that document, and cope with an
 * empty one. Plan dates count from the clock in the parts, while statement and conflict dates are
 * fixed. The finished dialog goes to the caller in a unique_ptr, and nothing here shows it.
 */
#include "app/program_dialogs.h"

#include <map>
#include <optional>

#include "accessories/core/dir_rules.h"
#include "accessories/ui/about_dlg.h"
#include "accessories/ui/dir_chooser_dlg.h"
#include "accessories/ui/tip_dlg.h"
#include "editors/ui/category_chooser_dlg.h"
#include "editors/ui/category_editor_dlg.h"
#include "editors/ui/currency_desk_dlg.h"
#include "editors/ui/new_category_dlg.h"
#include "editors/ui/new_currency_dlg.h"
#include "editors/ui/operation_dlg.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "output/ui/category_report_wnd.h"
#include "output/ui/print_fields_dlg.h"
#include "output/ui/year_diagram_dlg.h"
#include "plans/core/plan_changes.h"
#include "plans/ui/budgets_dlg.h"
#include "plans/ui/due_plan_dlg.h"
#include "plans/ui/plan_list_dlg.h"
#include "plans/ui/plan_template_dlg.h"
#include "statements/core/statement_import.h"
#include "statements/ui/statement_mapping_dlg.h"
#include "statements/ui/statement_review_dlg.h"
#include "storage/recovery_copy.h"
#include "sync/ui/merge_conflicts_dlg.h"
#include "sync/ui/recovery_offer.h"
#include "sync/ui/recovery_offer_dlg.h"
#include "sync/ui/sync_copy_question_dlg.h"
#include "view/core/search.h"
#include "view/ui/amount_filter_dlg.h"
#include "view/ui/password_dlg.h"
#include "view/ui/search_dlg.h"

namespace taliro {
namespace {

// Gives the id of the last category in document order, which need not be the highest id. 0 stands
// for a document without categories, and callers either pass it on or test for it, as "category
// change" does.
int32_t LastCategory(const CTaliroDoc& doc) {
  return doc.Categories().empty() ? 0 : doc.Categories().back().id;
}

// A statement whose texts are longer than their columns, in a currency without a rate: every
// line is refused, with its reason.
StatementProposal LongStatement(const CTaliroDoc& doc) {
  StatementLines lines;
  // The source number, counted from 1, is the only field that differs; the thirty lines share
  // date, amount, currency and payee.
  for (int32_t i = 1; i <= 30; ++i) {
    StatementLine line;
    line.source = i;
    line.date = DateTime::FromCivil(2026, 3, 1);
    line.amount = -10.0;
    line.currency = "USD";
    line.payee = "Плащане с карта в магазин с много дълго име";
    lines.push_back(line);
  }
  StatementChoices choices;
  choices.categoryId = LastCategory(doc);
  return ProposeOperations(doc, std::move(lines), choices);
}

// Each kind of conflict once, over the document's first records (or one of its own): one
// changed on both sides, one deleted over there, a category renamed on both, the password.
MergeResult SampleConflicts(CTaliroDoc& doc) {
  MergeResult result;
  result.document = doc.Data();
  // A working copy of the operations: the padding below goes into this vector only, so
  // result.document keeps just the document's own records.
  std::vector<Operation> records(result.document.operations.begin(),
                                 result.document.operations.end());
  // The conflicts below read records[0] and records[1], so there must be two. Ids continue from
  // the size: an empty document gets 1 and 2, one with a single operation gets a second record
  // with id 2.
  while (records.size() < 2)
    records.emplace_back(static_cast<int32_t>(records.size() + 1), DateTime::FromCivil(2026, 3, 1),
                         Cp("Ток и вода за февруари"), kExpense, 0, 84.5, kBaseCurrencyId, 84.5,
                         Text(), kPaid, 0);
  MergeConflict both;
  both.id = records[0].id;
  both.oursOperation = records[0];
  // Starts as a full copy of our record, so the two sides differ only in the sum, the text and the
  // modification time set next. For a padded record the sum goes from 84.5 to 94.5.
  Operation theirs = records[0];
  theirs.sum += 10;
  theirs.descr = std::string(std::string_view(theirs.descr)) + Cp(" (на лаптопа)");
  theirs.lastModified = DateTime::FromCivil(2026, 3, 2, 18, 40);
  both.theirsOperation = theirs;
  both.proposed = MergeSide::Theirs;
  MergeConflict deleted;
  deleted.id = records[1].id;
  // Only our side is filled in; leaving theirsOperation unset is what makes this the record
  // deleted in the other copy.
  deleted.oursOperation = records[1];
  MergeConflict category;
  category.kind = MergeConflict::Kind::Category;
  // The id is fixed and both names are made up here, so this conflict looks the same whatever
  // categories the document has.
  category.id = 1;
  category.oursCategory = Category(1, Cp("Битови сметки"), 0);
  category.theirsCategory = Category(1, Cp("Сметки за дома"), 0);
  category.proposed = MergeSide::Theirs;  // that copy changed later
  MergeConflict password;
  password.kind = MergeConflict::Kind::Password;
  password.oursPassword = "";
  password.theirsPassword = ScramblePassword("x");
  password.proposed = MergeSide::Theirs;
  result.conflicts = {both, deleted, category, password};
  return result;
}

std::unique_ptr<QDialog> OperationEditor(DialogParts& p) {
  // Counts the operations under each masterOpId first, because the second loop must know whether a
  // master has several payments when it meets the first of them.
  std::map<int32_t, int> payments;
  for (const Operation& o : p.doc.Operations()) ++payments[o.masterOpId];
  int32_t master = 0;
  int32_t record = 0;
  // The first operation is taken as a fallback, then replaced by the first whose master has more
  // than one, which ends the search. With ids 1, 2, 3 under masters 1, 2, 2 it takes record 1,
  // then settles on record 2 under master 2. Record 0 means nothing taken yet, so this relies on
  // operation ids not being 0.
  for (const Operation& o : p.doc.Operations())
    if (record == 0 || payments[o.masterOpId] > 1) {
      master = o.masterOpId;
      record = o.id;
      if (payments[o.masterOpId] > 1) break;
    }
  // With no operations both ids stay 0, and only then is a category passed along for the new
  // operation.
  return std::make_unique<COperationDlg>(p.doc, p.prompter, p.store, p.dialogs, master, record,
                                         record == 0 ? LastCategory(p.doc) : 0, nullptr);
}

// A plan of two templates on the document's last category, one in a currency of the document, and
// a budget per category: what the plan's dialogs show.
Plan SamplePlan(const CTaliroDoc& doc, PlanDay today) {
  Plan plan;
  PlanTemplate rent;
  rent.id = 1;
  rent.descr = Cp("Наем на апартамента за месеца, по договор");
  rent.type = kExpense;
  rent.categoryId = LastCategory(doc);
  rent.payments = {{450.0, kBaseCurrencyId, "BGL", 0.0, true}};
  rent.rule.day = 5;
  // Early enough that the occurrences listed for "due plan", which start 60 days back, all fall
  // after the template's first day.
  rent.rule.first = today - 70;
  // Copied from rent, so whatever is not overwritten below stays the same: the category, the first
  // day and rule.day.
  PlanTemplate salary = rent;
  salary.id = 2;
  salary.descr = Cp("Заплата");
  salary.type = kIncome;
  salary.rule.monthDay = PlanMonthDay::NthWeekday;
  salary.rule.nth = -1;
  salary.rule.weekday = 5;
  salary.rule.weekend = PlanWeekend::Before;
  // Without currencies in the document the salary keeps the payment copied from rent, 450 in the
  // base currency.
  if (!doc.Currencies().empty())
    salary.payments = {
        {1200.0, doc.Currencies().front().id, doc.Currencies().front().name, 0.0, false}};
  plan.templates = {rent, salary};
  // Must keep up with the highest template id above; raise it when adding a template.
  plan.lastTemplateId = 2;
  for (const Category& c : doc.Categories())
    plan.budgets.push_back({c.id, false, BudgetPeriod::Month, 400.0});
  return plan;
}

PlanDay Today(const DialogParts& p) { return p.clock.Now().DayNumber(); }

// The list on a plan of its own, which goes with the dialog.
std::unique_ptr<QDialog> PlanList(DialogParts& p) {
  // On the heap because the dialog is given a reference to it and outlives this function.
  auto* source = new MemoryPlan(SamplePlan(p.doc, Today(p)));
  auto dialog =
      std::make_unique<CPlanListDlg>(p.doc, *source, p.prompter, p.dialogs, PlanTemplateServices(),
                                     ValueUnit(), Today(p), p.store, nullptr);
  // QObject emits destroyed from its own destructor, after the destructor of CPlanListDlg has
  // finished, so the plan is still there while the dialog takes itself down. The lambda captures
  // the pointer by value, as the local is gone by then.
  QObject::connect(dialog.get(), &QObject::destroyed, [source] { delete source; });
  return dialog;
}

}  // namespace

std::vector<ProgramDialog> ProgramDialogs() {
  using P = DialogParts;
  // Each entry is the name, whether the dialog is resizable, and its maker. The lambdas capture
  // nothing, so the table can be kept and used with different parts.
  return {
      {"about", false, [](P&) { return std::make_unique<CAboutDlg>(); }},
      {"tip of the day", false,
       [](P& p) { return std::make_unique<CTipDlg>(p.store, p.prompter, p.tipsFile, nullptr); }},
      {"folder chooser", false,
       [](P& p) {
         return std::make_unique<CDirChooserDlg>(p.folder, std::string(), p.files, p.prompter,
                                                 nullptr);
       }},
      {"category editor", true,
       [](P& p) {
         return std::make_unique<CCategoryEditorDlg>(p.doc, p.prompter, p.dialogs, p.store,
                                                     nullptr);
       }},
      {"new category", false,
       [](P& p) {
         return std::make_unique<CNewCategoryDlg>(p.doc, p.prompter, CategoryDlgMode::New, -1,
                                                  nullptr);
       }},
      {"category change", false,
       [](P& p) {
         // Without a category there is nothing to change, so the dialog opens in New mode with -1,
         // as "new category" does. With a last id of 7 it opens in Change mode on 7.
         const int32_t last = LastCategory(p.doc);
         return std::make_unique<CNewCategoryDlg>(
             p.doc, p.prompter, last == 0 ? CategoryDlgMode::New : CategoryDlgMode::Change,
             last == 0 ? -1 : last, nullptr);
       }},
      {"category chooser", true,
       [](P& p) {
         return std::make_unique<CCategoryChooserDlg>(p.doc, LastCategory(p.doc), p.caller, p.store,
                                                      nullptr);
       }},
      {"currency desk", true,
       [](P& p) {
         return std::make_unique<CCurrencyDeskDlg>(p.doc, p.prompter, p.store, p.dialogs, p.clicks,
                                                   nullptr);
       }},
      {"new currency", false,
       [](P&) { return std::make_unique<CNewCurrencyDlg>(std::string(), nullptr); }},
      {"operation editor", false, OperationEditor},
      {"year diagram", true,
       [](P& p) {
         return std::make_unique<CYearDiagramDlg>(p.doc, p.prompter, p.store, p.clock, nullptr);
       }},
      {"category report", true,
       [](P& p) {
         auto w = std::make_unique<CCategoryReportWnd>(p.doc, p.prompter, p.store, nullptr);
         // Has to happen here: the caller receives a plain QDialog and could not call Rebuild
         // through it.
         w->Rebuild();
         return w;
       }},
      {"print fields", false,
       [](P& p) { return std::make_unique<CPrintFieldsDlg>(p.settings, p.prompter, nullptr); }},
      {"search", false,
       [](P& p) { return std::make_unique<CSearchDlg>(SearchMemory{}, p.prompter, nullptr); }},
      {"amount filter", false,
       [](P& p) { return std::make_unique<CAmountFilterDlg>(p.prompter, nullptr); }},
      {"password (set)", false,
       [](P& p) { return std::make_unique<CPasswordDlg>(PasswordMode::Set, p.prompter, nullptr); }},
      {"password (enter)", false,
       [](P& p) {
         return std::make_unique<CPasswordDlg>(PasswordMode::Enter, p.prompter, nullptr);
       }},
      {"merge conflicts", true,
       [](P& p) {
         // The second copy time, 2 March 2026 18:40, matches both the stamp in the file name and
         // the modification time of the changed operation in SampleConflicts. Change all three
         // together.
         return std::make_unique<CMergeConflictsDlg>(
             SampleConflicts(p.doc), "дом.sync-conflict-20260302-184000-ABCDEF7.tlr", p.store,
             nullptr,
             CopyTimes{DateTime::FromCivil(2026, 3, 1, 9),
                       DateTime::FromCivil(2026, 3, 2, 18, 40)});
       }},
      {"sync copy question", false,
       [](P&) {
         return std::make_unique<CSyncCopyQuestionDlg>(
             "дом (Лаптоп conflicted copy 2026-03-02).tlr", "Dropbox", nullptr);
       }},
      {"statement mapping", true,
       [](P& p) {
         // One header row and one data row of four columns. The separator is a semicolon because
         // the amount 5,00 uses the comma for decimals.
         return std::make_unique<CStatementMappingDlg>(
             "Дата;Сума;Описание;Референция\n01.03.2026;5,00;а;R1\n", p.store, p.prompter, nullptr);
       }},
      {"statement review", true,
       [](P& p) {
         // The callback answers with no value and opens nothing, so the dialog under view stays
         // the only window it involves.
         return std::make_unique<CStatementReviewDlg>(
             p.doc, LongStatement(p.doc), p.prompter,
             [](int32_t, QWidget&) { return std::optional<int32_t>(); }, p.store, nullptr);
       }},
      {"due plan", true,
       [](P& p) {
         const Plan plan = SamplePlan(p.doc, Today(p));
         std::vector<DueOccurrence> due;
         // Twelve occurrences, five days apart, from 60 days ago to 5 days ago, so all are
         // overdue. 1 + i % 2 alternates between template ids 1 and 2, which must exist in
         // SamplePlan. The days are simply spaced out, not worked out from the templates' rules.
         for (int i = 0; i < 12; ++i) due.push_back({1 + i % 2, Today(p) - 60 + 5 * i});
         return std::make_unique<CDuePlanDlg>(p.doc, plan, due, ValueUnit::Shown(p.doc, p.settings),
                                              p.store, nullptr);
       }},
      {"plan template", false,
       [](P& p) {
         // The last template is the salary, the one with the weekday rule and, when the document
         // has currencies, a payment in the first of them.
         return std::make_unique<CPlanTemplateDlg>(p.doc, p.prompter, PlanTemplateServices(),
                                                   SamplePlan(p.doc, Today(p)).templates.back(),
                                                   nullptr);
       }},
      {"plan list", true, PlanList},
      {"budgets", true,
       [](P& p) {
         // SamplePlan makes one budget per category, so the length of this list follows the
         // document and is zero without categories.
         return std::make_unique<CBudgetsDlg>(
             p.doc, p.prompter, SamplePlan(p.doc, Today(p)).budgets,
             ValueUnit::Shown(p.doc, p.settings), p.store, nullptr);
       }},
      {"recovery offer", false,
       [](P& p) {
         RecoveryHeader header;
         // Taken from the clock in the parts, so a caller with a fixed clock gets the same written
         // time on each run.
         header.written = p.clock.Now();
         header.host = "laptop";
         return std::make_unique<RecoveryOfferDlg>(
             RecoveryOfferText("Домакинство на семейството 2026.tlr", header), nullptr);
       }},
  };
}

}  // namespace taliro
