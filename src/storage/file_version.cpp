#include "storage/file_version.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "storage/file_kinds.h"
#include "storage/system_errors.h"

namespace taliro {
namespace {

void TakeStat(const struct stat& st, FileVersion& version) {
  version.device = static_cast<uint64_t>(st.st_dev);
  version.inode = static_cast<uint64_t>(st.st_ino);
  version.size = static_cast<uint64_t>(st.st_size);
  version.changedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

uint64_t BytesHash(std::string_view bytes) {
  // Compared only within one run of the program, against bytes no adversary picks: the
  // library's hash, several times faster than a byte-wise one on a large register.
  return static_cast<uint64_t>(std::hash<std::string_view>{}(bytes));
}

bool VersionOfFile(const std::string& path, std::string_view bytes, FileVersion& version) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  TakeStat(st, version);
  version.hash = BytesHash(bytes);
  return true;
}

DiskState CheckFileVersion(const std::string& path, const FileVersion& known, uint64_t limit) {
  DiskState state;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      state.kind = DiskState::Kind::Vanished;
    } else {
      state.kind = DiskState::Kind::Unreadable;
      state.reason = SystemErrorReason(errno, FileAction::Open);
    }
    return state;
  }
  TakeStat(st, state.version);
  state.version.hash = known.hash;
  if (state.version == known) return state;
  WholeFileRead read = ReadWholeFile(path, limit, PipeUse::Refuse);
  if (read.status != WholeFileRead::Status::Ok) {
    state.kind = DiskState::Kind::Unreadable;
    state.reason = read.reason;
    return state;
  }
  // The bytes are at least as new as the stat taken before them: a change in between is
  // seen at the next check, never missed.
  state.version.hash = BytesHash(read.bytes);
  if (state.version.hash != known.hash) {
    state.kind = DiskState::Kind::Changed;
    state.bytes = std::move(read.bytes);
  }
  return state;
}

}  // namespace taliro
