/*
 * Finds the copies left by an interrupted session and takes the user's answer for them one by one.
 * An open only records the path in pending_ and posts a call; OfferPending then runs from that
 * call, from an unlock or from a direct caller, and whichever comes first clears pending_, so the
 * others do nothing. From there the path goes through OfferCopies to OfferCopy, which asks, and on
 * a yes to Restore, which looks up a merge base and merges into the window. An empty path stands
 * for the untitled document throughout.
 */
#include "sync/ui/recovery_offer.h"

#include <filesystem>

#include "model/prompter.h"
#include "model/translate.h"
#include "storage/document_mark.h"
#include "storage/document_messages.h"
#include "storage/file_format.h"
#include "storage/file_kinds.h"
#include "sync/core/document_merge.h"
#include "sync/ui/recovery_offer_dlg.h"
#include "sync/ui/window_merge.h"
#include "widgets/dialog_runner.h"

namespace taliro {
namespace {

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Any status but Ok gives nullopt, which lets BaseOf pass over an unreadable candidate and try the
// next one.
std::optional<DocumentData> Parsed(std::string_view bytes) {
  FixedAnswer convert(true);
  ReadResult read = ReadDocument(bytes, convert);
  if (read.status != ReadStatus::Ok) return std::nullopt;
  return std::move(read.data);
}

}  // namespace

std::string RecoveryOfferText(const std::string& documentTitle, const RecoveryHeader& header) {
  std::string text =
      Tr("RecoveryOffer", "Има незаписани промени от ") + RecoveryTimeText(header.written);
  // The computer is named only when it is known and is not this one.
  if (!header.host.empty() && header.host != DocumentMark::Ours().host)
    text += Tr("RecoveryOffer", " на компютъра „") + header.host + "“";
  text += Tr("RecoveryOffer", " в „") + documentTitle +
          Tr("RecoveryOffer",
             "“: работата с документа е прекъсната, преди да бъдат записани.\n\n"
             "„Възстанови“ ги слива с документа, без да отменя записаното след това. "
             "„По-късно“ ги пази до следващото отваряне.");
  return text;
}

// self_ holds a pointer to this object rather than owning it; posted calls keep a weak reference
// to it and can tell by that whether the object still exists.
RecoveryOffer::RecoveryOffer(CTaliroDoc& doc, DocumentManager& manager, RecoveryKeeper& keeper,
                             DocumentBases& bases, Prompter& prompter, DialogRunner& dialogs,
                             SettingsStore& store, UiPoster& poster, QWidget* parent)
    : doc_(doc),
      manager_(manager),
      keeper_(keeper),
      bases_(bases),
      prompter_(prompter),
      dialogs_(dialogs),
      store_(store),
      poster_(poster),
      parent_(parent),
      self_(std::make_shared<RecoveryOffer*>(this)) {
  manager_.AddCompanion(this);
  following_ = doc_.Listen([this](const DocumentChange& change) {
    // The listener hears of locking as well as unlocking, hence the check that the document is now
    // open to reading. Without a pending offer an unlock does nothing.
    if (change.lock && pending_ && !doc_.IsLocked()) OfferPending();
  });
}

RecoveryOffer::~RecoveryOffer() {
  manager_.RemoveCompanion(this);
  // Calls still waiting in the poster now fail to lock their weak pointer and do nothing, instead
  // of reaching a destroyed object.
  self_.reset();
}

void RecoveryOffer::OnOpened(const std::string& path) {
  // What was pending belonged to the document opened before. The note about the lock may be shown
  // again, since it is given once per open.
  pending_.reset();
  lockNoted_ = false;
  if (keeper_.EarlierCopies(path).empty()) return;
  // Not inside the open sequence: the merge is a change like any other.
  pending_ = path;
  std::weak_ptr<RecoveryOffer*> self = self_;
  poster_.Post([self] {
    if (const auto offer = self.lock()) (*offer)->OfferPending();
  });
}

void RecoveryOffer::OfferPending() {
  if (!pending_) return;
  if (doc_.IsLocked()) {
    // pending_ stays set here, so the unlock brings the offer; lockNoted_ keeps repeated calls
    // from repeating the note.
    if (!lockNoted_)
      manager_.Note(Tr("RecoveryOffer",
                       "Има незаписани промени от прекъсната работа с документа: отключете го, "
                       "за да ги възстановите."));
    lockNoted_ = true;
    return;
  }
  // Cleared before any dialog runs: a posted call or a lock change arriving meanwhile finds
  // nothing pending and cannot start a second offer over the first.
  const std::string path = *pending_;
  pending_.reset();
  if (manager_.PathName() == path) OfferCopies(path);
}

void RecoveryOffer::OfferUntitled() { OfferCopies(""); }

void RecoveryOffer::OfferCopies(const std::string& path) {
  for (const std::string& copyPath : keeper_.EarlierCopies(path)) {
    // Checked again before each copy, as another document may have been opened since the last one.
    // The untitled case is exempt, because Restore makes a new untitled document itself when a
    // named one is open.
    if (manager_.PathName() != path && !path.empty()) return;  // the document was left
    OfferCopy(path, copyPath);
  }
}

void RecoveryOffer::OfferCopy(const std::string& path, const std::string& copyPath) {
  const RecoveryCopy copy = ReadRecoveryCopy(copyPath);
  // The copy may have gone since the list was made; there is nothing to offer then and nothing to
  // report.
  if (copy.status == RecoveryCopy::Status::Missing) return;
  if (copy.status == RecoveryCopy::Status::Damaged) {
    std::string aside, error;
    // A damaged copy is reported whether or not it could be moved; the text gives either its new
    // name or the reason it stayed.
    const bool setAside = SetRecoveryCopyAside(copyPath, aside, error);
    std::string text = Tr("RecoveryOffer", "Копието с незаписани промени „") + copyPath +
                       Tr("RecoveryOffer", "“ е повредено (") + copy.error +
                       Tr("RecoveryOffer", ") и не е приложено.");
    text += setAside ? Tr("RecoveryOffer", "\nТо е оставено настрана като „") + aside + "“."
                     : Tr("RecoveryOffer", "\nНе може да бъде преместено настрана (") + error +
                           Tr("RecoveryOffer", ").");
    prompter_.MessageBox(text, "", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  const std::string title = path.empty() ? Translated("Messages", kUntitledName) : FileName(path);
  RecoveryOfferDlg dialog(RecoveryOfferText(title, copy.header), parent_);
  switch (dialogs_.Run(dialog)) {
    case RecoveryOfferDlg::kRestore: Restore(path, copyPath, copy); return;
    case RecoveryOfferDlg::kDiscard: {
      // Throwing away cannot be undone, so it is asked again with No as the default. Any answer
      // but Yes leaves the copy where it is, the same as choosing later.
      if (prompter_.MessageBox(Tr("RecoveryOffer", "Незаписаните промени от ") +
                                   RecoveryTimeText(copy.header.written) +
                                   Tr("RecoveryOffer",
                                      " ще бъдат изхвърлени и не могат да бъдат върнати.\n"
                                      "Да бъдат ли изхвърлени?"),
                               "", MsgButtons::YesNoDefaultNo,
                               MsgIcon::Exclamation) != MsgResult::Yes)
        return;
      std::string error;
      if (!RemoveRecoveryCopy(copyPath, error))
        prompter_.MessageBox(Tr("RecoveryOffer", "Копието „") + copyPath +
                                 Tr("RecoveryOffer", "“ не може да бъде изтрито: ") + error + ".",
                             "", MsgButtons::Ok, MsgIcon::Exclamation);
      return;
    }
    default: return;  // later: kept for the next open
  }
}

// Tries the surest source first: an exact match by content hash, on disk and then among the kept
// versions, and only then a guess from the contents. Say the session read version A and B was
// saved since: the file's hash is B's, so A is sought among the kept ones, and merging against A
// leaves B's changes standing.
std::optional<DocumentData> RecoveryOffer::BaseOf(const std::string& path,
                                                  const RecoveryCopy& copy) {
  if (path.empty()) {
    // What the untitled session started from: an empty document, as this one still is.
    if (!doc_.IsModified()) return doc_.Data();
    return std::nullopt;
  }
  const std::vector<std::string> kept = bases_.Versions(path);
  if (copy.header.baseHash) {
    const WholeFileRead disk = ReadWholeFile(path, kMaxStreamBytes, PipeUse::Refuse);
    // A file that cannot be read, has another hash or does not parse is no error here; the search
    // goes on with the kept versions.
    if (disk.status == WholeFileRead::Status::Ok &&
        ContentHash(disk.bytes) == *copy.header.baseHash)
      if (auto base = Parsed(disk.bytes)) return base;
    for (const std::string& version : kept)
      if (ContentHash(version) == *copy.header.baseHash)
        if (auto base = Parsed(version)) return base;
  }
  // Reached when the copy names no hash or no usable version matches it. The base is then chosen
  // from the kept versions by comparing them with the document and the copy.
  return FindMergeBase(kept, doc_.Data(), copy.data);
}

void RecoveryOffer::Restore(const std::string& path, const std::string& copyPath,
                            const RecoveryCopy& copy) {
  // An untitled session's changes come back as an untitled document.
  if (path.empty() && !manager_.PathName().empty() && !manager_.New()) return;
  // Held in a local because the merge gets a pointer into it; null means that no base is known.
  const std::optional<DocumentData> base = BaseOf(path, copy);
  // No plan to merge: the plan is written beside the document at every change, so the one on
  // disk is the ended session's own and current. Only its postings whose operations the
  // document lacked at open (unsaved then) are to count again once the copy brings them.
  const WindowMergeOutcome outcome = MergeIntoWindow(
      parent_, doc_, base ? &*base : nullptr, copy.data,
      Tr("RecoveryOffer", "незаписаните промени от ") + RecoveryTimeText(copy.header.written),
      prompter_, dialogs_, store_);
  if (!outcome.merged) return;  // kept, as for later
  // The keeper is told only after the merge has gone through, so a merge that was given up leaves
  // the copy to be offered again.
  keeper_.Restored(copyPath);
  // The callback is optional, and calling an empty std::function would throw.
  if (afterRestore_) afterRestore_();
  if (!outcome.note.empty()) manager_.Note(outcome.note);
}

}  // namespace taliro
