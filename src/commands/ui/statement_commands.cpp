/*
 * Takes a bank statement from a chosen file to added operations in one command handler. It reads
 * the file, works out its format, asks for whatever the format leaves open, matches the lines
 * against the document, proposes rates, and shows the result for review. Reading and matching run
 * as work behind a progress dialog, while the questions and messages are shown between those runs.
 * Each step leaves its result in a local for the next one, and a cancel or a failed read returns
 * before ApplyStatement is reached.
 */
#include "commands/ui/statement_commands.h"

#include <QDialog>
#include <cerrno>
#include <new>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/core/rate_suggestion.h"
#include "editors/ui/category_chooser_dlg.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "statements/core/qif_statement.h"
#include "statements/core/statement_file.h"
#include "statements/core/statement_import.h"
#include "statements/ui/statement_mapping_dlg.h"
#include "statements/ui/statement_progress_dlg.h"
#include "statements/ui/statement_review_dlg.h"
#include "storage/system_errors.h"
#include "view/core/lock_refusal.h"
#include "widgets/dialog_runner.h"
#include "widgets/qt_text.h"

namespace taliro {

StatementCommands::StatementCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kImportStatement, CommandOwner::View, [this] { OnImportStatement(); });
}

namespace {

// Runs work off the window's thread behind the progress dialog; false when the user cancelled.
bool RunWithProgress(const CommandContext& ctx, const QString& text,
                     CStatementProgressDlg::Work work) {
  // Start precedes Run because Run holds this thread until the dialog closes. Finish is called
  // after either outcome, and Completed is asked last. The work refers to locals of the caller, so
  // it must be over by the time this returns.
  CStatementProgressDlg progress(text, ctx.window);
  progress.Start(std::move(work));
  ctx.dialogs.Run(progress);
  progress.Finish();
  return progress.Completed();
}

}  // namespace

void StatementCommands::OnImportStatement() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  const std::optional<std::string> path = ctx_.prompter.AskOpenFile(kStatementFilter, "csv");
  if (!path) return;
  StatementFile file;
  // The work fills file from the other thread, so file is looked at here only after
  // RunWithProgress has returned.
  if (!RunWithProgress(ctx_, QStringFromUtf8(Tr("StatementCommands", "Четене на файла…")),
                       [&file, &path](const CStatementProgressDlg::Steps&) {
                         file = OpenStatementFile(*path, StatementSource::Window);
                       }))
    return;
  if (!file.Ok()) {
    ctx_.prompter.Show(StatementUnreadableMessage(file.error));
    return;
  }
  StatementOptions options;
  options.format = DetectStatementFormat(file.bytes);
  // CSV needs the user's column mapping, and cancelling that ends the import. QIF may need the day
  // and month order, where every answer but No means day first. Other formats go on with the
  // default options.
  if (options.format == StatementFormat::Csv) {
    CStatementMappingDlg mapping(file.bytes, ctx_.store, ctx_.prompter, ctx_.window);
    if (ctx_.dialogs.Run(mapping) != QDialog::Accepted) return;
    options.csv = mapping.Mapping();
  } else if (options.format == StatementFormat::Qif && ScanQifDateOrder(file.bytes).Ambiguous()) {
    // Asked only when the dates themselves do not tell.
    options.qifDayFirst = ctx_.prompter.Show(QifDateOrderQuestion()) != MsgResult::No;
  }
  // Whole before anything changes: a file that cannot be read changes nothing. The work reads
  // the document only; the progress dialog keeps everything else away from it meanwhile.
  StatementRead read;
  StatementProposal proposal;
  const CTaliroDoc& doc = ctx_.doc;
  const QString matching = QStringFromUtf8(Tr("StatementCommands", "Сравняване с регистъра…"));
  // Captures by reference, so file, read and proposal must outlive the run. Each source is emptied
  // once used, which keeps the file's bytes from staying in memory while the proposal is built.
  // After a successful match read is a fresh StatementRead, which the Ok() test below has to
  // accept.
  auto readAndMatch = [&](const CStatementProgressDlg::Steps& steps) {
    try {
      read = ReadStatement(file, options);
      file = StatementFile();
      if (!read.Ok() || steps.Cancelled()) return;
      steps.Step(matching);
      proposal = ProposeOperations(doc, std::move(read.lines), {});
      read = StatementRead();
    } catch (const std::bad_alloc&) {
      // Lets go of the large objects first, so there is memory again for building the error text.
      // The failure then travels in read.error and is shown on the window's thread.
      file = StatementFile();
      proposal = StatementProposal();
      read = StatementRead();
      read.error = *path + ": " + SystemErrorReason(ENOMEM, FileAction::Open);
    }
  };
  const bool done = RunWithProgress(
      ctx_, QStringFromUtf8(Tr("StatementCommands", "Четене на редовете…")), readAndMatch);
  if (!done) return;
  if (!read.Ok()) {
    ctx_.prompter.Show(StatementUnreadableMessage(read.error));
    return;
  }
  // Each foreign currency's rate proposed as the operation editor would propose it.
  for (const std::string& code : RatedCurrencies(proposal))
    if (const auto rate = ProposeRate(ctx_.doc, settings_, code))
      SetLineRate(proposal, code, rate->rate);

  // Handed to the review dialog, which passes its own widget as caller, so the chooser opens on
  // top of it. An empty result means the chooser was cancelled, not that no category was picked.
  auto choose = [this](int32_t current, QWidget& caller) -> std::optional<int32_t> {
    CCategoryChooserDlg chooser(ctx_.doc, current, caller.frameGeometry(), ctx_.store, &caller);
    if (ctx_.dialogs.Run(chooser) != QDialog::Accepted) return std::nullopt;
    return chooser.ChosenCategory();
  };
  CStatementReviewDlg review(ctx_.doc, std::move(proposal), ctx_.prompter, choose, ctx_.store,
                             ctx_.window);
  if (ctx_.dialogs.Run(review) != QDialog::Accepted) return;
  // Takes the proposal back from the dialog, since the local one was moved into it.
  const StatementImportResult result = ApplyStatement(ctx_.doc, review.Proposal());
  ctx_.prompter.Show(StatementResultMessage(result));
}

}  // namespace taliro
