// taliro-cli merge [--base FILE] [--prefer newer|ours|theirs] [--dry-run] DEST OTHER: OTHER,
// a copy of the same register, merged into DEST as the window merges a copy (with their
// plans when they have them), the conflicts settled by --prefer.
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/write_document.h"
#include "model/cp1251.h"
#include "plans/core/plan_posting.h"
#include "storage/document_bases.h"
#include "storage/document_mark.h"
#include "storage/import_document.h"
#include "storage/plan_file.h"
#include "sync/core/document_merge.h"

namespace taliro::cli {

namespace {

// RunMerge asks for these names as text through Value, so a name changed here has to change there
// too.
constexpr OptionSpec kMergeOptions[] = {
    {"--base", "ФАЙЛ", "версията, от която идват двете копия (иначе запазените основи на ЦЕЛ)"},
    {"--prefer", "newer|ours|theirs",
     "кое копие печели при конфликт: по-късно промененото (подразбира се; изтриване срещу "
     "промяна запазва промяната), ЦЕЛ или ДРУГО"},
    {"--dry-run", "", "казва какво би станало, без да записва"},
};

// Null when the option was not given; when it was given more than once, the last one counts. The
// pointer leads into line.options and is good only as long as line is.
const std::string* Value(const CommandLine& line, std::string_view name) {
  const std::string* value = nullptr;
  for (const GivenOption& o : line.options)
    if (o.name == name) value = &o.value;
  return value;
}

std::string Quoted(std::string_view cp1251) { return "„" + Cp1251ToUtf8(cp1251) + "“"; }

std::string Amount(double sum) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", sum);
  return text;
}

std::string DayText(DateTime date) {
  const CivilTime t = date.Civil();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.day, t.month, t.year);
  return text;
}

// A currency's code in the merged document (both sides' records name its ids).
std::string CurrencyCode(const DocumentData& merged, int32_t id) {
  // The base currency is answered before the list is searched; an id found in neither place gives
  // "?" and the report goes on.
  if (id == kBaseCurrencyId) return "BGL";
  for (const Currency& c : merged.currencies)
    if (c.id == id) return Cp1251ToUtf8(c.name);
  return "?";
}

// One side of a conflict in a few words.
std::string Side(const MergeConflict& c, MergeSide side, const DocumentData& merged) {
  const bool ours = side == MergeSide::Ours;
  switch (c.kind) {
    case MergeConflict::Kind::Operation: {
      // An empty side means that copy no longer has the record, which is why it reads as deleted
      // and not as an error. The same holds for the other kinds, the password apart.
      const auto& op = ours ? c.oursOperation : c.theirsOperation;
      if (!op) return "изтрита";
      return DayText(op->date) + " " + Quoted(op->descr) + " " + Amount(op->sum) + " " +
             CurrencyCode(merged, op->currencyId);
    }
    case MergeConflict::Kind::Category: {
      const auto& x = ours ? c.oursCategory : c.theirsCategory;
      return x ? Quoted(x->name) : "изтрита";
    }
    case MergeConflict::Kind::Currency: {
      const auto& x = ours ? c.oursCurrency : c.theirsCurrency;
      return x ? Cp1251ToUtf8(x->name) : "изтрита";
    }
    case MergeConflict::Kind::Password: {
      // A missing password and an empty one read the same. Only its presence is told; the password
      // itself does not reach the output.
      const auto& x = ours ? c.oursPassword : c.theirsPassword;
      return x && !x->empty() ? "с парола" : "без парола";
    }
    case MergeConflict::Kind::Template: {
      const auto& x = ours ? c.oursTemplate : c.theirsTemplate;
      return x ? Quoted(x->descr) : "изтрит";
    }
    case MergeConflict::Kind::Budget: {
      const auto& x = ours ? c.oursBudget : c.theirsBudget;
      if (!x) return "изтрит";
      return Amount(x->amountBGL) + " BGL " +
             (x->period == BudgetPeriod::Month ? "на месец" : "на година");
    }
  }
  return {};
}

// Gives one line with DEST's side before the bar and OTHER's after it, then the side that won:
// "операция 12: 05-03-2024 „Наем“ 300.00 BGL | изтрита → от ЦЕЛ" is an operation DEST kept, OTHER
// deleted, and the merge keeps as DEST has it.
std::string ConflictLine(const MergeConflict& c, const DocumentData& merged) {
  std::string what;
  switch (c.kind) {
    case MergeConflict::Kind::Operation: what = "операция " + std::to_string(c.id); break;
    case MergeConflict::Kind::Category: what = "категория " + std::to_string(c.id); break;
    case MergeConflict::Kind::Currency: what = "валута " + std::to_string(c.id); break;
    case MergeConflict::Kind::Password: what = "паролата"; break;
    case MergeConflict::Kind::Template:
      what = "повтаряща се операция " + std::to_string(c.id);
      break;
    case MergeConflict::Kind::Budget: what = "бюджет на категория " + std::to_string(c.id); break;
  }
  return what + ": " + Side(c, MergeSide::Ours, merged) + " | " +
         Side(c, MergeSide::Theirs, merged) +
         (c.chosen == MergeSide::Ours ? " → от ЦЕЛ" : " → от ДРУГО");
}

// A document's companion for the merge: false after one line on stderr when it cannot be
// taken (damaged, of a newer program). OTHER's may name DEST's document: it is a copy of it.
bool ReadCompanion(const std::string& documentPath, bool copy, CliIo& io, PlanReadResult& read) {
  read = ReadPlanFile(documentPath);
  switch (read.status) {
    case PlanReadResult::Status::Missing:
    case PlanReadResult::Status::Ok: return true;
    case PlanReadResult::Status::OtherDocument:
      if (copy) return true;
      break;
    case PlanReadResult::Status::Damaged:
    case PlanReadResult::Status::Newer: break;
  }
  // Reached only by the statuses that broke out of the switch; the ones the merge can go on with
  // have returned by now.
  Complain(io, PlanPathFor(documentPath) + ": " + read.reason);
  return false;
}

}  // namespace

std::span<const OptionSpec> MergeOptions() { return kMergeOptions; }

int RunMerge(const CommandLine& line, CliIo& io) {
  const std::string& destPath = line.operands[0];
  const std::string& otherPath = line.operands[1];
  const std::string* prefer = Value(line, "--prefer");
  if (prefer && *prefer != "newer" && *prefer != "ours" && *prefer != "theirs")
    return UsageError(io, "--prefer приема newer, ours или theirs, а не " + *prefer);
  // With an error_code the comparison answers false instead of throwing when a path cannot be
  // examined, so a missing file is left for the opening below to report.
  std::error_code same;
  if (std::filesystem::equivalent(destPath, otherPath, same))
    return UsageError(io,
                      otherPath + " е самият документ " + destPath + ", а не друго негово копие");
  const bool dryRun = Value(line, "--dry-run") != nullptr;
  const std::string* basePath = Value(line, "--base");

  // Another program with DEST open would write its own copy over the merge.
  DocumentMark mark;
  // mark is declared before dest and at function scope, so it is held through the writing at the
  // end and destroyed after the document. A dry run takes it too.
  if (const int taken = TakeMarkForCommand(destPath, io, mark); taken != kExitOk) return taken;
  OpenedDocument dest;
  int code = OpenForCommand(destPath, line, io, Access::Records, dest);
  if (code != kExitOk) return code;
  if (dest.converted) {
    Complain(io, destPath + ": документът е от по-стара версия; конвертирайте го първо (convert)");
    return kExitUnreadable;
  }

  // Comes after DEST is open, because whether DEST has a password decides which line of standard
  // input belongs to OTHER.
  ImportSource other;
  if (const int read =
          ReadOtherDocument(otherPath, line, io, !dest.doc->Password().empty(), "слят", other);
      read != kExitOk)
    return read;

  PlanReadResult destPlan, otherPlan;
  if (!ReadCompanion(destPath, false, io, destPlan) ||
      !ReadCompanion(otherPath, true, io, otherPlan))
    return kExitUnreadable;
  // False when neither copy has a companion: the merge then gets null for all three plans, and no
  // companion is written for DEST.
  const bool plans = destPlan.status != PlanReadResult::Status::Missing ||
                     otherPlan.status != PlanReadResult::Status::Missing;
  // Postings a copy's companion names but the copy never received: ids it may issue again, or
  // that name another record of the other copy.
  const bool forgotten = ForgetRecordsWithoutOperations(destPlan.plan, *dest.doc) > 0;
  // OTHER is held as plain data and not as an open document, so its records are judged by the last
  // id it issued.
  ForgetRecordsAbove(otherPlan.plan, other.data.lastOperationId);

  const DocumentData& ours = dest.doc->Data();
  std::optional<DocumentData> base;
  std::optional<Plan> basePlan;  // none known: the plans are merged two-way
  if (basePath) {
    // A base that cannot be read does not stop the merge: one line goes to stderr and base stays
    // empty, as when no base is known.
    ImportSource read = ReadImportSource(*basePath);
    if (read.status == ImportSource::Status::Ok) {
      base = std::move(read.data);
      if (PlanReadResult plan = ReadPlanFile(*basePath);
          plan.status == PlanReadResult::Status::Ok ||
          plan.status == PlanReadResult::Status::OtherDocument)
        basePlan = std::move(plan.plan);
    } else {
      Complain(io, *basePath + ": основата не може да бъде прочетена; сливане без основа");
    }
  } else {
    // The document bytes are moved out into a list of the same order, so found->version is an
    // index into both. After the loop an entry of kept no longer has its document, only what else
    // PlanKeptWith takes from it.
    std::vector<KeptVersion> kept = DocumentBases().KeptVersions(destPath);
    std::vector<std::string> documents;
    for (KeptVersion& k : kept) documents.push_back(std::move(k.document));
    if (std::optional<FoundBase> found = FindKeptBase(documents, ours, other.data)) {
      base = std::move(found->document);
      basePlan = PlanKeptWith(kept[found->version], destPath);
    }
  }
  // OTHER without a companion says nothing about the plan: DEST's is left as it is.
  if (otherPlan.status == PlanReadResult::Status::Missing)
    otherPlan.plan = PlanOfCopyWithoutCompanion(basePlan ? &*basePlan : nullptr);

  MergeResult result = MergeDocuments(
      base ? &*base : nullptr, ours, other.data, plans && basePlan ? &*basePlan : nullptr,
      plans ? &destPlan.plan : nullptr, plans ? &otherPlan.plan : nullptr);
  // Has to be asked before anything else in result is used or printed.
  if (!result.related) {
    Complain(io, destPath + " и " + otherPath +
                     " не са копия на един документ: нямат общ запис и основата им не е известна");
    return kExitUnreadable;
  }
  // Without --prefer, or with newer, the choices MergeDocuments made stand. Otherwise each
  // conflict gets the same side, and this happens before the report and the writing, since both
  // read result.
  if (prefer && *prefer != "newer")
    ResolveMerge(result,
                 std::vector<MergeSide>(result.conflicts.size(),
                                        *prefer == "ours" ? MergeSide::Ours : MergeSide::Theirs));

  io.out << "нови: " << result.counts.added << '\n'
         << "променени: " << result.counts.changed << '\n'
         << "изтрити: " << result.counts.deleted << '\n'
         << "конфликти: " << result.conflicts.size() << '\n';
  for (const MergeConflict& c : result.conflicts)
    io.out << ConflictLine(c, result.document) << '\n';
  if (dryRun) return kExitOk;

  // The forgotten records were already dropped from destPlan.plan in memory, so a comparison with
  // it cannot show that the file still has them. The flag makes sure the companion is rewritten in
  // that case too.
  const bool planChanged = plans && (forgotten || !(result.plan == destPlan.plan));
  // Nothing differs from DEST, so neither file is touched.
  if (result.document == ours && !planChanged) return kExitOk;
  // The companion first: a posting it records whose operations the document then lacks counts
  // as not posted, never twice.
  if (planChanged) {
    std::string error;
    // On failure the document has not been written yet and stays as it was.
    if (!WritePlanFile(destPath, result.plan, error)) {
      Complain(io, error);
      return kExitUnreadable;
    }
  }
  // ours refers to the data inside dest.doc, so this comparison must come before DeleteContents
  // empties it. When only the plan changed, the document file is left alone.
  if (!(result.document == ours)) {
    dest.doc->DeleteContents();
    dest.doc->Load(std::move(result.document));
    return WriteDocumentBack(destPath, *dest.doc, io);
  }
  return kExitOk;
}

}  // namespace taliro::cli
