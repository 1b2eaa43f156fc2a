/*
 * Registers the commands on operation records with the router and carries them out against the
 * view and the document. Adding and editing go through RunEditor, whose result tells the add
 * handlers whether to go another round. The deletions share one pattern: refuse on a locked
 * document, ask for confirmation, then delete, with the shown or marked records handed over as a
 * list of ids. Nothing is cached between commands, so rows and marks are read from the view at the
 * moment a handler needs them.
 */
#include "commands/ui/operation_commands.h"

#include <QAbstractItemView>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "editors/core/euro_entry.h"
#include "editors/ui/operation_dlg.h"
#include "model/prompter.h"
#include "model/taliro_doc.h"
#include "model/translate.h"
#include "storage/document_manager.h"
#include "view/core/lock_refusal.h"
#include "view/core/record_actions.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"
#include "widgets/dialog_runner.h"
#include "widgets/sortable_list.h"

namespace taliro {

OperationCommands::OperationCommands(const CommandContext& context) : CommandGroup(context) {
  CommandRouter& r = ctx_.router;
  const CTaliroView* view = &ctx_.view;
  const CTaliroDoc* doc = &ctx_.doc;
  // The tests are kept by the router after this constructor returns, so they copy the pointers
  // instead of referring to these locals.
  const auto marked = [view](CommandState& s) { s.Enable(!view->MarkedRows().empty()); };
  const auto rows = [view](CommandState& s) { s.Enable(view->RowCount() > 0); };
  r.Register(cmd::kAddOperation, CommandOwner::View, [this] { OnAdd(); });
  r.Register(
      cmd::kAddInCategory, CommandOwner::View, [this] { OnAddInCategory(); },
      [view](CommandState& s) { s.Enable(view->MarkedCategoryId().has_value()); });
  r.Register(
      cmd::kEditOperation, CommandOwner::View, [this] { OnEdit(); }, marked);
  r.Register(
      cmd::kDeleteAll, CommandOwner::View, [this] { OnDeleteAll(); },
      [doc](CommandState& s) { s.Enable(doc->GetOperationCount() > 0); });
  r.Register(
      cmd::kDeleteShown, CommandOwner::View, [this] { OnDeleteShown(); }, rows);
  r.Register(
      cmd::kDeleteMarked, CommandOwner::View, [this] { OnDeleteMarked(); }, marked);
  // Registered without an enabling test: the handler itself answers an empty selection with a
  // message.
  r.Register(cmd::kDeleteDropDown, CommandOwner::View, [this] { OnDeleteMarkedFromDropDown(); });
  r.Register(
      cmd::kSelectAll, CommandOwner::View, [this] { OnSelectAll(); }, rows);
  r.Register(
      cmd::kMarkPaid, CommandOwner::View, [this] { OnMarkPaid(); }, marked);
}

// The add handlers pass 0 for both ids, while OnEdit passes those of a marked row and 0 for the
// category.
bool OperationCommands::RunEditor(int32_t masterOpId, int32_t recordId, int32_t category) {
  COperationDlg editor(ctx_.doc, ctx_.prompter, ctx_.store, ctx_.dialogs, masterOpId, recordId,
                       category, ctx_.window);
  if (ctx_.dialogs.Run(editor) != QDialog::Accepted) return false;
  if (editor.AddedEuro()) ctx_.documents.Note(EuroAddedNote());
  return editor.AddAnother();
}

void OperationCommands::OnAdd() {
  // "съхрани и добави нова" opens a fresh editor until the user saves or cancels.
  do {
    // Tested again before each round, so a document locked in between ends the series.
    if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  } while (RunEditor(0, 0, 0));
}

void OperationCommands::OnAddInCategory() {
  for (;;) {
    if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
    // The category marked at each round, not the first one.
    const std::optional<int32_t> category = ctx_.view.MarkedCategoryId();
    // With no category marked any more, the series ends without a message.
    if (!category) return;
    if (!RunEditor(0, 0, *category)) return;
  }
}

void OperationCommands::OnEdit() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  const std::vector<MarkedRow> marked = ctx_.view.MarkedRows();
  // Needed even though the command is enabled by marks, because front() on an empty vector is
  // undefined.
  if (marked.empty()) return;
  // The first marked row, not the current one.
  RunEditor(marked.front().masterOpId, marked.front().id, 0);
}

bool OperationCommands::ConfirmDeletion() {
  return ctx_.prompter.MessageBox(
             Tr("OperationCommands", "Сигурни ли сте, че желаете да продължите с изтриването?"),
             Tr("OperationCommands", "Потвърдете"), MsgButtons::YesNo,
             MsgIcon::Exclamation) == MsgResult::Yes;
}

void OperationCommands::OnDeleteAll() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  if (!ConfirmDeletion()) return;
  ctx_.doc.DeleteAllOperations();
}

void OperationCommands::OnDeleteShown() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  if (!ConfirmDeletion()) return;
  // The rows on display, which a search or the amount filter may have narrowed.
  const OperationListModel& model = ctx_.view.ListModel();
  // The ids are gathered in full before the first deletion, so the loop never reads row numbers
  // from a list that is changing.
  std::vector<int32_t> ids;
  ids.reserve(static_cast<size_t>(model.rowCount()));
  for (int r = 0; r < model.rowCount(); ++r) ids.push_back(model.RecordId(r));
  DeleteRecords(ctx_.doc, ids);
}

void OperationCommands::OnDeleteMarked() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  if (!ConfirmDeletion()) return;
  // The marks are read after the confirmation, so the list reflects the view as it stands once the
  // question closes.
  std::vector<int32_t> ids;
  for (const MarkedRow& row : ctx_.view.MarkedRows()) ids.push_back(row.id);
  DeleteRecords(ctx_.doc, ids);
}

void OperationCommands::OnDeleteMarkedFromDropDown() {
  // This test comes before the lock check in OnDeleteMarked: with nothing marked in a locked
  // document, the user sees the message about the selection.
  if (ctx_.view.MarkedRows().empty()) {
    ctx_.prompter.MessageBox(
        Tr("OperationCommands",
           "Не сте маркирали нито един запис от списъка, върху който да приложите указаната "
           "операция!"),
        Tr("OperationCommands", "Липсва селекция"), MsgButtons::Ok, MsgIcon::Stop);
    return;
  }
  OnDeleteMarked();
}

void OperationCommands::OnSelectAll() {
  CSortableList& list = ctx_.view.List();
  list.setFocus();
  list.selectAll();
}

void OperationCommands::OnMarkPaid() {
  if (ctx_.prompter.MessageBox(
          Tr("OperationCommands",
             "Сигурни ли сте, че желаете да установите тези операции като изплатени?"),
          Tr("OperationCommands", "Потвърдете"), MsgButtons::YesNo,
          MsgIcon::Question) != MsgResult::Yes)
    return;
  // Row numbers are collected here, not record ids as in the deletions, since MarkRowsPaid works
  // on rows of the list.
  std::vector<int> marked;
  for (const MarkedRow& row : ctx_.view.MarkedRows()) marked.push_back(row.row);
  ctx_.view.MarkRowsPaid(marked);
}

}  // namespace taliro
