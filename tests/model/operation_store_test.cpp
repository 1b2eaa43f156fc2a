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
