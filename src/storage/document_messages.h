#pragma once
// What the document sequences say to the user (UTF-8).

#include <string>
#include "model/translate.h"

namespace taliro {

inline constexpr const char* kSaveModifiedQuestion = QT_TRANSLATE_NOOP(
    "Messages", "Текущия документ е бил модифициран. Желаете ли да съхраните промените?");
inline constexpr const char* kConvertQuestion =
    QT_TRANSLATE_NOOP("Messages",
                      "Текущият документ е бил създаден с по-стара версия на Taliro!\n"
                      "Желаете ли автоматично конвертиране?\n\n"
                      "ВАЖНО!!!\n"
                      "Няма да бъде възможно отварянето на същия файл с\n"
                      "по-стари версии на Taliro.\n"
                      "Направете си копие на данните!");
inline constexpr const char* kConvertCaption = QT_TRANSLATE_NOOP("Messages", "конвертиране?");
// "OK" in Latin letters here, "ОК" in Cyrillic in the next one: both as users know them.
inline constexpr const char* kNewerVersionMessage = QT_TRANSLATE_NOOP(
    "Messages",
    "Този документ е създаден от по-нова версия на Taliro и не може да бъде отворен.\n"
    "Натиснете OK за изход от програмата...");
inline constexpr const char* kCannotContinueMessage = QT_TRANSLATE_NOOP(
    "Messages",
    "Програмата не може да продължи работа с текущия формат!\nНатиснете ОК за изход ...");
// The name of a document that has never been saved.
inline constexpr const char* kUntitledName = QT_TRANSLATE_NOOP("Messages", "Неозаглавен");

inline constexpr const char* kNotUtf8NameReason = QT_TRANSLATE_NOOP(
    "Messages",
    "Името на файла съдържа байтове, които не са текст в UTF-8, и програмата не може да го "
    "отвори. Преименувайте файла и го отворете отново.");

// holder says who has it open: InUseHolderText.
std::string InUseMessage(const std::string& path, const std::string& holder, bool opening);
// Another machine's program has it open (holder: ElsewhereHolderText): the question whether
// to open (or save) it here all the same, asked with the buttons of kOpenAnyway (or
// kSaveAnyway) and kCancelAnyway, the latter the default.
std::string OpenElsewhereQuestion(const std::string& path, const std::string& holder, bool opening);
inline constexpr const char* kOpenAnyway = QT_TRANSLATE_NOOP("Messages", "Отвори въпреки това");
inline constexpr const char* kSaveAnyway = QT_TRANSLATE_NOOP("Messages", "Запиши въпреки това");
inline constexpr const char* kCancelAnyway = QT_TRANSLATE_NOOP("Messages", "Откажи");
// The open window sees another machine's mark take the place of its own.
std::string OpenedElsewhereMessage(const std::string& path, const std::string& holder);
// For the status bar: the older mark of another machine that was taken over.
std::string ElsewhereMarkTakenNote(const std::string& holder);
// Something other than a mark stands at markPath: the question whether to open (or save) the
// document all the same, Yes and No with No the default.
std::string CannotTellInUseQuestion(const std::string& path, const std::string& markPath,
                                    bool opening);
std::string CannotOpenMessage(const std::string& path, const std::string& reason);
std::string DamagedFileMessage(const std::string& path, const std::string& reason);
std::string CannotSaveMessage(const std::string& path, const std::string& reason);
std::string CannotWriteBackupMessage(const std::string& backupPath, const std::string& reason);
// One line for the status bar: "Резервното копие не е записано: " and the cause, then the file.
std::string BackupNotCreatedNote(const std::string& backupPath, const std::string& reason);

}  // namespace taliro
