// A session that ends without the save question (SIGTERM at logout, SIGHUP, Ctrl+C): the
// unsaved changes kept in a recovery copy, the mark removed, and the copy offered back at the
// next open.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>

#include "app/main_frame.h"
#include "model/cp1251.h"
#include "plans/core/plan_keeper.h"
#include "storage/document_bases.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "storage/recovery_copy.h"
#include "storage/recovery_keeper.h"
#include "support/document_builder.h"
#include "support/ui/app_fixture.h"
#include "sync/core/conflict_copies.h"
#include "sync/ui/recovery_offer.h"
#include "sync/ui/recovery_offer_dlg.h"

namespace taliro {
namespace {

namespace ids = recovery_offer_ids;

const DateTime kCrash = DateTime::FromCivil(2024, 3, 14, 18, 40);

DocumentBuilder Register() {
  return DocumentBuilder().Currency("USD").Category("Храна").Category("Сметки").Record(
      Day(2024, 3, 1), "Хляб", kExpense, "Храна", 2.5);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string CopyOf(const DocumentData& data, std::optional<std::string> baseBytes) {
  RecoveryHeader header;
  header.written = kCrash;
  if (baseBytes) {
    header.baseHash = ContentHash(*baseBytes);
    header.baseSize = baseBytes->size();
  }
  return RecoveryCopyBytes(header, SerializeDocument(data));
}

// Press one of the offer's buttons.
ScriptedDialogRunner::Action Press(const char* button) {
  return [button](QDialog& d) { d.findChild<QPushButton*>(QString::fromLatin1(button))->click(); };
}

class SessionEndTest : public AppTest {
 protected:
  void SetUp() override {
    path_ = WriteDocument("home.tlr", Register().Build());
    copy_ = dir_.File(".home.tlr.recovered");
  }
  std::string path_, copy_;
};

// The one test of the real signal: SIGTERM reaches the window through the self-pipe, the
// changes are kept and the mark goes; the next start brings them back.
TEST_F(SessionEndTest, SigtermKeepsTheUnsavedChangesForTheNextStart) {
  auto app = Start(path_);
  ASSERT_TRUE(started_);
  app->EndOnSignals();
  ASSERT_TRUE(Exists(dir_.File(".home.tlr.in-use")));
  ASSERT_TRUE(app->Doc().AddCategory(Cp("Кола"), 0));
  app->Doc().DeleteOperation(0);
  const DocumentData unsaved = app->Doc().Data();

  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !app->Frame().isVisible(); }, 5000));
  // The end asked nothing (the prompter expects no question) and left the document alone.
  EXPECT_EQ(ReadFileBytes(path_), SerializeDocument(Register().Build()));
  app_.reset();
  // QCoreApplication::exit stopped every event loop; a run of the main one makes them usable
  // again for the tests that follow.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  QCoreApplication::exec();
  EXPECT_FALSE(Exists(dir_.File(".home.tlr.in-use")));
  const RecoveryCopy kept = ReadRecoveryCopy(copy_);
  ASSERT_EQ(kept.status, RecoveryCopy::Status::Ok) << kept.error;
  EXPECT_EQ(kept.data, unsaved);
  struct stat copyStat, documentStat;
  ASSERT_EQ(::stat(copy_.c_str(), &copyStat), 0);
  ASSERT_EQ(::stat(path_.c_str(), &documentStat), 0);
  EXPECT_EQ(copyStat.st_mode & 0777, documentStat.st_mode & 0777);
  // Beside the document, it is no sync program's conflict copy.
  EXPECT_TRUE(FindConflictCopies(path_).empty());

  QString text;
  dialogs_.Expect(ids::kDialog, [&](QDialog& d) {
    text = d.findChild<QLabel*>(QString::fromLatin1(ids::kText))->text();
    EXPECT_TRUE(d.findChild<QPushButton*>(QString::fromLatin1(ids::kLater))->isDefault());
    Press(ids::kRestore)(d);
  });
  app = Start(path_);
  ASSERT_TRUE(started_);
  poster_.RunPending();
  EXPECT_TRUE(text.startsWith(QString::fromUtf8("Има незаписани промени от 15-03-2024 12:00")))
      << text.toStdString();
  EXPECT_EQ(app->Doc().Data().categories, unsaved.categories);
  EXPECT_EQ(app->Doc().Data().operations, unsaved.operations);
  EXPECT_TRUE(app->Doc().IsModified());
  // Never a document of the recent list.
  for (const std::string& recent : app->Documents().RecentFiles())
    EXPECT_EQ(recent.find(".recovered"), std::string::npos) << recent;

  // Until the merged changes are saved they are this session's copy; the save takes it.
  app->Documents().WaitForBackups();
  EXPECT_EQ(ReadRecoveryCopy(copy_).data, app->Doc().Data());
  ASSERT_TRUE(app->Documents().Save());
  app->Documents().WaitForBackups();
  EXPECT_FALSE(Exists(copy_));
}

// kill -9 or a power cut after two minutes of unsaved changes: the refreshed copy is what the
// program leaves behind (kept here as the kill would leave it, since an ordinary end removes
// it), and the next start brings the changes back.
TEST_F(SessionEndTest, AKillAfterTwoMinutesLosesNothingRefreshed) {
  auto app = Start(path_);
  ASSERT_TRUE(app->Doc().AddCategory(Cp("Кола"), 0));
  ASSERT_TRUE(app->Recovery().RefreshPending());
  clock_.Set(DateTime(clock_.Now().Value() + kRecoveryRefreshSeconds / 86400.0, DateTime::kValid));
  app->Recovery().Refresh();  // as the program's timer does
  app->Documents().WaitForBackups();
  const DocumentData refreshed = app->Doc().Data();
  const std::string left = ReadFileBytes(copy_);
  ASSERT_EQ(ReadRecoveryCopy(copy_).data, refreshed);
  app_.reset();
  EXPECT_FALSE(Exists(copy_));  // the ordinary end gave the changes up
  WriteFileBytes(copy_, left);

  dialogs_.Expect(ids::kDialog, Press(ids::kRestore));
  app = Start(path_);
  poster_.RunPending();
  EXPECT_EQ(app->Doc().Data().categories, refreshed.categories);
}

// Restored against the version the ended session had read: what was saved to the file after
// the end (the other computer's record) stays, and the unsaved change comes in beside it.
TEST_F(SessionEndTest, RestoringKeepsWhatWasSavedAfterTheEnd) {
  const std::string read = ReadFileBytes(path_);
  std::string error;
  ASSERT_TRUE(DocumentBases().Keep(path_, read, error)) << error;
  WriteFileBytes(
      copy_,
      CopyOf(Register().Record(Day(2024, 3, 2), "Ток", kExpense, "Сметки", 80).Build(), read));
  WriteDocument("home.tlr",
                Register().Record(Day(2024, 3, 3), "Заплата", kIncome, "", 1500).Build());
  dialogs_.Expect(ids::kDialog, Press(ids::kRestore));
  auto app = Start(path_);
  poster_.RunPending();
  std::multiset<std::string> descriptions;
  for (const Operation& o : app->Doc().Data().operations)
    descriptions.insert(Cp1251ToUtf8(std::string(o.descr)));
  EXPECT_EQ(descriptions, (std::multiset<std::string>{"Заплата", "Ток", "Хляб"}));
}

// The ended session posted the rent: the companion (written at once) records it, the document
// on disk lacks its operation, the recovery copy holds it. Restored, the plan stands as it is on
// disk and the rent is not due again.
TEST_F(SessionEndTest, ARestoreKeepsThePlanAsItIsOnDisk) {
  const std::string read = ReadFileBytes(path_);
  const DocumentData data = Register().Build();
  PlanTemplate rent;
  rent.id = 1;
  rent.descr = Cp("Наем");
  rent.type = kExpense;
  rent.categoryId = data.categories.back().id;
  rent.payments = {{400.0, 0, "BGL", 0.0, true}};
  rent.rule.day = 5;
  rent.rule.first = DateTime::FromCivil(2024, 3, 5).DayNumber();
  Plan plan;
  plan.documentName = "home.tlr";
  plan.templates = {rent};
  plan.lastTemplateId = 1;
  const int32_t posted = data.lastOperationId + 1;
  plan.records = {PlanOccurrenceRecord{1, rent.rule.first, false, {posted}}};
  std::string error;
  ASSERT_TRUE(WritePlanFile(path_, plan, error)) << error;
  const std::string companion = ReadFileBytes(PlanPathFor(path_));
  WriteFileBytes(
      copy_,
      CopyOf(Register().Record(Day(2024, 3, 5), "Наем", kExpense, "Сметки", 400).Build(), read));

  const std::string copyBytes = ReadFileBytes(copy_);
  // At the start, and opened later: the offer comes before the due question either way.
  for (const bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "at the start" : "opened later");
    WriteFileBytes(copy_, copyBytes);
    auto app = Start(atStart ? path_ : "");
    ASSERT_TRUE(started_);
    dialogs_.Expect(ids::kDialog, Press(ids::kRestore));
    if (atStart)
      app->RecoveryOffers().OfferPending();  // as the start does, before anything is asked
    else
      ASSERT_TRUE(app->Documents().Open(path_));
    poster_.RunPending();  // the due question: nothing due
    dialogs_.VerifyDone();
    ASSERT_EQ(app->Doc().Data().operations.size(), 2u);
    EXPECT_EQ(app->Doc().Data().operations.back().id, posted);
    EXPECT_EQ(app->Plans().Current(), ReadPlanFile(path_).plan);
    EXPECT_EQ(ReadFileBytes(PlanPathFor(path_)), companion);
    app->Documents().WaitForBackups();
    app_.reset();  // given up: the document stays as it was on disk
  }
}

// По-късно keeps the copy for the next open; Изхвърли промените removes it only when the
// question after it says so. Neither touches the document.
TEST_F(SessionEndTest, TheOfferLaterAndDiscard) {
  const std::string bytes =
      CopyOf(Register().Category("Кола").Build(), SerializeDocument(Register().Build()));
  struct Case {
    const char* name;
    const char* button;
    std::optional<MsgResult> confirm;
    bool kept;
  } cases[] = {
      {"later", ids::kLater, std::nullopt, true},
      {"discard, then no", ids::kDiscard, MsgResult::No, true},
      {"discard, then yes", ids::kDiscard, MsgResult::Yes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(copy_, bytes);
    dialogs_.Expect(ids::kDialog, Press(c.button));
    if (c.confirm)
      prompter_.ExpectMessage(
          "Незаписаните промени от 14-03-2024 18:40 ще бъдат изхвърлени и не могат да бъдат "
          "върнати.\nДа бъдат ли изхвърлени?",
          "", MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation, *c.confirm);
    auto app = Start(path_);
    poster_.RunPending();
    prompter_.VerifyDone();
    dialogs_.VerifyDone();
    EXPECT_EQ(Exists(copy_), c.kept);
    EXPECT_EQ(app->Doc().Data(), Register().Build());
    EXPECT_FALSE(app->Doc().IsModified());
    app_.reset();
    EXPECT_EQ(Exists(copy_), c.kept);  // the program's end leaves an earlier copy alone
  }
}

TEST_F(SessionEndTest, ADamagedCopyIsNamedSetAsideAndNeverApplied) {
  std::string bytes = CopyOf(Register().Category("Кола").Build(), std::nullopt);
  bytes.resize(bytes.size() - 3);
  WriteFileBytes(copy_, bytes);
  prompter_.ExpectMessage(
      "Копието с незаписани промени „" + copy_ + "“ е повредено (копието е непълно: има " +
          std::to_string(bytes.size() - bytes.find("\n\n") - 2) + " байта от " +
          std::to_string(bytes.size() - bytes.find("\n\n") + 1) +
          ") и не е приложено.\nТо е оставено настрана като „" + copy_ + ".damaged“.",
      "", MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  auto app = Start(path_);
  poster_.RunPending();
  EXPECT_EQ(app->Doc().Data(), Register().Build());
  EXPECT_FALSE(Exists(copy_));
  EXPECT_EQ(ReadFileBytes(copy_ + ".damaged"), bytes);
}

// A protected document opens locked: the offer waits for the unlock, since a merge needs the
// records.
TEST_F(SessionEndTest, ALockedDocumentsOfferWaitsForItsUnlock) {
  DocumentData locked = Register().Build();
  locked.password = ScramblePassword("secret");
  path_ = WriteDocument("home.tlr", locked);
  DocumentData changed = locked;
  changed.categories.push_back(Category{3, Cp("Кола"), 0});
  changed.lastCategoryId = 3;
  WriteFileBytes(copy_, CopyOf(changed, SerializeDocument(locked)));
  prompter_.ExpectMessageContaining("защитен с парола", "Защита", MsgButtons::Ok,
                                    MsgIcon::Exclamation, MsgResult::Ok);
  auto app = Start(path_);
  poster_.RunPending();
  ASSERT_TRUE(app->Doc().IsLocked());
  EXPECT_EQ(app->Frame().MessagePane()->text().toStdString(),
            "Има незаписани промени от прекъсната работа с документа: отключете го, за да ги "
            "възстановите.");
  dialogs_.Expect(ids::kDialog, Press(ids::kRestore));
  ASSERT_TRUE(app->Doc().CheckPassword("secret", CTaliroDoc::PasswordCheck::Unlock));
  dialogs_.VerifyDone();
  EXPECT_EQ(app->Doc().Data().categories, changed.categories);
}

// An untitled document's copy lies in the data folder and is offered when the program starts,
// also over a file named on the command line: restored, it is an untitled document again.
TEST_F(SessionEndTest, AnUntitledDocumentsCopyIsOfferedAtStart) {
  ::mkdir(dir_.File("data").c_str(), 0700);
  const DocumentData untitled = DocumentBuilder()
                                    .Category("Подаръци")
                                    .Record(Day(2024, 3, 9), "Цветя", kExpense, "Подаръци", 12)
                                    .Build();
  WriteFileBytes(dir_.File("data/untitled.tlr.recovered"), CopyOf(untitled, std::nullopt));
  dialogs_.Expect(ids::kDialog, Press(ids::kRestore));
  auto app = Start(path_);
  poster_.RunPending();
  EXPECT_EQ(app->Documents().PathName(), "");
  EXPECT_EQ(app->Doc().Data().categories, untitled.categories);
  EXPECT_EQ(app->Doc().Data().operations, untitled.operations);
  EXPECT_TRUE(app->Doc().IsModified());
}

// The real program on a document, ended by SIGTERM as a logout ends it: no question, exit
// code 0, its mark gone and, with nothing unsaved, no copy left behind.
TEST_F(SessionEndTest, TheProgramEndsCleanlyOnSigterm) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString home = QString::fromStdString(dir_.Path());
  ::mkdir(dir_.File("runtime").c_str(), 0700);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(TALIRO_PROGRAM), {QString::fromStdString(path_)});
  ASSERT_TRUE(program.waitForStarted(5000));
  const std::string mark = dir_.File(".home.tlr.in-use");
  QElapsedTimer timer;
  timer.start();
  while (!Exists(mark) && timer.elapsed() < 20000) QTest::qWait(20);
  ASSERT_TRUE(Exists(mark)) << "the program did not open the document";
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(20000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(Exists(mark));
  EXPECT_FALSE(Exists(copy_));
}

}  // namespace
}  // namespace taliro
