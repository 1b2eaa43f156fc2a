/*
 * Puts together the texts shown when a document cannot be opened, saved or backed up, or when
 * another program has it open. Each function joins translated fragments with the path, holder or
 * reason it is given and returns a new string; no state is kept, so the order of calls does not
 * matter. Three of the failure texts go through NamingFile, which keeps the file from being named
 * twice. DamagedFileMessage names the file itself, and BackupNotCreatedNote cuts the reason down
 * to one line.
 */
#include "storage/document_messages.h"
#include "model/translate.h"

namespace taliro {
namespace {

// The reader and the safe writer name the file in their reasons already; a reason that does
// not gets the file named in front of it.
std::string NamingFile(const std::string& path, const std::string& lead,
                       const std::string& reason) {
  // The path may stand anywhere in the reason; lead is then dropped, since the reason already
  // tells the whole story.
  if (!reason.empty() && reason.find(path) != std::string::npos) return reason;
  std::string text =
      Tr("DocumentMessages", "Файлът „") + path + Tr("DocumentMessages", "“ ") + lead + ".";
  // With no reason the text stays a single sentence; otherwise the reason follows on its own line.
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

}  // namespace

// opening changes the end of the first sentence only: true speaks of opening, false of saving in
// place.
std::string InUseMessage(const std::string& path, const std::string& holder, bool opening) {
  return Tr("DocumentMessages", "Документът „") + path +
         Tr("DocumentMessages", "“ се използва от друга програма (") + holder +
         Tr("DocumentMessages", ") и ") +
         (opening ? Tr("DocumentMessages", "не може да бъде отворен.")
                  : Tr("DocumentMessages", "не може да бъде записан на негово място.")) +
         Tr("DocumentMessages", "\nЗатворете го в другата програма и опитайте отново.");
}

std::string OpenElsewhereQuestion(const std::string& path, const std::string& holder,
                                  bool opening) {
  return Tr("DocumentMessages", "Документът „") + path +
         Tr("DocumentMessages", "“ се използва от друга програма (") + holder +
         Tr("DocumentMessages", ").\n") +
         Tr("DocumentMessages",
            "Ако го промените и на двата компютъра, едните промени могат да бъдат загубени.\n") +
         (opening ? Tr("DocumentMessages", "Желаете ли все пак да отворите документа?")
                  : Tr("DocumentMessages", "Желаете ли все пак да го запишете на негово място?"));
}

std::string OpenedElsewhereMessage(const std::string& path, const std::string& holder) {
  return Tr("DocumentMessages", "Документът „") + path +
         Tr("DocumentMessages", "“ се използва и от друга програма (") + holder +
         Tr("DocumentMessages", ").\n") +
         Tr("DocumentMessages",
            "Преди всеки запис промените от другото копие ще бъдат слети с тези в прозореца, "
            "но е по-сигурно да го затворите на единия компютър.");
}

std::string ElsewhereMarkTakenNote(const std::string& holder) {
  return Tr("DocumentMessages", "Поет е знакът, оставен от друга програма (") + holder +
         Tr("DocumentMessages", ").");
}

std::string CannotTellInUseQuestion(const std::string& path, const std::string& markPath,
                                    bool opening) {
  return Tr("DocumentMessages", "Не може да се установи дали документът „") + path +
         Tr("DocumentMessages", "“ се използва от друга програма: „") + markPath +
         Tr("DocumentMessages", "“ не е обикновен файл.\n") +
         Tr("DocumentMessages",
            "Ако и друга програма го променя, промените на едната ще бъдат загубени.\n") +
         (opening ? Tr("DocumentMessages", "Желаете ли все пак да отворите документа?")
                  : Tr("DocumentMessages", "Желаете ли все пак да го запишете на негово място?"));
}

std::string CannotOpenMessage(const std::string& path, const std::string& reason) {
  return NamingFile(path, Tr("DocumentMessages", "не може да бъде отворен"), reason);
}

// The reader's reasons for a damaged file give the field and the byte but not the path, so the
// file is named here without looking for it in the reason.
std::string DamagedFileMessage(const std::string& path, const std::string& reason) {
  std::string text = Tr("DocumentMessages", "Файлът „") + path +
                     Tr("DocumentMessages", "“ не може да бъде отворен.");
  text +=
      "\n" + (reason.empty() ? std::string(Tr("DocumentMessages", "Файлът е повреден.")) : reason);
  return text;
}

// The closing sentence promises that the old content is intact, so this text fits only a write
// that leaves the file alone when it fails.
std::string CannotSaveMessage(const std::string& path, const std::string& reason) {
  return NamingFile(path, Tr("DocumentMessages", "не може да бъде записан"), reason) +
         Tr("DocumentMessages",
            "\nДокументът не е записан; предишното съдържание на файла е непокътнато.");
}

// NamingFile gets the path of the copy, not of the document, as that is the name to look for in
// the reason.
std::string CannotWriteBackupMessage(const std::string& backupPath, const std::string& reason) {
  return Tr("DocumentMessages", "Резервното копие не е записано.\n") +
         NamingFile(backupPath, Tr("DocumentMessages", "не може да бъде записан"), reason);
}

std::string BackupNotCreatedNote(const std::string& backupPath, const std::string& reason) {
  // The safe writer's reason names the file first; the pane has room for the cause only.
  const std::string lead = Tr("DocumentMessages", "Файлът „") + backupPath +
                           Tr("DocumentMessages", "“ не може да бъде записан: ");
  // The lead has to match the beginning of the reason word for word, translation included;
  // otherwise the reason stays whole and the path shows twice in the note.
  std::string cause = reason.starts_with(lead) ? reason.substr(lead.size()) : reason;
  // The note puts the path and its own full stop after the cause, so one closing stop is taken
  // off: "X." becomes "X (path).".
  if (!cause.empty() && cause.back() == '.') cause.pop_back();
  // Tested after the cutting, so a reason made of nothing but the lead or a lone stop also gets
  // the general cause.
  if (cause.empty()) cause = Tr("DocumentMessages", "файлът не може да бъде създаден");
  return Tr("DocumentMessages", "Резервното копие не е записано: ") + cause + " (" + backupPath +
         ").";
}

}  // namespace taliro
