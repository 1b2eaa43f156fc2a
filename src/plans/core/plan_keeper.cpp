#include "plans/core/plan_keeper.h"

#include "model/cp1251.h"
#include "model/translate.h"
#include "storage/sibling_names.h"

namespace taliro {
namespace {

std::string DocumentName(const std::string& path) {
  const std::string name(FileNamePart(path));
  return Utf8ToCp1251(name).value_or(name);
}

}  // namespace

PlanKeeper::PlanKeeper(DocumentManager& documents, Notice notice)
    : documents_(documents), notice_(std::move(notice)) {
  documents_.AddCompanion(this);
}

PlanKeeper::~PlanKeeper() { documents_.RemoveCompanion(this); }

void PlanKeeper::Changed() {
  if (listener_) listener_();
}

bool PlanKeeper::WritePlan(const std::string& path, const Plan& plan, std::string& error) {
  if (path.empty()) {
    unwritten_ = true;
    return true;
  }
  if (readOnly_) {
    error = readOnlyReason_;
    return false;
  }
  PlanWriting how;
  how.backupDir = documents_.BackupDir();
  how.now = documents_.Document().GetClock().Now();
  PlanWriteResult result = WritePlanFile(path, plan, how);
  if (!result.written) {
    error = std::move(result.error);
    unwritten_ = true;
    return false;
  }
  unwritten_ = false;
  // Whatever is written is the plan as the window holds it, without those postings.
  forgottenUnwritten_ = false;
  if (!result.backupError.empty())
    documents_.Note(Tr("PlanKeeper", "Резервното копие на плана не е записано: ") +
                    result.backupError);
  return true;
}

bool PlanKeeper::Write(std::string& error) {
  return WritePlan(documents_.PathName(), plan_, error);
}

CompanionWriter PlanKeeper::Writer() {
  return [this](const Plan& plan, std::string& error) {
    return WritePlan(documents_.PathName(), plan, error);
  };
}

void PlanKeeper::OnOpened(const std::string& path) {
  plan_ = Plan();
  readOnly_ = false;
  readOnlyReason_.clear();
  unwritten_ = false;
  PlanReadResult read = ReadPlanFile(path);
  const std::string file = PlanPathFor(path);
  bool forgotten = false;
  switch (read.status) {
    case PlanReadResult::Status::Missing: break;
    case PlanReadResult::Status::Ok:
      plan_ = std::move(read.plan);
      forgotten = ForgetRecordsWithoutOperations(plan_, documents_.Document()) > 0;
      break;
    case PlanReadResult::Status::Damaged:
      // Moved aside by the first write of the plan, never lost.
      if (notice_)
        notice_(WithArgs(Tr("PlanKeeper",
                            "Планът „%1“ не може да бъде прочетен: %2. Документът "
                            "е отворен с празен план; файлът ще бъде запазен "
                            "под друго име, когато планът бъде записан."),
                         {file, read.reason}));
      break;
    case PlanReadResult::Status::Newer:
    case PlanReadResult::Status::OtherDocument:
      readOnly_ = true;
      readOnlyReason_ = WithArgs(Tr("PlanKeeper",
                                    "Планът „%1“ не е приложен: %2. Файлът не се "
                                    "променя."),
                                 {file, read.reason});
      if (notice_) notice_(readOnlyReason_);
      break;
  }
  plan_.documentName = DocumentName(path);
  // A forgotten record names ids the document will issue again: left in the file, the next
  // operation saved under one of them would pass for the posting. The file loses it before
  // the document is next written (taliro-cli's writers drop it themselves), not now: a
  // recovery copy offered after this may bring those operations back.
  forgottenUnwritten_ = forgotten;
  Changed();
}

void PlanKeeper::ReadAgain() {
  const std::string& path = documents_.PathName();
  if (path.empty() || readOnly_ || unwritten_) return;
  PlanReadResult read = ReadPlanFile(path);
  if (read.status != PlanReadResult::Status::Ok && read.status != PlanReadResult::Status::Missing)
    return;
  plan_ = std::move(read.plan);
  forgottenUnwritten_ = ForgetRecordsWithoutOperations(plan_, documents_.Document()) > 0;
  plan_.documentName = DocumentName(path);
  Changed();
}

bool PlanKeeper::OnBeforeSave(const std::string& path) {
  if (forgottenUnwritten_ && !readOnly_ && path == documents_.PathName()) {
    std::string error;
    if (!WritePlan(path, plan_, error) && notice_) notice_(error);
  }
  return true;
}

void PlanKeeper::OnSaved(const std::string& path, const std::string& previousPath,
                         const std::string&) {
  const bool moved = path != previousPath;
  if (!moved && !unwritten_) return;
  if (moved) {
    // The plan goes along with the document; the file left behind keeps its own.
    readOnly_ = false;
    readOnlyReason_.clear();
    plan_.documentName = DocumentName(path);
  }
  // Before Save As names the document anew: the path given is where it went.
  std::string error;
  if (!WritePlan(path, plan_, error) && notice_) notice_(error);
}

void PlanKeeper::OnLeaving(const std::string&) {
  const bool had = !plan_.Empty();
  plan_ = Plan();
  readOnly_ = false;
  readOnlyReason_.clear();
  unwritten_ = false;
  forgottenUnwritten_ = false;
  if (had) Changed();
}

}  // namespace taliro
