#include "commands/ui/statement_commands.h"

#include <QDialog>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/core/rate_suggestion.h"
#include "editors/ui/category_chooser_dlg.h"
#include "model/taliro_doc.h"
#include "statements/core/statement_file.h"
#include "statements/core/statement_import.h"
#include "statements/ui/statement_mapping_dlg.h"
#include "statements/ui/statement_review_dlg.h"
#include "view/core/lock_refusal.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"

namespace taliro {

StatementCommands::StatementCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kImportStatement, CommandOwner::View, [this] { OnImportStatement(); });
}

void StatementCommands::OnImportStatement() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  const std::optional<std::string> path = ctx_.prompter.AskOpenFile(kStatementFilter, "csv");
  if (!path) return;
  std::string bytes, why;
  if (!ReadStatementBytes(*path, bytes, why)) {
    ctx_.prompter.Show(StatementUnreadableMessage(*path + ": " + why));
    return;
  }
  StatementOptions options;
  options.format = DetectStatementFormat(bytes);
  if (options.format == StatementFormat::Csv) {
    CStatementMappingDlg mapping(bytes, ctx_.store, ctx_.prompter, ctx_.window);
    if (ctx_.dialogs.Run(mapping) != QDialog::Accepted) return;
    options.csv = mapping.Mapping();
  } else if (options.format == StatementFormat::Qif) {
    const MsgResult order = ctx_.prompter.Show(QifDateOrderQuestion());
    if (order == MsgResult::Cancel) return;
    options.qifDayFirst = order != MsgResult::No;
  }
  // Whole before anything changes: a file that cannot be read changes nothing.
  StatementRead read = ReadStatementFile(*path, options);
  if (!read.Ok()) {
    ctx_.prompter.Show(StatementUnreadableMessage(read.error));
    return;
  }
  StatementProposal proposal = ProposeOperations(ctx_.doc, std::move(read.lines), {});
  // Each foreign currency's rate proposed as the operation editor would propose it.
  for (const std::string& code : RatedCurrencies(proposal))
    if (const auto rate = ProposeRate(ctx_.doc, code)) SetLineRate(proposal, code, rate->rate);

  auto choose = [this](int32_t current) -> std::optional<int32_t> {
    CCategoryChooserDlg chooser(ctx_.doc, current,
                                ctx_.window ? ctx_.window->frameGeometry() : QRect(), ctx_.store,
                                ctx_.window);
    if (ctx_.dialogs.Run(chooser) != QDialog::Accepted) return std::nullopt;
    return chooser.ChosenCategory();
  };
  CStatementReviewDlg review(ctx_.doc, std::move(proposal), ctx_.prompter, choose, ctx_.store,
                             ctx_.window);
  if (ctx_.dialogs.Run(review) != QDialog::Accepted) return;
  const StatementImportResult result = ApplyStatement(ctx_.doc, review.Proposal());
  ctx_.view.RebuildCategoryTree();
  ctx_.view.RefreshList();
  ctx_.prompter.Show(StatementResultMessage(result));
}

}  // namespace taliro
