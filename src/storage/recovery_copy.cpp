/*
 * Names, builds, checks and disposes of the files that hold a document's unsaved changes. One
 * ordered list of candidate paths, beside the document first and then in the data folder, serves
 * both the search for existing copies and the choice of a free name, so the two agree on where
 * copies live. Building a copy puts a text header with the size and hash in front of the
 * document's bytes. Parsing goes the other way: header fields, then size, then hash, and only then
 * the document reader. No state is kept between calls beyond the files themselves.
 */
#include "storage/recovery_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "model/text_forms.h"
#include "model/translate.h"
#include "storage/file_format.h"
#include "storage/file_kinds.h"
#include "storage/sibling_names.h"
#include "storage/system_errors.h"

namespace taliro {
namespace {

constexpr std::string_view kMagic = "taliro-recovered 1\n";
constexpr char kSuffix[] = ".recovered";
constexpr char kUntitledName[] = "untitled.tlr";
// ".", the suffix, "-N" and ".damaged-N" after a damaged copy is set aside.
constexpr size_t kExtra = 1 + sizeof kSuffix - 1 + 2 + 10;
// A header is a few short lines; the document after it may be as large as a document.
constexpr size_t kMaxHeader = 4096;

// Given a null buffer, realpath allocates the result, hence the free. An empty string means that
// the path did not resolve, for example because no such file exists.
std::string RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// Number 1 adds nothing, so the first copy has the plain name; 2 adds "-2".
std::string Numbered(std::string path, int number) {
  if (number > 1) path += "-" + std::to_string(number);
  return path;
}

// lstat does not follow links, so a link whose target is gone still counts as a taken name.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// The whole text must be digits of the base: "12x", "-1", an empty text and a value past 64 bits
// all give nullopt.
std::optional<uint64_t> ReadUnsigned(std::string_view text, int base) {
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

RecoveryCopy Damaged(std::string error) {
  RecoveryCopy copy;
  copy.status = RecoveryCopy::Status::Damaged;
  copy.error = std::move(error);
  return copy;
}

}  // namespace

uint64_t ContentHash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    // Without the cast a byte such as 0xD0 would be sign-extended where char is signed, and the
    // hash would differ between platforms. The product below wraps modulo 2^64, as the algorithm
    // expects.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string RecoveryPathFor(const std::string& documentPath, int number) {
  // Links are resolved first, so a document opened directly and through a link has the same
  // copies. A path that does not resolve is used as given.
  std::string real = RealPath(documentPath);
  if (real.empty()) real = documentPath;
  return Numbered(std::string(FolderPart(real)) + "." +
                      FileNameKey(FileNamePart(real), kMaxFileNameBytes - kExtra) + kSuffix,
                  number);
}

std::string UserDataFolder() {
  // A variable set to an empty string counts as unset. With neither variable the result is empty,
  // and CandidatePaths then lists no names in a data folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/taliro";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/taliro";
  return {};
}

std::string UntitledRecoveryPath(const std::string& folder, int number) {
  return Numbered(folder + "/" + kUntitledName + kSuffix, number);
}

std::string RecoveryPathInDataFolder(const std::string& documentPath, const std::string& dataFolder,
                                     int number) {
  std::string real = RealPath(documentPath);
  if (real.empty()) real = documentPath;
  char hash[9];
  // The low 32 bits print as exactly eight digits, which with the terminator fill the nine chars.
  // The 9 taken off the name's length below is for "-" and those eight digits.
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(ContentHash(real) & 0xffffffffu));
  return Numbered(dataFolder + "/" +
                      FileNameKey(FileNamePart(real), kMaxFileNameBytes - kExtra - 9) + "-" + hash +
                      kSuffix,
                  number);
}

namespace {

// The names a document's copies may have, in the order they are looked for.
std::vector<std::string> CandidatePaths(const std::string& documentPath,
                                        const std::string& dataFolder) {
  // A named document with a data folder gives 18 paths, nine beside it and then nine in the
  // folder. An untitled one gives the nine in the folder, or none without a folder.
  std::vector<std::string> paths;
  for (int number = 1; number <= kMaxRecoveryCopies; ++number) {
    if (documentPath.empty()) {
      if (!dataFolder.empty()) paths.push_back(UntitledRecoveryPath(dataFolder, number));
    } else {
      paths.push_back(RecoveryPathFor(documentPath, number));
    }
  }
  if (!documentPath.empty() && !dataFolder.empty())
    for (int number = 1; number <= kMaxRecoveryCopies; ++number)
      paths.push_back(RecoveryPathInDataFolder(documentPath, dataFolder, number));
  return paths;
}

}  // namespace

std::vector<std::string> ExistingRecoveryCopies(const std::string& documentPath,
                                                const std::string& dataFolder) {
  std::vector<std::string> found;
  for (const std::string& path : CandidatePaths(documentPath, dataFolder))
    if (Exists(path)) found.push_back(path);
  return found;
}

std::string FreeRecoveryPath(const std::string& documentPath, const std::string& dataFolder) {
  const bool besideWritable =
      documentPath.empty() ||
      ::access(std::string(FolderPart(RecoveryPathFor(documentPath))).c_str(), W_OK) == 0;
  for (const std::string& path : CandidatePaths(documentPath, dataFolder)) {
    // With a data folder given, an unwritable document folder rules out the names beside the
    // document even when they are free, so the choice starts at the data folder's number 1.
    if (!besideWritable && !documentPath.empty() && !path.starts_with(dataFolder + "/")) continue;
    if (!Exists(path)) return path;
  }
  return {};
}

std::string RecoveryCopyBytes(const RecoveryHeader& header, std::string_view documentBytes) {
  std::string bytes = RecoveryHeaderText(header, documentBytes);
  bytes.reserve(bytes.size() + documentBytes.size());
  bytes += documentBytes;
  return bytes;
}

std::string RecoveryHeaderText(const RecoveryHeader& header, std::string_view documentBytes) {
  std::string bytes(kMagic);
  bytes += "written " + FormatFixed(header.written.Value(), 9) + "\n";
  bytes += "host " + header.host + "\n";
  bytes += "base ";
  // The base's hash and size are written together or not at all, and the parser refuses one
  // without the other.
  bytes += header.baseHash ? Hex(*header.baseHash) + " " + std::to_string(header.baseSize) : "-";
  bytes += "\nsize " + std::to_string(documentBytes.size()) + "\n";
  // The first newline ends the sum line and the second makes the empty line by which
  // ParseRecoveryCopy finds the end of the header.
  bytes += "sum " + Hex(ContentHash(documentBytes)) + "\n\n";
  return bytes;
}

RecoveryCopy ParseRecoveryCopy(std::string_view bytes) {
  const std::string notOurs = Tr("RecoveryCopy", "не е копие за възстановяване на Taliro");
  if (!bytes.starts_with(kMagic)) return Damaged(notOurs);
  // The search stops at kMaxHeader, so a large file without an empty line near its start is
  // refused without being scanned through.
  const size_t end = bytes.substr(0, kMaxHeader).find("\n\n");
  if (end == std::string_view::npos) return Damaged(notOurs);
  RecoveryCopy copy;
  std::optional<uint64_t> size, sum;
  bool written = false;
  // The + 1 keeps the last line's newline, so the find below succeeds for every line. When the
  // empty line follows the magic directly, end is 18 and the length 18 + 1 - 19 = 0: no lines are
  // read and the missing fields are caught after the loop.
  std::string_view lines = bytes.substr(kMagic.size(), end + 1 - kMagic.size());
  while (!lines.empty()) {
    const size_t eol = lines.find('\n');
    const std::string_view line = lines.substr(0, eol);
    lines.remove_prefix(eol + 1);
    const size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    // Without the test, npos + 1 would wrap to 0 and a line with no space would become its own
    // value.
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    // Unknown keys are skipped, and a repeated key takes its last value.
    if (key == "written") {
      double when = 0;
      written = ParseDecimal(std::string(value), when) && std::isfinite(when) && when > -657435.0 &&
                when < 2958466.0;
      copy.header.written = DateTime(when, DateTime::kValid);
    } else if (key == "host") {
      copy.header.host = std::string(value);
    } else if (key == "base" && value != "-") {
      const size_t gap = value.find(' ');
      copy.header.baseHash = ReadUnsigned(value.substr(0, gap), 16);
      const auto baseSize =
          gap == std::string_view::npos ? std::nullopt : ReadUnsigned(value.substr(gap + 1), 10);
      if (!copy.header.baseHash || !baseSize) return Damaged(notOurs);
      copy.header.baseSize = *baseSize;
    } else if (key == "size") {
      size = ReadUnsigned(value, 10);
    } else if (key == "sum") {
      sum = ReadUnsigned(value, 16);
    }
  }
  // These three are required; the host and the base may be absent.
  if (!written || !size || !sum) return Damaged(notOurs);
  const std::string_view document = bytes.substr(end + 2);
  // Compared before the hash, so that a copy cut short is reported with its byte counts and not as
  // a changed one.
  if (document.size() != *size)
    return Damaged(Tr("RecoveryCopy", "копието е непълно: има ") + std::to_string(document.size()) +
                   Tr("RecoveryCopy", " байта от ") + std::to_string(*size));
  if (ContentHash(document) != *sum)
    return Damaged(Tr("RecoveryCopy", "съдържанието на копието е променено след записа"));
  FixedAnswer never(false);
  // A matching hash only shows that the bytes are as written; the document reader must still
  // accept them. On failure a fresh result is returned, without the header parsed so far.
  ReadResult read = ReadDocument(document, never);
  if (read.status != ReadStatus::Ok) return Damaged(read.error.empty() ? notOurs : read.error);
  copy.status = RecoveryCopy::Status::Ok;
  copy.data = std::move(read.data);
  return copy;
}

RecoveryCopy ReadRecoveryCopy(const std::string& path) {
  if (!Exists(path)) return {};
  // The limit leaves room for the header on top of the largest document. A file that exists but
  // cannot be read is reported as Damaged with the reason, not as Missing.
  WholeFileRead read = ReadWholeFile(path, kMaxStreamBytes + kMaxHeader, PipeUse::Refuse);
  if (read.status != WholeFileRead::Status::Ok) return Damaged(read.reason);
  return ParseRecoveryCopy(read.bytes);
}

bool SetRecoveryCopyAside(const std::string& path, std::string& asidePath, std::string& error) {
  for (int number = 1; number <= kMaxRecoveryCopies; ++number) {
    const std::string aside = Numbered(path + ".damaged", number);
    // rename would silently replace an earlier damaged copy, so taken names are passed over.
    if (Exists(aside)) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      error = SystemErrorReason(errno, FileAction::Save);
      return false;
    }
    asidePath = aside;
    return true;
  }
  error = SystemErrorReason(EEXIST, FileAction::Save);
  return false;
}

bool RemoveRecoveryCopy(const std::string& path, std::string& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  error = SystemErrorReason(errno, FileAction::Save);
  return false;
}

std::string RecoveryTimeText(const DateTime& written) {
  const CivilTime civil = written.Civil();
  // Five characters and the terminator; the seconds are dropped, not rounded.
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", civil.hour, civil.minute);
  return FormatDate(written) + " " + time;
}

}  // namespace taliro
