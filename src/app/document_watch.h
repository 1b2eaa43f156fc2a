#pragma once
// The watch on the open document's file and on its in-use mark.
//
// The file: what the window last read or wrote there (FileVersion, and those bytes as the base
// of a merge) is checked when the window gets the focus and before every save, auto-save
// included. A file changed under a window without unsaved changes is read again, the view's
// filter, sort and current row kept; with unsaved changes, the file on disk is merged into the
// window's document before the save writes it, so that the save never drops what another copy
// wrote there. A file that vanished or cannot be read is said, and the save writes the window's.
//
// The mark: written again every minute; another machine's mark taking its place is said once.

#include <QObject>
#include <QTimer>
#include <optional>
#include <string>

#include "storage/document_manager.h"
#include "storage/file_version.h"

class QWidget;

namespace taliro {

class CTaliroView;
class DialogRunner;
class DocumentBases;
class PlanKeeper;
class SettingsStore;

class DocumentWatch final : public QObject, public DocumentCompanion {
  Q_OBJECT
 public:
  // Registers itself with manager and watches window's activation; all outlive it. view may be
  // null (no filter or rows to keep).
  DocumentWatch(DocumentManager& manager, CTaliroDoc& doc, Prompter& prompter,
                DialogRunner& dialogs, SettingsStore& store, QWidget& window, CTaliroView* view);
  ~DocumentWatch() override;

  // The plan beside the document, merged with the one on disk when the file is: plans holds
  // ours, bases the plan kept with the version read last. Both outlive the watch.
  void FollowPlans(PlanKeeper& plans, const DocumentBases& bases) {
    plans_ = &plans;
    bases_ = &bases;
  }

  // The checks, as the focus and the timer run them.
  void CheckFile();
  void RefreshMark();

  void OnOpened(const std::string& path) override;
  bool OnBeforeSave(const std::string& path) override;
  void OnSaved(const std::string& path, const std::string& previousPath,
               const std::string& bytes) override;
  void OnLeaving(const std::string& path) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember(const std::string& path, std::string bytes);
  void Forget();
  void Reload();
  // The file's other version merged into the window's document; false stops the save.
  bool MergeFromDisk(const std::string& bytes);
  // Says once what the check found, until it finds something else.
  void NoteOnce(const std::string& key, const std::string& text);
  std::string FileName() const;

  DocumentManager& manager_;
  CTaliroDoc& doc_;
  Prompter& prompter_;
  DialogRunner& dialogs_;
  SettingsStore& store_;
  QWidget& window_;
  CTaliroView* view_;
  PlanKeeper* plans_ = nullptr;
  const DocumentBases* bases_ = nullptr;
  QTimer markTimer_;

  std::string path_;  // empty: nothing watched
  FileVersion version_;
  std::string base_;  // the bytes read or written last
  std::string noted_;
  std::string elsewhereTold_;  // the other machine's mark told about
  bool busy_ = false;
};

}  // namespace taliro
