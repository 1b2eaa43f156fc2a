/*
 * Merges one register into another with the import command and checks the counts it prints, the
 * file it leaves behind and the cases it must refuse. Document() makes a register with one
 * operation, Cli runs the command with the destination before the source, and Read() loads the
 * result back for inspection. The refusal test compares the raw bytes of the destination, so even
 * a rewrite with slightly different contents would fail it.
 */
#include <gtest/gtest.h>

#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "support/other_program.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// The operation refers to category 1 and currency 1, the ones added just before it, so those calls
// have to come first. Two documents made with the same description differ only in what the caller
// passes, which is how the tests get duplicates.
std::string Document(const char* category, const char* descr, const char* password = nullptr) {
  FixedClock clock(DateTime::FromCivil(2024, 5, 1));
  CTaliroDoc doc(clock);
  doc.AddCategory(Cp(category), 0);
  doc.AddCurrency("USD");
  doc.AddOperation(DateTime::FromCivil(2024, 5, 1), Cp(descr), 2, 1, 5.0, 1, 9.5, "", 1, 0);
  if (password) doc.SetPassword(Cp(password));
  return SerializeDocument(doc.Data());
}

DocumentData Read(const std::string& path) {
  FixedAnswer yes(true);
  return ReadDocumentFile(path, yes).data;
}

TEST(ImportCommand, AddsAndReportsAndWritesTheBackup) {
  TempDir dir;
  const std::string dest = dir.File("dest.tlr"), src = dir.File("src.tlr");
  WriteFileBytes(dest, Document("Храна", "хляб"));
  WriteFileBytes(src, Document("Храна", "мляко"));
  const Outcome r = Cli({"import", dest, src});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "добавени: 1\nпропуснати: 0\n");
  const DocumentData after = Read(dest);
  ASSERT_EQ(after.operations.size(), 2u);
  EXPECT_EQ(after.operations[1].descr, Cp("мляко"));
  EXPECT_EQ(after.operations[1].currencyId, 1);
  // The backup is compared with the destination after the import, so it must hold the new
  // contents, not the earlier ones.
  EXPECT_EQ(ReadFileBytes(dest + ".bak"), ReadFileBytes(dest));
}

TEST(ImportCommand, SkipsDuplicatesAndNamesTheImportCategory) {
  TempDir dir;
  const std::string dest = dir.File("dest.tlr"), src = dir.File("src.tlr");
  WriteFileBytes(dest, Document("Храна", "хляб"));
  WriteFileBytes(src, Document("Дом", "хляб"));
  const Outcome r = Cli({"import", "--skip-duplicates", dest, src});
  ASSERT_EQ(r.code, 0) << r.err;
  // The operation counts as a duplicate although its category differs, Дом against Храна. Only the
  // start of the output is compared, because the rest of the import category's name is not fixed
  // here.
  EXPECT_EQ(r.out.rfind("добавени: 0\nпропуснати: 1\nкатегория: Импорт-", 0), 0u) << r.out;
}

TEST(ImportCommand, TheSameFileTwiceWithSkipAddsNothingTheSecondTime) {
  TempDir dir;
  const std::string dest = dir.File("dest.tlr"), src = dir.File("src.tlr");
  FixedClock clock(DateTime::FromCivil(2024, 5, 1));
  // EUR is currency 1 in the destination but 2 in the source, where 1 is USD. Both the import and
  // the search for duplicates therefore have to translate currency ids; comparing raw ids would
  // miss the euro operation on the second run.
  CTaliroDoc euroFirst(clock);
  euroFirst.AddCurrency("EUR");
  WriteFileBytes(dest, SerializeDocument(euroFirst.Data()));
  CTaliroDoc source(clock);
  source.AddCurrency("USD");
  source.AddCurrency("EUR");
  for (const auto& [descr, currency] : {std::pair{"левове", 0}, {"долари", 1}, {"евро", 2}})
    source.AddOperation(DateTime::FromCivil(2024, 5, 1), Cp(descr), 2, 0, 5.0, currency, 9.5, "", 1,
                        0);
  WriteFileBytes(src, SerializeDocument(source.Data()));
  const Outcome first = Cli({"import", "--skip-duplicates", dest, src});
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, "добавени: 3\nпропуснати: 0\n");
  const Outcome again = Cli({"import", "--skip-duplicates", dest, src});
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(again.out, "добавени: 0\nпропуснати: 3\n");
  EXPECT_EQ(Read(dest).operations.size(), 3u);
}

TEST(ImportCommand, RefusalsLeaveTheDestinationUntouched) {
  TempDir dir;
  const std::string dest = dir.File("dest.tlr"), src = dir.File("src.tlr");
  const std::string locked = dir.File("locked.tlr"), bad = dir.File("bad.tlr");
  WriteFileBytes(dest, Document("Храна", "хляб"));
  WriteFileBytes(locked, Document("Храна", "таен запис", "парола"));
  const std::string good = Document("Храна", "мляко");
  // Three bytes cut from the end make an otherwise good document damaged.
  WriteFileBytes(bad, good.substr(0, good.size() - 3));
  const std::string before = ReadFileBytes(dest);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int code;
  } cases[] = {
      {"damaged source", {"import", dest, bad}, "", 1},
      {"missing source", {"import", dest, dir.File("none.tlr")}, "", 1},
      {"protected source without password", {"import", dest, locked}, "", 4},
      {"protected source, wrong password", {"import", "--password-stdin", dest, locked}, "x\n", 4},
      {"protected destination", {"import", locked, dest}, "", 4},
      {"one operand", {"import", dest}, "", 2},
  };
  for (const Case& c : cases) {
    const Outcome r = Cli(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
    EXPECT_EQ(ReadFileBytes(dest), before) << c.name;
  }
  {
    // The source was not written in this test, so a message with the other program's process id
    // shows that the held destination is reported ahead of the absent source. The inner block ends
    // the hold before the last import, which has to succeed.
    const OtherProgram other(dest);
    ASSERT_TRUE(other.Taken());
    const Outcome r = Cli({"import", dest, src});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(std::to_string(other.Pid())), std::string::npos) << r.err;
    EXPECT_EQ(ReadFileBytes(dest), before);
  }
  const Outcome ok = Cli({"import", "--password-stdin", dest, locked}, "парола\n");
  EXPECT_EQ(ok.code, 0) << ok.err;
  EXPECT_EQ(Read(dest).operations.size(), 2u);
}

}  // namespace
}  // namespace taliro::cli
