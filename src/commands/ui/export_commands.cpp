/*
 * Saves the operation list as a CSV file at a path the user picks. After the lock check and the
 * file question, the columns on display and a ShownRows adapter go to ListCsv, and WriteFileSafely
 * stores the text it returns. The rows come from the list model and not from the document, so
 * their choice and order follow the screen.
 */
#include "commands/ui/export_commands.h"

#include <vector>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "model/prompter.h"
#include "model/translate.h"
#include "storage/document_manager.h"
#include "storage/safe_file.h"
#include "view/core/list_csv.h"
#include "view/core/lock_refusal.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"

namespace taliro {
namespace {

// The rows as the list shows them now: after a search, an amount filter or a header click.
class ShownRows final : public CsvRowSource {
 public:
  explicit ShownRows(const OperationListModel& model) : model_(model) {}
  size_t Count() const override { return static_cast<size_t>(model_.rowCount()); }
  RowTexts Row(size_t index) const override { return model_.Texts(static_cast<int>(index)); }

 private:
  // Only a reference is kept, so the model must outlive the adapter; the export uses it as a
  // temporary within one call.
  const OperationListModel& model_;
};

// The document's name with .csv, beside it; nothing for an untitled document.
std::string SuggestedName(const std::string& documentPath) {
  if (documentPath.empty()) return {};
  const size_t slash = documentPath.find_last_of('/');
  const size_t dot = documentPath.find_last_of('.');
  // A dot counts only after the last slash: "/a.b/home" becomes "/a.b/home.csv", while
  // "/a/home.dat" becomes "/a/home.csv".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? documentPath.substr(0, dot) : documentPath) + ".csv";
}

}  // namespace

ExportCommands::ExportCommands(const CommandContext& context) : CommandGroup(context) {
  ctx_.router.Register(cmd::kExportCsv, CommandOwner::View, [this] { OnExportCsv(); });
}

void ExportCommands::OnExportCsv() {
  if (RefuseIfLocked(ctx_.doc, ctx_.prompter)) return;
  const std::optional<std::string> path =
      ctx_.prompter.AskSaveFile(kCsvFilter, "csv", SuggestedName(ctx_.documents.PathName()));
  if (!path) return;
  std::vector<int> columns;
  // The column constants must stay consecutive, because the loop steps through them; IsColumnShown
  // counts from zero, hence the subtraction.
  for (int column = kColDate; column <= kColPaid; ++column)
    if (ctx_.view.IsColumnShown(column - kColDate)) columns.push_back(column);
  std::string error;
  if (!WriteFileSafely(
          *path, ListCsv(columns, ShownRows(ctx_.view.ListModel()), ctx_.view.ListModel().Unit()),
          error))
    ctx_.prompter.MessageBox(Tr("ExportCommands", "Списъкът не е записан.\n") + error, "",
                             MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace taliro
