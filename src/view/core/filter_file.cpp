#include "view/core/filter_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "storage/safe_file.h"

namespace taliro {

namespace {

constexpr std::string_view kMagic = "TaliroFilter";
constexpr int32_t kVersion = 1;

void PutInt(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void PutDate(std::string& out, const DateTime& d) {
  uint64_t bits;
  const double value = d.Value();
  std::memcpy(&bits, &value, 8);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
  PutInt(out, d.Status());
}

void PutText(std::string& out, std::string_view text) {
  // The document file's prefix forms: one byte below 255, 0xFF + uint16 below 65534, else
  // 0xFF 0xFFFF + uint32.
  const size_t n = text.size();
  if (n < 0xFF) {
    out += static_cast<char>(n);
  } else if (n < 0xFFFE) {
    out += '\xFF';
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
  } else {
    out += "\xFF\xFF\xFF";
    PutInt(out, static_cast<int32_t>(n));
  }
  out += text;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Int(int32_t& v) {
    if (bytes_.size() - pos_ < 4) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
      u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool Date(DateTime& d) {
    if (bytes_.size() - pos_ < 12) return false;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
      bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 8;
    double value;
    std::memcpy(&value, &bits, 8);
    int32_t status = 0;
    Int(status);
    d = DateTime(value, status);
    return true;
  }
  bool Text(std::string& text) {
    size_t n = 0;
    if (!Byte(n)) return false;
    if (n == 0xFF) {
      if (!Word(n) || n == 0xFFFE) return false;  // no UTF-16 texts here
      if (n == 0xFFFF) {
        int32_t wide = 0;
        if (!Int(wide) || wide < 0) return false;
        n = static_cast<size_t>(wide);
      }
    }
    if (bytes_.size() - pos_ < n) return false;
    text.assign(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  size_t Left() const { return bytes_.size() - pos_; }

 private:
  bool Byte(size_t& v) {
    if (pos_ >= bytes_.size()) return false;
    v = static_cast<unsigned char>(bytes_[pos_++]);
    return true;
  }
  bool Word(size_t& v) {
    size_t lo = 0, hi = 0;
    if (!Byte(lo) || !Byte(hi)) return false;
    v = lo | (hi << 8);
    return true;
  }
  std::string_view bytes_;
  size_t pos_ = 0;
};

FilterReadResult Failed(const std::string& path, const std::string& reason) {
  FilterReadResult r;
  r.error = "Филтърът не може да бъде зареден от \"" + path + "\": " + reason;
  return r;
}

}  // namespace

std::string SerializeFilter(const StoredFilter& filter) {
  const FilterState& s = filter.state;
  std::string out;
  PutText(out, kMagic);
  PutInt(out, kVersion);
  PutInt(out, static_cast<int32_t>(s.chosenCategories.size()));
  PutDate(out, s.dateFrom);
  PutDate(out, s.dateTo);
  PutInt(out, s.typeChoice);
  for (const int32_t id : s.chosenCategories) PutInt(out, id);
  PutInt(out, filter.includeSubcategories);
  PutText(out, s.currencyChoice);
  PutInt(out, s.paidChoice);
  return out;
}

FilterReadResult ParseFilter(std::string_view bytes, const std::string& path) {
  Reader in(bytes);
  std::string magic;
  int32_t version = 0;
  if (!in.Text(magic) || magic != kMagic || !in.Int(version))
    return Failed(path, "това не е файл с филтър на Taliro.");
  if (version != kVersion) return Failed(path, "файлът е от непозната версия.");
  StoredFilter f;
  FilterState& s = f.state;
  int32_t count = 0;
  const char* cut = "файлът свършва преждевременно.";
  if (!in.Int(count) || !in.Date(s.dateFrom) || !in.Date(s.dateTo) || !in.Int(s.typeChoice))
    return Failed(path, cut);
  if (count < 0 || static_cast<size_t>(count) > in.Left() / 4) return Failed(path, cut);
  s.chosenCategories.resize(static_cast<size_t>(count));
  for (int32_t& id : s.chosenCategories)
    if (!in.Int(id)) return Failed(path, cut);
  if (!in.Int(f.includeSubcategories) || !in.Text(s.currencyChoice) || !in.Int(s.paidChoice))
    return Failed(path, cut);
  if (s.typeChoice < 0 || s.typeChoice > 2 || s.paidChoice < 0 || s.paidChoice > 2)
    return Failed(path, "файлът е повреден.");
  FilterReadResult r;
  r.ok = true;
  r.filter = std::move(f);
  return r;
}

FilterReadResult ReadFilterFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failed(path, "файлът не може да бъде отворен.");
  // A filter file is small: refuse anything that could not be one before reading it all.
  constexpr std::streamsize kLimit = 16 * 1024 * 1024;
  std::string bytes;
  char chunk[65536];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.append(chunk, static_cast<size_t>(file.gcount()));
    if (static_cast<std::streamsize>(bytes.size()) > kLimit)
      return Failed(path, "това не е файл с филтър на Taliro.");
  }
  if (file.bad()) return Failed(path, "файлът не може да бъде прочетен.");
  return ParseFilter(bytes, path);
}

bool WriteFilterFile(const std::string& path, const StoredFilter& filter, std::string& error) {
  return WriteFileSafely(path, SerializeFilter(filter), error);
}

}  // namespace taliro
