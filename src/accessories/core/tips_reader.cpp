#include "accessories/core/tips_reader.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>

#include "model/cp1251.h"
#include "storage/file_kinds.h"

namespace taliro {

std::string TipsFileStamp(const std::string& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return "";
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  // Only the user-interface thread reads the stamp, so the C library's shared buffers do.
  const std::tm* local = std::localtime(&seconds);
  const char* text = local ? std::asctime(local) : nullptr;
  if (!text) return "";
  std::string stamp = text;
  while (!stamp.empty() && std::isspace(static_cast<unsigned char>(stamp.back()))) stamp.pop_back();
  return stamp;
}

TipOfTheDay::TipOfTheDay(Settings& settings, const std::string& path) : settings_(settings) {
  startUp_ = kTipStartUp.Read(settings_.Store()) == 0;
  long pos = kTipFilePos.Read(settings_.Store());
  // The program finds the tips file by itself, so only an ordinary file is read; its lines are
  // then taken from memory.
  WholeFileRead read = ReadWholeFile(path, kTipsFileLimit, PipeUse::Refuse);
  if (read.status == WholeFileRead::Status::Ok) {
    bytes_ = std::move(read.bytes);
    // An empty file is one without tips; fmemopen takes no empty buffer.
    if (bytes_.empty()) bytes_ = "\n";
    file_ = ::fmemopen(bytes_.data(), bytes_.size(), "r");
  }
  if (!file_) {
    tip_ = Cp(Translated("TipsReader", kTipsFileMissing));
    return;
  }
  const std::string stamp = TipsFileStamp(path);
  if (stamp != kTipTimeStamp.Read(settings_.Store())) {
    pos = 0;
    kTipTimeStamp.Write(settings_.Store(), stamp);
  }
  // Past the end is at the end, as in a file on disk: the next tip is then the first.
  if (pos > static_cast<long>(bytes_.size())) pos = static_cast<long>(bytes_.size());
  if (pos < 0 || std::fseek(file_, pos, SEEK_SET) != 0) {
    message_ =
        Message{Translated("TipsReader", kTipsFileUnreadable), "", MsgButtons::Ok, MsgIcon::None};
    return;
  }
  Next();
}

TipOfTheDay::~TipOfTheDay() {
  if (!file_) return;
  const long pos = std::ftell(file_);
  if (pos >= 0 && pos <= INT32_MAX) kTipFilePos.Write(settings_.Store(), static_cast<int>(pos));
  std::fclose(file_);
}

std::optional<Message> TipOfTheDay::TakeMessage() {
  std::optional<Message> m = std::move(message_);
  message_.reset();
  return m;
}

bool TipOfTheDay::ReadTip() {
  char line[1000];
  while (std::fgets(line, sizeof line, file_)) {
    const char first = line[0];
    // A line ending in CR LF reads like one ending in LF.
    if (first == ' ' || first == '\t' || first == '\n' || first == ';' || first == '\r') continue;
    std::string tip = line;
    if (const size_t cr = tip.find('\r'); cr != std::string::npos) tip.erase(cr, 1);
    tip_ = std::move(tip);
    return true;
  }
  return false;
}

void TipOfTheDay::Next() {
  if (!file_) return;
  if (ReadTip()) return;
  // At the end: once more from the start. A file without a single tip ends here.
  std::clearerr(file_);
  if (std::fseek(file_, 0, SEEK_SET) != 0) {
    message_ =
        Message{Translated("TipsReader", kTipsFileUnreadable), "", MsgButtons::Ok, MsgIcon::None};
    return;
  }
  if (!ReadTip()) tip_ = Cp(Translated("TipsReader", kTipsFileWithoutTips));
}

void TipOfTheDay::Close(bool showAtStartUp) {
  startUp_ = showAtStartUp;
  kTipStartUp.Write(settings_.Store(), showAtStartUp ? 0 : 1);
}

}  // namespace taliro
