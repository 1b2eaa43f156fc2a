#pragma once
// The settings file's text: an INI file in the form the desktop program has always written
// (Qt's QSettings in its INI format), so that what a user's earlier runs kept reads back and
// what is written now reads in an earlier version too. No Qt.
//
// Sections and keys are escaped as Qt escapes them (%XX below U+0100, %UXXXX above, "/" as
// "\"); a value is quoted when it must be and its control characters are backslash escapes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taliro {

// The values of one file, in the order they stand in it. An entry keeps the text it had in the
// file until it is set again, so a value this program does not understand is written back as it
// was.
class IniText {
 public:
  static IniText Parse(std::string_view bytes);
  std::string Serialized() const;

  // The value as text (UTF-8); nothing when the key is missing or holds no value.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  void Remove(std::string_view section, std::string_view key);

  // The keys of one section, in file order.
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  struct Entry {
    std::string key;  // UTF-8, unescaped
    std::string raw;  // the value as the file writes it
  };
  struct Section {
    std::string name;  // UTF-8, unescaped
    std::vector<Entry> entries;
  };
  Section* Find(std::string_view section);
  const Section* Find(std::string_view section) const;

  std::vector<Section> sections_;
};

std::string EscapedIniKey(std::string_view key);
std::string UnescapedIniKey(std::string_view key);
std::string EscapedIniValue(std::string_view value);
// Nothing for a value that stands for none ("@Invalid()").
std::optional<std::string> UnescapedIniValue(std::string_view raw);

}  // namespace taliro
