/*
 * Checks the binary reading and writing of 32-bit integers, doubles, dates and length-prefixed
 * strings against exact bytes given in hex. Most tests build a byte string by hand or take it from
 * a ByteWriter, then read it with a ByteReader and compare the value, the offset and the kind of
 * failure. The reader keeps its position and its first failure, so the order of reads within a
 * test matters.
 */
#include "storage/file_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/cp1251.h"
#include "support/hex_bytes.h"
#include "support/string_prefix_forms.h"

namespace taliro {
namespace {

TEST(FilePrimitives, FixedSizeValuesAreLittleEndian) {
  ByteWriter w;
  w.Int32(-2);
  w.Double(1.4);
  // A date takes 12 bytes: the status as a 32-bit integer first, here 2 for kNull, then the value
  // as a double. With 4 for the integer and 8 for the double that makes the 24 below.
  w.Date(DateTime(38353.5, DateTime::kNull));
  EXPECT_EQ(w.Size(), 24u);
  const std::string bytes = w.Take();
  EXPECT_EQ(bytes, HexBytes("FE FF FF FF  66 66 66 66 66 66 F6 3F"
                            "02 00 00 00  00 00 00 00 30 BA E2 40"));

  ByteReader r(bytes);
  int32_t i = 0;
  double d = 0;
  DateTime date;
  ASSERT_TRUE(r.Int32(i) && r.Double(d) && r.Date(date));
  EXPECT_EQ(i, -2);
  EXPECT_EQ(d, 1.4);
  EXPECT_EQ(date.Value(), 38353.5);
  EXPECT_EQ(date.Status(), DateTime::kNull);
  EXPECT_TRUE(r.AtEnd());
}

TEST(FilePrimitives, WriterPrefixForms) {
  for (const StringPrefixForm& c : kStringPrefixForms) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 't');
    ByteWriter w(1);  // grows as it goes
    w.String(text);
    const std::string bytes = w.Take();
    const std::string prefix = HexBytes(c.prefix);
    EXPECT_EQ(bytes.substr(0, prefix.size()), prefix);
    EXPECT_EQ(StringPrefixSize(c.length), prefix.size());
    std::string back;
    ByteReader r(bytes);
    ASSERT_TRUE(r.String(back));
    EXPECT_EQ(back, text);
    EXPECT_TRUE(r.AtEnd());
  }
  // One more than a 32-bit length can hold has no prefix form, which a size of 0 reports.
  EXPECT_EQ(StringPrefixSize(size_t{std::numeric_limits<uint32_t>::max()} + 1), 0u);
}

TEST(FilePrimitives, WriterStartsEmptyAfterTake) {
  ByteWriter w;
  w.Bytes("ab");
  EXPECT_EQ(w.Take(), "ab");
  EXPECT_EQ(w.Size(), 0u);
  w.String("c");
  EXPECT_EQ(w.Take(), HexBytes("01 63"));
}

TEST(FilePrimitives, ReaderStringForms) {
  using F = ByteReader::Failure;
  // Offsets count the prefix too. In "FF FE FF 02 1F 04 40 04" the utf-16 mark takes 3 bytes, the
  // length 1 and two units 2 bytes each, so the reader ends at 8.
  struct Case {
    const char* name;
    const char* bytes;
    F failure;
    std::string text;
    size_t offset;  // after the text, or where the failure is
  } cases[] = {
      {"empty", "00", F::None, "", 1},
      {"short", "02 41 42 99", F::None, "AB", 3},
      {"16-bit form for a short text", "FF 01 00 41", F::None, "A", 4},
      {"32-bit form for a short text", "FF FF FF 01 00 00 00 41", F::None, "A", 8},
      {"utf-16", "FF FE FF 02 1F 04 40 04", F::None, Cp("Пр"), 8},
      {"utf-16, 32-bit length", "FF FE FF FF FF FF 01 00 00 00 41 00", F::None, "A", 12},
      {"nothing", "", F::Missing, "", 0},
      {"inside the prefix", "FF FF", F::Missing, "", 0},
      {"inside the 32-bit length", "FF FF FF 01 00", F::Missing, "", 0},
      {"the utf-16 mark twice", "FF FE FF FF FE FF 00", F::Missing, "", 0},
      {"longer than the bytes", "03 41 42", F::TooLong, "", 0},
      {"utf-16 longer than the bytes", "FF FE FF 02 41 00 42", F::TooLong, "", 0},
      {"a Chinese character", "FF FE FF 01 2D 4E", F::Unmappable, "", 0},
      {"half a surrogate pair", "FF FE FF 01 3D D8", F::Unmappable, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = HexBytes(c.bytes);
    ByteReader r(bytes);
    // A failed read must leave the caller's string as it was, so it starts with a text no case
    // yields.
    std::string text = "unchanged";
    EXPECT_EQ(r.String(text), c.failure == F::None);
    EXPECT_EQ(r.GetFailure(), c.failure);
    if (c.failure == F::None) {
      EXPECT_EQ(text, c.text);
      EXPECT_EQ(r.Offset(), c.offset);
    } else {
      EXPECT_EQ(text, "unchanged");
      EXPECT_EQ(r.FailureOffset(), c.offset);
      EXPECT_EQ(r.Offset(), 0u);
    }
  }
}

TEST(FilePrimitives, TooLongKeepsTheDeclaredSize) {
  // The last four bytes of the prefix give the length 0x80000000, though one byte of text follows.
  // The declared size is kept unsigned and is not cut to what is left.
  const std::string bytes = HexBytes("FF FF FF 00 00 00 80 41");
  ByteReader r(bytes);
  std::string text;
  EXPECT_FALSE(r.String(text));
  EXPECT_EQ(r.GetFailure(), ByteReader::Failure::TooLong);
  EXPECT_EQ(r.DeclaredBytes(), 0x80000000u);
}

// A failure stops the reader where the item began, so a caller reads a record and checks once.
TEST(FilePrimitives, FailureStopsEveryLaterRead) {
  // The string at offset 4 declares 6 bytes and only 5 follow its prefix. The last four would make
  // a valid 7, yet parent stays 0 because the reader no longer moves.
  const std::string bytes = HexBytes("01 00 00 00  06 41  07 00 00 00");
  ByteReader r(bytes);
  int32_t id = 0, parent = 0;
  std::string name;
  r.Int32(id);
  r.String(name);
  EXPECT_FALSE(r.Int32(parent));
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(id, 1);
  EXPECT_EQ(parent, 0);
  EXPECT_EQ(r.GetFailure(), ByteReader::Failure::TooLong);
  EXPECT_EQ(r.FailureOffset(), 4u);
  EXPECT_EQ(r.Offset(), 4u);
  EXPECT_EQ(r.Left(), 6u);
}

TEST(FilePrimitives, FixedSizeValuesNeedAllTheirBytes) {
  const std::string bytes = HexBytes("01 02 03");
  ByteReader r(bytes);
  double d = 7;
  EXPECT_FALSE(r.Double(d));
  EXPECT_EQ(d, 7);
  EXPECT_EQ(r.GetFailure(), ByteReader::Failure::Missing);
  std::string_view raw;
  ByteReader r2(bytes);
  EXPECT_TRUE(r2.Bytes(3, raw));
  EXPECT_EQ(raw, bytes);
  EXPECT_FALSE(r2.Bytes(1, raw));
}

TEST(FilePrimitives, DecodeStringPrefixLooksNoFurtherThanItNeeds) {
  // The ten bytes are a complete prefix with no text after it: mark 3, escapes 1 and 2, length 4.
  // Decoding still succeeds, as it does not check that the text is there; 2 units give 4 text
  // bytes.
  const StringPrefix p = DecodeStringPrefix(HexBytes("FF FE FF FF FF FF 02 00 00 00"));
  EXPECT_EQ(p.status, StringPrefix::Status::Ok);
  EXPECT_EQ(p.size, kMaxStringPrefixSize);
  EXPECT_TRUE(p.utf16);
  EXPECT_EQ(p.length, 2u);
  EXPECT_EQ(p.TextBytes(), 4u);
  EXPECT_EQ(DecodeStringPrefix(HexBytes("FF FE FF")).status, StringPrefix::Status::Incomplete);
}

}  // namespace
}  // namespace taliro
