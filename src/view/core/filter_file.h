#pragma once
// Filter files (.tfl): the main view's filter stored to be loaded again later, also into
// another document.
//
// Layout: the length-prefixed text "TaliroFilter", int32 version (1), int32 N, the period
// (two 12-byte dates) and int32 type choice; then N int32 category ids in the order of the
// chosen list, int32 include-subcategories (0 or 1), the currency text, int32 paid choice.
// Integers are little-endian, texts Windows-1251 with the document file's length prefix.

#include <cstdint>
#include <string>
#include <string_view>
#include "model/translate.h"
#include "storage/file_kinds.h"

#include "view/core/filter.h"

namespace taliro {

inline constexpr const char* kFilterFileFilter =
    QT_TRANSLATE_NOOP("FileFilters", "Филтри на Taliro (*.tfl)|*.tfl|Всички файлове (*.*)|*.*||");

struct StoredFilter {
  FilterState state;
  int32_t includeSubcategories = 0;
};

std::string SerializeFilter(const StoredFilter& filter);

struct FilterReadResult {
  bool ok = false;
  std::string error;  // UTF-8, names the file and the reason
  StoredFilter filter;
};
// Nothing is taken from a file that is not a whole filter file.
FilterReadResult ParseFilter(std::string_view bytes, const std::string& path);
// A pipe is read only with PipeUse::Read (the file named on taliro-cli's command line).
FilterReadResult ReadFilterFile(const std::string& path, PipeUse pipes = PipeUse::Refuse);
// Safely: a failed write leaves the old file whole. error is UTF-8 for the user.
bool WriteFilterFile(const std::string& path, const StoredFilter& filter, std::string& error);

}  // namespace taliro
