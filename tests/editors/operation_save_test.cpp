/*
 * Checks how the payments typed into an operation editor become stored operations, and how stored
 * operations open again for editing. The tests fill an Editor, pass it through SaveOperation into
 * a document running on a fixed clock, then read the records back; several reopen a saved id,
 * change the payment list and save again. The remaining tests cover the input checks and the
 * initial type choice, which need no stored operations.
 */
#include "editors/core/operation_save.h"

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

// Answers the document's host calls without any dialog and counts the saves, so a test can tell
// one automatic save from one per record.
class CountingHost : public DocumentHost {
 public:
  bool AutoSaves() const override { return autoSave; }
  void SaveWithoutAsking() override { ++saves; }
  bool SaveModified() override { return true; }
  bool autoSave = false;
  int saves = 0;
};

// The editor's state the way its dialog keeps it: the payments and the shared fields.
struct Editor {
  explicit Editor(const CTaliroDoc& d) : doc(d) {}
  const CTaliroDoc& doc;
  OperationInput input{DateTime::FromCivil(2024, 3, 1, 9, 30), Cp("Наем"), 1, 1, ""};
  int32_t masterOpId = 0;
  PaymentList payments;

  // A negative value means none was given, so the amount doubles as the value: Add(10) uses 10 for
  // both, while Add(2, "USD", 3) keeps 2 and 3 apart.
  void Add(double amount, const char* code = "BGL", double value = -1) {
    payments.Add(TypedPayment(amount, code, value < 0 ? amount : value, 1, true, doc));
  }
  // The row at this place of the list as it shows them, the newest first.
  void Delete(size_t index) { payments.Delete(payments.Rows()[index].rowNumber); }
};

class OperationSave : public testing::Test {
 protected:
  OperationSave() : clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0)), doc(clock) {
    doc.SetHost(&host);
    doc.AddCategory(Cp("Жилище"), 0);
    doc.AddCurrency("USD");
  }
  std::vector<int32_t> Save(Editor& e) {
    return SaveOperation(doc, e.input, e.masterOpId, e.payments);
  }
  // Any id of a group opens the whole group, because the masterOpId is read from that record
  // first. The returned Editor refers to the fixture's doc, so it must not outlive the test.
  Editor Open(int32_t id) {
    Editor e{doc};
    const Operation op = doc.GetOperation(id);
    e.masterOpId = op.masterOpId;
    e.input = OpenOperation(doc, op.masterOpId, id, e.payments);
    return e;
  }
  MemorySettingsStore store;
  // Keep clock and host declared above doc: doc is constructed from clock and holds a pointer to
  // host, and members are destroyed in reverse order.
  FixedClock clock;
  CountingHost host;
  CTaliroDoc doc;
};

TEST_F(OperationSave, OnePaymentHasNoMasterOpIdAndThreeShareAFreshOne) {
  Editor one{doc};
  one.Add(10);
  EXPECT_EQ(Save(one), std::vector<int32_t>{1});
  EXPECT_EQ(doc.GetOperation(1).masterOpId, 0);
  EXPECT_EQ(doc.GetOperation(1).type, kExpense);

  Editor three{doc};
  three.Add(1);
  three.Add(2, "USD", 3);
  three.Add(4);
  EXPECT_EQ(Save(three), (std::vector<int32_t>{2, 3, 4}));
  // The single payment saved earlier used up id 1 but no masterOpId, so this group still gets 1.
  for (int id = 2; id <= 4; ++id) EXPECT_EQ(doc.GetOperation(id).masterOpId, 1) << id;
  EXPECT_EQ(doc.GetOperation(3).currencyId, 1);
  EXPECT_EQ(doc.GetOperation(3).sumBGL, 3.0);
  EXPECT_EQ(doc.GetOperation(3).date.Value(), three.input.date.Value());  // the time kept
}

TEST_F(OperationSave, ReducingToOnePaymentClearsTheMasterOpIdAndDeletesTheOthers) {
  Editor e{doc};
  e.Add(1);
  e.Add(2);
  e.Add(3);
  Save(e);
  Editor opened = Open(2);
  ASSERT_EQ(opened.payments.Count(), 3u);
  EXPECT_EQ(opened.masterOpId, 1);
  opened.Delete(0);
  // The indexes shift after each deletion. Of three rows the first goes, then the second of the
  // remaining two, which leaves the middle payment, id 2.
  opened.Delete(1);
  Save(opened);
  ASSERT_EQ(doc.GetOperationCount(), 1);
  EXPECT_EQ(doc.Operations()[0].id, 2);
  EXPECT_EQ(doc.Operations()[0].masterOpId, 0);
}

TEST_F(OperationSave, ASecondPaymentGivesBothANewMasterOpIdAndKeepsTheOldId) {
  Editor e{doc};
  e.Add(5);
  Save(e);
  Editor opened = Open(1);
  opened.Add(6);
  // Only ids of newly created operations are returned; the rewritten operation 1 is not among
  // them.
  EXPECT_EQ(Save(opened), std::vector<int32_t>{2});
  EXPECT_EQ(doc.GetOperation(1).masterOpId, 1);
  EXPECT_EQ(doc.GetOperation(2).masterOpId, 1);
  EXPECT_EQ(doc.GetOperation(1).sum, 5.0);
}

TEST_F(OperationSave, SavingUnchangedRewritesEveryRecordAndAutoSavesOnce) {
  Editor e{doc};
  e.Add(1);
  e.Add(2);
  Save(e);
  clock.Set(DateTime::FromCivil(2024, 7, 1, 8, 0, 0));
  // Switched on only after the first save, so the count covers just the second one.
  host.autoSave = true;
  Editor opened = Open(1);
  EXPECT_EQ(opened.input.descr, Cp("Наем"));
  EXPECT_EQ(opened.input.typeChoice, 1);
  EXPECT_TRUE(Save(opened).empty());
  for (const Operation& op : doc.Operations())
    EXPECT_EQ(op.lastModified.Value(), clock.Now().Value());
  EXPECT_EQ(host.saves, 1);
}

// Each step fills in the field just complained about, so the next check in line is the one that
// answers. The second argument is the number of payments.
TEST_F(OperationSave, ChecksInOrder) {
  OperationInput in{DateTime::FromCivil(2024, 1, 1), "", 0, 0, ""};
  EXPECT_EQ(CheckOperation(in, 0)->text, "Моля, въведете описание на операцията.");
  in.descr = " ";  // a blank is a description
  EXPECT_EQ(CheckOperation(in, 0)->text, "Моля, изберете категория!");
  in.categoryId = 1;
  const auto noPayment = CheckOperation(in, 0);
  EXPECT_EQ(noPayment->text, "Моля, въведете поне \x65\xd0\xb4но плащане по операцията!");
  EXPECT_EQ(noPayment->caption, "Липсват данни");
  EXPECT_EQ(noPayment->icon, MsgIcon::Stop);
  EXPECT_FALSE(CheckOperation(in, 1));
  EXPECT_FALSE(ChangeModeQuestion(0));
  const auto q = ChangeModeQuestion(2);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->buttons, MsgButtons::YesNo);
  EXPECT_EQ(q->icon, MsgIcon::Exclamation);
  EXPECT_EQ(q->caption, "Потвърдете");
}

TEST_F(OperationSave, TypeOfANewOperation) {
  Settings s(store);
  EXPECT_EQ(InitialTypeChoice(s), 0);  // OpType 2 (default), nothing saved yet
  s.Set(kLastOpTypeSetting, 1);
  EXPECT_EQ(InitialTypeChoice(s), 1);
  // With 0 or 1 here the last used type is ignored: it is still 1, yet the choice becomes 0.
  s.Set(kOpTypeSetting, 0);
  EXPECT_EQ(InitialTypeChoice(s), 0);
  s.Set(kOpTypeSetting, 1);
  s.Set(kLastOpTypeSetting, 0);
  EXPECT_EQ(InitialTypeChoice(s), 1);
}

TEST_F(OperationSave, AnEditedAndDeletedRowWritesNothing) {
  Editor e{doc};
  e.Add(1);
  e.Delete(0);
  e.Add(2);
  // The deleted row was never stored, so it takes no id and the remaining payment gets 1.
  EXPECT_EQ(Save(e), std::vector<int32_t>{1});
  EXPECT_EQ(doc.GetOperation(1).sum, 2.0);
}

}  // namespace
}  // namespace taliro
