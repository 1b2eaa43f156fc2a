/*
 * Replaces the current document with an empty or an opened one and keeps path, mark, recent files
 * and observers in step. New and Open first let SaveModified stop them; OpenFile then gets a mark
 * through MarkFor, loads through OnOpenDocument and only after success takes over the mark and the
 * path. EmptyUntitled is the shared way to a document without a name, also after a damaged file.
 * Observers are told once the new state is in place, except for the companions' OnLeaving, which
 * comes before the old name is given up.
 */
#include "storage/document_manager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "model/translate.h"
#include "storage/document_messages.h"
#include "storage/document_settings.h"
#include "storage/recent_files.h"

namespace taliro {
// Lets the reader ask during a read whether an older file may be converted. Anything but Yes, a
// closed box included, counts as a refusal.
class DocumentManager::Questions final : public ReadQuestions {
 public:
  explicit Questions(Prompter& prompter) : prompter_(prompter) {}
  bool ConvertOlderVersion(double) override {
    return prompter_.MessageBox(kConvertQuestion, kConvertCaption, MsgButtons::YesNo,
                                MsgIcon::Exclamation) == MsgResult::Yes;
  }

 private:
  Prompter& prompter_;
};

// backups_ is given files_.backupWrite, so files_ must be initialised before it; the parameter
// itself has been moved from by then.
DocumentManager::DocumentManager(CTaliroDoc& doc, SettingsStore& store, Prompter& prompter,
                                 UiPoster& poster, DocumentFiles files)
    : doc_(doc),
      settings_(store),
      prompter_(prompter),
      poster_(poster),
      files_(std::move(files)),
      self_(std::make_shared<DocumentManager*>(this)),
      backups_(files_.backupWrite,
               [this](const std::string& path, const std::string& error, WriteFailure failure) {
                 ReportBackupFailure(path, error, failure);
               }) {
  doc_.SetHost(this);
}

DocumentManager::~DocumentManager() {
  // First, because the failure callback given to backups_ holds this. The document is a reference
  // and may live longer, so its host pointer is cleared at the end.
  backups_.Wait();
  self_.reset();
  doc_.SetHost(nullptr);
}

// Listeners are not owned and must be removed before they are destroyed. One added twice is called
// twice, and RemoveListener takes out both entries.
void DocumentManager::AddListener(DocumentListener* listener) { listeners_.push_back(listener); }

void DocumentManager::RemoveListener(DocumentListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// ---------------------------------------------------------------- New and Open

void DocumentManager::AddCompanion(DocumentCompanion* companion) {
  companions_.push_back(companion);
}

void DocumentManager::RemoveCompanion(DocumentCompanion* companion) {
  std::erase(companions_, companion);
}

bool DocumentManager::New() {
  if (!SaveModified()) return false;
  EmptyUntitled();
  return true;
}

bool DocumentManager::Open() {
  // Unsaved changes are settled before the file dialog; cancelling either one keeps the current
  // document.
  if (!SaveModified()) return false;
  const std::optional<std::string> path = prompter_.AskOpenFile(kDocumentFilter, "tlr");
  if (!path) return false;
  return OpenFile(*path);
}

bool DocumentManager::Open(const std::string& path) {
  if (!SaveModified()) return false;
  return OpenFile(path);
}

bool DocumentManager::AutoOpenLastFile() {
  if (autoOpenDone_) return false;
  // Set before the setting is read, so the single attempt is used up even when automatic opening
  // is off or no last file is known.
  autoOpenDone_ = true;
  if (settings_.Get(kAutoOpenSetting) == 0) return false;
  const std::string last = settings_.Get(kLastFileUsedSetting);
  if (last.empty()) return false;
  return OpenFile(last);
}

// False means the caller must stop. With unchanged set, the manager already holds this mark: mark
// stays untouched and mark_ has to be kept.
bool DocumentManager::MarkFor(const std::string& path, bool opening, DocumentMark& mark,
                              bool& unchanged) {
  unchanged = mark_.Held() && DocumentMark::MarkPathFor(path) == mark_.MarkPath();
  if (unchanged) return true;
  DocumentMark::Result taken = mark.Take(path);
  if (taken == DocumentMark::Result::OpenElsewhere) {
    const std::string holder = ElsewhereHolderText(mark.Holder(), CurrentMarkSystem().now());
    if (prompter_.AskWithLabels(OpenElsewhereQuestion(path, holder, opening), "",
                                MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation,
                                Translated("Messages", opening ? kOpenAnyway : kSaveAnyway),
                                Translated("Messages", kCancelAnyway)) != MsgResult::Yes)
      return false;
    // TakeOver has a result of its own, so it goes through the same switch as a first attempt.
    taken = mark.TakeOver(path);
  } else if (mark.TakenFrom()) {
    // An old mark left there: taken over without a question, and said.
    Note(ElsewhereMarkTakenNote(ElsewhereHolderText(*mark.TakenFrom(), CurrentMarkSystem().now())));
  }
  switch (taken) {
    // Asked about above.
    case DocumentMark::Result::OpenElsewhere:
    case DocumentMark::Result::Taken:
    case DocumentMark::Result::NoMark:
    // Reading a document needs no room on the disk; its save will say what is wrong.
    case DocumentMark::Result::Unwritable: return true;
    case DocumentMark::Result::InUse:
      prompter_.MessageBox(InUseMessage(path, InUseHolderText(mark.Holder()), opening), "",
                           MsgButtons::Ok, MsgIcon::Exclamation);
      return false;
    case DocumentMark::Result::CannotTell: break;
  }
  // Used without a mark only when the user says so; the thing at its place is not touched.
  return prompter_.MessageBox(
             CannotTellInUseQuestion(path, DocumentMark::MarkPathFor(path), opening), "",
             MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation) == MsgResult::Yes;
}

bool DocumentManager::OpenFile(const std::string& givenPath) {
  const std::string path = AbsolutePath(givenPath);
  // Its own document (the command line's file opened again by the automatic opening) is
  // never in use for the program itself.
  DocumentMark mark;
  bool unchanged = false;
  if (!MarkFor(path, true, mark, unchanged)) return false;
  const std::string left = pathName_;
  // mark_ is still the old one here, so when the file merely cannot be opened the current document
  // keeps its mark.
  if (!OnOpenDocument(path)) {
    // The framework forgets a recent file that no longer opens; so do we.
    SetRecentFiles(WithoutRecentFile(settings_.RecentFiles(), path));
    return false;
  }
  // Only now: a file that cannot be read leaves the document as it was.
  for (DocumentCompanion* companion : companions_) companion->OnLeaving(left);
  // When unchanged, mark is empty, and moving it in would lose the mark held.
  if (!unchanged) mark_ = std::move(mark);
  // The name is set before NotifyReplaced, so that listeners asking for Title() get the new one.
  // They receive OnTitleChanged twice on this way.
  SetPathName(path);
  NotifyReplaced();
  for (DocumentCompanion* companion : companions_) companion->OnOpened(path);
  return true;
}

bool DocumentManager::OnOpenDocument(const std::string& path) {
  // A pipe or a device is no document, and the reading must not wait on one.
  struct stat st;
  // stat follows links, so a link to an ordinary file is accepted. Folders and other stat errors
  // go on to the reader, whose error is then shown.
  const int statError = ::stat(path.c_str(), &st) == 0 ? 0 : errno;
  if (statError == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    prompter_.MessageBox(
        CannotOpenMessage(path, Tr("DocumentManager", "Това не е обикновен файл.")), "",
        MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  // A name whose bytes are not UTF-8 reaches us with replacement characters in it.
  if (statError == ENOENT && path.find("\xEF\xBF\xBD") != std::string::npos) {
    prompter_.MessageBox(CannotOpenMessage(path, Translated("Messages", kNotUtf8NameReason)), "",
                         MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  Questions questions(prompter_);
  ReadResult result = files_.read(path, questions);
  switch (result.status) {
    case ReadStatus::Ok:
      doc_.Load(std::move(result.data));
      // After Load, so that nothing done while loading leaves the document marked as changed.
      doc_.SetModifiedFlag(false);
      settings_.Set(kLastFileUsedSetting, path);
      return true;
    // The failures differ in what is left: here the open document stays, a damaged file empties
    // it, and the last two cases break out to end the program.
    case ReadStatus::CannotOpen:
      prompter_.MessageBox(CannotOpenMessage(path, result.error), "", MsgButtons::Ok,
                           MsgIcon::Exclamation);
      return false;
    case ReadStatus::Damaged:
      prompter_.MessageBox(DamagedFileMessage(path, result.error), "", MsgButtons::Ok,
                           MsgIcon::Exclamation);
      EmptyUntitled();
      return false;
    case ReadStatus::NewerVersion:
      prompter_.MessageBox(kNewerVersionMessage, kAppTitle, MsgButtons::Ok, MsgIcon::Stop);
      break;
    case ReadStatus::ConversionRefused:
      prompter_.MessageBox(kCannotContinueMessage, kAppTitle, MsgButtons::Ok, MsgIcon::Stop);
      break;
  }
  // The program ends; leave nothing that a close would offer to save.
  quitRequested_ = true;
  EmptyUntitled();
  return false;
}

void DocumentManager::EmptyUntitled() {
  // A copy, because pathName_ is cleared below. The companions loop runs over the list itself, so
  // a companion must not add or remove one from within OnLeaving.
  const std::string left = pathName_;
  for (DocumentCompanion* companion : companions_) companion->OnLeaving(left);
  doc_.DeleteContents();
  doc_.SetModifiedFlag(false);
  pathName_.clear();
  mark_.Release();
  // Last, so that listeners find the empty document, no name and no mark.
  NotifyReplaced();
}

// ---------------------------------------------------------------- path, title, recent files

std::string DocumentManager::AbsolutePath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // Normalising works on the text alone, without looking at links: "/a/b/../c.tlr" becomes
  // "/a/c.tlr". On an error the path is used as given.
  return ec ? path : absolute.lexically_normal().string();
}

void DocumentManager::SetPathName(const std::string& path) {
  pathName_ = path;
  AddRecentFile(path);
  NotifyTitle();
}

void DocumentManager::AddRecentFile(const std::string& path) {
  SetRecentFiles(WithRecentFile(settings_.RecentFiles(), path));
}

void DocumentManager::SetRecentFiles(const std::vector<std::string>& files) {
  // Opening the file that already heads the list changes nothing, so nothing is stored and no
  // listener is called.
  if (files == settings_.RecentFiles()) return;
  settings_.SetRecentFiles(files);
  for (DocumentListener* listener : std::vector(listeners_)) listener->OnRecentFilesChanged();
}

std::string DocumentManager::Title() const {
  if (pathName_.empty()) return Translated("Messages", kUntitledName);
  return std::filesystem::path(pathName_).filename().string();
}

std::string DocumentManager::WindowCaption() const {
  return std::string(kAppTitle) + " - " + Title();
}

void DocumentManager::NotifyReplaced() {
  // Runs over a copy, so a listener may add or remove one during the call; one removed meanwhile
  // is still called in this round and must still exist.
  for (DocumentListener* listener : std::vector(listeners_)) {
    listener->OnDocumentReplaced();
    listener->OnTitleChanged();
  }
}

void DocumentManager::Note(const std::string& text) {
  for (DocumentListener* listener : std::vector(listeners_)) listener->OnStatusNote(text);
}

void DocumentManager::NotifyTitle() {
  for (DocumentListener* listener : std::vector(listeners_)) listener->OnTitleChanged();
}

}  // namespace taliro
