// The yearly diagram: its figures, the year's steps, "обнови" without the document, the
// picture kept and the hint after a resize, the placement, the picture file, and the command.
#include "output/ui/year_diagram_dlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/main_frame.h"
#include "app/taliro_app.h"
#include "commands/core/command_ids.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "output/core/year_diagram.h"
#include "storage/file_format.h"
#include "storage/ui_poster.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialog_runner.h"
#include "view/core/lock_refusal.h"
#include "widgets/dialog_kit.h"

namespace taliro {
namespace {

using namespace diagram_ids;

class YearDiagramTest : public ::testing::Test {
 protected:
  // doc_ is built from clock_, so clock_ has to stay declared before it. The fixed date makes 2004
  // the year a new dialog opens on.
  YearDiagramTest() : clock_(DateTime::FromCivil(2004, 6, 1, 12)), doc_(clock_) {}

  // Type 1 lands in the chart's first series and type 2 in the second; the day is fixed, as the
  // chart groups by month only.
  void Add(int year, int month, int type, double sumBGL) {
    doc_.AddOperation(DateTime::FromCivil(year, month, 10), "x", type, 0, sumBGL, 0, sumBGL, "", 1,
                      0);
  }
  // Shown with show() rather than exec(), so the test keeps control while the dialog is open. The
  // figures are computed on the way, so records and expected messages must be in place before this
  // call.
  std::unique_ptr<CYearDiagramDlg> Open() {
    auto dlg = std::make_unique<CYearDiagramDlg>(doc_, prompter_, store_, clock_, nullptr);
    dlg->show();
    return dlg;
  }
  // Looks for QAbstractButton, so that push buttons and tool buttons are both found. An unknown id
  // gives a null pointer and crashes the test.
  static void Press(QDialog& dlg, const char* id) {
    dlg.findChild<QAbstractButton*>(QString::fromLatin1(id))->click();
  }
  static QString YearText(QDialog& dlg) {
    return dlg.findChild<QLineEdit*>(QString::fromLatin1(kYearField))->text();
  }

  MemorySettingsStore store_;
  FixedClock clock_;
  CTaliroDoc doc_;
  ScriptedPrompter prompter_;
};

TEST_F(YearDiagramTest, OpensMaximizedOnTodaysYearWithItsFigures) {
  // 1234.99 is charted as 1234 and 0.5 as 0, and the record of 2005 must leave January's group at
  // 0. Groups count from zero, so [2] is March.
  Add(2004, 3, 1, 1234.99);
  Add(2004, 3, 2, 0.5);
  Add(2005, 1, 1, 99);
  auto dlg = Open();
  EXPECT_TRUE(dlg->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(YearText(*dlg), QStringLiteral("2004"));
  EXPECT_TRUE(dlg->findChild<QLineEdit*>(QString::fromLatin1(kYearField))->isReadOnly());
  const CChartCtrl* chart = dlg->Chart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Groups()[2].Value(0), 1234);
  EXPECT_EQ(chart->Groups()[2].Value(1), 0);
  EXPECT_EQ(chart->Groups()[0].Value(0), 0);
  EXPECT_EQ(chart->YMax(), 1234);
}

TEST_F(YearDiagramTest, StepsRecomputeAndRefreshDoesNotReadTheDocument) {
  Add(2004, 1, 1, 10);
  Add(2005, 1, 1, 20);
  auto dlg = Open();
  Press(*dlg, kUp);
  EXPECT_EQ(dlg->Year(), 2005);
  EXPECT_EQ(YearText(*dlg), QStringLiteral("2005"));
  EXPECT_EQ(dlg->Chart()->Groups()[0].Value(0), 20);
  EXPECT_EQ(dlg->Chart()->Title(), Cp("СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ПРЕЗ 2005 ГОДИНА"));

  // Added behind the open dialog's back: refresh still shows 20, and only generating again reads
  // the document and gives 20 + 5 = 25.
  Add(2005, 1, 1, 5);
  Press(*dlg, kRefresh);
  EXPECT_EQ(dlg->Chart()->Groups()[0].Value(0), 20);
  Press(*dlg, kGenerate);
  EXPECT_EQ(dlg->Chart()->Groups()[0].Value(0), 25);

  // The arrow keys of the field step too.
  QTest::keyClick(dlg->findChild<QLineEdit*>(QString::fromLatin1(kYearField)), Qt::Key_Down);
  EXPECT_EQ(dlg->Year(), 2004);
  EXPECT_EQ(dlg->Chart()->Groups()[0].Value(0), 10);
}

TEST_F(YearDiagramTest, AYearWithoutRecordsShowsZeros) {
  // The only record lies in another year, so the opened one has nothing to show.
  Add(2010, 5, 1, 100);
  auto dlg = Open();
  for (const ChartGroup& g : dlg->Chart()->Groups()) {
    EXPECT_EQ(g.Value(0), 0);
    EXPECT_EQ(g.Value(1), 0);
  }
  // The top of the axis is 1 and not 0, so the value range does not collapse when all figures are
  // zero.
  EXPECT_EQ(dlg->Chart()->YMax(), 1);
}

TEST_F(YearDiagramTest, AYearWithFiguresThatCannotBeShownIsRefusedWithAMessage) {
  // Each sum is a valid double, but together they pass the largest one, about 1.8e308, and become
  // infinity.
  Add(2004, 3, 1, 1e308);
  Add(2004, 3, 1, 1e308);
  Add(2005, 3, 1, 10);
  // Expected before Open(), because the refusal comes up while the dialog is opening.
  prompter_.ExpectMessageContaining("Диаграмата за 2004 г. не може да бъде начертана", "",
                                    MsgButtons::Ok, MsgIcon::Stop, MsgResult::Ok);
  auto dlg = Open();
  prompter_.VerifyDone();
  EXPECT_EQ(dlg->Chart(), nullptr);
  // The prompter has no message left to expect here, and the chart stays absent because refresh
  // works from what was computed before.
  Press(*dlg, kRefresh);  // asks nothing again
  EXPECT_EQ(dlg->Chart(), nullptr);
  // Stepping computes the new year afresh, so a refused year does not block its neighbours.
  Press(*dlg, kUp);
  ASSERT_NE(dlg->Chart(), nullptr);
  EXPECT_EQ(dlg->Chart()->Groups()[2].Value(0), 10);
}

TEST_F(YearDiagramTest, TodaysYearOutsideTheRangeStepsOneYearOn) {
  // Changed after the fixture was built but before the dialog reads it. 2026 lies past the range
  // the steps stop at, and one step down must give 2025, not jump to the range's end.
  clock_.Set(DateTime::FromCivil(2026, 2, 1));
  auto dlg = Open();
  EXPECT_EQ(dlg->Year(), 2026);
  Press(*dlg, kDown);
  EXPECT_EQ(YearText(*dlg), QStringLiteral("2025"));
  EXPECT_EQ(dlg->Year(), 2025);
}

TEST_F(YearDiagramTest, ThePictureStaysUntilTheSizeChangesThenTheHintUntilRefresh) {
  Add(2004, 1, 1, 10);
  auto dlg = Open();
  // grab() paints the widget at once, so the picture is drawn without waiting for the event loop.
  dlg->grab();
  EXPECT_TRUE(dlg->PictureCurrent());
  // The dialog opens maximized; it has to leave that state before a size of its own can be given
  // to it.
  dlg->showNormal();
  dlg->resize(dlg->minimumSize() + QSize(37, 23));
  dlg->grab();
  EXPECT_FALSE(dlg->PictureCurrent());
  Press(*dlg, kRefresh);
  EXPECT_TRUE(dlg->PictureCurrent());
}

TEST_F(YearDiagramTest, TheNormalPlacementIsStored) {
  auto dlg = Open();
  // Hiding is enough to store the placement; the dialog itself still exists when the store is
  // looked at.
  dlg->hide();
  EXPECT_TRUE(store_.Has("WindowPositions", "ID=0x00000092"));
}

TEST_F(YearDiagramTest, SavesThePictureAtTheSizeOnScreen) {
  Add(2004, 1, 1, 10);
  TempDir dir;
  auto dlg = Open();
  prompter_.ExpectSaveFile(dir.File("d.png"));
  dlg->OnSavePicture();
  QImage saved(QString::fromStdString(dir.File("d.png")));
  ASSERT_FALSE(saved.isNull());
  // The picture has the size of the area inside the frame, not that of the whole widget.
  EXPECT_EQ(saved.size(),
            dlg->findChild<QWidget*>(QString::fromLatin1(kChartArea))->contentsRect().size());

  // The folder "none" is never created, so the write fails and the user must be told.
  prompter_.ExpectSaveFile(dir.File("none/d.png"));
  prompter_.ExpectMessageContaining("Картината не може да бъде записана", "", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  dlg->OnSavePicture();
}

// Through the View menu: refused while locked, shown otherwise.
TEST(YearDiagramCommand, RefusedWhileLocked) {
  // The application gets pointers to these services, so they are declared before it and destroyed
  // after it.
  MemorySettingsStore store;
  ScriptedPrompter prompter;
  ScriptedDialogRunner dialogs;
  FixedClock clock(DateTime::FromCivil(2004, 6, 1));
  PendingUiPoster poster;
  CTaliroApp app(AppServices{&store, &prompter, &clock, &poster, QStringLiteral("-"), &dialogs});
  ASSERT_TRUE(app.InitInstance(QString()));
  dialogs.Expect(kDialog,
                 [](QDialog& d) { EXPECT_NE(static_cast<CYearDiagramDlg&>(d).Chart(), nullptr); });
  app.Frame().Action(cmd::kYearDiagram)->trigger();
  dialogs.VerifyDone();

  // From here the document is locked. No second dialog is expected from the runner: the same
  // command must end in the refusal alone.
  app.Doc().SetPassword("p");
  const Message refusal = LockRefusal();
  prompter.ExpectMessage(refusal.text, refusal.caption, refusal.buttons, refusal.icon,
                         MsgResult::Ok);
  app.Frame().Action(cmd::kYearDiagram)->trigger();
  prompter.VerifyDone();
  app.Doc().CheckPassword("p", CTaliroDoc::PasswordCheck::RemovePassword);
  // Runs the work still queued while the application and its document are alive.
  poster.RunPending();
}

}  // namespace
}  // namespace taliro
