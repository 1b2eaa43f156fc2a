/*
 * Turns a help topic into a page's file name, lists the contents in display order, and derives the
 * data paths from the folder the program is in. HelpDir and TipsPath both build on ProgramDataDir,
 * so a change of the data folder is made there alone. Everything here works on text and does not
 * look at the disk.
 */
#include "accessories/core/help_topics.h"

#include <filesystem>

namespace taliro {

std::optional<std::string> HelpPageForTopic(const std::string& topic) {
  const std::string file = kHelpFile;
  if (topic.rfind(file, 0) != 0) return std::nullopt;
  const std::string rest = topic.substr(file.size());
  if (rest.empty()) return kHelpIndexPage;
  const std::string prefix = "::/";
  const std::string suffix = ".htm";
  // At least one character must stand between "::/" and ".htm"; the length test comes first, so
  // the subtraction in compare cannot wrap below zero.
  if (rest.size() <= prefix.size() + suffix.size() || rest.rfind(prefix, 0) != 0 ||
      rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  // For "::/cat_elem.htm" this takes 15 - 3 - 4 = 8 characters from position 3: "cat_elem".
  const std::string name = rest.substr(prefix.size(), rest.size() - prefix.size() - suffix.size());
  // The page must be a bare file name, so that joining it to the help folder cannot lead
  // elsewhere.
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
    return std::nullopt;
  return name + ".html";
}

const std::vector<HelpContentsEntry>& HelpContents() {
  static const std::vector<HelpContentsEntry> contents = {
      {"index.html", "Съдържание"},
      {"main_window.html", "Главният прозорец и филтърът"},
      {"ops_elem.html", "Операции, плащания и курсове"},
      {"cat_elem.html", "Категории"},
      {"case_elem.html", "Валутна каса"},
      {"search.html", "Търсене и филтриране по сума"},
      {"lock.html", "Защита с парола"},
      {"printing.html", "Справка за печат и диаграма"},
      {"import.html", "Импорт и файлове с филтри"},
      {"statements.html", "Банкови извлечения"},
      {"plan_elem.html", "Планирани операции и бюджети"},
      {"backups.html", "Запис, резервни копия и автоматичен запис"},
      {"cli.html", "taliro-cli"},
      {"efective.html", "По-ефективна работа с клавиатурата"},
      {"extras.html", "Съвет на деня, калкулатор и нови версии"},
  };
  return contents;
}

std::string ProgramDataDir(const std::string& programDir) {
  // parent_path drops the last component: "/opt/x/bin" gives "/opt/x/share/taliro". With a slash
  // at the end it would drop only the slash.
  return (std::filesystem::path(programDir).parent_path() / "share" / "taliro").string();
}

std::string HelpDir(const std::string& programDir) {
  return (std::filesystem::path(ProgramDataDir(programDir)) / "help").string();
}

std::string TipsPath(const std::string& programDir) {
  return (std::filesystem::path(ProgramDataDir(programDir)) / "tips.txt").string();
}

}  // namespace taliro
