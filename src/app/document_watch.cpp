/*
 * Keeps the open document in step with its file when another program writes to it. Remember stores
 * the path, the bytes last read or written and their version together; Forget empties them, and an
 * empty path_ switches the file checks off. When the window is activated, CheckFile compares the
 * file with that version and notes the difference or reads the file again; before a save,
 * OnBeforeSave makes the same comparison and merges a changed file into the window. Both hold
 * busy_ while they work, so neither runs inside the other. Apart from this, a timer refreshes the
 * document's mark and tells when another holder has the document.
 */
#include "app/document_watch.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "commands/ui/merge_commands.h"
#include "model/translate.h"
#include "storage/document_bases.h"
#include "storage/document_messages.h"
#include "storage/file_format.h"
#include "storage/file_kinds.h"
#include "sync/ui/window_merge.h"
#include "view/core/filter_file.h"
#include "view/core/lock_refusal.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

// Holds the flag for one scope and clears it on whichever return is taken. The destructor writes
// false, not the earlier value, so two of these must not be nested on one flag; the callers test
// busy_ first.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

// Where the user was in the view: put back after the file is read again, as far as the
// records and categories still exist.
struct ViewPlace {
  StoredFilter filter;
  std::unordered_set<int32_t> marked;
  // Record id of the current row; stays 0 when no row was current.
  int32_t current = 0;
  // -1 when no sort indicator was shown; PutBackPlace then leaves the order of the rows alone.
  int sortColumn = -1;
  bool ascending = true;
};

// Rows are remembered by record id, because a row number may belong to another record once the
// file is read again.
ViewPlace KeepPlace(CTaliroView& view) {
  ViewPlace place;
  place.filter = view.CurrentStoredFilter();
  for (const MarkedRow& row : view.MarkedRows()) place.marked.insert(row.id);
  const QModelIndex current = view.List().currentIndex();
  if (current.isValid()) place.current = view.ListModel().RecordId(current.row());
  const QHeaderView* header = view.List().horizontalHeader();
  // The header names a section even while its indicator is hidden, so the section counts only when
  // the indicator is shown.
  if (header->isSortIndicatorShown()) {
    place.sortColumn = header->sortIndicatorSection();
    place.ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
  }
  return place;
}

// The order of the steps matters: the filter comes first, then the sorting, and the marks and the
// current row last, since those two are found by row number and would miss their records if the
// rows moved afterwards.
void PutBackPlace(CTaliroView& view, const CTaliroDoc& doc, ViewPlace place) {
  // Categories that the other program deleted are dropped, so the filter does not ask for ids the
  // document no longer has.
  std::erase_if(place.filter.state.chosenCategories,
                [&doc](int32_t id) { return doc.FindCategory(id) == nullptr; });
  view.ApplyStoredFilter(place.filter);
  OperationListModel& model = view.ListModel();
  CSortableList& list = view.List();
  if (place.sortColumn >= 0 && place.sortColumn < kOpColumnCount) {
    model.ReorderRows(model.TypedOrder(place.sortColumn, OperationColumn(place.sortColumn).type,
                                       place.ascending));
    list.horizontalHeader()->setSortIndicator(
        place.sortColumn, place.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    list.horizontalHeader()->setSortIndicatorShown(true);
  }
  const int rows = model.rowCount();
  // One mark for each row. With rows of ids 5, 9, 12 and the marked ids 9 and 40, the marks are
  // false, true, false; 40 no longer has a row and is dropped.
  std::vector<bool> marks(static_cast<size_t>(rows));
  bool any = false;
  int currentRow = -1;
  for (int r = 0; r < rows; ++r) {
    const int32_t id = model.RecordId(r);
    marks[static_cast<size_t>(r)] = place.marked.contains(id);
    any = any || marks[static_cast<size_t>(r)];
    if (id == place.current) currentRow = r;
  }
  if (any) view.MarkRows(marks);
  if (currentRow >= 0) {
    // NoUpdate moves the current row without touching the selection.
    list.selectionModel()->setCurrentIndex(model.index(currentRow, 0),
                                           QItemSelectionModel::NoUpdate);
    list.ScrollToRow(currentRow);
  }
}

}  // namespace

// The watch registers itself with both the manager and the window, and the destructor uses both
// again, so they must outlive it. view may be null; a reload then has no place to keep or put
// back.
DocumentWatch::DocumentWatch(DocumentManager& manager, CTaliroDoc& doc, Prompter& prompter,
                             DialogRunner& dialogs, SettingsStore& store, QWidget& window,
                             CTaliroView* view)
    : manager_(manager),
      doc_(doc),
      prompter_(prompter),
      dialogs_(dialogs),
      store_(store),
      window_(window),
      view_(view) {
  manager_.AddCompanion(this);
  window_.installEventFilter(this);
  markTimer_.setInterval(kMarkRefreshSeconds * 1000);
  connect(&markTimer_, &QTimer::timeout, this, &DocumentWatch::RefreshMark);
  markTimer_.start();
}

DocumentWatch::~DocumentWatch() {
  window_.removeEventFilter(this);
  manager_.RemoveCompanion(this);
}

bool DocumentWatch::eventFilter(QObject* watched, QEvent* event) {
  // After the activation is over: the check may read the file again or show a note.
  if (watched == &window_ && event->type() == QEvent::WindowActivate)
    QTimer::singleShot(0, this, &DocumentWatch::CheckFile);
  return QObject::eventFilter(watched, event);
}

std::string DocumentWatch::FileName() const {
  return std::filesystem::path(path_).filename().string();
}

// Forgetting comes first, so when the version cannot be taken nothing of the earlier file remains
// and the checks stay off.
void DocumentWatch::Remember(const std::string& path, std::string bytes) {
  Forget();
  if (!VersionOfFile(path, bytes, version_)) return;
  path_ = path;
  base_ = std::move(bytes);
}

// clear() keeps the string's capacity; shrink_to_fit asks for the memory of a possibly large file
// to be given back. Emptying the two told keys lets the next document's notes appear.
void DocumentWatch::Forget() {
  path_.clear();
  base_.clear();
  base_.shrink_to_fit();
  version_ = FileVersion();
  noted_.clear();
  elsewhereTold_.clear();
}

// Reads the file's bytes for itself, as they serve later as the base of a merge. If they cannot be
// read, the document goes unwatched.
void DocumentWatch::OnOpened(const std::string& path) {
  WholeFileRead read = ReadWholeFile(path, kMaxStreamBytes, PipeUse::Refuse);
  if (read.status == WholeFileRead::Status::Ok)
    Remember(path, std::move(read.bytes));
  else
    Forget();
}

// The bytes just written become the new base, so the program's own save is not taken for a foreign
// change.
void DocumentWatch::OnSaved(const std::string& path, const std::string&, const std::string& bytes) {
  Remember(path, bytes);
}

void DocumentWatch::OnLeaving(const std::string&) { Forget(); }

// Only the last key is kept. Repeated activations in one state stay quiet, but "vanished", then
// "changed 17", then "vanished" again gives three notes.
void DocumentWatch::NoteOnce(const std::string& key, const std::string& text) {
  if (key == noted_) return;
  noted_ = key;
  manager_.Note(text);
}

void DocumentWatch::CheckFile() {
  // Never in the middle of a command: its dialog, or the save that runs the check itself.
  if (busy_ || path_.empty() || QApplication::activeModalWidget() != nullptr) return;
  const Busy busy(busy_);
  DiskState state = CheckFileVersion(path_, version_, kMaxStreamBytes);
  switch (state.kind) {
    case DiskState::Kind::Same:
      // The file is as expected again, so a later loss or change may be noted afresh.
      version_ = state.version;
      noted_.clear();
      return;
    case DiskState::Kind::Vanished:
      NoteOnce("vanished", Tr("DocumentWatch", "Файлът „") + FileName() +
                               Tr("DocumentWatch",
                                  "“ вече не е на диска; записът ще запише документа от "
                                  "прозореца."));
      return;
    case DiskState::Kind::Unreadable:
      NoteOnce("unreadable",
               Tr("DocumentWatch", "Файлът „") + FileName() +
                   Tr("DocumentWatch", "“ не може да бъде прочетен (") + state.reason +
                   Tr("DocumentWatch", "); записът ще запише документа от прозореца."));
      return;
    case DiskState::Kind::Changed: break;
  }
  // The hash makes a second, different change a new key, which is noted again.
  const std::string key = "changed " + std::to_string(state.version.hash);
  // version_ and base_ stay as they are, so the coming save still finds the file changed and
  // merges it.
  if (doc_.IsModified()) {
    NoteOnce(key, Tr("DocumentWatch", "Файлът „") + FileName() +
                      Tr("DocumentWatch",
                         "“ е променен от друга програма; при записа ще бъде слят с прозореца."));
    return;
  }
  // A trial read: its result is dropped, and Reload opens the file anew once it is known to be
  // readable.
  FixedAnswer keepLayout(false);
  const ReadResult read = ReadDocument(state.bytes, keepLayout);
  if (read.status != ReadStatus::Ok) {
    // Reading it here would end the program (a newer version) or empty the window.
    NoteOnce(key, Tr("DocumentWatch", "Файлът „") + FileName() +
                      Tr("DocumentWatch",
                         "“ е променен от друга програма, но не може да бъде прочетен отново; "
                         "прозорецът показва документа, какъвто беше."));
    return;
  }
  Reload();
}

void DocumentWatch::Reload() {
  // A copy, because Remember and Forget empty path_ and may be called back while the manager opens
  // the file.
  const std::string path = path_;
  std::optional<ViewPlace> place;
  // Taken before Open, while the view still shows the old records.
  if (view_) place = KeepPlace(*view_);
  if (!manager_.Open(path)) return;
  if (view_ && place) PutBackPlace(*view_, doc_, std::move(*place));
  manager_.Note(Tr("DocumentWatch", "Файлът „") + FileName() +
                Tr("DocumentWatch", "“ е променен от друга програма и е прочетен отново."));
}

// Returns whether the save may go on. A save under another path is not compared, since the
// remembered version says nothing about that file. Of the four states only a changed file can stop
// the save, through MergeFromDisk.
bool DocumentWatch::OnBeforeSave(const std::string& path) {
  if (busy_ || path_.empty() || path != path_) return true;
  const Busy busy(busy_);
  DiskState state = CheckFileVersion(path_, version_, kMaxStreamBytes);
  switch (state.kind) {
    case DiskState::Kind::Same: version_ = state.version; return true;
    // Nothing there to lose: the window's document is written.
    case DiskState::Kind::Vanished:
      manager_.Note(Tr("DocumentWatch", "Файлът „") + FileName() +
                    Tr("DocumentWatch", "“ беше изчезнал от диска; записан е отново."));
      return true;
    case DiskState::Kind::Unreadable:
      manager_.Note(Tr("DocumentWatch", "Файлът „") + FileName() +
                    Tr("DocumentWatch", "“ не можеше да бъде прочетен преди записа (") +
                    state.reason + Tr("DocumentWatch", ")."));
      return true;
    case DiskState::Kind::Changed: return MergeFromDisk(state.bytes);
  }
  return true;
}

// A three-way merge: doc_ holds the window's side, bytes the file's, and base_ what both started
// from. False stops the save. version_ and base_ are not renewed here but in OnSaved, so after a
// refused merge the next save compares and tries again.
bool DocumentWatch::MergeFromDisk(const std::string& bytes) {
  FixedAnswer convert(true);
  ReadResult theirs = ReadDocument(bytes, convert);
  if (theirs.status == ReadStatus::NewerVersion) {
    prompter_.MessageBox(Tr("DocumentWatch", "Файлът „") + path_ +
                             Tr("DocumentWatch",
                                "“ е записан междувременно от по-нова версия на Taliro.\n"
                                "Документът не е записан на негово място, за да не се загубят "
                                "промените в него; запишете го с друго име."),
                         "", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  if (theirs.status != ReadStatus::Ok) {
    manager_.Note(Tr("DocumentWatch", "Файлът „") + FileName() +
                  Tr("DocumentWatch",
                     "“ е променен от друга програма, но не може да бъде прочетен; записан е "
                     "документът от прозореца."));
    return true;
  }
  // Its records are hidden: merged, they could not be shown side by side.
  if (RefuseIfLocked(doc_, prompter_)) return false;
  // Stays empty when there are no base bytes or they cannot be read; the merge then gets a null
  // base.
  std::optional<DocumentData> base;
  if (!base_.empty()) {
    ReadResult read = ReadDocument(base_, convert);
    if (read.status == ReadStatus::Ok) base = std::move(read.data);
  }
  // The plans: ours the window's, theirs the companion on disk, the base the plan kept with the
  // version read last (kept in today's form when an older file was read).
  std::optional<Plan> basePlan;
  // Without a readable base or either of the two stores, basePlan stays empty.
  if (base && bases_ != nullptr && plans_ != nullptr) {
    for (const KeptVersion& kept : bases_->KeptVersions(path_)) {
      bool same = kept.document == base_;
      // Equal bytes settle it cheaply. Otherwise the contents are compared, since one document may
      // be stored in two forms with different bytes. The first match ends the search.
      if (!same) {
        const ReadResult read = ReadDocument(kept.document, convert);
        same = read.status == ReadStatus::Ok && read.data == *base;
      }
      if (same) {
        basePlan = PlanKeptWith(kept, path_);
        break;
      }
    }
  }
  // Must live past the merge: its sides go into MergeIntoWindow and its note is read afterwards.
  CopyPlans plans(plans_, prompter_, path_, theirs.data.lastOperationId, std::move(basePlan));
  const WindowMergeOutcome outcome =
      MergeIntoWindow(&window_, doc_, base ? &*base : nullptr, theirs.data, FileName(), prompter_,
                      dialogs_, store_, plans.Sides());
  if (!outcome.merged) return false;
  manager_.Note(outcome.note + plans.Note());
  return true;
}

void DocumentWatch::RefreshMark() {
  DocumentMark& mark = manager_.Mark();
  // Once the document is no longer held elsewhere the key is cleared, so the same holder is told
  // again if it comes back.
  if (mark.Refresh() != DocumentMark::Watch::Elsewhere) {
    elsewhereTold_.clear();
    return;
  }
  const MarkHolder& holder = mark.Holder();
  // The machine is part of the key because two machines can have the same process number: "desk
  // 4120" and "lap 4120" are two holders.
  const std::string key = holder.machine + " " + std::to_string(holder.pid);
  // Told once per holder; under a dialog, at the next refresh.
  if (key == elsewhereTold_ || QApplication::activeModalWidget() != nullptr) return;
  // Set before the box opens, so a timer tick while it is up finds this holder already told.
  elsewhereTold_ = key;
  prompter_.MessageBox(
      OpenedElsewhereMessage(manager_.PathName(),
                             ElsewhereHolderText(holder, CurrentMarkSystem().now())),
      "", MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace taliro
