// The watch on the open document: a file changed under the window (a sync program renames the
// other machine's copy over it) is read again or merged before the save, and the in-use mark of
// another machine is asked about, taken over when old and noticed when it comes.
#include "app/document_watch.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <filesystem>

#include "app/main_frame.h"
#include "model/cp1251.h"
#include "plans/core/plan_keeper.h"
#include "storage/document_mark.h"
#include "storage/document_messages.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/document_builder.h"
#include "support/ui/app_fixture.h"
#include "view/core/filter_file.h"
#include "view/ui/operation_list_model.h"
#include "view/ui/taliro_view.h"
#include "widgets/sortable_list.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

DocumentBuilder Register() {
  DocumentBuilder b;
  b.Category("Храна")
      .Category("Заплата")
      .Record(Day(2024, 3, 1), "Хляб", kExpense, "Храна", 2)
      .Record(Day(2024, 3, 2), "Мляко", kExpense, "Храна", 3)
      .Record(Day(2024, 3, 5), "Заплата", kIncome, "Заплата", 1000);
  return b;
}

// The descriptions of a document's records, in file order.
std::vector<std::string> Descriptions(const DocumentData& data) {
  std::vector<std::string> out;
  for (const Operation& op : data.operations)
    out.push_back(Cp1251ToUtf8(std::string_view(op.descr)));
  return out;
}

std::vector<std::string> DescriptionsIn(const std::string& path) {
  FixedAnswer convert(false);
  return Descriptions(ReadDocumentFile(path, convert).data);
}

class DocumentWatchTest : public AppTest {
 protected:
  DocumentWatchTest() : AppTest(DateTime::FromCivil(2024, 3, 15, 12)) {}

  // As sync programs write: a new file, renamed over the old one.
  void ReplaceByRename(const std::string& path, const DocumentData& data) {
    const std::string incoming = dir_.File(".incoming.tmp");
    WriteFileBytes(incoming, SerializeDocument(data));
    fs::rename(incoming, path);
  }
  std::string Note() { return app_->Frame().MessagePane()->text().toStdString(); }
  void AddInWindow(const char* descr) {
    app_->Doc().AddOperation(Day(2024, 3, 10), Text(Cp(descr)), kExpense, 1, 7.0, 0, 7.0, Text(),
                             kPaid, 0);
  }
};

TEST_F(DocumentWatchTest, AFileChangedUnderAWindowWithoutChangesIsReadAgainWhereTheUserWas) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  Start(path);
  ASSERT_TRUE(started_);
  CTaliroView& view = app_->View();
  // Expenses only, with "Мляко" the current row.
  StoredFilter filter = view.CurrentStoredFilter();
  filter.state.typeChoice = kExpenseOnly;
  view.ApplyStoredFilter(filter);
  ASSERT_EQ(view.RowCount(), 2);
  // Sorted by the sum, largest first, with "Мляко" the current row.
  view.List().OnHeaderClicked(kColSum);
  view.List().OnHeaderClicked(kColSum);
  ASSERT_EQ(view.ListModel().RecordId(0), 2);
  const int milk = view.ListModel().RecordId(0);
  view.List().setCurrentIndex(view.ListModel().index(0, 0));

  // Nothing happened: touched, or copied over with the same bytes.
  ReplaceByRename(path, Register().Build());
  app_->Watch().CheckFile();
  EXPECT_EQ(Note().find("прочетен отново"), std::string::npos) << Note();

  DocumentBuilder theirs = Register();
  theirs.Record(Day(2024, 3, 1), "Кафе", kExpense, "Храна", 4);
  ReplaceByRename(path, theirs.Build());
  app_->Watch().CheckFile();
  EXPECT_EQ(Descriptions(app_->Doc().Data()), Descriptions(theirs.Build()));
  EXPECT_FALSE(app_->Doc().IsModified());
  EXPECT_EQ(Note(), "Файлът „home.tlr“ е променен от друга програма и е прочетен отново.");
  EXPECT_EQ(view.State().typeChoice, kExpenseOnly);
  EXPECT_EQ(view.RowCount(), 3);
  EXPECT_EQ(view.ListModel().RecordId(0), 4) << "the largest sum first";
  EXPECT_EQ(view.ListModel().RecordId(1), milk);
  ASSERT_TRUE(view.List().currentIndex().isValid());
  EXPECT_EQ(view.ListModel().RecordId(view.List().currentIndex().row()), milk);
}

// The other machine added a record while this window holds one of its own, unsaved: the save
// merges the file on disk in first, and the file then holds both.
TEST_F(DocumentWatchTest, TheSaveAfterARenameUnderTheWindowKeepsBothSides) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  Start(path);
  ASSERT_TRUE(started_);
  AddInWindow("Сирене");
  DocumentBuilder theirs = Register();
  theirs.Record(Day(2024, 3, 8), "Кафе", kExpense, "Храна", 4);
  ReplaceByRename(path, theirs.Build());

  app_->Watch().CheckFile();
  EXPECT_EQ(Note(),
            "Файлът „home.tlr“ е променен от друга програма; при записа ще бъде слят с "
            "прозореца.");
  EXPECT_EQ(Descriptions(app_->Doc().Data()).size(), 4u) << "nothing read over the changes";

  ASSERT_TRUE(app_->Documents().Save());
  std::vector<std::string> saved = DescriptionsIn(path);
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"Заплата", "Кафе", "Мляко", "Сирене", "Хляб"}));
  // Both added record 4: theirs keeps the number, ours gets the next one.
  EXPECT_TRUE(Note().starts_with("от другото копие: нови 1, променени 0, изтрити 0;")) << Note();
  EXPECT_FALSE(app_->Doc().IsModified());
}

// Auto-save passes the same check: the change made after the rename is saved with theirs.
TEST_F(DocumentWatchTest, AnAutoSaveAfterARenameUnderTheWindowKeepsBothSides) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  settings_.Set(kAutoSaveSetting, 1);
  Start(path);
  ASSERT_TRUE(started_);
  DocumentBuilder theirs = Register();
  theirs.Record(Day(2024, 3, 8), "Кафе", kExpense, "Храна", 4);
  ReplaceByRename(path, theirs.Build());
  AddInWindow("Сирене");
  std::vector<std::string> saved = DescriptionsIn(path);
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"Заплата", "Кафе", "Мляко", "Сирене", "Хляб"}));
  EXPECT_FALSE(app_->Doc().IsModified());
}

TEST_F(DocumentWatchTest, AFileThatVanishedIsSaidAndTheSaveWritesTheWindows) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  Start(path);
  ASSERT_TRUE(started_);
  AddInWindow("Сирене");
  fs::remove(path);
  app_->Watch().CheckFile();
  EXPECT_EQ(Note(),
            "Файлът „home.tlr“ вече не е на диска; записът ще запише документа от прозореца.");
  ASSERT_TRUE(app_->Documents().Save());
  EXPECT_EQ(DescriptionsIn(path).size(), 4u);
}

PlanTemplate Template(int32_t id, const char* descr, PlanDay first) {
  PlanTemplate t;
  t.id = id;
  t.descr = Cp(descr);
  t.type = kExpense;
  t.categoryId = 1;  // "Храна"
  t.payments = {{50.0, 0, "BGL", 0.0, true}};
  t.rule.day = 5;
  t.rule.first = first;
  t.lastModified = DateTime::FromCivil(2024, 3, 1, 12);
  return t;
}

const PlanDay kApril5 = DateTime::FromCivil(2024, 4, 5).DayNumber();  // nothing due yet

Plan PlanOf(std::vector<PlanTemplate> templates) {
  Plan plan;
  plan.documentName = "home.tlr";
  plan.templates = std::move(templates);
  for (const PlanTemplate& t : plan.templates)
    plan.lastTemplateId = std::max(plan.lastTemplateId, t.id);
  return plan;
}

std::vector<std::string> TemplateNames(const Plan& plan) {
  std::vector<std::string> names;
  for (const PlanTemplate& t : plan.templates) names.push_back(Cp1251ToUtf8(t.descr));
  return names;
}

// The plans go with their documents: the other machine's companion, renamed over ours with its
// document, is merged into the window's plan against the plan kept with the version read.
TEST_F(DocumentWatchTest, TheSaveAfterARenameUnderTheWindowMergesThePlansToo) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  std::string error;
  ASSERT_TRUE(WritePlanFile(
      path, PlanOf({Template(1, "наем", kApril5), Template(2, "вода", kApril5)}), error))
      << error;
  Start(path);
  ASSERT_TRUE(started_);
  AddInWindow("Сирене");
  PlanKeeper& plans = app_->Plans();
  plans.Current().templates.push_back(Template(3, "телефон", kApril5));
  plans.Current().lastTemplateId = 3;
  ASSERT_TRUE(plans.Write(error)) << error;

  // There the rent was changed and the water given up.
  PlanTemplate rent = Template(1, "наем и ток", kApril5);
  rent.lastModified = DateTime::FromCivil(2024, 3, 14, 12);
  DocumentBuilder theirs = Register();
  theirs.Record(Day(2024, 3, 8), "Кафе", kExpense, "Храна", 4);
  ReplaceByRename(path, theirs.Build());
  ASSERT_TRUE(WritePlanFile(path, PlanOf({rent}), error)) << error;

  ASSERT_TRUE(app_->Documents().Save());
  EXPECT_EQ(DescriptionsIn(path).size(), 5u);
  const std::vector<std::string> expected{"наем и ток", "телефон"};
  EXPECT_EQ(TemplateNames(plans.Current()), expected);
  EXPECT_EQ(TemplateNames(ReadPlanFile(path).plan), expected);
}

// The companion on disk is the window's own (only the document came from the other machine):
// it tells nothing of theirs, and the rent posted here keeps its operation, under the number
// the merge gives it.
TEST_F(DocumentWatchTest, APostingOfTheWindowKeepsItsRecordWhenTheMergeRenumbersIt) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  PlanTemplate rent = Template(1, "наем", DateTime::FromCivil(2024, 3, 5).DayNumber());
  rent.autoPost = true;
  std::string error;
  ASSERT_TRUE(WritePlanFile(path, PlanOf({rent}), error)) << error;
  Start(path);
  ASSERT_TRUE(started_);
  poster_.RunPending();  // posted at open, unsaved
  ASSERT_EQ(Descriptions(app_->Doc().Data()).size(), 4u);
  ASSERT_EQ(ReadPlanFile(path).plan.records.size(), 1u);

  DocumentBuilder theirs = Register();
  theirs.Record(Day(2024, 3, 8), "Кафе", kExpense, "Храна", 4);  // record 4 there too
  ReplaceByRename(path, theirs.Build());
  ASSERT_TRUE(app_->Documents().Save());

  FixedAnswer convert(false);
  const DocumentData saved = ReadDocumentFile(path, convert).data;
  int32_t rentId = 0;
  for (const Operation& op : saved.operations)
    if (op.descr == Cp("наем")) rentId = op.id;
  ASSERT_NE(rentId, 0) << "the posting kept";
  EXPECT_NE(rentId, 4);
  const Plan onDisk = ReadPlanFile(path).plan;
  ASSERT_EQ(onDisk.records.size(), 1u);
  EXPECT_EQ(onDisk.records[0].operationIds, std::vector<int32_t>{rentId});
  EXPECT_EQ(app_->Plans().Current(), onDisk);
}

// Read again without unsaved changes, the document comes with the plan beside it.
TEST_F(DocumentWatchTest, AFileReadAgainBringsThePlanBesideIt) {
  const std::string path = WriteDocument("home.tlr", Register().Build());
  std::string error;
  ASSERT_TRUE(WritePlanFile(path, PlanOf({Template(1, "наем", kApril5)}), error)) << error;
  Start(path);
  ASSERT_TRUE(started_);
  DocumentBuilder theirs = Register();
  theirs.Record(Day(2024, 3, 8), "Кафе", kExpense, "Храна", 4);
  ReplaceByRename(path, theirs.Build());
  ASSERT_TRUE(WritePlanFile(
      path, PlanOf({Template(1, "наем", kApril5), Template(2, "ток", kApril5)}), error))
      << error;
  app_->Watch().CheckFile();
  EXPECT_EQ(Descriptions(app_->Doc().Data()).size(), 4u);
  EXPECT_EQ(TemplateNames(app_->Plans().Current()), (std::vector<std::string>{"наем", "ток"}));
}

// Another machine's mark, as a sync program brings it.
void WriteMark(const std::string& documentPath, int64_t changed) {
  WriteFileBytes(DocumentMark::MarkPathFor(documentPath),
                 "77\nlaptop\nlaptop-id\n" + std::to_string(changed) + "\n");
}

class PinnedMarks {
 public:
  PinnedMarks()
      : previous_(
            SetMarkSystem({[] { return std::string("our-machine"); }, [this] { return now; }})) {}
  ~PinnedMarks() { SetMarkSystem(previous_); }
  PinnedMarks(const PinnedMarks&) = delete;
  PinnedMarks& operator=(const PinnedMarks&) = delete;
  int64_t now = 1'800'000'000;

 private:
  MarkSystem previous_;
};

TEST_F(DocumentWatchTest, AnotherMachinesFreshMarkIsAskedAboutAndAnOldOneTakenOver) {
  PinnedMarks marks;
  const std::string path = WriteDocument("home.tlr", Register().Build());
  const std::string question =
      OpenElsewhereQuestion(path, "процес 77 на компютъра „laptop“, преди 3 мин.", true);
  WriteMark(path, marks.now - 3 * 60 - 10);
  prompter_.ExpectMessage(question, "", MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation,
                          MsgResult::No);
  Start(path);
  EXPECT_FALSE(started_);
  EXPECT_TRUE(ReadFileBytes(DocumentMark::MarkPathFor(path)).starts_with("77\nlaptop\n"));
  app_.reset();

  prompter_.ExpectMessage(question, "", MsgButtons::YesNoDefaultNo, MsgIcon::Exclamation,
                          MsgResult::Yes);
  Start(path);
  ASSERT_TRUE(started_);
  EXPECT_EQ(ParseMarkText(ReadFileBytes(DocumentMark::MarkPathFor(path))).machine, "our-machine");
  EXPECT_EQ(Note().find("Поет е знакът"), std::string::npos) << "that one was no old mark";
  app_.reset();

  WriteMark(path, marks.now - 25 * 60);
  Start(path);
  ASSERT_TRUE(started_);
  EXPECT_EQ(Note(), ElsewhereMarkTakenNote("процес 77 на компютъра „laptop“, преди 25 мин."));
}

// The laptop opened it all the same: its mark takes the place of ours, and the window says so
// once, whatever the mark's age.
TEST_F(DocumentWatchTest, AnotherMachinesMarkSeenComingIsSaidOnce) {
  PinnedMarks marks;
  const std::string path = WriteDocument("home.tlr", Register().Build());
  Start(path);
  ASSERT_TRUE(started_);
  marks.now += 60;
  app_->Watch().RefreshMark();
  EXPECT_EQ(ParseMarkText(ReadFileBytes(DocumentMark::MarkPathFor(path))).changed, marks.now);

  const std::string incoming = dir_.File(".incoming.tmp");
  WriteFileBytes(incoming, "77\nlaptop\nlaptop-id\n" + std::to_string(marks.now - 3600) + "\n");
  fs::rename(incoming, DocumentMark::MarkPathFor(path));
  prompter_.ExpectMessage(
      OpenedElsewhereMessage(path, "процес 77 на компютъра „laptop“, преди 60 мин."), "",
      MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
  app_->Watch().RefreshMark();
  marks.now += 60;
  app_->Watch().RefreshMark();
  EXPECT_TRUE(ReadFileBytes(DocumentMark::MarkPathFor(path)).starts_with("77\nlaptop\n"));
}

}  // namespace
}  // namespace taliro
