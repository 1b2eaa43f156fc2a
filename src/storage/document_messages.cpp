#include "storage/document_messages.h"

namespace taliro {
namespace {

std::string WithReason(std::string text, const std::string& reason) {
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

}  // namespace

std::string CannotOpenMessage(const std::string& path, const std::string& reason) {
  return WithReason("Файлът „" + path + "“ не може да бъде отворен.", reason);
}

std::string DamagedFileMessage(const std::string& path, const std::string& reason) {
  return WithReason("Файлът „" + path + "“ е повреден и не може да бъде прочетен.", reason);
}

std::string CannotSaveMessage(const std::string& path, const std::string& reason) {
  return WithReason("Документът не може да бъде записан във файла „" + path +
                        "“.\nПромените не са записани; предишното съдържание на файла е запазено.",
                    reason);
}

std::string CannotWriteBackupMessage(const std::string& backupPath, const std::string& reason) {
  return WithReason("Резервното копие „" + backupPath + "“ не може да бъде записано.", reason);
}

}  // namespace taliro
