/*
 * Runs the command line's add command on a real document file and checks the exit code, the output
 * and what is left on disk. The fixture writes a small document into a temporary folder; Add wraps
 * the given options with the command word and the file path, and Read loads the result back. Tests
 * that need a password, the euro or an older format overwrite that file before calling Add.
 * Accepted calls are judged by the stored records, refused ones by the file keeping its exact
 * bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>

#include "cli/run_cli.h"
#include "editors/core/payment_rules.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "support/hex_bytes.h"
#include "support/other_program.h"
#include "support/planted.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// The smallest document the tests need: one currency, one category and no records. The counters
// stand ahead of the contents on purpose: with the last ids at 2 and 7, the next record must get 3
// and the next shared id 8, which numbering by count would not give.
DocumentData Register() {
  DocumentData d;
  d.lastCurrencyId = 1;
  d.lastCategoryId = 1;
  d.lastOperationId = 2;
  d.lastMasterOpId = 7;
  d.currencies.emplace_back(1, "USD");
  d.categories.emplace_back(1, Cp("Жилище"), 0);
  return d;
}

// Any question about converting the file is answered with no. The status is checked with EXPECT
// because ASSERT cannot be used in a function that returns a value.
DocumentData Read(const std::string& path) {
  FixedAnswer convert(false);
  ReadResult r = ReadDocumentFile(path, convert);
  EXPECT_EQ(r.status, ReadStatus::Ok) << r.error;
  return std::move(r.data);
}

class AddCommand : public testing::Test {
 protected:
  // Writes the starting document before each test, so no test sees records added by another.
  AddCommand() : path(dir.File("home.tlr")) { WriteFileBytes(path, SerializeDocument(Register())); }
  // Puts "add" in front and the document's path at the end, so callers list only the options. The
  // second argument is what the command reads from standard input.
  Outcome Add(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "add");
    args.push_back(path);
    return Cli(args, input);
  }
  // Must stay declared before path: members are built in this order, and path is made from this
  // folder.
  TempDir dir;
  std::string path;
};

TEST_F(AddCommand, SeveralPaymentsShareAFreshMasterOpIdAndTheBackupIsWritten) {
  const Outcome r =
      Add({"--date", "01-03-2024", "--descr", "Наем", "--type", "expense", "--category", "1",
           "--notes", "март", "--payment", "300.004,BGL", "--payment", "100,USD,182.555,unpaid"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // The new ids are printed one to a line, in the order of the payments, continuing from the
  // stored last id 2.
  EXPECT_EQ(r.out, "3\n4\n");
  const DocumentData d = Read(path);
  ASSERT_EQ(d.operations.size(), 2u);
  const Operation& bgl = d.operations[0];
  const Operation& usd = d.operations[1];
  // Both records carry 8, one more than the stored 7, and the counter moves on by one for the
  // whole call, not once for each payment.
  EXPECT_EQ(bgl.masterOpId, 8);
  EXPECT_EQ(usd.masterOpId, 8);
  EXPECT_EQ(d.lastMasterOpId, 8);
  EXPECT_EQ(bgl.sum, 300.0);  // two decimals, as the editor stores them
  EXPECT_EQ(bgl.sumBGL, 300.0);
  EXPECT_EQ(bgl.paid, 1);
  EXPECT_EQ(usd.currencyId, 1);
  // The value given was 182.555, so it too is kept with two decimals, the half going up.
  EXPECT_EQ(usd.sumBGL, 182.56);
  EXPECT_EQ(usd.paid, 0);
  EXPECT_EQ(usd.type, kExpense);
  EXPECT_EQ(usd.descr, Cp("Наем"));
  EXPECT_EQ(usd.notes, Cp("март"));
  EXPECT_EQ(usd.date.Value(), DateTime::FromCivil(2024, 3, 1).Value());
  // The copy equals the document as it is after the addition, not as it was before.
  EXPECT_EQ(ReadFileBytes(dir.File("home.tlr.bak")), ReadFileBytes(path));
}

// The copy of a private document is as private as the document, also over an older copy.
TEST_F(AddCommand, ThePrivateDocumentsBackupIsPrivate) {
  const std::string bak = dir.File("home.tlr.bak");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  WriteFileBytes(bak, "old");
  // The older copy is readable by everyone, so a backup that merely kept the mode of the file it
  // replaces would fail below.
  ASSERT_EQ(::chmod(bak.c_str(), 0644), 0);
  // With this mask a newly created file could come out readable by others, so the result does not
  // depend on a strict mask in the environment. The mask belongs to the whole process and is put
  // back before the first ASSERT that could leave the test.
  const mode_t mask = ::umask(022);
  const Outcome r = Add({"--date", "01-03-2024", "--descr", "Наем", "--type", "expense",
                         "--category", "1", "--payment", "3,BGL"});
  ::umask(mask);
  ASSERT_EQ(r.code, kExitOk) << r.err;
  struct stat st {};
  ASSERT_EQ(::stat(bak.c_str(), &st), 0);
  // The mask drops the file type bits but keeps the set-id and sticky bits along with the
  // permissions, so none of those may appear either.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(AddCommand, OnePaymentHasNoMasterOpIdAndAProtectedDocumentTakesThePassword) {
  DocumentData locked = Register();
  locked.password = ScramblePassword(Cp("таен"));
  WriteFileBytes(path, SerializeDocument(locked));
  // Two edges of what is accepted: a description of a single blank passes though an empty one is
  // refused, and a base currency value may be given when it equals the sum as a number, 12.50 for
  // 12.5.
  const std::vector<std::string> args = {
      "--password-stdin", "--date", "15-01-2024", "--descr",       " ", "--type", "income",
      "--category",       "1",      "--payment",  "12.5,BGL,12.50"};
  const Outcome r = Add(args, "таен\n");
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, "3\n");
  const DocumentData d = Read(path);
  ASSERT_EQ(d.operations.size(), 1u);
  // Zero means the record has no companions, so a single payment uses up no shared id and the
  // counter below stays at 7.
  EXPECT_EQ(d.operations[0].masterOpId, 0);
  EXPECT_EQ(d.operations[0].type, kIncome);
  EXPECT_EQ(d.lastMasterOpId, 7);
  // Saving keeps the document protected, with the stored form of the password unchanged.
  EXPECT_EQ(d.password, locked.password);
}

// One call that must be refused. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct RefusalCase {
  const char* name;
  std::vector<std::string> args;  // after the valid date, descr, type and category
  int code;
  // Needed when the bad or absent option is one of the usual ones: those cases spell out the whole
  // line, so that no option is given twice.
  bool replaceBase = false;  // the base options are left out and args stand alone
};

class AddRefusal : public AddCommand, public testing::WithParamInterface<RefusalCase> {};

// Expects the whole refusal at once: a reason on the error stream, nothing on standard output that
// could be taken for a new id, an unchanged file and no backup begun.
TEST_P(AddRefusal, LeavesTheFileAsItWas) {
  const RefusalCase& c = GetParam();
  std::vector<std::string> args;
  if (!c.replaceBase)
    args = {"--date", "01-03-2024", "--descr", "Наем", "--type", "expense", "--category", "1"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const std::string before = ReadFileBytes(path);
  const Outcome r = Add(args);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_FALSE(r.err.empty());
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_FALSE(std::filesystem::exists(dir.File("home.tlr.bak")));
}

// The cases differ from a valid call in one point. "1,5,BGL" shows that a decimal comma splits the
// payment, leaving 5 where the currency belongs. EUR is unknown because the starting document has
// only USD, and 2024 has no 31 February. The Japanese text has no place in the document's
// Windows-1251 encoding.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddRefusal,
    testing::Values(
        RefusalCase{"NoPayment", {}, kExitUsage},
        RefusalCase{"AmountZero", {"--payment", "0,BGL"}, kExitUsage},
        RefusalCase{"AmountNotANumber", {"--payment", "1,5,BGL"}, kExitUsage},
        RefusalCase{"NegativeValue", {"--payment", "10,USD,-3"}, kExitUsage},
        RefusalCase{"ForeignWithoutValue", {"--payment", "10,USD"}, kExitUsage},
        RefusalCase{"BaseValueOtherThanTheSum", {"--payment", "10,BGL,11"}, kExitUsage},
        RefusalCase{"UnknownCurrency", {"--payment", "10,EUR,20"}, kExitUsage},
        RefusalCase{"UnpaidNotLast", {"--payment", "10,USD,unpaid,20"}, kExitUsage},
        RefusalCase{"UnknownCategory",
                    {"--date", "01-03-2024", "--descr", "x", "--type", "income", "--category", "9",
                     "--payment", "1,BGL"},
                    kExitUsage,
                    true},
        RefusalCase{
            "MissingCategory",
            {"--date", "01-03-2024", "--descr", "x", "--type", "income", "--payment", "1,BGL"},
            kExitUsage,
            true},
        RefusalCase{"EmptyDescription",
                    {"--date", "01-03-2024", "--descr", "", "--type", "income", "--category", "1",
                     "--payment", "1,BGL"},
                    kExitUsage,
                    true},
        RefusalCase{"BadDate",
                    {"--date", "31-02-2024", "--descr", "x", "--type", "income", "--category", "1",
                     "--payment", "1,BGL"},
                    kExitUsage,
                    true},
        RefusalCase{"TextTheFileCannotHold", {"--notes", "日本", "--payment", "1,BGL"}, kExitUsage},
        RefusalCase{"UnknownType",
                    {"--date", "01-03-2024", "--descr", "x", "--type", "both", "--category", "1",
                     "--payment", "1,BGL"},
                    kExitUsage,
                    true}),
    [](const testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

// The euro without a value goes in at the fixed rate, as the editor enters it; a value given is
// kept; the bound on values holds for the one the rate makes.
TEST_F(AddCommand, TheEuroWithoutAValueIsAtTheFixedRate) {
  // The starting document knows only USD, so the euro is added here, with the currency counter
  // moved along with it.
  DocumentData d = Register();
  d.currencies.emplace_back(2, "EUR");
  d.lastCurrencyId = 2;
  WriteFileBytes(path, SerializeDocument(d));
  const std::vector<std::string> base = {"--date", "01-03-2024", "--descr",    "Наем",
                                         "--type", "expense",    "--category", "1"};
  const auto with = [&base](std::vector<std::string> payments) {
    std::vector<std::string> args = base;
    args.insert(args.end(), payments.begin(), payments.end());
    return args;
  };
  // 9500 × 1.95583 is 18580.385: the law rounds the half up.
  const Outcome r = Add(with({"--payment", "9500,EUR", "--payment", "100,EUR,190"}));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const DocumentData after = Read(path);
  ASSERT_EQ(after.operations.size(), 2u);
  EXPECT_EQ(after.operations[0].sum, 9500.0);
  EXPECT_EQ(after.operations[0].sumBGL, 18580.39);
  // At the fixed rate 100 euro would be 195.58; the 190 given on the line wins.
  EXPECT_EQ(after.operations[1].sumBGL, 190.0);

  const std::string before = ReadFileBytes(path);
  // The amount itself is under the bound, but at the rate it makes about 1173498000000, which is
  // over 1000000000000. So the check has to look at the computed value as well.
  const Outcome tooLarge = Add(with({"--payment", "600000000000,EUR"}));
  EXPECT_EQ(tooLarge.code, kExitUsage);
  EXPECT_NE(tooLarge.err.find("1000000000000"), std::string::npos) << tooLarge.err;
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(Add(with({"--payment", "10,USD"})).code, kExitUsage);  // other currencies still ask
}

// One table for both ways in: taliro-cli add and the operation editor's add/change button keep
// exactly the same amounts.
TEST_F(AddCommand, AmountsThatCannotBeKeptAreRefusedHereAndInTheEditor) {
  // Stands for what 1e400 becomes: too large for a double, it must be refused as too large like
  // any other number over the bound.
  const double inf = std::numeric_limits<double>::infinity();
  // The same amounts written twice, as text for the command and as numbers for the editor's check.
  // The lower edge depends on rounding to two decimals: 0.005 becomes 0.01 and is kept, 0.004
  // becomes 0.00 and counts as no amount. The upper bound is inclusive: 1000000000000 is kept and
  // one hundredth more is not. A foreign payment may be worth 0, though its amount may not be.
  const struct {
    const char* payment;  // --payment
    double amount;        // the editor's fields
    double value;
    const char* refusal;  // the editor's message, or nothing when kept
  } cases[] = {
      {"0.01,BGL", 0.01, 0.01, nullptr},
      {"0.005,BGL", 0.005, 0.005, nullptr},  // shows as 0.01
      {"0.001,BGL", 0.001, 0.001, "Не сте указали сума."},
      {"0.004,USD,1", 0.004, 1, "Не сте указали сума."},
      {"1e-300,USD,5", 1e-300, 5, "Не сте указали сума."},
      {"10,USD,0", 10, 0, nullptr},
      {"1000000000000,BGL", 1e12, 1e12, nullptr},
      {"1000000000000.01,BGL", 1000000000000.01, 1000000000000.01,
       "Сумата е твърде голяма (най-много 1000000000000)."},
      {"1e308,BGL", 1e308, 1e308, "Сумата е твърде голяма (най-много 1000000000000)."},
      {"1e400,BGL", inf, inf, "Сумата е твърде голяма (най-много 1000000000000)."},
      {"10,USD,1e13", 10, 1e13, "Сумата в BGL е твърде голяма (най-много 1000000000000)."},
      {"10,USD,1e400", 10, inf, "Сумата в BGL е твърде голяма (най-много 1000000000000)."},
  };
  const std::string fresh = ReadFileBytes(path);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payment);
    // Kept payments change the file, so each case starts again from the same bytes, which the
    // refused ones are then compared with.
    WriteFileBytes(path, fresh);
    const Outcome r = Add({"--date", "01-03-2024", "--descr", "Наем", "--type", "expense",
                           "--category", "1", "--payment", c.payment});
    // The editor's rule is called directly, without a window. It gives a message only when the
    // amounts are refused.
    const auto message = CheckPaymentAmount(c.amount, c.value);
    if (c.refusal == nullptr) {
      EXPECT_EQ(r.code, kExitOk) << r.err;
      EXPECT_FALSE(message) << message->text;
      continue;
    }
    EXPECT_EQ(r.code, kExitUsage) << r.out;
    EXPECT_EQ(ReadFileBytes(path), fresh);
    // The message is read right after this, so the case cannot go on without one.
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, c.refusal);
    EXPECT_EQ(message->icon, MsgIcon::Stop);
  }
}

TEST_F(AddCommand, ADocumentAnotherProgramHasOpenIsRefused) {
  const std::string before = ReadFileBytes(path);
  // Holds the document until the end of the test, so the command meets it while it is taken.
  const OtherProgram other(path);
  // If the other program failed to take the document, the command would simply succeed and the
  // test would show nothing about the refusal.
  ASSERT_TRUE(other.Taken());
  const Outcome r = Add({"--date", "01-03-2024", "--descr", "x", "--type", "income", "--category",
                         "1", "--payment", "1,BGL"});
  EXPECT_EQ(r.code, kExitUnreadable);
  // The error names the process that has the document, so the user can tell which one to close.
  EXPECT_NE(r.err.find(std::to_string(other.Pid())), std::string::npos) << r.err;
  EXPECT_EQ(ReadFileBytes(path), before);
}

// Another user's link at the backup's name, in a folder both write: the record is added, the
// link and the file it leads to stay as they were, and the missing copy is told.
TEST_F(AddCommand, ALinkAtTheBackupsNameIsNotFollowed) {
  const std::string bak = dir.File("home.tlr.bak");
  const std::string victim = dir.File("notes.txt");
  // Everyone may write here but only remove their own files, as in a shared temporary folder.
  ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  for (const Planted what : {Planted::LinkToFile, Planted::DanglingLink}) {
    SCOPED_TRACE(ToString(what));
    WriteFileBytes(path, SerializeDocument(Register()));
    // Clears what the previous pass planted. remove deletes a link itself, not the file it leads
    // to, and does nothing when the name is free, so the first pass works too.
    std::filesystem::remove(bak);
    std::filesystem::remove(victim);
    Plant(what, bak, victim);
    const Outcome r = Add({"--date", "01-03-2024", "--descr", "x", "--type", "income", "--category",
                           "1", "--payment", "1,BGL"});
    // The record is saved before the copy matters: a missing backup gives a warning on the error
    // stream, not a failed command.
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.err, "taliro-cli: резервното копие не е записано: Файлът „" + bak +
                         "“ не може да бъде записан: на мястото му има символна връзка и тя е "
                         "оставена непокътната.\n");
    EXPECT_EQ(Read(path).operations.size(), 1u);
    // Both the link and its target are checked, for a link that leads somewhere and for one that
    // leads nowhere.
    EXPECT_TRUE(LeftAsPlanted(what, bak, victim));
  }
}

TEST_F(AddCommand, ProtectedWithoutTheRightPasswordAndOlderVersionsAreRefused) {
  const std::vector<std::string> args = {"--date", "01-03-2024", "--descr", "x",         "--type",
                                         "income", "--category", "1",       "--payment", "1,BGL"};
  DocumentData locked = Register();
  locked.password = ScramblePassword(Cp("таен"));
  WriteFileBytes(path, SerializeDocument(locked));
  const std::string lockedBytes = ReadFileBytes(path);
  // Without the password option the protected document is refused as locked, the same code as for
  // a wrong password.
  EXPECT_EQ(Add(args).code, kExitLocked);
  std::vector<std::string> wrong = args;
  wrong.insert(wrong.begin(), "--password-stdin");
  EXPECT_EQ(Add(wrong, "друга\n").code, kExitLocked);
  // One comparison covers both refused calls, since either of them writing would change the bytes.
  EXPECT_EQ(ReadFileBytes(path), lockedBytes);

  // A version 1.0 file (no password, one currency, one record): the desktop program would
  // ask before converting it.
  const std::string old = HexBytes(
      "000000000000F03F 00 0100000000000000 01000000 0300000000000000 09000000 03000000 03455552"
      "09000000 0000000000000000 20BAE240 01 42 01000000 0000000000000000 000000000000F83F"
      "03000000 0000000000000440 01 4E 0000000000000000 30BAE240 00000000");
  WriteFileBytes(path, old);
  const Outcome r = Add(args);
  // Old files are refused as unreadable rather than converted silently, and the error must mention
  // converting so the user learns why.
  EXPECT_EQ(r.code, kExitUnreadable) << r.err;
  EXPECT_NE(r.err.find("convert"), std::string::npos) << r.err << r.out;
  EXPECT_EQ(ReadFileBytes(path), old);
}

}  // namespace
}  // namespace taliro::cli
