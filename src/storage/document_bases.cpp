/*
 * Stores up to two versions of each document as files in a private folder and reads them back for
 * a merge. Keep and KeptVersions both derive the file name and the header from BaseKeyPath, so the
 * two must change together. Keep first runs the content through ComparingSink to measure it and
 * compare it with the newest version; only a different one is written, after the newest has been
 * renamed to the older place, and then the folder is trimmed to the bound. KeptVersions splits a
 * file into header, plan and document, and PlanKeptWith parses the plan bytes.
 */
#include "storage/document_bases.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "model/cp1251.h"
#include "model/translate.h"
#include "storage/file_kinds.h"
#include "storage/plan_file.h"
#include "storage/sibling_names.h"
#include "storage/system_errors.h"

namespace taliro {
namespace {

// Compared as a whole on reading: after a change here the existing files are skipped by
// KeptVersions, yet trimming still counts them, because it goes by name.
constexpr std::string_view kHeader = "taliro-base 1\n";
constexpr size_t kHashDigits = 16;

std::string Hash(std::string_view key) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : key) {
    // Without the cast a byte above 127 could be sign-extended, and the same path would get
    // another file name on another platform.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string s(kHashDigits, '0');
  // Filled from the right, lowest four bits last, so leading zeros stay and the width is fixed:
  // 0x1f becomes fourteen zeros and 1f.
  for (size_t i = kHashDigits; i-- > 0; h >>= 4) s[i] = kDigits[h & 15];
  return s;
}

// HASH.1 or HASH.2: a version this class wrote.
bool IsVersionName(std::string_view name) {
  // The length is checked first, so the index is in range. Names with anything after the digit,
  // such as temporary ones, fail here.
  if (name.size() != kHashDigits + 2 || name[kHashDigits] != '.') return false;
  if (name.back() != '1' && name.back() != '2') return false;
  return std::all_of(name.begin(), name.begin() + kHashDigits,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The key is never parsed back: the reader builds the same header and compares it whole.
std::string Header(const std::string& key) { return std::string(kHeader) + key + "\n"; }

// What follows the header: "plan N\n" and the companion's N bytes, or "plan -\n" when the
// document has none; then the document's bytes.
std::string PlanPart(const std::string& documentPath) {
  const std::string path = PlanPathFor(documentPath);
  struct stat st;
  // lstat makes a link at the companion's place count as no plan; one that is too large or cannot
  // be read counts the same way.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "plan -\n";
  WholeFileRead read = ReadWholeFile(path, kLargestPlanFile, PipeUse::Refuse);
  if (read.status != WholeFileRead::Status::Ok) return "plan -\n";
  // The length in front lets the plan hold line breaks: a companion of 12 bytes gives "plan 12", a
  // line break and those 12 bytes.
  return "plan " + std::to_string(read.bytes.size()) + "\n" + read.bytes;
}

// Returns false in every case, so that a caller can set the error and leave in one statement.
bool Refuse(const std::string& folder, const std::string& reason, std::string& error) {
  error = Tr("DocumentBases", "Основата за сливане не е запазена в „") + folder + "“: " + reason;
  return false;
}

// The folder and every missing one above it, made private; false when it is a link, not a
// folder or another user's.
bool EnsureFolder(const std::string& folder, std::string& error) {
  if (folder.empty())
    return Refuse(folder, Tr("DocumentBases", "няма папка за временни файлове на потребителя"),
                  error);
  // Starts at 1 to pass over the leading slash: for "/a/b" it makes "/a" and then "/a/b".
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    // An existing name is accepted here whatever it is; only the last folder is examined, by the
    // checks after the loop.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return Refuse(folder, SystemErrorReason(errno, FileAction::Save), error);
  }
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0)
    return Refuse(folder, SystemErrorReason(errno, FileAction::Save), error);
  if (S_ISLNK(st.st_mode))
    return Refuse(folder, Tr("DocumentBases", "това е символна връзка"), error);
  if (!S_ISDIR(st.st_mode)) return Refuse(folder, SpecialFileReason(SpecialFile::Other), error);
  if (st.st_uid != ::geteuid())
    return Refuse(folder, Tr("DocumentBases", "папката е на друг потребител"), error);
  // An existing folder that is open to others is narrowed, but only once it is known to be the
  // user's: 0755 & 077 is 055, so it becomes 0700.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
    return Refuse(folder, SystemErrorReason(errno, FileAction::Save), error);
  return true;
}

// A version file of ours at path, opened for reading without following a link; -1 otherwise.
int OpenVersion(const std::string& path, struct stat& st) {
  // O_NONBLOCK keeps the open from waiting for a writer when a pipe stands at the name. The checks
  // then use the descriptor, so they hold for the very file that is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Counts what is written and compares it with a file's bytes (none: fd -1).
class ComparingSink final : public ByteSink {
 public:
  // With no file to compare, same_ starts false and the sink only counts.
  explicit ComparingSink(int fd) : fd_(fd), same_(fd >= 0) {}
  bool Write(std::string_view bytes) override {
    size_ += bytes.size();
    // After the first difference the file is no longer read, but size_ goes on growing, because
    // the bound check needs the full size.
    while (same_ && !bytes.empty()) {
      const size_t n = std::min(bytes.size(), sizeof buffer_);
      size_t got = 0;
      // read may return fewer bytes than asked; a got below n after the loop means an early end or
      // an error, and either counts as different.
      while (got < n) {
        const ssize_t r = ::read(fd_, buffer_ + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
      }
      if (got != n || std::memcmp(buffer_, bytes.data(), n) != 0) same_ = false;
      bytes.remove_prefix(n);
    }
    // A difference is no failure: false would stop the content before its size is known.
    return true;
  }
  uint64_t Size() const { return size_; }
  // Whether the file ended where the bytes did.
  bool Same() {
    // One more byte would mean the kept file is longer. This moves the file position, so call it
    // once, after the last Write.
    char extra;
    return same_ && ::read(fd_, &extra, 1) == 0;
  }

 private:
  int fd_;
  bool same_;
  uint64_t size_ = 0;
  char buffer_[1 << 16];
};

struct Kept {
  std::string path;
  struct timespec changed;
  uint64_t size;
};

}  // namespace

std::string DefaultBasesFolder() {
  std::string cache;
  // A relative or empty value is passed over. When HOME does not serve either, the empty result
  // makes Keep refuse and KeptVersions return nothing.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    cache = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    cache = std::string(home) + "/.cache";
  else
    return {};
  return cache + "/taliro/bases";
}

std::string BaseKeyPath(const std::string& documentPath) {
  // Resolving links gives a document one key whether it is reached directly or through a link.
  // This works only while it exists, and the returned buffer must be freed.
  if (char* real = ::realpath(documentPath.c_str(), nullptr)) {
    std::string key = real;
    std::free(real);
    return key;
  }
  if (!documentPath.empty() && documentPath[0] == '/') return documentPath;
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return documentPath;
  // Only joined, not normalised: "./a" in "/home" gives "/home/./a".
  return std::string(here) + "/" + documentPath;
}

std::optional<Plan> PlanKeptWith(const KeptVersion& version, const std::string& documentPath) {
  if (!version.hadPlan) return Plan();
  const std::string name(FileNamePart(documentPath));
  PlanReadResult read = ParsePlanText(version.plan, Utf8ToCp1251(name).value_or(name));
  // A plan that names another document is still accepted; any other failure gives nullopt, which
  // differs from the empty plan above.
  if (read.status != PlanReadResult::Status::Ok &&
      read.status != PlanReadResult::Status::OtherDocument)
    return std::nullopt;
  return std::move(read.plan);
}

DocumentBases::DocumentBases(std::string folder, uint64_t bound)
    : folder_(std::move(folder)), bound_(bound) {}

bool DocumentBases::Keep(const std::string& documentPath, std::string_view bytes,
                         std::string& error) {
  return Keep(documentPath, FileContent([bytes](ByteSink& sink) { return sink.Write(bytes); }),
              error);
}

bool DocumentBases::Keep(const std::string& documentPath, const FileContent& content,
                         std::string& error) {
  error.clear();
  if (!EnsureFolder(folder_, error)) return false;
  const std::string key = BaseKeyPath(documentPath);
  // Built once and used in both passes, so the plan compared is the plan written even if the
  // companion changes in between.
  const std::string header = Header(key) + PlanPart(documentPath);
  const std::string stem = folder_ + "/" + Hash(key);
  const std::string newest = stem + ".1";
  const std::string older = stem + ".2";
  const FileContent whole = [&](ByteSink& sink) { return sink.Write(header) && content(sink); };

  const auto tooLarge = [&] {
    return Refuse(folder_, Tr("DocumentBases", "документът е по-голям от мястото за основи"),
                  error);
  };
  struct stat st;
  const bool exists = ::lstat(newest.c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode))
    ::unlink(newest.c_str());  // never followed: a link has no business among our files
  const int fd = exists && !S_ISLNK(st.st_mode) ? OpenVersion(newest, st) : -1;
  // Something that is not the user's readable ordinary file is left in place, and the version is
  // refused rather than written over it.
  if (exists && !S_ISLNK(st.st_mode) && fd < 0)
    return Refuse(folder_, Tr("DocumentBases", "на мястото на основата има чужд файл"), error);
  // One pass tells the size (a version past the bound is refused before anything goes) and
  // whether it is the newest kept one again.
  ComparingSink measure(fd);
  bool made = false;
  // The content is the caller's code and may throw; caught here, fd still gets closed and the
  // caller gets an error.
  try {
    made = whole(measure);
  } catch (...) {
    made = false;
  }
  const bool same = made && measure.Same();
  if (fd >= 0) ::close(fd);
  if (!made)
    return Refuse(folder_, Tr("DocumentBases", "съдържанието не може да бъде направено"), error);
  // The new time makes this version count as recently used when trimming goes by age.
  if (same) {
    ::utimensat(AT_FDCWD, newest.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
    return true;
  }
  // Checked before the rename, so a refusal leaves both kept versions as they were. The size
  // includes the header and the plan.
  if (measure.Size() > bound_) return tooLarge();
  // fd is closed by now, but its value still tells that a newest version existed. Should the write
  // below fail, that version remains readable under the older name.
  if (fd >= 0 && ::rename(newest.c_str(), older.c_str()) != 0)
    return Refuse(folder_, SystemErrorReason(errno, FileAction::Save), error);
  WriteFailure failure = WriteFailure::None;
  std::string reason;
  if (!WriteBackupSafely(newest, whole, reason, failure)) {
    error = Tr("DocumentBases", "Основата за сливане не е запазена: ") + reason;
    return false;
  }
  ::chmod(newest.c_str(), 0600);

  // The bound: the oldest versions go first, the one just written last of all.
  std::vector<Kept> kept;
  // Counts the versions of every document in the folder, not just this one's.
  uint64_t total = 0;
  if (DIR* dir = ::opendir(folder_.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (!IsVersionName(entry->d_name)) continue;
      const std::string path = folder_ + "/" + entry->d_name;
      struct stat v;
      if (::lstat(path.c_str(), &v) != 0 || !S_ISREG(v.st_mode) || v.st_uid != ::geteuid())
        continue;
      kept.push_back({path, v.st_mtim, static_cast<uint64_t>(v.st_size)});
      total += static_cast<uint64_t>(v.st_size);
    }
    ::closedir(dir);
  }
  // false sorts before true, so the file just written comes last; the others go by time, with the
  // path settling equal times.
  std::sort(kept.begin(), kept.end(), [&](const Kept& a, const Kept& b) {
    const bool aNew = a.path == newest;
    const bool bNew = b.path == newest;
    return std::tie(aNew, a.changed.tv_sec, a.changed.tv_nsec, a.path) <
           std::tie(bNew, b.changed.tv_sec, b.changed.tv_nsec, b.path);
  });
  for (const Kept& k : kept) {
    if (total <= bound_) break;
    if (k.path == newest) break;  // past the bound only by files of other names' making
    // A file that cannot be removed stays in the total, so the next one is tried. With a bound of
    // 256 and files of 100, 100 and 90, the total of 290 drops to 190 after one removal.
    if (::unlink(k.path.c_str()) == 0) total -= k.size;
  }
  return true;
}

std::vector<std::string> DocumentBases::Versions(const std::string& documentPath) const {
  std::vector<std::string> documents;
  for (KeptVersion& v : KeptVersions(documentPath)) documents.push_back(std::move(v.document));
  return documents;
}

std::vector<KeptVersion> DocumentBases::KeptVersions(const std::string& documentPath) const {
  std::vector<KeptVersion> versions;
  if (folder_.empty()) return versions;
  const std::string key = BaseKeyPath(documentPath);
  const std::string header = Header(key);
  const std::string stem = folder_ + "/" + Hash(key);
  // This order gives newest first; a version that is missing or does not parse is skipped and the
  // other is still returned.
  for (const char* suffix : {".1", ".2"}) {
    struct stat st;
    const int fd = OpenVersion(stem + suffix, st);
    if (fd < 0) continue;
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    std::string bytes;
    // Checked before memory is taken. A file outside these sizes leaves bytes empty and fails the
    // header comparison below, as do a failed allocation and a short read.
    if (size >= header.size() && size <= bound_) {
      try {
        bytes.resize(size);
      } catch (const std::bad_alloc&) {
        bytes.clear();
      }
      size_t got = 0;
      while (got < bytes.size()) {
        const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
      }
      if (got != bytes.size()) bytes.clear();
    }
    ::close(fd);
    // Another document's version (the hash is not the key) is not this one's.
    if (bytes.size() < header.size() || bytes.compare(0, header.size(), header) != 0) continue;
    KeptVersion version;
    size_t at = header.size();
    const size_t end = bytes.find('\n', at);
    if (end == std::string::npos || bytes.compare(at, 5, "plan ") != 0) continue;
    // "plan " holds no line break, so end is at least at + 5 and the subtraction cannot wrap.
    const std::string length = bytes.substr(at + 5, end - at - 5);
    at = end + 1;
    if (length != "-") {
      // Twelve digits at most always fit in 64 bits, so stoull cannot throw.
      if (length.empty() || length.size() > 12 ||
          length.find_first_not_of("0123456789") != std::string::npos)
        continue;
      const uint64_t n = std::stoull(length);
      // Written as a subtraction because at never exceeds the size here. A length of 0 is valid
      // and means an empty companion, not a missing one.
      if (n > bytes.size() - at) continue;
      version.hadPlan = true;
      version.plan = bytes.substr(at, n);
      at += n;
    }
    bytes.erase(0, at);
    version.document = std::move(bytes);
    versions.push_back(std::move(version));
  }
  return versions;
}

}  // namespace taliro
