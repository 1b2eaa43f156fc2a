// The document reader under a fuzzer. For every input:
//  - reading never crashes, leaks or runs past its bytes (the sanitizers watch);
//  - a file that reads writes out and reads back to the same document;
//  - the file reader gives the same result through any buffer size, from the least it takes
//    to 64 KiB, and from a stream's bytes in blocks of any size, as reading the bytes in memory.
// Built with libFuzzer (-DTALIRO_FUZZ=ON, clang) or with replay_main.cpp, which runs the
// committed corpus through it with any compiler.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "storage/file_format.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "document reader: %s\n", what);
  std::abort();
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

uint32_t Hash(std::string_view bytes) {
  uint32_t h = 2166136261u;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// Documents as bytes: a NaN amount equals itself there.
bool SameDocument(const taliro::DocumentData& a, const taliro::DocumentData& b) {
  return taliro::SerializeDocument(a) == taliro::SerializeDocument(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taliro;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FixedAnswer convert(true);
  const ReadResult inMemory = ReadDocument(bytes, convert);
  Require(inMemory.status == ReadStatus::Ok || inMemory.data == DocumentData(),
          "a failed read left records behind");

  if (inMemory.status == ReadStatus::Ok) {
    const std::string written = SerializeDocument(inMemory.data);
    const ReadResult again = ReadDocument(written, convert);
    Require(again.status == ReadStatus::Ok, "what was written does not read");
    Require(!again.converted && again.version == kCurrentVersion, "written in an older version");
    Require(SerializeDocument(again.data) == written, "the round trip changed the document");
  }

  if (size == 0) return 0;  // fmemopen takes no empty buffer
  const uint32_t h = Hash(bytes);
  const size_t buffers[] = {kMinReadBuffer, kMinReadBuffer + 1 + h % 97, 256 + h % 65280,
                            kDefaultReadBuffer};
  for (const size_t buffer : buffers) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        ::fmemopen(const_cast<uint8_t*>(data), size, "rb"), &std::fclose);
    Require(file != nullptr, "fmemopen failed");
    const ReadResult fromFile = ReadDocumentStream(file.get(), size, convert, buffer);
    Require(fromFile.status == inMemory.status, "the file reader's status differs");
    Require(fromFile.error == inMemory.error, "the file reader's message differs");
    Require(fromFile.converted == inMemory.converted, "the file reader converts differently");
    Require(SameBits(fromFile.version, inMemory.version), "the file reader's version differs");
    Require(SameDocument(fromFile.data, inMemory.data), "the file reader's document differs");
  }
  for (const size_t block : {size_t{1} + h % 13, size_t{64} + h % 4000, kStreamBlockSize}) {
    StreamBytes stream(block);
    stream.Append(bytes);
    const ReadResult fromStream =
        ReadDocumentStream(std::move(stream), convert, buffers[(h >> 8) % 4]);
    Require(fromStream.status == inMemory.status, "the stream reader's status differs");
    Require(fromStream.error == inMemory.error, "the stream reader's message differs");
    Require(SameBits(fromStream.version, inMemory.version), "the stream reader's version differs");
    Require(SameDocument(fromStream.data, inMemory.data), "the stream reader's document differs");
  }
  return 0;
}
