// taliro --chart-png: the picture's bars where the layout puts them, and the exit codes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <QImage>
#include <QProcess>

#include <bit>
#include <filesystem>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "output/core/year_diagram.h"
#include "output/ui/chart_painter.h"
#include "storage/file_format.h"
#include "support/temp_dir.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Runs the built program as a child process with --chart-png and checks what it leaves behind: the
// exit code, the text on standard error and the files on disk. The fixture's document is written
// to a temporary folder, Taliro() runs the program on it, and the test reads the results back.
// Exit code 0 means a drawn picture, 1 a file or year that cannot be used, 2 wrong usage, 3 a
// newer document and 4 a protected one without its password. Write() stores doc_ as it stands at
// that moment, so the order of changes and writes matters.
struct Outcome {
  int code = -1;
  std::string err;
};

// Closing the write channel after the input gives the program an end of file on its standard
// input, so a read there ends even when the input is empty. A program that does not start, or one
// that crashes, comes back as -1, which no test expects. A non-empty folder becomes the working
// directory, against which relative names in args resolve.
Outcome Taliro(const QStringList& args, const QByteArray& input = {}, const QString& folder = {}) {
  QProcess process;
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the mode chooses offscreen by itself
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(TALIRO_PROGRAM), args);
  if (!process.waitForStarted(5000)) return {};
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

class ChartModeTest : public ::testing::Test {
 protected:
  // doc_ is built from clock_ and members are initialised in the order of their declaration, so
  // clock_ has to stay declared above doc_. The two sums are 1234 and its half, 617, so the March
  // bar must come out half as tall as the January one.
  ChartModeTest() : clock_(DateTime::FromCivil(2024, 1, 1)), doc_(clock_) {
    doc_.AddOperation(DateTime::FromCivil(2024, 1, 5), "a", 1, 0, 1234, 0, 1234, "", 1, 0);
    doc_.AddOperation(DateTime::FromCivil(2024, 3, 5), "b", 2, 0, 617, 0, 617, "", 0, 0);
  }
  std::string Write(const char* name) {
    const std::string path = dir_.File(name);
    WriteFileBytes(path, SerializeDocument(doc_.Data()));
    return path;
  }

  TempDir dir_;
  FixedClock clock_;
  CTaliroDoc doc_;
};

TEST_F(ChartModeTest, TheBarsStandWhereTheLayoutPutsThem) {
  const std::string doc = Write("d.tlr");
  const std::string png = dir_.File("c.png");
  // No --size is given, so the 700x400 expected below is the size the program takes by itself.
  const Outcome run =
      Taliro({QStringLiteral("--chart-png"), QStringFromUtf8(png), QStringLiteral("--year"),
              QStringLiteral("2024"), QStringFromUtf8(doc)});
  ASSERT_EQ(run.code, 0) << run.err;
  const QImage image(QStringFromUtf8(png));
  ASSERT_EQ(image.size(), QSize(700, 400));

  YearStats stats;
  doc_.GetYearStats(2024, stats);
  const ChartLayout layout =
      BuildYearChart(2024, stats, ValueUnit()).Layout(700, 400, QtChartMetrics());
  // January's income: green from x 83 to 95, 280 pixels up from the axis; March's expense red.
  const int januaryIncome = layout.x0 + layout.groupWidth / 2 - layout.barWidth;
  // Each month is a group with its income bar left of the middle and its expense bar right of it.
  // January's income therefore starts one bar width before the middle, while March's expense
  // starts at the middle of the third group, two whole groups further on.
  const int marchExpense = layout.x0 + 2 * layout.groupWidth + layout.groupWidth / 2;
  EXPECT_EQ(januaryIncome, 83);
  const auto colour = [&](int x, int y) { return image.pixelColor(x, y).name().toStdString(); };
  // y grows downwards, so heights are subtracted from y0. Each bar is probed one pixel inside and
  // one pixel above its top: 279 and 281 for the 280 of 1234, then 139 and 141 for 617, since 280
  // * 617 / 1234 = 140.
  EXPECT_EQ(colour(januaryIncome + 1, layout.y0 - 2), "#00ff00");
  EXPECT_EQ(colour(januaryIncome + 1, layout.y0 - 279), "#00ff00");
  EXPECT_EQ(colour(januaryIncome + 1, layout.y0 - 281), "#ffffff");
  EXPECT_EQ(colour(marchExpense + 1, layout.y0 - 139), "#ff0000");
  EXPECT_EQ(colour(marchExpense + 1, layout.y0 - 141), "#ffffff");
  EXPECT_EQ(colour(marchExpense + layout.barWidth + 1, layout.y0 - 2), "#ffffff");
  EXPECT_EQ(colour(0, 0), "#000000");  // the border
}

TEST_F(ChartModeTest, SizesAndExitCodes) {
  const std::string doc = Write("d.tlr");
  const std::string png = dir_.File("c.png");
  const QStringList base = {QStringLiteral("--chart-png"), QStringFromUtf8(png),
                            QStringLiteral("--year"), QStringLiteral("2024")};
  ASSERT_EQ(Taliro(base + QStringList{QStringLiteral("--size=300x200"), QStringFromUtf8(doc)}).code,
            0);
  EXPECT_EQ(QImage(QStringFromUtf8(png)).size(), QSize(300, 200));

  // d.tlr is already on disk without a password, so only the files written from here on are
  // protected. Setting the password before that first Write() would make the plain rows below end
  // with 4.
  doc_.SetPassword(Cp("таен"));
  const std::string locked = Write("locked.tlr");
  std::string newerBytes = SerializeDocument(DocumentData());
  // The first eight bytes of a valid file are replaced by the double 2.0, lowest byte first: seven
  // zero bytes, then 0x40. The rest of the file stays as the serializer wrote it, so the row's
  // code 3 comes from this number alone.
  const auto two = std::bit_cast<uint64_t>(2.0);
  for (int i = 0; i < 8; ++i)
    newerBytes[static_cast<size_t>(i)] = static_cast<char>(two >> (8 * i));
  const std::string newer = dir_.File("newer.tlr");
  WriteFileBytes(newer, newerBytes);
  const std::string other = dir_.File("other.png");

  struct Row {
    const char* name;
    QStringList args;
    QByteArray input;
    int code;
  } rows[] = {
      {"with a PDF",
       base + QStringList{QStringLiteral("--print-pdf"), QStringLiteral("x.pdf"),
                          QStringFromUtf8(doc)},
       {},
       2},
      {"no year",
       {QStringLiteral("--chart-png"), QStringFromUtf8(other), QStringFromUtf8(doc)},
       {},
       2},
      {"a missing document", base + QStringList{QStringFromUtf8(dir_.File("none.tlr"))}, {}, 1},
      {"an output that cannot be written",
       {QStringLiteral("--chart-png"), QStringFromUtf8(dir_.File("no/c.png")),
        QStringLiteral("--year"), QStringLiteral("2024"), QStringFromUtf8(doc)},
       {},
       1},
      {"a newer version", base + QStringList{QStringFromUtf8(newer)}, {}, 3},
      {"protected, no password", base + QStringList{QStringFromUtf8(locked)}, {}, 4},
      {"protected, wrong password",
       base + QStringList{QStringLiteral("--password-stdin"), QStringFromUtf8(locked)}, "друга\n",
       4},
      {"protected, right password",
       {QStringLiteral("--chart-png"), QStringFromUtf8(other), QStringLiteral("--year"),
        QStringLiteral("2024"), QStringLiteral("--password-stdin"), QStringFromUtf8(locked)},
       "таен\n",
       0},
  };
  for (const Row& r : rows) {
    const Outcome run = Taliro(r.args, r.input);
    EXPECT_EQ(run.code, r.code) << r.name << ": " << run.err;
    // A failing run must also say something on standard error, not just return its code.
    if (r.code != 0) {
      EXPECT_FALSE(run.err.empty()) << r.name;
    }
  }
  // The row with the right password writes to other.png and not to c.png, because c.png already
  // holds the 300x200 picture from above and would load even if that row had drawn nothing.
  EXPECT_FALSE(QImage(QStringFromUtf8(other)).isNull());
  // Too small for the legend, the months and the numbers: wrong usage, naming the smallest.
  const Outcome small =
      Taliro(base + QStringList{QStringLiteral("--size=200x150"), QStringFromUtf8(doc)});
  EXPECT_EQ(small.code, 2);
  EXPECT_NE(small.err.find("поне 300x160"), std::string::npos) << small.err;
  EXPECT_NE(small.err.find("--size: от 300x160"), std::string::npos) << small.err;
}

TEST_F(ChartModeTest, ThePictureNeverTakesThePlaceOfItsDocument) {
  namespace fs = std::filesystem;
  const std::string doc = Write("d.tlr");
  const std::string bytes = ReadFileBytes(doc);
  // The link's target is a relative name, which resolves from the folder of the link itself. The
  // hard link is a second name of the same file, so resolving paths does not show that it and
  // d.tlr are one; only the identity of the file does.
  fs::create_symlink("d.tlr", dir_.File("link.tlr"));
  fs::create_hard_link(doc, dir_.File("hard.tlr"));
  const QString folder = QStringFromUtf8(dir_.Path());
  const struct Row {
    const char* name;
    QString output;
    QString document;
  } rows[] = {
      {"the same name", QStringLiteral("d.tlr"), QStringLiteral("d.tlr")},
      {"through ./", QStringLiteral("./d.tlr"), QStringLiteral("d.tlr")},
      {"an absolute path", QStringFromUtf8(doc), QStringLiteral("d.tlr")},
      {"a symbolic link", QStringLiteral("link.tlr"), QStringLiteral("d.tlr")},
      {"the document through the link", QStringLiteral("d.tlr"), QStringLiteral("link.tlr")},
      {"a hard link", QStringLiteral("hard.tlr"), QStringLiteral("d.tlr")},
  };
  for (const Row& r : rows) {
    // --force allows a document to be replaced elsewhere, but not the one being drawn: each of the
    // six pairs must be refused with and without it, and the bytes are compared after every run.
    for (const QStringList& force : {QStringList{}, QStringList{QStringLiteral("--force")}}) {
      const Outcome run = Taliro(QStringList{QStringLiteral("--chart-png"), r.output,
                                             QStringLiteral("--year"), QStringLiteral("2024")} +
                                     force + QStringList{r.document},
                                 {}, folder);
      EXPECT_EQ(run.code, 2) << r.name << ": " << run.err;
      EXPECT_NE(run.err.find("е самият документ"), std::string::npos) << r.name << ": " << run.err;
      EXPECT_EQ(ReadFileBytes(doc), bytes) << r.name;
    }
  }
}

TEST_F(ChartModeTest, ASpecialFileIsNeverReplacedAndADocumentOnlyWithForce) {
  namespace fs = std::filesystem;
  const std::string doc = Write("d.tlr");
  const std::string other = Write("other.tlr");
  const std::string bytes = ReadFileBytes(other);
  const std::string pipe = dir_.File("pipe.png");
  // Opening a pipe for writing normally waits until someone reads from it, and nobody does here,
  // so the program has to look at the kind of file before it opens the output.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = dir_.File("folder.png");
  fs::create_directory(folder);
  struct Row {
    std::string output;
    std::string says;
  };
  std::vector<Row> rows = {
      {pipe, pipe + ": файлът не може да бъде записан: това е именуван канал, а не обикновен файл"},
      {folder, folder + ": файлът не може да бъде записан: това е папка, а не файл"},
      {other, other + ": във файла има документ на Taliro; за да бъде заменен, дайте --force"},
  };
  const std::string device = dir_.File("null.png");
  // Making a device usually needs privileges an ordinary user lacks. When mknod fails, the device
  // row and its check are left out and the rest of the test still runs.
  const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  if (haveDevice)
    rows.push_back({device, device + ": файлът не може да бъде записан: това е устройство, а не "
                                     "обикновен файл"});
  const auto chart = [&](const std::string& output, const QStringList& more = {}) {
    return Taliro(QStringList{QStringLiteral("--chart-png"), QStringFromUtf8(output),
                              QStringLiteral("--year"), QStringLiteral("2024")} +
                  more + QStringList{QStringFromUtf8(doc)});
  };
  for (const Row& r : rows) {
    const Outcome run = chart(r.output);
    EXPECT_EQ(run.code, 1) << r.output;
    // Whatever was printed before the first "taliro: " is cut off. From there on the text must
    // match exactly, to the final newline, so a second message would fail the row.
    EXPECT_EQ(run.err.substr(run.err.find("taliro: ")), "taliro: " + r.says + "\n");
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_EQ(fs::status(folder).type(), fs::file_type::directory);
  if (haveDevice) {
    EXPECT_EQ(fs::status(device).type(), fs::file_type::character);
  }
  EXPECT_EQ(ReadFileBytes(other), bytes);

  // The order of these runs matters. --force does not help with the pipe, but it turns other.tlr
  // from a document into a picture, and the last run, without --force, passes only because of
  // that.
  EXPECT_EQ(chart(pipe, {QStringLiteral("--force")}).code, 1);
  EXPECT_EQ(chart(other, {QStringLiteral("--force")}).code, 0);
  EXPECT_FALSE(QImage(QStringFromUtf8(other)).isNull());
  // A picture is replaced without being asked.
  EXPECT_EQ(chart(other).code, 0);
}

TEST_F(ChartModeTest, AYearWithFiguresThatCannotBeShownIsRefused) {
  // Each sum fits in a double, whose largest value is about 1.8e308, but February's total of 2e308
  // overflows to infinity. The document can still be saved; it is the year's figures that cannot
  // be drawn.
  doc_.AddOperation(DateTime::FromCivil(2024, 2, 5), "c", 1, 0, 1e308, 0, 1e308, "", 1, 0);
  doc_.AddOperation(DateTime::FromCivil(2024, 2, 6), "d", 1, 0, 1e308, 0, 1e308, "", 1, 0);
  const std::string doc = Write("inf.tlr");
  const std::string png = dir_.File("inf.png");
  const auto run = [&](const char* year) {
    return Taliro({QStringLiteral("--chart-png"), QStringFromUtf8(png), QStringLiteral("--year"),
                   QString::fromLatin1(year), QStringFromUtf8(doc)});
  };
  const Outcome refused = run("2024");
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("2024 г. не може да бъде начертана"), std::string::npos)
      << refused.err;
  // This has to be checked before the run for 2023, which writes its picture to the same path.
  EXPECT_TRUE(QImage(QStringFromUtf8(png)).isNull());
  EXPECT_EQ(run("2023").code, 0);  // another year of the same document is drawn
}

}  // namespace
}  // namespace taliro
