/*
 * Checks how the records of one document file are merged into an open document: which categories
 * and currencies they end up in, which count as duplicates, and what the user is told. Most tests
 * build a DocumentData by hand, merge it and look at both the ImportResult and the document. One
 * test runs the copying, moving and streaming imports side by side and demands the same outcome,
 * and the last covers reading the source file before any merge.
 */
#include "storage/import_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

// Builds a file record whose remaining fields follow from the arguments, so that a test can make
// an equal one in the document. Id 3 gives 3 % 28 + 1 = 4 March 2024, and a sum of 3.5 gives a
// sumBGL of 7.0. The fixed lastModified lets a test see whether the import keeps the record's own
// time.
Operation Op(int32_t id, const char* descr, int32_t category, int32_t currency, double sum,
             int32_t master = 0) {
  Operation op;
  op.id = id;
  op.date = DateTime::FromCivil(2024, 3, id % 28 + 1);
  op.descr = Cp(descr);
  op.type = 2;
  op.categoryId = category;
  op.sum = sum;
  op.currencyId = currency;
  op.sumBGL = sum * 2;
  op.lastModified = DateTime::FromCivil(2020, 1, 2, 3, 4, 5);
  op.paid = 1;
  op.masterOpId = master;
  return op;
}

// The open document: categories 1 "Храна" and 2 "Хляб" under it, currency USD as 1.
class ImportTest : public testing::Test {
 protected:
  // The document is built on the clock, so clock has to stay declared before doc: members are
  // initialised in the order of declaration, not in the order of this list.
  ImportTest() : clock(DateTime::FromCivil(2005, 11, 1, 21, 43, 5)), doc(clock) {
    doc.AddCategory(Cp("Храна"), 0);
    doc.AddCategory(Cp("Хляб"), 1);
    doc.AddCurrency("USD");
    doc.AddOperation(DateTime::FromCivil(2024, 3, 2), Cp("кафе"), 2, 1, 3.5, 0, 3.5, "", 1, 0);
  }
  // Returns by value, so the copy does not change when the document is merged into.
  DocumentData CopyOfDocument() { return doc.Data(); }

  FixedClock clock;
  CTaliroDoc doc;
  ScriptedPrompter prompter;
};

TEST_F(ImportTest, ACopyOfTheDocumentWithSkipAddsNothingAndCountsEverything) {
  const DocumentData copy = CopyOfDocument();
  const auto before = doc.Data();
  const ImportResult r = MergeImportedRecords(doc, copy, true, &prompter);
  EXPECT_EQ(r.added, 0);
  EXPECT_EQ(r.skipped, 1);
  EXPECT_TRUE(r.treesMatch);
  EXPECT_EQ(doc.Data(), before);
  EXPECT_EQ(ImportResultMessage(r, true).text,
            "Данните бяха импортирани успешно. Бяха пропуснати 1 повтарящи се записа.");
}

// Gathers what a streamed write gives.
class StringSink final : public ByteSink {
 public:
  // Pieces are appended in the order they come and a write always succeeds, so text ends up as the
  // whole file.
  bool Write(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  std::string text;
};

// The desktop's import moves the records out of the file it read instead of copying them, and
// taliro-cli's leaves them there and writes them after the document's own: the merged document,
// and the file written of it, are the same every way, duplicates skipped or not, trees matching
// or not.
TEST(ImportMoving, GivesTheDocumentTheCopyingImportGives) {
  DocumentData file;
  // Category 2 exists in the open document under the same parent, while 5 does not, so this list
  // as it stands makes the trees differ. The currency ids are chosen to differ from any small
  // number a new document hands out.
  file.categories = {{2, Cp("Хляб"), 1}, {5, Cp("Друго"), 0}};
  file.currencies = {{7, "EUR"}, {9, "USD"}};
  file.operations = {Op(1, "хляб с дълго описание над петнайсет знака", 2, 9, 10.0),
                     Op(2, "евро", 5, 7, 5.0), Op(3, "кафе", 1, 0, 3.5), Op(4, "", 2, 0, 1.0)};
  file.operations[0].notes = Cp("бележка, която също е по-дълга от малкия низ");
  for (const bool skip : {false, true}) {
    for (const bool sameTree : {false, true}) {
      SCOPED_TRACE(std::string(skip ? "skip" : "keep") + (sameTree ? ", same tree" : ""));
      DocumentData source = file;
      // With this list the trees match, although the second record still names category 5:
      // matching looks at the category lists, not at the ids the records use.
      if (sameTree) source.categories = {{2, Cp("Хляб"), 1}};
      const auto open = [](CTaliroDoc& d) {
        d.AddCategory(Cp("Храна"), 0);
        d.AddCategory(Cp("Хляб"), 1);
        // This record has the values of Op(3, "кафе", 1, 0, 3.5): 4 March, 3.5 and twice that,
        // 7.0. The next line gives it the same modification time, so the file holds a candidate
        // for skipping.
        d.AddOperation(DateTime::FromCivil(2024, 3, 4), Cp("кафе"), 2, 1, 3.5, 0, 7.0, "", 1, 0);
        d.SetLastAddedModified(DateTime::FromCivil(2020, 1, 2, 3, 4, 5));
      };
      FixedClock clock(DateTime::FromCivil(2005, 11, 1, 21, 43, 5));
      CTaliroDoc copied(clock), moved(clock), written(clock);
      open(copied);
      open(moved);
      open(written);
      // The streaming import gets a copy of its own, made while source is still whole. The copying
      // import must also run before the moving one, which empties source.operations.
      DocumentData taken = source;
      const ImportResult a = MergeImportedRecords(copied, source, skip, nullptr);
      const ImportResult b = MergeImportedRecords(moved, std::move(source), skip, nullptr);
      const ImportResult c = TakeImportedRecords(written, taken, skip);
      // The copying import is the yardstick; the other two must report the same counts, the same
      // tree verdict and the same name for the import category.
      for (const ImportResult* r : {&b, &c}) {
        EXPECT_EQ(r->added, a.added);
        EXPECT_EQ(r->skipped, a.skipped);
        EXPECT_EQ(r->treesMatch, a.treesMatch);
        EXPECT_EQ(r->importCategory, a.importCategory);
      }
      EXPECT_EQ(moved.Data(), copied.Data());
      EXPECT_TRUE(source.operations.empty());
      EXPECT_TRUE(written.IsModified());
      StringSink bytes;
      // After TakeImportedRecords the accepted records are still in taken, not in the document.
      // They are handed over as a second list, and the bytes must equal those of a document that
      // holds them all.
      ASSERT_TRUE(WriteDocumentFile(written.Data(), bytes, taken.operations));
      EXPECT_TRUE(bytes.text == SerializeDocument(copied.Data()));
      // Undo must work on moved records as it does on copied ones and lead both documents back to
      // equal data.
      ASSERT_TRUE(moved.Undo());
      ASSERT_TRUE(copied.Undo());
      EXPECT_EQ(moved.Data(), copied.Data());
    }
  }
}

TEST_F(ImportTest, ASubsetTreeKeepsTheCategoriesAndACurrencyTakesTheOpenDocumentsId) {
  DocumentData file;
  file.categories = {{2, Cp("Хляб"), 1}};
  file.currencies = {{7, "EUR"}, {9, "USD"}};
  // USD is 9 in the file and 1 in the document, so the first record changes to 1. EUR is new and
  // gets whatever id the document assigns. Id 0 is in no list and stays 0.
  file.operations = {Op(1, "хляб", 2, 9, 10.0), Op(2, "евро", 2, 7, 5.0), Op(3, "лев", 2, 0, 1.0)};
  const ImportResult r = MergeImportedRecords(doc, file, false, &prompter);
  EXPECT_TRUE(r.treesMatch);
  EXPECT_EQ(r.added, 3);
  const auto& ops = doc.Operations();
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[1].currencyId, doc.GetCurrencyId("USD"));
  EXPECT_EQ(ops[1].currencyId, 1);
  EXPECT_EQ(ops[2].currencyId, doc.GetCurrencyId("EUR"));
  EXPECT_EQ(ops[3].currencyId, 0);
  // Starts at 1 because the fixture's own record is at 0; imported ones are appended after it, in
  // file order.
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(ops[i].categoryId, 2);
    EXPECT_EQ(ops[i].lastModified.Value(), DateTime::FromCivil(2020, 1, 2, 3, 4, 5).Value());
  }
  EXPECT_EQ(doc.Currencies().size(), 2u);
  EXPECT_EQ(doc.Categories().size(), 2u);
}

TEST(Import, IntoAnEmptyDocumentEverythingGoesIntoOneImportCategory) {
  FixedClock clock(DateTime::FromCivil(2005, 11, 1, 21, 43, 5));
  CTaliroDoc doc(clock);
  ScriptedPrompter prompter;
  DocumentData file;
  // The open document has no categories, so the file's two cannot match anything in it. All
  // records then go into one new category and their own category ids are dropped.
  file.categories = {{1, Cp("Храна"), 0}, {2, Cp("Хляб"), 1}};
  // A group of three payments arrives as three records of their own.
  file.operations = {Op(1, "а", 1, 0, 1.0, 4), Op(2, "б", 2, 0, 2.0, 4), Op(3, "в", 2, 0, 3.0, 4)};
  const Message mismatch = ImportMismatchMessage();
  prompter.ExpectMessage(mismatch.text, "Несъвпадение", MsgButtons::Ok, MsgIcon::Exclamation,
                         MsgResult::Ok);
  const ImportResult r = MergeImportedRecords(doc, file, true, &prompter);
  prompter.VerifyDone();
  EXPECT_FALSE(r.treesMatch);
  // The name comes from the clock with no zero padding: 2005, 11, 1, 21, 43 and 5 run together as
  // 200511121435.
  EXPECT_EQ(r.importCategory, Cp("Импорт-200511121435"));
  ASSERT_EQ(doc.Categories().size(), 1u);
  EXPECT_EQ(doc.Categories()[0].name, Cp("Импорт-200511121435"));
  const int32_t importId = doc.Categories()[0].id;
  ASSERT_EQ(doc.Operations().size(), 3u);
  for (const Operation& op : doc.Operations()) {
    EXPECT_EQ(op.categoryId, importId);
    // The group id 4 of the file means nothing in this document, so each record arrives outside
    // any group.
    EXPECT_EQ(op.masterOpId, 0);
  }
  // Skipping was on but nothing was skipped, so the message has no second sentence.
  EXPECT_EQ(ImportResultMessage(r, true).text, "Данните бяха импортирани успешно");
}

TEST_F(ImportTest, AFileWithoutCategoriesKeepsItsCategoryIdsAndEqualRecordsOfTheFileBothArrive) {
  DocumentData file;
  // Both records are equal, and skipping is on. They still both arrive, since a record is compared
  // with what the document held before the import and not with those just added. Category 42 is in
  // neither list and is kept as it is.
  file.operations = {Op(1, "нов", 42, 0, 1.0), Op(1, "нов", 42, 0, 1.0)};
  const ImportResult r = MergeImportedRecords(doc, file, true, nullptr);
  EXPECT_TRUE(r.treesMatch);
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(doc.Operations().back().categoryId, 42);
}

// The document numbers the currencies otherwise than the file (EUR was made first there):
// the second import with skip finds every record, whatever currency it is in.
TEST(Import, ImportingTheSameFileTwiceWithSkipAddsNothingTheSecondTime) {
  FixedClock clock(DateTime::FromCivil(2024, 6, 1));
  CTaliroDoc doc(clock);
  doc.AddCurrency("EUR");
  DocumentData file;
  // EUR is already in the document, so USD gets 2 there while it is 1 in the file. If the second
  // import compared the file's raw ids, the dollar record would look new and be added again.
  file.currencies = {{1, "USD"}, {2, "EUR"}, {3, "GBP"}};
  file.operations = {Op(1, "долари", 0, 1, 10.0), Op(2, "евро", 0, 2, 5.0),
                     Op(3, "лири", 0, 3, 2.0), Op(4, "лев", 0, 0, 1.0)};
  const ImportResult first = MergeImportedRecords(doc, file, true, nullptr);
  EXPECT_EQ(first.added, 4);
  EXPECT_EQ(first.skipped, 0);
  ASSERT_EQ(doc.GetCurrencyId("USD"), 2);
  const auto before = doc.Data();
  const ImportResult again = MergeImportedRecords(doc, file, true, nullptr);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.skipped, 4);
  EXPECT_EQ(doc.Data(), before);
}

// The duplicate test sees each record in the currency the document will give it: by name.
TEST_F(ImportTest, TheDuplicateTestComparesTheCurrencyByItsName) {
  doc.AddOperation(DateTime::FromCivil(2024, 3, 2), Cp("чай"), 2, 1, 4.0, 1, 8.0, "", 1, 0);
  Operation coffee = doc.Operations()[0];  // in BGL, which the file does not list
  Operation tea = doc.Operations()[1];     // in USD, 1 in the document
  DocumentData file;
  // The two lists number their currencies differently on purpose. A tea record with the file's id
  // 1 looks equal to the document's by number but is in EUR; with id 2 it looks different but is
  // in USD and is the real duplicate. Together with the coffee that makes two skipped and one
  // added.
  file.currencies = {{1, "EUR"}, {2, "USD"}};
  file.operations.push_back(coffee);
  tea.currencyId = 1;  // EUR, which the document lacks: never a duplicate
  file.operations.push_back(tea);
  tea.currencyId = 2;  // USD
  file.operations.push_back(tea);
  const ImportResult r = MergeImportedRecords(doc, file, true, nullptr);
  EXPECT_EQ(r.skipped, 2);
  ASSERT_EQ(r.added, 1);
  EXPECT_EQ(doc.GetCurrencyName(doc.Operations().back().currencyId), "EUR");
}

TEST(Import, ReadingRefusesDamagedAndNewerFilesAndChecksThePassword) {
  TempDir dir;
  FixedClock clock(DateTime::FromCivil(2024, 1, 1));
  CTaliroDoc doc(clock);
  doc.AddCurrency("USD");
  doc.SetPassword(Cp("таен"));
  const std::string good = SerializeDocument(doc.Data());
  WriteFileBytes(dir.File("good.tlr"), good);
  WriteFileBytes(dir.File("short.tlr"), good.substr(0, good.size() - 2));
  std::string newer = good;
  // The format version is the double in the first 8 bytes of the file. Only these are changed, so
  // the rest of the file is still intact and the version alone decides the outcome.
  const double v = 2.0;
  std::memcpy(newer.data(), &v, 8);
  WriteFileBytes(dir.File("newer.tlr"), newer);

  const ImportSource ok = ReadImportSource(dir.File("good.tlr"));
  ASSERT_EQ(ok.status, ImportSource::Status::Ok);
  EXPECT_TRUE(ok.IsProtected());
  EXPECT_TRUE(PasswordOpens(ok.data, Cp("таен")));
  EXPECT_FALSE(PasswordOpens(ok.data, Cp("друг")));
  const ImportSource damaged = ReadImportSource(dir.File("short.tlr"));
  EXPECT_EQ(damaged.status, ImportSource::Status::Unreadable);
  // The message names the file, and a failed read hands over no partly read data, as the next
  // check shows.
  EXPECT_NE(damaged.error.find("short.tlr"), std::string::npos) << damaged.error;
  EXPECT_TRUE(damaged.data.currencies.empty());
  EXPECT_EQ(ReadImportSource(dir.File("newer.tlr")).status, ImportSource::Status::NewerVersion);
  EXPECT_EQ(ReadImportSource(dir.File("missing.tlr")).status, ImportSource::Status::Unreadable);
}

}  // namespace
}  // namespace taliro
