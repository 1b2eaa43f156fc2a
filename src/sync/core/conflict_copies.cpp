/*
 * Tells from a file's name alone whether a sync program made it as a conflict copy of a document,
 * lists such copies in the document's folder, and remembers those not to be asked about again. The
 * name is cut around the document's stem and extension, and what lies between goes to one matcher
 * per program, built from small readers that take their part off the front of a string_view. The
 * remembered paths live in one text setting, which is split on every read and joined again on
 * every write.
 */
#include "sync/core/conflict_copies.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace taliro {
namespace {

// Reads exactly count digits at text's front into value; the text moves past them.
bool Digits(std::string_view& text, size_t count, int& value) {
  // On failure the text stays where it was, though value may already hold part of the number. With
  // count 4, "2024-05" gives 2024 and leaves "-05".
  if (text.size() < count) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(count);
  return true;
}

bool Literal(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

// Empty lines are skipped, so an empty setting gives an empty list.
std::vector<std::string> UnaskedCopies(const SettingsStore& store) {
  std::vector<std::string> paths;
  const std::string text = kUnaskedConflictCopiesSetting.Read(store);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) paths.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return paths;
}

// The month's length is not looked at: day 31 passes in every month.
bool IsDay(int year, int month, int day) {
  return year >= 1970 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Digits yields no negative numbers, so only the upper ends are tested. Second 60 allows for a
// leap second.
bool IsTime(int hour, int minute, int second) { return hour <= 23 && minute <= 59 && second <= 60; }

// "YYYY-MM-DD".
bool DashedDay(std::string_view& text) {
  int y = 0, m = 0, d = 0;
  return Digits(text, 4, y) && Literal(text, "-") && Digits(text, 2, m) && Literal(text, "-") &&
         Digits(text, 2, d) && IsDay(y, m, d);
}

// ".sync-conflict-YYYYMMDD-HHMMSS-XXXXXXX": the last part is the start of the device's id.
bool SyncthingMiddle(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!Literal(text, ".sync-conflict-") || !Digits(text, 4, y) || !Digits(text, 2, mo) ||
      !Digits(text, 2, d) || !Literal(text, "-") || !Digits(text, 2, h) || !Digits(text, 2, mi) ||
      !Digits(text, 2, s) || !Literal(text, "-"))
    return false;
  if (!IsDay(y, mo, d) || !IsTime(h, mi, s) || text.size() != 7) return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// " (conflicted copy YYYY-MM-DD HHMMSS)".
bool NextcloudMiddle(std::string_view text) {
  int h = 0, mi = 0, s = 0;
  return Literal(text, " (conflicted copy ") && DashedDay(text) && Literal(text, " ") &&
         Digits(text, 2, h) && Digits(text, 2, mi) && Digits(text, 2, s) && IsTime(h, mi, s) &&
         text == ")";
}

// " (… conflicted copy YYYY-MM-DD)", the "…" naming the machine (and maybe its user).
bool DropboxMiddle(std::string_view text) {
  constexpr std::string_view kCopy = " conflicted copy ";
  if (!Literal(text, " (") || !text.ends_with(")")) return false;
  // The last occurrence counts, since the machine's name before it may contain the same words.
  const size_t at = text.rfind(kCopy);
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view day = text.substr(at + kCopy.size());
  return DashedDay(day) && day == ")";
}

}  // namespace

const char* SyncProgramName(SyncProgram program) {
  switch (program) {
    case SyncProgram::Syncthing: return "Syncthing";
    case SyncProgram::Nextcloud: return "Nextcloud";
    case SyncProgram::Dropbox: return "Dropbox";
  }
  return "";
}

std::optional<SyncProgram> ConflictCopyOf(std::string_view documentName,
                                          std::string_view fileName) {
  // The programs put their words between the name and its extension.
  const size_t dot = documentName.rfind('.');
  // A dot in first place starts a hidden file's name, not an extension: ".tlr" is all stem.
  const bool hasExtension = dot != std::string_view::npos && dot > 0;
  const std::string_view stem = hasExtension ? documentName.substr(0, dot) : documentName;
  const std::string_view extension = hasExtension ? documentName.substr(dot) : std::string_view();
  // A name longer than the document's has room for stem and extension without overlap, so the
  // subtraction below cannot wrap. "home.tlr" against "home (conflicted copy 2024-05-01
  // 101500).tlr" leaves " (conflicted copy 2024-05-01 101500)".
  if (stem.empty() || fileName.size() <= documentName.size() || !fileName.starts_with(stem) ||
      !fileName.ends_with(extension))
    return std::nullopt;
  const std::string_view middle =
      fileName.substr(stem.size(), fileName.size() - stem.size() - extension.size());
  if (SyncthingMiddle(middle)) return SyncProgram::Syncthing;
  if (NextcloudMiddle(middle)) return SyncProgram::Nextcloud;
  if (DropboxMiddle(middle)) return SyncProgram::Dropbox;
  return std::nullopt;
}

bool IsUnaskedConflictCopy(const SettingsStore& store, const std::string& copyPath) {
  const std::vector<std::string> paths = UnaskedCopies(store);
  return std::find(paths.begin(), paths.end(), copyPath) != paths.end();
}

void RememberUnaskedConflictCopy(SettingsStore& store, const std::string& copyPath) {
  // A path with a line break in it could not be told apart from two.
  if (copyPath.empty() || copyPath.find('\n') != std::string::npos) return;
  std::vector<std::string> paths = UnaskedCopies(store);
  // Taken out before it is put at the end, so a path remembered twice stands once, as the latest.
  std::erase(paths, copyPath);
  paths.push_back(copyPath);
  // With 50 kept, a list of 51 gives drop 1, and the first, oldest path is not written back.
  const size_t drop =
      paths.size() > kUnaskedConflictCopiesKept ? paths.size() - kUnaskedConflictCopiesKept : 0;
  std::string text;
  for (size_t i = drop; i < paths.size(); ++i) {
    if (!text.empty()) text += '\n';
    text += paths[i];
  }
  kUnaskedConflictCopiesSetting.Write(store, text);
}

std::vector<ConflictCopy> FindConflictCopies(const std::string& documentPath) {
  namespace fs = std::filesystem;
  std::vector<ConflictCopy> copies;
  const fs::path document(documentPath);
  const std::string name = document.filename().string();
  std::error_code ec;
  // A bare file name has no parent path, so the current folder is searched. Errors land in ec and
  // end the loop instead of throwing.
  fs::directory_iterator it(document.has_parent_path() ? document.parent_path() : fs::path("."),
                            ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const std::optional<SyncProgram> program = ConflictCopyOf(name, entry);
    if (!program) continue;
    // A link or anything but an ordinary file is no copy we read.
    std::error_code statError;
    // is_regular_file follows links, so a link to an ordinary file has to be turned away by the
    // second test.
    if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
    copies.push_back({it->path().string(), *program});
  }
  // A folder is read in no particular order; sorting gives the same list each time.
  std::sort(copies.begin(), copies.end(),
            [](const ConflictCopy& a, const ConflictCopy& b) { return a.path < b.path; });
  return copies;
}

}  // namespace taliro
