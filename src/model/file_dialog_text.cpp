/*
 * Rewrites a file filter separated by bars into the form Qt's dialogs take, and completes typed
 * file names. SplitBars cuts the filter into alternating names and pattern lists, and
 * ToQtFileFilter joins each pair into one entry.
 */
#include "model/file_dialog_text.h"

#include <vector>

namespace taliro {
namespace {

std::vector<std::string_view> SplitBars(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs up to and including the size, so a bar at the very end still yields an empty last part.
  while (start <= text.size()) {
    const size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return parts;
}

std::string QtPatterns(std::string_view patterns) {
  std::string out;
  size_t start = 0;
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view one = patterns.substr(start, end - start);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (!one.empty()) {
      if (!out.empty()) out += ' ';
      out += one;
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

std::string ToQtFileFilter(std::string_view barFilter) {
  const std::vector<std::string_view> parts = SplitBars(barFilter);
  std::string out;
  // Needs a full pair: a last name without patterns is left out.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string_view name = parts[i];
    if (name.empty()) break;  // the "||" that ends the list
    const std::string patterns = QtPatterns(parts[i + 1]);
    const std::string group = "(" + patterns + ")";
    std::string entry(name);
    // The dialog filters by the last "(...)" of the entry, not by the pattern field.
    const size_t open = entry.rfind('(');
    if (!entry.empty() && entry.back() == ')' && open != std::string::npos) {
      // The name "Text (*.txt)" with the patterns "*.txt;*.csv" becomes "Text (*.txt *.csv)".
      if (entry.compare(open, std::string::npos, group) != 0)
        entry.replace(open, entry.npos, group);
    } else {
      entry += " " + group;
    }
    if (!out.empty()) out += ";;";
    out += entry;
  }
  return out;
}

std::string AppendDefaultExtension(const std::string& path, std::string_view ext) {
  if (ext.empty() || path.empty()) return path;
  const size_t slash = path.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // Only dots after the last slash count, so "/a.b/list" with "txt" gives "/a.b/list.txt". A name
  // that begins or ends with a dot is left as it is.
  if (nameStart == path.size() || path.find('.', nameStart) != std::string::npos) return path;
  return path + "." + std::string(ext);
}

}  // namespace taliro
