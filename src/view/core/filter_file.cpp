/*
 * Turns a stored filter into bytes and back, and moves those bytes to and from disk. Writing goes
 * through SerializeFilter to WriteFileSafely; reading goes from ReadWholeFile to ParseFilter.
 * Every refusal on the way in is built by Failed, so a caller gets either ok with a filled filter
 * or an error text beside a default one. The two directions share no layout table, so the order of
 * the calls in SerializeFilter and in ParseFilter must change together.
 */
#include "view/core/filter_file.h"

#include "model/translate.h"
#include "storage/file_kinds.h"
#include "storage/file_primitives.h"
#include "storage/safe_file.h"

namespace taliro {

namespace {

constexpr std::string_view kMagic = "TaliroFilter";
constexpr int32_t kVersion = 1;

FilterReadResult Failed(const std::string& path, const std::string& reason) {
  FilterReadResult r;
  r.error = Tr("FilterFile", "Филтърът не може да бъде зареден от \"") + path + "\": " + reason;
  return r;
}

}  // namespace

std::string SerializeFilter(const StoredFilter& filter) {
  const FilterState& s = filter.state;
  ByteWriter w;
  w.String(kMagic);
  w.Int32(kVersion);
  // The count is written ahead of the period, while the ids follow only after the type choice; the
  // reader has to carry it until then.
  w.Int32(static_cast<int32_t>(s.chosenCategories.size()));
  w.Date(s.dateFrom);
  w.Date(s.dateTo);
  w.Int32(s.typeChoice);
  for (const int32_t id : s.chosenCategories) w.Int32(id);
  w.Int32(filter.includeSubcategories);
  w.String(s.currencyChoice);
  w.Int32(s.paidChoice);
  return w.Take();
}

FilterReadResult ParseFilter(std::string_view bytes, const std::string& path) {
  ByteReader in(bytes);
  std::string magic;
  int32_t version = 0;
  if (!in.String(magic) || magic != kMagic || !in.Int32(version))
    return Failed(path, Tr("FilterFile", "това не е файл с филтър на Taliro."));
  if (version != kVersion) return Failed(path, Tr("FilterFile", "файлът е от непозната версия."));
  StoredFilter f;
  FilterState& s = f.state;
  int32_t count = 0;
  const char* cut = TrC("FilterFile", "файлът свършва преждевременно.");
  if (!in.Int32(count) || !in.Date(s.dateFrom) || !in.Date(s.dateTo) || !in.Int32(s.typeChoice))
    return Failed(path, cut);
  // Tested before the resize, so that a damaged count cannot ask for gigabytes. An id takes 4
  // bytes: with 40 bytes left, 11 ids are refused here.
  if (count < 0 || static_cast<size_t>(count) > in.Left() / 4) return Failed(path, cut);
  s.chosenCategories.resize(static_cast<size_t>(count));
  for (int32_t& id : s.chosenCategories)
    if (!in.Int32(id)) return Failed(path, cut);
  if (!in.Int32(f.includeSubcategories) || !in.String(s.currencyChoice) || !in.Int32(s.paidChoice))
    return Failed(path, cut);
  // includeSubcategories gets no such test: RunListRequest counts any value but 1 as off.
  if (s.typeChoice < 0 || s.typeChoice > 2 || s.paidChoice < 0 || s.paidChoice > 2)
    return Failed(path, Tr("FilterFile", "файлът е повреден."));
  FilterReadResult r;
  r.ok = true;
  r.filter = std::move(f);
  return r;
}

FilterReadResult ReadFilterFile(const std::string& path, PipeUse pipes) {
  // A filter file is small: refuse anything that could not be one before reading it all.
  constexpr size_t kLimit = 16 * 1024 * 1024;
  const WholeFileRead read = ReadWholeFile(path, kLimit, pipes);
  switch (read.status) {
    case SmallFileRead::Status::Ok: break;
    case SmallFileRead::Status::TooLarge:
      return Failed(path, Tr("FilterFile", "това не е файл с филтър на Taliro."));
    case SmallFileRead::Status::CannotOpen:
      return Failed(path, Tr("FilterFile", "файлът не може да бъде отворен: ") + read.reason + ".");
  }
  return ParseFilter(read.bytes, path);
}

bool WriteFilterFile(const std::string& path, const StoredFilter& filter, std::string& error) {
  return WriteFileSafely(path, SerializeFilter(filter), error);
}

}  // namespace taliro
