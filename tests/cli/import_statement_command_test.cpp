/*
 * Drives the import-statement command over CSV, QIF and XML bank statements and checks the preview
 * lines, the operations written and the refusals. Most tests write Register() as the destination
 * and a statement beside it, build the arguments, often with CsvArgs(), and run them through Cli;
 * Read() loads the destination again when its operations matter. A dry run prints one
 * tab-separated line per statement entry, so the parsing tests can compare text without changing
 * the register. Some tests change the process environment or start a thread, and they have to put
 * back or join what they used before they end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "statements/core/csv_statement.h"
#include "storage/file_format.h"
#include "support/block_guard.h"
#include "support/other_program.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// A register with a payee to learn from and a dollar account.
std::string Register(const char* password = nullptr) {
  // The fixed clock lets repeated calls give the same bytes, and tests rely on that when they
  // compare the destination with a fresh Register(). The dollar operation sets the average rate,
  // 17.0 / 10.0 = 1.7 BGL.
  FixedClock clock(DateTime::FromCivil(2026, 2, 1));
  CTaliroDoc doc(clock);
  doc.AddCategory(Cp("Храна"), 0);  // 1
  doc.AddCurrency("USD");           // 1
  doc.AddOperation(DateTime::FromCivil(2026, 2, 1), Cp("Лидл"), 2, 1, 5.0, 0, 5.0, "", 1, 0);
  doc.AddOperation(DateTime::FromCivil(2026, 2, 1), "usd", 2, 1, 10.0, 1, 17.0, "", 1, 0);
  if (password) doc.SetPassword(Cp(password));
  return SerializeDocument(doc.Data());
}

DocumentData Read(const std::string& path) {
  FixedAnswer yes(true);
  return ReadDocumentFile(path, yes).data;
}

// Windows-1251, ";" and decimal commas, a broken line in the middle.
const std::string kCsv =
    Cp("Дата;Получател;Сума;Валута;Референция\n"
       "01.03.2026;ЛИДЛ 12;-12,30;BGN;R1\n"
       "02.03.2026;Заплата;1 000,00;;R2\n"
       "3.3.2026;Счупен;-x;BGN;R3\n"
       "04.03.2026;Amazon;-20,00;USD;R4\n"
       "05.03.2026;Hotel;-15,00;GBP;R5\n");

// Columns are counted from 1, so 3 is Сума and 2 is Получател in kCsv. No date column is given,
// which leaves the command to find it. Callers add options at begin() + 1, after the command name
// and ahead of the two paths.
std::vector<std::string> CsvArgs(const std::string& dest, const std::string& file) {
  return {"import-statement",
          "--amount-column",
          "3",
          "--description-column",
          "2",
          "--currency-column",
          "4",
          "--notes-column",
          "5",
          "--decimal-comma",
          dest,
          file};
}

TEST(ImportStatementCommand, DryRunPrintsEveryLineAndWritesNothing) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv");
  WriteFileBytes(dest, Register());
  WriteFileBytes(csv, kCsv);
  std::vector<std::string> args = CsvArgs(dest, csv);
  args.insert(args.begin() + 1, "--dry-run");
  const Outcome r = Cli(args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "01-03-2026\tР\t12.30\tBGL\t1\tnew\tЛИДЛ 12\n"
            "02-03-2026\tП\t1000.00\tBGL\t2\tnew\tЗаплата\n"
            "\t\t\t\t\trefused: ред 4: сумата \"-x\" не е число\t\n"
            "04-03-2026\tР\t20.00\tUSD\t2\tnew\tAmazon\n"
            "05-03-2026\tР\t15.00\tGBP\t2\trefused: няма курс за валутата GBP\tHotel\n");
  EXPECT_EQ(ReadFileBytes(dest), Register());
  EXPECT_FALSE(std::ifstream(dest + ".bak").good());
}

TEST(ImportStatementCommand, ImportsOnceCreatesCurrenciesAndSkipsTheOverlap) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv");
  WriteFileBytes(dest, Register());
  WriteFileBytes(csv, kCsv);
  std::vector<std::string> args = CsvArgs(dest, csv);
  // The rate makes the GBP row importable, which leaves only the broken line refused. The code is
  // given in lower case and the currency is still created as GBP.
  args.insert(args.begin() + 1, {"--rate", "gbp=2.25"});
  const Outcome first = Cli(args);
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, "добавени: 4\nпропуснати: 0\nотказани: 1\nнови валути: GBP\n");
  const DocumentData after = Read(dest);
  // Two operations were there before and four are added, so indexes 2 to 5 are the imported ones
  // in statement order. GBP at index 5 is 15 * 2.25 = 33.75 and USD at index 4 is 20 * 1.7 = 34.
  ASSERT_EQ(after.operations.size(), 6u);
  EXPECT_EQ(after.operations[2].categoryId, 1);  // learnt from "Лидл"
  EXPECT_DOUBLE_EQ(after.operations[5].sumBGL, 33.75);
  EXPECT_DOUBLE_EQ(after.operations[4].sumBGL, 34.0);  // the averaged rate of USD
  EXPECT_EQ(ReadFileBytes(dest + ".bak"), ReadFileBytes(dest));

  const Outcome again = Cli(args);
  ASSERT_EQ(again.code, 0) << again.err;
  // GBP exists since the first run, so the line about new currencies is gone although the rate is
  // still given.
  EXPECT_EQ(again.out, "добавени: 0\nпропуснати: 4\nотказани: 1\n");
  EXPECT_EQ(Read(dest).operations.size(), 6u);
  args.insert(args.begin() + 1, "--keep-duplicates");
  EXPECT_EQ(Cli(args).out, "добавени: 4\nпропуснати: 0\nотказани: 1\n");
}

TEST(ImportStatementCommand, OtherFormatsByContentAndTheirOptions) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), qif = dir.File("s.qif"), xml = dir.File("s.xml");
  WriteFileBytes(dest, Register());
  WriteFileBytes(qif, "!Type:Bank\nD03/04'26\nT-1.50\nPLidl\n^\n");
  WriteFileBytes(xml,
                 "<Document><BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"EUR\">10</Amt>"
                 "<CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-03-01</Dt></BookgDt>"
                 "</Ntry></Stmt></BkToCstmrStmt></Document>");
  // With the month first, 03/04'26 is the 4th of March. The payee in Latin letters does not match
  // the learnt "Лидл", so the category is 2 and not 1.
  const Outcome q = Cli({"import-statement", "--dry-run", "--month-first", dest, qif});
  EXPECT_EQ(q.out, "04-03-2026\tР\t1.50\tBGL\t2\tnew\tLidl\n") << q.err;
  const Outcome c = Cli({"import-statement", "--dry-run", "--category", "1", dest, xml});
  // The XML entry has no text of its own, so its description is made from the booking date.
  EXPECT_EQ(c.out, "01-03-2026\tР\t10.00\tEUR\t1\tnew\tБанково извлечение 01-03-2026\n") << c.err;
  // A named format replaces the detection by content: the QIF text goes to the XML reader and
  // fails as an unreadable file, code 1, not as a usage error.
  const Outcome wrong = Cli({"import-statement", "--format", "camt053", dest, qif});
  EXPECT_EQ(wrong.code, 1);
  EXPECT_NE(wrong.err.find("XML: No document element found"), std::string::npos) << wrong.err;
}

TEST(ImportStatementCommand, QifDatesThatFitBothOrdersAreReadDayFirstAndSaidSo) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), qif = dir.File("s.qif"), us = dir.File("us.qif");
  WriteFileBytes(dest, Register());
  WriteFileBytes(qif, "!Type:Bank\nD03/04/26\nT-1\n^\nD05/06/26\nT-2\n^\nD07/08/26\nT-3\n^\n");
  WriteFileBytes(us, "!Type:Bank\nD8/15/13\nT-1\n^\nD3/4/13\nT-2\n^\n");
  const Outcome guessed = Cli({"import-statement", "--dry-run", dest, qif});
  ASSERT_EQ(guessed.code, 0) << guessed.err;
  EXPECT_EQ(guessed.out.substr(0, 10), "03-04-2026");
  // All three dates fit both orders, but the message quotes just the first two. Their lines are 2
  // and 5, because each entry takes three lines after the type line.
  EXPECT_EQ(guessed.err, "taliro-cli: " + qif +
                             ": датите 03/04/26 (ред 2) и 05/06/26 (ред 5) могат да се четат и "
                             "като ден.месец, и като месец.ден; прочетени са с деня първи\n");
  const Outcome chosen = Cli({"import-statement", "--dry-run", "--day-first", dest, qif});
  EXPECT_EQ(chosen.out, guessed.out);
  EXPECT_EQ(chosen.err, "");
  // 8/15/13 can only have the month first, and that settles the order for the file. Hence there is
  // no message, even though 3/4/13 alone would fit both.
  const Outcome told = Cli({"import-statement", "--dry-run", dest, us});
  EXPECT_EQ(told.out.substr(0, 10), "15-08-2013") << told.err;
  EXPECT_EQ(told.err, "");
  const Outcome both =
      Cli({"import-statement", "--dry-run", "--day-first", "--month-first", dest, qif});
  EXPECT_EQ(both.code, 2);
  EXPECT_NE(both.err.find("--day-first и --month-first"), std::string::npos) << both.err;
}

TEST(ImportStatementCommand, AProfileSavedByTheDesktopReadsTheCsv) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv");
  WriteFileBytes(dest, Register());
  WriteFileBytes(csv, kCsv);
  CsvMapping m;
  m.amountColumn = 3;
  m.descriptionColumns = {2};
  m.decimalComma = true;
  MemorySettingsStore written;
  SaveCsvProfile(written, "Банка", m);
  // Only one profile is saved, so the Names value is also the ending of that profile's own key.
  // Both are copied from the store as written, which keeps the test free of how the name is
  // encoded.
  const std::string names = written.GetString("StatementProfiles", "Names", "");
  const std::string config = dir.File("config");
  ASSERT_EQ(std::system(("mkdir -p '" + config + "/Velmora Software Solutions'").c_str()), 0);
  WriteFileBytes(config + "/Velmora Software Solutions/Taliro.conf",
                 "[General]\nAutoSave=1\n\n[StatementProfiles]\nNames=" + names + "\nP" + names +
                     "=" + written.GetString("StatementProfiles", "P" + names, "") + "\n");
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because setenv may invalidate the pointer that getenv returned. Afterwards
  // the pointer serves only to tell an unset variable from an empty one.
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const Outcome r = Cli({"import-statement", "--dry-run", "--profile", "Банка", dest, csv});
  const Outcome missing = Cli({"import-statement", "--dry-run", "--profile", "Друга", dest, csv});
  // The environment is restored ahead of the assertions, since a failed ASSERT leaves the test at
  // once and later tests would see the temporary folder.
  if (before)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "01-03-2026\tР\t12.30\tBGL\t1\tnew\tЛИДЛ 12");
  EXPECT_EQ(missing.code, 2);
}

// The settings file is found, not named: a pipe or a folder there is refused at once, said in
// one line, and the profile is then one the settings do not hold.
TEST(ImportStatementCommand, AProfileFromASettingsFileThatIsNoFileEndsAtOnce) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv");
  WriteFileBytes(dest, Register());
  WriteFileBytes(csv, kCsv);
  const std::string config = dir.File("config");
  const std::string folder = config + "/Velmora Software Solutions";
  const std::string conf = folder + "/Taliro.conf";
  std::filesystem::create_directories(folder);
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "a pipe" : "a folder");
    if (pipe)
      ASSERT_EQ(::mkfifo(conf.c_str(), 0600), 0);
    else
      std::filesystem::create_directory(conf);
    // Opening a pipe for reading normally waits for a writer, so the guard limits how long the
    // command may take.
    BlockGuard guard("import-statement --profile", std::chrono::seconds(1));
    const Outcome r = Cli({"import-statement", "--dry-run", "--profile", "Банка", dest, csv});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.find("taliro-cli: Настройките не бяха прочетени: файлът „" + conf + "“"), 0u)
        << r.err;
    // The prefix "taliro-cli: " is 12 bytes long, so a search from 13 passes over the first
    // "Настройките" and finds only a repeated message.
    EXPECT_EQ(r.err.find("Настройките", 13), std::string::npos) << r.err;
    // The pipe has to go before the next round can make a folder at the same path.
    std::filesystem::remove(conf);
  }
  if (before)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(ImportStatementCommand, TheDecimalMarkTheHeaderAndTheEncodingFromTheFile) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv"), de = dir.File("de.csv");
  WriteFileBytes(dest, Register());
  // The header names the columns; every amount fits both readings.
  WriteFileBytes(csv,
                 "Дата;Описание;Сума\n"
                 "01.03.2026;Лидл;-1.234\n"
                 "02.03.2026;Заплата;2.500\n");
  // With three digits after the point, -1.234 can be 1234 or 1.234. No amount in the file decides
  // it, so the command stops with a usage error and quotes the amounts instead of guessing.
  const Outcome asked = Cli({"import-statement", "--dry-run", dest, csv});
  EXPECT_EQ(asked.code, 2);
  EXPECT_NE(asked.err.find("ред 2 \"-1.234\", ред 3 \"2.500\""), std::string::npos) << asked.err;
  EXPECT_NE(asked.err.find("--decimal-point"), std::string::npos) << asked.err;
  const Outcome comma = Cli({"import-statement", "--dry-run", "--decimal-comma", dest, csv});
  EXPECT_EQ(comma.out,
            "01-03-2026\tР\t1234.00\tBGL\t1\tnew\tЛидл\n"
            "02-03-2026\tП\t2500.00\tBGL\t2\tnew\tЗаплата\n")
      << comma.err;
  // Read with a decimal point, -1.234 has a fraction finer than a hundredth, so its row is refused
  // while the run goes on.
  const Outcome point = Cli({"import-statement", "--dry-run", "--decimal-point", dest, csv});
  EXPECT_EQ(point.out.substr(0, point.out.find('\n')),
            "\t\t\t\t\trefused: ред 2: сумата "
            "\"-1.234\" не е до стотинка\t")
      << point.err;
  const Outcome both = Cli({"import-statement", "--decimal-point", "--decimal-comma", dest, csv});
  EXPECT_EQ(both.code, 2);
  EXPECT_NE(both.err.find("не се дават заедно"), std::string::npos) << both.err;

  // Windows-1252 named or detected; columns by header name, the payee apart from the memo.
  WriteFileBytes(de,
                 "Buchungstag;Empf\xE4nger;Verwendungszweck;Betrag\n"
                 "01.03.2026;M\xFCller;\xDC"
                 "berweisung;-12,30\n");
  // The umlauts have the same bytes in both encodings, so the two runs must agree. Columns can be
  // given by number or by header name in any case, as "betrag" shows. Windows-1251 has no ü or Ü,
  // so the letters lose their marks, and the payee comes before the memo. The amount -12,30 needs
  // no decimal option, having two digits after the comma.
  for (const char* encoding : {"cp1252", "latin1"}) {
    const Outcome r =
        Cli({"import-statement", "--dry-run", "--encoding", encoding, "--amount-column", "betrag",
             "--description-column", "3", "--payee-column", "Empfänger", dest, de});
    EXPECT_EQ(r.out, "01-03-2026\tР\t12.30\tBGL\t2\tnew\tMuller Uberweisung\n")
        << encoding << ": " << r.err;
  }
  const Outcome detected = Cli({"import-statement", "--dry-run", dest, de});
  EXPECT_EQ(detected.out, "01-03-2026\tР\t12.30\tBGL\t2\tnew\tMuller Uberweisung\n")
      << detected.err;
  const Outcome unknown = Cli({"import-statement", "--amount-column", "Summe", dest, de});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("няма колона \"Summe\""), std::string::npos) << unknown.err;
  EXPECT_EQ(Cli({"import-statement", "--encoding", "koi8", dest, de}).code, 2);
  EXPECT_EQ(ReadFileBytes(dest), Register());
}

TEST(ImportStatementCommand, RefusalsChangeNothing) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv"), bad = dir.File("b.csv");
  WriteFileBytes(dest, Register());
  WriteFileBytes(csv, kCsv);
  WriteFileBytes(bad, "a;b\n01.03.2026;\"open\n");
  const std::string locked = dir.File("locked.tlr");
  WriteFileBytes(locked, Register("таен"));
  const std::string before = ReadFileBytes(dest), lockedBefore = ReadFileBytes(locked);
  // Code 4 stands for a missing password, 1 for a statement that cannot be read and 2 for wrong
  // arguments. The text in says must occur in the error output, so each case also proves that it
  // failed for its own reason. Without a header there are no names to find the amount column by,
  // which is why that case needs the option.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {"protected destination", CsvArgs(locked, csv), 4, "парола"},
      {"unreadable csv", CsvArgs(dest, bad), 1, "ред 2: кавичките на полето не са затворени"},
      {"missing file", CsvArgs(dest, dir.File("none.csv")), 1, "none.csv"},
      {"no amount column",
       {"import-statement", "--no-header", dest, csv},
       2,
       "колоната със сумата"},
      {"a rate for the euro", {"import-statement", "--rate", "EUR=2", dest, csv}, 2, "фиксиран"},
      {"a bad rate", {"import-statement", "--rate", "USD=0", dest, csv}, 2, "--rate"},
      {"no such category",
       {"import-statement", "--category", "9", "--amount-column", "3", dest, csv},
       2,
       "категория"},
      {"unknown format", {"import-statement", "--format", "xls", dest, csv}, 2, "xls"},
  };
  for (const Case& c : cases) {
    const Outcome r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(ReadFileBytes(dest), before) << c.name;
    EXPECT_EQ(ReadFileBytes(locked), lockedBefore) << c.name;
  }
  std::vector<std::string> withPassword = CsvArgs(locked, csv);
  withPassword.insert(withPassword.begin() + 1, "--password-stdin");
  const Outcome opened = Cli(withPassword, "таен\n");
  EXPECT_EQ(opened.code, 0) << opened.err;
  // Three are added and not four: no rate is given, so the GBP row is refused along with the
  // broken one.
  EXPECT_EQ(opened.out.rfind("добавени: 3\n", 0), 0u) << opened.out;
  // The hold lasts to the end of the test, so it comes after the runs that must be able to write.
  const OtherProgram other(dest);
  ASSERT_TRUE(other.Taken());
  EXPECT_EQ(Cli(CsvArgs(dest, csv)).code, 1);
  EXPECT_EQ(ReadFileBytes(dest), before);
}

// The statement named on the command line: read from a pipe with a writer (/dev/stdin) up to
// the limit; a pipe nobody writes into, a device or a folder refused at once; the document
// untouched and no mark left by any refusal.
TEST(ImportStatementCommand, TheStatementFromAPipeOrRefusedAtOnce) {
  TempDir dir;
  const std::string dest = dir.File("d.tlr"), csv = dir.File("s.csv");
  WriteFileBytes(dest, Register());
  WriteFileBytes(csv, kCsv);
  const std::string fifo = dir.File("march.csv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder"));
  {
    const BlockGuard guard("import-statement on a pipe nobody writes into or a device");
    // None of these may be waited on or read to the end: the pipe has no writer and /dev/zero has
    // no end. The error text is compared whole, so an extra line would fail too.
    const struct Case {
      std::string file;
      std::string reason;
    } cases[] = {
        {fifo, "това е канал, от който не постъпиха данни"},
        {"/dev/zero", "това е устройство, а не обикновен файл"},
        {dir.File("folder"), "това е папка, а не файл"},
    };
    for (const Case& c : cases) {
      const Outcome r = Cli(CsvArgs(dest, c.file));
      EXPECT_EQ(r.code, 1) << c.file;
      EXPECT_EQ(r.err, "taliro-cli: " + c.file + ": " + c.reason + "\n");
    }
    // A writer that sends more than the limit: refused once the limit is passed.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The writer sends 4 * 4096 = 16384 bytes against a limit of 10000. It has its own thread so
    // that the command can read while the data arrives, and closing its end marks the end of the
    // stream.
    std::thread writer([&] {
      const std::string endless(4096, 'x');
      for (int i = 0; i < 4; ++i)
        if (::write(ends[1], endless.data(), endless.size()) <= 0) break;
      ::close(ends[1]);
    });
    const std::string stream = "/dev/fd/" + std::to_string(ends[0]);
    const Outcome r = Cli(CsvArgs(dest, stream), "", 10000);
    // The read end stays open until the writer is joined. If it were closed earlier, a late write
    // would raise SIGPIPE and could end the whole test program.
    writer.join();
    ::close(ends[0]);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "taliro-cli: " + stream + ": потокът е по-дълъг от 10000 байта\n");
  }
  EXPECT_EQ(ReadFileBytes(dest), Register());
  EXPECT_FALSE(std::filesystem::exists(dir.File(".d.tlr.in-use")));

  // The program itself with the statement on its standard input.
  std::string command = std::string("cat '") + csv + "' | " + TALIRO_CLI_PATH;
  for (const std::string& arg : CsvArgs(dest, "/dev/stdin")) command += " '" + arg + "'";
  // A shell pipeline returns the status of its last command, here the program and not cat.
  // WIFEXITED has to be checked first, as WEXITSTATUS means nothing after a death by signal.
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Two operations from the register and three from the statement; GBP has no rate here.
  EXPECT_EQ(Read(dest).operations.size(), 5u);
}

}  // namespace
}  // namespace taliro::cli
