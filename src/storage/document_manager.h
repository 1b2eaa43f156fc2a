#pragma once
// The New, Open, Save, Save As and close sequences of the one document, with its path,
// title, modified flag, recent-file list and the automatic opening at start-up. It is the
// document's host, so every change can be saved at once when auto-save is on.
//
// Everything here runs on the user-interface thread except the writing of backup copies.
// The open document is marked in use (see document_mark.h) from its opening or first save
// until New, the opening of another one, or the manager's end; a document that another
// program has open is neither opened nor saved over.
//
// The sequences never end the program: when a file asks for it (a newer version, a refused
// conversion) QuitRequested() turns true and the caller quits with exit code 0, without
// asking the save question again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/prompter.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "storage/backup_writer.h"
#include "storage/document_files.h"
#include "storage/document_mark.h"
#include "storage/document_settings.h"
#include "storage/ui_poster.h"

namespace taliro {

// Told after the sequences change the document as a whole or its title.
class DocumentListener {
 public:
  virtual ~DocumentListener() = default;
  // New, a successful Open, or an Open that left the document empty.
  virtual void OnDocumentReplaced() {}
  // The path (so the title) or the modified flag changed through a sequence here.
  virtual void OnTitleChanged() {}
  // The recent-file list was written: a file entered it or one that no longer opens left it.
  virtual void OnRecentFilesChanged() {}
  // A short note for the status bar (UTF-8): a backup copy that could not even be created.
  virtual void OnStatusNote(const std::string& /*text*/) {}
};

// Something kept beside the open document (its plan, its base, its recovery copy, the watch on
// its file) that follows the sequences. Told in the order added, after the listeners.
class DocumentCompanion {
 public:
  virtual ~DocumentCompanion() = default;
  // The document at path was read and taken whole (and the listeners told).
  virtual void OnOpened(const std::string& /*path*/) {}
  // Before the document is written to path: false stops that save (the companion has told the
  // user why). A companion may change the document here (a merge of the file on disk).
  virtual bool OnBeforeSave(const std::string& /*path*/) { return true; }
  // The document was written to path as bytes; previousPath is where it was before ("" when
  // untitled): different from path after Save As.
  virtual void OnSaved(const std::string& /*path*/, const std::string& /*previousPath*/,
                       const std::string& /*bytes*/) {}
  // The document at path ("" when untitled) is left: New, another one opened, a damaged read.
  virtual void OnLeaving(const std::string& /*path*/) {}
};

class DocumentManager final : public DocumentHost {
 public:
  // Becomes the document's host; the document, settings, prompter and poster outlive the
  // manager.
  DocumentManager(CTaliroDoc& doc, SettingsStore& store, Prompter& prompter, UiPoster& poster,
                  DocumentFiles files = DocumentFiles());
  // Waits for backup copies still being written.
  ~DocumentManager() override;
  DocumentManager(const DocumentManager&) = delete;
  DocumentManager& operator=(const DocumentManager&) = delete;

  void AddListener(DocumentListener* listener);
  void RemoveListener(DocumentListener* listener);
  void AddCompanion(DocumentCompanion* companion);
  void RemoveCompanion(DocumentCompanion* companion);
  // Hands a short note for the status bar (UTF-8) to the listeners.
  void Note(const std::string& text);

  // --- the File commands; false when abandoned or failed
  bool New();
  // The save question, then the open-file dialog.
  bool Open();
  // The save question, then this file (the recent-file list, the command line, a drop).
  bool Open(const std::string& path);
  bool Save();
  bool SaveAs();
  // Closing the main window and Exit: false keeps the program running.
  bool CanClose() { return SaveModified(); }
  // At the first initial update of the view; does something once per run at most.
  bool AutoOpenLastFile();

  // --- the hooks of the sequences
  // Reads the file and takes it whole. A file that cannot be read (also one that is no
  // regular file) leaves the document as it was; a damaged one leaves it empty. Either way
  // the user is told.
  bool OnOpenDocument(const std::string& path);
  // Starts the backup copy, then writes the main file. A failure is told and leaves the
  // document modified and the old file whole.
  bool OnSaveDocument(const std::string& path);
  bool SaveModified() override;
  void SaveWithoutAsking() override;
  bool AutoSaves() const override { return settings_.Get(kAutoSaveSetting) != 0; }

  // --- state
  // Empty while the document has never been saved or opened.
  const std::string& PathName() const { return pathName_; }
  // For the companions: the document the sequences open and save, and where its .bak goes.
  CTaliroDoc& Document() const { return doc_; }
  std::string BackupDir() const { return settings_.Get(kBackupDirSetting); }
  // The file name, or "Неозаглавен".
  std::string Title() const;
  // "Taliro - " and the title.
  std::string WindowCaption() const;
  bool IsModified() const { return doc_.IsModified(); }
  std::vector<std::string> RecentFiles() const { return settings_.RecentFiles(); }
  bool QuitRequested() const { return quitRequested_; }
  // The in-use mark of the open document; not held while it has no path or where none can be
  // made.
  const DocumentMark& Mark() const { return mark_; }
  // For its refresh while the document is open.
  DocumentMark& Mark() { return mark_; }

  // The program calls this before it ends, so no copy is cut short.
  void WaitForBackups() { backups_.Wait(); }
  // The line the backup copies are written in, for the other files kept beside the document.
  BackupWriter& BackgroundWriter() { return backups_; }

 private:
  class Questions;

  // The recent-file list and "LastFileUsed" must still find a file named on the command line
  // after the working directory has changed.
  static std::string AbsolutePath(const std::string& path);

  bool OpenFile(const std::string& path);
  // The mark of the document at path, or the reason to refuse it (told to the user).
  // unchanged is true when mark_ is that mark already.
  bool MarkFor(const std::string& path, bool opening, DocumentMark& mark, bool& unchanged);
  // SaveWithoutAsking's steps: to the path, or ask for one. False when cancelled or failed.
  bool SaveOrAskPath();
  bool SaveToChosenPath(const std::optional<std::string>& chosen);
  void SetPathName(const std::string& path);
  void AddRecentFile(const std::string& path);
  void SetRecentFiles(const std::vector<std::string>& files);
  void EmptyUntitled();
  void ReportBackupFailure(const std::string& backupPath, const std::string& error,
                           WriteFailure failure);
  void NotifyReplaced();
  void NotifyTitle();

  CTaliroDoc& doc_;
  Settings settings_;
  Prompter& prompter_;
  UiPoster& poster_;
  DocumentFiles files_;
  std::string pathName_;
  bool quitRequested_ = false;
  bool autoOpenDone_ = false;
  bool saving_ = false;
  std::vector<DocumentListener*> listeners_;
  std::vector<DocumentCompanion*> companions_;
  DocumentMark mark_;
  // Calls posted from the backup thread check it, in case the manager is gone by then.
  std::shared_ptr<DocumentManager*> self_;
  BackupWriter backups_;  // last: it stops before the members it reports through
};

}  // namespace taliro
