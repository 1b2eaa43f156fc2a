/*
 * Checks the questions asked about a path before its content is used: what kind of thing it names,
 * whether two paths name one file, whether it holds a document, and whether it may be read whole
 * within a limit. The tests build real files, links, pipes and a socket in a temporary folder and
 * use /dev/zero as an input without end. Refusals are compared by their text, since callers pass
 * the reason on. Where a wrong answer would be a wait without end, a BlockGuard stands over the
 * calls.
 */
#include "storage/file_kinds.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <thread>

#include "storage/file_format.h"
#include "support/block_guard.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

std::string Version(double v) {
  std::string bytes(8, '\0');
  const auto u = std::bit_cast<uint64_t>(v);
  // Lowest byte first, as the file stores its version; the cast to char keeps the low eight bits
  // of each shifted value.
  for (int i = 0; i < 8; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(u >> (8 * i));
  return bytes;
}

TEST(FileKinds, WhatAPathNamesThroughItsLinks) {
  TempDir tmp;
  WriteFileBytes(tmp.File("file"), "x");
  fs::create_directory(tmp.File("folder"));
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0600), 0);
  // The targets are relative and are resolved from the folder of the link, so they name the
  // entries made above.
  fs::create_symlink("pipe", tmp.File("to-pipe"));
  fs::create_symlink("file", tmp.File("to-file"));
  fs::create_symlink("nowhere", tmp.File("dangling"));
  const struct Case {
    std::string path;
    std::optional<SpecialFile> kind;
  } cases[] = {
      {tmp.File("missing"), std::nullopt},       {tmp.File("file"), std::nullopt},
      {tmp.File("to-file"), std::nullopt},       {tmp.File("dangling"), std::nullopt},
      {tmp.File("folder"), SpecialFile::Folder}, {tmp.File("pipe"), SpecialFile::Pipe},
      {tmp.File("to-pipe"), SpecialFile::Pipe},  {"/dev/null", SpecialFile::Device},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(SpecialFileAt(c.path), c.kind);
  }
  EXPECT_EQ(SpecialFileReason(SpecialFile::Device), "това е устройство, а не обикновен файл");
  EXPECT_EQ(SpecialFileReason(SpecialFile::Pipe), "това е именуван канал, а не обикновен файл");
}

TEST(FileKinds, OneFileUnderAnyOfItsNames) {
  TempDir tmp;
  const std::string doc = tmp.File("d.tlr");
  WriteFileBytes(doc, "x");
  // The same content as the document but another file, so comparing contents instead of identity
  // would fail here.
  WriteFileBytes(tmp.File("other.tlr"), "x");
  fs::create_symlink("d.tlr", tmp.File("link.tlr"));
  fs::create_hard_link(doc, tmp.File("hard.tlr"));
  EXPECT_TRUE(NamesSameFile(doc, doc));
  EXPECT_TRUE(NamesSameFile(tmp.File("./d.tlr"), doc));
  EXPECT_TRUE(NamesSameFile(tmp.File("link.tlr"), doc));
  EXPECT_TRUE(NamesSameFile(tmp.File("hard.tlr"), doc));
  EXPECT_FALSE(NamesSameFile(tmp.File("other.tlr"), doc));
  // Two equal paths are still not the same file when nothing exists there, so a caller cannot take
  // false to mean two different files.
  EXPECT_FALSE(NamesSameFile(tmp.File("missing"), tmp.File("missing")));
}

TEST(FileKinds, ATaliroDocumentIsKnownByItsVersionOrByReadingWhole) {
  TempDir tmp;
  // 12.0 is read in the older layout, which has no lastMasterOpId: the last 4 bytes here.
  std::string readsWhole = SerializeDocument(DocumentData());
  // The empty document has 37 bytes. Its first 8 are replaced by the new version and its last 4
  // dropped, which leaves 25 after the version: the password's length byte and six integers. That
  // is exactly what the older layout reads.
  readsWhole = Version(12.0) + readsWhole.substr(8, readsWhole.size() - 8 - 4);
  const struct Case {
    const char* name;
    std::string bytes;
    bool document;
  } cases[] = {
      {"the current version", SerializeDocument(DocumentData()), true},
      {"an older one, cut short", Version(1.2) + "abc", true},
      {"a newer one", Version(2.0), true},
      {"an odd version that reads whole", readsWhole, true},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
      {"a report", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", false},
      {"shorter than a version", "\x66\x66", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp.File("f");
    WriteFileBytes(path, c.bytes);
    EXPECT_EQ(HoldsTaliroDocument(path), c.document);
  }
  EXPECT_FALSE(HoldsTaliroDocument(tmp.File("missing")));
  EXPECT_FALSE(HoldsTaliroDocument("/dev/zero"));
}

TEST(FileKinds, ASmallFileIsReadAndASpecialOneRefusedUnread) {
  TempDir tmp;
  WriteFileBytes(tmp.File("f"), "abc");
  SmallFileRead r = ReadSmallFile(tmp.File("f"), 3);
  EXPECT_EQ(r.status, SmallFileRead::Status::Ok);
  EXPECT_EQ(r.bytes, "abc");
  // The limit is inclusive: three bytes pass a limit of 3 and are too many for 2.
  EXPECT_EQ(ReadSmallFile(tmp.File("f"), 2).status, SmallFileRead::Status::TooLarge);
  r = ReadSmallFile(tmp.File("missing"), 10);
  EXPECT_EQ(r.status, SmallFileRead::Status::CannotOpen);
  EXPECT_EQ(r.reason, "няма такъв файл");
  // /dev/zero would never end; a pipe nobody writes into would wait (the pipe's case is the
  // filter file's test, guarded against a wait).
  r = ReadSmallFile("/dev/zero", 10);
  EXPECT_EQ(r.status, SmallFileRead::Status::CannotOpen);
  EXPECT_EQ(r.reason, "това е устройство, а не обикновен файл");
  r = ReadSmallFile(tmp.Path(), 10);
  EXPECT_EQ(r.reason, "това е папка, а не файл");
}

// The gate of a file read whole: what may be read is read once, what could wait for ever or
// never end is refused before a byte is read.
TEST(FileKinds, TheGateReadsFilesAndWrittenPipesAndRefusesTheRestAtOnce) {
  TempDir tmp;
  WriteFileBytes(tmp.File("f"), "abcd");
  fs::create_directory(tmp.File("folder"));
  ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0600), 0);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = tmp.File("socket");
  // Strictly less, because the copy below also takes the terminating zero.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  // Binding is what creates the socket's entry in the folder; no connection is needed for the path
  // to name a socket.
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Each refusal is a few system calls: a second is far more than any of them takes.
  const BlockGuard guard("the file gate on a pipe nobody writes into or a device",
                         std::chrono::seconds(1));
  struct Case {
    const char* name;
    std::string path;
    uint64_t limit;
    PipeUse pipes;
    WholeFileRead::Status status;
    std::string says;  // the bytes, or the reason
  } cases[] = {
      {"a file", tmp.File("f"), 4, PipeUse::Refuse, WholeFileRead::Status::Ok, "abcd"},
      {"a file over the limit", tmp.File("f"), 3, PipeUse::Read, WholeFileRead::Status::TooLarge,
       "файлът е по-голям от 3 байта"},
      {"a folder", tmp.File("folder"), 10, PipeUse::Read, WholeFileRead::Status::CannotOpen,
       "това е папка, а не файл"},
      {"a device without end", "/dev/zero", 10, PipeUse::Read, WholeFileRead::Status::CannotOpen,
       "това е устройство, а не обикновен файл"},
      {"a socket", socketPath, 10, PipeUse::Read, WholeFileRead::Status::CannotOpen,
       SpecialFileReason(SpecialFile::Socket)},
      {"a pipe where pipes are not read", tmp.File("pipe"), 10, PipeUse::Refuse,
       WholeFileRead::Status::CannotOpen, "това е именуван канал, а не обикновен файл"},
      {"a pipe nobody writes into", tmp.File("pipe"), 10, PipeUse::Read,
       WholeFileRead::Status::CannotOpen, "това е канал, от който не постъпиха данни"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WholeFileRead r = ReadWholeFile(c.path, c.limit, c.pipes);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.status == WholeFileRead::Status::Ok ? r.bytes : r.reason, c.says);
  }
  ::close(listening);
}

// A pipe with a writer (as /dev/stdin would be one) is read to its end, waiting for what the
// writer is slow to send, and refused as soon as it passes the limit.
TEST(FileKinds, AWrittenPipeIsReadToItsEndOrRefusedPastTheLimit) {
  const BlockGuard guard("the file gate on a pipe with a writer");
  // Both sizes exceed the usual capacity of a pipe, so writing and reading must go on at the same
  // time, in two threads. The second is just one byte over the limit: the test keeps its reading
  // end open, so a much longer rest could fill the pipe and leave the join waiting.
  for (const size_t size : {size_t{200000}, size_t{300001}}) {
    SCOPED_TRACE(size);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string sent(size, 'x');
    std::thread writer([&] {
      // For a while the reader finds an empty pipe that does have a writer. It must wait here,
      // where a pipe without a writer is refused.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      size_t done = 0;
      while (done < sent.size()) {
        const ssize_t n = ::write(ends[1], sent.data() + done, sent.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      ::close(ends[1]);
    });
    const WholeFileRead r =
        ReadWholeFile("/dev/fd/" + std::to_string(ends[0]), 300000, PipeUse::Read);
    if (size <= 300000) {
      // EXPECT rather than ASSERT up to the join: leaving the test early would destroy a thread
      // that is still joinable, which ends the whole program.
      EXPECT_EQ(r.status, WholeFileRead::Status::Ok) << r.reason;
      EXPECT_EQ(r.bytes, sent);
    } else {
      EXPECT_EQ(r.status, WholeFileRead::Status::TooLarge);
      EXPECT_EQ(r.reason, "потокът е по-дълъг от 300000 байта");
    }
    // The test's own end stays open, so the writer never meets a pipe without readers.
    writer.join();
    ::close(ends[0]);
  }
}

}  // namespace
}  // namespace taliro
