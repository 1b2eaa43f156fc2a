#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>

#include "cli/cli.h"
#include "storage/command_opening.h"
#include "storage/memory_settings.h"
#include "storage/system_errors.h"

namespace {

// A standard stream the caller closed must not be taken by the next file we open: a
// document's bytes would go to it. /dev/null opened the other way round keeps the place and
// makes every use of it fail as on a closed stream.
void KeepStandardStreamsInPlace() {
  for (const int fd : {0, 1, 2}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

// Standard output written straight to its descriptor, keeping the reason of the first failed
// write: the streams of the library forget it.
class OutputBuffer final : public std::streambuf {
 public:
  OutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
  ~OutputBuffer() override { Flush(); }
  // 0 while every write went through.
  int Error() const { return error_; }
  bool Flush() {
    const char* p = pbase();
    while (p < pptr() && error_ == 0) {
      const ssize_t n = ::write(1, p, static_cast<size_t>(pptr() - p));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = n < 0 ? errno : EIO;
        break;
      }
      p += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!Flush()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Flush() ? 0 : -1; }

 private:
  char buffer_[1 << 16];
  int error_ = 0;
};

void Complain(const char* text) { std::cerr << "taliro-cli: " << text << '\n'; }

}  // namespace

int main(int argc, char** argv) {
  KeepStandardStreamsInPlace();
  try {
    // A closed document's memory is kept for the next one instead of faulted in again.
    taliro::TuneMemoryForDocuments();
    taliro::LeaveDocumentsToTheProcessEnd();
    std::vector<std::string> args(argv + 1, argv + argc);
    OutputBuffer buffer;
    std::ostream out(&buffer);
    taliro::cli::CliIo io{std::cin, out, std::cerr};
    int code = taliro::cli::RunCli(args, io);
    out.flush();
    if (const int error = buffer.Error(); error != 0) {
      const std::string reason = error == EBADF
                                     ? std::string("изходът е затворен")
                                     : taliro::SystemErrorReason(error, taliro::FileAction::Save);
      Complain(("стандартният изход не може да бъде записан: " + reason).c_str());
      if (code == taliro::cli::kExitOk) code = taliro::cli::kExitUnreadable;
    }
    return code;
  } catch (const std::bad_alloc&) {
    Complain("няма достатъчно памет");
  } catch (const std::exception& e) {
    Complain((std::string("неочаквана грешка: ") + e.what()).c_str());
  } catch (...) {
    Complain("неочаквана грешка");
  }
  return taliro::cli::kExitUnreadable;
}
