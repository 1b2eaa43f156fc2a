/*
 * Checks the command line as a whole: arguments and standard input go in, and exit code, output
 * and the files on disk are compared. Most tests call Cli, while those about real pipes,
 * redirections and process exit codes start the built program through a shell. Example supplies a
 * document with deliberately awkward values, and WithVersion alters its version field to imitate
 * other files. The later tests cover the in-use mark beside a document: writing commands must
 * refuse without touching the target when the mark is held, unclear or cannot be written, and must
 * remove it after succeeding.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/version.h"
#include "storage/document_mark.h"
#include "storage/file_format.h"
#include "support/file_size_limit.h"
#include "support/hex_bytes.h"
#include "support/other_program.h"
#include "support/planted.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// The second operation gathers values that JSON cannot hold directly: a NaN sum, an infinite
// converted sum, an infinite timestamp, and a byte 0x98 that CP1251 leaves unassigned. The
// timestamps also cover status 0, 1 and 2, since only a status of 0 with a finite value gives an
// ISO date in the dump. Both operations share master id 5, matching lastMasterOpId.
DocumentData Example() {
  DocumentData d;
  d.lastCurrencyId = 1;
  d.lastCategoryId = 1;
  d.lastOperationId = 2;
  d.lastMasterOpId = 5;
  d.currencies.emplace_back(1, "USD");
  d.categories.emplace_back(1, Cp("Храна \"и\" др."), 0);
  Operation op(1, DateTime(38353.0, 0), Cp("Хляб"), 2, 1, 0.1, 0, 1.5, "", 1, 5);
  op.lastModified = DateTime(38353.5, 2);
  d.operations.push_back(op);
  // Storing a NaN makes this operation unequal to itself under ordinary double comparison, so the
  // tests compare serialized bytes or text instead of structures.
  Operation odd(2, DateTime(-1.25, 1), "x", 3, 1, std::numeric_limits<double>::quiet_NaN(), 1,
                -std::numeric_limits<double>::infinity(), std::string("\x98\n", 2), 0, 5);
  odd.lastModified = DateTime(std::numeric_limits<double>::infinity(), 0);
  d.operations.push_back(odd);
  return d;
}

// Overwrites the first eight bytes with the version's bit pattern, lowest byte first, independent
// of the host's byte order. For 2.0, whose bits are 0x4000000000000000, that gives seven zero
// bytes and then 0x40. The input must be at least eight bytes long; the copy is changed, not the
// caller's string.
std::string WithVersion(std::string bytes, double version) {
  const auto u = std::bit_cast<uint64_t>(version);
  for (int i = 0; i < 8; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(u >> (8 * i));
  return bytes;
}

class CliTest : public testing::Test {
 protected:
  TempDir dir;
};

TEST_F(CliTest, HelpOfOneCommandAndTheVersion) {
  const Outcome help = Cli({"help", "totals"});
  EXPECT_EQ(help.code, kExitOk);
  EXPECT_NE(help.out.find("taliro-cli [--password-stdin] totals [ОПЦИИ] ФАЙЛ"), std::string::npos);
  EXPECT_NE(help.out.find("--from"), std::string::npos);
  // The text of another command must not appear, so the help is limited to the one asked about.
  EXPECT_EQ(help.out.find("import-statement"), std::string::npos);
  const Outcome version = Cli({"--version"});
  EXPECT_EQ(version.out, std::string("taliro-cli ") + kReleaseName + "\n");
}

// One table covers the exit codes of all commands used in it, with the files prepared first.
// Checking a locked document needs no password, while dumping one does.
TEST_F(CliTest, ExitCodes) {
  DocumentData locked = Example();
  // The stored password is the scrambled CP1251 form, while the table supplies it in UTF-8 on
  // standard input. The program therefore has to convert before it compares, and a byte such as
  // 0xFF, which is not valid UTF-8, counts as a wrong password.
  locked.password = ScramblePassword(Cp("тайна"));
  const std::string example = dir.File("example.tlr");
  const std::string lockedPath = dir.File("locked.tlr");
  const std::string damaged = dir.File("damaged.tlr");
  const std::string newer = dir.File("newer.tlr");
  const std::string missing = dir.File("missing.tlr");
  WriteFileBytes(example, SerializeDocument(Example()));
  WriteFileBytes(lockedPath, SerializeDocument(locked));
  // Fifty bytes end inside the document, so reading fails partway and not at an empty file.
  WriteFileBytes(damaged, SerializeDocument(Example()).substr(0, 50));
  WriteFileBytes(newer, WithVersion(SerializeDocument(DocumentData()), 2.0));
  // The password cases cover a line ending in LF, in CR LF and in nothing at all, with the option
  // before the command, after it and after the file. A prefix of the right password is refused
  // too.
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int code;
  } cases[] = {
      {{"--help"}, "", kExitOk},
      {{"--version"}, "", kExitOk},
      {{"help"}, "", kExitOk},
      {{"help", "totals"}, "", kExitOk},
      {{"help", "frobnicate"}, "", kExitUsage},
      {{"help", "check", "dump"}, "", kExitUsage},
      {{"check", example}, "", kExitOk},
      {{}, "", kExitUsage},
      {{"frobnicate", example}, "", kExitUsage},
      {{"check"}, "", kExitUsage},
      {{"check", example, example}, "", kExitUsage},
      {{"convert", example}, "", kExitUsage},
      {{"--verbose", "check", example}, "", kExitUsage},
      {{"check", missing}, "", kExitUnreadable},
      {{"check", damaged}, "", kExitUnreadable},
      {{"dump", damaged}, "", kExitUnreadable},
      {{"check", newer}, "", kExitNewerVersion},
      {{"convert", newer, missing}, "", kExitNewerVersion},
      {{"check", lockedPath}, "", kExitOk},
      {{"dump", lockedPath}, "", kExitLocked},
      {{"dump", "--password-stdin", lockedPath}, "", kExitLocked},
      {{"dump", "--password-stdin", lockedPath}, "тайн\n", kExitLocked},
      {{"dump", "--password-stdin", lockedPath}, "тайна\n", kExitOk},
      {{"--password-stdin", "dump", lockedPath}, "тайна\r\n", kExitOk},
      {{"dump", lockedPath, "--password-stdin"}, "тайна", kExitOk},
      {{"dump", "--password-stdin", lockedPath}, "\xFF\n", kExitLocked},
      {{"convert", example, dir.File("no/out.tlr")}, "", kExitUnreadable},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    // The trace prints the arguments of the failing row, since the loop would otherwise report the
    // same line for each of them.
    SCOPED_TRACE(joined);
    const Outcome r = Cli(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << r.err;
    if (c.code == kExitUsage) {
      // What was wrong, then where the usage is: nothing that scrolls it away.
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
      EXPECT_TRUE(r.err.ends_with("\nВижте „taliro-cli --help“.\n")) << r.err;
    }
    // The remaining failures give a single line on standard error and nothing on standard output,
    // so a script reading the output never takes half a dump for a whole one.
    if (c.code != kExitOk && c.code != kExitUsage) {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_TRUE(r.out.empty());
    }
  }
}

TEST_F(CliTest, CheckPrintsVersionAndCounts) {
  DocumentData d = Example();
  // Operations differ between layouts as well, so they are removed; after that, cutting one field
  // is enough to turn a current file into an older one.
  d.operations.clear();
  const std::string current = SerializeDocument(d);
  // Older layouts lack lastMasterOpId; without operations nothing else differs.
  const std::string older = std::string(current).erase(33, 4);
  struct Case {
    double version;
    const char* line;
  } cases[] = {
      {1.4, "version=1.4 currencies=1 categories=1 operations=0\n"},
      {std::nan(""), "version=nan currencies=1 categories=1 operations=0\n"},
      {12.0, "version=12 currencies=1 categories=1 operations=0\n"},
      {0.0000123456789, "version=1.23457e-05 currencies=1 categories=1 operations=0\n"},
      {-std::numeric_limits<double>::infinity(),
       "version=-inf currencies=1 categories=1 "
       "operations=0\n"},
  };
  for (const Case& c : cases) {
    // Comparing a double with == is exact here because both sides come from the same literal 1.4.
    // The other versions, NaN and infinity included, are paired with the older layout.
    const std::string bytes = WithVersion(c.version == 1.4 ? current : older, c.version);
    WriteFileBytes(dir.File("c.tlr"), bytes);
    const Outcome r = Cli({"check", dir.File("c.tlr")});
    EXPECT_EQ(r.code, kExitOk) << r.err;
    // The version is printed with six significant digits, as %g does: 0.0000123456789 becomes
    // 1.23457e-05, and 12.0 loses its decimal point.
    EXPECT_EQ(r.out, c.line);
  }
}

TEST_F(CliTest, DumpWritesTheDocumentAsJson) {
  WriteFileBytes(dir.File("d.tlr"), SerializeDocument(Example()));
  const Outcome r = Cli({"dump", dir.File("d.tlr")});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, R"({
  "version": 1.4,
  "password": "",
  "lastCurrencyId": 1,
  "lastCategoryId": 1,
  "lastOperationId": 2,
  "lastMasterOpId": 5,
  "currencies": [
    {
      "id": 1,
      "name": "USD"
    }
  ],
  "categories": [
    {
      "id": 1,
      "name": "Храна \"и\" др.",
      "parentId": 0
    }
  ],
  "operations": [
    {
      "id": 1,
      "date": {
        "status": 0,
        "value": 38353.0,
        "iso": "2005-01-01T00:00:00"
      },
      "descr": "Хляб",
      "type": 2,
      "categoryId": 1,
      "sum": 0.1,
      "currencyId": 0,
      "sumBGL": 1.5,
      "notes": "",
      "lastModified": {
        "status": 2,
        "value": 38353.5,
        "iso": null
      },
      "paid": 1,
      "masterOpId": 5
    },
    {
      "id": 2,
      "date": {
        "status": 1,
        "value": -1.25,
        "iso": null
      },
      "descr": "x",
      "type": 3,
      "categoryId": 1,
      "sum": null,
      "sumText": "nan",
      "currencyId": 1,
      "sumBGL": null,
      "sumBGLText": "-inf",
      "notes": ")"
                   "\u0098"
                   R"(\n",
      "lastModified": {
        "status": 0,
        "value": null,
        "valueText": "inf",
        "iso": null
      },
      "paid": 0,
      "masterOpId": 5
    }
  ]
}
)");

  // An older file: version as read, or null when it is not a number.
  const std::string older =
      WithVersion(std::string(SerializeDocument(DocumentData())).erase(33, 4), std::nan(""));
  WriteFileBytes(dir.File("nan.tlr"), older);
  const Outcome nan = Cli({"dump", dir.File("nan.tlr")});
  // Twenty characters reach exactly through the comma after null, so the test does not depend on
  // the rest of the document.
  EXPECT_EQ(nan.out.substr(0, 20), "{\n  \"version\": null,") << nan.err;
}

TEST_F(CliTest, ConvertWritesVersion14AndKeepsThePassword) {
  // A version 1.0 file: no lastMasterOpId, no masterOpId, paid present.
  const std::string old = HexBytes(
      "00 00 00 00 00 00 F0 3F  02 34 32  01 00 00 00 00 00 00 00 01 00 00 00"
      "03 00 00 00 00 00 00 00 09 00 00 00  03 00 00 00 03 45 55 52"
      "09 00 00 00 00 00 00 00 00 00 00 00 20 BA E2 40 01 42 01 00 00 00 00 00 00 00"
      "00 00 00 00 00 00 F8 3F 03 00 00 00 00 00 00 00 00 00 04 40 01 4E"
      "00 00 00 00 00 00 00 00 30 BA E2 40 00 00 00 00");
  // The expected document is built by hand and not by reading the old file, so a reader that
  // misplaces a field cannot agree with itself. The master ids the old layout lacks must come out
  // as 0.
  DocumentData d;
  d.password = "42";
  d.lastCurrencyId = 3;
  d.lastOperationId = 9;
  d.currencies.emplace_back(3, "EUR");
  Operation op(9, DateTime(38353.0, 0), "B", 1, 0, 1.5, 3, 2.5, "N", 0, 0);
  op.lastModified = DateTime(38353.5, 0);
  d.operations.push_back(op);

  const std::string in = dir.File("old.tlr");
  const std::string out = dir.File("new.tlr");
  WriteFileBytes(in, old);
  // No password is given although the document has one: converting carries it over unchanged and
  // does not ask for it.
  const Outcome r = Cli({"convert", in, out});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(ReadFileBytes(out), SerializeDocument(d));
  // Converting in place is safe too.
  EXPECT_EQ(Cli({"convert", in, in}).code, kExitOk);
  EXPECT_EQ(ReadFileBytes(in), SerializeDocument(d));
}

// The program itself: its exit code and its standard input.
TEST_F(CliTest, ProgramPassesExitCodeAndStandardInput) {
  DocumentData locked = Example();
  locked.password = ScramblePassword(Cp("тайна"));
  const std::string path = dir.File("locked.tlr");
  WriteFileBytes(path, SerializeDocument(locked));
  // The shell returns the status of the last command in a pipeline, which is the program and not
  // printf. A run that ends by a signal gives -1, which matches none of the expected codes.
  const auto run = [&](const std::string& input, const std::string& args) {
    const std::string command =
        "printf '" + input + "' | " + TALIRO_CLI_PATH + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("", "dump " + path), kExitLocked);
  // The doubled backslash leaves \n for printf to expand, so the program receives a real line
  // break.
  EXPECT_EQ(run("тайна\\n", "dump --password-stdin " + path), kExitOk);
  EXPECT_EQ(run("", "check " + dir.File("missing")), kExitUnreadable);
  EXPECT_EQ(run("", ""), kExitUsage);

  // "-" is standard input where a file is read, and nowhere else.
  const std::string plain = dir.File("plain.tlr");
  WriteFileBytes(plain, SerializeDocument(Example()));
  // Standard input is always the plain document here, even for calls that must refuse "-", so a
  // refusal cannot be mistaken for empty input.
  const auto piped = [&](const std::string& args) {
    const std::string command =
        std::string(TALIRO_CLI_PATH) + " " + args + " <" + plain + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(piped("check -"), kExitOk);
  EXPECT_EQ(piped("dump -"), kExitOk);
  EXPECT_EQ(piped("convert - " + dir.File("out.tlr")), kExitOk);
  // This has to come before the import at the end, which writes to the same out.tlr.
  EXPECT_EQ(ReadFileBytes(dir.File("out.tlr")), SerializeDocument(Example()));
  EXPECT_EQ(piped("convert " + plain + " -"), kExitUsage);
  EXPECT_EQ(piped("add --descr x --type income --payment 1,BGL -"), kExitUsage);
  // The password and the document would both have to come from standard input, so the combination
  // is a usage error.
  EXPECT_EQ(piped("dump --password-stdin -"), kExitUsage);
  EXPECT_EQ(piped("import " + dir.File("out.tlr") + " -"), kExitOk);
}

// Input that is no document file: every such case ends at once with one line and exit code 1
// or 4, never with the memory used up or a wait for ever.
TEST_F(CliTest, EndlessOrWriterlessInputIsRefused) {
  DocumentData locked = Example();
  locked.password = ScramblePassword(Cp("тайна"));
  const std::string lockedPath = dir.File("locked.tlr");
  WriteFileBytes(lockedPath, SerializeDocument(locked));
  const std::string fifo = dir.File("pipe.tlr");
  // A pipe without a writer normally blocks whoever opens it for reading. The test itself would
  // hang if the program opened it that way.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The password case sends 100000 characters without a line break, more than the 65536 of the 64
  // KiB limit, and must be refused as too long before any comparison.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int code;
    std::string says;
  } cases[] = {
      {"a device",
       {"check", "/dev/zero"},
       "",
       kExitUnreadable,
       "taliro-cli: Файлът „/dev/zero“ не може да бъде отворен: това е устройство, а не "
       "обикновен файл.\n"},
      {"a named pipe nobody writes into",
       {"dump", fifo},
       "",
       kExitUnreadable,
       "taliro-cli: Файлът „" + fifo +
           "“ не може да бъде отворен: това е именуван канал, от който не постъпиха данни.\n"},
      {"a password line without end",
       {"dump", "--password-stdin", lockedPath},
       std::string(100000, 'x'),
       kExitLocked,
       "taliro-cli: " + lockedPath +
           ": паролата на първия ред на стандартния вход е по-дълга от 64 KiB\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = Cli(c.args, c.input, uint64_t{1} << 20);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.err, c.says);
    EXPECT_TRUE(r.out.empty());
  }
  // The longest password line that is still read.
  EXPECT_EQ(Cli({"dump", "--password-stdin", lockedPath}, std::string(64 * 1024, 'x') + "\n").err,
            "taliro-cli: " + lockedPath + ": грешна парола\n");
}

TEST_F(CliTest, WritingCommandsRefuseADocumentInUse) {
  const std::string in = dir.File("in.tlr");
  const std::string out = dir.File("out.tlr");
  WriteFileBytes(in, SerializeDocument(Example()));
  // These bytes are no document, so an unchanged target shows that the refusal neither rewrote nor
  // repaired it.
  WriteFileBytes(out, "theirs");
  OtherProgram other(out);
  ASSERT_TRUE(other.Taken());
  const Outcome r = Cli({"convert", in, out});
  EXPECT_EQ(r.code, kExitUnreadable);
  EXPECT_EQ(r.err, "taliro-cli: " + out + ": документът се използва от друга програма (процес " +
                       std::to_string(other.Pid()) + " на компютъра „" + DocumentMark::Ours().host +
                       "“); затворете го там и опитайте отново\n");
  EXPECT_EQ(ReadFileBytes(out), "theirs");
  // Reading ignores the mark.
  EXPECT_EQ(Cli({"convert", in, dir.File("copy.tlr")}).code, kExitOk);
  // The file must hold a real document now, because check parses it; the earlier bytes would fail
  // for a reason unrelated to the mark.
  WriteFileBytes(out, SerializeDocument(Example()));
  EXPECT_EQ(Cli({"check", out}).code, kExitOk);
  // Once its process is gone, the mark no longer blocks writing on the same machine, and the
  // successful convert leaves none behind.
  other.Kill();
  EXPECT_EQ(Cli({"convert", in, out}).code, kExitOk);
  EXPECT_FALSE(std::filesystem::exists(dir.File(".out.tlr.in-use")));
}

// A sync program brought the laptop's mark: while it is fresh the laptop has the document
// open, and no writing command writes it; an old one was left behind there.
TEST_F(CliTest, WritingCommandsRefuseADocumentOpenOnAnotherMachine) {
  const std::string in = dir.File("in.tlr");
  const std::string out = dir.File("out.tlr");
  const std::string markPath = dir.File(".out.tlr.in-use");
  WriteFileBytes(in, SerializeDocument(Example()));
  WriteFileBytes(out, "theirs");
  const int64_t now = CurrentMarkSystem().now();
  // The mark's last line is a time in seconds. An age of 150 seconds is 2.5 minutes, reported as 2
  // because the minutes are rounded down.
  WriteFileBytes(markPath, "77\nlaptop\nlaptop-id\n" + std::to_string(now - 150) + "\n");
  const Outcome r = Cli({"convert", in, out});
  EXPECT_EQ(r.code, kExitUnreadable);
  EXPECT_EQ(r.err, "taliro-cli: " + out +
                       ": документът се използва от друга програма (процес 77 на компютъра "
                       "„laptop“, преди 2 мин.); затворете го там и опитайте отново\n");
  EXPECT_EQ(ReadFileBytes(out), "theirs");
  // The refusing command must leave the foreign mark in place, since the other machine may still
  // rely on it.
  EXPECT_TRUE(ReadFileBytes(markPath).starts_with("77\n"));

  // At 660 seconds, or 11 minutes, the mark counts as abandoned, so the limit lies somewhere
  // between the two ages tested. The convert takes it over and removes it when done.
  WriteFileBytes(markPath, "77\nlaptop\nlaptop-id\n" + std::to_string(now - 11 * 60) + "\n");
  EXPECT_EQ(Cli({"convert", in, out}).code, kExitOk);
  EXPECT_FALSE(std::filesystem::exists(markPath));
}

// Something at the mark's name that is no mark: no writing command can tell whether the
// document is open elsewhere, so none writes it, and none waits on a pipe there.
TEST_F(CliTest, WritingCommandsRefuseADocumentWhoseMarkCannotTell) {
  const std::string doc = dir.File("doc.tlr");
  const std::string source = dir.File("source.tlr");
  WriteFileBytes(source, SerializeDocument(Example()));
  const std::string markPath = dir.File(".doc.tlr.in-use");
  const std::string victim = dir.File("notes.txt");
  // In convert the document is the destination, in import it comes first and in add last. In each
  // case it is the file being written, and so the one whose mark counts.
  const std::vector<std::vector<std::string>> commands = {
      {"add", "--date", "01-03-2024", "--descr", "x", "--type", "income", "--category", "1",
       "--payment", "1,USD,2", doc},
      {"convert", source, doc},
      {"import", doc, source},
  };
  for (const Planted what : {Planted::Pipe, Planted::UnwritablePipe, Planted::LinkToFile,
                             Planted::DanglingLink, Planted::Folder}) {
    for (const std::vector<std::string>& args : commands) {
      SCOPED_TRACE(std::string(ToString(what)) + ", " + args[0]);
      // The document is written anew for each combination, so a failure in one does not spoil the
      // starting point of the next.
      WriteFileBytes(doc, SerializeDocument(Example()));
      const std::string before = ReadFileBytes(doc);
      Plant(what, markPath, victim);
      // It has to start after the object is planted and before the command runs. If the command
      // does block on the pipe, the test reports that instead of hanging.
      PipeWatchdog watchdog(markPath);
      const Outcome r = Cli(args);
      EXPECT_FALSE(watchdog.Fired()) << "waited on the pipe";
      EXPECT_EQ(r.code, kExitUnreadable);
      EXPECT_EQ(r.err, "taliro-cli: " + doc +
                           ": не може да се установи дали документът се използва от друга "
                           "програма („" +
                           markPath + "“ не е обикновен файл); премахнете го и опитайте отново\n");
      EXPECT_EQ(ReadFileBytes(doc), before);
      // No backup may exist either, which shows that the command stopped before it began the steps
      // of saving.
      EXPECT_FALSE(std::filesystem::exists(doc + ".bak"));
      // Links must not be followed and nothing may be deleted: the planted object and the file it
      // may point to have to be just as they were.
      EXPECT_TRUE(LeftAsPlanted(what, markPath, victim));
      // Both names must be free before the next object is planted; removing a name that does not
      // exist is not an error.
      std::filesystem::remove(markPath);
      std::filesystem::remove(victim);
    }
  }
}

// A mark nobody can read says nothing about who writes the document: with the disk full
// (here: no file may grow) the writing commands stop before writing and say why.
TEST_F(CliTest, WritingCommandsStopWhenTheMarkCannotBeWritten) {
  const std::string in = dir.File("in.tlr");
  const std::string dest = dir.File("dest.tlr");
  WriteFileBytes(in, SerializeDocument(Example()));
  WriteFileBytes(dest, SerializeDocument(Example()));
  const std::string before = ReadFileBytes(dest);
  const std::vector<std::string> commands[] = {
      {"convert", in, dest},
      {"import", dest, in},
      {"add", "--date", "01-03-2024", "--descr", "x", "--type", "expense", "--category", "1",
       "--payment", "1,BGL", dest},
  };
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args[0]);
    Outcome r;
    {
      // The limit covers only the command. The files were written before it, and the checks
      // afterwards run without it, which is why r is declared outside the block.
      const FileSizeLimit full(0);
      r = Cli(args);
    }
    EXPECT_EQ(r.code, kExitUnreadable);
    EXPECT_EQ(r.err, "taliro-cli: " + dest +
                         ": документът не е променен, защото знакът, че се използва („" +
                         dir.File(".dest.tlr.in-use") +
                         "“), не може да бъде записан: файлът би станал по-голям от "
                         "разрешеното\n");
    EXPECT_EQ(ReadFileBytes(dest), before);
    // A failed attempt to write the mark must not leave an empty one, which would trouble the next
    // command.
    EXPECT_FALSE(std::filesystem::exists(dir.File(".dest.tlr.in-use")));
  }
}

// No document is written in place of a pipe, a folder or a device, and no mark is left
// beside one.
TEST_F(CliTest, WritingCommandsRefuseWhatIsNotAnOrdinaryFile) {
  const std::string in = dir.File("in.tlr");
  WriteFileBytes(in, SerializeDocument(Example()));
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = dir.File("folder");
  std::filesystem::create_directory(folder);
  struct Case {
    std::string path;
    const char* reason;
  };
  std::vector<Case> cases = {{pipe, "това е именуван канал, а не обикновен файл"},
                             {folder, "това е папка, а не файл"}};
  // A private null device where the test may make one.
  const std::string device = dir.File("null");
  // Creating a device node usually needs privileges, so without them the case is left out and the
  // test still passes. The node lives in the temporary folder, so a command that wrongly replaced
  // it would not harm the system's own.
  if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    cases.push_back({device, "това е устройство, а не обикновен файл"});
  for (const Case& c : cases) {
    const std::vector<std::string> commands[] = {
        {"convert", in, c.path},
        {"import", c.path, in},
        {"add", "--date", "01-03-2024", "--descr", "x", "--type", "expense", "--category", "1",
         "--payment", "1,BGL", c.path},
    };
    for (const std::vector<std::string>& args : commands) {
      SCOPED_TRACE(args[0] + " " + c.path);
      const Outcome r = Cli(args);
      EXPECT_EQ(r.code, kExitUnreadable);
      EXPECT_EQ(r.err,
                "taliro-cli: " + c.path + ": файлът не може да бъде записан: " + c.reason + "\n");
    }
  }
  const auto kind = [](const std::string& path) { return std::filesystem::status(path).type(); };
  // The message alone would not show whether the object had been replaced by a document, so its
  // type is checked again after all the commands.
  EXPECT_EQ(kind(pipe), std::filesystem::file_type::fifo);
  EXPECT_EQ(kind(folder), std::filesystem::file_type::directory);
  // A third case exists only if the device could be made.
  if (cases.size() == 3) {
    EXPECT_EQ(kind(device), std::filesystem::file_type::character);
  }
  for (const char* mark : {".pipe.in-use", ".folder.in-use", ".null.in-use"})
    EXPECT_FALSE(std::filesystem::exists(dir.File(mark))) << mark;
}

// A failed write of standard output is an error of its own.
TEST_F(CliTest, OutputThatCannotBeWrittenIsReported) {
  const std::string path = dir.File("example.tlr");
  WriteFileBytes(path, SerializeDocument(Example()));
  const auto run = [&](const std::string& redirect) {
    const std::string err = dir.File("err.txt");
    // The redirection under test applies to standard output alone; errors go to a file that the
    // shell empties on each run, so the two results do not mix.
    const std::string command =
        std::string(TALIRO_CLI_PATH) + " dump " + path + " " + redirect + " 2>" + err;
    const int status = std::system(command.c_str());
    return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(err));
  };
  // Writes to /dev/full fail with the error for a full disk, which may surface only when buffered
  // output is flushed. The program must therefore check the flush as well as the writes.
  EXPECT_EQ(run(">/dev/full"),
            std::make_pair(1, std::string("taliro-cli: стандартният изход не може да бъде "
                                          "записан: няма място на диска\n")));
  // Here descriptor 1 is closed from the start, and a file opened later may be given that number.
  // The program is still expected to report the closed output and exit with 1.
  EXPECT_EQ(run(">&-"),
            std::make_pair(1, std::string("taliro-cli: стандартният изход не може да бъде "
                                          "записан: изходът е затворен\n")));
}

}  // namespace
}  // namespace taliro::cli
