/*
 * Checks the byte layout of a document file, both as written and as read back. ExampleData and
 * FullData build documents in memory, SerializeDocument turns them into bytes, and Read parses
 * bytes in memory with an asker that agrees to conversions. That in-memory result is the
 * yardstick: the FileFormatFiles tests send the same bytes, whole or cut short, through files,
 * small buffers, streams and pipes, and expect the same status, message and data. Other tests
 * build bytes by hand for what the writer does not produce, such as older layouts, false counts
 * and UTF-16 text. A failed read must leave an empty document.
 */
#include "storage/file_format.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/safe_file.h"
#include "support/hex_bytes.h"
#include "support/string_prefix_forms.h"

namespace taliro {
namespace {

// Later tests depend on these offsets: version at 0, password at 8, the counts of currencies,
// categories and operations at 9, 13 and 17, four last ids from 21, then the currency at 37, the
// category at 45 and the operation from 55 to 121. A date takes 12 bytes, an integer before its
// double, so 38353.0 ends in 20 BA E2 40. A byte added or removed here shifts the offsets expected
// in the damage messages.
const char kExample[] =
    "66 66 66 66 66 66 F6 3F  00"
    "01 00 00 00 01 00 00 00 01 00 00 00"
    "01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00"
    "01 00 00 00 03 55 53 44"
    "01 00 00 00 01 41 00 00 00 00"
    "01 00 00 00"
    "00 00 00 00 00 00 00 00 20 BA E2 40"
    "01 42"
    "02 00 00 00 01 00 00 00"
    "00 00 00 00 00 00 F8 3F"
    "00 00 00 00"
    "00 00 00 00 00 00 F8 3F"
    "00"
    "00 00 00 00 00 00 00 00 30 BA E2 40"
    "01 00 00 00 00 00 00 00";

DocumentData ExampleData() {
  DocumentData d;
  d.lastCurrencyId = 1;
  d.lastCategoryId = 1;
  d.lastOperationId = 1;
  d.currencies.emplace_back(1, "USD");
  d.categories.emplace_back(1, "A", 0);
  Operation op(1, DateTime(38353.0, 0), "B", 2, 1, 1.5, 0, 1.5, "", 1, 0);
  // The constructor takes no modification date, so it is set afterwards. Half a day apart, the two
  // dates differ in one byte of the example (20 against 30), so swapping them in the file would be
  // noticed.
  op.lastModified = DateTime(38353.5, 0);
  d.operations.push_back(op);
  return d;
}

// Every field set, with the values the layout allows but the program never makes.
DocumentData FullData(size_t longText = 65534) {
  DocumentData d;
  d.password = ScramblePassword("тайна");
  d.lastCurrencyId = 3;
  d.lastCategoryId = 12;
  d.lastOperationId = 40;
  d.lastMasterOpId = 9;
  d.currencies.emplace_back(1, "USD");
  d.currencies.emplace_back(3, Cp("ЕВРО"));
  d.categories.emplace_back(5, Cp("Храна"), 0);
  d.categories.emplace_back(12, Cp("Хляб и мляко"), 5);
  Operation a(7, DateTime(45000.25, 0), Cp("Пазар"), kExpense, 12, 12.34, 3, 24.1, "", 0, 9);
  a.lastModified = DateTime(45001.75, 0);
  // The explicit length 3 keeps the leading zero byte, which would otherwise end the string at
  // once. Byte 0x98 has no character in code page 1251, so text must pass through as raw bytes.
  // Negative zero and NaN check that doubles keep their bits.
  Operation b(8, DateTime(-1.25, 2), std::string("\0\x98\xFF", 3), 3, 5, -0.0, 1,
              std::numeric_limits<double>::quiet_NaN(), std::string(300, 'n'), 1, 9);
  b.lastModified = DateTime(std::numeric_limits<double>::infinity(), 1);
  // 5e-324 is the smallest positive double and 1e300 is close to the largest, so any detour
  // through text or a narrower type would change them.
  Operation c(40, DateTime(1.0, 0), std::string(longText, 'd'), kIncome, 0, 1e300, 0, 5e-324,
              Cp("Бележка за заплата"), 7, -4);
  d.operations = {a, b, c};
  return d;
}

// Gives a fixed answer to the conversion question and counts how often it was put, which lets the
// version table tell a silent read from one that asked.
class Asker : public ReadQuestions {
 public:
  explicit Asker(bool answer) : answer_(answer) {}
  bool ConvertOlderVersion(double version) override {
    ++asked;
    askedVersion = version;
    return answer_;
  }
  int asked = 0;
  double askedVersion = 0.0;

 private:
  bool answer_;
};

// A test that expects a refusal or counts the questions cannot use this helper, since its answer
// is fixed to yes and its asker is gone on return.
ReadResult Read(std::string_view bytes) {
  Asker asker(true);
  return ReadDocument(bytes, asker);
}

void PutInt(std::string& s, int32_t v) {
  // Lowest byte first, whatever the byte order of the machine: 8 becomes 08 00 00 00. The cast to
  // unsigned makes -1 come out as FF FF FF FF without shifting a negative number.
  for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}
void PutDouble(std::string& s, double v) {
  const auto u = std::bit_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// A file of one operation (paid 0, group 7) in the layout of some version.
std::string FileOfVersion(double version, bool withLastMaster, bool withPaid, bool withMaster) {
  std::string s;
  PutDouble(s, version);
  s += '\0';
  // No currencies, no categories and one operation, then the last currency, category and operation
  // ids 0, 0 and 8. The next four bytes, the last group id, are there only in the layout that has
  // that field.
  for (int v : {0, 0, 1, 0, 0, 8}) PutInt(s, v);
  if (withLastMaster) PutInt(s, 7);
  PutInt(s, 8);
  PutInt(s, 0);
  PutDouble(s, 40000.0);
  // A length byte of 1 and the letter x. The escape ends before the x because x is not a
  // hexadecimal digit.
  s += "\x01x";
  for (int v : {2, 0}) PutInt(s, v);
  PutDouble(s, 3.0);
  PutInt(s, 0);
  PutDouble(s, 3.0);
  s += '\0';
  PutInt(s, 0);
  PutDouble(s, 40000.5);
  // These two fields close the record, after the modification date. Paid is written as 0 because a
  // file without the field reads as 1, so the two cases can be told apart.
  if (withPaid) PutInt(s, 0);
  if (withMaster) PutInt(s, 7);
  return s;
}

TEST(FileFormat, WritesTheExampleAndTheEmptyDocumentByteForByte) {
  EXPECT_EQ(SerializeDocument(ExampleData()), HexBytes(kExample));
  EXPECT_EQ(HexBytes(kExample).size(), 122u);
  // An empty document is 37 bytes: the version, a zero length for the password, and seven 4-byte
  // integers (three counts and four last ids), which make the 28 zeros.
  EXPECT_EQ(SerializeDocument(DocumentData()),
            HexBytes("66 66 66 66 66 66 F6 3F 00") + std::string(28, '\0'));

  const ReadResult r = Read(HexBytes(kExample));
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  EXPECT_FALSE(r.converted);
  EXPECT_EQ(r.data, ExampleData());
}

TEST(FileFormat, StringPrefixForms) {
  for (const StringPrefixForm& c : kStringPrefixForms) {
    SCOPED_TRACE(c.length);
    DocumentData d;
    d.password = std::string(c.length, 'p');
    const std::string bytes = SerializeDocument(d);
    const std::string prefix = HexBytes(c.prefix);
    EXPECT_EQ(bytes.substr(8, prefix.size()), prefix);
    // The password is the only text here, so the size is the 8 bytes of the version, the prefix,
    // the characters and the 28 bytes of counts and last ids. A prefix of the wrong width fails
    // here even if its first bytes match.
    EXPECT_EQ(bytes.size(), 8 + prefix.size() + c.length + 28);
    EXPECT_EQ(Read(bytes).data, d);
  }
}

TEST(FileFormat, RoundTripKeepsEveryField) {
  const DocumentData d = FullData();
  const ReadResult r = Read(SerializeDocument(d));
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  // The document holds a NaN, so this passes only if comparing documents treats a NaN as equal to
  // itself; a plain comparison of doubles would make it fail.
  EXPECT_EQ(r.data, d);
  // Comparing the bytes as well catches what equality may overlook, such as a negative zero read
  // back as zero.
  EXPECT_EQ(SerializeDocument(r.data), SerializeDocument(d));
}

// The file made piece by piece, records of a second list after the document's own, is the file
// of one list holding both; a sink that fails stops it.
TEST(FileFormat, TheFileMadeInPiecesIsTheWholeFile) {
  DocumentData whole = FullData();
  const Operation model = whole.operations.front();
  for (int i = 0; i < 30000; ++i) {
    Operation op = model;
    op.id = 100 + i;
    op.descr = "a description long enough to take the file past a piece " + std::to_string(i);
    whole.operations.push_back(op);
  }
  DocumentData head = whole;
  // Copied before the resize below drops these records. The head keeps the first two operations
  // and this list takes the third and the 30000 added ones, so together they have the order of the
  // whole document.
  const std::vector<Operation> more(head.operations.begin() + 2, head.operations.end());
  head.operations.resize(2);
  struct Sink final : ByteSink {
    bool Write(std::string_view bytes) override {
      ++pieces;
      text += bytes;
      // False tells the writer to stop. With failAt at 1 the first piece already fails; the
      // default of 1000 lies well above the number of pieces expected for these few megabytes.
      return pieces < failAt;
    }
    std::string text;
    int pieces = 0;
    int failAt = 1000;
  } sink;
  // The size is worked out without producing the bytes, so it has to agree with the serializer on
  // every prefix width, including those of the second list.
  EXPECT_EQ(DocumentFileSize(head, more), SerializeDocument(whole).size());
  ASSERT_TRUE(WriteDocumentFile(head, sink, more));
  EXPECT_GT(sink.pieces, 1);
  // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both texts, megabytes
  // long, when they differ.
  EXPECT_TRUE(sink.text == SerializeDocument(whole));
  Sink failing;
  failing.failAt = 1;
  EXPECT_FALSE(WriteDocumentFile(head, failing, more));
}

TEST(FileFormat, VersionTable) {
  struct Case {
    const char* name;
    double version;
    bool answer;
    ReadStatus status;
    bool asked;
    bool lastMaster, paid, master;  // the layout of the file
    int32_t expectPaid;
  } cases[] = {
      {"1.4 as is", 1.4, false, ReadStatus::Ok, false, true, true, true, 0},
      {"1.2 converted", 1.2, true, ReadStatus::Ok, true, false, false, false, 1},
      {"1.2 refused", 1.2, false, ReadStatus::ConversionRefused, true, false, false, false, 0},
      {"1.33 has no paid", 1.33, true, ReadStatus::Ok, true, false, false, false, 1},
      {"1.34 has paid", 1.34, true, ReadStatus::Ok, true, false, true, false, 0},
      {"1.0 has paid", 1.0, true, ReadStatus::Ok, true, false, true, false, 0},
      {"nan has paid", std::nan(""), true, ReadStatus::Ok, true, false, true, false, 0},
      {"nan refused", std::nan(""), false, ReadStatus::ConversionRefused, true, false, true, false,
       0},
      {"2.0 newer", 2.0, true, ReadStatus::NewerVersion, false, true, true, true, 0},
      {"10.3 newer", 10.3, true, ReadStatus::NewerVersion, false, true, true, true, 0},
      {"10.4 older", 10.4, true, ReadStatus::Ok, true, false, true, false, 0},
      {"12.0 converted", 12.0, true, ReadStatus::Ok, true, false, true, false, 0},
      {"12.0 refused", 12.0, false, ReadStatus::ConversionRefused, true, false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Asker asker(c.answer);
    const ReadResult r =
        ReadDocument(FileOfVersion(c.version, c.lastMaster, c.paid, c.master), asker);
    EXPECT_EQ(r.status, c.status) << r.error;
    EXPECT_EQ(asker.asked, c.asked ? 1 : 0);
    // Compared as bits because a NaN is unequal to itself. The version is reported for refused
    // files too, so this stands before the check of the status.
    EXPECT_EQ(std::bit_cast<uint64_t>(r.version), std::bit_cast<uint64_t>(c.version));
    if (c.status != ReadStatus::Ok) {
      EXPECT_EQ(r.data, DocumentData());
      continue;
    }
    EXPECT_EQ(r.converted, c.asked);
    ASSERT_EQ(r.data.operations.size(), 1u);
    const Operation& op = r.data.operations[0];
    EXPECT_EQ(op.paid, c.expectPaid);
    // The file holds group 7 only where its layout has the field; elsewhere the reader must fill
    // in 0, and likewise for the last group id below.
    EXPECT_EQ(op.masterOpId, c.master ? 7 : 0);
    EXPECT_EQ(r.data.lastMasterOpId, c.lastMaster ? 7 : 0);
    EXPECT_EQ(op.lastModified, DateTime(40000.5, 0));
    EXPECT_EQ(r.data.lastOperationId, 8);
  }
}

// Cuts two valid files at every length from 0 to one byte short of whole. The assertions stop at
// the first failure, whose length is printed, rather than repeat it for hundreds of cuts.
TEST(FileFormat, EveryTruncationIsDamagedAndLeavesNothing) {
  for (const std::string& whole : {HexBytes(kExample), SerializeDocument(FullData(260))}) {
    for (size_t length = 0; length < whole.size(); ++length) {
      const ReadResult r = Read(std::string_view(whole).substr(0, length));
      ASSERT_EQ(r.status, ReadStatus::Damaged) << length;
      ASSERT_EQ(r.data, DocumentData()) << length;
      ASSERT_NE(r.error.find("байт"), std::string::npos) << r.error;
    }
  }
}

// The offset in a message is where the missing field starts, not where the file ends: cut at 80,
// the category that begins at 77 has three of its four bytes, and 77 is reported. For text whose
// length was read, it is where the characters start: cut at 43, the name promises 3 bytes from 42
// and 1 is left.
TEST(FileFormat, DamageMessagesNameTheFieldAndOffset) {
  const std::string whole = HexBytes(kExample);
  struct Case {
    size_t length;
    const char* message;
  } cases[] = {
      {5, "липсва номерът на версията (байт 0)"},
      {8, "липсва паролата (байт 8)"},
      {15, "липсва броят на категориите (байт 13)"},
      {34, "липсва последният номер на група плащания (байт 33)"},
      {41, "липсва полето „име“ на валута 1 от 1 (байт 41)"},
      {43,
       "текстът в полето „име“ на валута 1 от 1 е обявен за 3 байта, а до края на файла "
       "остават 1 (байт 42)"},
      {71, "липсва полето „описание“ на операция 1 от 1 (байт 71)"},
      {80, "липсва полето „категория“ на операция 1 от 1 (байт 77)"},
      {118, "липсва полето „група плащания“ на операция 1 от 1 (байт 118)"},
  };
  for (const Case& c : cases) {
    const ReadResult r = Read(whole.substr(0, c.length));
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
  // One operation more than the file holds.
  std::string more = whole;
  // Byte 17 is the lowest byte of the operation count. The second operation would start right
  // after the first, at 122, which is the size of the file.
  more[17] = 2;
  EXPECT_NE(Read(more).error.find("полето „номер“ на операция 2 от 2 (байт 122)"),
            std::string::npos);
}

TEST(FileFormat, HugeCountsAndLengthsFailAtOnce) {
  std::string count = SerializeDocument(DocumentData()) + "xxx";
  // Lowest byte first, this is 0x77359400. The three bytes added after the empty document are one
  // too few for the id of an operation, so reading must fail on the first record, and memory must
  // not be set aside for the promised two billion.
  count[17] = '\x00', count[18] = '\x94', count[19] = '\x35', count[20] = '\x77';  // 2e9
  const ReadResult r = Read(count);
  EXPECT_EQ(r.status, ReadStatus::Damaged);
  EXPECT_NE(r.error.find("операция 1 от 2000000000"), std::string::npos) << r.error;

  // The prefix takes all three forms in turn: FF leads to the two-byte length, FF FF to the
  // four-byte one, and FF FF FF FF is the length itself, with only 30 bytes behind it.
  std::string length =
      HexBytes("66 66 66 66 66 66 F6 3F FF FF FF FF FF FF FF") + std::string(30, 0);
  const ReadResult s = Read(length);
  EXPECT_EQ(s.status, ReadStatus::Damaged);
  EXPECT_NE(s.error.find("4294967295 байта, а до края на файла остават 30"), std::string::npos)
      << s.error;
}

TEST(FileFormat, NegativeCountsReadNoRecordsAndTrailingBytesAreIgnored) {
  std::string s = HexBytes("66 66 66 66 66 66 F6 3F 00");
  // Three negative counts, then the four last ids 4 to 7. The ids must be read from their usual
  // places, right after the counts, although no records follow.
  for (int v : {-1, std::numeric_limits<int32_t>::min(), -5, 4, 5, 6, 7}) PutInt(s, v);
  s += "whatever follows";
  const ReadResult r = Read(s);
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  EXPECT_TRUE(r.data.currencies.empty() && r.data.categories.empty() && r.data.operations.empty());
  EXPECT_EQ(r.data.lastCurrencyId, 4);
  EXPECT_EQ(r.data.lastMasterOpId, 7);
}

// After the mark FF FE FF comes a length in the same one-, two- or four-byte forms as for plain
// text, but it counts 16-bit units. In the last case 16 units need 32 bytes and 30 are left (2 and
// the 28 zeros), so a reader that took the length for bytes would wrongly accept it.
TEST(FileFormat, Utf16TextIsReadWhenTheCodePageHoldsIt) {
  const std::string header = HexBytes("66 66 66 66 66 66 F6 3F");
  const std::string rest(28, '\0');
  struct Case {
    const char* password;
    ReadStatus status;
    std::string expect;
  } cases[] = {
      {"FF FE FF 02 1F 04 40 04", ReadStatus::Ok, Cp("Пр")},
      {"FF FE FF FF 02 00 41 00 42 00", ReadStatus::Ok, "AB"},
      {"FF FE FF FF FF FF 01 00 00 00 41 00", ReadStatus::Ok, "A"},
      {"FF FE FF 01 2D 4E", ReadStatus::Damaged, ""},     // a Chinese character
      {"FF FE FF 01 3D D8", ReadStatus::Damaged, ""},     // half a surrogate pair
      {"FF FE FF FF FE FF 00", ReadStatus::Damaged, ""},  // the mark twice
      {"FF FE FF 10 41 00", ReadStatus::Damaged, ""},     // longer than the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    const ReadResult r = Read(header + HexBytes(c.password) + rest);
    EXPECT_EQ(r.status, c.status) << r.error;
    EXPECT_EQ(r.data.password, c.expect);
  }
}

// Random damage to a valid file: never a crash, and what reads as valid writes back the same.
TEST(FileFormat, MutatedFilesNeverCrash) {
  // The pieces below are at most 399 bytes long, so many hold the whole 122-byte example and run
  // on into the second document, where a raised count finds more bytes to read as records.
  const std::string whole = SerializeDocument(ExampleData()) + SerializeDocument(FullData(260));
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int i = 0; i < 20000; ++i) {
    std::string s = whole.substr(0, random() % 400);
    const int flips = 1 + static_cast<int>(random() % 4);
    // An empty piece is skipped, as there is no byte to change and the remainder by zero is
    // undefined. One draw in three writes 0xFF, which opens the longer string prefixes and makes
    // huge or negative numbers.
    for (int f = 0; f < flips && !s.empty(); ++f)
      s[random() % s.size()] = static_cast<char>(random() % 3 == 0 ? 0xFF : random());
    const ReadResult r = Read(s);
    if (r.status == ReadStatus::Ok) {
      // The data is compared, not the bytes: trailing bytes, UTF-16 text and older versions are
      // not written back as they came.
      const ReadResult again = Read(SerializeDocument(r.data));
      ASSERT_EQ(again.status, ReadStatus::Ok);
      ASSERT_EQ(again.data, r.data);
    } else {
      ASSERT_EQ(r.data, DocumentData());
    }
  }
}

class FileFormatFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder. Removing the folder first clears what a run that was cut off may have left.
    dir = std::filesystem::temp_directory_path() /
          ("taliro_ff_" + std::to_string(::getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = (dir / name).string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. An existing file of that name is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path dir;
};

// Big enough that fields and strings cross the reader's buffer.
TEST_F(FileFormatFiles, FileReadingMatchesReadingInMemory) {
  DocumentData d = FullData();
  d.operations[0].notes = std::string(3 << 20, 'N');
  for (int i = 0; i < 40000; ++i)
    d.operations.emplace_back(100 + i, DateTime(40000.0 + i, 0), std::string(i % 37, 'x'), 1, 5,
                              i * 0.5, 0, i * 0.5, std::string(i % 300, 'y'), 1, 0);
  const std::string bytes = SerializeDocument(d);
  FixedAnswer yes(true);
  const ReadResult r = ReadDocumentFile(Put("big.tlr", bytes), yes);
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  EXPECT_EQ(r.data, d);

  // The two cuts near 1 MiB fall inside the 3 MiB note of the first operation, the third lies one
  // byte before the end. The message must equal the one from memory, offset included, however many
  // buffers were read before.
  for (size_t cut : {bytes.size() - 1, size_t{1} << 20, (size_t{1} << 20) + 3}) {
    const ReadResult t = ReadDocumentFile(Put("cut.tlr", bytes.substr(0, cut)), yes);
    EXPECT_EQ(t.status, ReadStatus::Damaged);
    EXPECT_EQ(t.error, Read(bytes.substr(0, cut)).error);
    EXPECT_EQ(t.data, DocumentData());
  }
}

TEST_F(FileFormatFiles, MissingFileAndFolderCannotBeOpened) {
  FixedAnswer yes(true);
  const ReadResult missing = ReadDocumentFile((dir / "none.tlr").string(), yes);
  EXPECT_EQ(missing.status, ReadStatus::CannotOpen);
  EXPECT_NE(missing.error.find("none.tlr"), std::string::npos);
  EXPECT_NE(missing.error.find("няма такъв файл"), std::string::npos) << missing.error;

  const ReadResult folder = ReadDocumentFile(dir.string(), yes);
  EXPECT_EQ(folder.status, ReadStatus::CannotOpen) << folder.error;
  EXPECT_NE(folder.error.find(dir.string()), std::string::npos) << folder.error;
  EXPECT_NE(folder.error.find("това е папка"), std::string::npos) << folder.error;
}

TEST_F(FileFormatFiles, EveryBufferSizeReadsTheSame) {
  DocumentData d = FullData();
  d.operations[0].notes = std::string(70000, 'N');
  for (int i = 0; i < 300; ++i)
    d.operations.emplace_back(100 + i, DateTime(40000.0 + i, 0), std::string(i % 37, 'x'), 1, 5,
                              i * 0.5, 0, i * 0.5, std::string(i % 300, 'y'), 1, 0);
  const std::string bytes = SerializeDocument(d);
  FixedAnswer yes(true);
  for (const size_t cut : {bytes.size(), bytes.size() - 1, size_t{5000}, size_t{40}}) {
    const ReadResult expected = Read(bytes.substr(0, cut));
    for (const size_t buffer : {kMinReadBuffer, size_t{33}, size_t{1000}, kDefaultReadBuffer}) {
      SCOPED_TRACE(std::to_string(cut) + " bytes through " + std::to_string(buffer));
      // A stdio stream over the first bytes of the document, without a file on disk. The cast is
      // needed by the signature; the mode "rb" only reads.
      std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
          ::fmemopen(const_cast<char*>(bytes.data()), cut, "rb"), &std::fclose);
      const ReadResult r = ReadDocumentStream(file.get(), cut, yes, buffer);
      EXPECT_EQ(r.status, expected.status);
      EXPECT_EQ(r.error, expected.error);
      EXPECT_EQ(r.data, expected.data);
    }
    // A stream's bytes, in blocks of any size, read the same too.
    for (const size_t block : {size_t{1}, size_t{7}, size_t{4096}, kStreamBlockSize}) {
      SCOPED_TRACE(std::to_string(cut) + " bytes in blocks of " + std::to_string(block));
      StreamBytes stream(block);
      stream.Append(std::string_view(bytes).substr(0, cut));
      // The stream is handed over for good, so a new one is filled for each block size. The odd
      // buffer size makes buffers and blocks end at different places.
      const ReadResult r = ReadDocumentStream(std::move(stream), yes, kMinReadBuffer + 3);
      EXPECT_EQ(r.status, expected.status);
      EXPECT_EQ(r.error, expected.error);
      EXPECT_EQ(r.data, expected.data);
    }
  }
}

// Reading a stream holds at most its bound and one block, and stops one byte past the bound.
TEST_F(FileFormatFiles, AStreamIsRefusedAsSoonAsItPassesItsBound) {
  constexpr uint64_t kBound = 5000;
  constexpr size_t kBlock = 1024;
  const auto through = [](uint64_t bytes, StreamBytes& into, int& error) {
    // A socket rather than a pipe: the writer learns that the reader left without a SIGPIPE.
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    std::thread writer([&] {
      const std::string chunk(1000, 'x');
      // One send may take fewer bytes than offered, so the loop goes on from what was accepted.
      for (uint64_t done = 0; done < bytes;) {
        const ssize_t n = ::send(fds[1], chunk.data(),
                                 std::min<uint64_t>(chunk.size(), bytes - done), MSG_NOSIGNAL);
        if (n <= 0) break;  // the reader stopped and closed its end
        done += static_cast<uint64_t>(n);
      }
      ::close(fds[1]);
    });
    const StreamEnd end = ReadStream(fds[0], kBound, into, error);
    ::close(fds[0]);
    writer.join();
    return end;
  };
  const struct {
    const char* name;
    uint64_t bytes;
    StreamEnd end;
    uint64_t size;
  } cases[] = {
      {"empty", 0, StreamEnd::Whole, 0},
      {"a block", kBlock, StreamEnd::Whole, kBlock},
      {"the bound", kBound, StreamEnd::Whole, kBound},
      {"one byte more", kBound + 1, StreamEnd::TooLong, kBound + 1},
      {"far more", 200000, StreamEnd::TooLong, kBound + 1},
  };
  for (const auto& c : cases) {
    StreamBytes bytes(kBlock);
    int error = 0;
    EXPECT_EQ(through(c.bytes, bytes, error), c.end) << c.name;
    EXPECT_EQ(bytes.Size(), c.size) << c.name;
    EXPECT_LE(bytes.Held(), kBound + kBlock) << c.name;
    EXPECT_EQ(error, 0) << c.name;
  }

  StreamBytes endless(kBlock);
  int error = 0;
  const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(zero, 0);
  EXPECT_EQ(ReadStream(zero, kBound, endless, error), StreamEnd::TooLong);
  ::close(zero);
  EXPECT_EQ(endless.Size(), kBound + 1);
  EXPECT_LE(endless.Held(), kBound + kBlock);

  // Opening a folder for reading succeeds and only the read fails, which gives a read error
  // without a faulty device.
  const int folder = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  StreamBytes none(kBlock);
  EXPECT_EQ(ReadStream(folder, kBound, none, error), StreamEnd::Failed);
  EXPECT_EQ(error, EISDIR);
  ::close(folder);
}

// Opening a pipe for reading normally waits until someone opens it for writing. Nobody does here,
// so a reader that opened it the plain way would hang the test.
TEST_F(FileFormatFiles, NamedPipeWithoutWriterIsRefusedAtOnce) {
  const std::string fifo = (dir / "pipe.tlr").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FixedAnswer yes(true);
  const ReadResult r = ReadDocumentFile(fifo, yes);
  EXPECT_EQ(r.status, ReadStatus::CannotOpen);
  EXPECT_NE(r.error.find("именуван канал"), std::string::npos) << r.error;
}

TEST_F(FileFormatFiles, OnlyANamedPipeIsReadAsAStreamAndOnlyUpToTheLimit) {
  FixedAnswer yes(true);
  // A device is never read, not even where a pipe may be.
  const ReadResult endless = ReadDocumentFile("/dev/zero", yes, PipeUse::Read, uint64_t{1} << 20);
  EXPECT_EQ(endless.status, ReadStatus::CannotOpen);
  EXPECT_NE(endless.error.find("устройство"), std::string::npos) << endless.error;

  // The pipe is made large enough to hold the document whole before anyone reads it.
  const std::string bytes = SerializeDocument(FullData());
  const auto piped = [&](PipeUse use, uint64_t limit) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // The document is larger than the usual 64 KiB of a pipe, and one thread both writes and
    // reads, so without this the write below would wait for ever. The call returns the size
    // granted, which may be rounded up. EXPECT is used because ASSERT cannot return from a lambda
    // that yields a value.
    EXPECT_GE(::fcntl(fds[1], F_SETPIPE_SZ, static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
    EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fds[1]);
    const ReadResult r = ReadDocumentFile("/dev/fd/" + std::to_string(fds[0]), yes, use, limit);
    ::close(fds[0]);
    return r;
  };
  // A document that comes through a pipe is read as from a file where a pipe may be read.
  const ReadResult read = piped(PipeUse::Read, kMaxStreamBytes);
  ASSERT_EQ(read.status, ReadStatus::Ok) << read.error;
  EXPECT_EQ(read.data, FullData());
  const ReadResult tooLong = piped(PipeUse::Read, 16);
  EXPECT_EQ(tooLong.status, ReadStatus::CannotOpen);
  EXPECT_NE(tooLong.error.find("поток от повече от 16 байта"), std::string::npos) << tooLong.error;
  EXPECT_EQ(piped(PipeUse::Refuse, kMaxStreamBytes).status, ReadStatus::CannotOpen);
}

}  // namespace
}  // namespace taliro
