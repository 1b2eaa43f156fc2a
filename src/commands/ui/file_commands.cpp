/*
 * Connects the File menu to the document manager. New, open, save, save as and the recent files go
 * through Sequence, which runs the step and then the afterSequence hook. Exit only closes the
 * window.
 */
#include "commands/ui/file_commands.h"

#include <QWidget>

#include "commands/core/command_ids.h"
#include "commands/core/command_router.h"
#include "storage/document_manager.h"

namespace taliro {

FileCommands::FileCommands(const CommandContext& context, std::function<void()> afterSequence,
                           std::function<std::string(int slot)> shownRecentFile)
    : CommandGroup(context),
      afterSequence_(std::move(afterSequence)),
      shownRecentFile_(std::move(shownRecentFile)) {
  CommandRouter& r = ctx_.router;
  DocumentManager& m = ctx_.documents;
  r.Register(cmd::kFileNew, CommandOwner::App, [this, &m] { Sequence([&m] { m.New(); }); });
  r.Register(cmd::kFileOpen, CommandOwner::App, [this, &m] { Sequence([&m] { m.Open(); }); });
  r.Register(cmd::kFileSave, CommandOwner::Document, [this, &m] { Sequence([&m] { m.Save(); }); });
  r.Register(cmd::kFileSaveAs, CommandOwner::Document,
             [this, &m] { Sequence([&m] { m.SaveAs(); }); });
  // Slot i is registered under kFileMru1 + i, so the ids of the recent files must be consecutive
  // and free for kRecentFileSlots items.
  for (int i = 0; i < cmd::kRecentFileSlots; ++i)
    r.Register(cmd::kFileMru1 + i, CommandOwner::App, [this, i] { OpenRecent(i); });
  r.Register(cmd::kAppExit, CommandOwner::App, [this] { ctx_.window->close(); });
}

// The step reports nothing back, so the hook also follows a step that changed nothing. An empty
// hook is skipped.
void FileCommands::Sequence(const std::function<void()>& run) {
  run();
  if (afterSequence_) afterSequence_();
}

void FileCommands::OpenRecent(int slot) {
  // The item opens the file it names, not whatever now stands at its place in the list.
  const std::string path = shownRecentFile_ ? shownRecentFile_(slot) : std::string();
  // A slot without a path ends here, and the hook does not run.
  if (path.empty()) return;
  Sequence([this, &path] { ctx_.documents.Open(path); });
}

}  // namespace taliro
