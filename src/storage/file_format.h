#pragma once
// The .tlr document file: the reader (with the older layouts) and the writer of version 1.4.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/document_data.h"
#include "storage/file_kinds.h"

namespace taliro {

class ByteSink;

inline constexpr double kCurrentVersion = 1.4;
// A pipe or a device is read whole before it is parsed; past this it is refused. The largest
// file the format can describe is far bigger, but no real register comes near 1 GiB.
inline constexpr uint64_t kMaxStreamBytes = uint64_t{1} << 30;
// The file reader's buffer: the default, and the least it takes (the longest run of fixed
// fields is read in one piece).
inline constexpr size_t kDefaultReadBuffer = size_t{1} << 16;
inline constexpr size_t kMinReadBuffer = 32;

// The reader asks its caller before converting an older file.
class ReadQuestions {
 public:
  virtual ~ReadQuestions() = default;
  // The conversion question; true = Yes, read it in the older layout.
  virtual bool ConvertOlderVersion(double version) = 0;
};

// Answers every conversion question the same way (taliro-cli reads older files without asking).
class FixedAnswer final : public ReadQuestions {
 public:
  explicit FixedAnswer(bool convert) : convert_(convert) {}
  bool ConvertOlderVersion(double) override { return convert_; }

 private:
  bool convert_;
};

enum class ReadStatus {
  Ok,
  CannotOpen,         // the file could not be opened or read at all
  Damaged,            // ends early: error names what is missing and at which offset
  NewerVersion,       // 1.4 < v < 10.4: the caller shows the newer-version message
  ConversionRefused,  // an older file and the question was answered No
};

struct ReadResult {
  ReadStatus status = ReadStatus::Ok;
  double version = 0.0;    // as read (NaN when not a number)
  bool converted = false;  // read in an older layout
  std::string error;       // for CannotOpen and Damaged: Bulgarian UTF-8 text for the user
  DocumentData data;       // complete only when status is Ok; otherwise empty
};

// Reads a whole file's bytes. The question is asked only for an older version, before the rest
// is read; nothing is shown and nothing ends here, the caller words every message. Text in
// the UTF-16 form (which the program never writes) is taken when every character fits
// Windows-1251, and makes the file Damaged otherwise.
ReadResult ReadDocument(std::string_view bytes, ReadQuestions& questions);
// The same from an ordinary file, read piece by piece: memory goes only to the document
// itself. What else may stand at path is the gate's rule (storage/file_kinds.h). Running out
// of memory is a CannotOpen, never an exception.
ReadResult ReadDocumentFile(const std::string& path, ReadQuestions& questions);
// The same where a pipe may be read (pipes): it is read whole, up to streamLimit.
ReadResult ReadDocumentFile(const std::string& path, ReadQuestions& questions, PipeUse pipes,
                            uint64_t streamLimit = kMaxStreamBytes);
// The reader behind ReadDocumentFile: size bytes from file through a buffer of bufferSize
// (at least kMinReadBuffer). Any buffer size gives the same result.
ReadResult ReadDocumentStream(std::FILE* file, uint64_t size, ReadQuestions& questions,
                              size_t bufferSize = kDefaultReadBuffer);

// A pipe's or a device's bytes, taken whole before they are parsed (its size is known only at
// its end). They are kept in blocks, so that growing never copies what came: reading up to a
// limit holds at most the limit plus one block.
inline constexpr size_t kStreamBlockSize = size_t{1} << 20;
class StreamBytes {
 public:
  explicit StreamBytes(size_t blockSize = kStreamBlockSize);
  uint64_t Size() const { return size_; }
  // What the blocks take.
  uint64_t Held() const { return blocks_.size() * uint64_t{blockSize_}; }
  // Room for at most `most` bytes at the end (a new block when the last one is full); Grew(n)
  // after n of them were written.
  std::span<char> Room(size_t most);
  void Grew(size_t n) { size_ += n; }
  void Append(std::string_view bytes);
  // The bytes as one string, each block given back as soon as it is copied.
  std::string Joined() &&;

 private:
  friend ReadResult ReadDocumentStream(StreamBytes bytes, ReadQuestions& questions,
                                       size_t bufferSize);
  size_t blockSize_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  uint64_t size_ = 0;
};

// "1 GiB", "16 MiB", "1000 байта": a limit as the messages name it.
std::string SizeText(uint64_t bytes);

enum class StreamEnd { Whole, TooLong, Failed };
// Reads fd to its end into bytes, and stops as soon as more than limit bytes came (TooLong),
// with one byte past the limit read at most. Failed leaves the errno in error.
StreamEnd ReadStream(int fd, uint64_t limit, StreamBytes& bytes, int& error);
// The reader over a stream's bytes, which it gives back block by block as it goes.
ReadResult ReadDocumentStream(StreamBytes bytes, ReadQuestions& questions,
                              size_t bufferSize = kDefaultReadBuffer);

// The bytes of version 1.4. Throws std::length_error for what the format cannot hold (a text
// of 4 GiB or more, more than 2^31-1 records of a kind) rather than write a wrong file.
std::string SerializeDocument(const DocumentData& data);

// The same file made piece by piece into a sink (storage/safe_file.h), so that it never lies in
// memory whole, with the records of `more` after the document's own: an import writes the
// records it took where they were read instead of first copying them into the document's list
// (data's counters must already count them). Whatever the format cannot hold throws before
// anything is written; false when the sink failed.
size_t DocumentFileSize(const DocumentData& data, std::span<const Operation> more = {});
bool WriteDocumentFile(const DocumentData& data, ByteSink& sink,
                       std::span<const Operation> more = {});

}  // namespace taliro
