// The desktop program's print modes: a document's report written to a PDF (or a printer) with
// no window, the filter the view or taliro-cli totals would use, and taliro-cli's exit codes.
#include "app/print_mode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>

#include "cli/cli.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/value_unit.h"
#include "settings/settings_file.h"
#include "storage/command_opening.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/safe_file.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"

namespace taliro {
namespace {

// Runs the print modes on a small document in a temporary folder and judges them by exit code,
// error text and the text of the PDF. Most tests go through the fixture: Run calls RunPrintMode in
// this process with string streams and returns an Outcome, and Pdf builds on Run and hands the
// finished report to pdftotext. The file calls are passed in, so a test can make opening or
// writing fail. What depends on the environment, such as a missing display, the language or a pipe
// that could block, is tested by starting the real program with QProcess.
struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Today's records and two of March 2024; USD besides BGL.
DocumentData Register(const DateTime& now) {
  DocumentData d;
  d.currencies = {{1, "USD"}};
  d.categories = {{1, Cp("Храна"), 0}, {2, Cp("Заплата"), 0}};
  const auto add = [&d](DateTime date, const char* descr, int type, int category, double sum,
                        int currency, double sumBGL) {
    // The number of a record is its place in the list, counted from 1, so the three calls below
    // give 1, 2 and 3. The last record number set at the end has to agree with that.
    Operation op(static_cast<int32_t>(d.operations.size()) + 1, date, Cp(descr), type, category,
                 sum, currency, sumBGL, Cp("бележка"), 1, 0);
    op.lastModified = date;
    d.operations.push_back(op);
  };
  // The salary is 100.00 in USD but 195.50 in BGL, so a test can tell from the figure which of the
  // two was printed. The other two records are in BGL, with both sums equal. Only the bread is
  // dated now; the March records fall outside a report of the last 30 days.
  add(DateTime::FromCivil(2024, 3, 1, 9), "мартенска заплата", 1, 2, 100.0, 1, 195.5);
  add(DateTime::FromCivil(2024, 3, 5, 18), "вечеря", 2, 1, 12.5, 0, 12.5);
  add(now, "днешен хляб", 2, 1, 1.2, 0, 1.2);
  d.lastCurrencyId = 1;
  d.lastCategoryId = 2;
  d.lastOperationId = 3;
  return d;
}

class PrintModeTest : public testing::Test {
 protected:
  // The real clock is read because the print mode is given no time by the test; the expected
  // period is worked out from the same now_. Each test gets a fixture of its own, so a test may
  // overwrite the document without touching the others.
  void SetUp() override {
    now_ = SystemClock().Now();
    path_ = dir_.File("дом.tlr");
    WriteFileBytes(path_, SerializeDocument(Register(now_)));
  }

  // Uses the plain FileCalls, which reach the real file system. Tests that need failing calls pass
  // their own object to the other overload.
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "") {
    FileCalls calls;
    return Run(args, calls, input);
  }
  Outcome Run(const std::vector<std::string>& args, FileCalls& calls,
              const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    // The last field is the program's name, which is expected at the start of the error messages
    // as "taliro: ".
    CommandIo io{in, out, err, "taliro"};
    const int code = RunPrintMode(args, io, store_, calls);
    return {code, out.str(), err.str()};
  }
  // The report's text, or "" when the mode failed.
  std::string Pdf(std::vector<std::string> options) {
    const std::string pdf = dir_.File("out.pdf");
    // The mode and its output go in front because only the first argument can name a mode; the
    // document goes last. Callers therefore pass nothing but the options between them.
    options.insert(options.begin(), {"--print-pdf", pdf});
    options.push_back(path_);
    const Outcome r = Run(options);
    // An EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
    // check matters to callers that look for the absence of a text: an empty string would satisfy
    // them, but the failed exit code still fails the test. Later calls write over the same
    // out.pdf, while the texts already returned stay as they were.
    EXPECT_EQ(r.code, kExitOk) << r.err;
    return r.code == kExitOk ? PdfText(pdf) : std::string();
  }

  void SkipWithoutPdfToText() {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  }

  // Members are initialised in the order they are declared, and store_ takes its path from dir_,
  // so dir_ has to stay above it.
  TempDir dir_;
  FileSettingsStore store_{dir_.File("Taliro.conf")};
  DateTime now_;
  std::string path_;
};

TEST_F(PrintModeTest, WithoutFilterOptionsTheReportIsWhatTheViewShowsAfterOpening) {
  SkipWithoutPdfToText();
  const std::string text = Pdf({});
  // The last 30 days.
  const std::string title = "СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ " +
                            Cp1251ToUtf8(FormatDate(now_.AddDays(-30))) + " ДО " +
                            Cp1251ToUtf8(FormatDate(now_));
  // The dinner of March 2024 must be missing and the bread of today present, which shows that the
  // default period was applied. With the bread alone in the report the balance is 0 - 1.20 = -1.20
  // BGL.
  EXPECT_NE(text.find(title), std::string::npos) << text;
  EXPECT_NE(text.find("ВАЛУТЕН КРИТЕРИЙ: ВСИЧКИ ВАЛУТИ В BGL"), std::string::npos);
  EXPECT_NE(text.find("днешен хляб"), std::string::npos);
  EXPECT_EQ(text.find("вечеря"), std::string::npos);
  EXPECT_NE(text.find("-1.20 BGL"), std::string::npos);
  // The full path of the file.
  EXPECT_NE(text.find("файл: " +
                      QFileInfo(QString::fromStdString(path_)).absoluteFilePath().toStdString()),
            std::string::npos);
  EXPECT_EQ(PdfPageCount(dir_.File("out.pdf")), 1);
}

TEST_F(PrintModeTest, TheSameOptionsGiveTheRowsAndTotalsOfTaliroCliTotals) {
  SkipWithoutPdfToText();
  // One option is written with its value as a separate argument and one with "=", so both forms
  // are tried. The same list goes to both programs, which keeps the comparison honest if the
  // options are changed.
  const std::vector<std::string> options = {"--from", "01-03-2024", "--to=31-03-2024", "--currency",
                                            "USD"};
  const std::string text = Pdf(options);
  EXPECT_NE(text.find("СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ 01-03-2024 ДО 31-03-2024"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ВАЛУТЕН КРИТЕРИЙ: USD"), std::string::npos);
  EXPECT_NE(text.find("мартенска заплата"), std::string::npos);
  EXPECT_EQ(text.find("вечеря"), std::string::npos);

  std::vector<std::string> args = {"totals"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(path_);
  std::istringstream in;
  std::ostringstream out, err;
  CommandIo io{in, out, err};
  ASSERT_EQ(cli::RunCli(args, io), kExitOk);
  const std::string totals = out.str();
  // The balance is the text after the last tab, without the final line break. For "x\t100.00
  // USD\n" the size is 13 and the tab is at 1, so 13 - 1 - 2 = 10 characters are taken from
  // position 2, which is "100.00 USD".
  const std::string balance =
      totals.substr(totals.rfind('\t') + 1, totals.size() - totals.rfind('\t') - 2);
  // With USD chosen, the amount is shown in that currency, 100.00, and not as its 195.50 in BGL.
  // The literal is checked before the report is searched, so the two programs cannot agree on a
  // wrong figure.
  EXPECT_EQ(balance, "100.00 USD");
  EXPECT_NE(text.find(balance), std::string::npos);
}

// --in-eur prints the value column, the totals and the currency line in euro; the desktop's
// display setting never reaches a mode without a window.
TEST_F(PrintModeTest, InEuroOnlyWithTheOption) {
  SkipWithoutPdfToText();
  // The display setting is switched on before the first report, which must still come out in leva.
  // Without this line the first half would pass even if the mode obeyed the setting.
  Settings(store_).Set(kShowInEuroSetting, 1);
  const std::string leva = Pdf({});
  EXPECT_NE(leva.find("ВАЛУТЕН КРИТЕРИЙ: ВСИЧКИ ВАЛУТИ В BGL"), std::string::npos) << leva;
  EXPECT_NE(leva.find("-1.20 BGL"), std::string::npos);
  EXPECT_NE(leva.find("сума BGL"), std::string::npos);

  const std::string euro = Pdf({"--in-eur"});
  EXPECT_NE(euro.find("ВАЛУТЕН КРИТЕРИЙ: ВСИЧКИ ВАЛУТИ В EUR"), std::string::npos) << euro;
  EXPECT_NE(euro.find("сума EUR"), std::string::npos);
  EXPECT_NE(euro.find("-0.61 EUR"), std::string::npos);  // 1.20 / 1.95583
  EXPECT_EQ(euro.find("BGL ::"), std::string::npos);

  // The range holds the salary and the dinner, so the balance is 195.50 - 12.50 = 183.00 BGL, or
  // 93.57 EUR. The 99.96 looked for therefore comes from the income and shows that amounts are
  // converted besides the balance.
  const std::string march = Pdf({"--in-eur", "--from", "01-03-2024", "--to", "31-03-2024"});
  EXPECT_NE(march.find("99.96 EUR"), std::string::npos) << march;  // 195.50 / 1.95583
}

TEST_F(PrintModeTest, TheListToolsNarrowTheReportAsTheyNarrowTotals) {
  SkipWithoutPdfToText();
  // No period is given, yet the dinner of March 2024 has to appear: a report with a search is not
  // held to the last 30 days.
  const std::string text = Pdf({"--search", "вечеря"});
  EXPECT_NE(text.find("вечеря"), std::string::npos) << text;
  EXPECT_EQ(text.find("мартенска заплата"), std::string::npos);
  // The amount filter accepts 1 ± 0.5, that is 0.50 to 1.50. The dinner matches the search but
  // costs 12.50, and the bread costs 1.20 but does not match the search, so the dinner is gone
  // only if both conditions must hold together.
  EXPECT_EQ(Pdf({"--amount", "1", "--tolerance", "0.5", "--search", "вечеря"}).find("вечеря"),
            std::string::npos);
}

TEST_F(PrintModeTest, FiguresThatCannotBeShownArePrintedAsADash) {
  SkipWithoutPdfToText();
  DocumentData d = Register(now_);
  const auto add = [&d](const char* descr, double sum) {
    Operation op(static_cast<int32_t>(d.operations.size()) + 1, DateTime::FromCivil(2024, 3, 7),
                 Cp(descr), 1, 2, sum, 0, sum, "", 1, 0);
    d.operations.push_back(op);
  };
  // Each of these two sums is a finite double, but together they pass the largest one, about
  // 1.8e308, and the total becomes infinite. The third record brings in a sum that is not a number
  // from the start.
  add("огромна", 1e308);
  add("огромна", 1e308);
  add("неизвестна", std::numeric_limits<double>::quiet_NaN());
  // The records were added after Register had set the last number to 3, so it is raised to 6 to
  // match the list before the document is written.
  d.lastOperationId = static_cast<int32_t>(d.operations.size());
  WriteFileBytes(path_, SerializeDocument(d));
  const std::string text = Pdf({"--from", "01-03-2024", "--to", "31-03-2024"});
  EXPECT_NE(text.find("неизвестна"), std::string::npos) << text;
  EXPECT_NE(text.find("— BGL"), std::string::npos) << text;
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

TEST_F(PrintModeTest, LandscapeAddsTheNotesColumn) {
  SkipWithoutPdfToText();
  // The same options are used for both reports, so the page direction is the one thing that can
  // bring in the notes column. The start date is needed because the dinner is older than the
  // default period.
  const std::string portrait = Pdf({"--type", "expense", "--from", "01-01-2024"});
  EXPECT_EQ(portrait.find("забележки"), std::string::npos);
  EXPECT_NE(portrait.find("СПРАВКА ЗА РАЗХОДИТЕ"), std::string::npos);
  const std::string landscape = Pdf({"--landscape", "--type", "expense", "--from", "01-01-2024"});
  EXPECT_NE(landscape.find("забележки"), std::string::npos);
  EXPECT_NE(landscape.find("вечеря"), std::string::npos);
}

// How far into its line (in characters) pdftotext puts the text, on the line that has marker.
size_t ColumnOf(const std::string& text, const std::string& marker, const std::string& what) {
  const size_t at = text.find(marker);
  // When the marker is on the first line no line break is found, and npos + 1 wraps round to 0,
  // the start of the text. Both the marker and the text looked for must be present, the second one
  // after the first on the same line.
  const size_t lineStart = text.rfind('\n', at) + 1;
  const size_t found = text.find(what, at);
  size_t column = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. A Cyrillic letter
  // takes two bytes but adds one column, so lines with Bulgarian text are measured in characters.
  for (size_t i = lineStart; i < found; ++i)
    column += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return column;
}

TEST_F(PrintModeTest, ReadsTheWidthsAndWritesNoSetting) {
  SkipWithoutPdfToText();
  Settings user(store_);
  // The setting is given a value that no print run would write, so a run that recorded its
  // document as the last one used would be noticed.
  user.Set(kLastFileUsedSetting, "/elsewhere.tlr");
  const std::string wide = Pdf({"--from", "01-01-2024"});
  user.SetPrintColumnWidth(PrintWidth::Descr, 300);
  // The bytes are taken after the width is stored and before the second run. Anything that run
  // writes to the settings, whatever its key, then shows up in the comparison below.
  const std::string before = ReadFileBytes(dir_.File("Taliro.conf"));
  const std::string narrow = Pdf({"--from", "01-01-2024"});
  // The amount moves left with the narrower description column.
  EXPECT_LT(ColumnOf(narrow, "мартенска", "195.50"), ColumnOf(wide, "мартенска", "195.50"));
  EXPECT_EQ(ReadFileBytes(dir_.File("Taliro.conf")), before);
  EXPECT_EQ(user.Get(kLastFileUsedSetting), "/elsewhere.tlr");
  EXPECT_TRUE(user.RecentFiles().empty());
}

TEST_F(PrintModeTest, FailuresHaveTaliroCliExitCodes) {
  DocumentData locked = Register(now_);
  // The document holds the password in its scrambled form, so the plain word has to go through
  // ScramblePassword before it is stored. The tests type the plain word on standard input.
  locked.password = ScramblePassword(Cp("тайна"));
  const std::string lockedPath = dir_.File("locked.tlr");
  WriteFileBytes(lockedPath, SerializeDocument(locked));
  const std::string newer = dir_.File("newer.tlr");
  // A document begins with its version as an eight-byte double. These eight bytes are the whole
  // file, so the version has to be refused before anything after it is read.
  std::string bytes(8, '\0');
  const double version = 2.0;
  std::memcpy(bytes.data(), &version, 8);
  WriteFileBytes(newer, bytes);
  const std::string pdf = dir_.File("r.pdf");

  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* input;
    int code;
    const char* says;
  };
  // The wrong password is the right one without its last letter, so a comparison that stops at the
  // shorter text would let it through. That case also puts --password-stdin between the mode and
  // its output, while the successful run at the end puts it after the output.
  const Case cases[] = {
      {"no file", {"--print-pdf", pdf}, "", kExitUsage, "--print-pdf иска"},
      {"unknown option",
       {"--print-pdf", pdf, "--colour", path_},
       "",
       kExitUsage,
       "непозната опция --colour"},
      {"filter options only for the pdf",
       {"--print", "--type", "income", path_},
       "",
       kExitUsage,
       "непозната опция --type"},
      {"bad date",
       {"--print-pdf", pdf, "--from", "31-02-2024", path_},
       "",
       kExitUsage,
       "неправилна стойност за --from"},
      {"a currency the document lacks",
       {"--print-pdf", pdf, "--currency", "EUR", path_},
       "",
       kExitUsage,
       "документът няма валута \"EUR\""},
      {"missing file",
       {"--print-pdf", pdf, dir_.File("няма.tlr")},
       "",
       kExitUnreadable,
       "няма.tlr"},
      {"newer version", {"--print-pdf", pdf, newer}, "", kExitNewerVersion, "по-нова версия"},
      {"locked", {"--print-pdf", pdf, lockedPath}, "", kExitLocked, "--password-stdin"},
      {"wrong password",
       {"--print-pdf", "--password-stdin", pdf, lockedPath},
       "тайн\n",
       kExitLocked,
       "грешна парола"},
      {"output folder missing",
       {"--print-pdf", dir_.File("няма/r.pdf"), path_},
       "",
       kExitUnreadable,
       "не може да бъде записан"},
      {"the document as the output",
       {"--print-pdf", path_, path_},
       "",
       kExitUsage,
       "е самият документ"},
      {"no such printer",
       {"--print-to", "няма-такъв-принтер", path_},
       "",
       kExitUnreadable,
       "няма-такъв-принтер"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = Run(c.args, c.input);
    // Apart from the code, each failure must name its cause, begin with the program's name and
    // leave standard output empty, so that a script reading the output is not handed an error as
    // data.
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("taliro: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    // The cases share one output name, so a report left behind by a failing case is caught here at
    // once. The successful run comes after the loop because it does create that file.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
  }

  const Outcome unlocked = Run({"--print-pdf", pdf, "--password-stdin", lockedPath}, "тайна\n");
  EXPECT_EQ(unlocked.code, kExitOk) << unlocked.err;
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
}

TEST_F(PrintModeTest, TheReportNeverTakesThePlaceOfTheDocumentOrOfASpecialFile) {
  namespace fs = std::filesystem;
  // These bytes serve twice: as the contents of a second document and as the reference that both
  // documents are compared with after the refusals.
  const std::string document = ReadFileBytes(path_);
  // The two links have names of their own but lead to the same file, so comparing paths as text
  // would not recognise the document behind them.
  fs::create_symlink(path_, dir_.File("link.tlr"));
  fs::create_hard_link(path_, dir_.File("hard.tlr"));
  const std::string pipe = dir_.File("pipe.pdf");
  // Opening a pipe for writing normally waits until somebody reads from it. The mode has to find
  // out what kind of file it is before such an open, or this test would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = dir_.File("folder.pdf");
  fs::create_directory(folder);
  const std::string other = dir_.File("other.tlr");
  WriteFileBytes(other, document);
  struct Case {
    std::string out;
    int code;
    std::string says;
  };
  std::vector<Case> cases = {
      {path_, kExitUsage, path_ + " е самият документ"},
      {dir_.File("./дом.tlr"), kExitUsage, "е самият документ"},
      {dir_.File("link.tlr"), kExitUsage, "е самият документ"},
      {dir_.File("hard.tlr"), kExitUsage, "е самият документ"},
      {pipe, kExitUnreadable,
       pipe + ": файлът не може да бъде записан: това е именуван канал, а не обикновен файл"},
      {folder, kExitUnreadable,
       folder + ": файлът не може да бъде записан: това е папка, а не файл"},
      {other, kExitUnreadable,
       other + ": във файла има документ на Taliro; за да бъде заменен, дайте --force"},
  };
  // A private null device where the test may make one (/dev/full itself is not to be risked).
  const std::string device = dir_.File("null.pdf");
  // Making a device node takes privileges that an ordinary user lacks. When mknod fails, the case
  // is left out and the rest of the test still counts.
  const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  if (haveDevice)
    cases.push_back({device, kExitUnreadable,
                     device + ": файлът не може да бъде записан: това е устройство, а не "
                              "обикновен файл"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    const Outcome r = Run({"--print-pdf", c.out, path_});
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // A refusal must also leave everything in place: the bytes of both documents are unchanged, and
  // the pipe, folder and device are still what they were, not regular files renamed over them.
  EXPECT_EQ(ReadFileBytes(path_), document);
  EXPECT_EQ(ReadFileBytes(other), document);
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_EQ(fs::status(folder).type(), fs::file_type::directory);
  if (haveDevice) {
    EXPECT_EQ(fs::status(device).type(), fs::file_type::character);
  }

  // --force lifts only the refusal of a file holding a document; a report is replaced anyway.
  EXPECT_EQ(Run({"--print-pdf", "--force", path_, path_}).code, kExitUsage);
  EXPECT_EQ(Run({"--print-pdf", "--force", pipe, path_}).code, kExitUnreadable);
  const Outcome forced = Run({"--print-pdf", "--force", other, path_});
  EXPECT_EQ(forced.code, kExitOk) << forced.err;
  // A PDF file starts with these five characters, so the report has taken the place of the
  // document. That is why the next run needs no --force: the file no longer holds a document.
  EXPECT_EQ(ReadFileBytes(other).substr(0, 5), "%PDF-");
  const Outcome again = Run({"--print-pdf", other, path_});
  EXPECT_EQ(again.code, kExitOk) << again.err;
  EXPECT_EQ(ReadFileBytes(path_), document);
}

// The writing fails as the system says; the reason is ours.
class FailingCalls final : public FileCalls {
 public:
  // An error number of 0 leaves that call to the real file system. A test can therefore let the
  // file open normally and fail only when data is written.
  FailingCalls(int openError, int writeError) : openError_(openError), writeError_(writeError) {}
  int Open(const char* path, int flags, unsigned mode) override {
    if (openError_ == 0) return FileCalls::Open(path, flags, mode);
    // The failure is reported as the system calls do it, with errno set and -1 returned, so the
    // code under test takes its usual error path.
    errno = openError_;
    return -1;
  }
  long Write(int fd, const char* data, size_t size) override {
    if (writeError_ == 0) return FileCalls::Write(fd, data, size);
    errno = writeError_;
    return -1;
  }

 private:
  int openError_;
  int writeError_;
};

TEST_F(PrintModeTest, AFailedWriteNamesItsCauseInBulgarian) {
  const std::string pdf = dir_.File("r.pdf");
  // An earlier report is put in place first. It must survive each failure, which rules out
  // emptying the target before the new contents have been written successfully.
  WriteFileBytes(pdf, "old report");
  const struct Case {
    int openError;
    int writeError;
    const char* reason;
  } cases[] = {
      {EACCES, 0, "няма права за запис"},
      {0, ENOSPC, "няма място на диска"},
      {0, EIO, "грешка при запис на диска"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    FailingCalls calls(c.openError, c.writeError);
    const Outcome r = Run({"--print-pdf", pdf, path_}, calls);
    EXPECT_EQ(r.code, kExitUnreadable);
    // The whole message is compared, not a part of it, so a raw system text added to the Bulgarian
    // reason would fail the test.
    EXPECT_EQ(r.err, "taliro: Файлът „" + pdf + "“ не може да бъде записан: " + c.reason + ".\n");
    EXPECT_EQ(ReadFileBytes(pdf), "old report");
  }
}

TEST(PrintModeWordsTest, OnlyTheFirstArgumentNamesAMode) {
  EXPECT_TRUE(IsPrintMode({"--print", "a.tlr"}));
  EXPECT_TRUE(IsPrintMode({"--print-to", "p", "a.tlr"}));
  EXPECT_TRUE(IsPrintMode({"--print-pdf", "o.pdf", "a.tlr"}));
  EXPECT_FALSE(IsPrintMode({"a.tlr", "--print"}));
  // "--printer" begins with "--print" but is another word, so the comparison has to be with the
  // whole argument. The empty list checks that the first argument is not read when there is none.
  EXPECT_FALSE(IsPrintMode({"--printer"}));
  EXPECT_FALSE(IsPrintMode({}));
}

#ifdef TALIRO_PROGRAM
TEST_F(PrintModeTest, TheProgramPrintsWithoutADisplay) {
  SkipWithoutPdfToText();
  const std::string pdf = dir_.File("из програмата.pdf");
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The three variables are removed so that the program has no display to connect to and no
  // platform chosen for it. The settings folder is moved to the temporary one, which keeps the
  // settings of whoever runs the test out of the result.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir_.Path()));
  program.setProcessEnvironment(env);
  program.start(
      QStringLiteral(TALIRO_PROGRAM),
      {QStringLiteral("--print-pdf"), QString::fromStdString(pdf), QStringLiteral("--from"),
       QStringLiteral("01-01-2024"), QString::fromStdString(path_)});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
  EXPECT_NE(PdfText(pdf).find("мартенска заплата"), std::string::npos);

  // The same QProcess can be started again once it has finished, and it keeps the environment set
  // above. Here the document is left out, which is wrong usage.
  program.start(QStringLiteral(TALIRO_PROGRAM),
                {QStringLiteral("--print-pdf"), QString::fromStdString(pdf)});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 2);

  // With no print server to ask there is no default printer, and nothing is printed.
  env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("127.0.0.1:1"));
  // QProcess works with its own copy of the environment, so a variable added to env has no effect
  // until it is set again.
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(TALIRO_PROGRAM),
                {QStringLiteral("--print"), QString::fromStdString(path_)});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_NE(program.readAllStandardError().toStdString().find("taliro: "), std::string::npos);
}

// The report speaks English only when --lang asks for it: neither the user's setting nor the
// system's locale changes it.
TEST_F(PrintModeTest, TheReportFollowsTheLangOptionOnly) {
  SkipWithoutPdfToText();
  QDir(QString::fromStdString(dir_.Path())).mkpath(QStringLiteral("Velmora Software Solutions"));
  // The user's setting asks for English, and the LANG and LANGUAGE variables below do the same.
  // The case without an option would then come out in English if any of them were obeyed.
  WriteFileBytes(dir_.File("Velmora Software Solutions/Taliro.conf"), "[Settings]\nLanguage=en\n");
  const std::string pdf = dir_.File("lang.pdf");
  struct Case {
    const char* name;
    QStringList lang;
    int code;
    const char* text;  // in the report, or in the error output when it fails
  };
  // In the case of the missing value, --lang is placed before the other arguments, so the word
  // after it is --print-pdf. That is neither bg nor en and gets the same message as "de".
  const Case cases[] = {
      {"no option", {}, kExitOk, "СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ОТ"},
      {"bg", {QStringLiteral("--lang"), QStringLiteral("bg")}, kExitOk, "СПРАВКА ЗА"},
      {"en",
       {QStringLiteral("--lang"), QStringLiteral("en")},
       kExitOk,
       "REPORT OF INCOME AND EXPENSES FROM"},
      {"en after the file", {QStringLiteral("--lang=en")}, kExitOk, "printed on:"},
      {"unknown",
       {QStringLiteral("--lang"), QStringLiteral("de")},
       kExitUsage,
       "--lang иска bg или en"},
      {"missing value", {QStringLiteral("--lang")}, kExitUsage, "--lang иска bg или en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases write to the same file. Removing it first means that a run which wrote nothing
    // cannot pass with the report of the case before it.
    QFile::remove(QString::fromStdString(pdf));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir_.Path()));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(env);
    QStringList args = {QStringLiteral("--print-pdf"), QString::fromStdString(pdf),
                        QStringLiteral("--from"), QStringLiteral("01-01-2024"),
                        QString::fromStdString(path_)};
    // The place of the option depends on the name of the case: only this one puts it after the
    // document, so renaming the case changes what is tested. The others put --lang before the
    // mode, although IsPrintMode looks at the first argument alone, so the program must deal with
    // --lang before that question is asked.
    if (std::string(c.name) == "en after the file")
      args += c.lang;
    else
      args = c.lang + args;
    program.start(QStringLiteral(TALIRO_PROGRAM), args);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), c.code);
    const std::string err = program.readAllStandardError().toStdString();
    const std::string text = c.code == kExitOk ? PdfText(pdf) : err;
    EXPECT_NE(text.find(c.text), std::string::npos) << text << err;
    // The document's own texts stay as they are stored.
    if (c.code == kExitOk) {
      EXPECT_NE(text.find("мартенска заплата"), std::string::npos);
    }
  }
}

// As a program: a filter file that made the mode wait would fail the test, not hold it up.
TEST_F(PrintModeTest, AFilterFileThatIsAPipeIsRefusedAtOnce) {
  const std::string pipe = dir_.File("pipe.tfl");
  // Nobody ever writes to this pipe, so a plain open for reading would wait without end.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string pdf = dir_.File("r.pdf");
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir_.Path()));
  program.setProcessEnvironment(env);
  program.start(
      QStringLiteral(TALIRO_PROGRAM),
      {QStringLiteral("--print-pdf"), QString::fromStdString(pdf), QStringLiteral("--filter-file"),
       QString::fromStdString(pipe), QString::fromStdString(path_)});
  const bool ended = program.waitForFinished(20000);
  // A program still waiting is stopped before the assertion leaves the test. The limit of 20
  // seconds turns a wait into an ordinary failure.
  if (!ended) program.kill();
  ASSERT_TRUE(ended) << "the mode waited for the pipe";
  EXPECT_EQ(program.exitCode(), kExitUnreadable);
  EXPECT_NE(program.readAllStandardError().toStdString().find(
                "taliro: Филтърът не може да бъде зареден от \"" + pipe +
                "\": файлът не може да бъде отворен: това е именуван канал, а не обикновен файл."),
            std::string::npos);
  // The refused filter must stop the mode before any report is written, not merely be left out of
  // it.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
}
#endif

}  // namespace
}  // namespace taliro

// Help and the version need no display; an option nobody knows is wrong usage.
TEST(ProgramCommandLine, HelpAndVersionWithoutADisplayAndUnknownOptions) {
  struct Case {
    QStringList args;
    int code;
    const char* out;  // in standard output, or in the error output when it fails
  };
  // The expected code also says where the text is looked for: with 0 it is standard output,
  // otherwise the error output. The --lang case shows that the language is applied before the help
  // is printed.
  const Case cases[] = {
      {{QStringLiteral("--help")}, 0, "--chart-png"},
      {{QStringLiteral("-h")}, 0, "--print-pdf"},
      {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, 0, "[FILE]"},
      {{QStringLiteral("--version")}, 0, "taliro 1.5"},
      {{QStringLiteral("--frobnicate")}, 2, "Вижте „taliro --help“."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      env.remove(QString::fromLatin1(name));
    // The unknown option needs the window's platform to get as far as the check.
    if (c.code != 0) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TALIRO_PROGRAM), c.args);
    ASSERT_TRUE(program.waitForFinished(60000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.code);
    const std::string text =
        (c.code == 0 ? program.readAllStandardOutput() : program.readAllStandardError())
            .toStdString();
    EXPECT_NE(text.find(c.out), std::string::npos) << text;
    // The usage line is checked only for cases that spell out --help; the -h case is content with
    // naming a mode.
    if (c.code == 0 && c.args.contains(QStringLiteral("--help"))) {
      EXPECT_NE(text.find("taliro [--lang bg|en]"), std::string::npos) << text;
    }
  }
}

// In English the modes' messages are English too; without --lang they stay Bulgarian.
TEST(ProgramCommandLine, TheModesMessagesFollowTheLangOption) {
  struct Case {
    QStringList args;
    const char* err;
  };
  // The first two cases differ only in --lang, so the option alone accounts for the change of
  // language. No document is created for this test: the messages are about the arguments and must
  // come before any file is needed. The picture of 10x10 is below the smallest size accepted,
  // 300x160.
  const Case cases[] = {
      {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--print-pdf"),
        QStringLiteral("x.pdf"), QStringLiteral("--type"), QStringLiteral("xx"),
        QStringLiteral("d.tlr")},
       "wrong value for --type: \"xx\" (both, income or expense)"},
      {{QStringLiteral("--print-pdf"), QStringLiteral("x.pdf"), QStringLiteral("--type"),
        QStringLiteral("xx"), QStringLiteral("d.tlr")},
       "неправилна стойност за --type: \"xx\" (both, income или expense)"},
      {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--print-pdf")},
       "Usage:\n  taliro --print [--password-stdin] FILE"},
      {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--chart-png"),
        QStringLiteral("x.png"), QStringLiteral("--size"), QStringLiteral("10x10"),
        QStringLiteral("d.tlr")},
       "the picture must be at least 300x160 for the legend, the months and the numbers to fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
    QProcess program;
    program.start(QStringLiteral(TALIRO_PROGRAM), c.args);
    ASSERT_TRUE(program.waitForFinished(60000));
    // A message in the right language is not enough: the code for wrong usage must be the same in
    // both languages, so scripts can rely on it.
    EXPECT_EQ(program.exitCode(), 2);
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_NE(err.find(c.err), std::string::npos) << err;
  }
}
