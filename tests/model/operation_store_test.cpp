#include "model/operation_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace taliro {
namespace {

// Writes down what the store tells, one line per event.
class Log final : public OperationChanges {
 public:
  void Changing(OperationStore&) override { lines.push_back("changing"); }
  void Appending(const Operation& r) override { lines.push_back("append " + Id(r)); }
  void RemovingAll(size_t count) override { lines.push_back("all " + std::to_string(count)); }
  void Removing(size_t slot, Operation& r, bool) override {
    lines.push_back("remove " + std::to_string(slot) + " " + Id(r));
  }
  void Rewriting(size_t slot, const Operation& r, bool markPaid) override {
    lines.push_back((markPaid ? "paid " : "rewrite ") + std::to_string(slot) + " " + Id(r));
  }
  void Compacted() override { lines.push_back("compacted"); }
  static std::string Id(const Operation& r) { return "#" + std::to_string(r.id); }
  std::vector<std::string> lines;
};

Operation Record(int32_t id) {
  Operation op;
  op.id = id;
  op.descr = "r" + std::to_string(id);
  return op;
}

// The store tells each change once, with the record's slot and its value before the change,
// and tells nothing of a change it refuses: the undo history is made of exactly these.
TEST(OperationStore, TellsEachChangeBeforeItAndNothingOfARefusedOne) {
  const struct {
    const char* name;
    std::function<void(OperationStore&)> change;
    std::vector<std::string> told;
  } cases[] = {
      {"append", [](OperationStore& s) { s.Append(Record(9)); }, {"changing", "append #9"}},
      {"rewrite after a hole",
       [](OperationStore& s) { s.Rewrite(Record(4)); },
       {"changing", "rewrite 3 #4"}},
      {"mark paid",
       [](OperationStore& s) { s.MarkPaid(1, DateTime()); },
       {"changing", "paid 0 #1"}},
      {"remove", [](OperationStore& s) { s.Remove(3); }, {"changing", "remove 2 #3"}},
      {"remove all closes the hole first",
       [](OperationStore& s) { s.RemoveAll(); },
       {"changing", "compacted", "all 3", "remove 0 #1", "remove 1 #3", "remove 2 #4",
        "compacted"}},
      {"an id that is gone", [](OperationStore& s) { s.Remove(2); }, {}},
      {"an id never issued", [](OperationStore& s) { s.Rewrite(Record(42)); }, {}},
      {"mark paid of nothing", [](OperationStore& s) { s.MarkPaid(42, DateTime()); }, {}},
      {"compact", [](OperationStore& s) { s.Compact(); }, {"compacted"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Operation> records{Record(1), Record(2), Record(3), Record(4)};
    OperationStore store(records);
    store.Reset();
    ASSERT_TRUE(store.Remove(2));  // a hole at slot 1, told to nobody
    Log log;
    store.SetListener(&log);
    c.change(store);
    EXPECT_EQ(log.lines, c.told);
  }
}

// The journal a list on display follows: each change of one record in order, with the record
// as it was; nothing once records moved to other places (but for a few holes closed), or once
// the changes asked for were too many to keep.
TEST(OperationStore, TheJournalTellsSingleChangesUntilRecordsMove) {
  std::vector<Operation> records;
  OperationStore store(records);
  for (int32_t id = 1; id <= 4; ++id) store.Append(Record(id));
  const uint64_t start = store.Changes().Now();
  Operation changed = Record(2);
  changed.sum = 5.0;
  store.Rewrite(changed);
  store.MarkPaid(3, DateTime());
  store.Remove(1);
  store.Append(Record(5));
  size_t count = 0;
  const RecordChange* told = store.Changes().Since(start, count);
  ASSERT_NE(told, nullptr);
  ASSERT_EQ(count, 4u);
  const struct {
    RecordChange::Kind kind;
    size_t slot;
    int32_t id;
  } expected[] = {{RecordChange::kRewritten, 1, 2},
                  {RecordChange::kRewritten, 2, 3},
                  {RecordChange::kRemoved, 0, 1},
                  {RecordChange::kAppended, 4, 0}};
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(told[i].kind, expected[i].kind) << i;
    EXPECT_EQ(told[i].slot, expected[i].slot) << i;
    EXPECT_EQ(told[i].before.id, expected[i].id) << i;
  }
  EXPECT_EQ(told[0].before.sum, 0.0);         // the value before the change
  EXPECT_TRUE(told[0].before.descr.empty());  // no texts are kept

  // Closing a few holes is told hole by hole; closing many is not told.
  const uint64_t beforeCompact = store.Changes().Now();
  store.Compact();
  told = store.Changes().Since(beforeCompact, count);
  ASSERT_NE(told, nullptr);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(told[0].kind, RecordChange::kClosed);
  EXPECT_EQ(told[0].slot, 0u);
  for (int32_t id = 10; id < 110; ++id) store.Append(Record(id));
  for (int32_t id = 10; id < 110; id += 2) store.Remove(id);
  for (int32_t id = 11; id < 110; id += 2) store.Remove(id);
  const uint64_t beforeMoving = store.Changes().Now();
  store.Compact();
  EXPECT_EQ(store.Changes().Since(beforeMoving, count), nullptr);
  EXPECT_EQ(store.Changes().Since(start, count), nullptr);

  const uint64_t beforeMany = store.Changes().Now();
  uint64_t recent = 0;
  // The journal fills on the way: the oldest changes go, the latest stay.
  for (int i = 0; i < 260; ++i) {
    if (i == 250) recent = store.Changes().Now();
    store.MarkPaid(2, DateTime());
  }
  EXPECT_EQ(store.Changes().Since(beforeMany, count), nullptr);
  ASSERT_NE(store.Changes().Since(recent, count), nullptr);
  EXPECT_EQ(count, 10u);
}

TEST(OperationStore, OnlyClosingHolesMovesRecords) {
  std::vector<Operation> records{Record(1), Record(2), Record(3)};
  OperationStore store(records);
  store.Reset();
  Log log;
  store.SetListener(&log);
  const uint64_t places = store.PlacesCount();
  store.Compact();  // no hole: nothing to do
  EXPECT_TRUE(log.lines.empty());
  store.Remove(2);
  store.Append(Record(4));
  store.MarkPaid(3, DateTime());
  EXPECT_EQ(store.PlacesCount(), places);
  EXPECT_EQ(store.AtSlot(1), nullptr);
  EXPECT_EQ(store.Find(3), store.AtSlot(2));
  store.Compact();
  EXPECT_NE(store.PlacesCount(), places);
  EXPECT_EQ(store.Slots(), 3u);
  EXPECT_EQ(store.Find(3), store.AtSlot(1));
}

}  // namespace
}  // namespace taliro
