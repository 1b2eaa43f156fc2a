/*
 * Merges the records of another document into the open one, and writes or reads the view's filter
 * as a file. The filter panel's two buttons dispatch the same command ids as the registered
 * commands, so both routes end in one handler. An import passes the lock check, the file choice,
 * the duplicates question, the read and, for a protected file, the password, and each of these can
 * end it before the merge. The filter handlers exchange a stored filter with the view and make no
 * lock check.
 */
#include "commands/ui/transfer_commands.h"

#include <utility>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "storage/import_document.h"
#include "view/core/document_lock.h"
#include "view/core/filter_file.h"
#include "view/core/lock_refusal.h"
#include "view/ui/password_dlg.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"

namespace taliro {

TransferCommands::TransferCommands(const CommandContext& context) : CommandGroup(context) {
  CommandRouter& r = ctx_.router;
  r.Register(cmd::kImport, CommandOwner::View, [this] { OnImport(); });
  r.Register(cmd::kSaveFilter, CommandOwner::View, [this] { OnSaveFilter(); });
  r.Register(cmd::kLoadFilter, CommandOwner::View, [this] { OnLoadFilter(); });
  // The callbacks hold this, so the command group must live for as long as the view can call them.
  ctx_.view.SetFilterFileCommands([this] { ctx_.router.Dispatch(cmd::kSaveFilter); },
                                  [this] { ctx_.router.Dispatch(cmd::kLoadFilter); });
}

void TransferCommands::OnImport() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  const std::optional<std::string> path = ctx_.prompter.AskOpenFile(kDocumentFilter, "tlr");
  if (!path) return;
  // Three answers: Yes leaves duplicates out, Cancel ends the import, and anything else merges
  // duplicates too.
  const MsgResult skip = ctx_.prompter.Show(ImportSkipQuestion());
  if (skip == MsgResult::Cancel) return;
  const bool skipDuplicates = skip == MsgResult::Yes;

  // Whole before anything changes: a file that cannot be read changes nothing.
  ImportSource source = ReadImportSource(*path);
  // Only Ok goes on to the password step and the merge. An unreadable file brings its own finished
  // message in source.error.
  switch (source.status) {
    case ImportSource::Status::Ok: break;
    case ImportSource::Status::NewerVersion:
      ctx_.prompter.Show(ImportNewerVersionMessage(*path));
      return;
    case ImportSource::Status::Unreadable:
      ctx_.prompter.Show({source.error, "", MsgButtons::Ok, MsgIcon::Exclamation});
      return;
  }
  if (source.IsProtected()) {
    // Its records must not reach this document without its password.
    std::optional<std::string> typed = AskPassword();
    if (!typed) return;
    const bool opens = PasswordOpens(source.data, *typed);
    // Wiped before the result is looked at, so the return for a wrong password cannot skip it.
    WipeSecret(*typed);
    if (!opens) {
      ctx_.prompter.Show(ImportWrongPasswordMessage());
      return;
    }
  }

  // The records move into the document instead of being copied beside the ones read.
  const ImportResult result =
      MergeImportedRecords(ctx_.doc, std::move(source.data), skipDuplicates, &ctx_.prompter);
  ctx_.prompter.Show(ImportResultMessage(result, skipDuplicates));
}

std::optional<std::string> TransferCommands::AskPassword() {
  // The password is taken out of the dialog only after OK; a cancel gives nothing, which OnImport
  // treats as the end of the import.
  CPasswordDlg dialog(PasswordMode::Enter, ctx_.prompter, ctx_.window);
  if (ctx_.dialogs.Run(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.TakePassword();
}

void TransferCommands::OnSaveFilter() {
  const std::optional<std::string> path = ctx_.prompter.AskSaveFile(kFilterFileFilter, "tfl", "");
  if (!path) return;
  std::string error;
  // Success is silent. On failure the reason left in error follows the fixed first line of the
  // message.
  if (!WriteFilterFile(*path, ctx_.view.CurrentStoredFilter(), error))
    ctx_.prompter.Show({Tr("TransferCommands", "Филтърът не е записан.\n") + error, "",
                        MsgButtons::Ok, MsgIcon::Exclamation});
}

void TransferCommands::OnLoadFilter() {
  const std::optional<std::string> path = ctx_.prompter.AskOpenFile(kFilterFileFilter, "tfl");
  if (!path) return;
  const FilterReadResult read = ReadFilterFile(*path);
  if (!read.ok) {
    // The panel stays exactly as it was.
    ctx_.prompter.Show({read.error, "", MsgButtons::Ok, MsgIcon::Exclamation});
    return;
  }
  // Reached only with a filter that was read successfully, so the view never receives a partly
  // read one.
  ctx_.view.ApplyStoredFilter(read.filter);
}

}  // namespace taliro
