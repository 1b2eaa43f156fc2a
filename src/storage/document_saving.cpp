// The saving half of the document sequences: the main file, its backup copy, the save
// question and auto-save.
#include <new>
#include <stdexcept>

#include "model/translate.h"
#include "storage/document_manager.h"
#include "storage/document_messages.h"
#include "storage/document_settings.h"

namespace taliro {
namespace {

// A change made while a save dialog is open must not open a second one.
class SavingGuard {
 public:
  explicit SavingGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~SavingGuard() { flag_ = false; }
  SavingGuard(const SavingGuard&) = delete;
  SavingGuard& operator=(const SavingGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

bool DocumentManager::OnSaveDocument(const std::string& path) {
  for (DocumentCompanion* companion : companions_)
    if (!companion->OnBeforeSave(path)) return false;
  settings_.Set(kLastFileUsedSetting, path);
  std::string error;
  bool written = false;
  std::shared_ptr<const std::string> bytes;
  try {
    // One immutable buffer for both files: the copy cannot see a change made after this.
    bytes = std::make_shared<const std::string>(files_.serialize(doc_.Data()));
    backups_.Start(BackupPath(path, settings_.Get(kBackupDirSetting)), bytes, path);
    written = files_.write(path, *bytes, error);
  } catch (const std::bad_alloc&) {
    error = Tr("DocumentSaving", "Няма достатъчно памет.");
  } catch (const std::length_error&) {
    error = Tr("DocumentSaving", "Документът е по-голям, отколкото файлът може да побере.");
  }
  if (!written) {
    prompter_.MessageBox(CannotSaveMessage(path, error), "", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  doc_.SetModifiedFlag(false);
  NotifyTitle();
  const std::string previous = pathName_;
  for (DocumentCompanion* companion : companions_) companion->OnSaved(path, previous, *bytes);
  return true;
}

bool DocumentManager::Save() {
  if (pathName_.empty()) return SaveAs();
  const SavingGuard guard(saving_);
  return OnSaveDocument(pathName_);
}

bool DocumentManager::SaveAs() {
  const SavingGuard guard(saving_);
  return SaveToChosenPath(
      prompter_.AskSaveFile(kDocumentFilter, "tlr",
                            pathName_.empty() ? Translated("Messages", kUntitledName) : pathName_));
}

bool DocumentManager::SaveModified() {
  if (!doc_.IsModified()) return true;
  switch (
      prompter_.MessageBox(kSaveModifiedQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgResult::Yes: return SaveOrAskPath();
    case MsgResult::No: return true;
    default: return false;
  }
}

void DocumentManager::SaveWithoutAsking() {
  if (!doc_.IsModified() || saving_) return;
  SaveOrAskPath();
}

bool DocumentManager::SaveOrAskPath() {
  const SavingGuard guard(saving_);
  if (!pathName_.empty()) return OnSaveDocument(pathName_);
  return SaveToChosenPath(
      prompter_.AskSaveFile(kDocumentFilter, "tlr", Translated("Messages", kUntitledName)));
}

bool DocumentManager::SaveToChosenPath(const std::optional<std::string>& chosen) {
  if (!chosen) return false;
  const std::string path = AbsolutePath(*chosen);
  // The mark moves with the document; a file another program has open is not saved over.
  DocumentMark mark;
  bool unchanged = false;
  if (!MarkFor(path, false, mark, unchanged)) return false;
  if (!OnSaveDocument(path)) return false;
  if (!unchanged) mark_ = std::move(mark);
  SetPathName(path);
  return true;
}

void DocumentManager::ReportBackupFailure(const std::string& backupPath, const std::string& error,
                                          WriteFailure failure) {
  std::weak_ptr<DocumentManager*> self = self_;
  // A copy that cannot even be created (a folder that is gone or refuses it) would otherwise
  // stop every auto-save with a box; a note tells the user that no copy exists.
  if (failure == WriteFailure::CannotCreate) {
    poster_.Post([self, text = BackupNotCreatedNote(backupPath, error)] {
      if (const auto manager = self.lock())
        for (DocumentListener* listener : std::vector((*manager)->listeners_))
          listener->OnStatusNote(text);
    });
    return;
  }
  poster_.Post([self, text = CannotWriteBackupMessage(backupPath, error)] {
    if (const auto manager = self.lock())
      (*manager)->prompter_.MessageBox(text, "", MsgButtons::Ok, MsgIcon::Stop);
  });
}

}  // namespace taliro
