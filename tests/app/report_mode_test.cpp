// taliro --report-pdf and --report-png: the report on paper and its chart as a picture, with the
// outputs' refusals of --print-pdf and --chart-png.
#include "app/report_mode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "model/cp1251.h"
#include "storage/file_format.h"
#include "support/document_builder.h"
#include "support/temp_dir.h"
#include "support/ui/pdf_text.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Runs RunReportOutput in-process on a small saved document and checks the exit code, the error
// text and the files left on disk. The constructor writes one income and two expenses from the
// first three months of 2024 into a temporary folder. Run puts that document's path after the
// options a test gives, so the tests list options alone and get back the code with whatever went
// to the error stream. One test follows outputs that succeed, the other outputs that are refused
// and then a forced overwrite.
class ReportModeTest : public ::testing::Test {
 protected:
  ReportModeTest() {
    DocumentBuilder b;
    b.Category("Храна").Category("Месо", "Храна").Category("Bus");
    b.Record(DateTime::FromCivil(2024, 1, 3), "хляб", kExpense, "Храна", 2.5);
    b.Record(DateTime::FromCivil(2024, 2, 7), "пържоли", kExpense, "Месо", 30);
    b.Record(DateTime::FromCivil(2024, 3, 5), "заплата", kIncome, "Bus", 900);
    document_ = dir_.File("дом.tlr");
    WriteFileBytes(document_, SerializeDocument(b.Build()));
  }
  struct Outcome {
    int code;
    std::string err;
  };
  Outcome Run(std::vector<std::string> args) {
    args.push_back(document_);
    std::istringstream in;
    std::ostringstream out, err;
    CommandIo io{in, out, err, "taliro"};
    const int code = RunReportOutput(args, io);
    return {code, err.str()};
  }

  TempDir dir_;
  std::string document_;
};

TEST_F(ReportModeTest, TheReportOnPaperAndItsChartAsAPicture) {
  const std::string png = dir_.File("справка.png");
  ASSERT_EQ(Run({"--report-png", png, "--chart", "trend", "--size", "640x300"}).code, 0);
  EXPECT_EQ(QImage(QStringFromUtf8(png)).size(), QSize(640, 300));

  // Placed after the picture's checks, so those still count on a machine without pdftotext; the
  // skip drops just the paper half.
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  const std::string pdf = dir_.File("справка.pdf");
  ASSERT_EQ(Run({"--report-pdf", pdf, "--by", "period", "--from", "01-01-2024", "--to",
                 "31-03-2024", "--type", "both"})
                .code,
            0);
  // One column fits upright: the grid's page and the chart's.
  EXPECT_EQ(PdfPageCount(pdf), 2);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("СПРАВКА ПО КАТЕГОРИИ: ПРИХОДИ МИНУС РАЗХОДИ ОТ 01-01-2024 ДО 31-03-2024"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("за целия период; всички валути в BGL; всички операции"), std::string::npos);
  // The balance of the three records, all inside the period: 900 - 2.5 - 30 = 867.50.
  EXPECT_NE(text.find("867.50"), std::string::npos);
}

TEST_F(ReportModeTest, WrongUsageAndOutputsThatAreRefused) {
  const std::string folder = dir_.File("папка.pdf");
  std::filesystem::create_directory(folder);
  const std::string other = dir_.File("друг.tlr");
  // A byte copy of the document gives an existing file whose contents can be compared with
  // document_ after the refusals.
  WriteFileBytes(other, ReadFileBytes(document_));
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  } cases[] = {
      {{"--report-pdf", document_}, 2, "е самият документ"},
      {{"--report-pdf", folder}, 1, "това е папка, а не файл"},
      {{"--report-png", other}, 1, "за да бъде заменен, дайте --force"},
      {{"--report-pdf", dir_.File("a.pdf"), "--depth", "0"}, 2, "дълбочината трябва да е поне 1"},
      {{"--report-pdf", dir_.File("a.pdf"), "--size", "10x10"}, 2, "непозната опция --size"},
      {{"--report-png", dir_.File("a.png"), "--chart", "pie"}, 2, "shares или trend"},
      {{"--report-png", dir_.File("a.png"), "--from", "02-03-2024", "--to", "01-03-2024"},
       2,
       "началото на периода (02-03-2024) е след края му (01-03-2024)"},
  };
  for (const Case& c : cases) {
    // A failed row does not stop the loop, and the expected text in the message tells which row it
    // was.
    const Outcome run = Run(c.args);
    EXPECT_EQ(run.code, c.code) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // Has to come before the forced run, which replaces this file: a refusal must not have touched a
  // byte of it.
  EXPECT_EQ(ReadFileBytes(other), ReadFileBytes(document_));
  EXPECT_EQ(Run({"--report-png", other, "--force"}).code, 0);
  // QImage recognises the picture by its content, so it loads although the name still ends in
  // .tlr.
  EXPECT_FALSE(QImage(QStringFromUtf8(other)).isNull());
}

}  // namespace
}  // namespace taliro
